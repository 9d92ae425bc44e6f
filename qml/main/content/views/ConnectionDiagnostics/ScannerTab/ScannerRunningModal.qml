import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Speedtest
import velquor

// Follows a scan of several tests while it runs: a bar with one cell per step, a ring around the
// current step's icon, its title and a detail line that changes every two seconds (the speed
// test's own phases while it runs). It starts the scan when it opens; Cancel stops it, and at the
// end the results button leads on (or, after a failure, closes it).
Dialog {
    id: root

    property int stepIndex: 0
    property bool scannerFailed: false
    property var scannerStepsModel: [
        { step: "", icon: "", iconSvg: "/qt/qml/velquor/content/assets/images/icons/pointer-globe.svg",
          info: qsTr("Verifying DNS Resolution"), checked: dnsTest,
          infoDetails: [{ text: qsTr("Checking DNS server response time...") },
                        { text: qsTr("Measuring average DNS resolution speed...") },
                        { text: qsTr("Assessing server location...") }] },
        { step: "", icon: "\uf6ff", info: qsTr("Checking Protocol Latency"), checked: pingTest,
          infoDetails: [{ text: qsTr("Measuring jitter to assess data transmission...") },
                        { text: qsTr("Checking average latency for each protocol...") },
                        { text: qsTr("Tracking packet transmission rates...") },
                        { text: qsTr("Measuring packet loss to detect connection...") }] },
        { step: "", icon: "\uf626", info: qsTr("Measuring Connection Performance"), checked: speedTest,
          infoDetails: [{ text: qsTr("Measuring bufferbloat ...") },
                        { text: qsTr("Checking latency under no load, download, and upload...") },
                        { text: qsTr("Analyzing performance for browsing, calls, and gaming...") },
                        { text: qsTr("Measuring download speed for data transfer...") },
                        { text: qsTr("Verifying upload speed...") }] },
        { step: "", icon: "\ue5df", info: qsTr("Analyzing Data Routing"), checked: mtrTest,
          infoDetails: [{ text: qsTr("Measuring each route's latency...") },
                        { text: qsTr("Tracking packet loss at each hop...") },
                        { text: qsTr("Monitoring sent and received data...") },
                        { text: qsTr("Evaluating response times...") },
                        { text: qsTr("Identifying routes with high latency...") }] },
        { step: "", icon: "\uf59c", info: qsTr("Scanner completed"), checked: true,
          infoDetails: [{ text: qsTr("Check out your results now") }] }
    ]
    readonly property var filteredSteps: root.scannerStepsModel.filter(function (entry) { return entry.checked; })
    readonly property int finalIndex: root.filteredSteps.length - 1
    readonly property bool atFinalStep: root.stepIndex === root.finalIndex
    readonly property var currentStep: root.filteredSteps[root.stepIndex]

    signal viewResultsClicked()

    function detailText(step, index) {
        var details = step ? step.infoDetails : [];
        return details && details.length > index ? details[index].text : "";
    }

    // The bar: to the middle of the current step's cell, the whole track at the final step.
    function barWidth(trackWidth) {
        var n = root.filteredSteps.length;
        var cells = repeater.count > 0 ? repeater.count : n;
        if (root.atFinalStep)
            return trackWidth / n * (root.stepIndex + 1);
        return trackWidth / n * (root.stepIndex + 1) - (trackWidth / cells) / 2;
    }

    width: 580
    height: 350
    padding: 0
    anchors.centerIn: parent
    closePolicy: Popup.NoAutoClose
    modal: false

    background: Rectangle {
        color: "#111317"
        radius: 8
    }

    onOpened: ScannerController.start(dnsTest, pingTest, speedTest, mtrTest)

    // The step is read from the list here: the `currentStep` binding may not have followed yet.
    onStepIndexChanged: infoDetails.text = root.detailText(root.filteredSteps[root.stepIndex], 0)

    Connections {
        target: ScannerController

        function onErrorOccurred(test, error) {
            root.scannerFailed = true;
            infoDetails.text = error;
        }

        function onFinished() {
            root.stepIndex = root.finalIndex;
        }

        function onSpeedtestStateChanged(state) {
            switch (state) {
            case Speedtest.FetchConfig:
                infoDetailsTimer.stop();
                infoDetails.text = qsTr("Fetching configuration...");
                break;
            case Speedtest.FetchServers:
                infoDetails.text = qsTr("Fetching servers list...");
                break;
            case Speedtest.FindBestServer:
                infoDetails.text = qsTr("Selecting best server based on ping...");
                break;
            case Speedtest.BufferbloatPreTest:
                infoDetails.text = qsTr("Starting bufferbloat test...");
                break;
            case Speedtest.DownloadPreTest:
                infoDetails.text = qsTr("Starting download test...");
                break;
            case Speedtest.DownloadTest:
                infoDetails.text = qsTr("Testing download speed...");
                break;
            case Speedtest.UploadPreTest:
                infoDetails.text = qsTr("Starting upload test...");
                break;
            case Speedtest.UploadTest:
                infoDetails.text = qsTr("Testing upload speed...");
                break;
            case Speedtest.Done:
                infoDetailsTimer.start();
                break;
            }
        }

        function onTestDone(test, result) {
            var outcome = result ? result.result : undefined;
            if (!outcome || typeof outcome !== "object" || Object.keys(outcome).length === 0)
                return;
            if (root.atFinalStep)
                return;
            root.stepIndex += 1;
            infoDetailsTimer.restart();
            infoDetailsTimer.textIndex = 0;
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        ColumnLayout {
            Layout.preferredHeight: 56
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignHCenter

            Rectangle {
                id: track

                objectName: "scanTrack"
                width: 440
                height: 12
                color: "#242933"
                radius: height / 2
                Layout.preferredWidth: 440
                Layout.preferredHeight: 12
                Layout.topMargin: 3
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter

                Rectangle {
                    id: bar

                    objectName: "scanBar"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    height: parent.height
                    radius: height / 2
                    color: root.scannerFailed ? "#555C68" : "#F52929"
                    width: root.barWidth(track.width)

                    Behavior on width {
                        NumberAnimation { duration: 200 }
                    }

                    Rectangle {
                        anchors.right: parent.right
                        anchors.rightMargin: 1.5
                        anchors.verticalCenter: parent.verticalCenter
                        height: parent.height * 0.75
                        width: height
                        radius: height / 2
                        color: root.scannerFailed ? "#878D97" : "#EBECED"
                    }
                }

                Row {
                    anchors.top: parent.bottom
                    anchors.topMargin: 8
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: 10

                    Repeater {
                        id: repeater

                        model: root.filteredSteps

                        Rectangle {
                            id: stepCell

                            required property var modelData

                            color: "transparent"
                            width: track.width / repeater.count
                            height: 10

                            Label {
                                id: stepLabel

                                anchors.centerIn: parent
                                width: parent.width
                                text: stepCell.modelData.step
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.weight: 700
                                font.pixelSize: 14

                                HoverHandler {
                                    id: stepToolTipHover

                                    enabled: stepLabel.truncated
                                    cursorShape: Qt.PointingHandCursor
                                }

                                VelquorToolTip {
                                    title: Scripts.escapeMarkup(stepLabel.text)
                                    visible: stepLabel.truncated && stepToolTipHover.hovered
                                }
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        Item {
            Layout.preferredWidth: 64
            Layout.preferredHeight: 64
            Layout.topMargin: 27
            Layout.alignment: Qt.AlignHCenter

            Image {
                id: loadingLogo

                objectName: "loadingLogo"
                anchors.centerIn: parent
                smooth: true
                source: root.scannerFailed || root.atFinalStep
                        ? "qrc:/qt/qml/velquor/content/assets/images/loading-gray-fail.png"
                        : "qrc:/qt/qml/velquor/content/assets/images/loading-red-circle.png"

                RotationAnimation on rotation {
                    id: rotationAnimation

                    from: 0
                    to: 360
                    duration: 4500
                    loops: Animation.Infinite
                    paused: running && !UserPresence.drawingAllowed
                    running: !root.scannerFailed && !root.atFinalStep
                }
            }

            Label {
                objectName: "scanStepIcon"
                anchors.centerIn: parent
                text: root.scannerFailed ? "\ue36a" : (root.currentStep ? root.currentStep.icon : "")
                color: "#878D97"
                font.family: main.fontAwesome
                font.weight: 600
                font.pixelSize: 27
            }

            Loader {
                objectName: "scanStepImage"
                anchors.centerIn: parent
                active: !!root.currentStep && root.currentStep.icon === ""
                visible: active

                sourceComponent: ToolButton {
                    enabled: false
                    hoverEnabled: false
                    icon.width: 27
                    icon.height: 27
                    icon.color: "#878D97"
                    icon.source: root.currentStep ? root.currentStep.iconSvg : ""
                    background: Item {}
                }
            }
        }

        Label {
            objectName: "scanTitle"
            text: root.scannerFailed ? qsTr("Scanner failed!") : (root.currentStep ? root.currentStep.info : "")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 700
            font.pixelSize: 18
            Layout.topMargin: 19
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            id: infoDetails

            objectName: "scanDetails"
            text: root.scannerFailed ? qsTr("Scanner failed!") : root.detailText(root.currentStep, 0)
            // Error texts come from the tests.
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 16
            Layout.fillWidth: true
            Layout.leftMargin: 30
            Layout.rightMargin: 30
            Layout.topMargin: 8
            Layout.bottomMargin: 17
            Layout.preferredHeight: 60
            Layout.alignment: Qt.AlignHCenter

            Timer {
                id: infoDetailsTimer

                property int textIndex: 0

                interval: 2000
                repeat: true
                running: !root.scannerFailed

                onTriggered: {
                    infoDetailsTimer.textIndex += 1;
                    if (root.stepIndex >= root.finalIndex) {
                        infoDetailsTimer.stop();
                        return;
                    }
                    var step = root.filteredSteps[root.stepIndex];
                    var details = step ? step.infoDetails : [];
                    if (infoDetailsTimer.textIndex >= details.length)
                        infoDetailsTimer.textIndex = 0;
                    infoDetails.text = root.detailText(step, infoDetailsTimer.textIndex);
                }
            }
        }

        Rectangle {
            color: "#242933"
            Layout.fillWidth: true
            Layout.preferredHeight: 1
        }

        RowLayout {
            id: contentRow

            spacing: 16
            Layout.preferredHeight: 76
            Layout.fillWidth: true

            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            ToolButton {
                id: cancelButton

                objectName: "scanCancelButton"
                visible: !root.atFinalStep
                Layout.preferredHeight: 44
                Layout.preferredWidth: cancelText.implicitWidth + 28
                Layout.alignment: Qt.AlignVCenter

                contentItem: Text {
                    id: cancelText

                    text: qsTr("Cancel")
                    leftPadding: 8
                    rightPadding: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Ubuntu"
                    font.weight: 500
                    font.pixelSize: 14
                    color: cancelButton.hovered ? "#EBECED" : "#878D97"
                }

                background: Rectangle {
                    radius: 8
                    color: cancelButton.hovered ? "#242933" : "transparent"
                }

                HoverHandler {
                    id: cancelButtonHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: {
                    root.scannerFailed = true;
                    ScannerController.stop();
                    diagnosticsPage.scannerTabState = "initialPage";
                    root.close();
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_WIZARD_CANCEL_CLICKED);
                }
            }

            ToolButton {
                id: viewResultsButton

                objectName: "scanViewResultsButton"
                enabled: root.atFinalStep
                Layout.preferredHeight: 44
                Layout.preferredWidth: viewResultsButtonText.implicitWidth + 38
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignVCenter

                contentItem: Text {
                    id: viewResultsButtonText

                    objectName: "viewResultsButtonText"
                    text: root.scannerFailed ? qsTr("Close") : qsTr("View results")
                    leftPadding: 8
                    rightPadding: 8
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    font.family: "Ubuntu"
                    font.weight: 500
                    font.pixelSize: 14
                    color: "#EBECED"
                    opacity: viewResultsButton.enabled ? 1 : 0.15
                }

                background: Rectangle {
                    radius: 8
                    color: !viewResultsButton.enabled ? "#242933"
                                                      : viewResultsButton.hovered ? "#EC4046" : "#F52929"
                    opacity: viewResultsButton.pressed ? 0.4 : 1

                    Behavior on opacity {
                        NumberAnimation { duration: 100 }
                    }
                }

                HoverHandler {
                    id: viewResultsHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: {
                    root.viewResultsClicked();
                    root.close();
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_SCANNER_RESULTS_VIEWED);
                }
            }
        }
    }
}
