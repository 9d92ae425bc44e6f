import QtQuick
import velquor

// Placeholder of the games library: its request form loader and the request on opening.
PlaceholderPage {
    id: page

    property bool shouldOpenRequestPopup: false
    property alias requestGamePopup: requestGamePopup

    title: qsTr("Library")
    headerImage: "Library.png"

    Component.onCompleted: {
        if (page.shouldOpenRequestPopup) {
            page.shouldOpenRequestPopup = false;
            requestGamePopup.active = true;
        }
    }

    Loader {
        id: requestGamePopup

        active: false
        anchors.centerIn: parent
        sourceComponent: Rectangle {
            objectName: "requestGamePlaceholder"
            width: 360
            height: 120
            radius: 8
            color: "#191D24"

            Text {
                anchors.centerIn: parent
                text: qsTr("Request application")
                color: "#EBECED"
                font.pixelSize: 16
            }
        }
    }
}
