import QtQuick
import QtQuick.Controls.Basic
import velquor

// The library's category menu: a click narrows the page's catalogue view to one category, a
// click on the chosen one or on "All" lifts the narrowing and the search with it. The chosen
// category is the view's own `category`; the menu only reads and writes it (the view is the
// page's `appsModel`).
ListView {
    id: menuList

    // Emitted as the last step of every click, once the view has been updated.
    signal categoryChanged()

    function choose(key) {
        if (appsModel.category === key) {
            appsModel.category = "";
            appsModel.updateAlphabeticalIndexes();
        } else {
            appsModel.category = key;
            TrackManager.track(TrackReasons.GAMES_LIBRARY_CATEGORY_CLICKED, { "app_category": key === "" ? "all" : key });
            appsModel.updateAlphabeticalIndexes();
        }
        if (appsModel.category === "")
            appsModel.filter = "";
        menuList.categoryChanged();
    }

    height: menuList.contentHeight
    implicitHeight: menuList.contentHeight
    interactive: false
    clip: true
    spacing: 0
    section.property: "section"

    model: ListModel {
        ListElement { section: qsTr("Programs"); option: qsTr("All"); key: "" }
        ListElement { section: qsTr("Programs"); option: qsTr("Games"); key: "game" }
        ListElement { section: qsTr("Programs"); option: qsTr("Browser"); key: "browser" }
        ListElement { section: qsTr("Programs"); option: qsTr("Voice"); key: "voice" }
        ListElement { section: qsTr("Programs"); option: qsTr("Launcher"); key: "launcher" }
        ListElement { section: qsTr("Programs"); option: qsTr("Streaming"); key: "streaming" }
        ListElement { section: qsTr("Programs"); option: qsTr("Emulator"); key: "emulator" }
    }

    section.delegate: Rectangle {
        required property string section

        width: menuList.width
        height: 44
        color: "transparent"

        Text {
            text: parent.section
            color: "#EBECED"
            font.bold: true
            font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
        }
    }

    delegate: Rectangle {
        id: recText

        required property string option
        required property string key

        objectName: "category_" + (recText.key === "" ? "all" : recText.key)
        width: 145 * resizeAspectRatio
        height: 40 * resizeAspectRatio
        radius: 4 * resizeAspectRatio
        color: filterMouseArea.containsMouse ? Qt.rgba(85 / 255, 92 / 255, 104 / 255, 0.1) : "transparent"

        Text {
            id: optionText

            objectName: "optionText"
            text: recText.option
            leftPadding: 10
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            color: appsModel.category === recText.key ? "#EC4046" : "#555C68"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
        }

        MouseArea {
            id: filterMouseArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            preventStealing: true
            onClicked: menuList.choose(recText.key)
        }
    }
}
