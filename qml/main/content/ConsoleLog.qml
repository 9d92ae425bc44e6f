import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import velquor

// The in-app console of diagnostic runs: shows, live, the log lines that the log's console
// writer passes (already escaped, with their colour markup). It keeps the latest 5,000 lines (a
// few hundred more between cuts), so a long run neither grows its memory without bound nor slows
// down with every line.
Window {
    id: consoleLog

    property bool shown: false
    // The latest lines kept, at least; up to `trimSlack` more gather before the oldest go.
    property int maxLines: 5000
    property int trimSlack: 500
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

    ScrollView {
        anchors.fill: parent

        TextArea {
            id: logList

            property int lineCount: 0

            // Appends at the end; past the limit the oldest lines go in one cut once a slack of
            // lines has gathered, so that a line costs the same however long the run.
            function appendLine(line) {
                logList.insert(logList.length, (logList.lineCount > 0 ? "<br>" : "") + line);
                logList.lineCount += 1;
                if (logList.lineCount >= consoleLog.maxLines + consoleLog.trimSlack) {
                    var excess = logList.lineCount - consoleLog.maxLines;
                    var plain = logList.getText(0, logList.length);
                    var cut = 0;
                    for (var i = 0; i < excess; ++i) {
                        var next = plain.indexOf("\u2028", cut);
                        if (next < 0)
                            break;
                        cut = next + 1;
                    }
                    logList.remove(0, cut);
                    logList.lineCount = consoleLog.maxLines;
                }
                logList.cursorPosition = logList.length;
            }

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
