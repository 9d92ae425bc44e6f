import QtQuick
import velquor

// The frameless window's own minimise and close glyphs. Each acts on the window first and then
// reports a usage event.
Row {
    id: actionButtons

    spacing: 25

    Text {
        id: minimizeIcon

        objectName: "minimizeIcon"
        text: "\uf2d1"
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(20 * resizeAspectRatio, 16)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                main.showMinimized();
                TrackManager.track(TrackReasons.TOPBAR_MINIMIZE_CLICKED);
            }
        }
    }

    Text {
        id: closeIcon

        objectName: "closeIcon"
        text: "\uf00d"
        color: "#EBECED"
        font.family: main.fontAwesome
        font.pixelSize: Math.max(30 * resizeAspectRatio, 24)

        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: {
                main.close();
                TrackManager.track(TrackReasons.TOPBAR_CLOSE_CLICKED);
            }
        }
    }
}
