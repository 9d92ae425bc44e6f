import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts

// One network interface: its name and device, provider and addresses. Clickable cards light up
// while hovered and report clicks. Interface names and providers are shown as plain text.
Rectangle {
    id: card

    property var interfaceData: ({})
    property bool isClickable: false
    property bool isPriotityComboBoxVisible: false
    property var priorityComboBoxOptions: []

    signal clicked()
    signal interfacePriorityChanged(int indx, int selectedPriority)

    function field(key) {
        const value = card.interfaceData ? card.interfaceData[key] : undefined;
        return value === undefined || value === null || value === "" ? "-" : String(value);
    }

    height: 188
    radius: 8
    color: cardMouse.containsMouse ? "#191D24" : "transparent"
    border.width: 1
    border.color: cardMouse.containsMouse ? "#22EBA3" : "#242933"

    Behavior on color {
        ColorAnimation { duration: 150 }
    }
    Behavior on border.color {
        ColorAnimation { duration: 150 }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 24
        spacing: 8

        Text {
            text: card.field("name")
            textFormat: Text.PlainText
            color: "#EBECED"
            font.pixelSize: 16
            font.bold: true
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Text {
            text: card.field("device")
            textFormat: Text.PlainText
            color: "#878D97"
            font.pixelSize: 14
            elide: Text.ElideRight
            Layout.fillWidth: true
        }
        Repeater {
            model: [
                { label: qsTr("Provider"), key: "isp" },
                { label: qsTr("Local IPv4"), key: "ipv4" },
                { label: qsTr("Public IPv4"), key: "publicIPv4" },
                { label: qsTr("Public IPv6"), key: "publicIPv6" }
            ]

            RowLayout {
                required property var modelData

                Layout.fillWidth: true
                spacing: 8

                Text {
                    text: modelData.label
                    color: "#878D97"
                    font.pixelSize: 13
                    Layout.preferredWidth: 90
                }
                Text {
                    text: card.field(modelData.key)
                    textFormat: Text.PlainText
                    color: "#C6C8CB"
                    font.pixelSize: 13
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }
        }
    }

    MouseArea {
        id: cardMouse

        anchors.fill: parent
        enabled: card.isClickable
        hoverEnabled: card.isClickable
        cursorShape: card.isClickable ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: card.clicked()
    }
}
