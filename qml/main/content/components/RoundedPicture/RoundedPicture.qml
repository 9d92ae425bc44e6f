import QtQuick

// A picture over the item, stretched or (`Image.PreserveAspectCrop`) cut to the item around its
// centre, with its corners rounded to `radius`, and the item's children over it. The picture is drawn from its own texture in one pass: unlike a layer with
// an opacity mask, nothing is drawn into a texture first, which a software renderer pays for
// in full at every window size.
Item {
    id: root

    property alias source: picture.source
    property alias asynchronous: picture.asynchronous
    property alias status: picture.status
    property alias progress: picture.progress
    property alias sourceSize: picture.sourceSize
    property alias fillMode: picture.fillMode
    property alias paintedWidth: picture.paintedWidth
    property alias paintedHeight: picture.paintedHeight
    property real radius: 0

    Image {
        id: picture

        anchors.fill: parent
        // Drawn by the effect below only.
        visible: false
    }

    ShaderEffect {
        property var source: picture
        property size itemSize: Qt.size(width, height)
        // What of the picture shows: all of it, unless it is painted larger than the item.
        property size cropScale: Qt.size(Math.min(1, width / Math.max(1, picture.paintedWidth)),
                                         Math.min(1, height / Math.max(1, picture.paintedHeight)))
        property real radius: Math.min(root.radius, width / 2, height / 2)

        anchors.fill: parent
        visible: picture.status === Image.Ready
        fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
    }
}
