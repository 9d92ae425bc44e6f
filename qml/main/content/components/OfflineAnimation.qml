import QtQuick
import velquor

// Full-area offline state: a looping animation of a sleeping router over a cloud shape, with a
// title and a wrapped subtitle, all centred in the holding item.
Item {
    id: root

    property string titleText: qsTr("Oops! You're offline")
    property string subtitleText: qsTr("We’ll reconnect automatically as soon as your internet is back.")
    property real textWidth: 260
    property real imageWidth: 180
    property real imageHeight: 170
    property real subtitleSpacing: 4

    anchors.fill: parent

    Item {
        id: centerBlock

        objectName: "centerBlock"
        anchors.centerIn: parent
        width: root.textWidth
        height: root.imageHeight + title.implicitHeight + subtitle.implicitHeight + root.subtitleSpacing

        Item {
            id: imageContainer

            objectName: "imageContainer"
            width: root.imageWidth
            height: root.imageHeight
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: parent.top

            Image {
                objectName: "cloud"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: "qrc:/qt/qml/velquor/content/assets/images/offline-bg-animation.png"
            }

            AnimatedImage {
                objectName: "animation"
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                smooth: true
                source: "qrc:/qt/qml/velquor/content/assets/images/animations/offline.gif"
                paused: !UserPresence.drawingAllowed
            }
        }

        Text {
            id: title

            objectName: "title"
            text: root.titleText
            width: centerBlock.width
            horizontalAlignment: Text.AlignHCenter
            color: "#EBECED"
            font.pixelSize: 16
            font.weight: 600
            anchors.top: imageContainer.bottom
            anchors.topMargin: -40
        }

        Text {
            id: subtitle

            objectName: "subtitle"
            text: root.subtitleText
            width: centerBlock.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.pixelSize: 14
            anchors.top: title.bottom
            anchors.topMargin: root.subtitleSpacing
        }
    }
}
