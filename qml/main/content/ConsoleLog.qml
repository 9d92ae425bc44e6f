import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Window
import velquor

// The in-app console of diagnostic runs: shows, live, the log lines that the log's console
// writer passes (already escaped, with their colour markup) in one read-only text that the user
// can select and copy like any other. It keeps the latest 5,000 lines: each new line is appended
// to the text and the oldest past the limit is cut from its start, so a long run neither grows
// its memory without bound nor lays the whole text out again for every line.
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

    ScrollView {
        id: scroll

        anchors.fill: parent
        anchors.margins: 6

        TextArea {
            id: logList

            // How many characters of the text each kept line takes, its paragraph break
            // included (the first line has none), oldest first.
            property var lineLengths: []
            readonly property int lineCount: logList.lineLengths.length

            objectName: "logList"
            readOnly: true
            selectByMouse: true
            persistentSelection: true
            // The writer escapes the message and adds only its colour markup.
            textFormat: TextEdit.RichText
            wrapMode: TextEdit.Wrap
            color: "#f4f4f4"
            selectionColor: "#3d5a80"
            selectedTextColor: "#ffffff"
            font.family: "Courier New"
            font.pixelSize: 13
            background: null

            // Appends at the end and cuts the oldest line past the limit: a line costs the same
            // however long the run. The view follows the newest line unless the user is
            // selecting.
            function appendLine(line) {
                const before = logList.length;
                logList.append(line);
                const lengths = logList.lineLengths.slice();
                lengths.push(logList.length - before);
                const excess = lengths.length - consoleLog.maxLines;
                if (excess > 0) {
                    let cut = 0;
                    for (let i = 0; i < excess; ++i)
                        cut += lengths[i];
                    // The break before the first line kept goes with the lines cut.
                    logList.remove(0, cut + 1);
                    lengths.splice(0, excess);
                    lengths[0] -= 1;
                }
                logList.lineLengths = lengths;
                if (logList.selectionStart === logList.selectionEnd)
                    logList.cursorPosition = logList.length;
            }
        }
    }
}
