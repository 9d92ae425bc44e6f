import QtQuick
import QtQuick.Layouts
import velquor

// Placeholder of the falling-icons animation until the tutorial's own lands: five icon tiles
// that drop in turn above the two lines inviting the user to launch an optimized app. It runs
// from its creation to its destruction; the embedder sets nothing.
ColumnLayout {
    id: root

    readonly property var glyphs: ["\uf11b", "\uf1b6", "\uf3cd", "\uf130", "\uf0c2"]
    property int dropped: 0

    spacing: 16

    Timer {
        interval: 600
        repeat: true
        running: true
        onTriggered: root.dropped = (root.dropped + 1) % (root.glyphs.length + 2)
    }

    Row {
        spacing: 12
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredHeight: 120

        Repeater {
            model: root.glyphs

            Rectangle {
                required property int index
                required property string modelData

                width: 80
                height: 80
                radius: 12
                color: "#191D24"
                opacity: index < root.dropped ? 1 : 0.15
                y: index < root.dropped ? 40 : 0

                Behavior on y {
                    NumberAnimation {
                        duration: 300
                        easing.type: Easing.OutBounce
                    }
                }

                Text {
                    anchors.centerIn: parent
                    text: parent.modelData
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 32
                }
            }
        }
    }

    Text {
        text: qsTr("Launch any application and enjoy")
        color: "#FFFFFF"
        font.family: "Ubuntu"
        font.pixelSize: 18
        font.weight: 500
        Layout.alignment: Qt.AlignHCenter
    }

    Text {
        text: qsTr("When you start any of your optimized apps, you\u2019ll see their data here")
        color: "#878D97"
        font.family: "Ubuntu"
        font.pixelSize: 14
        Layout.alignment: Qt.AlignHCenter
    }
}
