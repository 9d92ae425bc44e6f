import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel 1.0
import velquor

// One community server: its picture with the favourite heart, its name with its status, its
// game, its provider with the "Official website" link, and the main action ("Optimize server",
// or "Configure" once it is optimized). An optimized server glows green beyond its edges.
Item {
    id: card

    // The delegate's row of the page's view of the servers.
    required property var model
    required property int index
    required property var serversModel
    required property string fontAwesome
    required property string fontAwesomeOutline

    readonly property string defaultPicture: "qrc:/qt/qml/velquor/content/assets/images/communityServers/default_server.png"
    readonly property string defaultLogo: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
    // The row's values an action hands on.
    readonly property var server: ({
        id: card.model.id,
        name: card.model.name,
        appId: card.model.appId,
        appName: card.model.appName,
        appIcon: card.model.appIcon,
        appCategory: card.model.appCategory
    })

    signal websiteClicked(string url)
    signal optimizeClicked(var server)
    signal configureClicked(var server)

    function toggleFavorite() {
        const index = card.serversModel.index(card.index, 0);
        const favorite = card.serversModel.data(index, CommunityServersModel.Favorite);
        card.serversModel.setData(index, !favorite, CommunityServersModel.Favorite);
    }

    objectName: "serverCard_" + card.model.id
    width: 300
    height: 374

    Rectangle {
        id: blurredBorder

        objectName: "blurredBorder"
        width: card.model.optimized ? card.width + 1 : 0
        height: card.model.optimized ? card.height + 1 : 0
        visible: card.model.optimized
        radius: 8
        color: "#22EBA3"
        layer.enabled: blurredBorder.visible
        layer.smooth: true
        layer.effect: OpacityMaskComponent {
            maskSource: card.blurBorderEffect
        }
    }

    // The green glow: a blur of the border rectangle that spreads past the card's edges. Made only
    // for an optimized server.
    Loader {
        id: blurBorderEffectLoader

        anchors.fill: blurredBorder
        active: blurredBorder.visible
        sourceComponent: FastBlurComponent {
            objectName: "blurBorderEffect"
            source: blurredBorder
            radius: 14
            transparentBorder: true
        }
    }

    readonly property Item blurBorderEffect: blurBorderEffectLoader.item

    Rectangle {
        id: content

        anchors.fill: parent
        radius: 8
        color: "#111317"
        border.width: blurredBorder.visible ? 1 : 0
        border.color: blurredBorder.visible ? "#22EBA3" : "transparent"

        ColumnLayout {
            id: textContainer

            anchors.fill: parent
            anchors.margins: 24
            spacing: 24

            // The picture cut to corners of 4 and darkened towards its right edge, drawn from its
            // own texture in one pass: through a layer and an opacity mask over a layer of a
            // rounded rectangle, each card drew two textures of its size first, at the page's
            // first frame and for each row scrolled in.
            RoundedPicture {
                id: imgCard

                objectName: "imgCard"
                source: card.model.image !== "" ? card.model.image : card.defaultPicture
                sourceSize.width: 277
                sourceSize.height: 144
                fillMode: Image.PreserveAspectCrop
                radius: 4
                shade: 0.8
                Layout.fillWidth: true
                Layout.maximumWidth: 277
                Layout.maximumHeight: 144
                Layout.preferredHeight: 144
                Layout.alignment: Qt.AlignCenter

                onStatusChanged: {
                    if (imgCard.status === Image.Error)
                        imgCard.source = card.defaultPicture;
                }

                Text {
                    id: favoritesIcon

                    objectName: "favoritesIcon"
                    text: "\uf004"
                    font.pixelSize: 20
                    font.family: card.model.favorite ? card.fontAwesome : card.fontAwesomeOutline
                    color: card.model.favorite ? "#F52929" : "#878D97"
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.topMargin: 8
                    anchors.rightMargin: 10

                    MouseArea {
                        id: favoritesIconMouseArea

                        objectName: "favoritesIconMouseArea"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: card.toggleFavorite()
                    }
                }
            }

            Column {
                spacing: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignCenter

                RowLayout {
                    width: parent.width

                    Text {
                        id: titleText

                        objectName: "titleText"
                        text: card.model.name
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        horizontalAlignment: Text.AlignLeft
                        elide: Text.ElideRight
                        color: "#EBECED"
                        font.pixelSize: 16
                        font.bold: true
                        Layout.fillWidth: true

                        MouseArea {
                            id: titleTextMouseArea

                            objectName: "titleTextMouseArea"
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: titleText.text.length > 25 ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }

                        // Made while it shows: one card among hundreds is hovered at a time.
                        Loader {
                            objectName: "titleToolTipLoader"
                            active: titleTextMouseArea.containsMouse && titleText.text.length > 25
                            sourceComponent: VelquorToolTip {
                                objectName: "titleToolTip"
                                // The name is the service's: escaped, since the title line reads
                                // tags as rich text.
                                title: Scripts.richTextOf(titleText.text)
                                visible: true
                                parent: titleText
                            }
                        }
                    }

                    StatusTag {
                        objectName: "statusTag"
                        status: card.model.optimized ? "optimized" : card.model.online ? "available" : "unavailable"
                        Layout.alignment: Qt.AlignRight
                    }
                }

                Text {
                    id: gameName

                    objectName: "gameName"
                    text: card.model.gameName
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.pixelSize: 14

                    Text {
                        id: moreInfoIcon

                        text: "\uf05a"
                        color: "#313741"
                        font.pixelSize: 16
                        font.family: card.fontAwesome
                        anchors.left: parent.right
                        anchors.leftMargin: 12
                        anchors.verticalCenter: parent.verticalCenter
                        // Never shown, and so neither is the description's tooltip.
                        visible: false
                    }
                }
            }

            Row {
                spacing: 8
                Layout.alignment: Qt.AlignLeft

                Image {
                    id: providerLogo

                    objectName: "providerLogo"
                    height: 16
                    sourceSize.height: 16
                    fillMode: Image.PreserveAspectFit
                    anchors.verticalCenter: parent.verticalCenter
                    source: card.model.providerImage !== "" ? card.model.providerImage : card.defaultLogo
                    onStatusChanged: {
                        if (providerLogo.status === Image.Error)
                            providerLogo.source = card.defaultLogo;
                    }
                }

                Rectangle {
                    width: 1
                    height: 14
                    color: "#242933"
                    anchors.verticalCenter: parent.verticalCenter
                }

                Button {
                    id: websiteButton

                    objectName: "websiteButton"
                    height: 18
                    width: websiteButtonText.width + icon.width + 16
                    anchors.verticalCenter: parent.verticalCenter
                    onClicked: card.websiteClicked(card.model.website)

                    background: Rectangle {
                        color: "transparent"
                    }

                    contentItem: RowLayout {
                        spacing: 4
                        anchors.fill: parent

                        Text {
                            id: websiteButtonText

                            text: qsTr("Official website")
                            font.weight: 600
                            font.pixelSize: 12
                            color: websiteButton.hovered ? "#EBECED" : "#878D97"
                            Layout.alignment: Qt.AlignCenter
                        }

                        Text {
                            id: icon

                            text: "\uf08e"
                            font.family: card.fontAwesome
                            font.pixelSize: 14
                            color: websiteButton.hovered ? "#EBECED" : "#878D97"
                            Layout.alignment: Qt.AlignCenter
                        }
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            Button {
                id: optimizeRoutesButton

                objectName: "optimizeRoutesButton"
                text: ""
                visible: !card.model.optimized
                // A server of a game the program lacks has no game page to open.
                enabled: card.model.online && card.model.appId !== -1
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                onClicked: card.optimizeClicked(card.server)

                background: Rectangle {
                    radius: 4
                    color: !optimizeRoutesButton.enabled ? "#242933" : optimizeButtonHover.hovered ? "#EC4046" : "#F52929"
                    opacity: optimizeRoutesButton.enabled && optimizeRoutesButton.pressed ? 0.6 : 1

                    RowLayout {
                        anchors.centerIn: parent

                        Text {
                            id: optimizeRouteToolButtonText

                            text: qsTr("Optimize server")
                            font.family: "Ubuntu"
                            font.weight: 600
                            font.pixelSize: 16
                            color: optimizeRoutesButton.enabled ? "#EBECED" : "#74777e"
                        }

                        Text {
                            id: optimizeRouteIconButton

                            // The rocket: the program's own solid stand-in font draws it.
                            objectName: "optimizeRouteIconButton"
                            text: "\ue027"
                            font.family: card.fontAwesome
                            font.pixelSize: 14
                            color: optimizeRoutesButton.enabled ? "#EBECED" : "#74777e"
                        }
                    }

                    HoverHandler {
                        id: optimizeButtonHover

                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            Button {
                id: configureRoutesButton

                objectName: "configureRoutesButton"
                visible: card.model.optimized
                Layout.fillWidth: true
                Layout.preferredHeight: 40
                onClicked: card.configureClicked(card.server)

                background: Rectangle {
                    radius: 4
                    color: configureButtonHover.hovered ? "#242933" : "#191D24"
                    opacity: configureRoutesButton.enabled && configureRoutesButton.pressed ? 0.6 : 1
                }

                contentItem: Item {
                    anchors.fill: parent

                    Text {
                        id: configureRouteToolButtonText

                        text: qsTr("Configure")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        anchors.left: parent.left
                        anchors.leftMargin: 80
                        anchors.verticalCenter: parent.verticalCenter
                    }

                    Text {
                        id: configureRouteIconButton

                        objectName: "configureRouteIconButton"

                        // The cog that the program's own icon font draws for the solid family.
                        text: "\ue3d6"
                        color: "#EBECED"
                        font.family: card.fontAwesome
                        font.pixelSize: 14
                        anchors.left: configureRouteToolButtonText.right
                        anchors.leftMargin: 10
                        anchors.verticalCenter: configureRouteToolButtonText.verticalCenter
                    }
                }

                HoverHandler {
                    id: configureButtonHover

                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
