import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import velquor

// The in-app console of diagnostic runs: shows, live, the log lines that the log's console
// writer passes (already escaped, with their colour markup). It keeps the latest 5,000 lines, one
// text item a line in a list, so a long run neither grows its memory without bound nor slows
// down with every line.
Window {
    id: consoleLog

    property bool shown: false
    // The latest lines kept.
    property int maxLines: 5000
    readonly property int lineCount: logList.lineCount

    title: "Log Window"
    objectName: "console"
    width: 800
    height: 600
    color: "#1e1e1e"
    visible: true

    function appendLine(line) {
        if (!consoleLog.shown) {
            consoleLog.show();
            consoleLog.shown = true;
        }
        logList.appendLine(line);
    }

    Connections {
        target: AppController

        function onNewLogLine(line) {
            consoleLog.appendLine(line);
        }
    }

    ListView {
        id: logList

        readonly property int lineCount: count

        anchors.fill: parent
        anchors.margins: 6
        clip: true
        model: ListModel {
            id: logModel
        }
        delegate: Text {
            required property string line

            width: logList.width
            text: line
            // The writer escapes the message and adds only its colour markup.
            textFormat: Text.StyledText
            wrapMode: Text.Wrap
            color: "#f4f4f4"
            font.family: "Courier New"
            font.pixelSize: 13
        }

        ScrollBar.vertical: ScrollBar {}

        // Appends at the end and drops the oldest line past the limit: a line costs the same
        // however long the run.
        function appendLine(line) {
            logModel.append({ line: line });
            if (logModel.count > consoleLog.maxLines)
                logModel.remove(0, logModel.count - consoleLog.maxLines);
            logList.positionViewAtEnd();
        }
    }
}
