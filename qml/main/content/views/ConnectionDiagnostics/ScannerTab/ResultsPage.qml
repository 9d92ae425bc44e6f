import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The lower half of the scanner tab: the speed-test result on show, the scan history it comes
// from, and the result cards (connection, download and upload, activities, latency, grade). It
// follows the end and the failure of the scanner's speed test; every card shows a loading fill,
// its values or nothing from the properties below.
Flow {
    id: rootItem

    // Newest first: index 0 is the latest scan.
    property var historyData: rootItem.readHistory()
    property int resultIndex: 0
    readonly property var selectedHistory: rootItem.historyData ? rootItem.historyData[rootItem.resultIndex] : undefined
    property bool scannerRunning: false
    property bool speedTest: false
    property var speedTestJsonData: undefined
    property bool speedTestResultsLoaded: false

    function readHistory() {
        var stored = ScannerController.getSpeedtestHistory();
        return stored ? stored.slice().reverse() : [];
    }

    function _hasKeys(value) {
        return !!value && typeof value === "object" && Object.keys(value).length > 0;
    }

    function clearResults() {
        rootItem.speedTest = false;
        rootItem.speedTestJsonData = undefined;
        rootItem.speedTestResultsLoaded = false;
    }

    function updateHistory() {
        rootItem.historyData = rootItem.readHistory();
    }

    function findLastSuccessfulIndex() {
        var history = rootItem.historyData || [];
        for (var i = 0; i < history.length; ++i) {
            var tests = (history[i] && history[i].tests) || [];
            var failed = false;
            for (var t = 0; t < tests.length; ++t) {
                if (!tests[t] || !rootItem._hasKeys(tests[t].result)) {
                    failed = true;
                    break;
                }
            }
            if (!failed)
                return i;
        }
        return -1;
    }

    function getHistoryInterfaceName(historyEntry) {
        if (!historyEntry || !historyEntry.networkInterface)
            return "";
        var iface = historyEntry.networkInterface;
        if (typeof iface.name === "string" && iface.name !== "")
            return iface.name;
        if (typeof iface.device === "string" && iface.device !== "")
            return iface.device;
        return "";
    }

    // An entry with a result replaces the one shown in the cards as they are: clearing first
    // would unmake every card's content only to make it again for the next entry.
    function loadHistoryByIndex(index) {
        var history = rootItem.historyData || [];
        var entry = index < history.length ? history[index] : undefined;
        var result = entry ? entry.result : undefined;
        if (result === undefined) {
            rootItem.clearResults();
            return;
        }
        rootItem.speedTestJsonData = result;
        rootItem.speedTestResultsLoaded = true;
        rootItem.speedTest = true;
    }

    // A connection detail of the shown entry, "-" when it is missing or empty.
    function detailOf(field) {
        var entry = rootItem.selectedHistory;
        var value = entry ? entry[field] : undefined;
        return value === undefined || value === null || value === "" ? "-" : String(value);
    }

    // The date line of the connection card (and of its masked copy in an export).
    function dateText() {
        var entry = rootItem.selectedHistory;
        if (entry && entry.timestamp)
            return Scripts.formatTimestampWithLocale(entry.timestamp, AppController.applicationLanguage, true);
        return Scripts.getCurrentDateTime(AppController.applicationLanguage);
    }

    // A number with two decimals in a format, or "" when the value is not a finite number.
    function figure(format, value) {
        var number = Number(value);
        return isFinite(number) ? format.arg(number.toFixed(2)) : "";
    }

    // The largest width that, given to every item wider than it, fits items of these natural
    // widths into `room` (Infinity when they fit as they are).
    function widthCap(widths, room) {
        var sorted = widths.slice().sort(function (a, b) { return a - b; });
        var used = 0;
        for (var i = 0; i < sorted.length; ++i) {
            var cap = (room - used) / (sorted.length - i);
            if (cap < sorted[i])
                return Math.max(0, cap);
            used += sorted[i];
        }
        return Infinity;
    }

    function gaugeValue(value) {
        var number = Number(value);
        return isFinite(number) ? number.toFixed(2) : 0;
    }

    width: parent ? parent.width : 0
    spacing: 24

    Component.onCompleted: {
        if (!rootItem.scannerRunning && rootItem.historyData.length > 0 && !rootItem.speedTestJsonData) {
            var index = rootItem.findLastSuccessfulIndex();
            rootItem.loadHistoryByIndex(index >= 0 ? index : rootItem.resultIndex);
        }
    }

    Component.onDestruction: {
        if (typeof diagnosticsPage !== "undefined" && diagnosticsPage)
            diagnosticsPage.scannerTabState = "initialPage";
    }

    Connections {
        target: ScannerController

        function onFinished(test, report) {
            if (test !== ScannerController.Speedtest)
                return;
            var result = report ? report.result : undefined;
            if (!rootItem._hasKeys(result)) {
                rootItem.clearResults();
                return;
            }
            rootItem.speedTestJsonData = result;
            rootItem.speedTestResultsLoaded = true;
            rootItem.speedTest = true;
            rootItem.updateHistory();
        }

        function onErrorOccurred(test, error) {
            if (test !== ScannerController.Speedtest)
                return;
            rootItem.clearResults();
        }
    }

    component StatText: Text {
        font.family: "Ubuntu"
        font.pixelSize: 14
        textFormat: Text.PlainText
    }

    component NetworkStatItem: RowLayout {
        id: statItem

        property string label: ""
        property string value: ""

        spacing: 5

        StatText {
            id: labelText

            objectName: "statLabel"
            text: statItem.label
            color: "#878d97"
            font.weight: 400
            wrapMode: Text.NoWrap
            elide: Text.ElideRight

            MouseArea {
                id: labelMA

                anchors.fill: parent
                hoverEnabled: true
                enabled: labelText.truncated
                cursorShape: labelText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            VelquorToolTip {
                title: Scripts.escapeMarkup(labelText.text)
                visible: labelMA.containsMouse && labelText.truncated
            }
        }

        StatText {
            id: valueText

            objectName: "statValue"
            text: statItem.value
            color: "#EBECED"
            font.weight: 700
            wrapMode: Text.NoWrap
            elide: Text.ElideRight
            Layout.fillWidth: true

            MouseArea {
                id: valueMA

                anchors.fill: parent
                hoverEnabled: true
                enabled: valueText.truncated
                cursorShape: valueText.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
            }

            VelquorToolTip {
                title: Scripts.escapeMarkup(valueText.text)
                visible: valueMA.containsMouse && valueText.truncated
            }
        }
    }

    component NetworkStatsRow: RowLayout {
        id: networkStats

        property string dataUsedValue: ""
        property string pingValue: ""
        property string jitterValue: ""

        spacing: 12
        Layout.fillWidth: true

        NetworkStatItem {
            objectName: "dataUsedItem"
            label: qsTr("Data Used:")
            value: networkStats.dataUsedValue
            Layout.fillWidth: true
        }

        NetworkStatItem {
            objectName: "averagePingItem"
            label: qsTr("Average Ping:")
            value: networkStats.pingValue
            Layout.fillWidth: true
        }

        NetworkStatItem {
            objectName: "jitterItem"
            label: qsTr("Jitter:")
            value: networkStats.jitterValue
            Layout.fillWidth: true
        }
    }

    // A download or upload card: a gauge over the speed and a row of three figures.
    component SpeedCard: Rectangle {
        id: speedCard

        required property string title
        required property string tooltipText
        required property color gaugeColor
        required property string speedField
        required property string volumeField
        required property string rttField
        required property string jitterField
        readonly property bool resultsLoaded: rootItem.speedTestJsonData !== undefined && !rootItem.scannerRunning

        width: rootItem.width * 0.5 - rootItem.spacing / 2
        height: 330
        radius: 8
        visible: rootItem.speedTest

        gradient: ResultsLoadingAnimation {
            shown: speedCard.visible
            enabled: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
        }

        Loader {
            objectName: speedCard.objectName + "Loader"
            anchors.fill: parent
            active: speedCard.resultsLoaded
            visible: rootItem.speedTest

            sourceComponent: Item {
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 0
                    visible: rootItem.speedTest

                    CardTitleBar {
                        cardTitle: speedCard.title
                        cardCategory: qsTr("Performance")
                        tooltipTitle: speedCard.title
                        tooltipInfoText: speedCard.tooltipText
                    }

                    GaugeChart {
                        objectName: speedCard.objectName + "GaugeChart"
                        isTestFinished: true
                        // Another entry's result shows at once, as a card made for it would.
                        animatesNeedle: false
                        gradStartColor: Qt.rgba(speedCard.gaugeColor.r, speedCard.gaugeColor.g, speedCard.gaugeColor.b, 0.5)
                        gradEndColor: Qt.rgba(speedCard.gaugeColor.r, speedCard.gaugeColor.g, speedCard.gaugeColor.b, 0)
                        currentValue: {
                            var data = rootItem.speedTestJsonData;
                            return rootItem.gaugeValue(data ? data[speedCard.speedField] : undefined);
                        }
                        Layout.topMargin: 16
                        Layout.preferredHeight: 215
                        Layout.alignment: Qt.AlignHCenter
                    }

                    Item {
                        Layout.fillHeight: true
                    }

                    NetworkStatsRow {
                        readonly property var data: rootItem.speedTestJsonData
                        readonly property var bloat: data ? data.bufferbloat : undefined

                        objectName: speedCard.objectName + "Stats"
                        dataUsedValue: rootItem.figure(qsTr("%1 MB"), data ? data[speedCard.volumeField] : undefined)
                        pingValue: rootItem.figure(qsTr("%1 ms"), bloat ? bloat[speedCard.rttField] : undefined)
                        jitterValue: rootItem.figure(qsTr("%1 ms"), bloat ? bloat[speedCard.jitterField] : undefined)
                    }
                }
            }
        }
    }

    // A text that may not fit: elided, with the full text in a tooltip while it is truncated.
    component TruncatedLabel: Text {
        id: label

        property alias mouseArea: labelArea

        textFormat: Text.PlainText
        wrapMode: Text.NoWrap
        elide: Text.ElideRight

        MouseArea {
            id: labelArea

            anchors.fill: parent
            hoverEnabled: true
            enabled: label.truncated
            cursorShape: label.truncated ? Qt.PointingHandCursor : Qt.ArrowCursor
        }

        VelquorToolTip {
            title: Scripts.escapeMarkup(label.text)
            visible: labelArea.containsMouse && label.truncated
        }
    }

    Rectangle {
        id: lastResult

        readonly property bool resultsLoaded: rootItem.speedTest && rootItem.speedTestResultsLoaded && !rootItem.scannerRunning

        objectName: "lastResult"
        width: rootItem.width
        height: 136
        radius: 8

        gradient: ResultsLoadingAnimation {
            shown: lastResult.visible
            objectName: "lastResultLoading"
            enabled: !lastResult.resultsLoaded || rootItem.scannerRunning
        }

        Loader {
            id: lastResultLoader

            objectName: "lastResultLoader"
            anchors.fill: parent
            active: lastResult.resultsLoaded

            sourceComponent: Item {
                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 15

                    Row {
                        spacing: 16

                        Text {
                            objectName: "lastResultHeading"
                            text: rootItem.resultIndex === 0 ? qsTr("Last result") : qsTr("Result from history")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.weight: 700
                            font.pixelSize: 16
                        }

                        Rectangle {
                            width: 1
                            height: parent.height
                            color: "#242933"
                        }

                        Text {
                            objectName: "lastResultDate"
                            text: rootItem.dateText()
                            textFormat: Text.PlainText
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 14
                        }
                    }

                    RowLayout {
                        id: connectionDetails

                        // When the four pairs do not fit, the longest give up room first: each
                        // pair is held to a common cap, so a long provider or interface name ends
                        // in an ellipsis while the shorter values beside it stay whole. The room
                        // is the card's inner width (known before this row is laid out).
                        readonly property real pairCap: rootItem.widthCap(
                            [interfaceInfo.implicitWidth, providerInfo.implicitWidth,
                             ipInfo.implicitWidth, locationInfo.implicitWidth],
                            lastResult.width - 2 * 24 - 5 * connectionDetails.spacing)

                        spacing: 16
                        Layout.fillWidth: true

                        LastResultInfos {
                            id: interfaceInfo

                            objectName: "interfaceInfo"
                            title: qsTr("Internet Interface")
                            value: rootItem.getHistoryInterfaceName(rootItem.selectedHistory)
                            Layout.fillWidth: true
                            Layout.maximumWidth: connectionDetails.pairCap
                        }

                        LastResultInfos {
                            id: providerInfo

                            objectName: "providerInfo"
                            title: qsTr("Internet Provider")
                            value: rootItem.detailOf("isp")
                            Layout.maximumWidth: connectionDetails.pairCap
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            id: ipInfo

                            objectName: "ipInfo"
                            title: qsTr("IP address")
                            value: rootItem.detailOf("ip")
                            Layout.maximumWidth: connectionDetails.pairCap
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            id: locationInfo

                            objectName: "locationInfo"
                            title: qsTr("User location")
                            value: rootItem.detailOf("country")
                            Layout.maximumWidth: connectionDetails.pairCap
                        }
                    }
                }
            }
        }
    }

    SpeedCard {
        id: download

        objectName: "scannerDownload"
        title: qsTr("Download")
        tooltipText: qsTr("The speed at which you receive data from the internet, like when downloading files or streaming videos. The higher the speed, the faster you can access online content.")
        gaugeColor: "#9F22EB"
        speedField: "downloadSpeed"
        volumeField: "downloadVolume"
        rttField: "downloadRtt"
        jitterField: "downloadJitter"
    }

    SpeedCard {
        id: upload

        objectName: "scannerUpload"
        title: qsTr("Upload")
        tooltipText: qsTr("The speed at which you send data to the internet, such as uploading files or streaming live videos. A higher upload speed means faster uploads.")
        gaugeColor: "#EB229B"
        speedField: "uploadSpeed"
        volumeField: "uploadVolume"
        rttField: "uploadRtt"
        jitterField: "uploadJitter"
    }

    Rectangle {
        id: activityPerformance

        readonly property bool resultsLoaded: rootItem.speedTestResultsLoaded && !rootItem.scannerRunning

        objectName: "activityPerformance"
        width: rootItem.width * 0.5 - rootItem.spacing / 2
        height: 336
        radius: 8
        visible: rootItem.speedTest

        gradient: ResultsLoadingAnimation {
            shown: activityPerformance.visible
            enabled: !activityPerformance.resultsLoaded || rootItem.scannerRunning
        }

        Loader {
            id: activityPerformanceLoader

            objectName: "activityPerformanceLoader"
            anchors.fill: parent
            active: activityPerformance.resultsLoaded

            sourceComponent: Item {
                id: activityPerformanceItem

                readonly property var activityRows: [
                    { key: "Web browsing", label: qsTr("Web browsing") },
                    { key: "Audio calls", label: qsTr("Audio calls") },
                    { key: "4k video streaming", label: qsTr("4k video streaming") },
                    { key: "Video conferencing", label: qsTr("Video conferencing") },
                    { key: "Low latency gaming", label: qsTr("Low latency gaming") }
                ]

                function getIcon(activity, underLoad) {
                    var data = rootItem.speedTestJsonData;
                    if (!data || !data.bufferbloat)
                        return undefined;
                    var download = data.downloadSpeed;
                    var upload = data.uploadSpeed;
                    var latency = underLoad ? data.bufferbloat.downloadRtt : data.bufferbloat.noloadRtt;
                    var ok;
                    switch (activity) {
                    case "Web browsing":
                        ok = download > 2 && upload > 0.1 && latency < 500;
                        break;
                    case "Audio calls":
                        ok = download > 0.1 && upload > 0.1 && latency < 400;
                        break;
                    case "4k video streaming":
                        ok = download > 25;
                        break;
                    case "Video conferencing":
                        ok = download > 10 && upload > 5 && latency < 400;
                        break;
                    case "Low latency gaming":
                        ok = download > 10 && upload > 3 && latency < 40;
                        break;
                    default:
                        return undefined;
                    }
                    return ok ? "\uf00c" : "!";
                }

                function getActivityStatusColor(statusText) {
                    return statusText === "\uf00c" ? "#22EBA3" : "#EB8322";
                }

                readonly property string metricsText: "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>"
                    + "<span style='font-weight: 700;'>" + qsTr("Web browsing") + "</span>: "
                    + qsTr("Download: > 2 Mb/s | Upload: > 100 Kb/s | Latency: &lt; 500 ms") + "<br><br>"
                    + "<span style='font-weight: 700;'>" + qsTr("Audio calls") + "</span>: "
                    + qsTr("Download: > 100 Kb/s | Upload: > 100 Kb/s | Latency (95th percentile): &lt; 400 ms") + "<br><br>"
                    + "<span style='font-weight: 700;'>" + qsTr("4K video streaming") + "</span>: "
                    + qsTr("Download: > 25 Mb/s | Latency (95th percentile): &lt; 400 ms") + "<br><br>"
                    + "<span style='font-weight: 700;'>" + qsTr("Video conferencing") + "</span>: "
                    + qsTr("Download: > 10 Mb/s | Upload: > 5 Mb/s | Latency (95th percentile): &lt; 400 ms") + "<br><br>"
                    + "<span style='font-weight: 700;'>" + qsTr("Low latency gaming") + "</span>: "
                    + qsTr("Download: > 10 Mb/s | Upload: > 3 Mb/s | Latency (95th percentile): &lt; 40 ms")

                objectName: "activityPerformanceItem"

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24

                    CardTitleBar {
                        cardTitle: qsTr("Activity")
                        cardCategory: qsTr("Performance")
                        tooltipTitle: qsTr("Activity")
                        tooltipInfoText: qsTr("Shows how your connection performs across various activities even during heavy network usage.")
                        tooltipExtraText: activityPerformanceItem.metricsText
                    }

                    RowLayout {
                        id: activityTable

                        // The columns' shares of the card's inner width. Taken from the card, not
                        // from this row: a nested layout fills by default, and shares of the row's
                        // own width feed back into it, so the columns piled up at the left.
                        readonly property real tableWidth: activityPerformanceItem.width - 48
                        readonly property var statusColumns: [
                            { name: "underIdealHeader", header: qsTr("Under ideal conditions"), underLoad: false },
                            { name: "underLoadHeader", header: qsTr("Under load conditions"), underLoad: true }
                        ]

                        spacing: 0
                        Layout.topMargin: 16
                        Layout.bottomMargin: 8
                        Layout.fillWidth: true

                        ColumnLayout {
                            spacing: 0
                            Layout.alignment: Qt.AlignTop
                            Layout.fillWidth: false
                            Layout.preferredWidth: activityTable.tableWidth * 0.36

                            TruncatedLabel {
                                id: activityHeader

                                objectName: "activityHeader"
                                text: qsTr("Activity")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                clip: true
                                Layout.preferredHeight: 48
                                Layout.fillWidth: true
                                Layout.alignment: Qt.AlignLeft
                            }

                            Rectangle {
                                color: "#313741"
                                Layout.preferredHeight: 1
                                Layout.fillWidth: true
                            }

                            // Counts, not the lists, here and below: the lists are made anew
                            // with the language, and a new list would remake the cells while the
                            // table lays them out (Qt 6.4's layouts then read a deleted cell).
                            // Each cell reads its entry, which follows the language in place.
                            Repeater {
                                model: activityPerformanceItem.activityRows.length

                                TruncatedLabel {
                                    id: activityRowText

                                    required property int index
                                    readonly property var modelData: activityPerformanceItem.activityRows[index]

                                    objectName: "activityRowText"
                                    text: activityRowText.modelData.label
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    verticalAlignment: Text.AlignVCenter
                                    clip: true
                                    Layout.preferredHeight: 40
                                    Layout.fillWidth: true
                                }
                            }
                        }

                        Repeater {
                            model: activityTable.statusColumns.length

                            ColumnLayout {
                                id: statusColumn

                                required property int index
                                readonly property var modelData: activityTable.statusColumns[index]

                                spacing: 0
                                Layout.alignment: Qt.AlignTop
                                Layout.fillWidth: false
                                Layout.preferredWidth: activityTable.tableWidth * 0.32

                                TruncatedLabel {
                                    objectName: statusColumn.modelData.name
                                    text: statusColumn.modelData.header
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    clip: true
                                    Layout.preferredHeight: 48
                                    Layout.fillWidth: true
                                }

                                Rectangle {
                                    color: "#313741"
                                    Layout.preferredHeight: 1
                                    Layout.fillWidth: true
                                }

                                Repeater {
                                    model: activityPerformanceItem.activityRows.length

                                    Text {
                                        id: statusCell

                                        required property int index
                                        readonly property var modelData: activityPerformanceItem.activityRows[index]
                                        readonly property string statusText: activityPerformanceItem.getIcon(statusCell.modelData.key, statusColumn.modelData.underLoad) || ""

                                        objectName: statusColumn.modelData.underLoad ? "loadStatus" : "idealStatus"
                                        text: statusCell.statusText
                                        textFormat: Text.PlainText
                                        color: activityPerformanceItem.getActivityStatusColor(statusCell.statusText)
                                        opacity: 0.9
                                        font.family: main.fontAwesome
                                        font.pixelSize: 16
                                        horizontalAlignment: Text.AlignLeft
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.preferredHeight: 40
                                        Layout.fillWidth: true
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: networkBufferbloatContainer

        objectName: "networkBufferbloatContainer"
        width: rootItem.width * 0.5 - rootItem.spacing / 2
        height: 336
        visible: rootItem.speedTest

        Row {
            id: bufferbloatRow

            width: networkBufferbloatContainer.width
            height: networkBufferbloatContainer.height
            spacing: 18

            Rectangle {
                id: networkLatency

                readonly property bool resultsLoaded: rootItem.speedTestJsonData !== undefined

                objectName: "networkLatency"
                width: bufferbloatRow.width * 0.5 - 9
                height: bufferbloatRow.height
                radius: 8
                color: "#111317"
                visible: rootItem.speedTest

                gradient: ResultsLoadingAnimation {
                    shown: networkLatency.visible
                    enabled: !rootItem.speedTestResultsLoaded
                }

                Loader {
                    id: networkLatencyLoader

                    objectName: "networkLatencyLoader"
                    anchors.fill: parent
                    active: networkLatency.resultsLoaded

                    sourceComponent: Item {
                        ColumnLayout {
                            id: latencyCard

                            // The rows' captions and figures; the rows are made by count, so that
                            // a change of language remakes none inside the column.
                            readonly property var rows: [
                                { glyph: "\uf476", name: "noLoadLabel", label: qsTr("No load"), field: "noloadRtt", weight: 500 },
                                { glyph: "\uf475", name: "underLoadDownloadLabel", label: qsTr("Under load (Download)"), field: "downloadRtt", weight: 700 },
                                { glyph: "\uf475", name: "underLoadUploadLabel", label: qsTr("Under load (Upload)"), field: "uploadRtt", weight: 700 }
                            ]

                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 43.3
                            clip: true

                            CardTitleBar {
                                cardTitle: qsTr("Latency")
                                cardCategory: qsTr("Performance")
                                tooltipTitle: qsTr("Latency")
                                tooltipInfoText: qsTr("Shows how long it takes for data to travel between your device and the server. The lower the latency, the faster your connection responds.")
                            }

                            Repeater {
                                model: latencyCard.rows.length

                                RowLayout {
                                    id: latencyRow

                                    required property int index
                                    readonly property var modelData: latencyCard.rows[index]

                                    spacing: 6
                                    Layout.fillWidth: true

                                    Text {
                                        text: latencyRow.modelData.glyph
                                        color: "#313741"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 18
                                        font.bold: true
                                        Layout.alignment: Qt.AlignTop
                                    }

                                    ColumnLayout {
                                        spacing: 8
                                        Layout.fillWidth: true

                                        TruncatedLabel {
                                            objectName: latencyRow.modelData.name
                                            text: latencyRow.modelData.label
                                            color: "#878d97"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 12
                                            font.weight: 400
                                            Layout.fillWidth: true
                                        }

                                        Text {
                                            objectName: latencyRow.modelData.name + "Value"
                                            text: {
                                                var bloat = rootItem.speedTestJsonData ? rootItem.speedTestJsonData.bufferbloat : undefined;
                                                return bloat ? qsTr("%1 ms").arg(bloat[latencyRow.modelData.field]) : "";
                                            }
                                            textFormat: Text.PlainText
                                            color: "#ebeced"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 12
                                            font.weight: latencyRow.modelData.weight
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Rectangle {
                id: bufferBloatGrade

                readonly property bool resultsLoaded: rootItem.speedTestJsonData !== undefined && !rootItem.scannerRunning

                objectName: "bufferBloatGrade"
                width: bufferbloatRow.width * 0.5 - 9
                height: bufferbloatRow.height
                radius: 8
                visible: rootItem.speedTest

                gradient: ResultsLoadingAnimation {
                    shown: bufferBloatGrade.visible
                    enabled: !rootItem.speedTestResultsLoaded || rootItem.scannerRunning
                }

                Loader {
                    id: bufferBloatGradeLoader

                    objectName: "bufferBloatGradeLoader"
                    anchors.fill: parent
                    active: bufferBloatGrade.resultsLoaded
                    visible: active

                    sourceComponent: Item {
                        ColumnLayout {
                            id: bufferBloatGradeResults

                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 55
                            clip: true
                            visible: rootItem.speedTest

                            ListModel {
                                id: bufferBloatGrades

                                // -1: no usable grade, the badge stays empty.
                                property int gradeIndex: {
                                    var data = rootItem.speedTestJsonData;
                                    var grade = data && data.bufferbloat ? data.bufferbloat.grade : undefined;
                                    return ["A+", "A", "B", "C", "D", "F"].indexOf(grade);
                                }

                                ListElement { grade: "A+"; image: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/gradeAplus.svg" }
                                ListElement { grade: "A"; image: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/gradeA.svg" }
                                ListElement { grade: "B"; image: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/gradeB.svg" }
                                ListElement { grade: "C"; image: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/gradeC.svg" }
                                ListElement { grade: "D"; image: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/gradeD.svg" }
                                ListElement { grade: "F"; image: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/gradeF.svg" }
                            }

                            CardTitleBar {
                                cardTitle: qsTr("Bufferbloat")
                                cardCategory: qsTr("Performance")
                                tooltipTitle: qsTr("Bufferbloat")
                                tooltipInfoText: qsTr("Shows how your connection handles heavy traffic. Lower latency increases indicate better stability.")
                                tooltipExtraText: "<i style='font-weight: 400;'>" + qsTr("Metrics:") + "</i><br><br>"
                                    + "<b style='font-weight: 700;'>" + qsTr("A+") + "</b>: " + qsTr("Latency increase &lt; 5 ms") + "<br><br>"
                                    + "<b style='font-weight: 700;'>" + qsTr("A") + "</b>: " + qsTr("Latency increase &lt; 30 ms") + "<br><br>"
                                    + "<b style='font-weight: 700;'>" + qsTr("B") + "</b>: " + qsTr("Latency increase &lt; 60 ms") + "<br><br>"
                                    + "<b style='font-weight: 700;'>" + qsTr("C") + "</b>: " + qsTr("Latency increase &lt; 200 ms") + "<br><br>"
                                    + "<b style='font-weight: 700;'>" + qsTr("D") + "</b>: " + qsTr("Latency increase &lt; 400 ms") + "<br><br>"
                                    + "<b style='font-weight: 700;'>" + qsTr("F") + "</b>: " + qsTr("Latency increase >= 400 ms")
                            }

                            Item {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 160

                                Image {
                                    objectName: "gradeImage"
                                    anchors.fill: parent
                                    visible: bufferBloatGrades.gradeIndex >= 0
                                    source: bufferBloatGrades.gradeIndex >= 0
                                            ? bufferBloatGrades.get(bufferBloatGrades.gradeIndex).image : ""
                                    sourceSize.width: 160
                                    sourceSize.height: 160
                                    fillMode: Image.PreserveAspectFit
                                    smooth: true
                                }

                                // Without a usable grade: an empty badge with a dash.
                                Rectangle {
                                    objectName: "noGradeBadge"
                                    anchors.centerIn: parent
                                    width: 160
                                    height: 160
                                    radius: 80
                                    visible: bufferBloatGrades.gradeIndex < 0
                                    color: "#111317"
                                    border.width: 5
                                    border.color: "#242933"

                                    Text {
                                        anchors.centerIn: parent
                                        text: "-"
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.weight: 700
                                        font.pixelSize: 40
                                    }
                                }
                            }

                            Item {
                                Layout.fillHeight: true
                            }
                        }
                    }
                }
            }
        }
    }
}
