import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The strip of the user's recent apps: one card per app (7 in the large window, 5 in the small
// one) with its routing switch, remove mark and way into its game page, then an add card; the
// optimize button while there is no recent app. On the home page a header row leads to the
// connections page. Any change of the recent apps makes every card anew, so each step looks its
// card up by app id when it runs and carries only the app's id, name, icon and category.
ColumnLayout {
    id: connectionColumnLayout

    property bool isHomePage: false
    // False while the embedding page cannot show the bar (covered by a dimming cover, or
    // scrolled away): the optimize button's sweep then stops, and with it the frames it asks for.
    property bool optimizeSweep: true
    // The cards are made for the first frame at which the bar stands in the window, before that
    // frame is laid out: the page that brings the bar slides in from beside the window, its
    // first frame mostly shows none of it, and the cards were most of what that frame waited
    // for. A window that shows no frame (hidden in the tray) gets them a moment later.
    property bool cardsWanted: false

    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    objectName: "connectionBar"
    spacing: 0

    Connections {
        target: connectionColumnLayout.Window.window
        enabled: !connectionColumnLayout.cardsWanted

        // The frame's animations have moved the page; its layout follows.
        function onAfterAnimating() {
            const window = connectionColumnLayout.Window.window;
            const left = connectionColumnLayout.mapToItem(null, 0, 0).x;
            if (left < window.width && left + connectionColumnLayout.width > 0)
                connectionColumnLayout.cardsWanted = true;
        }
    }

    Timer {
        interval: 100
        running: !connectionColumnLayout.cardsWanted
        onTriggered: connectionColumnLayout.cardsWanted = true
    }

    // The header row shows on the home page only: made there alone.
    Loader {
        active: connectionColumnLayout.isHomePage
        visible: active
        Layout.fillWidth: true
        Layout.bottomMargin: 24

        sourceComponent: RowLayout {
            objectName: "connectionBarHeader"

            Label {
                text: qsTr("Connections")
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.pixelSize: 24
                font.weight: 600
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: goToConnectionsButton

                objectName: "goToConnectionsButton"
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                hoverEnabled: true
                onClicked: pagesLoader.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage", null, true)

                background: Rectangle {
                    radius: 6
                    color: goToConnectionsButton.hovered ? "#191D24" : "transparent"
                }

                contentItem: RowLayout {
                    spacing: 8

                    Text {
                        text: qsTr("Go to Connections")
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.weight: 600
                        horizontalAlignment: Text.AlignLeft
                        Layout.leftMargin: 6
                    }

                    Text {
                        text: LayoutMirroring.enabled ? "\uf053" : "\uf054"
                        font.family: main.fontAwesome
                        color: "#EBECED"
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 12)
                        horizontalAlignment: Text.AlignRight
                        Layout.topMargin: 3
                        Layout.rightMargin: 6
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    // Made only while there is no recent app: with cards in the bar it never shows, and it costs
    // more to make than a card.
    Loader {
        id: optimizeButtonLoader

        active: RecentAppsController.recentApps.length === 0
        visible: active
        Layout.fillWidth: true
        Layout.preferredHeight: 80

        sourceComponent: OptimizeButtonComponent {
            id: optmizeButton

            objectName: "optimizeButton"
            isHomePage: connectionColumnLayout.isHomePage
            movingGradientAnimation: optmizeButton.visible && connectionColumnLayout.optimizeSweep
        }
    }

    Flow {
        id: flowList

        objectName: "flowList"
        spacing: 24
        visible: !optimizeButtonLoader.active
        Layout.fillWidth: true

        Repeater {
            id: repeaterBar

            function findDelegateById(id) {
                for (let i = 0; i < repeaterBar.count; ++i) {
                    const item = repeaterBar.itemAt(i);
                    if (item && item.appId === id)
                        return item;
                }
                return null;
            }

            function setCardToggle(cardDelegate, checked) {
                if (cardDelegate)
                    cardDelegate.toggleSwitchChecked = checked;
            }

            function openGamePage(id, name, icon, category) {
                pagesLoader.navigate("views/GamePage/GamePage", "GamePage", {
                    "appId": id,
                    "gameName": name,
                    "gameIcon": icon,
                    "category": Scripts.getCategories(category)
                });
            }

            function toggleAppCard(appId, appName, appIcon, appCategory) {
                function toggleApp(id, isToggleChecked) {
                    if (RecentAppsController.setAppEnabled(id, isToggleChecked))
                        return;
                    repeaterBar.setCardToggle(repeaterBar.findDelegateById(appId), false);
                    repeaterBar.openGamePage(appId, appName, appIcon, appCategory);
                }

                const makeAppEnabled = !RecentAppsController.getAppEnabled(appId);
                // Nothing is switched on while nothing can be routed; switching off always works.
                if (makeAppEnabled && AppController.routingInterruption !== "") {
                    repeaterBar.setCardToggle(repeaterBar.findDelegateById(appId), false);
                    Snackbar.show("routing-not-switched-on", Snackbar.warning,
                                  qsTr("Games are not routed now"), AppController.routingInterruption);
                    return;
                }
                if (main.isAppActive(appName) && !makeAppEnabled) {
                    modalDisconnectionWarningDialog.active = true;
                    const dialog = modalDisconnectionWarningDialog.item;
                    dialog.appName = appName;
                    dialog.acceptCb = function () {
                        try {
                            toggleApp(appId, false);
                        } catch (error) {
                            console.error("acceptCb error:", error);
                        }
                    };
                    dialog.rejectCb = function () {
                        try {
                            repeaterBar.setCardToggle(repeaterBar.findDelegateById(appId), true);
                        } catch (error) {
                            console.error("rejectCb error:", error);
                        }
                    };
                    return;
                }
                toggleApp(appId, makeAppEnabled);
            }

            function removeAppCard(appId, appName) {
                function removePreAction(id) {
                    if (!RecentAppsController.setAppEnabled(id, false))
                        repeaterBar.setCardToggle(repeaterBar.findDelegateById(id), false);
                }

                function confirmCallback(id) {
                    try {
                        removePreAction(id);
                        const card = repeaterBar.findDelegateById(id);
                        if (card instanceof CardsConnectionDelegate)
                            card.runExitAnimation();
                        else
                            repeaterBar.removePostAction(id);
                    } catch (error) {
                        console.error("confirmCallback error:", error);
                    }
                }

                if (main.isAppActive(appName)) {
                    modalDisconnectionWarningDialog.active = true;
                    const dialog = modalDisconnectionWarningDialog.item;
                    dialog.appName = appName;
                    dialog.acceptCb = function () { confirmCallback(appId); };
                    dialog.rejectCb = null;
                    return;
                }
                confirmCallback(appId);
            }

            function removePostAction(id) {
                TrackManager.trackApp(TrackReasons.HOME_CONNECTION_BAR_DELETE_CLICKED, id);
                RecentAppsController.removeApp(id);
            }

            objectName: "repeaterBar"
            model: connectionColumnLayout.cardsWanted
                   ? RecentAppsController.recentApps.slice(0, main.resizeAspectRatio === 1 ? 7 : 5) : []

            delegate: CardsConnectionDelegate {
                id: card

                width: 301
                height: 90

                onToggleClicked: repeaterBar.toggleAppCard(card.modelData.id, card.modelData.name,
                                                           card.modelData.icon, card.modelData.category)
                onCloseButtonClicked: repeaterBar.removeAppCard(card.modelData.id, card.modelData.name)
                onNeedOpenGamePage: repeaterBar.openGamePage(card.modelData.id, card.modelData.name,
                                                             card.modelData.icon, card.modelData.category)
                onExitAnimationFinished: repeaterBar.removePostAction(card.appId)
                Component.onCompleted: card.configureRoutesClicked.connect(connectionColumnLayout.configureRoutesClicked)
            }
        }

        Rectangle {
            id: addCard

            objectName: "addCard"
            width: 301
            height: 90
            radius: 6
            border.width: 1
            color: addButtonMousearea.containsMouse ? "#111317" : "transparent"
            border.color: addButtonMousearea.containsMouse ? "transparent" : "#242933"

            Rectangle {
                anchors.centerIn: parent
                width: 40
                height: 40
                radius: 20
                color: "#191D24"
                visible: !addButtonMousearea.containsMouse

                Text {
                    anchors.centerIn: parent
                    text: "\uf067"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                }
            }

            Row {
                anchors.centerIn: parent
                spacing: 8
                visible: addButtonMousearea.containsMouse

                Text {
                    text: "\uf067"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    text: qsTr("Add")
                    font.pixelSize: 16
                    font.weight: 600
                    color: "#EBECED"
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            MouseArea {
                id: addButtonMousearea

                objectName: "addButtonMousearea"
                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary", "GamesLibrary")
            }
        }
    }
}
