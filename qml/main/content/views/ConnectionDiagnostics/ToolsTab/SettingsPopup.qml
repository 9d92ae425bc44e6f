import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The tools' settings dialog: the probe interval of the tool it serves, the MTR probe size and
// the TCPing port, as texts checked live against their limits. It only validates; its host loads
// the stored values on opening and stores or resets them on the two footer buttons. Closing it
// in any way puts back the values it was loaded with.
Dialog {
    id: settingsPopup

    property bool isMtr: false
    property bool isTcp: false
    property bool showPingSize: true
    property bool showTcpPort: false

    property alias intervalMs: intervalText.text
    property alias pingSizeBytes: pingSizeText.text
    property alias tcpPort: tcpPortText.text
    property string portMode: "auto"

    readonly property int defaultMtrIntervalMs: ScannerController.defaultMtrIntervalMs
    readonly property int defaultPingIntervalMs: ScannerController.defaultPingIntervalMs
    readonly property int defaultTcpPingIntervalMs: ScannerController.defaultTcpPingIntervalMs
    readonly property int defaultTcpPort: ScannerController.defaultTcpPort
    readonly property int defaultPingSizeBytes: 64
    readonly property int toolDefaultIntervalMs: settingsPopup.isMtr ? settingsPopup.defaultMtrIntervalMs
                                               : settingsPopup.isTcp ? settingsPopup.defaultTcpPingIntervalMs
                                                                     : settingsPopup.defaultPingIntervalMs

    property string initialIntervalMs: String(settingsPopup.toolDefaultIntervalMs)
    property string initialPingSizeBytes: String(settingsPopup.defaultPingSizeBytes)
    property string initialTcpPort: ""
    property string initialPortMode: "auto"

    readonly property int minIntervalMs: 500
    readonly property int maxIntervalMs: 4000
    readonly property int minPingSizeBytes: 1
    readonly property int maxPingSizeBytes: 1472
    readonly property int minTcpPort: 1
    readonly property int maxTcpPort: 65535

    readonly property var portModeOptions: [
        { id: "auto", label: qsTr("Auto detect") },
        { id: "custom", label: qsTr("Custom") }
    ]

    readonly property string intervalErrorText: settingsPopup.buildIntervalErrorText()
    readonly property bool intervalHasError: settingsPopup.intervalErrorText.length > 0
    readonly property string pingSizeErrorText: settingsPopup.showPingSize
                                                ? settingsPopup.buildPingSizeErrorText() : ""
    readonly property bool pingSizeHasError: settingsPopup.pingSizeErrorText.length > 0
    readonly property string tcpPortErrorText: settingsPopup.showTcpPort && settingsPopup.portMode === "custom"
                                               ? settingsPopup.buildTcpPortErrorText() : ""
    readonly property bool tcpPortHasError: settingsPopup.tcpPortErrorText.length > 0
    readonly property string validationMessage: settingsPopup.buildValidationMessage()
    readonly property bool hasChanges: {
        if (settingsPopup.intervalMs !== settingsPopup.initialIntervalMs)
            return true;
        if (settingsPopup.showPingSize && settingsPopup.pingSizeBytes !== settingsPopup.initialPingSizeBytes)
            return true;
        if (settingsPopup.showTcpPort && settingsPopup.portMode !== settingsPopup.initialPortMode)
            return true;
        return settingsPopup.showTcpPort && settingsPopup.portMode === "custom"
                && settingsPopup.tcpPort !== settingsPopup.initialTcpPort;
    }

    property string buttonLeftText: qsTr("Clear all")
    property string buttonRightText: qsTr("Done")
    property string buttonRightIcon: ""
    property bool isRightButtonLoading: false
    property bool isLeftButtonFocused: false

    component SettingRow: RowLayout {
        property alias label: rowLabel.text

        Layout.fillWidth: true
        spacing: 24

        Text {
            id: rowLabel

            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 14
            Layout.alignment: Qt.AlignVCenter
        }

        Item {
            Layout.fillWidth: true
        }
    }

    component SettingField: VelquorTextField {
        id: fieldRoot

        labelText: ""
        errorMessage: ""
        validatorRegex: /^\d*$/
        topPadding: 0
        bottomPadding: 0
        bgDefault: "#242933"
        bgHover: "#242933"
        Layout.preferredWidth: 220
        Layout.preferredHeight: 48
        Keys.onTabPressed: settingsPopup.focusNeighbour(fieldRoot, 1)
        Keys.onBacktabPressed: settingsPopup.focusNeighbour(fieldRoot, -1)
    }

    signal leftButtonClicked()
    signal rightButtonClicked()

    function parseNumber(value) {
        var text = String(value ? value : "").trim();
        var n = parseInt(text, 10);
        return isFinite(n) ? n : NaN;
    }

    function normalizeValue(value, fallbackValue, minimumValue) {
        var n = settingsPopup.parseNumber(value);
        return isFinite(n) && n >= minimumValue ? String(n) : String(fallbackValue);
    }

    // The shared steps of the interval and ping size checks.
    function rangeError(value, minimum, maximum, invalidText, lowText, highText) {
        var text = (value ? String(value) : "").trim();
        var n = settingsPopup.parseNumber(text);
        if (text === "" || !/^\d+$/.test(text) || !isFinite(n))
            return invalidText;
        if (n < minimum)
            return lowText;
        if (n > maximum)
            return highText;
        return "";
    }

    function buildIntervalErrorText() {
        return settingsPopup.rangeError(settingsPopup.intervalMs, settingsPopup.minIntervalMs,
                                        settingsPopup.maxIntervalMs,
                                        qsTr("Please enter a valid interval in milliseconds."),
                                        qsTr("Interval should be at least %1ms").arg(settingsPopup.minIntervalMs),
                                        qsTr("Interval should be lower than %1ms").arg(settingsPopup.maxIntervalMs));
    }

    function buildPingSizeErrorText() {
        return settingsPopup.rangeError(settingsPopup.pingSizeBytes, settingsPopup.minPingSizeBytes,
                                        settingsPopup.maxPingSizeBytes,
                                        qsTr("Please enter a valid ping size in bytes."),
                                        qsTr("Ping size should be at least %1 B").arg(settingsPopup.minPingSizeBytes),
                                        qsTr("Ping size should be lower than %1 B").arg(settingsPopup.maxPingSizeBytes));
    }

    function buildTcpPortErrorText() {
        var text = (settingsPopup.tcpPort ? String(settingsPopup.tcpPort) : "").trim();
        if (text === "")
            return qsTr("Please enter a port number.");
        var wrong = qsTr("Port must be a number between %1 and %2.").arg(settingsPopup.minTcpPort)
                .arg(settingsPopup.maxTcpPort);
        if (!/^\d+$/.test(text))
            return wrong;
        var n = settingsPopup.parseNumber(text);
        if (!isFinite(n) || n < settingsPopup.minTcpPort || n > settingsPopup.maxTcpPort)
            return wrong;
        return "";
    }

    function buildValidationMessage() {
        var messages = [];
        if (settingsPopup.intervalErrorText !== "")
            messages.push(settingsPopup.intervalErrorText);
        if (settingsPopup.showPingSize && settingsPopup.pingSizeErrorText !== "")
            messages.push(settingsPopup.pingSizeErrorText);
        if (settingsPopup.showTcpPort && settingsPopup.tcpPortErrorText !== "")
            messages.push(settingsPopup.tcpPortErrorText);
        if (messages.length === 0)
            return "";
        if (messages.length === 1)
            return messages[0];
        return qsTr("%1\nand %2").arg(messages[0]).arg(messages[1]);
    }

    function loadValues(intervalValue, pingSizeValue, tcpPortValue) {
        settingsPopup.initialIntervalMs = settingsPopup.normalizeValue(
                    intervalValue, settingsPopup.toolDefaultIntervalMs, settingsPopup.minIntervalMs);
        settingsPopup.initialPingSizeBytes = settingsPopup.normalizeValue(
                    pingSizeValue, settingsPopup.defaultPingSizeBytes, settingsPopup.minPingSizeBytes);
        var p = settingsPopup.parseNumber(tcpPortValue);
        var custom = isFinite(p) && p > 0;
        settingsPopup.initialTcpPort = custom ? String(p) : "";
        settingsPopup.initialPortMode = custom ? "custom" : "auto";
        intervalText.text = settingsPopup.initialIntervalMs;
        pingSizeText.text = settingsPopup.initialPingSizeBytes;
        tcpPortText.text = settingsPopup.initialTcpPort;
        settingsPopup.portMode = settingsPopup.initialPortMode;
    }

    // The next visible, enabled control after (step 1) or before (step -1) `from` in the tab
    // order; wraps round to the buttons.
    function focusNeighbour(from, step) {
        var order = [intervalText, pingSizeText, portModeCombo, tcpPortText, leftButton, rightButton];
        var at = order.indexOf(from);
        for (var n = 1; n < order.length; ++n) {
            var next = order[(at + step * n + order.length * n) % order.length];
            if (next.visible && next.enabled) {
                next.forceActiveFocus(step > 0 ? Qt.TabFocusReason : Qt.BacktabFocusReason);
                return;
            }
        }
    }

    function otherButton(button) {
        var other = button === leftButton ? rightButton : leftButton;
        if (other.visible && other.enabled)
            other.forceActiveFocus(Qt.TabFocusReason);
    }

    width: 460
    height: backgroundItem.implicitHeight
    padding: 0
    modal: true
    focus: true
    anchors.centerIn: Overlay.overlay
    closePolicy: Popup.CloseOnEscape
    header: null
    footer: null

    // The one layer that dims the window behind the dialog. The popup sets its dimming item's
    // opacity to 1 as it opens, so the 0.6 is held by a rectangle inside that item: set on the
    // item itself it would turn the window behind black.
    Overlay.modal: Item {
        objectName: "settingsDimming"

        Rectangle {
            objectName: "settingsDimmingLayer"
            anchors.fill: parent
            color: "#000000"
            opacity: 0.6
        }
    }

    // The box shows the mode whoever set it: a pick, loadValues or the reset on closing.
    onPortModeChanged: portModeCombo.currentIndex = settingsPopup.portMode === "custom" ? 1 : 0

    onOpened: {
        if (settingsPopup.isLeftButtonFocused)
            leftButton.forceActiveFocus();
        else
            rightButton.forceActiveFocus();
    }

    onClosed: {
        intervalText.text = settingsPopup.initialIntervalMs;
        pingSizeText.text = settingsPopup.initialPingSizeBytes;
        tcpPortText.text = settingsPopup.initialTcpPort;
        settingsPopup.portMode = settingsPopup.initialPortMode;
    }

    // The frame only draws; the controls are the dialog's content, which is what takes the
    // pointer and the keys inside a popup.
    background: Rectangle {
        id: backgroundItem

        objectName: "settingsBackground"
        color: "#191D24"
        radius: 8
        implicitWidth: 460
        implicitHeight: layout.implicitHeight
    }

    contentItem: ColumnLayout {
        id: layout

        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 56

            Text {
                anchors.left: parent.left
                anchors.leftMargin: 24
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Settings")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
            }

            Item {
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.verticalCenter: parent.verticalCenter
                width: 20
                height: 20

                Text {
                    anchors.centerIn: parent
                    text: "\uf00d"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#8B9099"
                }

                MouseArea {
                    objectName: "settingsCloseArea"
                    anchors.fill: parent
                    anchors.margins: -8
                    cursorShape: Qt.PointingHandCursor
                    onClicked: settingsPopup.close()
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.topMargin: 20
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            spacing: 16

            SettingRow {
                label: qsTr("Interval")

                SettingField {
                    id: intervalText

                    objectName: "intervalText"
                    text: String(settingsPopup.toolDefaultIntervalMs)
                    unity: "ms"
                }
            }

            SettingRow {
                label: qsTr("Ping size")
                visible: settingsPopup.showPingSize

                SettingField {
                    id: pingSizeText

                    objectName: "pingSizeText"
                    text: String(settingsPopup.defaultPingSizeBytes)
                    unity: "B"
                }
            }

            SettingRow {
                label: qsTr("Port")
                visible: settingsPopup.showTcpPort

                Velquor_ComboBox {
                    id: portModeCombo

                    objectName: "portModeCombo"
                    model: settingsPopup.portModeOptions
                    textRole: "label"
                    valueRole: "id"
                    showValueInButton: false
                    backgroundColor: "#242933"
                    checkedColor: "#242933"
                    selectedColor: "#191D24"
                    currentIndex: 0
                    Layout.preferredWidth: 220
                    Layout.preferredHeight: 48
                    Keys.onTabPressed: settingsPopup.focusNeighbour(portModeCombo, 1)
                    Keys.onBacktabPressed: settingsPopup.focusNeighbour(portModeCombo, -1)
                    onActivated: function (index) {
                        settingsPopup.portMode = settingsPopup.portModeOptions[portModeCombo.currentIndex].id;
                    }
                }
            }

            SettingRow {
                label: qsTr("Custom port")
                visible: settingsPopup.showTcpPort && settingsPopup.portMode === "custom"

                SettingField {
                    id: tcpPortText

                    objectName: "tcpPortText"
                    text: ""
                    placeholderText: qsTr("Port number")
                    placeholderTextColor: "#8B9099"
                }
            }

            InlineMessage {
                id: validationWarning

                objectName: "validationWarning"
                messageType: InlineMessage.Type.Error
                text: settingsPopup.validationMessage
                spacing: 8
                visible: settingsPopup.validationMessage.length > 0
                Layout.fillWidth: true
                Layout.preferredHeight: 56
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 72
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            spacing: 16

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: leftButton

                objectName: "leftButton"
                visible: settingsPopup.buttonLeftText !== ""
                focus: settingsPopup.isLeftButtonFocused
                topPadding: 10
                bottomPadding: 10
                leftPadding: 15
                rightPadding: 15
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
                onClicked: settingsPopup.leftButtonClicked()
                Keys.onTabPressed: settingsPopup.otherButton(leftButton)
                Keys.onBacktabPressed: settingsPopup.otherButton(leftButton)
                Keys.onEnterPressed: settingsPopup.leftButtonClicked()

                HoverHandler {
                    id: leftButtonHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    color: leftButtonHoverHandler.hovered ? "#242933" : "transparent"
                }

                contentItem: Text {
                    text: settingsPopup.buttonLeftText
                    color: "#EBECED"
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Button {
                id: rightButton

                readonly property bool dimmed: !rightButton.enabled || settingsPopup.isRightButtonLoading

                objectName: "rightButton"
                visible: settingsPopup.buttonRightText !== ""
                enabled: !settingsPopup.isRightButtonLoading && settingsPopup.validationMessage === ""
                focus: !settingsPopup.isLeftButtonFocused
                topPadding: 10
                bottomPadding: 10
                leftPadding: 15
                rightPadding: 15
                Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                onClicked: settingsPopup.rightButtonClicked()
                Keys.onTabPressed: settingsPopup.otherButton(rightButton)
                Keys.onBacktabPressed: settingsPopup.otherButton(rightButton)
                Keys.onEnterPressed: {
                    if (rightButton.enabled)
                        settingsPopup.rightButtonClicked();
                }

                HoverHandler {
                    id: rightButtonHoverHandler

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    color: rightButton.dimmed ? "#242933"
                                              : rightButtonHoverHandler.hovered ? "#EC4046" : "#F52929"
                }

                contentItem: Row {
                    spacing: 8

                    Image {
                        id: rightButtonLoadingIcon

                        anchors.verticalCenter: parent.verticalCenter
                        source: "qrc:/qt/qml/velquor/content/assets/images/loading-white-circle.svg"
                        sourceSize.width: 16
                        sourceSize.height: 16
                        width: 16
                        height: 16
                        smooth: true
                        transformOrigin: Item.Center
                        visible: settingsPopup.isRightButtonLoading

                        RotationAnimation on rotation {
                            from: 0
                            to: 360
                            duration: 900
                            loops: Animation.Infinite
                            paused: running && !UserPresence.drawingAllowed
                            direction: RotationAnimation.Clockwise
                            running: settingsPopup.isRightButtonLoading
                        }
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: settingsPopup.buttonRightText
                        color: rightButton.dimmed ? "#555C68" : "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: Font.DemiBold
                    }

                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: settingsPopup.buttonRightIcon !== ""
                        text: settingsPopup.buttonRightIcon
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: rightButton.enabled ? "#EBECED" : "#555C68"
                    }
                }
            }
        }
    }
}
