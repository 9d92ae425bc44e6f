import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import velquor

// One entry of the monitoring targets' row: a flat checkable button with the target's name and
// an optional coloured warning badge. It reports the width it needs in `buttonWidth`; its user
// lays it out from that.
T.Button {
    id: root

    required property string serverName
    property bool badgeVisible: false
    property string badgeColor: "#878D97"
    property alias buttonWidth: background.calculatedWidth

    checkable: true
    contentItem: null

    background: Rectangle {
        id: background

        property int calculatedWidth: Math.ceil(32 * resizeAspectRatio + label.implicitWidth + 4
                                                + (root.badgeVisible ? 8 * resizeAspectRatio + badge.implicitWidth : 0))

        width: root.width
        height: root.height
        radius: 4
        color: hover.hovered ? "#242933" : "#191D24"
        border.width: 1
        border.color: root.checked ? "#22EBA3" : "transparent"

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16 * resizeAspectRatio
            anchors.rightMargin: 16 * resizeAspectRatio
            spacing: 0

            Text {
                id: label

                objectName: "serverButtonLabel"
                text: root.serverName
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 700
                font.pixelSize: Math.floor(14 * resizeAspectRatio)
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                visible: root.badgeVisible
                Layout.preferredWidth: 8 * resizeAspectRatio
                Layout.preferredHeight: 1
            }

            VQBadgeIcon {
                id: badge

                objectName: "serverButtonBadge"
                visible: root.badgeVisible
                icon: "\uf06a"
                color: root.badgeColor
                Layout.preferredWidth: 18
                Layout.preferredHeight: 18
                Layout.alignment: Qt.AlignVCenter
            }
        }
    }

    HoverHandler {
        id: hover

        cursorShape: Qt.PointingHandCursor
    }
}
