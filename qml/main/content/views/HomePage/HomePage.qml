import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import velquor

// The page after login: recent games, the banners beside the last session, the hardware cards
// fed by the system monitor (which the page starts for its lifetime), the news, the service's
// statistics, the latest added games and the help center. It also hosts the partner-ISP offer
// and the tutorial's start modal.
Velquor_Page {
    id: homePage

    property bool isErrorMode: false
    property var games: appsModel
    // Under a dimming or blurred cover (a modal, the inbox drawer) nothing on the page can be
    // used and hardly seen: its animations pause and, under a dimming cover, the page is drawn
    // once into a texture that every frame of the cover reuses, instead of all its pictures,
    // masks and texts each frame. Under the blurred copy the page is not drawn in the window at
    // all: the copy's snapshot draws it once, straight from its items at the snapshot's size, so
    // a texture of its own would only add a drawing of the whole page at full size to the copy's
    // first frame. The window's modals take the window's cover; the page's own two dim the
    // window with their own backdrop and count here while open.
    readonly property bool covered: main.overlay || main.blur || ispModal.opened
                                    || (ftueStartModal.item !== null && ftueStartModal.item.opened)
    // While the page loader slides the page in, moving the loader the page stands in from the
    // side to its place at 0: the page is drawn from its texture as under a cover, so that each
    // frame of the slide draws one picture instead of every card, picture and text, and the
    // optimize button's sweep rests, since each of its steps would draw the texture anew.
    readonly property bool sliding: homePage.parent !== null && homePage.parent.x !== 0

    function showInitialTutorialModal() {
        if (!main.isTutorialStarted)
            ftueStartModal.active = true;
        else
            main.startTutorial();
    }

    function openGeneralSettings() {
        TrackManager.track(TrackReasons.HOME_GOTO_SETTINGS_CLICKED);
        pagesLoader.navigate("views/GeneralSettings/GeneralSettings", "GeneralSettings", null, true);
    }

    layer.enabled: (homePage.covered && !main.blur) || homePage.sliding
    // Where the page stands on whole pixels each texel of its picture falls on one pixel: the
    // nearest texel is the very picture that filtering gives, for a fraction of what filtering
    // costs a software renderer on every frame of the cover. Between pixels (a scale that puts
    // the page at a half pixel) the picture is filtered as any layer, except while it slides:
    // there the nearest texel moves the picture by whole pixels, which in motion looks the same.
    layer.smooth: !(homePage.sliding || (homePage.covered && impl.onWholePixels()))

    Component.onCompleted: {
        if (SysMonController.enabled)
            SysMonController.start();
    }
    Component.onDestruction: SysMonController.stop()

    QtObject {
        id: impl

        // Read as the cover comes: the page does not move under it, and what moves the page in
        // the window (the scale, the side bar, a banner above it) also changes its size.
        function onWholePixels() {
            var ratio = Screen.devicePixelRatio;
            var origin = homePage.mapToItem(null, 0, 0);
            return [origin.x, origin.y, homePage.width, homePage.height].every(function (value) {
                return Number.isInteger(value * ratio);
            });
        }
    }

    // A button of the developer row: its label with 12 px on either side.
    component DebugButton: Rectangle {
        id: debugButton

        property alias text: debugLabel.text
        property alias labelName: debugLabel.objectName

        signal clicked()

        radius: 4
        color: debugHover.hovered ? "#242933" : "#1A1F27"
        border.width: 1
        border.color: "#313741"
        Layout.preferredWidth: debugLabel.implicitWidth + 24
        Layout.preferredHeight: 32

        Text {
            id: debugLabel

            anchors.centerIn: parent
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 12
        }

        HoverHandler {
            id: debugHover

            cursorShape: Qt.PointingHandCursor
        }

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: debugButton.clicked()
        }
    }

    AppsModel {
        id: appsModel

        sortRole: AppsModel.CreatedAt
        sortAscending: false
    }

    ISPModal {
        id: ispModal

        objectName: "ispModal"
        controller: ProfileController
    }

    Loader {
        id: ftueStartModal

        objectName: "ftueStartModal"
        active: false
        sourceComponent: FTUEStartModal {}
    }

    Loader {
        id: fullscreenModalDebugStack

        objectName: "fullscreenModalDebugStack"
        active: LoginController.isDevMode()
        sourceComponent: FullscreenModalStack {
            isDebugModeModal: true
        }
    }

    content: [
        ColumnLayout {
            id: containerRoot

            readonly property bool compact: main.resizeAspectRatio < 1

            width: parent ? parent.width : 0
            spacing: 0

            // Developer mode only: the debug stack's sample messages and the receiver's reset of
            // what was read.
            RowLayout {
                objectName: "developerRow"
                visible: LoginController.isDevMode()
                spacing: 8
                Layout.topMargin: 12
                Layout.alignment: Qt.AlignLeft

                DebugButton {
                    objectName: "debugModalButton"
                    text: "Debug: Fullscreen Modal"
                    labelName: "debugModalLabel"
                    onClicked: {
                        if (fullscreenModalDebugStack.item)
                            fullscreenModalDebugStack.item.start();
                    }
                }

                DebugButton {
                    objectName: "debugResetReadButton"
                    text: "Debug: Reset Unread"
                    labelName: "debugResetReadLabel"
                    onClicked: {
                        if (typeof notificationsReceiver !== "undefined" && notificationsReceiver)
                            notificationsReceiver.triggerDebugReset();
                    }
                }
            }

            RecentApps {
                id: recentApps

                objectName: "recentApps"
                listViewModel: homePage.games
                // Stops the optimize button's sweep while the page is covered or slides in, and
                // once the bar is out of the page's view.
                optimizeSweep: !homePage.covered && !homePage.sliding
                               && homePage.flickable.contentY < recentApps.y + recentApps.height
                isErrorMode: false
                Layout.topMargin: 36
                Layout.preferredWidth: containerRoot.width
            }

            RowLayout {
                objectName: "bannerRow"
                spacing: 24
                Layout.fillWidth: true
                Layout.topMargin: containerRoot.compact ? 24 : 0
                Layout.preferredHeight: containerRoot.compact ? 290 : 350
                Layout.bottomMargin: containerRoot.compact ? 0 : 34

                BannerCarousel {
                    id: bannerCarousel

                    objectName: "bannerCarousel"
                    isErrorMode: false
                    // Covered, or while another window (the game) is the active one: each turn
                    // of the carousel redraws the window.
                    paused: homePage.covered || !homePage.Window.active
                    visible: !bannerCarousel.isDataEmpty
                    Layout.topMargin: 10
                    Layout.preferredHeight: 250
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }

                LastSessionData {
                    objectName: "lastSessionData"
                    isErrorMode: false
                    Layout.topMargin: 10
                    Layout.preferredHeight: 250
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }

            ColumnLayout {
                id: yourComputer

                objectName: "yourComputer"
                visible: SysMonController.enabled && SysMonController.available
                spacing: 0
                Layout.preferredWidth: containerRoot.width
                Layout.preferredHeight: 250
                Layout.bottomMargin: 40

                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 30

                    Text {
                        text: qsTr("Hardware Information")
                        color: "#E0E1E2"
                        font.family: "Ubuntu"
                        font.pixelSize: 24
                        font.weight: 600
                        font.styleName: "Bold"
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    Text {
                        id: generalSettingsLink

                        objectName: "generalSettingsLink"
                        text: qsTr("Go to General Settings")
                        color: "#878D97"
                        font.pixelSize: 14
                        font.weight: 600
                        Layout.rightMargin: 50
                        Layout.alignment: Qt.AlignVCenter

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: homePage.openGeneralSettings()
                        }

                        Text {
                            objectName: "generalSettingsChevron"
                            anchors.left: parent.right
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            text: LayoutMirroring.enabled ? "\uf053" : "\uf054"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: Math.max(16 * main.resizeAspectRatio, 12)

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: Qt.PointingHandCursor
                                onClicked: homePage.openGeneralSettings()
                            }
                        }
                    }
                }

                Flickable {
                    id: flickableHardwareInfo

                    objectName: "flickableHardwareInfo"
                    interactive: false
                    flickableDirection: Flickable.HorizontalFlick
                    boundsBehavior: Flickable.StopAtBounds
                    contentWidth: rowLayout.width
                    contentHeight: rowLayout.height
                    Layout.preferredHeight: 400
                    Layout.fillWidth: true

                    ScrollBar.horizontal: CustomScrollBar {
                        policy: ScrollBar.AlwaysOff
                    }

                    RowLayout {
                        id: rowLayout

                        spacing: 2

                        HardwareInfoCard {
                            id: cpuInfoCard

                            objectName: "cpuInfoCard"
                            hardwareType: "CPU"
                            hardwareName: SysMonController.cpuName
                            hardwareFrequency: String(SysMonController.cpuFreq)
                            hardwareUsage: SysMonController.cpuUsage
                            Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                            Layout.preferredHeight: 400
                        }

                        HardwareInfoCard {
                            id: gpuInfoCard

                            objectName: "gpuInfoCard"
                            hardwareType: "GPU"
                            hardwareName: SysMonController.gpuName
                            hardwareFrequency: String(SysMonController.gpuFreq)
                            hardwareUsage: SysMonController.systemGpuUsage
                            Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                            Layout.preferredHeight: 400
                        }

                        RAMInfoCard {
                            id: ramInfoCard

                            objectName: "ramInfoCard"
                            hideFrequency: true
                            hardwareType: "RAM"
                            // A memory without a name to show says why.
                            hardwareName: SysMonController.ramName.trim() !== ""
                                          ? SysMonController.ramName
                                          : SysMonController.ramNameUnavailableReason
                            hardwareTotal: SysMonController.ramTotal
                            hardwareUsage: SysMonController.ramUsage
                            hardwareUsed: SysMonController.ramUsed
                            Layout.preferredWidth: 0.34 * flickableHardwareInfo.width
                            Layout.preferredHeight: 400
                            Layout.rightMargin: 5
                        }
                    }

                    // Beside the card row rather than in it: sized to the strip's content, which
                    // the row alone decides.
                    Error {
                        objectName: "hardwareError"
                        visible: homePage.isErrorMode
                        width: flickableHardwareInfo.contentWidth
                        height: flickableHardwareInfo.contentHeight
                    }
                }
            }

            News {
                objectName: "news"
                isErrorMode: false
                Layout.preferredHeight: containerRoot.compact ? 330 : 420
                Layout.fillWidth: true
            }

            AboutVelquor {
                objectName: "aboutVelquor"
                isErrorMode: false
                Layout.topMargin: 30
                Layout.preferredWidth: containerRoot.width
                Layout.preferredHeight: 270
                Layout.bottomMargin: 20
            }

            DynamicCarousel {
                objectName: "latestAdded"
                listViewModel: homePage.games
                carouselType: "latestAdded"
                carouselTitle: qsTr("Latest added apps")
                itemDelegateWidth: 285
                itemDelegateHeight: 95
                isErrorMode: false
                Layout.rightMargin: 5
                Layout.preferredHeight: 190
                Layout.fillWidth: true
                Layout.bottomMargin: 5
            }

            HelpCenter {
                objectName: "helpCenter"
                isErrorMode: false
            }
        }
    ]
}
