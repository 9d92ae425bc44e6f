import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Qt.labs.qmlmodels
import Velquor.LayeringSystem
import velquor

// The route trace of the tools tab: one row a hop with its latency level, loss and round-trip
// times, updated in place as the reports come, and saved as a text table on request. Empty and
// loading faces take the table's place while there are no rows.
Rectangle {
    id: root

    property bool canStart: true
    property string interfaceName: "Intel Dual Band 1.7GbE"
    property string providerName: "Telecom XYZ"
    property bool isRunning: false
    property var model: []
    // How many reports the table has taken.
    property int rowsEpoc: 0
    // The rows as the table holds them, to compare a report with.
    property var shownRows: []

    readonly property var latencyLevel: ({ Low: 0, Medium: 1, High: 2, Unresponsive: 3 })
    // The value of each column, by its role in a hop's row.
    readonly property var columnRoles: ["host", "latency", "loss", "sent", "received", "best",
                                        "average", "worst", "last"]
    readonly property bool hasResult: mtrModel.rowCount > 0
    readonly property bool hasRows: mtrModel.rowCount > 0
    readonly property bool isLoading: !root.hasResult && root.isRunning
    readonly property string emptyActionText: root.canStart ? qsTr("Ready? <a href='start'>Start test</a>")
                                                            : qsTr("Ready? Start test")

    readonly property var columnComponents: [colHost, colLatency, colNumeric, colNumeric, colNumeric,
                                             colNumeric, colNumeric, colNumeric, colNumeric]
    readonly property var columnWidthsLarge: [320, 140, 110, 110, 120, 120, 160, 100, 100]
    readonly property var columnWidthsSmall: [260, 130, 100, 100, 110, 110, 140, 80, 80]

    signal startRequested()

    function numberOr(first, second) {
        var value = first !== null && first !== undefined ? first
                  : second !== null && second !== undefined ? second : 0;
        return Number(value);
    }

    function normalizeRows(sourceModel) {
        var hops = Array.isArray(sourceModel) ? sourceModel : [];
        var rows = [];
        for (var i = 0; i < hops.length; ++i) {
            var hop = hops[i] || ({});
            var sent = root.numberOr(hop.sent, null);
            var received = root.numberOr(hop.recv, hop.received);
            var average = root.numberOr(hop.rtt, hop.average);
            var best = root.numberOr(hop.minRtt, hop.best);
            var worst = root.numberOr(hop.maxRtt, hop.worst);
            var last = root.numberOr(hop.lastRtt, hop.last);
            var address = String(hop.ip ? hop.ip : "");
            var name = String(hop.host ? hop.host : "");
            if (name === "" && address === "" && !(sent > 0) && !(received > 0) && !(average > 0)
                    && !(best > 0) && !(worst > 0) && !(last > 0))
                continue;
            var loss = sent > 0 ? Math.max(0, 100 - received * 100 / sent) : 0;
            var unresponsive = received === 0 && sent > 0;
            var level = unresponsive ? root.latencyLevel.Unresponsive
                      : average >= 120 ? root.latencyLevel.High
                      : average >= 50 ? root.latencyLevel.Medium
                      : average >= 0 ? root.latencyLevel.Low : -1;
            var host = name !== "" ? name
                     : address !== "" ? address
                     : unresponsive ? qsTr("No response from host") : "-";
            rows.push({
                host: host,
                latency: level,
                latencyText: root.latencyLevelToString(level),
                loss: (Math.round(loss * 100) / 100).toFixed(2) + "%",
                sent: sent,
                received: received,
                best: best,
                average: average,
                worst: worst,
                last: last
            });
        }
        return rows;
    }

    // Rows are overwritten in place, field by field and only where a value changed: a cell binds
    // to its own field of its hop, so a report wakes only the cells whose values it changes. The
    // table model only counts the rows for the table (its change signals reach every cell).
    function applyRows(sourceModel) {
        var rows = root.normalizeRows(sourceModel);
        var shown = root.shownRows;
        var n = rows.length;
        var cur = hopRows.count;
        for (var i = 0; i < Math.min(n, cur); ++i) {
            for (var key in rows[i]) {
                if (shown[i][key] !== rows[i][key])
                    hopRows.setProperty(i, key, rows[i][key]);
            }
        }
        for (var j = cur; j < n; ++j)
            hopRows.append(rows[j]);
        // The table's rows follow the hops' (also when the table model was set up after the
        // first report came).
        while (mtrModel.rowCount > n)
            mtrModel.removeRow(mtrModel.rowCount - 1);
        while (mtrModel.rowCount < n)
            mtrModel.appendRow(rows[mtrModel.rowCount]);
        if (n < cur)
            hopRows.remove(n, cur - n);
        root.shownRows = rows;
        root.rowsEpoc = root.rowsEpoc + 1;
    }

    function latencyLevelToString(level) {
        if (level === root.latencyLevel.Unresponsive)
            return qsTr("Unresponsive");
        if (level === root.latencyLevel.High)
            return qsTr("High");
        if (level === root.latencyLevel.Medium)
            return qsTr("Medium");
        if (level === root.latencyLevel.Low)
            return qsTr("Low");
        return "-";
    }

    function buildMtrTxt() {
        var hostWidth = 46;
        var cellWidth = 4;
        var tableWidth = 2 + hostWidth + 3 + cellWidth + 6 * (3 + cellWidth) + 2;
        var asText = function (value) { return value === null || value === undefined ? "" : String(value); };
        var padLeft = function (value, width) {
            var text = asText(value);
            return text.length >= width ? text : " ".repeat(width - text.length) + text;
        };
        var center = function (value, width) {
            var text = asText(value);
            if (text.length >= width)
                return text;
            var left = Math.floor((width - text.length) / 2);
            return " ".repeat(left) + text + " ".repeat(width - text.length - left);
        };
        var line = function (ch) { return "|" + ch.repeat(tableWidth - 2) + "|\n"; };
        var row = function (cells) {
            var out = "| " + padLeft(cells[0], hostWidth) + " - " + padLeft(cells[1], cellWidth);
            for (var c = 2; c < cells.length; ++c)
                out += " | " + padLeft(cells[c], cellWidth);
            return out + " |\n";
        };
        var field = function (value) { return value === undefined || value === null ? "" : value; };
        var text = "Velquor MTR statistics tool\n"
                + "Interface: " + root.interfaceName + "\n"
                + "Provider: " + root.providerName + "\n"
                + "\n"
                + line("-")
                + "| " + center("Velquor MTR statistics", tableWidth - 4) + " |\n"
                + row(["Host", "%", "Sent", "Recv", "Best", "Avrg", "Wrst", "Last"])
                + line("-");
        for (var i = 0; i < hopRows.count; ++i) {
            var r = hopRows.get(i);
            text += row([r.host ? r.host : "", r.loss === undefined || r.loss === null ? 0 : r.loss,
                         field(r.sent), field(r.received), field(r.best), field(r.average),
                         field(r.worst), field(r.last)]);
        }
        text += line("_");
        text += "   Velquor Diagnostics - MTR export\n";
        return text;
    }

    function defaultMtrFilename() {
        return "mtr_results_" + Qt.formatDateTime(new Date(), "yyyy-MM-dd_hh-mm-ss") + ".txt";
    }

    onModelChanged: root.applyRows(root.model)
    Component.onCompleted: root.applyRows(root.model)

    radius: 12
    color: "#111317"
    clip: true
    implicitHeight: mtrModel.rowCount > 0 ? tableLayout.implicitHeight + 48 : 0

    ListModel {
        id: hopRows
    }

    TableModel {
        id: mtrModel

        TableModelColumn { display: "host" }
        TableModelColumn { display: "latency" }
        TableModelColumn { display: "loss" }
        TableModelColumn { display: "sent" }
        TableModelColumn { display: "received" }
        TableModelColumn { display: "best" }
        TableModelColumn { display: "average" }
        TableModelColumn { display: "worst" }
        TableModelColumn { display: "last" }
    }

    VQSnackbarEntry {
        id: fileSavedEntry

        property string savedFileFolderPath: ""

        objectName: "fileSavedEntry"

        function ctaClickHandler() {
            AppController.openFolder(fileSavedEntry.savedFileFolderPath);
            fileSavedEntry.close();
        }

        name: "mtr-file-saved"
        type: VQSnackbarEntry.Type.Success
        title: qsTr("File saved successfully.")
        ctaText: qsTr("Open")
    }

    // The platform's dialog: the system's own, else the toolkit's widget dialog.
    Platform.FileDialog {
        id: exportTxtDialog

        objectName: "exportTxtDialog"
        title: qsTr("Save MTR results")
        fileMode: Platform.FileDialog.SaveFile
        nameFilters: [qsTr("Text file (*.txt)")]
        defaultSuffix: "txt"

        onAccepted: {
            var filePath = String(exportTxtDialog.file);
            var ok = AppController.exportTextFile(filePath, root.buildMtrTxt());
            if (!ok) {
                console.warn("Failed to export MTR results to: " + filePath);
                Snackbar.show("mtr-file-not-saved", Snackbar.warning, qsTr("File not saved"),
                              qsTr("The MTR results could not be saved: %1").arg(AppController.exportTextFileError()));
                return;
            }
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_RESULTS_COPY);
            var slash = filePath.lastIndexOf("/");
            fileSavedEntry.savedFileFolderPath = slash >= 0 ? filePath.substring(0, slash) : "";
            fileSavedEntry.open();
        }
    }

    Loader {
        id: emptyStateLoader

        objectName: "mtrEmptyStateLoader"
        anchors.fill: parent
        active: mtrModel.rowCount === 0
        visible: emptyStateLoader.active

        sourceComponent: Rectangle {
            radius: 12
            color: "#111317"

            EmptyStateComponent {
                objectName: "mtrEmptyState"
                anchors.centerIn: parent
                width: parent.width
                visible: !root.isLoading
                iconSource: "\uf6ff"
                noResultText: qsTr("No MTR test run yet")
                textNotFound: qsTr("This feature shows the path your packets are sent through the network.")
                auxTextNotFound: root.emptyActionText
                onLinkActivatedAction: {
                    if (root.canStart && !root.isRunning)
                        root.startRequested();
                }
            }

            VQLoadingState {
                objectName: "mtrLoadingState"
                anchors.fill: parent
                visible: root.isLoading
                running: root.isLoading
                titleText: qsTr("Running MTR test")
                subtitleText: qsTr("Analyzing network hops...")
            }
        }
    }

    ColumnLayout {
        id: tableLayout

        objectName: "mtrTableLayout"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        spacing: 0
        visible: mtrModel.rowCount > 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 40
            spacing: 16

            RowLayout {
                spacing: 12

                Text {
                    text: qsTr("MTR statistics")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 18
                    font.weight: 700
                }

                Text {
                    id: mtrHelpIcon

                    text: "\uf059"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: mtrHelpHover.hovered ? "#878D97" : "#313741"

                    HoverHandler {
                        id: mtrHelpHover

                        cursorShape: Qt.PointingHandCursor
                    }

                    VelquorToolTip {
                        parent: mtrHelpIcon
                        visible: mtrHelpHover.hovered
                        title: ""
                        description: qsTr("Breaks down your connection path step by step, helping you see where ping spikes, packet loss, or instability may be affecting your game.")
                        x: (mtrHelpIcon.width - width) / 2
                        y: mtrHelpIcon.height + 8
                    }
                }

                Rectangle {
                    id: divider

                    color: "#242933"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 22
                    Layout.leftMargin: 4
                    Layout.rightMargin: 4
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    objectName: "mtrInterfaceName"
                    text: root.interfaceName
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 600
                    Layout.rightMargin: 4
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    text: qsTr("Provider:")
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    objectName: "mtrProviderName"
                    text: root.providerName
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 500
                    Layout.leftMargin: -4
                    Layout.alignment: Qt.AlignVCenter
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: copyButton

                objectName: "copyButton"
                enabled: !root.isRunning
                leftPadding: 16
                rightPadding: 16
                topPadding: 0
                bottomPadding: 0
                implicitWidth: contentRow.implicitWidth + leftPadding + rightPadding
                Layout.minimumHeight: 44
                Layout.preferredHeight: 44
                Layout.maximumHeight: 44

                onClicked: exportTxtDialog.open()

                HoverHandler {
                    id: copyHover

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    border.width: 1
                    border.color: "#2A2F3A"
                    color: copyHover.hovered ? "#151A21" : "#0F1318"

                    Behavior on color {
                        ColorAnimation {
                            duration: 120
                        }
                    }
                }

                contentItem: RowLayout {
                    id: contentRow

                    spacing: 10

                    Text {
                        text: "\uf0c5"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                        color: "#8B9099"
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        text: qsTr("Copy results")
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 600
                        color: "#8B9099"
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 16
            color: "#212630"
            opacity: 0.65
        }

        HorizontalHeaderView {
            id: horizontalHeader

            objectName: "mtrHeader"
            Layout.topMargin: 10
            Layout.fillWidth: true
            syncView: tableView
            boundsBehavior: Flickable.StopAtBounds
            model: [qsTr("Host"), qsTr("Latency"), qsTr("Loss (%)"), qsTr("Sent"), qsTr("Received"),
                    qsTr("Best (ms)"), qsTr("Average (ms)"), qsTr("Worst (ms)"), qsTr("Last (ms)")]

            delegate: Item {
                implicitHeight: 40

                Text {
                    id: headerText

                    objectName: "mtrHeaderText"
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 8
                    text: modelData
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 700
                    horizontalAlignment: Text.AlignLeft
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.NoWrap
                    elide: Text.ElideRight
                    clip: true

                    MouseArea {
                        id: headerTextMA

                        anchors.fill: parent
                        hoverEnabled: true
                        enabled: headerText.truncated
                        cursorShape: headerText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }

                    VelquorToolTip {
                        title: headerText.text
                        visible: headerTextMA.containsMouse && headerText.truncated
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            Layout.topMargin: 10
            color: "#212630"
            opacity: 0.65
        }

        TableView {
            id: tableView

            objectName: "mtrTable"
            Layout.topMargin: 10
            Layout.fillWidth: true
            Layout.preferredHeight: mtrModel.rowCount * 52
            model: mtrModel
            rowSpacing: 0
            columnSpacing: 0
            clip: false
            boundsBehavior: Flickable.StopAtBounds
            rowHeightProvider: function () { return 52; }
            columnWidthProvider: function (column) {
                var widths = main.resizeAspectRatio >= 1 ? root.columnWidthsLarge : root.columnWidthsSmall;
                var sum = 0;
                for (var i = 0; i < widths.length; ++i)
                    sum += widths[i];
                var available = tableView.width;
                if (sum <= available)
                    return widths[column];
                return Math.max(60, Math.floor(widths[column] * available / sum));
            }
            ScrollBar.horizontal: ScrollBar { policy: ScrollBar.AlwaysOff }
            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }

            onWidthChanged: tableView.forceLayout()

            delegate: Rectangle {
                id: cellRoot

                required property int row
                required property int column

                readonly property var hop: cellRoot.row < hopRows.count ? hopRows.get(cellRoot.row) : null

                objectName: "mtrCell"
                implicitWidth: 100
                implicitHeight: 52
                color: "transparent"

                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: 1
                    color: "#212630"
                    opacity: 0.35
                    visible: cellRoot.row < mtrModel.rowCount - 1
                }

                Loader {
                    id: cellLoader

                    // A reused cell may move to another column and keep its loaded item: the
                    // item reads the value of the cell it is in now.
                    property var cellValue: cellRoot.hop ? cellRoot.hop[root.columnRoles[cellRoot.column]]
                                                         : undefined

                    anchors.fill: parent
                    anchors.rightMargin: 12
                    sourceComponent: root.columnComponents[cellRoot.column]
                }
            }
        }
    }

    Component {
        id: colHost

        Item {
            property var cellValue: parent ? parent.cellValue : null

            Text {
                objectName: "mtrHostText"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                elide: Text.ElideRight
                text: parent.cellValue !== null && parent.cellValue !== undefined
                      ? String(parent.cellValue) : ""
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
            }
        }
    }

    Component {
        id: colLatency

        Item {
            id: latencyCell

            property var cellValue: parent ? parent.cellValue : undefined

            Rectangle {
                readonly property var level: latencyCell.cellValue
                readonly property color tagBackgroundColor: level === root.latencyLevel.High ? Qt.rgba(235 / 255, 131 / 255, 34 / 255, 0.16)
                                                          : level === root.latencyLevel.Medium ? Qt.rgba(238 / 255, 216 / 255, 14 / 255, 0.12)
                                                          : level === root.latencyLevel.Low ? Qt.rgba(34 / 255, 235 / 255, 163 / 255, 0.12)
                                                          : "#242933"
                readonly property color tagTextColor: level === root.latencyLevel.High ? "#EB8322"
                                                    : level === root.latencyLevel.Medium ? "#EED80E"
                                                    : level === root.latencyLevel.Low ? "#22EBA3" : "#878D97"

                objectName: "mtrLatencyTag"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                height: 20
                radius: 4
                width: implicitWidth
                implicitWidth: tagLabel.implicitWidth + 16
                color: tagBackgroundColor

                Text {
                    id: tagLabel

                    objectName: "mtrLatencyText"
                    anchors.centerIn: parent
                    color: parent.tagTextColor
                    font.family: "Ubuntu"
                    font.pixelSize: 10
                    font.weight: 700
                    text: latencyCell.cellValue !== null && latencyCell.cellValue !== undefined
                          ? root.latencyLevelToString(latencyCell.cellValue) : ""
                }
            }
        }
    }

    Component {
        id: colNumeric

        Item {
            id: numericCell

            property var cellValue: parent ? parent.cellValue : null

            Text {
                objectName: "mtrNumericText"
                anchors.left: parent.left
                anchors.leftMargin: 12
                anchors.verticalCenter: parent.verticalCenter
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                text: numericCell.cellValue === null || numericCell.cellValue === undefined
                      ? "" : String(numericCell.cellValue)
            }
        }
    }
}
