import QtQuick
import velquor

// The ping of one hop on a route line: the measured text and " ms", or the text alone while the
// final server is chosen automatically (the text then reads "Auto").
Rectangle {
    id: pingComponent

    property string ping: ""
    property string pingText: GamePageController.automaticFs ? "" : qsTr(" ms")

    implicitWidth: 60 * resizeAspectRatioDiagram
    implicitHeight: 28
    radius: 6
    color: "#111317"
    border.width: 2
    border.color: "#313741"

    Text {
        objectName: "pingLabel"
        anchors.centerIn: parent
        // A text that carries its unit already (the tutorial's example routes) keeps it once.
        text: pingComponent.pingText !== "" && pingComponent.ping.endsWith(pingComponent.pingText)
              ? pingComponent.ping : pingComponent.ping + pingComponent.pingText
        textFormat: Text.PlainText
        color: "#C6C8CB"
        font.family: "Ubuntu"
        font.pixelSize: Math.max(12 * resizeAspectRatioDiagram, 10)
        wrapMode: Text.WordWrap
    }
}
