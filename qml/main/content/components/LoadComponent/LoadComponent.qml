import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The turning ring that a control or dialog shows while it waits. The ring turns only while the
// component is visible; showing it again starts the turn from 0 degrees.
ColumnLayout {
    id: root

    property string auxText: ""
    property int imageWidth: 50
    property int imageHeight: 50

    Item {
        Layout.fillHeight: true
    }

    Rectangle {
        color: "transparent"
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.alignment: Qt.AlignCenter

        Item {
            width: parent.width
            height: parent.height

            Image {
                id: loadingLogo

                objectName: "loadingLogo"
                source: "../../assets/images/loading-red-circle.png"
                smooth: true
                width: root.imageWidth
                height: root.imageHeight
                transformOrigin: Item.Center
                z: LayersManager.coverZ
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
            }

            RotationAnimation {
                id: rotationAnimation

                target: loadingLogo
                property: "rotation"
                from: 0
                to: 360
                duration: 4500
                loops: Animation.Infinite
                paused: running && !UserPresence.drawingAllowed
                running: root.visible
            }

            Label {
                id: textLoading

                text: root.auxText
                color: "#F5F5F6"
                font.pixelSize: 18
                font.weight: 600
                anchors.top: loadingLogo.bottom
                anchors.topMargin: 15
                anchors.horizontalCenter: loadingLogo.horizontalCenter
            }
        }
    }

    Item {
        Layout.fillHeight: true
        Layout.topMargin: 2
    }
}
