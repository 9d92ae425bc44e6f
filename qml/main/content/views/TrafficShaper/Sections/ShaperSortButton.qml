import QtQuick
import QtQuick.Controls.Basic
import TrafficShaperModel
import velquor

// The sort control of the application list: a square button whose menu lists the seven orders.
// The order lives in the model; the control only remembers which entry carries the check mark.
Rectangle {
    id: sortButton

    property real maxAvailableHeight: 144
    readonly property alias popupFilters: popupFilters
    readonly property alias currentIndex: listView.currentIndex

    signal aboutToOpen()
    signal orderChosen(var option)

    radius: 4
    border.width: 1
    border.color: "#313741"
    color: popupFilters.visible ? "#191D24" : (filterMouseArea.containsMouse ? "#313741" : "transparent")

    Text {
        anchors.centerIn: parent
        text: "\uf884"
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: 15
    }

    MouseArea {
        id: filterMouseArea

        property bool ignoreClick: false

        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onPressed: filterMouseArea.ignoreClick = popupFilters.visible
        onClicked: {
            // A click that began on the open menu only closes it.
            if (filterMouseArea.ignoreClick) {
                filterMouseArea.ignoreClick = false;
                return;
            }
            sortButton.aboutToOpen();
            popupFilters.open();
        }
    }

    Popup {
        id: popupFilters

        property real finalWidth: 0

        objectName: "popupFilters"
        y: sortButton.height
        rightMargin: popupFiltersRectangle.width + 40
        height: Math.min(listView.contentHeight, sortButton.maxAvailableHeight)
        padding: 0
        modal: false
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnReleaseOutside

        background: Item {}

        contentItem: Rectangle {
            id: popupFiltersRectangle

            width: popupFilters.finalWidth + 30
            implicitWidth: popupFilters.finalWidth + 30
            radius: 6
            color: "#191D24"
            border.width: 1
            border.color: "#242933"

            Rectangle {
                id: contentClipper

                anchors.fill: parent
                anchors.margins: 1
                radius: popupFiltersRectangle.radius
                color: "transparent"
                clip: true

                ListView {
                    id: listView

                    objectName: "sortOptions"
                    anchors.fill: parent
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    ScrollBar.vertical: CustomScrollBar {
                        policy: ScrollBar.AsNeeded
                    }
                    model: [
                        { option: qsTr("Priority (Default)"), role: TrafficShaperModel.Policy, asc: true },
                        { option: qsTr("Application (A-Z)"), role: TrafficShaperModel.Name, asc: true },
                        { option: qsTr("Application (Z-A)"), role: TrafficShaperModel.Name, asc: false },
                        { option: qsTr("Download (High - Low)"), role: TrafficShaperModel.DownloadSpeed, asc: false },
                        { option: qsTr("Download (Low - High)"), role: TrafficShaperModel.DownloadSpeed, asc: true },
                        { option: qsTr("Upload (High - Low)"), role: TrafficShaperModel.UploadSpeed, asc: false },
                        { option: qsTr("Upload (Low - High)"), role: TrafficShaperModel.UploadSpeed, asc: true }
                    ]

                    delegate: Rectangle {
                        required property var modelData
                        required property int index

                        objectName: "sortOption_" + index
                        width: popupFilters.finalWidth + 30
                        height: 48
                        radius: 6
                        color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                        Text {
                            id: modelDataName

                            anchors.left: parent.left
                            anchors.leftMargin: 14
                            anchors.right: parent.right
                            anchors.rightMargin: 14
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.option
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: Font.Medium
                            Component.onCompleted: {
                                if (modelDataName.implicitWidth + 40 > popupFilters.finalWidth)
                                    popupFilters.finalWidth = modelDataName.implicitWidth + 40;
                            }
                        }

                        Text {
                            id: checkIcon

                            anchors.right: parent.right
                            anchors.rightMargin: 10
                            anchors.verticalCenter: parent.verticalCenter
                            visible: index === listView.currentIndex
                            text: "\uf00c"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                        }

                        MouseArea {
                            id: nameMouseArea

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: sortButton.choose(index)
                        }
                    }
                }
            }
        }
    }

    // Moves the check mark, closes the menu and reports the order; the role before the direction.
    function choose(index) {
        listView.currentIndex = index;
        const option = listView.model[index];
        popupFilters.close();
        sortButton.orderChosen(option);
    }
}
