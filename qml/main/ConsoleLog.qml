import QtQuick
import QtQuick.Controls
import QtQuick.Window

// The in-app console: shows the log lines the program sends as rich text.
Window {
    id: consoleWindow
    title: "Log Window"
    width: 800
    height: 600
    color: "#1e1e1e"

    function appendLine(line) {
        logText.append(line)
    }

    ScrollView {
        anchors.fill: parent

        TextArea {
            id: logText
            readOnly: true
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            color: "#f4f4f4"
            font.family: "Courier New"
            font.pixelSize: 13
            background: null
        }
    }
}
