import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Why the RAM cleaner cannot run here: possible causes and what to try. It opens itself when it
// is made, dims the main window while open and closes on Escape or its close glyph.
Dialog {
    id: errorModal

    // On Windows Velquor cleans itself, as administrator. Here it runs as the user and its helper
    // does the cleaning: what keeps it is the helper not installed, or no cgroup v2 tree where
    // Velquor runs (the helper's start asks for no password before the cleaner is offered). The
    // cause the system names is the one listed; where it names none, both are.
    readonly property string systemCause: AppController.windowsSystem ? "" : RamOptimizer.unavailableCause()
    readonly property var linuxCauses: [
        { key: "helper", cause: qsTr("Velquor's helper is not installed"),
          remedy: qsTr("Install Velquor's package, which installs its helper") },
        { key: "cgroup2",
          cause: qsTr("No cgroup v2 file system is mounted where Velquor runs (a container or a namespace's own mounts may hide the system's), and Velquor's helper needs one"),
          remedy: qsTr("Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system's is visible") }
    ].filter(entry => errorModal.systemCause === "" || entry.key === errorModal.systemCause)
    readonly property var causes: AppController.windowsSystem
        ? [qsTr("Missing administrator privileges"), qsTr("Recent Windows update"),
           qsTr("Antivirus, firewall, or other security software blocking access")]
        : errorModal.linuxCauses.map(entry => entry.cause)
    readonly property var remedies: AppController.windowsSystem
        ? [qsTr("Run Velquor as administrator"), qsTr("Restart your PC"),
           qsTr("Check your antivirus and firewall settings")]
        : errorModal.linuxCauses.map(entry => entry.remedy)

    width: 581
    height: contentColumn.implicitHeight + 24
    padding: 0
    closePolicy: Popup.CloseOnEscape
    modal: false
    dim: false
    focus: true

    Component.onCompleted: errorModal.open()
    onOpenedChanged: main.overlay = errorModal.opened

    header: null
    footer: null
    contentItem: Item {}

    background: Rectangle {
        radius: 8
        color: "#111317"

        Column {
            id: contentColumn

            anchors.fill: parent
            spacing: 0

            RowLayout {
                width: contentColumn.width
                height: 56
                spacing: 10

                Text {
                    Layout.leftMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    text: qsTr("Why is this feature unavailable?")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 700
                    font.bold: true
                }

                Item {
                    Layout.fillWidth: true
                }

                Text {
                    objectName: "closeGlyph"
                    Layout.rightMargin: 24
                    Layout.alignment: Qt.AlignVCenter
                    text: "\uf00d"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 18

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: errorModal.close()
                    }
                }
            }

            Rectangle {
                width: contentColumn.width
                height: 1
                color: "#232529"
            }

            Rectangle {
                width: contentColumn.width
                height: contentLayout.implicitHeight + 40
                color: "transparent"

                Column {
                    id: contentLayout

                    x: 24
                    y: 20
                    width: parent.width - 48
                    spacing: 24

                    Text {
                        width: contentLayout.width
                        text: qsTr("Something on your system is preventing Velquor from running it.")
                        wrapMode: Text.WordWrap
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                    }

                    Repeater {
                        model: [
                            { heading: qsTr("Possible causes:"), items: errorModal.causes },
                            { heading: qsTr("What you can try:"), items: errorModal.remedies }
                        ]

                        delegate: Column {
                            required property var modelData

                            width: contentLayout.width
                            spacing: 8

                            Text {
                                width: parent.width
                                text: modelData.heading
                                wrapMode: Text.WordWrap
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 700
                                font.bold: true
                            }

                            Column {
                                width: parent.width
                                spacing: 4

                                Repeater {
                                    model: modelData.items

                                    delegate: Text {
                                        required property string modelData

                                        width: contentLayout.width
                                        text: "\u2022 " + modelData
                                        textFormat: Text.PlainText
                                        wrapMode: Text.WordWrap
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
