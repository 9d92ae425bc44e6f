import QtQuick
import QtQuick.Layouts
import AppsModel
import velquor

// The home page until its own lands: a greeting and the service's games, each opening its page.
Velquor_Page {
    id: page

    AppsModel {
        id: games
    }

    content: [
        ColumnLayout {
            width: parent ? parent.width : 0
            spacing: 24

            Text {
                text: qsTr("Welcome back")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 28
                font.bold: true
                Layout.topMargin: 36
            }

            Text {
                text: qsTr("Pick a game to optimize its connection.")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 16
            }

            Flow {
                objectName: "homeGames"
                spacing: 16
                Layout.fillWidth: true

                Repeater {
                    model: games

                    Rectangle {
                        id: card

                        readonly property int appId: model.id
                        readonly property string name: model.name
                        readonly property string icon: model.icon
                        readonly property string category: model.category

                        width: 200 * main.resizeAspectRatio
                        height: 72 * main.resizeAspectRatio
                        radius: 8
                        color: cardArea.containsMouse ? "#1C2026" : "#111317"

                        AppIcon {
                            id: cardIcon

                            iconSource: card.icon
                            width: 40 * main.resizeAspectRatio
                            height: width
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                        }

                        Text {
                            anchors.left: cardIcon.right
                            anchors.leftMargin: 12
                            anchors.right: parent.right
                            anchors.rightMargin: 12
                            anchors.verticalCenter: parent.verticalCenter
                            text: card.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                        }

                        MouseArea {
                            id: cardArea

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: pagesLoader.navigate("views/GamePage/GamePage", "GamePage", {
                                appId: card.appId, gameName: card.name, gameIcon: card.icon,
                                category: Scripts.getCategories(card.category)
                            })
                        }
                    }
                }
            }
        }
    ]
}
