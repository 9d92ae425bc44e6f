import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// One square tile of the library's grid: the game's icon with a green dot while it is enabled,
// its name on two lines at most, and a three-dots button with the game's menu ("Disable",
// "Configure"). While the grid is flicked, a tile that enters or leaves the lowest full row moves
// the letter index to its initial.
Rectangle {
    id: gameModelImageColumn

    // The delegate's row of the library's catalogue view, and the two roles every tile shows
    // read as typed values.
    required property var model
    required property string name
    required property string icon
    required property int index
    required property GridView grid
    required property var letterIndex
    required property bool tutorialRunning
    required property string fontAwesome

    readonly property int yoff: Math.round(gameModelImageColumn.y - gameModelImageColumn.grid.contentY)
    // The tile's top lies in the band of the lowest row the grid shows in full.
    readonly property bool isFullyVisible: gameModelImageColumn.yoff > gameModelImageColumn.grid.y + gameModelImageColumn.grid.height - 260
                                           && gameModelImageColumn.yoff < gameModelImageColumn.grid.y + gameModelImageColumn.grid.height - 130
    property bool menuOpened: false
    // The tile's menu, made at its first opening: a grid of thousands of games scrolls and filters
    // without a menu per tile.
    property Menu menuThreeDots: null

    signal openRequested(var payload)
    signal ftueRequested(var payload)
    signal disableRequested(int appId, string appName)

    function payload() {
        return {
            appId: gameModelImageColumn.model.id,
            gameName: gameModelImageColumn.model.name,
            gameIcon: gameModelImageColumn.model.icon,
            category: Scripts.getCategories(gameModelImageColumn.model.category)
        };
    }

    objectName: "gameTile_" + gameModelImageColumn.model.id
    width: 130
    height: 130
    radius: 8
    color: threeDotsMousearea.containsMouse || gameModelImageColumn.menuOpened ? "#111317"
                                                                               : appMouseArea.containsMouse ? "#212630" : "transparent"

    // A tile the grid keeps for another game later goes without its menu.
    GridView.onPooled: {
        if (gameModelImageColumn.menuThreeDots) {
            gameModelImageColumn.menuThreeDots.close();
            gameModelImageColumn.menuThreeDots.destroy();
            gameModelImageColumn.menuThreeDots = null;
        }
        gameModelImageColumn.menuOpened = false;
    }

    onIsFullyVisibleChanged: {
        if (!gameModelImageColumn.grid.flicking)
            return;
        const letter = String(gameModelImageColumn.model.name).charAt(0).toUpperCase();
        if (letter === gameModelImageColumn.grid.lastLoadedLetter)
            return;
        if (gameModelImageColumn.model.enabled)
            return;
        gameModelImageColumn.grid.lastLoadedLetter = letter;
        gameModelImageColumn.letterIndex.updateCurrentLetterIndex(letter);
    }

    AppIcon {
        id: gameImage

        objectName: "gameImage"
        width: 53 * resizeAspectRatio
        height: gameImage.width
        iconSource: gameModelImageColumn.icon
        anchors.top: parent.top
        anchors.topMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter

        Rectangle {
            objectName: "enabledBadge"
            width: 16 * resizeAspectRatio
            height: width
            radius: width / 2
            color: "#4EEFB5"
            border.width: 2
            border.color: "#000000"
            visible: gameModelImageColumn.model.enabled
            anchors.top: parent.top
            anchors.topMargin: -5
            anchors.right: parent.right
            anchors.rightMargin: -5
        }

        Text {
            id: modelNameText

            objectName: "modelNameText"
            width: gameModelImageColumn.width
            text: gameModelImageColumn.name
            textFormat: Text.PlainText
            font.pixelSize: 14
            color: "#878D97"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            anchors.top: parent.bottom
            anchors.topMargin: 10
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    MouseArea {
        id: appMouseArea

        objectName: "appMouseArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: {
            const payload = gameModelImageColumn.payload();
            console.log("FTUE SEND: " + JSON.stringify(payload));
            if (gameModelImageColumn.tutorialRunning) {
                gameModelImageColumn.ftueRequested(payload);
                return;
            }
            const menuWasOpen = gameModelImageColumn.menuOpened;
            gameModelImageColumn.menuOpened = false;
            if (!menuWasOpen)
                gameModelImageColumn.openRequested(payload);
        }
    }

    Item {
        width: 10
        height: 15
        anchors.top: parent.top
        anchors.topMargin: 15
        anchors.right: parent.right
        anchors.rightMargin: 15

        Text {
            id: threeDotsButton

            objectName: "threeDotsButton"
            anchors.centerIn: parent
            text: "\uf142"
            font.family: gameModelImageColumn.fontAwesome
            font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
            color: rectThreeDotsMousearea.containsMouse ? "#ec4046" : "#EBECED"

            MouseArea {
                id: threeDotsMousearea

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
            }
        }

        MouseArea {
            id: rectThreeDotsMousearea

            objectName: "rectThreeDotsMousearea"
            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            enabled: !gameModelImageColumn.tutorialRunning
            onClicked: function (mouse) {
                // At the pointer: the press's own position, which synthesised presses share.
                if (!gameModelImageColumn.menuThreeDots)
                    gameModelImageColumn.menuThreeDots = menuComponent.createObject(gameModelImageColumn);
                gameModelImageColumn.menuThreeDots.popup(rectThreeDotsMousearea, mouse.x, mouse.y);
                gameModelImageColumn.menuOpened = true;
            }
        }
    }

    Component {
        id: menuComponent

        Menu {
            id: menuThreeDots

            objectName: "menuThreeDots"
            parent: gameModelImageColumn

            onClosed: gameModelImageColumn.menuOpened = false

            background: Rectangle {
                implicitWidth: appText.text.length < 15 ? 170 : 9 * appText.text.length
                color: "#191D24"
                radius: 6
            }

            MenuItem {
                id: controlDisconnect

                objectName: "controlDisconnect"
                width: menuThreeDots.availableWidth
                height: gameModelImageColumn.model.enabled ? 48 : 0
                onClicked: {
                    gameModelImageColumn.disableRequested(gameModelImageColumn.model.id, gameModelImageColumn.model.name);
                    menuThreeDots.close();
                }

                contentItem: Item {}

                background: Rectangle {
                    id: viewMoreRectangle

                    radius: 6
                    color: "#191D24"
                    clip: true

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0

                        Text {
                            id: appText

                            // A category without a display word shows as the catalogue names it.
                            text: qsTr("Disable %1").arg(Scripts.getCategories(gameModelImageColumn.model.category)
                                                         || gameModelImageColumn.model.category)
                            textFormat: Text.PlainText
                            color: "#E0E1E2"
                            font.pixelSize: 14
                            Layout.leftMargin: 20
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        cursorShape: Qt.PointingHandCursor
                        onEntered: viewMoreRectangle.color = "#2A2D35"
                        onExited: viewMoreRectangle.color = "#191D24"
                    }
                }
            }

            MenuItem {
                id: configureItem

                objectName: "configureItem"
                width: menuThreeDots.availableWidth
                height: 48
                onClicked: {
                    if (!gameModelImageColumn.tutorialRunning)
                        gameModelImageColumn.openRequested(gameModelImageColumn.payload());
                    menuThreeDots.close();
                    gameModelImageColumn.menuOpened = false;
                }

                contentItem: Item {}

                background: Rectangle {
                    id: deleteRecentRectangle

                    radius: 6
                    color: "#191D24"

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0

                        Text {
                            text: qsTr("Configure")
                            color: "#E0E1E2"
                            font.pixelSize: 14
                            Layout.leftMargin: 20
                            Layout.fillWidth: true
                            Layout.alignment: Qt.AlignVCenter
                        }
                    }

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.NoButton
                        cursorShape: Qt.PointingHandCursor
                        onEntered: deleteRecentRectangle.color = "#2A2D35"
                        onExited: deleteRecentRectangle.color = "#191D24"
                    }
                }
            }
        }
    }
}
