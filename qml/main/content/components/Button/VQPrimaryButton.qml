import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The filled red call-to-action button. While `loading` it takes no clicks and shows a turning
// circle and "Processing" instead of its label.
Button {
    id: root

    property bool loading: false
    property string iconSource: ""

    enabled: !root.loading
    implicitWidth: (root.loading ? loadingRow.implicitWidth : textRow.implicitWidth) + 38
    implicitHeight: 44

    background: Rectangle {
        anchors.fill: parent
        radius: 6
        color: root.loading ? "#242933"
                            : !root.enabled ? "#242933" : hoverHandler.hovered ? "#EC4046" : "#F52929"
        opacity: root.pressed ? 0.7 : 1

        Behavior on color {
            ColorAnimation {
                duration: 120
            }
        }

        Behavior on opacity {
            NumberAnimation {
                duration: 100
            }
        }
    }

    contentItem: Item {
        anchors.fill: parent

        RowLayout {
            id: textRow

            anchors.centerIn: parent
            spacing: 8
            visible: !root.loading

            Text {
                id: btnText

                objectName: "label"
                text: root.text
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                opacity: root.enabled ? 1 : 0.4
            }

            Text {
                objectName: "glyph"
                text: root.iconSource
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 16
                visible: root.iconSource !== ""
            }
        }

        RowLayout {
            id: loadingRow

            anchors.centerIn: parent
            spacing: 8
            visible: root.loading

            Image {
                id: loadingIcon

                objectName: "loadingIcon"
                Layout.preferredWidth: 16
                Layout.preferredHeight: 16
                sourceSize: Qt.size(16, 16)
                source: "qrc:/qt/qml/velquor/content/assets/images/loading-white-circle.svg"
                smooth: true
                transformOrigin: Item.Center

                RotationAnimation {
                    target: loadingIcon
                    property: "rotation"
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                    paused: running && !UserPresence.drawingAllowed
                    running: root.loading
                }
            }

            Text {
                text: qsTr("Processing")
                color: "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
            }
        }
    }

    HoverHandler {
        id: hoverHandler

        cursorShape: Qt.PointingHandCursor
    }
}
