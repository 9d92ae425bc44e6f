import QtQuick
import QtQuick.Layouts
import velquor

// One entry of the side bar: its icon (or the logo when it has no title), the hover colour, the
// selection marks while its page shows, the new-feature marker, the multi-internet glow dot and a
// tool tip with its title. A click only emits `clicked()`. Reads `sideBarItem`, `pagesLoader`
// and `main` by name, so it works inside the main window's side bar.
Rectangle {
    id: button

    required property string text
    required property string image
    required property int leftMargin
    property var subPages: []
    property bool isNewFeature: false
    property bool hovered: true
    readonly property bool isLogo: button.text === ""
    property bool networkMapRunning: false
    readonly property bool hasOneMiInterfaceActive: MultiInternetController.numActiveInterfaces === 1
    readonly property bool selected: !!button.subPages && button.subPages.indexOf(pagesLoader.currentPage) >= 0
    readonly property bool showsGlowDot: button.text === qsTr("Multi internet")
                                         && MultiInternetController.enableMultiInternet
                                         && button.hasOneMiInterfaceActive
    readonly property bool tooltipShown: buttonMouseArea.containsMouse && !button.isLogo && !main.overlay
                                         && !button.networkMapRunning

    signal clicked()

    state: "middle"
    radius: 10
    color: buttonMouseArea.containsMouse && !button.isLogo ? "#1C2026" : "transparent"

    Behavior on color {
        ColorAnimation {
            duration: 200
        }
    }

    states: [
        State {
            name: "middle"
            PropertyChanges {
                target: button
                Layout.preferredWidth: 50
                Layout.leftMargin: Math.ceil((sideBarItem.width - 50) / 2)
            }
        },
        State {
            name: "left"
            PropertyChanges {
                target: button
                Layout.preferredWidth: 0.91 * sideBarItem.width
                Layout.leftMargin: button.leftMargin
            }
        }
    ]

    Loader {
        active: button.isNewFeature
        visible: active
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -5
        anchors.rightMargin: -5
        sourceComponent: Image {
            width: 20
            height: 20
            fillMode: Image.PreserveAspectFit
            source: "qrc:/qt/qml/velquor/content/assets/images/newfeatureicon.png"
        }
    }

    Loader {
        active: button.showsGlowDot
        visible: active
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: -5
        anchors.rightMargin: -5
        sourceComponent: GlowDotComponent {
            width: 22
            height: 22
            dotColor: "#FFA63A"
        }
    }

    Rectangle {
        width: 5 * resizeAspectRatio
        height: button.height * 0.6
        radius: 4
        anchors.verticalCenter: parent.verticalCenter
        anchors.right: parent.left
        anchors.rightMargin: sideBarItem.state === "open" ? 6 : (resizeAspectRatio < 1 ? 0.25 : 9)
        color: button.selected ? "#ec4046" : "transparent"
    }

    Loader {
        id: velquorLoaderLogo

        active: button.isLogo
        visible: active
        width: 28
        anchors.centerIn: parent
        sourceComponent: Image {
            width: 28
            fillMode: Image.PreserveAspectFit
            source: button.image
        }
    }

    Rectangle {
        width: button.width * 0.8
        height: button.height * 0.8
        radius: 4
        opacity: 0.1
        anchors.centerIn: parent
        color: button.selected ? "#ec4046" : "transparent"
    }

    Text {
        id: textIcon

        text: button.image
        visible: !button.isLogo
        anchors.centerIn: parent
        font.pixelSize: Math.max(16 * resizeAspectRatio, 13)
        font.family: button.text === qsTr("Community servers") ? main.fontAwesomeCustomVelquor : main.fontAwesome
        color: button.selected ? "#ec4046" : "#ffffff"
    }

    MouseArea {
        id: buttonMouseArea

        anchors.fill: parent
        hoverEnabled: button.hovered
        acceptedButtons: Qt.LeftButton
        onClicked: button.clicked()

        HoverHandler {
            cursorShape: button.hovered ? Qt.PointingHandCursor : Qt.ArrowCursor
        }
    }

    // Beside the rail, level with its entry: above it, it would cover the entry over it.
    VelquorToolTip {
        objectName: "sidebarToolTip"
        title: button.text
        isNewFeature: button.isNewFeature
        visible: button.tooltipShown
        x: button.width + 8
        y: (button.height - height) / 2
    }

    Connections {
        target: NetworkMapController

        function onNetworkMapStarted() {
            button.networkMapRunning = true;
        }

        function onNetworkMapCompleted(success) {
            button.networkMapRunning = false;
        }
    }
}
