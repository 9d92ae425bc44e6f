import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import Speedtest
import velquor

// The bandwidth measurement drawer: an introduction, in the scanner's three-step mode a choice of
// network interface, then the speed test with its gauges, its failure panel and a manual entry.
// Its last step stores the measured or typed bandwidth in the traffic shaper and tells the host.
// The drawer follows the scanner controller's speed test through its signals only.
Popup {
    id: popup

    property int currentIndex: 0
    property int numberOfTabs: 2
    property bool isScanerMode: false
    property bool isTestRunning: false
    property bool isTestFinished: false
    property bool testFailed: false
    property bool isBandwidthDataSet: false
    // Set by the host: whether limits were stored before this drawer opened.
    property bool hasSpeedtestHistory: false
    readonly property bool isMultiInternetEnabled: typeof MultiInternetController !== "undefined"
                                                   && MultiInternetController !== null
                                                   && !!MultiInternetController.enableMultiInternet
    property string introSecondLineText: ""
    property alias headerText: headerDrawer.text
    property alias isStartBtnVisible: startTestBtn.visible
    property alias secondBtnText: startTestBtnText.text

    signal goToPrioritizerClicked()

    // A typed bandwidth in whole Mbps: its leading digits, which must make a number above 0.
    // Empty means not given; anything else that does not make such a number is refused (-1).
    function manualMbps(text) {
        if (text === undefined || text === null || String(text) === "")
            return 0;
        const value = parseInt(String(text), 10);
        return isNaN(value) || value <= 0 ? -1 : value;
    }

    // Starts a speed test; a test the controller refuses shows the failure panel at once.
    function startTest(bufferbloat) {
        const started = ScannerController.startSpeedtest(true, true, bufferbloat);
        if (!started) {
            popup.isTestRunning = false;
            popup.isTestFinished = true;
            popup.testFailed = true;
            return false;
        }
        popup.isTestRunning = true;
        popup.isTestFinished = false;
        popup.testFailed = false;
        return true;
    }

    function apply() {
        if (popup.isScanerMode)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_RESULTS_VIEWED);
        const record = bandwidthData.get(0);
        let download = record.downloadSpeedCurrent;
        let upload = record.uploadSpeedCurrent;
        const page = pageLoader.item;
        const manual = !!page && (page.manualDownload !== "" || page.manualUpload !== "");
        if (page && page.manualDownload !== "")
            download = popup.manualMbps(page.manualDownload);
        if (page && page.manualUpload !== "")
            upload = popup.manualMbps(page.manualUpload);
        let stored = false;
        if (manual) {
            stored = TrafficShaperController.setLimitsFromBandwidth(download * 1000, upload * 1000);
            if (stored)
                TrackManager.track(TrackReasons.TRAFFIC_SHAPER_DRAWER_MANUAL_BANDWIDTH_CONFIG);
        } else {
            stored = TrafficShaperController.setLimitsFromSpeedtest(ScannerController.speedtestDownloadSpeed,
                                                                    ScannerController.speedtestUploadSpeed);
        }
        if (!stored) {
            const refusal = TrafficShaperController.limitsRefusal();
            Snackbar.show("traffic-bandwidth-refused", Snackbar.warning, qsTr("Bandwidth not saved"),
                          refusal !== "" ? refusal
                                         : qsTr("The bandwidth could not be stored. Check the values and try again."));
            return;
        }
        popup.goToPrioritizerClicked();
        popup.close();
    }

    width: 640
    height: main.height
    x: parent ? parent.width - popup.width : 0
    y: parent ? parent.y - (typeof navbarLoader !== "undefined" && navbarLoader ? navbarLoader.height : 0) : 0
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    padding: 0

    onClosed: main.overlay = false

    background: Rectangle {
        color: "#111317"
        radius: 20 * resizeAspectRatio
    }

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: popup.parent ? popup.parent.width : 0
            to: popup.parent ? popup.parent.width - popup.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }
    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: popup.parent ? popup.parent.width - popup.width : 0
            to: popup.parent ? popup.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    ListModel {
        id: bandwidthData

        ListElement {
            downloadSpeedCurrent: 0
            uploadSpeedCurrent: 0
            isp: " - "
            ip: " - "
            interfaceName: " - "
            downloadSpeedStart: 0
            downloadSpeedEnd: 150
            uploadSpeedStart: 0
            uploadSpeedEnd: 80
            primary: true
        }
    }

    Connections {
        target: ScannerController

        function onStarted(test, report) {
            if (test !== ScannerController.Speedtest)
                return;
            const text = function (value) { return value ? String(value) : " - "; };
            bandwidthData.setProperty(0, "isp", text(report.isp));
            bandwidthData.setProperty(0, "ip", text(report.ip));
            bandwidthData.setProperty(0, "interfaceName",
                                      report.networkInterface ? text(report.networkInterface.name) : " - ");
        }

        function onSpeedtestStateChanged() {
            const s = ScannerController.speedtestState;
            popup.isTestRunning = s === Speedtest.DownloadTest || s === Speedtest.UploadTest;
            popup.testFailed = false;
            if (s === Speedtest.FetchServers) {
                popup.isTestFinished = false;
                popup.testFailed = false;
                popup.isBandwidthDataSet = true;
            }
            if (s === Speedtest.Done)
                popup.isTestRunning = false;
            if (s === Speedtest.DownloadTest || s === Speedtest.UploadTest)
                popup.currentIndex = popup.isScanerMode ? 2 : 1;
        }

        function onSpeedtestDownloadSpeedChanged() {
            bandwidthData.setProperty(0, "downloadSpeedCurrent", Math.round(ScannerController.speedtestDownloadSpeed));
        }

        function onSpeedtestUploadSpeedChanged() {
            bandwidthData.setProperty(0, "uploadSpeedCurrent", Math.round(ScannerController.speedtestUploadSpeed));
        }

        function onFinished(test, report) {
            if (test !== ScannerController.Speedtest)
                return;
            const dl = ScannerController.speedtestDownloadSpeed;
            const ul = ScannerController.speedtestUploadSpeed;
            const ok = dl > 0 && ul > 0;
            popup.isTestRunning = false;
            popup.isTestFinished = true;
            popup.testFailed = !ok;
            if (ok) {
                bandwidthData.setProperty(0, "downloadSpeedCurrent", Math.round(dl));
                bandwidthData.setProperty(0, "uploadSpeedCurrent", Math.round(ul));
            }
        }

        function onErrorOccurred(test, error) {
            if (test !== ScannerController.Speedtest)
                return;
            popup.isTestFinished = true;
            popup.testFailed = true;
            TrackManager.track(TrackReasons.TRAFFIC_SHAPER_SYSTEM_SPEEDTEST_ERROR);
        }
    }

    Flickable {
        id: bodyFlick

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: footerBar.top
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: width
        interactive: resizeAspectRatio < 1
        contentHeight: resizeAspectRatio < 1 ? bodyColumn.implicitHeight + 24 : bodyFlick.height
        ScrollBar.vertical: CustomScrollBar {
            policy: resizeAspectRatio < 1 ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff
        }

        ColumnLayout {
            id: bodyColumn

            width: bodyFlick.width
            spacing: 0

            Text {
                id: headerDrawer

                objectName: "headerDrawer"
                Layout.topMargin: 24
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
            }

            RowLayout {
                id: tabIndicators

                Layout.fillWidth: true
                Layout.topMargin: 24
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.bottomMargin: 12
                spacing: 8

                Rectangle {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                    radius: 6
                    color: "#F52929"
                }
                Rectangle {
                    objectName: "stepBar2"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                    radius: 6
                    color: popup.currentIndex === 1 || popup.currentIndex === 2 ? "#F52929" : "#242933"
                }
                Rectangle {
                    objectName: "stepBar3"
                    visible: popup.numberOfTabs === 3
                    Layout.fillWidth: true
                    Layout.preferredHeight: 6
                    radius: 6
                    color: popup.currentIndex === 2 ? "#F52929" : "#242933"
                }
            }

            Loader {
                id: pageLoader

                function getSourceComponent() {
                    if (popup.currentIndex === 0)
                        return page0;
                    if (popup.isTestRunning)
                        return page1;
                    if (popup.isScanerMode && popup.currentIndex === 1 && popup.numberOfTabs === 3)
                        return pageMid_scanner;
                    return page1;
                }

                objectName: "pageLoader"
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.leftMargin: 18
                Layout.rightMargin: 18
                Layout.alignment: Qt.AlignTop
                sourceComponent: pageLoader.getSourceComponent()
            }
        }
    }

    MenuSeparatorCustom {
        width: popup.width
        anchors.bottom: footerBar.top
    }

    Item {
        id: footerBar

        height: 78
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        RowLayout {
            anchors.fill: parent
            anchors.margins: 16
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: cancelButton

                objectName: "cancelButton"
                implicitWidth: cancelText.implicitWidth + 28
                implicitHeight: 44
                onClicked: {
                    // Only a speed test is this drawer's to stop; another kind of test runs on.
                    if (ScannerController.currentTest === ScannerController.Speedtest)
                        ScannerController.stop();
                    if (popup.isScanerMode)
                        TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_WIZARD_CANCEL_CLICKED);
                    popup.close();
                }

                HoverHandler {
                    id: hhCancelBtn

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 8
                    color: cancelButton.enabled && hhCancelBtn.hovered ? "#242933" : "transparent"
                }

                contentItem: Text {
                    id: cancelText

                    text: qsTr("Cancel")
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Button {
                id: startTestBtn

                readonly property var page: pageLoader.item
                readonly property bool manualValid: !startTestBtn.page || startTestBtn.page.manualDownload === undefined
                                                    || (popup.manualMbps(startTestBtn.page.manualDownload) >= 0
                                                        && popup.manualMbps(startTestBtn.page.manualUpload) >= 0)
                readonly property bool isStartBtnEnabled: popup.currentIndex === 0
                    || (popup.isTestFinished && !popup.testFailed && startTestBtn.manualValid)
                    || (popup.testFailed && !!startTestBtn.page && startTestBtn.page.manualDownload !== undefined
                        && popup.manualMbps(startTestBtn.page.manualDownload) > 0
                        && popup.manualMbps(startTestBtn.page.manualUpload) > 0)

                objectName: "startTestBtn"
                enabled: startTestBtn.isStartBtnEnabled
                implicitWidth: startTestBtnText.implicitWidth + 38
                Layout.preferredHeight: 44

                onClicked: {
                    if ((popup.currentIndex === 0 && popup.numberOfTabs !== 3)
                            || (popup.currentIndex === 1 && popup.numberOfTabs === 3)) {
                        TrackManager.track(TrackReasons.SPEED_TEST_CONNECTION_TEST_USED);
                        if (popup.isScanerMode)
                            TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_START_USED);
                        popup.currentIndex = popup.currentIndex + 1;
                        ScannerController.selectedInterfaceMac = "";
                        popup.startTest(popup.isScanerMode);
                    } else if (popup.numberOfTabs === 3 && popup.currentIndex === 0) {
                        popup.currentIndex = 1;
                    } else if (popup.isTestFinished) {
                        popup.apply();
                    }
                }

                HoverHandler {
                    id: hhStartTestBtn

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 6
                    height: 44
                    opacity: startTestBtn.pressed ? 0.7 : 1
                    color: !startTestBtn.enabled ? "#242933" : (hhStartTestBtn.hovered ? "#EC4046" : "#F52929")
                }

                contentItem: Text {
                    id: startTestBtnText

                    text: popup.currentIndex === 0 ? qsTr("Ok, start test")
                                                   : (popup.isScanerMode ? qsTr("View results") : qsTr("Apply"))
                    color: "#EBECED"
                    opacity: startTestBtn.enabled ? 1 : 0.4
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: 600
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }
        }
    }

    Component {
        id: page0

        Rectangle {
            objectName: "page0"
            width: pageLoader.width
            implicitHeight: introductionColumn.implicitHeight + 48
            radius: 8
            color: "transparent"
            border.width: 1
            border.color: "#242933"

            ColumnLayout {
                id: introductionColumn

                // Made anew with the language: the notes are made by count and each reads its
                // text, so that no note is remade while the column lays them out.
                readonly property var notes: [
                    qsTr("During the test, your internet may experience temporary instability."),
                    qsTr("For more accurate results, pause downloads and avoid using other devices on the network."),
                    qsTr("This test helps us define the best bandwidth to optimize your connection.")
                ]

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 24
                spacing: 8

                Label {
                    Layout.fillWidth: true
                    text: qsTr("Get ready to test your connection")
                    color: "#EBECED"
                    font.pixelSize: 16
                    font.bold: true
                    wrapMode: Text.NoWrap
                }

                Label {
                    Layout.fillWidth: true
                    text: popup.introSecondLineText
                    color: "#EBECED"
                    font.pixelSize: 14
                    wrapMode: Text.WordWrap
                }

                Repeater {
                    model: introductionColumn.notes.length

                    Label {
                        required property int index
                        readonly property string modelData: introductionColumn.notes[index]

                        Layout.fillWidth: true
                        Layout.leftMargin: 8
                        text: "• " + modelData
                        color: "#878D97"
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                    }
                }
            }
        }
    }

    Component {
        id: pageMid_scanner

        ListView {
            id: listView

            property var interfacesData: {
                const list = AppController.activeInterfacesModel;
                const copy = list ? Array.from(list) : [];
                copy.sort(function (a, b) { return a.priority - b.priority; });
                return copy;
            }

            objectName: "pageMid_scanner"
            width: pageLoader.width
            model: listView.interfacesData
            spacing: 24
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            implicitHeight: bodyFlick.height - footerBar.implicitHeight
            interactive: listView.childrenRect.height > pageLoader.height

            delegate: NetworkInterfaceCard {
                required property var modelData

                interfaceData: modelData
                isClickable: true
                width: listView.width - 24
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
                onClicked: {
                    TrackManager.track(TrackReasons.SPEED_TEST_CONNECTION_TEST_USED);
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_START_USED);
                    popup.currentIndex = 2;
                    ScannerController.selectedInterfaceMac = interfaceData.macAddress;
                    popup.startTest(popup.isScanerMode);
                }
            }

            footer: Item {
                id: interfaceListFooter

                width: listView.width - 24
                height: warningLabel.height + 56
                anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined

                Rectangle {
                    id: rectAttention

                    anchors.fill: parent
                    anchors.topMargin: 24
                    radius: 4
                    color: "#4083FF"
                    opacity: 0.1
                }

                RowLayout {
                    anchors.fill: parent
                    spacing: 8

                    Text {
                        Layout.alignment: Qt.AlignTop
                        Layout.topMargin: 44
                        Layout.leftMargin: 16
                        text: "\uf05a"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: warningLabel.color
                    }

                    Label {
                        id: warningLabel

                        Layout.fillWidth: true
                        Layout.topMargin: 24
                        Layout.leftMargin: 16
                        text: "•&nbsp;&nbsp;" + qsTr("During the test, your internet may experience temporary instability.")
                              + "<br>" + "•&nbsp;&nbsp;"
                              + qsTr("For more accurate results, pause downloads and avoid using other devices on the network.")
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        color: "#4083FF"
                        font.family: "Ubuntu"
                        font.pixelSize: 13
                        font.weight: 400
                        lineHeightMode: Text.ProportionalHeight
                        lineHeight: 1.3
                        rightPadding: 16
                        bottomPadding: 16
                    }
                }
            }
        }
    }

    Component {
        id: page1

        ColumnLayout {
            id: page1Item

            property string manualDownload: ""
            property string manualUpload: ""

            objectName: "page1"
            width: pageLoader.width
            spacing: 24

            Rectangle {
                Layout.preferredWidth: page1Item.width
                Layout.alignment: Qt.AlignTop
                implicitHeight: contentCol.implicitHeight + 48
                radius: 8
                color: "transparent"
                border.width: 1
                border.color: "#242933"

                ColumnLayout {
                    id: contentCol

                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    RowLayout {
                        visible: !popup.testFailed
                        spacing: 10
                        Layout.fillWidth: true
                        Layout.preferredHeight: 30

                        Label {
                            objectName: "statusTitle"
                            Layout.alignment: Qt.AlignVCenter
                            text: popup.isTestFinished ? qsTr("Test completed") : qsTr("Testing your connection...")
                            color: "#EBECED"
                            font.pixelSize: 16
                            font.bold: true
                        }

                        Image {
                            id: loadingSpinner

                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30
                            Layout.alignment: Qt.AlignVCenter
                            visible: !popup.isTestFinished
                            source: "qrc:/qt/qml/velquor/content/assets/images/loaders/mini-red-loading.png"
                            smooth: true
                            fillMode: Image.PreserveAspectFit

                            RotationAnimator on rotation {
                                from: 0
                                to: 360
                                duration: 1000
                                loops: Animation.Infinite
                                paused: running && !UserPresence.drawingAllowed
                                running: page1Item.visible && loadingSpinner.visible
                            }
                        }

                        Item {
                            id: iconWrapper

                            Layout.preferredWidth: 30
                            Layout.preferredHeight: 30
                            Layout.alignment: Qt.AlignVCenter
                            visible: popup.isTestFinished && !popup.testFailed

                            Rectangle {
                                id: checkCircle

                                anchors.centerIn: parent
                                width: 26
                                height: 26
                                radius: width / 2
                                border.color: "#22EBA3"
                                border.width: 1
                                opacity: 0.1
                            }

                            Text {
                                anchors.centerIn: checkCircle
                                text: "\uf058"
                                font.family: main.fontAwesome
                                font.pixelSize: 14
                                color: "#22EBA3"
                            }
                        }
                    }

                    Label {
                        visible: !popup.testFailed
                        Layout.fillWidth: true
                        text: popup.isTestFinished ? qsTr("This is the detected bandwidth for your connection.")
                                                   : qsTr("Please wait while we measure the maximum bandwidth of your connection.")
                        color: "#C6C8CB"
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                    }

                    RowLayout {
                        id: gaugeRow

                        // Made anew with the language: the gauges are made by count and each
                        // reads its entry, so that no gauge is remade while the row lays them out.
                        readonly property var gauges: [
                            { id: "downloadSpeedCurrent", gradStart: "#2D1E42", gradEnd: "#591F83", fillText: qsTr("Download") },
                            { id: "uploadSpeedCurrent", gradStart: "#341E2B", gradEnd: "#83205C", fillText: qsTr("Upload") }
                        ]

                        visible: !popup.testFailed
                        Layout.fillWidth: true
                        spacing: 32

                        Repeater {
                            model: gaugeRow.gauges.length

                            GaugeChart {
                                id: gaugeChartDelegate

                                required property int index
                                readonly property var modelData: gaugeRow.gauges[index]

                                objectName: "gauge_" + modelData.id
                                Layout.fillWidth: true
                                Layout.preferredHeight: 230
                                currentValue: bandwidthData.count > 0 ? bandwidthData.get(0)[modelData.id] : 0
                                gaugeText: modelData.fillText
                                gradStartColor: modelData.gradStart
                                gradEndColor: modelData.gradEnd
                                isTestFinished: popup.isTestFinished
                            }
                        }
                    }

                    Loader {
                        id: errorLoader

                        objectName: "errorLoader"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        active: popup.testFailed
                        visible: active

                        sourceComponent: ColumnLayout {
                            spacing: 8

                            Rectangle {
                                Layout.alignment: Qt.AlignHCenter
                                Layout.preferredWidth: 60
                                Layout.preferredHeight: 60
                                radius: 30
                                color: "transparent"
                                border.color: "#212630"
                                border.width: 1

                                Text {
                                    anchors.centerIn: parent
                                    text: "\ue36a"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 26
                                    color: "#878D97"
                                }
                            }

                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                Layout.topMargin: 16
                                text: qsTr("Test failed")
                                color: "#EBECED"
                                font.pixelSize: 18
                                font.weight: 600
                            }

                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                Layout.fillWidth: true
                                Layout.bottomMargin: 16
                                text: qsTr("It could be a network issue or a temporary error.")
                                color: "#C6C8CB"
                                font.pixelSize: 14
                                wrapMode: Text.WordWrap
                                horizontalAlignment: Text.AlignHCenter
                            }

                            Button {
                                id: retryButton

                                objectName: "retryButton"
                                Layout.alignment: Qt.AlignHCenter
                                Layout.bottomMargin: 16
                                text: qsTr("Retry")
                                implicitWidth: retryButtonText.implicitWidth + 28
                                implicitHeight: 40
                                onClicked: {
                                    TrackManager.track(TrackReasons.TRAFFIC_SHAPER_SPEEDTEST_RETRY_CLICKED);
                                    popup.testFailed = false;
                                    popup.isTestFinished = false;
                                    popup.startTest(popup.isScanerMode);
                                }

                                HoverHandler {
                                    cursorShape: Qt.PointingHandCursor
                                }

                                background: Rectangle {
                                    radius: 6
                                    border.width: 1
                                    border.color: "#313741"
                                    color: retryButton.hovered ? "#EC4046" : "transparent"
                                }

                                contentItem: Text {
                                    id: retryButtonText

                                    text: qsTr("Retry")
                                    color: "#EBECED"
                                    font.pixelSize: 14
                                    font.weight: 500
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }
                            }
                        }
                    }

                    RowLayout {
                        id: networkInfos

                        objectName: "networkInfos"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 22
                        Layout.alignment: Qt.AlignCenter
                        spacing: 12

                        Rectangle {
                            objectName: "primaryNetworkTag"
                            visible: popup.isBandwidthDataSet && popup.isMultiInternetEnabled
                            implicitWidth: 107
                            implicitHeight: networkInfos.height
                            radius: 4
                            color: "transparent"
                            border.width: 1
                            border.color: "#313741"

                            Text {
                                anchors.centerIn: parent
                                text: qsTr("Primary network")
                                font.pixelSize: 14
                                color: "#878D97"
                            }
                        }

                        Rectangle {
                            visible: popup.isBandwidthDataSet && popup.isMultiInternetEnabled
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: networkInfos.height
                            color: "#242933"
                        }

                        NetworkDetailLabel {
                            objectName: "ispLabel"
                            text: bandwidthData.count > 0 ? bandwidthData.get(0).isp : " - "
                        }

                        Rectangle {
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: networkInfos.height
                            color: "#242933"
                        }

                        Label {
                            objectName: "ipLabel"
                            text: bandwidthData.count > 0 ? bandwidthData.get(0).ip : " - "
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            color: "#878D97"
                        }

                        Rectangle {
                            Layout.preferredWidth: 1
                            Layout.preferredHeight: networkInfos.height
                            color: "#242933"
                        }

                        NetworkDetailLabel {
                            objectName: "interfaceLabel"
                            text: bandwidthData.count > 0 ? bandwidthData.get(0).interfaceName : " - "
                        }
                    }
                }
            }

            Rectangle {
                id: inaccurateDataSection

                property bool expanded: false

                objectName: "inaccurateDataSection"
                visible: popup.isTestFinished && !popup.isScanerMode
                Layout.preferredWidth: page1Item.width
                Layout.bottomMargin: 24
                implicitHeight: inaccurateDataSection.expanded ? contentColInaccurate.implicitHeight + 32 : 100
                radius: 8
                border.width: 1
                border.color: "#2A2F3A"
                color: inaccurateDataMouseArea.containsMouse ? "#242933" : "transparent"
                clip: true

                Behavior on implicitHeight {
                    NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
                }

                MouseArea {
                    id: inaccurateDataMouseArea

                    objectName: "inaccurateDataMouseArea"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: inaccurateDataSection.expanded = !inaccurateDataSection.expanded
                }

                ColumnLayout {
                    id: contentColInaccurate

                    anchors.fill: parent
                    anchors.margins: 16
                    spacing: 12

                    RowLayout {
                        id: rowLayoutHeader

                        Layout.fillWidth: true

                        Text {
                            objectName: "manualTitle"
                            Layout.fillWidth: true
                            text: popup.testFailed ? qsTr("Do you want to set it manually?") : qsTr("Inaccurate data?")
                            font.pixelSize: 16
                            font.bold: true
                            color: "#EBECED"
                        }

                        Text {
                            id: iconChevronDown

                            Layout.alignment: Qt.AlignRight
                            Layout.rightMargin: 8
                            text: "\uf078"
                            font.family: main.fontAwesome
                            font.pixelSize: 14
                            color: "#EBECED"
                            antialiasing: true
                            rotation: inaccurateDataSection.expanded ? 180 : 0

                            Behavior on rotation {
                                NumberAnimation { duration: 200; easing.type: Easing.InOutQuad }
                            }
                        }
                    }

                    Text {
                        id: detailsText

                        Layout.fillWidth: true
                        text: popup.testFailed ? qsTr("The test failed. You can manually set your download and upload to continue.")
                                               : qsTr("You can manually set the download and upload bandwidth for your connection.")
                        font.pixelSize: 14
                        color: "#EBECED"
                        wrapMode: Text.WordWrap
                    }

                    RowLayout {
                        visible: inaccurateDataSection.expanded
                        Layout.fillWidth: true
                        spacing: 12

                        ManualBandwidthField {
                            id: textFieldSearchDownloadReal

                            objectName: "textFieldSearchDownloadReal"
                            placeholderText: qsTr("Download (Mbps)")
                            text: page1Item.manualDownload
                            invalid: popup.manualMbps(page1Item.manualDownload) < 0
                            onTextChanged: page1Item.manualDownload = textFieldSearchDownloadReal.text
                        }

                        ManualBandwidthField {
                            id: textFieldSearchUploadReal

                            objectName: "textFieldSearchUploadReal"
                            Layout.leftMargin: 8
                            placeholderText: qsTr("Upload (Mbps)")
                            text: page1Item.manualUpload
                            invalid: popup.manualMbps(page1Item.manualUpload) < 0
                            onTextChanged: page1Item.manualUpload = textFieldSearchUploadReal.text
                        }
                    }

                    Item {
                        visible: inaccurateDataSection.expanded
                        Layout.preferredWidth: contentColInaccurate.width
                        Layout.preferredHeight: warningLayout.implicitHeight + 32

                        Rectangle {
                            id: warningRectangle

                            anchors.fill: parent
                            radius: 4
                            color: "#EED80E"
                            opacity: 0.1
                        }

                        RowLayout {
                            id: warningLayout

                            anchors.fill: parent
                            anchors.margins: 16
                            spacing: 10

                            Text {
                                Layout.alignment: Qt.AlignTop
                                text: "\uf06a"
                                font.family: main.fontAwesome
                                font.pixelSize: 16
                                color: "#EED80E"
                            }

                            Text {
                                id: attentionHeader

                                Layout.fillWidth: true
                                text: qsTr("Do not enter values higher than your real bandwidth. This may negatively affect prioritization.")
                                font.pixelSize: 14
                                color: "#EED80E"
                                wrapMode: Text.WordWrap
                            }
                        }

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            onClicked: function (mouse) { mouse.accepted = true; }
                        }
                    }
                }
            }
        }
    }
}
