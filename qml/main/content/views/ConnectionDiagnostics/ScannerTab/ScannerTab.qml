import QtQuick
import QtQuick.Layouts
import velquor

// Placeholder of the network scanner tab: what the analyzer page reads of it, until the
// scanner's own content lands.
ColumnLayout {
    id: scannerTab

    property int selectedHistoryIndex: 0

    signal viewHistoryClicked()

    function handleHistoryItemSelected(index) {
        diagnosticsPage.scannerTabState = "resultsPage";
    }

    function openSaveDialog() {
    }

    spacing: 0

    Rectangle {
        radius: 8
        color: "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        Text {
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.verticalCenter: parent.verticalCenter
            text: qsTr("The network scanner is being built.")
            textFormat: Text.PlainText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
        }
    }
}
