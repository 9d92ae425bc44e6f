import QtQuick
import QtQuick.Layouts
import velquor

// Placeholder of the connection bar until the connections page brings its own: the header row
// (home form), the optimize button while there is no recent game, else the recent games (7 in
// the large window, 5 in the small one) and an "Add" tile. A game's card opens its page, the
// optimize button and the tile the games library.
ColumnLayout {
    id: connectionBar

    property bool isHomePage: false
    readonly property var recentGames: RecentAppsController.recentApps
    readonly property int shownGames: main.resizeAspectRatio === 1 ? 7 : 5

    signal configureRoutesClicked(int appId)
    signal optimizeClicked()

    spacing: 24

    RowLayout {
        visible: connectionBar.isHomePage
        Layout.fillWidth: true

        Text {
            text: qsTr("Connections")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: 24
            font.weight: 600
        }

        Item {
            Layout.fillWidth: true
        }

        Rectangle {
            radius: 6
            color: goToConnectionsArea.containsMouse ? "#191D24" : "transparent"
            Layout.preferredHeight: 44
            Layout.preferredWidth: goToConnectionsText.implicitWidth + 24

            Text {
                id: goToConnectionsText

                anchors.centerIn: parent
                text: qsTr("Go to Connections") + "  \uf054"
                color: "#EBECED"
                font.pixelSize: 16
                font.weight: 600
            }

            MouseArea {
                id: goToConnectionsArea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: pagesLoader.navigate("views/ConnectionPage/ConnectionPage", "ConnectionPage")
            }
        }
    }

    Rectangle {
        objectName: "optimizeButton"
        visible: connectionBar.recentGames.length === 0
        radius: 6
        color: optimizeArea.containsMouse ? "#191D24" : "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: 80

        Column {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            Text {
                text: qsTr("Ready to optimize?")
                color: "#F5F5F6"
                font.pixelSize: 16
                font.weight: 600
            }

            Text {
                text: qsTr("Add a game or app and ensure the best connection route.")
                color: "#878D97"
                font.pixelSize: 14
            }
        }

        MouseArea {
            id: optimizeArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                if (main.isTutorialRunning)
                    return;
                connectionBar.optimizeClicked();
                pagesLoader.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
            }
        }
    }

    Flow {
        visible: connectionBar.recentGames.length > 0
        spacing: 24
        Layout.fillWidth: true

        Repeater {
            model: connectionBar.recentGames.slice(0, connectionBar.shownGames)

            Rectangle {
                id: recentCard

                required property var modelData

                objectName: "recentGame"
                width: 301
                height: 90
                radius: 6
                color: "#111317"

                AppIcon {
                    id: recentIcon

                    anchors.left: parent.left
                    anchors.leftMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: 48
                    height: 48
                    iconSource: String(recentCard.modelData.icon || "")
                }

                Text {
                    anchors.left: recentIcon.right
                    anchors.leftMargin: 12
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    text: String(recentCard.modelData.name || "")
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    color: "#EBECED"
                    font.pixelSize: 16
                    font.weight: 600
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        connectionBar.configureRoutesClicked(recentCard.modelData.id);
                        pagesLoader.navigate("views/GamePage/GamePage", "GamePage", {
                            appId: recentCard.modelData.id,
                            gameName: recentCard.modelData.name,
                            gameIcon: recentCard.modelData.icon,
                            category: recentCard.modelData.category
                        });
                    }
                }
            }
        }

        Rectangle {
            objectName: "addTile"
            width: 301
            height: 90
            radius: 6
            color: "#111317"

            Text {
                anchors.centerIn: parent
                text: "+  " + qsTr("Add")
                color: "#EBECED"
                font.pixelSize: 16
                font.weight: 600
            }

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: pagesLoader.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary")
            }
        }
    }
}
