import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The network analyzer: a tab bar over the real-time monitoring, scanner, ping-for-games and
// tools tabs, the tabs' popups and modals (made on demand by the loaders below and destroyed when
// they close), the floating export of a scanner result, and the choice of the interface a tool
// test runs on. The hosted components reach the page's state and loaders by these ids.
Velquor_Page {
    id: diagnosticsPage

    property string scannerTabState: "initialPage"
    property bool isScannerRunning: false
    property bool showScannerFinishModal: false
    property int scannerHistoryResultIndex: 0
    property bool dnsTest: false
    property bool pingTest: false
    property bool speedTest: false
    property bool mtrTest: false
    property bool openDialog: false

    readonly property var _tabModel: [qsTr("Real-time monitoring"), qsTr("Scanner"),
                                      qsTr("Ping for games"), qsTr("Tools")]

    // The active interfaces by ascending priority, a missing priority counting as 999; a copy,
    // the controller's list keeps its order.
    function sortedActiveInterfaces() {
        var list = AppController.activeInterfacesModel;
        if (!list)
            return [];
        var copy = [];
        for (var i = 0; i < list.length; ++i)
            copy.push(list[i]);
        var rank = function (record) {
            return record && record.priority !== undefined && record.priority !== null
                    ? record.priority : 999;
        };
        copy.sort(function (a, b) { return rank(a) - rank(b); });
        return copy;
    }

    function _macOf(iface) {
        return iface && iface.macAddress ? String(iface.macAddress) : "";
    }

    function _trackToolInterface() {
        var tool = toolsTab.currentToolIndex;
        if (tool === ToolsTab.MTR)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_MTR_INTERFACE_SELECT_CONFIG);
        else if (tool === ToolsTab.Ping)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_PING_INTERFACE_SELECT_CONFIG);
        else if (tool === ToolsTab.TCPing)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_TOOLS_TCPING_INTERFACE_SELECT_CONFIG);
    }

    // The tools tab is about to start a test: with at most one active interface it runs there at
    // once, otherwise the interfaces drawer asks.
    function chooseToolsInterface() {
        var interfaces = diagnosticsPage.sortedActiveInterfaces();
        if (interfaces.length === 0) {
            ScannerController.selectedInterfaceMac = "";
            toolsTab.selectedInterface = null;
            toolsTab.startTest();
            return;
        }
        if (interfaces.length === 1) {
            toolsTab.selectedInterface = interfaces[0];
            ScannerController.selectedInterfaceMac = diagnosticsPage._macOf(interfaces[0]);
            diagnosticsPage._trackToolInterface();
            toolsTab.startTest();
            return;
        }
        interfacesPopupLoader.active = true;
        main.overlay = true;
    }

    function onInterfaceChosen(iface) {
        var mac = diagnosticsPage._macOf(iface);
        if (!iface || mac === "")
            return;
        console.log("Selected interface: " + mac);
        toolsTab.selectedInterface = iface;
        ScannerController.selectedInterfaceMac = mac;
        interfacesPopupLoader.item.close();
        diagnosticsPage._trackToolInterface();
        toolsTab.startTest();
    }

    function onHistoryChosen(index) {
        diagnosticsPage.scannerHistoryResultIndex = index;
        main.currentTabIndexDiagnosticsPage = 1;
        diagnosticsPage.scannerTabState = "resultsPage";
        if (scannerTab)
            scannerTab.handleHistoryItemSelected(index);
        TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_RESULTS_VIEWED);
        if (scannerHistoryPopup.item)
            scannerHistoryPopup.item.close();
    }

    // Whether a surface of this page still needs the window's cover.
    function anySurfaceOpen() {
        return logsPopup.active || libraryPopup.active || interfacesPopupLoader.active
                || scannerHistoryPopup.active || scannerRunningModal.active || settingsPopup.active;
    }

    // A closing surface lowers the shared cover; one that is still open under it raises it again
    // once every handler of the closing has run.
    function restoreCover() {
        Qt.callLater(function () {
            if (diagnosticsPage.anySurfaceOpen())
                main.overlay = true;
        });
    }

    title: qsTr("Network Analyzer")
    headerImage: "NetworkAnalyzer.png"
    scrollEnabled: containerRoot.height + 100 > (parent ? parent.height : 0)
    // The real-time tab changes under its covers every second (the chart, the live figures),
    // and the texture would be made again at each opening of a cover, in the cover's first
    // frame: that tab is drawn live under a cover; the other tabs stand still and keep it.
    liveUnderCover: main.currentTabIndexDiagnosticsPage === 0

    Component.onCompleted: {
        if (bar.currentIndex === 1)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_CONTENT_VIEWED);
    }

    content: ColumnLayout {
        id: containerRoot

        width: parent ? parent.width : 0
        spacing: 0

        TabBar {
            id: bar

            objectName: "analyzerTabBar"
            currentIndex: main.currentTabIndexDiagnosticsPage
            Layout.preferredHeight: 44 * resizeAspectRatio
            Layout.fillWidth: true

            background: Rectangle {
                color: "transparent"
                radius: 8 * resizeAspectRatio
            }

            Repeater {
                model: diagnosticsPage._tabModel

                delegate: TabButton {
                    id: tabButton

                    required property int index
                    required property string modelData
                    readonly property bool current: bar.currentIndex === tabButton.index

                    objectName: "analyzerTab" + tabButton.index
                    width: tabText.implicitWidth + 32 * resizeAspectRatio
                    // The open tab stands taller and joins the panel below: the raised shape is
                    // the highlight, so it goes with the open tab rather than with one title.
                    height: (tabButton.current ? 54 : 44) * resizeAspectRatio
                    y: (bar.height - tabButton.height) / 2

                    onPressed: main.currentTabIndexDiagnosticsPage = tabButton.index

                    background: Rectangle {
                        radius: 8 * resizeAspectRatio
                        color: tabButton.current ? "#111317" : "#0B0C0F"

                        Rectangle {
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.bottom: parent.bottom
                            height: parent.height / 3
                            color: parent.color
                        }
                    }

                    contentItem: Text {
                        id: tabText

                        text: tabButton.modelData
                        color: tabButton.current ? "#EBECED" : "#878D97"
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }

        StackLayout {
            id: stack

            objectName: "analyzerStack"
            width: parent.width
            currentIndex: bar.currentIndex
            Layout.fillWidth: true
            Layout.preferredHeight: {
                switch (stack.currentIndex) {
                case 0: return realTimeTab.implicitHeight;
                case 1: return scannerTab.implicitHeight;
                case 2: return pingMonitoringTab.implicitHeight;
                case 3: return toolsTab.implicitHeight;
                }
                return 0;
            }

            RealTimeMonitoringTab {
                id: realTimeTab

                objectName: "realTimeTab"
                spacing: 24 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 0
            }

            ScannerTab {
                id: scannerTab

                objectName: "scannerTab"
                selectedHistoryIndex: diagnosticsPage.scannerHistoryResultIndex
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 1

                onViewHistoryClicked: {
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_HISTORY_VIEWED);
                    scannerHistoryPopup.active = true;
                    main.overlay = true;
                }
            }

            PingMonitoring {
                id: pingMonitoringTab

                objectName: "pingMonitoringTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 2
            }

            ToolsTab {
                id: toolsTab

                objectName: "toolsTab"
                Layout.fillWidth: true
                Layout.fillHeight: stack.currentIndex === 3

                onRequestInterfacesPopup: diagnosticsPage.chooseToolsInterface()
            }
        }
    }

    Loader {
        id: logsPopup

        property var requiredProp: null

        objectName: "logsPopup"
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        active: false
        visible: active

        sourceComponent: LogsPopup {
            diagnosticsSever: logsPopup.requiredProp ? logsPopup.requiredProp.diagnosticsSever : undefined
            interfaceData: logsPopup.requiredProp ? logsPopup.requiredProp.interfaceData : undefined
            serverName: logsPopup.requiredProp && logsPopup.requiredProp.serverName
                        ? logsPopup.requiredProp.serverName : ""

            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                logsPopup.active = false;
                main.overlay = false;
                diagnosticsPage.restoreCover();
            }
        }
    }

    Loader {
        id: libraryPopup

        objectName: "libraryPopup"
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        active: diagnosticsPage.openDialog
        visible: active

        sourceComponent: LibraryPopup {
            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                libraryPopup.active = false;
                main.overlay = false;
                diagnosticsPage.openDialog = false;
                diagnosticsPage.restoreCover();
            }
        }

        onActiveChanged: {
            if (!libraryPopup.active)
                diagnosticsPage.restoreCover();
        }
    }

    Loader {
        id: interfacesPopupLoader

        objectName: "interfacesPopupLoader"
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        active: false
        visible: active

        sourceComponent: NetworkInterfacesPopup {
            interfacesData: diagnosticsPage.sortedActiveInterfaces()

            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                interfacesPopupLoader.active = false;
                main.overlay = false;
                diagnosticsPage.restoreCover();
            }
            onInterfaceSelected: function (iface) {
                diagnosticsPage.onInterfaceChosen(iface);
            }
        }
    }

    Loader {
        id: scannerHistoryPopup

        objectName: "scannerHistoryPopup"
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        active: false
        visible: active

        sourceComponent: ScannerHistoryPopup {
            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                scannerHistoryPopup.active = false;
                main.overlay = false;
                diagnosticsPage.restoreCover();
            }
            onRequestLoadHistory: function (index) {
                diagnosticsPage.onHistoryChosen(index);
            }
        }
    }

    Loader {
        id: saveScannerResultToFile

        objectName: "saveScannerResultToFile"
        // Placed by the button's own size: a size given to the loader would be given to the
        // button too, which took the loader's first width of 0 and stood half outside the window.
        x: diagnosticsPage.width - (item ? item.width : 0) - 60
        y: diagnosticsPage.height - (item ? item.height : 0) - 60
        active: diagnosticsPage.scannerTabState === "resultsPage" && stack.currentIndex === 1
                && diagnosticsPage.flickable.contentY > 218
        visible: active

        sourceComponent: Item {
            id: saveResultToFileButtonContainer

            width: buttonBackground.width
            height: buttonBackground.height

            Rectangle {
                id: buttonBackground

                objectName: "exportButtonBox"
                height: 44
                width: exportButtonRowLayout.implicitWidth + 36
                radius: 4
                color: Qt.rgba(36 / 255, 41 / 255, 51 / 255, 0.9)
                border.color: "#313741"

                RowLayout {
                    id: exportButtonRowLayout

                    anchors.fill: parent
                    anchors.topMargin: 10
                    anchors.bottomMargin: 10
                    anchors.leftMargin: 14
                    anchors.rightMargin: 14
                    spacing: 8

                    Text {
                        id: exportButtonIcon

                        text: "\uf33d"
                        font.family: main.fontAwesome
                        font.weight: 600
                        font.pixelSize: 16
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    Text {
                        id: exportButtonText

                        text: qsTr("Export result")
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 16
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: scannerTab.openSaveDialog()
                }
            }
        }
    }

    Loader {
        id: scannerRunningModal

        property bool dnsTest: diagnosticsPage.dnsTest
        property bool pingTest: diagnosticsPage.pingTest
        property bool speedTest: diagnosticsPage.speedTest
        property bool mtrTest: diagnosticsPage.mtrTest

        objectName: "scannerRunningModal"
        anchors.fill: parent
        active: diagnosticsPage.isScannerRunning
        visible: active

        sourceComponent: ScannerRunningModal {
            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                diagnosticsPage.isScannerRunning = false;
                main.overlay = false;
                diagnosticsPage.restoreCover();
            }
            onViewResultsClicked: {
                diagnosticsPage.isScannerRunning = false;
                if (!AppController.scannerModalShownFlag) {
                    diagnosticsPage.showScannerFinishModal = true;
                    AppController.scannerModalShownFlag = true;
                }
                main.overlay = false;
            }
        }
    }

    Loader {
        objectName: "scannerFinishModalLoader"
        active: diagnosticsPage.showScannerFinishModal
        visible: active

        sourceComponent: ScannerFinishModal {
            id: scannerModal

            Component.onCompleted: open()
            onClosed: {
                diagnosticsPage.showScannerFinishModal = false;
                main.overlay = false;
                diagnosticsPage.restoreCover();
            }
        }
    }

    Loader {
        id: settingsPopup

        objectName: "settingsPopup"
        width: diagnosticsPage.width
        height: diagnosticsPage.height
        active: false
        visible: active

        sourceComponent: SettingsRealTimePopup {
            // The target is known as the panel is made, so its first row is laid out for it
            // from the start; the tab assigns the same record again.
            selectedServer: realTimeTab.selectedRecord()

            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                settingsPopup.active = false;
                main.overlay = false;
                diagnosticsPage.restoreCover();
            }
        }
    }
}
