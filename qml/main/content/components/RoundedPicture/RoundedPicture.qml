import QtQuick

// A picture over the item, stretched or (`Image.PreserveAspectCrop`) cut to the item around its
// centre, with its corners rounded to `radius`, and the item's children over it. The picture is
// drawn from its own texture in one pass: unlike a layer with an opacity mask, nothing is drawn
// into a texture first, which a software renderer pays for in full at every window size.
// The rounded rectangle is the item itself unless `frame` (in the item's coordinates) places it
// elsewhere: a picture that moves inside a rounded view is cut to the view's corners, wherever it
// stands, and shows nothing outside them. Its implicit size is the picture's.
Item {
    id: root

    property alias source: picture.source
    property alias asynchronous: picture.asynchronous
    property alias status: picture.status
    property alias progress: picture.progress
    property alias sourceSize: picture.sourceSize
    property alias fillMode: picture.fillMode
    property real radius: 0
    property rect frame: Qt.rect(0, 0, root.width, root.height)

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    Image {
        id: picture

        anchors.fill: parent
        // Drawn by the effect below only.
        visible: false
    }

    ShaderEffect {
        property var source: picture
        property size itemSize: Qt.size(width, height)
        // What of the picture shows: all of it, or for a cut picture the whole rows or columns
        // around its centre that a plain Image shows.
        property rect shown: {
            const columns = picture.implicitWidth;
            const rows = picture.implicitHeight;
            if (picture.fillMode !== Image.PreserveAspectCrop || columns <= 0 || rows <= 0
                    || width <= 0 || height <= 0)
                return Qt.rect(0, 0, 1, 1);
            const widthScale = width / columns;
            const heightScale = height / rows;
            if (widthScale > heightScale) {
                const kept = Math.floor(heightScale / widthScale * rows);
                return Qt.rect(0, Math.ceil((rows - kept) / 2) / rows, 1, kept / rows);
            }
            const kept = Math.floor(widthScale / heightScale * columns);
            return Qt.rect(Math.ceil((columns - kept) / 2) / columns, 0, kept / columns, 1);
        }
        property rect frame: root.frame
        property real radius: Math.min(root.radius, root.frame.width / 2, root.frame.height / 2)

        anchors.fill: parent
        visible: picture.status === Image.Ready
        fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
    }
}
