import QtQuick
import velquor

// A message's picture in a box whose height follows its width, the picture covering the box;
// while it loads a pulsing block stands in (`placeholder`), and one that cannot load leaves the
// box empty.
Item {
    id: box

    property string source: ""
    property real aspectRatio: 201 / 640
    property bool placeholder: true
    readonly property int status: picture.status

    clip: true
    implicitHeight: box.width * box.aspectRatio

    Rectangle {
        anchors.fill: parent
        color: "#1A1F27"
        radius: 4
        visible: box.placeholder && picture.status !== Image.Ready && picture.status !== Image.Error

        SequentialAnimation on opacity {
            running: box.placeholder && picture.status === Image.Loading
            loops: Animation.Infinite
            paused: running && !UserPresence.drawingAllowed

            NumberAnimation {
                to: 0.8
                duration: 800
                easing.type: Easing.InOutSine
            }

            NumberAnimation {
                to: 0.3
                duration: 800
                easing.type: Easing.InOutSine
            }
        }
    }

    Image {
        id: picture

        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        asynchronous: true
        source: box.source
        visible: !box.placeholder || picture.status === Image.Ready
    }
}
