import QtQuick
import QtQuick.Layouts
import velquor

// A titled strip of game cards with two arrows below that step it by one card width; a click on
// a card opens that game's page. `carouselType` picks the card's form: "latestAdded" shows the
// category and reports the click, "mostPlayed" adds a "Play" link, "gameplays" draws empty cards.
Item {
    id: dynamicCarousel

    property string carouselTitle: ""
    property string carouselType: ""
    property bool isErrorMode: false
    property int itemDelegateWidth: 0
    property int itemDelegateHeight: 0
    property var listViewModel: []

    readonly property real ratio: main.resizeAspectRatio
    readonly property bool canStepLeft: carousel.contentX > 0
    readonly property bool canStepRight: carousel.contentX < carousel.contentWidth - carousel.width

    function openGame(row) {
        pagesLoader.navigate("../content/views/GamePage/GamePage.qml", "GamePage", {
            appId: row.id,
            gameName: row.name,
            gameIcon: row.icon,
            category: row.category
        });
    }

    function stepLeft() {
        if (dynamicCarousel.canStepLeft)
            carousel.contentX = Math.max(0, carousel.contentX - dynamicCarousel.itemDelegateWidth);
    }

    function stepRight() {
        if (dynamicCarousel.canStepRight)
            carousel.contentX = Math.min(carousel.contentX + dynamicCarousel.itemDelegateWidth,
                                         carousel.contentWidth - carousel.width);
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "carouselTitle"
            text: dynamicCarousel.carouselTitle
            textFormat: Text.PlainText
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        RowLayout {
            visible: !dynamicCarousel.isErrorMode
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.fillHeight: true

            ListView {
                id: carousel

                objectName: "carousel"
                orientation: ListView.Horizontal
                spacing: 19
                clip: true
                model: dynamicCarousel.listViewModel
                boundsBehavior: Flickable.StopAtBounds
                Layout.fillWidth: true
                Layout.preferredHeight: dynamicCarousel.itemDelegateHeight

                delegate: Rectangle {
                    id: carouselDelegate

                    required property int index
                    required property var model

                    // The row's roles; a plain list of objects gives them as its entries.
                    readonly property var source: carouselDelegate.model.modelData !== undefined
                                                  && carouselDelegate.model.modelData !== null
                                                  && typeof carouselDelegate.model.modelData === "object"
                                                  ? carouselDelegate.model.modelData : carouselDelegate.model
                    readonly property var row: ({
                        id: carouselDelegate.source.id,
                        name: carouselDelegate.source.name,
                        icon: carouselDelegate.source.icon,
                        category: carouselDelegate.source.category
                    })

                    objectName: "carouselDelegate"
                    width: dynamicCarousel.itemDelegateWidth
                    height: ListView.view ? ListView.view.height : 0
                    radius: 6
                    color: "#111317"

                    MouseArea {
                        objectName: "cardArea"
                        anchors.fill: parent
                        onClicked: {
                            if (dynamicCarousel.carouselType === "latestAdded")
                                TrackManager.trackApp(TrackReasons.HOME_LATEST_GAME_CLICKED, carouselDelegate.row.id);
                            carousel.currentIndex = carouselDelegate.index;
                            dynamicCarousel.openGame(carouselDelegate.row);
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Item {
                        anchors.fill: parent
                        anchors.margins: 15
                        visible: dynamicCarousel.carouselType !== "gameplays"

                        RowLayout {
                            anchors.left: parent.left
                            anchors.top: parent.top
                            spacing: 12

                            AppIcon {
                                id: gameImage

                                objectName: "gameImage"
                                iconSource: carouselDelegate.row.icon === undefined || carouselDelegate.row.icon === null
                                            ? "" : String(carouselDelegate.row.icon)
                                fillMode: Image.PreserveAspectFit
                                width: 70 * dynamicCarousel.ratio
                                height: 60 * dynamicCarousel.ratio
                                Layout.preferredWidth: 70 * dynamicCarousel.ratio
                                Layout.preferredHeight: 60 * dynamicCarousel.ratio
                                Layout.alignment: Qt.AlignVCenter
                            }

                            ColumnLayout {
                                spacing: 4
                                Layout.alignment: Qt.AlignVCenter

                                Text {
                                    objectName: "gameName"
                                    text: carouselDelegate.row.name === undefined || carouselDelegate.row.name === null
                                          ? "" : String(carouselDelegate.row.name)
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: "#C6C8CB"
                                    font.weight: 600
                                    font.pixelSize: 18 * dynamicCarousel.ratio
                                    Layout.preferredWidth: 0.6 * dynamicCarousel.itemDelegateWidth * dynamicCarousel.ratio
                                }

                                Text {
                                    id: buttonPlay

                                    objectName: "buttonPlay"
                                    visible: dynamicCarousel.carouselType === "mostPlayed"
                                    text: qsTr("Play")
                                    color: "#878D97"
                                    font.weight: 600
                                    font.pixelSize: 14

                                    Text {
                                        anchors.left: parent.right
                                        anchors.leftMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        text: LayoutMirroring.enabled ? "\uf053" : "\uf054"
                                        color: "#EBECED"
                                        font.family: main.fontAwesome
                                        font.pixelSize: Math.max(14 * dynamicCarousel.ratio, 12)
                                    }

                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        enabled: buttonPlay.visible
                                        onClicked: dynamicCarousel.openGame(carouselDelegate.row)
                                    }
                                }

                                Text {
                                    id: gameCategory

                                    objectName: "gameCategory"
                                    visible: dynamicCarousel.carouselType === "latestAdded"
                                    text: carouselDelegate.row.category === undefined || carouselDelegate.row.category === null
                                          ? "" : String(carouselDelegate.row.category)
                                    textFormat: Text.PlainText
                                    color: "#878D97"
                                    font.weight: 600
                                    font.pixelSize: 14 * dynamicCarousel.ratio
                                }
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "arrowLeft"
                text: LayoutMirroring.enabled ? "\uf178" : "\uf177"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(16 * dynamicCarousel.ratio, 14)
                color: dynamicCarousel.canStepLeft ? "#EBECED" : "#242933"

                MouseArea {
                    anchors.fill: parent
                    enabled: dynamicCarousel.canStepLeft
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dynamicCarousel.stepLeft()
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "arrowRight"
                text: LayoutMirroring.enabled ? "\uf177" : "\uf178"
                font.family: main.fontAwesome
                font.pixelSize: Math.max(16 * dynamicCarousel.ratio, 14)
                color: dynamicCarousel.canStepRight ? "#EBECED" : "#242933"

                MouseArea {
                    anchors.fill: parent
                    enabled: dynamicCarousel.canStepRight
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dynamicCarousel.stepRight()
                }
            }
        }

        Error {
            objectName: "carouselError"
            visible: dynamicCarousel.isErrorMode
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignCenter
        }
    }
}
