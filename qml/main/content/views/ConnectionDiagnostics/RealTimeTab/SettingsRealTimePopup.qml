import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// How the monitoring target in view is measured: the protocol of the internet or gateway
// target, the two internet hosts, and the cloud region. Every choice is written to the
// diagnostics controller at once; its change signal confirms it (usage event and a success
// toast), and a write that stays unconfirmed for 800 ms shows a warning.
Popup {
    id: settingsRoot

    property var selectedServer: ({})
    property alias gatewayIp: gatewayHost.labelText

    readonly property real _r: main.resizeAspectRatio

    width: 688 * settingsRoot._r
    height: main.height
    x: parent ? parent.width - width : 0
    y: parent ? parent.y - navbarLoader.height : 0

    onClosed: main.overlay = false

    background: Rectangle {
        color: "#111317"
        radius: 20 * settingsRoot._r
    }

    enter: Transition {
        NumberAnimation {
            property: "x"
            from: settingsRoot.parent ? settingsRoot.parent.width : 0
            to: settingsRoot.parent ? settingsRoot.parent.width - settingsRoot.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            property: "x"
            from: settingsRoot.parent ? settingsRoot.parent.width - settingsRoot.width : 0
            to: settingsRoot.parent ? settingsRoot.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    QtObject {
        id: impl

        readonly property var anycastInternetHosts: {
            var hosts = DiagnosticsController.internetHosts;
            var list = [];
            for (var i = 0; i < hosts.length; ++i) {
                if (hosts[i].isAnyCast)
                    list.push(hosts[i]);
            }
            return list;
        }
        readonly property bool isInternetState: !!settingsRoot.selectedServer
                                                && settingsRoot.selectedServer.serverPropertyName === "internetServer"
        readonly property bool isGatewayState: !!settingsRoot.selectedServer
                                               && settingsRoot.selectedServer.serverPropertyName === "gatewayServer"
        readonly property bool isAwsState: !!settingsRoot.selectedServer
                                           && settingsRoot.selectedServer.serverPropertyName === "awsServer"
        property bool showSecondRow: false
        property bool firstRowHasEdit: false
        property bool firstRowHasHostDropDown: false

        // The controller confirms a change it takes; the value already in force it leaves as it
        // is, with no confirmation, so picking it again writes nothing and says nothing.
        function applyChange(inForce, wanted, applyFn) {
            if (inForce === wanted)
                return;
            _settingTimer.restart();
            applyFn();
        }

        function changeInternetProtocol(index) {
            const wanted = comboProtocol.getEnumValFromCurrent(index);
            impl.applyChange(DiagnosticsController.internetProtocol, wanted, function () {
                DiagnosticsController.internetProtocol = wanted;
            });
        }

        function changeGatewayProtocol(index) {
            const wanted = comboProtocol.getEnumValFromCurrent(index);
            impl.applyChange(DiagnosticsController.gatewayProtocol, wanted, function () {
                DiagnosticsController.gatewayProtocol = wanted;
            });
        }

        function onSettingConfirmed() {
            _settingTimer.stop();
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_REAL_TIME_MONITORING_SETTINGS_SAVED_SUBMIT);
            impl.showSuccessToast();
        }

        function showSuccessToast() {
            Snackbar.show("realtime-settings-updated", Snackbar.success, qsTr("Settings updated!"),
                          qsTr("Changes to protocol or hosts have been applied."));
        }

        function showErrorToast() {
            Snackbar.show("realtime-settings-error", Snackbar.warning, qsTr("Something went wrong!"),
                          qsTr("We couldn't apply your changes. Try again or contact support."));
        }

        function hostIndex(name) {
            var hosts = impl.anycastInternetHosts;
            for (var i = 0; i < hosts.length; ++i) {
                if (hosts[i].name === name)
                    return i;
            }
            return 0;
        }
    }

    Timer {
        id: _settingTimer

        objectName: "settingTimer"
        interval: 800
        repeat: false
        onTriggered: impl.showErrorToast()
    }

    Connections {
        target: DiagnosticsController
        enabled: settingsRoot.opened

        function onAwsEndpointChanged() {
            impl.onSettingConfirmed();
        }

        function onGatewayProtocolChanged() {
            impl.onSettingConfirmed();
        }

        function onInternetInternetHost1Changed() {
            impl.onSettingConfirmed();
        }

        function onInternetInternetHost2Changed() {
            impl.onSettingConfirmed();
        }

        function onInternetProtocolChanged() {
            impl.onSettingConfirmed();
        }

        // The settings did not take the change: its reason, at once.
        function onSettingRefused(reason) {
            _settingTimer.stop();
            Snackbar.show("realtime-settings-error", Snackbar.warning, qsTr("Something went wrong!"),
                          reason);
        }
    }

    StateGroup {
        states: [
            State {
                name: "Internet"
                when: impl.isInternetState
                PropertyChanges { target: impl; showSecondRow: true; firstRowHasEdit: false; firstRowHasHostDropDown: false }
                PropertyChanges { target: comboProtocol; model: ["TCP", "UDP", "ICMP"]; enabled: true }
            },
            State {
                name: "Gateway"
                when: impl.isGatewayState
                PropertyChanges { target: impl; showSecondRow: false; firstRowHasEdit: true; firstRowHasHostDropDown: false }
                PropertyChanges { target: comboProtocol; model: ["TCP", "ICMP"]; enabled: true }
            },
            State {
                name: "AWS"
                when: impl.isAwsState
                PropertyChanges { target: impl; showSecondRow: false; firstRowHasEdit: false; firstRowHasHostDropDown: true }
                PropertyChanges { target: comboProtocol; model: ["TCP"]; enabled: false }
            }
        ]
    }

    component HostBox: VQComboBoxWide {
        id: hostBox

        required property VQComboBoxWide otherBox
        property int listShift: 0
        property int rowSpacing: 16

        implicitHeight: 48
        model: impl.anycastInternetHosts
        displayText: currentIndex >= 0 && currentIndex < impl.anycastInternetHosts.length
                     ? impl.anycastInternetHosts[currentIndex].name : ""
        popup.width: hostBox.width + 50
        popup.x: hostBox.listShift

        // Wrapped by hand: an inline component does not wrap an object in a Component itself.
        delegate: Component {
            ItemDelegate {
                id: hostRow

                required property int index
                required property var modelData

                objectName: "hostRow"
                width: hostBox.down ? hostBox.popup.width : hostBox.width
                padding: 10
                enabled: hostRow.index !== hostBox.otherBox.currentIndex

                background: Rectangle {
                    radius: 4
                    color: hostRow.index === hostBox.highlightedIndex ? "#242933" : hostBox.backgroundColor
                }

                contentItem: RowLayout {
                    spacing: hostBox.rowSpacing

                    Text {
                        text: hostRow.modelData.name + " | " + hostRow.modelData.primaryIp + ", "
                              + hostRow.modelData.secondaryIp
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        color: hostRow.enabled ? hostBox.textColor : "#555C68"
                        elide: Text.ElideRight
                        verticalAlignment: Text.AlignVCenter
                        Layout.fillWidth: true
                    }

                    Text {
                        text: "\uf00c"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        color: hostBox.textColor
                        visible: hostRow.index === hostBox.currentIndex
                        Layout.preferredWidth: visible ? 20 : 0
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }

    contentItem: ColumnLayout {
        spacing: 27 * settingsRoot._r

        RowLayout {
            spacing: 16 * settingsRoot._r
            Layout.fillWidth: true
            Layout.preferredHeight: 36 * settingsRoot._r
            Layout.alignment: Qt.AlignTop
            Layout.margins: 24 * settingsRoot._r
            Layout.bottomMargin: 0

            Text {
                text: qsTr("Settings")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18 * settingsRoot._r
                font.weight: 500
                Layout.alignment: Qt.AlignVCenter
            }

            Text {
                objectName: "settingsSubtitle"
                text: settingsRoot.selectedServer && settingsRoot.selectedServer.serverName
                      ? settingsRoot.selectedServer.serverName : ""
                textFormat: Text.PlainText
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14 * settingsRoot._r
                font.weight: 400
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                id: closeRectangle

                objectName: "settingsCloseButton"
                width: 36
                height: 36
                color: "transparent"
                Layout.alignment: Qt.AlignTop

                Text {
                    anchors.centerIn: parent
                    text: "\ue59b"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    color: "#EBECED"
                }

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: settingsRoot.close()
                }
            }
        }

        Rectangle {
            id: area

            color: "transparent"
            radius: 6
            border.width: 1
            border.color: "#242933"
            clip: true
            Layout.fillWidth: true
            Layout.leftMargin: 24 * settingsRoot._r
            Layout.rightMargin: 24 * settingsRoot._r
            Layout.preferredHeight: areaColumn.childrenRect.height + 48

            ColumnLayout {
                id: areaColumn

                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.margins: 24 * settingsRoot._r
                spacing: 30

                Text {
                    text: qsTr("Configure protocol and hosts for measurements")
                    color: "#EBECED"
                    font.pixelSize: 16
                }

                RowLayout {
                    id: firstRow

                    spacing: 24
                    Layout.topMargin: 24
                    Layout.fillWidth: true

                    VQComboBoxWide {
                        id: comboProtocol

                        function getEnumValFromCurrent(index) {
                            var text = comboProtocol.textAt(index);
                            if (text === "ICMP")
                                return DiagnosticsController.Protocol.Icmp;
                            if (text === "TCP")
                                return DiagnosticsController.Protocol.Tcp;
                            if (text === "UDP")
                                return DiagnosticsController.Protocol.Udp;
                            return undefined;
                        }

                        function getStringFromEnum(enumValue) {
                            if (enumValue === DiagnosticsController.Protocol.Icmp)
                                return "ICMP";
                            if (enumValue === DiagnosticsController.Protocol.Tcp)
                                return "TCP";
                            if (enumValue === DiagnosticsController.Protocol.Udp)
                                return "UDP";
                            return undefined;
                        }

                        function selectTargetProtocol() {
                            var protocol = impl.isInternetState ? DiagnosticsController.internetProtocol
                                                                : DiagnosticsController.gatewayProtocol;
                            var text = comboProtocol.getStringFromEnum(protocol);
                            var entries = comboProtocol.model || [];
                            for (var i = 0; i < entries.length; ++i) {
                                if (entries[i] === text)
                                    comboProtocol.currentIndex = i;
                            }
                        }

                        objectName: "comboProtocol"
                        topText: qsTr("Protocol")
                        showIcon: true
                        iconCode: "\uf6ff"
                        implicitHeight: 48
                        model: []
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1

                        onModelChanged: comboProtocol.selectTargetProtocol()
                        onActivated: function (index) {
                            if (impl.isInternetState)
                                impl.changeInternetProtocol(index);
                            else
                                impl.changeGatewayProtocol(index);
                        }
                    }

                    VelquorTextField {
                        id: gatewayHost

                        objectName: "gatewayHost"
                        labelText: ""
                        enabled: false
                        bgDisabled: "#191D24"
                        visible: impl.firstRowHasEdit && !impl.firstRowHasHostDropDown
                        // Half the row, as the region slot.
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1

                        Text {
                            text: qsTr("Host")
                            color: "#EBECED"
                            font.pixelSize: 14
                            anchors.left: parent.left
                            anchors.bottom: parent.top
                            anchors.bottomMargin: 8
                        }
                    }

                    Loader {
                        id: hostAWS

                        objectName: "hostAWS"
                        visible: impl.firstRowHasHostDropDown && !impl.firstRowHasEdit
                        active: visible
                        // Half the row beside the protocol box: both stretch from the same
                        // preferred width (a width computed from the row's own would loop).
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 48

                        sourceComponent: ComboBoxAmazonServer {
                            id: amazonServersCombobox

                            objectName: "settingsRegionPicker"
                            topText: qsTr("Host")
                            anchors.fill: parent
                            currentIndex: amazonServersCombobox.amazonServersCurrentIndex
                        }
                    }
                }

                RowLayout {
                    id: secondRow

                    spacing: 24
                    visible: impl.showSecondRow
                    Layout.topMargin: 24
                    Layout.fillWidth: true

                    HostBox {
                        id: _comboInetHost1

                        objectName: "comboInetHost1"
                        otherBox: _comboInetHost2
                        topText: qsTr("Host %1").arg(1)
                        currentIndex: impl.hostIndex(DiagnosticsController.internetHost1)
                        Layout.fillWidth: true

                        onActivated: function (index) {
                            const wanted = impl.anycastInternetHosts[index].name;
                            impl.applyChange(DiagnosticsController.internetHost1, wanted, function () {
                                DiagnosticsController.internetHost1 = wanted;
                            });
                        }
                    }

                    HostBox {
                        id: _comboInetHost2

                        objectName: "comboInetHost2"
                        otherBox: _comboInetHost1
                        listShift: -50
                        rowSpacing: 5
                        topText: qsTr("Host %1").arg(2)
                        currentIndex: impl.hostIndex(DiagnosticsController.internetHost2)
                        Layout.preferredWidth: (secondRow.width - secondRow.spacing) / 2

                        onActivated: function (index) {
                            const wanted = impl.anycastInternetHosts[index].name;
                            impl.applyChange(DiagnosticsController.internetHost2, wanted, function () {
                                DiagnosticsController.internetHost2 = wanted;
                            });
                        }
                    }
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
