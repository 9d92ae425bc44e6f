import QtQuick
import QtQuick.Layouts
import velquor

// One tile of the help page's support channels: icon, name and a line about it; a click reports
// the channel and opens it: the knowledge base and the support tickets signed in (or their
// fallback address), any other channel the community server's invite.
Rectangle {
    id: root

    required property string nameInEvent
    property string helperName: ""
    property string helperSubtext: ""
    property string iconSource: ""
    property string fontFamily: ""
    property string fallbackLinkTo: ""
    property bool isHovered: false

    function clicked() {
        TrackManager.track(TrackReasons.HELP_CENTER_CONTACT_OPTION_CLICKED, { "button_name": root.nameInEvent });
        if (root.nameInEvent === "FAQ") {
            Scripts.openAuthenticatedUrl(Scripts.getDynamicPath("knowledgebase", "Software_V5", "General",
                                                                "stay_in_blog_post", false),
                                         root.fallbackLinkTo);
        } else if (root.nameInEvent === "Chat") {
            Scripts.openAuthenticatedUrl(Scripts.getDynamicPath("supporttickets", "Software_V5", "General",
                                                                "help_center_chat", false),
                                         root.fallbackLinkTo);
        } else {
            AppController.openUrl(SupportLinks.discord());
        }
    }

    color: root.isHovered ? "#191D24" : "#111317"
    radius: 8
    border.width: 1
    border.color: "#313741"

    ColumnLayout {
        anchors.centerIn: parent
        width: root.width
        height: root.height
        spacing: 0

        Item {
            Layout.preferredWidth: 74
            Layout.preferredHeight: 74
            Layout.topMargin: 42
            Layout.alignment: Qt.AlignHCenter

            Text {
                id: textIcon

                anchors.centerIn: parent
                text: root.iconSource
                textFormat: Text.PlainText
                font.family: root.fontFamily
                font.pixelSize: 40
                color: "#E0E1E2"
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24
            Layout.alignment: Qt.AlignBottom

            Text {
                id: optionTextName

                anchors.top: parent.top
                width: parent.width
                leftPadding: 10
                rightPadding: 10
                text: root.helperName
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                color: "#F5F5F6"
                font.pixelSize: 16
                font.weight: 600
            }

            Text {
                anchors.top: optionTextName.bottom
                anchors.topMargin: 8
                width: parent.width
                leftPadding: 10
                rightPadding: 10
                text: root.helperSubtext
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                wrapMode: Text.WordWrap
                color: "#555C68"
                font.pixelSize: 14
            }
        }
    }

    MouseArea {
        objectName: "tileArea"
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onEntered: root.isHovered = true
        onExited: root.isHovered = false
        onClicked: root.clicked()
    }
}
