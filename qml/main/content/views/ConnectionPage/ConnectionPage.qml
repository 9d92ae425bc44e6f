import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import Velquor.Widgets
import velquor

// What the program routes for the user's games: the bar of recent apps, then the empty state,
// the waiting state or the tree of live connections; over it the first-setup completion modal
// that ends the guided tour once the user applied routes as its last step.
Velquor_Page {
    id: connectionPageItem

    function consumeFtueCompletionModalFlag() {
        if (!main.shouldShowFtueCompletionModal)
            return;
        ftueCompletionModalLoader.active = true;
        main.shouldShowFtueCompletionModal = false;
    }

    objectName: "connectionPage"
    title: qsTr("Connections")
    headerImage: "Connections.png"
    scrollEnabled: containerRoot.height + 100 > (connectionPageItem.parent ? connectionPageItem.parent.height : 0)
    headerButtons: headerItem

    Component.onCompleted: connectionPageItem.consumeFtueCompletionModalFlag()

    Item {
        id: headerItem

        anchors.fill: parent

        Button {
            id: startGuidedTourButton

            objectName: "startGuidedTourButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            implicitHeight: 44
            implicitWidth: guidedTourRow.implicitWidth + 24
            hoverEnabled: true
            visible: !main.isTutorialRunning
            onClicked: main.openGuidedTourModal()

            background: Rectangle {
                radius: 6
                border.width: 1
                border.color: "#39424E"
                color: startGuidedTourButton.hovered ? "#191D24" : "transparent"
            }

            contentItem: Item {
                Row {
                    id: guidedTourRow

                    anchors.centerIn: parent

                    Text {
                        text: qsTr("Tutorial")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 600
                        leftPadding: 10
                        anchors.verticalCenter: parent.verticalCenter
                    }
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    content: [
        ColumnLayout {
            id: containerRoot

            function calculatePreferredHeight() {
                const count = RecentAppsController.recentApps.length;
                const a = count === 0 ? 0 : 10;
                const b = count < 4 ? 0 : 114;
                return (487 - a - b) * main.resizeAspectRatio;
            }

            objectName: "containerRoot"
            width: parent ? parent.width : 0
            spacing: 20

            ConnectionBar {
                id: connectionBar

                isHomePage: false
                Layout.preferredWidth: containerRoot.width
                Layout.alignment: Qt.AlignTop
            }

            // While routing's helper is gone the page says so, and why, rather than waiting for
            // games that cannot be routed.
            Loader {
                id: routingLostMessage

                objectName: "routingLostMessageLoader"
                active: AppController.routingInterruption !== ""
                visible: active
                Layout.fillWidth: true
                sourceComponent: VQInlineMessage {
                    objectName: "routingLostMessage"
                    type: VQInlineMessage.Type.Warning
                    title: qsTr("Games are not routed")
                    description: AppController.routingInterruption
                }
            }

            Loader {
                id: connectionsEmptyState

                objectName: "connectionsEmptyStateLoader"
                active: !AppController.hasEnabledApps && connectionsModel.connectionsModelEmpty
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: containerRoot.calculatePreferredHeight()
                Layout.alignment: Qt.AlignCenter
                sourceComponent: ConnectionsEmptyState {}
            }

            Loader {
                id: connectionsWaitingConnection

                objectName: "connectionsWaitingConnectionLoader"
                active: AppController.hasEnabledApps && connectionsModel.connectionsModelEmpty
                        && !routingLostMessage.active
                visible: active
                Layout.fillWidth: true
                Layout.preferredHeight: containerRoot.calculatePreferredHeight()
                Layout.alignment: Qt.AlignCenter
                sourceComponent: ConnectionsWaitingConnection {}
            }

            Loader {
                id: connectionsClosed

                objectName: "connectionsClosedLoader"
                active: AppController.hasEnabledApps && !connectionsModel.connectionsModelEmpty
                visible: active
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignCenter
                sourceComponent: ConnectionsClosed {}
            }
        }
    ]

    Connections {
        target: main

        function onShouldShowFtueCompletionModalChanged() {
            connectionPageItem.consumeFtueCompletionModalFlag();
        }
    }

    Loader {
        id: ftueCompletionModalLoader

        objectName: "ftueCompletionModalLoader"
        active: false
        visible: active
        sourceComponent: ModalGuidedTour {
            objectName: "ftueCompletionModal"
            isFinishVariant: true
            showAnimation: false
            startTutorialOnSecondaryAction: false
            headerPrimaryText: qsTr("ALL SET,")
            headerSecondaryText: qsTr("ENJOY!")
            titleText: qsTr("You configured your first application!")
            descriptionText: qsTr("Now, all you need is to open the game and enjoy the full experience of Velquor.")
            primaryButtonText: qsTr("Add another game")
            secondaryButtonText: qsTr("Enjoy now")
            Component.onCompleted: open()
            onPrimaryAction: {
                main.shouldShowFtueCompletionModal = false;
                pagesLoader.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
            }
            onSecondaryAction: main.shouldShowFtueCompletionModal = false
            onClosed: {
                ftueCompletionModalLoader.active = false;
                if (AppController.routingInterruption !== "") {
                    Snackbar.show("connection-routes-not-routed", Snackbar.warning, qsTr("Routes saved, but games are not routed now"),
                                  AppController.routingInterruption);
                    return;
                }
                Snackbar.show("connection-routes-applied", Snackbar.success, qsTr("Routes applied successfully!"),
                              qsTr("Start the game and enjoy a stable connection."));
            }
        }
    }
}
