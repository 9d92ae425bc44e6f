import QtQuick

// A picture over the item, stretched or (`Image.PreserveAspectCrop`) cut to the item around its
// centre, with its corners rounded to `radius`, and the item's children over it. The picture is
// drawn from its own texture in one pass: unlike a layer with an opacity mask, nothing is drawn
// into a texture first, which a software renderer pays for in full at every window size.
// The rounded rectangle is the item itself unless `frame` (in the item's coordinates) places it
// elsewhere: a picture that moves inside a rounded view is cut to the view's corners, wherever it
// stands, and shows nothing outside them. Its implicit size is the picture's.
// With `decodedAtWidth` the picture is decoded at the width the item settles at rather than at
// its own size; a new width is decoded beside the picture shown, which stays until the new one
// is ready.
// Qt Quick's software renderer runs no shaders: there the picture is drawn as a plain Image would
// draw it, cut to the frame's rectangle with square corners, under the same shade.
Item {
    id: root

    property url source
    property alias asynchronous: picture.asynchronous
    property alias status: picture.status
    property alias progress: picture.progress
    property alias sourceSize: picture.sourceSize
    property alias fillMode: picture.fillMode
    property real radius: 0
    property rect frame: Qt.rect(0, 0, root.width, root.height)
    // How dark the picture turns towards the item's right edge: as black laid over it with an
    // opacity that rises evenly from none at the left edge to `shade` at the right one, cut to the
    // same corners, without a second item blended over the picture.
    property real shade: 0
    // Whether the picture is decoded at the item's width in device pixels, its height following
    // its proportions (for a picture stretched or fitted to that width), instead of at
    // `sourceSize`. The width counts once it has stayed for a moment, so that the widths a page
    // passes through while it is laid out are never decoded; until then `status` is Image.Null.
    // A later resize keeps the picture shown, and `status` at Image.Ready, until the picture is
    // decoded at the new width.
    property bool decodedAtWidth: false

    implicitWidth: picture.implicitWidth
    implicitHeight: picture.implicitHeight

    onSourceChanged: next.source = ""
    Component.onCompleted: decoding.follow()

    QtObject {
        id: decoding

        readonly property int wantedWidth: root.decodedAtWidth ? Math.ceil(root.width * root.Screen.devicePixelRatio) : 0
        // The width `picture` is decoded at: the settled one while there is nothing shown to
        // keep, otherwise the one `next` decoded.
        property int shownWidth: 0
        // Whether the width has settled once: `picture` is asked for nothing before.
        property bool settled: false

        function follow() {
            if (decoding.wantedWidth > 0)
                settling.restart();
        }

        function settle() {
            const width = decoding.wantedWidth;
            if (width <= 0)
                return;
            if (picture.status !== Image.Ready) {
                next.source = "";
                decoding.shownWidth = width;
                decoding.settled = true;
            } else if (width === decoding.shownWidth) {
                next.source = "";
            } else {
                next.sourceSize = Qt.size(width, 0);
                next.source = root.source;
            }
        }

        onWantedWidthChanged: decoding.follow()
    }

    Timer {
        id: settling

        interval: 100
        onTriggered: decoding.settle()
    }

    Image {
        id: picture

        anchors.fill: parent
        // Drawn by the effect below only.
        visible: false
        source: root.decodedAtWidth && !decoding.settled ? "" : root.source
        sourceSize: root.decodedAtWidth ? Qt.size(decoding.shownWidth, 0) : undefined
    }

    // The picture at a new width. Once it is ready, `picture` asks for the same picture at the
    // same size, which Qt's picture cache then holds: it takes it at once, without passing
    // through Image.Loading, and this one lets it go. If it fails, the picture shown stays.
    Image {
        id: next

        anchors.fill: parent
        visible: false
        asynchronous: true
        fillMode: picture.fillMode
        onStatusChanged: {
            if (next.status === Image.Ready)
                decoding.shownWidth = next.sourceSize.width;
            if (next.status === Image.Ready || next.status === Image.Error)
                next.source = "";
        }
    }

    ShaderEffect {
        objectName: "roundedPicture"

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
        property real shade: root.shade

        anchors.fill: parent
        visible: picture.status === Image.Ready && !software.active
        fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
    }

    // The picture where shaders are not drawn: cut to the frame, and under the shade the shader
    // lays over it.
    Loader {
        id: software

        objectName: "squarePicture"
        x: root.frame.x
        y: root.frame.y
        width: root.frame.width
        height: root.frame.height
        clip: true
        active: root.GraphicsInfo.api === GraphicsInfo.Software
        visible: picture.status === Image.Ready

        sourceComponent: Item {
            ShaderEffectSource {
                x: -root.frame.x
                y: -root.frame.y
                width: root.width
                height: root.height
                sourceItem: picture
                smooth: true
            }

            Rectangle {
                x: -root.frame.x
                y: -root.frame.y
                width: root.width
                height: root.height
                visible: root.shade > 0
                gradient: Gradient {
                    orientation: Gradient.Horizontal

                    GradientStop {
                        position: 0
                        color: Qt.rgba(0, 0, 0, 0)
                    }

                    GradientStop {
                        position: 1
                        color: Qt.rgba(0, 0, 0, root.shade)
                    }
                }
            }
        }
    }
}
