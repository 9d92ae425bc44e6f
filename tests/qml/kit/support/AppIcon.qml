import QtQuick

// Test stand-in of the shell's app icon: plain sources load as they are, app icons and failures
// show a placeholder square.
Item {
    id: root

    required property string iconSource

    width: 92
    height: 92

    Image {
        id: image

        anchors.fill: parent
        fillMode: Image.PreserveAspectFit
        source: root.iconSource.startsWith("image://appicon/") ? "" : root.iconSource
    }

    Rectangle {
        anchors.fill: parent
        color: "#313741"
        visible: image.status !== Image.Ready
    }
}
