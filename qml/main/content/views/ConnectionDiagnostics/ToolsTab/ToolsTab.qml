import QtQuick
import QtQuick.Layouts
import velquor

// Placeholder of the network tools tab: what the analyzer page reads of it, until the tools'
// own content lands.
Item {
    id: toolsTab

    enum TestType {
        MTR,
        Ping,
        TCPing,
        Total
    }

    readonly property int currentToolIndex: ToolsTab.MTR
    property var selectedInterface: null

    signal requestInterfacesPopup()

    function startTest() {
    }

    implicitHeight: 92

    Rectangle {
        anchors.fill: parent
        radius: 8
        color: "#111317"

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("The network tools are being built.")
            textFormat: Text.PlainText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
        }
    }
}
