import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import QtCore
import Velquor.LayeringSystem
import velquor

// The network analyzer's scanner: a header with the history, the export and the scan start, the
// results page of the chosen scan or an empty state, and on demand the connection-scan drawer
// that runs the speed test. It keeps a newest-first copy of the stored scans, writes the page's
// view state, and saves the shown result as a PNG with the personal details masked.
ColumnLayout {
    id: scannerTab

    property var historyData: scannerTab.readHistory()
    property int selectedHistoryIndex: 0
    property var speedTestJsonData
    property bool isSaving: false
    // The file that the watermark pass is writing, empty between exports.
    property string watermarkUrl: ""
    // The captured composition that the watermark pass draws over, held until it is written.
    property var capturedPicture: null

    signal viewHistoryClicked()

    function readHistory() {
        var stored = ScannerController.getSpeedtestHistory();
        return stored ? stored.slice().reverse() : [];
    }

    // The page's test flags from an entry's `tests` list; an entry without one changes nothing.
    function applyTestFlags(entry) {
        if (!entry || entry.tests === undefined || entry.tests === null)
            return;
        var names = {};
        var tests = entry.tests;
        for (var i = 0; i < tests.length; ++i) {
            if (tests[i])
                names[tests[i].test] = true;
        }
        diagnosticsPage.dnsTest = names["dns"] === true;
        diagnosticsPage.speedTest = names["speedtest"] === true;
        diagnosticsPage.pingTest = names["ping"] === true;
        diagnosticsPage.mtrTest = names["mtr"] === true;
    }

    function handleHistoryItemSelected(index) {
        diagnosticsPage.scannerTabState = "resultsPage";
        scannerTab.applyTestFlags(scannerTab.historyData[index]);
        resultsPage.loadHistoryByIndex(index);
    }

    function runScanner() {
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_WIZARD_START_USED);
        resultsPage.clearResults();
        diagnosticsPage.scannerTabState = "resultsPage";
        bandwidthDrawer.active = true;
    }

    // The newest stored scan on show, its connection details with it: the page's chosen entry
    // goes back to the newest, so that the card's heading, date, provider and location (and an
    // export of it) are those of the scan whose figures are shown, not those of an older entry
    // opened from the history before.
    function showNewestScan() {
        diagnosticsPage.scannerHistoryResultIndex = 0;
        resultsPage.loadHistoryByIndex(0);
    }

    function onDrawerClosed() {
        bandwidthDrawer.active = false;
        scannerTab.historyData = scannerTab.readHistory();
        if (scannerTab.historyData.length > 0) {
            diagnosticsPage.scannerTabState = "resultsPage";
            scannerTab.showNewestScan();
        } else {
            diagnosticsPage.scannerTabState = "initialPage";
        }
    }

    function onDrawerDone() {
        bandwidthDrawer.active = false;
        scannerTab.historyData = scannerTab.readHistory();
        if (scannerTab.historyData.length > 0)
            scannerTab.showNewestScan();
        diagnosticsPage.scannerTabState = "resultsPage";
        diagnosticsPage.isScannerRunning = false;
        if (!AppController.scannerModalShownFlag) {
            diagnosticsPage.showScannerFinishModal = true;
            AppController.scannerModalShownFlag = true;
        }
    }

    function openSaveDialog() {
        scannerTab.isSaving = true;
        saveResultToFile.open();
    }

    function localPath(url) {
        var text = url.toString();
        return text.startsWith("file://") ? decodeURIComponent(text.substring(7)) : text;
    }

    // Every way an export goes wrong ends here: nothing is reported as saved.
    function exportFailed(reason) {
        console.warn("[Scanner] Export failed: " + reason);
        scannerTab.isSaving = false;
        scannerTab.watermarkUrl = "";
        savedImage.source = "";
        scannerTab.capturedPicture = null;
        Snackbar.show("scanner-export-failed", Snackbar.warning, qsTr("Export failed"),
                      qsTr("The scanner result could not be saved."));
    }

    // The overlay is captured, the capture is drawn again under the watermark and that picture is
    // written; only the write reports the export as done. The watermark pass takes the capture
    // itself (the same pixels a written and reloaded PNG gives back), so the picture is encoded
    // once and never decoded.
    function exportTo(url) {
        const exportSaveUrl = url;
        const capturing = exportOverlay.grabToImage(function (result) {
            if (!result) {
                scannerTab.exportFailed("the results could not be captured");
                return;
            }
            scannerTab.isSaving = false;
            scannerTab.watermarkUrl = exportSaveUrl.toString();
            scannerTab.capturedPicture = result;
            savedImage.source = "";
            savedImage.source = result.url;
        });
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_EXPORT_USED);
        if (!capturing)
            scannerTab.exportFailed("the results could not be captured");
    }

    function watermarkLoaded() {
        const exportSaveUrl = scannerTab.watermarkUrl;
        const capturing = savedImage.grabToImage(function (result) {
            savedImage.source = "";
            scannerTab.capturedPicture = null;
            scannerTab.watermarkUrl = "";
            if (!result || !result.saveToFile(scannerTab.localPath(exportSaveUrl))) {
                scannerTab.exportFailed("the watermarked picture could not be written");
                return;
            }
            Snackbar.show("scanner-export-completed", Snackbar.success, qsTr("Export completed!"),
                          qsTr("Scanner result saved as PNG."));
        });
        if (!capturing)
            scannerTab.exportFailed("the watermarked picture could not be captured");
    }

    spacing: 24

    Component.onCompleted: {
        if (diagnosticsPage.isScannerRunning) {
            diagnosticsPage.scannerTabState = "resultsPage";
        } else if (scannerTab.historyData.length > 0) {
            diagnosticsPage.scannerTabState = "resultsPage";
            scannerTab.applyTestFlags(scannerTab.historyData[scannerTab.selectedHistoryIndex]);
            resultsPage.loadHistoryByIndex(scannerTab.selectedHistoryIndex);
        } else {
            diagnosticsPage.scannerTabState = "initialPage";
        }
    }

    onVisibleChanged: {
        if (scannerTab.visible)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_CONTENT_VIEWED);
    }

    Rectangle {
        id: scannerTabHeader

        objectName: "scannerTabHeader"
        radius: 8
        color: "#111317"
        enabled: opacity > 0
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            anchors.margins: 24
            spacing: 0

            Text {
                text: qsTr("Connection diagnostic")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.rightMargin: 8
            }

            VQHelpTooltip {
                tooltip: qsTr("Scan your network to identify potential issues and analyze performance.")
            }

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Button {
                id: exportButton

                objectName: "exportButton"
                enabled: diagnosticsPage.scannerTabState === "resultsPage"
                contentItem: Item {}
                Layout.rightMargin: 16
                Layout.preferredHeight: 44
                Layout.preferredWidth: exportButtonText.contentWidth + 28

                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    border.width: 1
                    border.color: "#313741"

                    Rectangle {
                        anchors.fill: parent
                        z: parent.z - 1
                        radius: 8
                        color: "#242933"
                        border.color: "#313741"
                        opacity: exportButton.enabled && exportButtonHover.hovered ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation { duration: 200 }
                        }
                    }

                    Text {
                        id: exportButtonText

                        objectName: "exportButtonText"
                        anchors.centerIn: parent
                        text: "\uf33d"
                        font.family: main.fontAwesome
                        font.weight: 700
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: exportButton.enabled ? "#EBECED" : "#313741"
                    }
                }

                HoverHandler {
                    id: exportButtonHover

                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: scannerTab.openSaveDialog()
            }

            // The platform's save dialog (the system's own, or the toolkit's widget dialog).
            Platform.FileDialog {
                id: saveResultToFile

                objectName: "saveResultToFile"
                title: qsTr("Export Result")
                fileMode: Platform.FileDialog.SaveFile
                nameFilters: ["PNG files (*.png)"]
                defaultSuffix: "png"
                folder: "file://" + StandardPaths.standardLocations(StandardPaths.HomeLocation)[0].toString().replace(/^file:\/\//, "")

                onAccepted: scannerTab.exportTo(saveResultToFile.file)
                onRejected: scannerTab.isSaving = false
            }

            // The captured composition at its pixel size for the watermark pass; drawn
            // off-screen, as only a drawn item can be captured.
            Item {
                Layout.preferredWidth: 0
                Layout.preferredHeight: 0

                Image {
                    id: savedImage

                    objectName: "savedImage"
                    x: -(savedImage.width + 200)
                    visible: savedImage.source.toString() !== ""
                    cache: false
                    asynchronous: false

                    onStatusChanged: {
                        if (scannerTab.watermarkUrl === "" || savedImage.source.toString() === "")
                            return;
                        if (savedImage.status === Image.Ready)
                            scannerTab.watermarkLoaded();
                        else if (savedImage.status === Image.Error)
                            scannerTab.exportFailed("the captured picture could not be loaded");
                    }

                    Image {
                        id: watermark

                        objectName: "watermark"
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        height: savedImage.height * 0.5
                        fillMode: Image.PreserveAspectFit
                        source: "qrc:/qt/qml/velquor/content/assets/images/diagnostics/watermark-scanner.png"
                    }
                }
            }

            Button {
                id: viewHistoryButton

                objectName: "viewHistoryButton"
                enabled: diagnosticsPage.scannerTabState === "resultsPage" && scannerTab.historyData.length > 0
                contentItem: Item {}
                Layout.rightMargin: 16
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewHistoryButtonText.width + 28

                background: Rectangle {
                    radius: 4
                    color: "transparent"
                    border.color: "#313741"
                    opacity: viewHistoryButton.enabled && viewHistoryButton.pressed ? 0.6 : 1

                    Rectangle {
                        anchors.fill: parent
                        z: parent.z - 1
                        radius: 8
                        color: "#242933"
                        border.color: "#313741"
                        opacity: viewHistoryButton.enabled && viewHistoryButton.hovered ? 1 : 0

                        Behavior on opacity {
                            NumberAnimation { duration: 200 }
                        }
                    }

                    Text {
                        id: viewHistoryButtonText

                        anchors.centerIn: parent
                        text: qsTr("View history")
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: viewHistoryButton.enabled ? "#EBECED" : "#313741"
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: scannerTab.viewHistoryClicked()
            }

            Rectangle {
                id: separator

                color: "#242933"
                visible: viewHistoryButton.visible
                Layout.preferredWidth: 1
                Layout.preferredHeight: 22
                Layout.rightMargin: 16
            }

            Button {
                id: runScannerButton

                objectName: "runScannerButton"
                contentItem: Item {}
                Layout.fillHeight: true
                Layout.preferredWidth: runScannerButtonText.width + runScannerButtonIcon.width + 40

                background: Rectangle {
                    radius: 4
                    color: runScannerButton.enabled && runScannerButton.hovered ? "#EC4046" : "#F52929"
                    opacity: runScannerButton.enabled && runScannerButton.pressed ? 0.6 : 1

                    RowLayout {
                        id: runScannerButtonRowLayout

                        anchors.fill: parent
                        anchors.leftMargin: 20
                        anchors.rightMargin: 20
                        spacing: 8

                        Text {
                            id: runScannerButtonIcon

                            text: "\uf04b"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            font.weight: 700
                            color: "#EBECED"
                            Layout.alignment: Qt.AlignCenter
                        }

                        Text {
                            id: runScannerButtonText

                            text: qsTr("Run scanner")
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.weight: 700
                            color: "#EBECED"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            Layout.alignment: Qt.AlignCenter
                        }
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: scannerTab.runScanner()
            }
        }
    }

    Rectangle {
        id: resultsPageRect

        objectName: "resultsPageRect"
        visible: diagnosticsPage.scannerTabState === "resultsPage"
        color: diagnosticsPage.scannerTabState === "initialPage" ? "#111317" : "transparent"
        Layout.fillWidth: true
        Layout.minimumHeight: 429
        Layout.preferredHeight: resultsPageRect.childrenRect.height
        Layout.bottomMargin: 36

        ResultsPage {
            id: resultsPage

            objectName: "resultsPage"
            width: resultsPageRect.width
            resultIndex: scannerTab.selectedHistoryIndex
            speedTestJsonData: scannerTab.speedTestJsonData
            speedTest: diagnosticsPage.speedTest
            scannerRunning: diagnosticsPage.isScannerRunning || bandwidthDrawer.active
        }
    }

    Rectangle {
        id: emptyState

        objectName: "emptyState"
        radius: 8
        color: "#111317"
        visible: diagnosticsPage.scannerTabState === "initialPage" && scannerTab.historyData.length === 0
        Layout.fillWidth: true
        Layout.preferredHeight: resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStateComponent

            objectName: "emptyStateComponent"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("No scanner run yet")
            textNotFound: qsTr("Run scanner to analyze your connection without Velquor. Data will appear.")
            auxTextNotFound: qsTr("Ready to start? <a href=\"#\">Run scanner</a>")

            onLinkActivatedAction: {
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_WIZARD_START_USED);
                bandwidthDrawer.active = true;
            }
        }
    }

    Loader {
        id: bandwidthDrawer

        objectName: "scannerBandwidthDrawer"
        active: false
        visible: active

        sourceComponent: BandwidthDrawer {
            id: drawer

            isScanerMode: true
            modal: true
            headerText: qsTr("Connection scan")
            introSecondLineText: qsTr("A speed test is required to diagnose your network.")
            numberOfTabs: AppController.activeInterfacesModel && AppController.activeInterfacesModel.length >= 2 ? 3 : 2
            isStartBtnVisible: !(drawer.currentIndex === 1 && drawer.numberOfTabs === 3)
            parent: diagnosticsPage

            Component.onCompleted: drawer.open()
            onClosed: scannerTab.onDrawerClosed()
            onGoToPrioritizerClicked: scannerTab.onDrawerDone()
        }
    }

    // Holds the export's composition out of the column's layout; it takes no room.
    Item {
        Layout.preferredHeight: 0
        Layout.topMargin: -scannerTab.spacing
        Layout.fillWidth: true

        // The composition of an exported picture: a header band, the results as drawn, and the
        // connection card again with its personal values masked. Drawn off-screen while saving.
        Item {
            id: exportOverlay

            objectName: "exportOverlay"
            visible: scannerTab.isSaving
            x: -(exportOverlay.width + 100)
            y: 0
            width: resultsPageRect.width
            height: 86 + resultsPageRect.height

            Rectangle {
                anchors.fill: parent
                color: "#0B0C0F"
            }

            Rectangle {
                id: exportOverlayHeader

                width: exportOverlay.width
                height: 86
                radius: 8
                color: "#111317"

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Text {
                        objectName: "exportHeaderTitle"
                        text: qsTr("Network analyzer")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 26
                    }

                    Text {
                        objectName: "exportHeaderSubtitle"
                        text: qsTr("Connection diagnostic")
                        color: "#555C68"
                        font.family: "Ubuntu"
                        font.weight: 700
                        font.pixelSize: 18
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    // The word mark's own box: another picture at this address (a square logo)
                    // must not grow the band or push its texts out of it.
                    Image {
                        objectName: "exportHeaderLogo"
                        source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
                        fillMode: Image.PreserveAspectFit
                        Layout.preferredWidth: 117
                        Layout.preferredHeight: 27
                        Layout.alignment: Qt.AlignVCenter
                    }
                }
            }

            ShaderEffectSource {
                id: exportOverlaySource

                y: 86
                width: exportOverlay.width
                height: resultsPageRect.height
                sourceItem: scannerTab.isSaving ? resultsPageRect : null
                live: true
            }

            Rectangle {
                id: exportMaskedLastResult

                objectName: "exportMaskedLastResult"
                y: 86
                width: exportOverlay.width
                height: 136
                radius: 8
                color: "#111317"

                ColumnLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 15

                    Row {
                        spacing: 16

                        Text {
                            objectName: "exportHeading"
                            text: resultsPage.resultIndex === 0 ? qsTr("Last result") : qsTr("Result from history")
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
                            objectName: "exportDate"
                            text: resultsPage.dateText()
                            textFormat: Text.PlainText
                            color: "#878d97"
                            font.family: "Ubuntu"
                            font.weight: 400
                            font.pixelSize: 14
                        }
                    }

                    RowLayout {
                        spacing: 16
                        Layout.fillWidth: true

                        LastResultInfos {
                            title: qsTr("Internet Interface")
                            value: "********"
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            title: qsTr("Internet Provider")
                            value: "****"
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            title: qsTr("IP address")
                            value: "***.*.***.*"
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        LastResultInfos {
                            title: qsTr("User location")
                            value: "********** - ******"
                        }
                    }
                }
            }
        }
    }
}
