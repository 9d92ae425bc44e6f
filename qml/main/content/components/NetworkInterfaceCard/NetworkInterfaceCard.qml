import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Stand-in of the shared network-interface card until the network analyzer's lands: one
// interface's names, provider and addresses and, when asked for, the priority combo box. Its
// interface is the card's: `interfaceData`, `priorityComboBoxOptions`,
// `isPriotityComboBoxVisible`, `interfacePriorityChanged(indx, selectedPriority)` and
// `resetPriority()`.
Rectangle {
    id: root

    property var interfaceData: ({})
    property var priorityComboBoxOptions: []
    property bool isPriotityComboBoxVisible: false
    // The row of the list view that created the card.
    property int indx: typeof index === "number" ? index : -1

    signal interfacePriorityChanged(int indx, int selectedPriority)

    function resetPriority() {
        if (comboLoader.item)
            comboLoader.item.choose(-1);
    }

    function textOf(value) {
        return typeof value === "string" ? value : "";
    }

    height: 188
    radius: 8
    color: "#191D24"

    component Line: RowLayout {
        required property string label
        required property string value

        spacing: 8
        Layout.fillWidth: true

        Text {
            text: parent.label
            color: "#878D97"
            font.pixelSize: 14
        }

        Text {
            text: parent.value !== "" ? parent.value : qsTr("Unavailable")
            textFormat: Text.PlainText
            color: parent.value !== "" ? "#EBECED" : "#555C68"
            font.italic: parent.value === ""
            font.pixelSize: 14
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
    }

    RowLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 16

        ColumnLayout {
            spacing: 8
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop

            Text {
                text: root.textOf(root.interfaceData.name)
                textFormat: Text.PlainText
                color: "#EBECED"
                font.pixelSize: 16
                font.bold: true
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Text {
                text: root.textOf(root.interfaceData.device)
                textFormat: Text.PlainText
                color: "#878D97"
                font.pixelSize: 14
                elide: Text.ElideRight
                Layout.fillWidth: true
            }

            Line {
                label: qsTr("Provider:")
                value: root.textOf(root.interfaceData.isp)
            }

            Line {
                label: qsTr("Interface IPv4:")
                value: root.textOf(root.interfaceData.ipv4)
            }

            Line {
                label: qsTr("Public IPv4:")
                value: root.textOf(root.interfaceData.publicIPv4)
            }

            Line {
                label: qsTr("Public IPv6:")
                value: root.textOf(root.interfaceData.publicIPv6)
            }
        }

        Loader {
            id: comboLoader

            active: root.isPriotityComboBoxVisible
            Layout.preferredWidth: 120
            Layout.preferredHeight: 40
            Layout.alignment: Qt.AlignTop

            sourceComponent: Velquor_ComboBox {
                id: combo

                objectName: "priorityComboBox"
                property bool ready: false

                // Selects without reporting: the first choice, a reset, a new set of options.
                function choose(row) {
                    combo.ready = false;
                    combo.currentIndex = row;
                    combo.ready = true;
                }

                function initialRow() {
                    const wanted = root.interfaceData ? root.interfaceData.priority : 0;
                    if (!(wanted > 0))
                        return -1;
                    for (let i = 0; i < root.priorityComboBoxOptions.length; ++i) {
                        if (root.priorityComboBoxOptions[i].value === wanted)
                            return i;
                    }
                    return -1;
                }

                model: root.priorityComboBoxOptions
                textRole: "label"
                displayText: combo.currentIndex < 0 ? qsTr("Select") : combo.currentText
                Component.onCompleted: combo.choose(combo.initialRow())
                onModelChanged: {
                    if (combo.ready)
                        combo.choose(combo.initialRow());
                }
                onActivated: function (row) {
                    if (combo.ready && row >= 0)
                        root.interfacePriorityChanged(root.indx, root.priorityComboBoxOptions[row].value);
                }
            }
        }
    }
}
