import QtQuick
import QtQuick.Layouts
import velquor

// One boolean setting of the settings controller: a switch, the setting's title, a help icon
// and optional "Beta" and "Recommended" tags. The row shows the controller's property `key`,
// writes it only through the controller's asynchronous write and reports every change after its
// creation, whoever made it, as a usage event and as settingChanged.
RowLayout {
    id: configLine

    required property var controller
    property string title: ""
    property string auxText: ""
    property string key: ""
    property bool isToggle: false
    property bool checkPermission: false
    property bool betaFeature: false
    property bool recommended: false
    property string actionType: "switch"
    property bool isLastItem: false
    property bool restartComputer: false

    signal settingChanged(string key, bool value)

    // The usage event of a change of setting `key`, or undefined for a setting without one; asked
    // at a change only, so that a row makes no table of them.
    function trackEventOf(key) {
        switch (key) {
        case "startAutomatically":
            return TrackReasons.SETTINGS_AUTO_STARTUP_CONFIG;
        case "minimizeVelquor":
            return TrackReasons.SETTINGS_MINIMIZE_TO_TRAY_CONFIG;
        case "displayNotification":
            return TrackReasons.SETTINGS_ALERT_CONNECTION_CONFIG;
        case "serverUnavailableAlerts":
            return TrackReasons.SETTINGS_ALERT_SERVER_CONFIG;
        case "realTimeOptimization":
            return TrackReasons.SETTINGS_REALTIME_OPTIMIZATION_CONFIG;
        case "smartOptimization":
            return TrackReasons.SETTINGS_SMART_OPTIMIZATION_CONFIG;
        case "allowDualRoutes":
            return TrackReasons.SETTINGS_DUAL_ROUTES_CONFIG;
        case "hotkeyToStop":
            return TrackReasons.SETTINGS_RESTART_SHORTCUT_CONFIG;
        default:
            return undefined;
        }
    }

    objectName: "configLine_" + configLine.key
    spacing: 0

    ToggleSwitch {
        id: toggleSwitch

        property bool __initialized: false

        objectName: "toggleSwitch"
        Layout.alignment: Qt.AlignVCenter
        controller: configLine.controller
        propertyAsyncHandler: configLine.key
        isChecked: configLine.checkPermission && !!configLine.controller
                   ? configLine.controller[configLine.key] === true : false
        enabled: configLine.checkPermission
        visible: configLine.isToggle

        Component.onCompleted: Qt.callLater(function () { toggleSwitch.__initialized = true; })
        onCheckedChanged: {
            if (!toggleSwitch.__initialized)
                return;
            const event = configLine.trackEventOf(configLine.key);
            if (event !== undefined) {
                TrackManager.track(event, {
                    "is_enabled": toggleSwitch.isChecked ? "on" : "off"
                });
            }
            configLine.settingChanged(configLine.key, toggleSwitch.isChecked);
        }
    }

    // The title takes its natural width, and wraps at word boundaries where the row cannot hold
    // it beside the switch, the help icon and the tags; the filler at the end takes what is
    // left. The row keeps the height its card gives it; the wrapped title stays centred.
    Text {
        id: titleText

        objectName: "titleText"
        text: configLine.title
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.bold: true
        wrapMode: Text.WordWrap
        Layout.alignment: Qt.AlignVCenter
        Layout.fillWidth: true
        // Whole pixels: the layout rounds its cells down, and a fraction less wraps the last word.
        Layout.minimumWidth: Math.min(Math.ceil(implicitWidth), 80)
        Layout.preferredWidth: Math.ceil(implicitWidth)
        Layout.maximumWidth: Math.ceil(implicitWidth)
    }

    VQHelpTooltip {
        id: infoAuxTextItem

        objectName: "helpIcon"
        tooltip: configLine.auxText
        font.pixelSize: 14
        Layout.leftMargin: 8
        Layout.alignment: Qt.AlignVCenter
    }

    Loader {
        objectName: "betaTag"
        active: configLine.betaFeature
        visible: active
        Layout.leftMargin: 16
        Layout.alignment: Qt.AlignVCenter
        sourceComponent: Rectangle {
            implicitHeight: 22
            implicitWidth: betaLabel.width + 16
            radius: 4
            color: Qt.rgba(34 / 255, 108 / 255, 235 / 255, 0.1)

            Text {
                id: betaLabel

                anchors.centerIn: parent
                text: qsTr("Beta")
                color: "#4083FF"
                font.family: "Ubuntu"
                font.pixelSize: 12
                font.weight: 700
                font.bold: true
            }
        }
    }

    Loader {
        objectName: "recommendedTag"
        active: configLine.recommended
        visible: active
        Layout.leftMargin: 16
        Layout.alignment: Qt.AlignVCenter
        sourceComponent: Rectangle {
            implicitHeight: 22
            implicitWidth: recommendedLabel.width + 16
            radius: 4
            color: "#191D24"

            Text {
                id: recommendedLabel

                anchors.centerIn: parent
                text: qsTr("Recommended")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 12
                font.weight: 700
                font.bold: true
            }
        }
    }

    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true
    }
}
