import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The last home card: the three support channels (FAQ, Chat, Discord), each with a "Go to" link
// that reports its event and opens the channel in the browser.
ColumnLayout {
    id: helpCenter

    required property bool isErrorMode
    readonly property real ratio: main.resizeAspectRatio
    readonly property var channels: [
        { key: "faq", title: qsTr("FAQ"),
          subtitle: qsTr("Find answers to common questions and learn how to get the most out of Velquor."),
          icon: "\uf059", font: main.fontAwesome,
          linkTo: SupportLinks.faq(main.webSiteUrl) },
        { key: "chat", title: qsTr("Chat"),
          subtitle: qsTr("Get the assistance you need from our dedicated support team."),
          icon: FreeGlyphs.glyph(0xf4b6), font: main.fontAwesome,
          linkTo: SupportLinks.chat(main.webSiteUrl) },
        { key: "discord", title: qsTr("Discord"),
          subtitle: qsTr("Join our Discord server for real-time support and assistance from our gaming community."),
          icon: "\uf392", font: main.fontAwesomeBrandsRegular,
          linkTo: SupportLinks.discord() }
    ]

    function helpCenterClicked(modelData) {
        switch (modelData.key) {
        case "faq":
            TrackManager.track(TrackReasons.HOME_HELP_FAQ_CLICKED);
            break;
        case "chat":
            TrackManager.track(TrackReasons.HOME_HELP_CHAT_CLICKED);
            break;
        case "discord":
            TrackManager.track(TrackReasons.HOME_HELP_DISCORD_CLICKED);
            break;
        }
        AppController.openUrl(modelData.linkTo);
        OnBoardingController.firstOnboardingCarouselUsage = false;
    }

    spacing: 0
    Layout.topMargin: 15
    Layout.rightMargin: 30 * helpCenter.ratio
    Layout.bottomMargin: 15 * helpCenter.ratio
    Layout.preferredHeight: 300 * helpCenter.ratio
    Layout.fillWidth: true

    Text {
        text: qsTr("Help Center")
        color: "#E0E1E2"
        font.family: "Ubuntu"
        font.styleName: "Bold"
        font.weight: 600
        font.pixelSize: 24
    }

    RowLayout {
        visible: !helpCenter.isErrorMode
        spacing: 20 * helpCenter.ratio
        Layout.fillWidth: true
        Layout.fillHeight: true

        ListView {
            id: listView

            objectName: "channels"
            orientation: ListView.Horizontal
            spacing: 15 * helpCenter.ratio
            interactive: false
            model: helpCenter.channels
            Layout.topMargin: 20 * helpCenter.ratio
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter

            ScrollBar.horizontal: CustomScrollBar {
                objectName: "channelsScrollBar"
                policy: sidebar.state !== "close" ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
            }

            delegate: Rectangle {
                id: channel

                required property var modelData

                objectName: "channel_" + channel.modelData.key
                width: 0.325 * listView.width
                height: 220 * helpCenter.ratio
                radius: 4
                color: "#111317"

                readonly property bool linkHovered: mouseAreaHelpCenterText.containsMouse
                                                    || mouseAreaHelpCenterIcon.containsMouse

                Rectangle {
                    id: content

                    anchors.fill: parent
                    anchors.rightMargin: 20 * helpCenter.ratio
                    anchors.bottomMargin: 20 * helpCenter.ratio
                    color: "transparent"

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        spacing: 0

                        Text {
                            text: channel.modelData.icon
                            font.family: channel.modelData.font
                            font.pixelSize: 22 * helpCenter.ratio
                            color: "#EBECED"
                            Layout.preferredWidth: 24
                            Layout.preferredHeight: 24
                            Layout.topMargin: 15 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio
                        }

                        Text {
                            text: channel.modelData.title
                            color: "#F5F5F6"
                            font.weight: 600
                            font.pixelSize: 18 * helpCenter.ratio
                            wrapMode: Text.WordWrap
                            Layout.topMargin: 24 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio
                            Layout.preferredWidth: 0.8 * helpCenter.ratio * content.width
                        }

                        Text {
                            text: channel.modelData.subtitle
                            color: "#878D97"
                            font.weight: 400
                            font.pixelSize: 14 * helpCenter.ratio
                            wrapMode: Text.WordWrap
                            height: 90 * helpCenter.ratio
                            verticalAlignment: Text.AlignVCenter
                            Layout.topMargin: 8 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio
                            Layout.preferredWidth: 0.97 * content.width
                            Layout.preferredHeight: 0.2 * content.height
                            Layout.alignment: Qt.AlignVCenter
                        }

                        Text {
                            id: linkText

                            objectName: "goTo_" + channel.modelData.key
                            text: qsTr("Go to")
                            color: channel.linkHovered ? "#EC4046" : "#F5F5F6"
                            font.weight: 600
                            font.pixelSize: 14 * helpCenter.ratio
                            wrapMode: Text.WordWrap
                            topPadding: 5 * helpCenter.ratio
                            Layout.topMargin: 35 * helpCenter.ratio
                            Layout.leftMargin: 20 * helpCenter.ratio
                            Layout.bottomMargin: 20 * helpCenter.ratio

                            Text {
                                objectName: "goToGlyph_" + channel.modelData.key
                                x: linkText.width + 10 * helpCenter.ratio
                                y: 9 * helpCenter.ratio
                                width: 16
                                height: 16
                                text: "\uf08e"
                                font.family: main.fontAwesome
                                font.pixelSize: 13 * helpCenter.ratio
                                color: channel.linkHovered ? "#EC4046" : "#EBECED"

                                MouseArea {
                                    id: mouseAreaHelpCenterIcon

                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: helpCenter.helpCenterClicked(channel.modelData)
                                }
                            }

                            MouseArea {
                                id: mouseAreaHelpCenterText

                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: helpCenter.helpCenterClicked(channel.modelData)
                            }
                        }
                    }
                }
            }
        }
    }

    Error {
        objectName: "helpCenterError"
        visible: helpCenter.isErrorMode
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter
    }
}
