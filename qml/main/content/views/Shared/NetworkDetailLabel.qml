import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// A network detail of the speed test (provider, interface): at most 130 px wide, cut with an
// ellipsis, and then showing its whole text in a tooltip while hovered. Plain text only.
Label {
    id: label

    Layout.maximumWidth: 130
    elide: Text.ElideRight
    textFormat: Text.PlainText
    font.pixelSize: 14
    color: "#878D97"

    HoverHandler {
        id: hover

        enabled: label.truncated
        cursorShape: Qt.PointingHandCursor
    }

    VelquorToolTip {
        visible: label.truncated && hover.hovered
        title: String(label.text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
    }
}
