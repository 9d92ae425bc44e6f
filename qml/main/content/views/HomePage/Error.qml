import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// What a home card shows in place of its content while it is in error mode: a red warning
// glyph, one line and a "Try again" button that has no action yet. The card sizes it.
Item {
    id: errorBlock

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            objectName: "glyph"
            text: FreeGlyphs.glyph(0xe12e)
            color: "#EC4046"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(28 * main.resizeAspectRatio, 24)
            Layout.alignment: Qt.AlignHCenter
        }

        Rectangle {
            objectName: "messageRow"
            color: "transparent"
            Layout.preferredHeight: 20
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter

            Text {
                objectName: "message"
                anchors.centerIn: parent
                text: qsTr("An error occurred while loading")
                color: "#878D97"
                font.family: "Ubuntu"
                font.styleName: "Bold"
                font.weight: 500
                font.pixelSize: 20
            }
        }

        Button {
            objectName: "retryButton"
            Layout.preferredWidth: 88
            Layout.preferredHeight: 36
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter

            contentItem: Text {
                text: qsTr("Try again")
                color: "#C6C8CB"
                font.family: "Ubuntu"
                font.bold: true
                font.pointSize: 10
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }

            background: Rectangle {
                radius: 4
                color: "#191D24"
                border.width: 1
                border.color: "transparent"
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
}
