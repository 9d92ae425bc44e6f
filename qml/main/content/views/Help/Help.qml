import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The help page: a title over the three support channels and, while there is no internet
// connection, a QR code that leads another device to the service's help.
Image {
    id: mainImg

    readonly property bool online: AppController.hasInternetConnection
    readonly property real ratio: main.resizeAspectRatio

    source: "qrc:/qt/qml/velquor/content/assets/images/pageHeros/HelpCenter.png"

    Flickable {
        id: flickable

        objectName: "helpFlickable"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: flickable.width
        contentHeight: contentColumn.implicitHeight
        interactive: flickable.contentHeight > flickable.height

        ScrollBar.vertical: CustomScrollBar {
            objectName: "helpScrollBar"
            policy: flickable.interactive ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: contentColumn

            width: flickable.width
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: 16

            Item {
                objectName: "helpHeader"
                Layout.preferredWidth: contentColumn.width
                Layout.preferredHeight: 150
                Layout.topMargin: mainImg.ratio < 1 ? 8 : 44
                Layout.bottomMargin: 16
                Layout.alignment: Qt.AlignHCenter

                Text {
                    id: centralText

                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    topPadding: 50
                    bottomPadding: 16
                    text: qsTr("Help Center")
                    color: "#FFFFFF"
                    font.pixelSize: 24
                    font.weight: 600
                }

                Text {
                    anchors.top: centralText.bottom
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("Need help? Get support through the channels below.")
                    color: "#878D97"
                    font.pixelSize: 16
                    font.weight: 400
                }
            }

            RowLayout {
                id: optionsHelpRow

                spacing: 24
                Layout.alignment: Qt.AlignHCenter

                OptionsHelpRow {
                    objectName: "faqRow"
                    helperName: qsTr("FAQ")
                    helperSubtext: qsTr("Common questions")
                    iconSource: "?"
                    fontFamily: main.fontAwesome
                    nameInEvent: "FAQ"
                    fallbackLinkTo: SupportLinks.faq(main.webSiteUrl)
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                }

                OptionsHelpRow {
                    objectName: "chatRow"
                    helperName: qsTr("Chat")
                    helperSubtext: qsTr("Talk to support")
                    iconSource: FreeGlyphs.glyph(0xf4b6)
                    fontFamily: main.fontAwesome
                    nameInEvent: "Chat"
                    fallbackLinkTo: SupportLinks.chat(main.webSiteUrl)
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                }

                OptionsHelpRow {
                    objectName: "discordRow"
                    helperName: qsTr("Discord")
                    helperSubtext: qsTr("Join the community")
                    iconSource: "\uf392"
                    fontFamily: main.fontAwesomeBrandsRegular
                    nameInEvent: "Discord"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 220
                }
            }

            RowLayout {
                id: noInternetRow

                objectName: "noInternetRow"
                visible: !mainImg.online
                spacing: 16
                Layout.fillWidth: true
                Layout.rightMargin: 36
                Layout.topMargin: mainImg.ratio < 1 ? 24 : 44
                Layout.alignment: Qt.AlignRight | Qt.AlignBottom

                Item {
                    Layout.fillWidth: true
                }

                ColumnLayout {
                    spacing: 8

                    Text {
                        text: qsTr("Disconnected?")
                        horizontalAlignment: Text.AlignRight
                        color: "#FFFFFF"
                        font.pixelSize: 14
                        font.weight: 600
                        Layout.alignment: Qt.AlignRight
                    }

                    Text {
                        text: qsTr("Scan with another device to get help.")
                        horizontalAlignment: Text.AlignRight
                        color: "#878D97"
                        font.pixelSize: 12
                    }
                }

                Image {
                    id: qrCodeHelp

                    objectName: "qrCodeHelp"
                    source: "qrc:/qt/qml/velquor/content/assets/images/qrcode-helpcenter.png"
                    width: 120 * mainImg.ratio
                    height: qrCodeHelp.width
                    fillMode: Image.PreserveAspectFit
                    z: 10
                    visible: !mainImg.online
                    Layout.preferredWidth: 120 * mainImg.ratio
                    Layout.preferredHeight: 120 * mainImg.ratio
                    Layout.alignment: Qt.AlignRight
                }
            }

            Item {
                objectName: "offlineSpacer"
                visible: !mainImg.online && mainImg.ratio < 1
                Layout.preferredHeight: 16
            }
        }
    }
}
