import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The program's persisted preferences: language and window size, the application's behaviour,
// alerts, route optimization, hardware monitoring, the shortcut that restarts all connections,
// the packet redirection method with the packet-filter driver's installation and the network
// reset; "Reset to default" writes every default after a confirmation. The page keeps no
// setting of its own: the controllers own, persist and apply them.
Velquor_Page {
    id: generalSettingsScreen

    property var controller: GeneralSettingsController
    property bool scrollToPacketsRedirection: false
    property bool openNdisInstallModal: false
    property bool isResetNetworkLoading: false
    // The reset to defaults waits for its last write before it says how it went.
    property bool resetOutcomePending: false
    // "Yes, apply" was clicked: the outcome waits for the shortcut's bind.
    property bool shortcutAnswerPending: false
    // Why the last key typed into the shortcut field was not taken; empty once one is.
    property string hotkeyRefusal: ""
    // The rows below the fold when the page opens are made once its first frame is on screen,
    // a few at each frame after it, and the right column at once then.
    property bool laterRowsWanted: false

    // Qt's keyboard-modifier flags and function keys, as the stored shortcut holds them.
    readonly property int shiftModifier: 0x02000000
    readonly property int controlModifier: 0x04000000
    readonly property int altModifier: 0x08000000
    readonly property int metaModifier: 0x10000000
    readonly property int keyMask: 0x01FFFFFF
    readonly property int keyF1: 0x01000030
    readonly property int keyF35: 0x01000052

    // The text of a stored shortcut: the held modifiers, then the key.
    function hotkeyLabel(value) {
        if (!generalSettingsScreen.controller || !value)
            return "";
        let label = "";
        if (value & generalSettingsScreen.shiftModifier)
            label += "SHIFT+";
        if (value & generalSettingsScreen.controlModifier)
            label += "CTRL+";
        if (value & generalSettingsScreen.altModifier)
            label += "ALT+";
        if (value & generalSettingsScreen.metaModifier)
            label += "WIN+";
        const code = value & generalSettingsScreen.keyMask;
        if (code >= generalSettingsScreen.keyF1 && code <= generalSettingsScreen.keyF35)
            return label + "F" + (code - generalSettingsScreen.keyF1 + 1);
        return label + String.fromCharCode(value & 0xFF);
    }

    // What a released key does to the shortcut: "ignore" for a modifier alone and for editing
    // and navigation keys, "refuse" for a key the system-wide hot key cannot register (only the
    // digits 0-9 and the letters A-Z can), "accept" otherwise.
    function hotkeyVerdict(key) {
        if (key === Qt.Key_Shift || key === Qt.Key_Control || key === Qt.Key_Alt || key === Qt.Key_AltGr
                || key === Qt.Key_Meta)
            return "ignore";
        const functionKey = key >= generalSettingsScreen.keyF1 && key <= generalSettingsScreen.keyF35;
        if (key > 255 && !functionKey)
            return "ignore";
        if ((key >= 0x30 && key <= 0x39) || (key >= 0x41 && key <= 0x5A))
            return "accept";
        return "refuse";
    }

    function captureHotkey(key, modifiers) {
        const verdict = generalSettingsScreen.hotkeyVerdict(key);
        if (verdict === "ignore")
            return;
        if (verdict === "refuse") {
            generalSettingsScreen.hotkeyRefusal =
                    qsTr("Only a letter (A-Z) or a digit (0-9), alone or with Shift, Ctrl, Alt or Win, can be the shortcut.");
            return;
        }
        const value = key | modifiers;
        generalSettingsScreen.hotkeyRefusal = "";
        generalSettingsScreen.rightColumnNow().hotkeyTextField.text = generalSettingsScreen.hotkeyLabel(value);
        generalSettingsScreen.controller.hotkeyToStopAllConnections = value;
    }

    // Every write of the shortcut's on/off state goes through the controller's ordered
    // asynchronous write, so that the last request wins.
    function writeHotkeyToStop(value) {
        generalSettingsScreen.controller.asyncSetProperty("hotkeyToStop", value,
                                                          generalSettingsScreen.rightColumnNow().hotkeyToggleSwitch);
    }

    // What the shortcut catches in this session: everywhere, only in X11 windows (a Wayland
    // session), or nowhere (no X server to register it with); empty where it catches every key.
    function hotkeyReachText() {
        const reach = generalSettingsScreen.controller ? generalSettingsScreen.controller.hotkeyReach : "everywhere";
        if (reach === "x11Windows")
            return qsTr("In this Wayland session the shortcut works only while an X11 window, such as most games, has the keyboard. While a native Wayland window has it, the shortcut does nothing.");
        if (reach === "nowhere")
            return qsTr("No X server runs in this session to catch the shortcut: it does not work here.");
        return "";
    }

    function showShortcutApplied() {
        const reach = generalSettingsScreen.controller ? generalSettingsScreen.controller.hotkeyReach : "everywhere";
        if (reach === "nowhere") {
            Snackbar.show("shortcut-applied", Snackbar.warning, qsTr("Shortcut not available"),
                          qsTr("No X server runs in this session to catch the shortcut."));
            return;
        }
        Snackbar.show("shortcut-applied", Snackbar.success, qsTr("Shortcut applied!"),
                      reach === "x11Windows"
                      ? qsTr("It works in X11 windows, such as most games, not in Wayland windows.")
                      : qsTr("A shortcut has been created to restart all Velquor connections."));
    }

    function resetInProgressText() {
        return AppController.windowsSystem
                ? qsTr("We'll notify you once the reset of your Windows network settings is completed.")
                : qsTr("We'll notify you once your network settings reset is completed.");
    }

    function showRestartRequiredToast() {
        main.showToast("packet-filter-restart-required", qsTr("Restart required"), "info", 0, false, qsTr("Restart"),
                       qsTr("After restarting, the NDIS driver will be activated."), "\uf06a",
                       function () { ZodAvevaController.restartComputer(); }, true);
    }

    // The label of `id` in a combo's model, or the id itself.
    function labelOf(model, id) {
        for (let i = 0; i < model.length; ++i) {
            if (model[i].id === id)
                return model[i].label;
        }
        return id;
    }

    // The combo box of a row made after the page's first frame, made at once if it is not yet.
    function madeNow(row) {
        row.asynchronous = false;
        generalSettingsScreen.laterRowsWanted = true;
        return row.item.combo;
    }

    // A binding to the stored setting `key`, which a box that took another value follows again.
    function storedValue(key) {
        return Qt.binding(function () {
            return generalSettingsScreen.controller ? generalSettingsScreen.controller[key] : "";
        });
    }

    // The right column (notifications and advanced options), made at once if it is not yet.
    function rightColumnNow() {
        generalSettingsScreen.laterRowsWanted = true;
        return rightColumn.item;
    }

    function resetToDefaults() {
        const settings = generalSettingsScreen.controller;
        settings.startAutomatically = true;
        settings.minimizeVelquor = true;
        settings.realTimeOptimization = false;
        settings.smartOptimization = true;
        settings.allowDualRoutes = true;
        generalSettingsScreen.madeNow(accuracyRow).selectedId = "high";
        generalSettingsScreen.madeNow(protocolRow).selectedId = "auto";
        generalSettingsScreen.madeNow(ipVersionRow).selectedId = "auto";
        settings.displayNotification = false;
        settings.serverUnavailableAlerts = true;
        SysMonController.enabled = false;
        generalSettingsScreen.writeHotkeyToStop(false);
        generalSettingsScreen.rightColumnNow().packetsComboBox.selectedId = "auto";
        TrackManager.track(TrackReasons.SETTINGS_DEFAULTS_RESET);
        // The outcome once every write has ended: the shortcut's goes through the controller's
        // ordered asynchronous write.
        generalSettingsScreen.resetOutcomePending = true;
        if (settings.pendingWrites === 0)
            generalSettingsScreen.reportResetOutcome();
    }

    // Success only where every setting now holds its default; otherwise which ones kept their
    // value (a refused start-up entry, a write the settings store did not take).
    function reportResetOutcome() {
        generalSettingsScreen.resetOutcomePending = false;
        const settings = generalSettingsScreen.controller;
        const checks = [
            [settings.startAutomatically === true,
             AppController.windowsSystem ? qsTr("Launch on Windows startup") : qsTr("Launch when you log in")],
            [settings.minimizeVelquor === true, qsTr("Minimize to tray on close")],
            [settings.realTimeOptimization === false, qsTr("Real-time optimization")],
            [settings.smartOptimization === true, qsTr("Smart optimization")],
            [settings.allowDualRoutes === true, qsTr("Use dual routes")],
            [settings.accuracyInRoute === "high", qsTr("Optimization accuracy level")],
            [settings.upperProtocolForRoutes === "auto", qsTr("Route analysis protocol")],
            [settings.lowerProtocolForRoutes === "auto", qsTr("IP version for route analysis")],
            [settings.displayNotification === false, qsTr("Receive an alert when a connection starts")],
            [settings.serverUnavailableAlerts === true, qsTr("Receive server unavailable alerts")],
            [SysMonController.enabled === false, qsTr("Hardware data monitoring")],
            [settings.hotkeyToStop === false, qsTr("Shortcut to restart all connections")],
            [settings.packetRedirectionMethod === "auto", qsTr("Redirection method")]
        ];
        const kept = checks.filter(function (check) { return !check[0]; }).map(function (check) { return check[1]; });
        if (kept.length === 0) {
            Snackbar.show("settings-reset", Snackbar.success, qsTr("Settings reset!"),
                          qsTr("All settings have been reset to default."));
            return;
        }
        // Why each kept its value: the start-up entry in the system's words, the others because
        // the settings did not take the write. Settings kept for one reason are named together.
        const startupWhy = settings.startupRefusal();
        const notSaved = qsTr("Velquor could not save its settings");
        const groups = [];
        for (const check of checks) {
            if (check[0])
                continue;
            const why = check === checks[0] && startupWhy !== "" ? startupWhy : notSaved;
            const group = groups.find(function (g) { return g.why === why; });
            if (group)
                group.names.push(check[1]);
            else
                groups.push({ why: why, names: [check[1]] });
        }
        const parts = groups.map(function (g) { return qsTr("%1 (%2)").arg(g.names.join(", ")).arg(g.why); });
        Snackbar.show("settings-reset", Snackbar.warning, qsTr("Not every setting was reset"),
                      qsTr("These settings keep their values: %1.").arg(parts.join("; ")));
    }

    objectName: "generalSettingsPage"
    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"
    scrollEnabled: true
    newFeature: !!generalSettingsScreen.controller && generalSettingsScreen.controller.newFeatureAvailable
    headerButtons: headerItem

    Component.onCompleted: {
        // Whether the desktop shows a tray is known once the tray icon is made.
        main.ensureTray();
        // The desktop's own tools may have switched the start at login since it was last read.
        if (generalSettingsScreen.controller)
            generalSettingsScreen.controller.rereadStartAutomatically();
        if (generalSettingsScreen.controller && generalSettingsScreen.controller.ndisRequiresReboot)
            generalSettingsScreen.showRestartRequiredToast();
        if (generalSettingsScreen.scrollToPacketsRedirection)
            Qt.callLater(function () { scrollTimer.start(); });
        if (generalSettingsScreen.openNdisInstallModal)
            modalNdisInstall.active = true;
    }
    Component.onDestruction: {
        if (generalSettingsScreen.controller)
            generalSettingsScreen.controller.newFeatureAvailable = false;
    }

    Connections {
        target: generalSettingsScreen.Window.window
        enabled: !generalSettingsScreen.laterRowsWanted

        function onFrameSwapped() {
            generalSettingsScreen.laterRowsWanted = true;
        }
    }

    NumberAnimation {
        id: scrollAnimation

        target: generalSettingsScreen.flickable
        property: "contentY"
        duration: 600
        easing.type: Easing.InOutQuad
    }

    Timer {
        id: scrollTimer

        objectName: "scrollTimer"
        interval: 500
        repeat: false
        running: false
        onTriggered: {
            scrollAnimation.to = Math.max(0, generalSettingsScreen.flickable.contentHeight
                                             - generalSettingsScreen.flickable.height);
            scrollAnimation.start();
        }
    }

    // The cover of a proxy restart, made the first time the redirection method changes.
    Loader {
        id: reloadProxy

        active: false

        sourceComponent: BlurComponent {
            statusText: qsTr("Restarting Proxy")
        }
    }

    Item {
        id: headerItem

        anchors.fill: parent

        Button {
            id: resetToDefautsButton

            objectName: "resetToDefaultsButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            height: 44
            width: resetText.implicitWidth + 28
            hoverEnabled: true
            onClicked: modalRestoreDefaultSettings.active = true

            background: Rectangle {
                radius: 4
                border.width: 1
                border.color: "#313741"
                color: resetToDefautsButton.hovered ? "#191D24" : "transparent"
            }

            contentItem: Text {
                id: resetText

                text: qsTr("Reset to default")
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 600
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    content: [
        ColumnLayout {
            id: contentColumn

            objectName: "contentColumn"
            width: parent ? parent.width : 0
            spacing: 0

            // Preferences: language and window size.
            Rectangle {
                objectName: "preferencesBar"
                radius: 8
                color: "#111317"
                Layout.topMargin: 24
                Layout.preferredHeight: 96
                Layout.fillWidth: true

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Text {
                        text: qsTr("Preferences")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 18
                        font.weight: 600
                        horizontalAlignment: Text.AlignLeft
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Velquor_ComboBox {
                        id: languageComboBox

                        property bool initialized: false

                        objectName: "languageComboBox"
                        width: 213
                        height: 48
                        Layout.preferredWidth: 213
                        Layout.preferredHeight: 48
                        Layout.alignment: Qt.AlignVCenter
                        iconText: "\uf1ab"
                        textColor: "#EBECED"
                        textRole: "description"
                        valueRole: "acronym"
                        textWeight: Font.Medium
                        model: LocationHelper.getLanguages()
                        selectedId: AppController.applicationLanguage

                        Component.onCompleted: languageComboBox.initialized = true

                        // The settings did not keep the choice: the language of before stays (the
                        // window's notice says why).
                        Connections {
                            target: AppController

                            function onApplicationLanguageRefused() {
                                languageComboBox.selectedId = AppController.applicationLanguage;
                            }
                        }
                        onSelectedIdChanged: {
                            if (!languageComboBox.initialized
                                    || languageComboBox.selectedId === AppController.applicationLanguage)
                                return;
                            // The pick as made: a refusal puts the combo back on the stored
                            // language inside the write, which would read as installed.
                            const picked = languageComboBox.selectedId;
                            AppController.applicationLanguage = picked;
                            // Only a language that was installed is announced.
                            if (AppController.applicationLanguage === picked)
                                Snackbar.show("settings-language-changed", Snackbar.success, qsTr("Language changed"), "");
                        }
                    }

                    Rectangle {
                        color: "#242933"
                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Velquor_ComboBox {
                        id: windowSizeComboBox

                        function keepSelection() {
                            if (windowSizeComboBox.currentIndex !== AppController.applicationWindowSize)
                                windowSizeComboBox.currentIndex = AppController.applicationWindowSize;
                        }

                        objectName: "windowSizeComboBox"
                        width: 182
                        height: 48
                        Layout.preferredWidth: 182
                        Layout.preferredHeight: 48
                        Layout.alignment: Qt.AlignVCenter
                        iconText: FreeGlyphs.glyph(0xf854)
                        textColor: "#EBECED"
                        textRole: "description"
                        valueRole: "label"
                        showValueInButton: true
                        customSpacing: 3
                        model: [
                            { "id": 0, "label": "1440 x 810", "description": qsTr("Max. (1440 x 810)") },
                            { "id": 1, "label": "1080 x 608", "description": qsTr("Min. (1080 x 608)") }
                        ]

                        Component.onCompleted: windowSizeComboBox.keepSelection()
                        onModelChanged: windowSizeComboBox.keepSelection()
                        onWidthChanged: windowSizeComboBox.keepSelection()
                        onActivated: function (index) {
                            main.resizeAspectRatio = index === 0 ? 1 : 0.75;
                            AppController.applicationWindowSize = index;
                            // Said changed only once the setting holds it: a refused write keeps
                            // the stored size for the next start.
                            if (AppController.applicationWindowSize === index)
                                Snackbar.show("settings-window-size-changed", Snackbar.success, qsTr("Window Size changed"), "");
                            else
                                Snackbar.show("settings-window-size-changed", Snackbar.warning, qsTr("Window size not saved"),
                                              qsTr("Velquor's settings could not be written: the next start keeps the size stored before."));
                            main.sendScreenResolutionEvent(TrackReasons.SETTINGS_RESOLUTION_CONFIG);
                        }
                    }
                }
            }

            RowLayout {
                spacing: 24
                Layout.topMargin: 24
                Layout.fillWidth: true

                ColumnLayout {
                    spacing: 24
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop

                    // Application behaviour.
                    Rectangle {
                        radius: 8
                        color: "#111317"
                        Layout.fillWidth: true
                        Layout.preferredHeight: applicationBehavior.implicitHeight + 48

                        ColumnLayout {
                            id: applicationBehavior

                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 16

                            Text {
                                text: qsTr("Application behavior")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 18
                                font.weight: 600
                                horizontalAlignment: Text.AlignLeft
                                Layout.fillWidth: true
                                Layout.bottomMargin: 8
                                Layout.alignment: Qt.AlignVCenter
                            }

                            Velquor_ConfigLine {
                                controller: generalSettingsScreen.controller
                                title: AppController.windowsSystem ? qsTr("Launch on Windows startup")
                                                                   : qsTr("Launch when you log in")
                                key: "startAutomatically"
                                auxText: AppController.windowsSystem
                                         ? qsTr("Velquor starts automatically when you boot up\nyour PC.")
                                         : qsTr("Velquor starts automatically when you log in\nto your desktop.")
                                isToggle: true
                                checkPermission: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Velquor_ConfigLine {
                                controller: generalSettingsScreen.controller
                                title: qsTr("Minimize to tray on close")
                                key: "minimizeVelquor"
                                auxText: qsTr("Closing the window keeps Velquor running\nin the background.")
                                isToggle: true
                                checkPermission: true
                                isLastItem: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true
                            }

                            // Without a tray the window has nowhere to hide: its close quits, as
                            // the close does with the switch off.
                            Text {
                                objectName: "trayUnavailableNote"
                                visible: !main.trayAvailable
                                text: qsTr("This setting cannot apply here: this desktop shows no system tray (no "
                                           + "tray or status notifier host runs), so closing the window quits "
                                           + "Velquor, after asking while games are routed.")
                                textFormat: Text.PlainText
                                color: "#EB8322"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                wrapMode: Text.WordWrap
                                Layout.fillWidth: true
                                Layout.topMargin: -8
                            }
                        }
                    }

                    // Optimization options.
                    Rectangle {
                        radius: 8
                        color: "#111317"
                        Layout.fillWidth: true
                        Layout.preferredHeight: optimizationOptions.implicitHeight + 48

                        ColumnLayout {
                            id: optimizationOptions

                            readonly property var accuracyModel: [
                                { "id": "low", "label": qsTr("Low") },
                                { "id": "medium", "label": qsTr("Medium") },
                                { "id": "high", "label": qsTr("High") }
                            ]
                            readonly property var protocolModel: [
                                { "id": "auto", "label": qsTr("Automatic") },
                                { "id": "icmp", "label": qsTr("ICMP") },
                                { "id": "tcp", "label": qsTr("TCP") },
                                { "id": "udp", "label": qsTr("UDP") },
                                { "id": "tcp_udp", "label": qsTr("UDP/TCP") }
                            ]
                            readonly property var ipVersionModel: [
                                { "id": "auto", "label": qsTr("Automatic") },
                                { "id": "ipv4", "label": qsTr("IPv4") },
                                { "id": "ipv4_and_ipv6", "label": qsTr("IPv4/IPv6") }
                            ]

                            // Keeps a combo on the entry of its value after its model is rebuilt.
                            function reselect(combo) {
                                const index = combo.indexOfValue(combo.selectedId);
                                if (index !== -1 && index !== combo.currentIndex)
                                    combo.currentIndex = index;
                            }

                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 16

                            Text {
                                text: qsTr("Optimization options")
                                color: "#EBECED"
                                horizontalAlignment: Text.AlignLeft
                                wrapMode: Text.WordWrap
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.bold: true
                                Layout.fillWidth: true
                                Layout.bottomMargin: 8
                                Layout.alignment: Qt.AlignVCenter
                            }

                            Velquor_ConfigLine {
                                controller: generalSettingsScreen.controller
                                title: qsTr("Real-time optimization")
                                key: "realTimeOptimization"
                                auxText: qsTr("Monitors your network in real time and automatically\nswitches routes when a better path is detected.")
                                isToggle: true
                                checkPermission: true
                                betaFeature: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Velquor_ConfigLine {
                                controller: generalSettingsScreen.controller
                                title: qsTr("Smart optimization")
                                key: "smartOptimization"
                                auxText: qsTr("Ignores routes with low performance potential, focusing\nonly on those that can truly improve your connection.\nThis makes optimization faster and more efficient.")
                                isToggle: true
                                checkPermission: true
                                recommended: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Velquor_ConfigLine {
                                controller: generalSettingsScreen.controller
                                title: qsTr("Use dual routes")
                                key: "allowDualRoutes"
                                auxText: qsTr("Your connection gains an extra bridge along the way,\nallowing you to reach your destination faster and reduce\nping, but this additional hop may increase the chance\nof packet loss.")
                                isToggle: true
                                checkPermission: true
                                recommended: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true
                                onSettingChanged: function (key, value) {
                                    if (key !== "allowDualRoutes")
                                        return;
                                    if (value)
                                        Snackbar.show("dual-routes-toggled", Snackbar.success, qsTr("Use dual routes enabled!"),
                                                      qsTr("Configuration successfully enabled."));
                                    else
                                        Snackbar.show("dual-routes-toggled", Snackbar.success, qsTr("Use dual routes disabled!"),
                                                      qsTr("Configuration successfully disabled."));
                                }
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Loader {
                                id: accuracyRow

                                objectName: "accuracyRow"
                                active: generalSettingsScreen.laterRowsWanted
                                asynchronous: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true

                                sourceComponent: RowLayout {
                                    property alias combo: accuracyComboBox

                                    spacing: 8

                                    Text {
                                        text: qsTr("Optimization accuracy level")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                        wrapMode: Text.WordWrap
                                        verticalAlignment: Text.AlignVCenter
                                        Layout.preferredWidth: implicitWidth
                                        Layout.fillHeight: true
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    VQHelpTooltip {
                                        tooltip: qsTr("Higher precision optimization checks more paths\nto lock in the best route but can take a bit longer.")
                                        font.pixelSize: 14
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    Item {
                                        Layout.fillWidth: true
                                        Layout.fillHeight: true
                                    }

                                    Velquor_ComboBox {
                                        id: accuracyComboBox

                                        objectName: "accuracyComboBox"
                                        Layout.preferredWidth: 111
                                        Layout.preferredHeight: 44
                                        Layout.alignment: Qt.AlignVCenter
                                        valueRole: "id"
                                        textRole: "label"
                                        model: optimizationOptions.accuracyModel
                                        selectedId: generalSettingsScreen.controller ? generalSettingsScreen.controller.accuracyInRoute : ""

                                        onModelChanged: optimizationOptions.reselect(accuracyComboBox)
                                        onSelectedIdChanged: {
                                            const settings = generalSettingsScreen.controller;
                                            if (!settings || accuracyComboBox.selectedId === ""
                                                    || accuracyComboBox.selectedId === settings.accuracyInRoute)
                                                return;
                                            const id = accuracyComboBox.selectedId;
                                            settings.accuracyInRoute = id;
                                            const label = generalSettingsScreen.labelOf(optimizationOptions.accuracyModel, id);
                                            TrackManager.track(TrackReasons.SETTINGS_OPTIMIZATION_ACCURACY_CONFIG, { "accuracy_level": label });
                                            // Set only once the setting holds it.
                                            if (settings.accuracyInRoute === id)
                                                Snackbar.show("optimization-accuracy-changed", Snackbar.success,
                                                              qsTr("Optimization accuracy level set as %1").arg(label.toLowerCase()),
                                                              qsTr("Configuration successfully changed."));
                                            else
                                                Snackbar.show("optimization-accuracy-changed", Snackbar.warning,
                                                              qsTr("Optimization accuracy level not changed"),
                                                              qsTr("Velquor's settings could not be written: the level stays as it was."));
                                            accuracyComboBox.selectedId = generalSettingsScreen.storedValue("accuracyInRoute");
                                        }
                                    }
                                }
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Loader {
                                id: protocolRow

                                objectName: "protocolRow"
                                active: generalSettingsScreen.laterRowsWanted
                                asynchronous: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true

                                sourceComponent: Item {
                                    property alias combo: protocolComboBox

                                    Text {
                                        id: protocolLabel

                                        text: qsTr("Route analysis protocol")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, parent.width - 180 - 8)
                                        elide: Text.ElideRight
                                    }

                                    Velquor_ComboBox {
                                        id: protocolComboBox

                                        objectName: "protocolComboBox"
                                        width: 180
                                        height: 44
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        valueRole: "id"
                                        textRole: "label"
                                        iconText: "\uf6ff"
                                        topText: qsTr("Network protocol")
                                        model: optimizationOptions.protocolModel
                                        selectedId: generalSettingsScreen.controller ? generalSettingsScreen.controller.upperProtocolForRoutes : ""

                                        onModelChanged: optimizationOptions.reselect(protocolComboBox)
                                        onSelectedIdChanged: {
                                            const settings = generalSettingsScreen.controller;
                                            if (!settings || protocolComboBox.selectedId === "")
                                                return;
                                            const id = protocolComboBox.selectedId;
                                            // The stored value, as the box takes it when it is
                                            // made or a reset writes it: nothing to write or report.
                                            if (id === settings.upperProtocolForRoutes) {
                                                protocolComboBox.selectedId = generalSettingsScreen.storedValue("upperProtocolForRoutes");
                                                return;
                                            }
                                            // After this change has been delivered: the write
                                            // notifies the property this binding reads.
                                            Qt.callLater(function () {
                                                settings.upperProtocolForRoutes = id;
                                                TrackManager.track(TrackReasons.SETTINGS_PROTOCOL_CONFIG, {
                                                    "analysis_method_defined": generalSettingsScreen.labelOf(optimizationOptions.protocolModel, id)
                                                });
                                                protocolComboBox.selectedId = generalSettingsScreen.storedValue("upperProtocolForRoutes");
                                            });
                                        }
                                    }
                                }
                            }

                            MenuSeparatorCustom {
                                Layout.fillWidth: true
                            }

                            Loader {
                                id: ipVersionRow

                                objectName: "ipVersionRow"
                                active: generalSettingsScreen.laterRowsWanted
                                asynchronous: true
                                Layout.preferredHeight: 44
                                Layout.fillWidth: true

                                sourceComponent: Item {
                                    property alias combo: ipVersionComboBox

                                    Text {
                                        id: ipVersionLabel

                                        text: qsTr("IP version for route analysis")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                        wrapMode: Text.WordWrap
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, parent.width - 180 - 8)
                                    }

                                    Velquor_ComboBox {
                                        id: ipVersionComboBox

                                        objectName: "ipVersionComboBox"
                                        width: 180
                                        height: 44
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        valueRole: "id"
                                        textRole: "label"
                                        iconText: "\ue012"
                                        topText: qsTr("IP version")
                                        model: optimizationOptions.ipVersionModel
                                        selectedId: generalSettingsScreen.controller ? generalSettingsScreen.controller.lowerProtocolForRoutes : ""

                                        onModelChanged: optimizationOptions.reselect(ipVersionComboBox)
                                        onSelectedIdChanged: {
                                            const settings = generalSettingsScreen.controller;
                                            if (!settings || ipVersionComboBox.selectedId === "")
                                                return;
                                            const id = ipVersionComboBox.selectedId;
                                            // The stored value, as the box takes it when it is
                                            // made or a reset writes it: nothing to write or report.
                                            if (id === settings.lowerProtocolForRoutes) {
                                                ipVersionComboBox.selectedId = generalSettingsScreen.storedValue("lowerProtocolForRoutes");
                                                return;
                                            }
                                            // After this change has been delivered: the write
                                            // notifies the property this binding reads.
                                            Qt.callLater(function () {
                                                settings.lowerProtocolForRoutes = id;
                                                TrackManager.track(TrackReasons.SETTINGS_IP_VERSION_CONFIG, {
                                                    "ip_protocol_defined": generalSettingsScreen.labelOf(optimizationOptions.ipVersionModel, id)
                                                });
                                                ipVersionComboBox.selectedId = generalSettingsScreen.storedValue("lowerProtocolForRoutes");
                                            });
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                // The right column stands wholly beside the window while the page's first frame
                // is drawn (the page slides in from the side) and still beside it at the next: it
                // is made as the first frame is shown, before the frame that could show it.
                Loader {
                    id: rightColumn

                    objectName: "rightColumn"
                    active: generalSettingsScreen.laterRowsWanted
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop

                    sourceComponent: ColumnLayout {
                        property alias hotkeyToggleSwitch: hotkeyToggleSwitch
                        property alias packetsComboBox: packetsComboBox
                        property alias hotkeyTextField: hotkeyTextField

                        spacing: 24

                        // Notifications.
                        Rectangle {
                            radius: 8
                            color: "#111317"
                            Layout.fillWidth: true
                            Layout.preferredHeight: notifications.implicitHeight + 48

                            ColumnLayout {
                                id: notifications

                                anchors.fill: parent
                                anchors.margins: 24
                                spacing: 16

                                Text {
                                    text: qsTr("Notifications")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 18
                                    font.weight: 600
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: 8
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                Velquor_ConfigLine {
                                    controller: generalSettingsScreen.controller
                                    title: qsTr("Receive an alert when a connection starts")
                                    key: "displayNotification"
                                    auxText: qsTr("Get notified when an Velquor connection starts.")
                                    isToggle: true
                                    checkPermission: true
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true
                                }

                                MenuSeparatorCustom {
                                    Layout.fillWidth: true
                                }

                                Velquor_ConfigLine {
                                    controller: generalSettingsScreen.controller
                                    title: qsTr("Receive server unavailable alerts")
                                    key: "serverUnavailableAlerts"
                                    auxText: qsTr("Get notified if your server goes down.")
                                    isToggle: true
                                    checkPermission: true
                                    recommended: true
                                    isLastItem: true
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true
                                }
                            }
                        }

                        // Advanced options.
                        Rectangle {
                            radius: 8
                            color: "#111317"
                            Layout.fillWidth: true
                            Layout.preferredHeight: advancedOptions.implicitHeight + 48

                            ColumnLayout {
                                id: advancedOptions

                                anchors.fill: parent
                                anchors.margins: 24
                                spacing: 16

                                Text {
                                    text: qsTr("Advanced options")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 18
                                    font.weight: 600
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignLeft
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: 8
                                    Layout.alignment: Qt.AlignVCenter
                                }

                                RowLayout {
                                    spacing: 8
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true

                                    ToggleSwitch {
                                        id: hardwareMonitoringSwitch

                                        objectName: "hardwareMonitoringSwitch"
                                        Layout.preferredWidth: 52
                                        Layout.preferredHeight: implicitHeight
                                        Layout.alignment: Qt.AlignVCenter
                                        checked: SysMonController.enabled
                                        onChange: {
                                            SysMonController.enabled = hardwareMonitoringSwitch.checked;
                                            TrackManager.track(TrackReasons.SETTINGS_HARDWARE_MONITORING_CONFIG, {
                                                "is_enabled": SysMonController.enabled ? "on" : "off"
                                            });
                                            hardwareMonitoringSwitch.checked = Qt.binding(function () { return SysMonController.enabled; });
                                        }
                                    }

                                    Text {
                                        text: qsTr("Hardware data monitoring")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                        Layout.preferredWidth: implicitWidth
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    VQHelpTooltip {
                                        tooltip: qsTr("Show the PC performance on the home page\n(CPU, GPU, RAM).")
                                        font.pixelSize: 14
                                        Layout.preferredWidth: implicitWidth
                                        Layout.alignment: Qt.AlignVCenter
                                    }

                                    Item {
                                        Layout.fillWidth: true
                                        Layout.fillHeight: true
                                    }
                                }

                                MenuSeparatorCustom {
                                    Layout.fillWidth: true
                                }

                                Item {
                                    objectName: "hotkeyRow"
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true

                                    ToggleSwitch {
                                        id: hotkeyToggleSwitch

                                        objectName: "hotkeyToggleSwitch"
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 52
                                        controller: generalSettingsScreen.controller
                                        propertyAsyncHandler: "hotkeyToStop"
                                        isChecked: !!generalSettingsScreen.controller && generalSettingsScreen.controller.hotkeyToStop
                                        enabled: true
                                        onChange: {
                                            // The click's write has not come back yet: `checked` still
                                            // holds the state from before the click.
                                            if (!hotkeyToggleSwitch.checked)
                                                modalApplyHotkey.active = true;
                                        }
                                    }

                                    Text {
                                        id: hotkeyLabel

                                        text: qsTr("Shortcut to restart all connections")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                        wrapMode: Text.WordWrap
                                        anchors.left: hotkeyToggleSwitch.right
                                        anchors.leftMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, parent.width - 52 - hotkeyInfoIcon.width - 121 - 32)
                                    }

                                    VQHelpTooltip {
                                        id: hotkeyInfoIcon

                                        tooltip: qsTr("When you press the shortcut, the connection\nwill quickly restart.")
                                        font.pixelSize: 14
                                        anchors.left: hotkeyLabel.right
                                        anchors.leftMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                    }

                                    TextField {
                                        id: hotkeyTextField

                                        property string hotKey: generalSettingsScreen.hotkeyLabel(
                                                                    generalSettingsScreen.controller
                                                                    ? generalSettingsScreen.controller.hotkeyToStopAllConnections : 0)

                                        objectName: "hotkeyTextField"
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: 121
                                        height: 44
                                        text: hotkeyTextField.hotKey
                                        enabled: hotkeyToggleSwitch.isChecked
                                        hoverEnabled: hotkeyTextField.enabled
                                        color: hotkeyTextField.enabled ? "#EBECED" : "#313741"
                                        placeholderText: qsTr("Select a key")
                                        placeholderTextColor: "#555C68"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.styleName: "Regular"
                                        verticalAlignment: Text.AlignVCenter
                                        leftPadding: 10

                                        // Typing never edits the field: after each released key it
                                        // shows the stored shortcut again.
                                        Keys.onReleased: function (event) {
                                            generalSettingsScreen.captureHotkey(event.key, event.modifiers);
                                            hotkeyTextField.text = Qt.binding(function () { return hotkeyTextField.hotKey; });
                                        }

                                        background: Rectangle {
                                            implicitWidth: 100
                                            implicitHeight: 24
                                            radius: 6
                                            color: "#191D24"
                                            border.color: "#191D24"
                                        }
                                    }
                                }

                                Text {
                                    objectName: "hotkeyReachNote"
                                    text: generalSettingsScreen.hotkeyReachText()
                                    visible: text !== ""
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 12
                                    wrapMode: Text.WordWrap
                                    Layout.fillWidth: true
                                    Layout.topMargin: -8
                                }

                                Text {
                                    objectName: "hotkeyRefusal"
                                    text: generalSettingsScreen.hotkeyRefusal
                                    visible: text !== ""
                                    color: "#EB8322"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 12
                                    wrapMode: Text.WordWrap
                                    horizontalAlignment: Text.AlignRight
                                    Layout.fillWidth: true
                                    Layout.topMargin: -8
                                }

                                MenuSeparatorCustom {
                                    Layout.fillWidth: true
                                }

                                Item {
                                    objectName: "redirectionRow"
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true

                                    Text {
                                        id: redirectionLabel

                                        text: qsTr("Redirection method")
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.bold: true
                                        wrapMode: Text.WordWrap
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        width: Math.min(implicitWidth, parent.width - redirectionInfoIcon.width - packetsComboBox.width - 24)
                                    }

                                    VQHelpTooltip {
                                        id: redirectionInfoIcon

                                        tooltip: AppController.windowsSystem
                                                 ? qsTr("Defines how Velquor redirects and optimizes your\nnetwork data.\n\nAutomatic: Velquor chooses the most suitable method.\n\nWFP: Current method compatible with all features.\n\nNDIS: Legacy method compatible with systems that do not\nsupport WFP. However, it does not support Multi internet\nand Traffic Priority features.")
                                                 : qsTr("Defines how Velquor redirects and optimizes your\nnetwork data.\n\nAutomatic: Velquor chooses the most suitable method.\n\nProcess routing: Current method compatible with all features.\n\nPacket capture: Legacy method for systems where process\nrouting is not available. However, it does not support Multi internet\nand Traffic Priority features.")
                                        font.pixelSize: 14
                                        anchors.left: redirectionLabel.right
                                        anchors.leftMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter
                                    }

                                    Velquor_ComboBox {
                                        id: packetsComboBox

                                        readonly property var methods: [
                                            { "id": "auto", "label": qsTr("Automatic") },
                                            { "id": "winpkf", "label": AppController.windowsSystem ? qsTr("NDIS (legacy)")
                                                                                                   : qsTr("Packet capture (legacy)") },
                                            { "id": "nfsdk", "label": AppController.windowsSystem ? qsTr("WFP")
                                                                                                  : qsTr("Process routing") }
                                        ]

                                        function storedMethod() {
                                            return generalSettingsScreen.controller ? generalSettingsScreen.controller.packetRedirectionMethod
                                                                                    : "auto";
                                        }

                                        function followController() {
                                            packetsComboBox.selectedId = Qt.binding(function () { return packetsComboBox.storedMethod(); });
                                        }

                                        objectName: "packetsComboBox"
                                        width: 180
                                        height: 44
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        valueRole: "id"
                                        textRole: "label"
                                        iconText: FreeGlyphs.glyph(0xe609)
                                        model: packetsComboBox.methods
                                        selectedId: packetsComboBox.storedMethod()

                                        onModelChanged: optimizationOptions.reselect(packetsComboBox)
                                        onSelectedIdChanged: {
                                            const settings = generalSettingsScreen.controller;
                                            const id = packetsComboBox.selectedId;
                                            if (!settings || id === "" || id === settings.packetRedirectionMethod)
                                                return;
                                            if (id === "winpkf") {
                                                if (!settings.ndisInstalled) {
                                                    modalNdisInstall.active = true;
                                                    packetsComboBox.followController();
                                                    return;
                                                }
                                                settings.packetRedirectionMethod = "winpkf";
                                                TrackManager.track(TrackReasons.SETTINGS_NDIS_ROUTES_CONFIG);
                                                packetsComboBox.followController();
                                                return;
                                            }
                                            settings.packetRedirectionMethod = id;
                                            reloadProxy.active = true;
                                            reloadProxy.item.open();
                                            reloadProxy.item.close();
                                            TrackManager.track(id === "nfsdk" ? TrackReasons.SETTINGS_WFP_ROUTES_CONFIG
                                                                              : TrackReasons.SETTINGS_AUTO_ROUTES_CONFIG);
                                            packetsComboBox.followController();
                                        }

                                        // A refused or changed method is announced anew: show what is
                                        // stored, whatever the announcement carries.
                                        Connections {
                                            target: generalSettingsScreen.controller

                                            function onPacketRedirectionMethodChanged() {
                                                packetsComboBox.followController();
                                                packetsComboBox._selectFromId();
                                            }
                                        }
                                    }
                                }

                                MenuSeparatorCustom {
                                    Layout.fillWidth: true
                                }

                                Loader {
                                    id: networkResetRow

                                    objectName: "networkResetRow"
                                    active: generalSettingsScreen.laterRowsWanted
                                    asynchronous: true
                                    Layout.preferredHeight: 44
                                    Layout.fillWidth: true

                                    sourceComponent: Item {
                                        Text {
                                            id: networkSettingsLabel

                                            objectName: "networkSettingsLabel"
                                            text: AppController.windowsSystem ? qsTr("Windows network settings")
                                                                              : qsTr("Network settings")
                                            color: "#EBECED"
                                            font.family: "Ubuntu"
                                            font.pixelSize: 14
                                            font.bold: true
                                            wrapMode: Text.WordWrap
                                            anchors.left: parent.left
                                            anchors.verticalCenter: parent.verticalCenter
                                            width: Math.min(implicitWidth, parent.width - networkSettingsInfoIcon.width - rowResetNetworkButton.width - 24)
                                        }

                                        VQHelpTooltip {
                                            id: networkSettingsInfoIcon

                                            tooltip: AppController.windowsSystem
                                                     ? qsTr("Resets your system's network settings\nto default.")
                                                     : qsTr("Clears the DNS cache and restarts your\nnetwork connections.")
                                            font.pixelSize: 14
                                            anchors.left: networkSettingsLabel.right
                                            anchors.leftMargin: 8
                                            anchors.verticalCenter: parent.verticalCenter
                                        }

                                        Button {
                                            id: rowResetNetworkButton

                                            objectName: "resetNetworkButton"
                                            anchors.right: parent.right
                                            anchors.verticalCenter: parent.verticalCenter
                                            height: 44
                                            width: resetNetworkText.implicitWidth + 24
                                            onClicked: modalResetNetworkSettings.active = true

                                            background: Rectangle {
                                                radius: 4
                                                color: "transparent"
                                                border.width: 1
                                                border.color: "#313741"
                                            }

                                            contentItem: Text {
                                                id: resetNetworkText

                                                text: qsTr("Reset network settings")
                                                color: "#FFFFFF"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                font.weight: 600
                                                wrapMode: Text.WordWrap
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                            }

                                            HoverHandler {
                                                cursorShape: Qt.PointingHandCursor
                                            }
                                        }
                                    }
                                }
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                        }
                    }
                }
            }

            Item {
                Layout.preferredHeight: 32
            }
        }
    ]

    // Reset to default.
    Loader {
        id: modalRestoreDefaultSettings

        objectName: "modalRestoreDefaultSettings"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            id: dialogSettings

            width: 500
            headerText: qsTr("Reset all settings to default")
            bodyText: qsTr("Are you sure you want to reset all settings to default?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = dialogSettings.opened
            onLeftButtonClicked: dialogSettings.close()
            onRightButtonClicked: {
                generalSettingsScreen.resetToDefaults();
                dialogSettings.close();
            }
            onClosed: modalRestoreDefaultSettings.active = false
        }
    }

    // Confirmation of the restart shortcut.
    Loader {
        id: modalApplyHotkey

        objectName: "modalApplyHotkey"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            id: dialogHotkey

            width: 500
            headerText: qsTr("Apply shortcut to restart all connections")
            bodyText: qsTr("Are you sure you want to create a shortcut to quickly restart all Velquor connections?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, apply")
            isLeftButtonFocused: true
            focus: true
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = dialogHotkey.opened
            onLeftButtonClicked: {
                generalSettingsScreen.writeHotkeyToStop(false);
                dialogHotkey.close();
            }
            onRightButtonClicked: {
                // Applied once the key's bind has answered (onHotkeyToStopApplied).
                generalSettingsScreen.shortcutAnswerPending = true;
                generalSettingsScreen.writeHotkeyToStop(true);
                TrackManager.track(TrackReasons.SETTINGS_RESTART_SHORTCUT_CONFIG, { "is_enabled": "true" });
                dialogHotkey.close();
            }
            onClosed: modalApplyHotkey.active = false
        }
    }

    // Windows network reset.
    Loader {
        id: modalResetNetworkSettings

        objectName: "modalResetNetworkSettings"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            id: dialogResetNetwork

            width: 500
            headerText: AppController.windowsSystem ? qsTr("Reset Windows network settings")
                                                    : qsTr("Reset network settings")
            bodyText: qsTr("Your internet connection will be temporarily restarted to apply these changes. ")
            subBodyText: qsTr("Do you want to continue?")
            buttonLeftText: qsTr("Cancel")
            buttonRightText: qsTr("Yes, reset")
            isLeftButtonFocused: false
            isRightButtonLoading: generalSettingsScreen.isResetNetworkLoading
            focus: true
            closePolicy: Popup.NoAutoClose
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = dialogResetNetwork.opened
            onLeftButtonClicked: dialogResetNetwork.close()
            onRightButtonClicked: {
                const settings = generalSettingsScreen.controller;
                Snackbar.show("network-reset-in-progress", Snackbar.info, qsTr("Reset in progress..."),
                              generalSettingsScreen.resetInProgressText());
                settings.resetAccuracyInRoute();
                settings.resetUpperProtocolForRoutes();
                settings.resetLowerProtocolForRoutes();
                settings.resetPacketRedirectionMethod();
                generalSettingsScreen.isResetNetworkLoading = true;
                settings.resetNetwork();
                resetNetworkTimer.start();
                TrackManager.track(TrackReasons.SETTINGS_NETWORK_RESET);
            }
            onClosed: {
                modalResetNetworkSettings.active = false;
                generalSettingsScreen.isResetNetworkLoading = false;
                resetNetworkTimer.stop();
            }
        }
    }

    Timer {
        id: resetNetworkTimer

        objectName: "resetNetworkTimer"
        interval: 3000
        repeat: false
        running: false
        onTriggered: {
            if (!generalSettingsScreen.isResetNetworkLoading)
                return;
            modalResetNetworkSettings.active = false;
            main.overlay = false;
            Snackbar.show("network-reset-in-progress", Snackbar.info, qsTr("Reset in progress..."),
                          generalSettingsScreen.resetInProgressText());
        }
    }

    // Packet-filter driver installation. Here nothing installs: the packet-capture path is made
    // of TAP devices and raw sockets the program opens itself, so the dialog says what that takes.
    Loader {
        id: modalNdisInstall

        objectName: "modalNdisInstall"
        active: false
        visible: active
        sourceComponent: ModalComponent {
            id: dialogNdis

            readonly property bool installing: !!generalSettingsScreen.controller
                                               && generalSettingsScreen.controller.ndisInstallInProgress
            readonly property bool installable: AppController.windowsSystem
            // What this system lacks for it, as its probes tell (the devices, how to make them).
            readonly property string refusal: !dialogNdis.installable && !!generalSettingsScreen.controller
                                              ? generalSettingsScreen.controller.methodRefusal("winpkf") : ""

            width: 500
            focus: true
            closePolicy: Popup.NoAutoClose
            headerText: dialogNdis.installable ? qsTr("The NDIS is currently not installed")
                                               : qsTr("Packet capture is not available here")
            bodyText: dialogNdis.installable
                      ? qsTr("The NDIS is a legacy driver and doesn\u2019t support some features.\nWe recommend the use of WFP, our modern driver.\nOnly install the NDIS if you\u2019re having issues with WFP.")
                      : qsTr("Packet capture works below the network stack, through TAP devices and raw packet sockets. Opening them takes the CAP_NET_ADMIN and CAP_NET_RAW capabilities, which Velquor, running as your user, does not have.")
            // Device names come from the command line: shown as text, not markup.
            middleText: Scripts.richTextOf(dialogNdis.refusal)
            subBodyText: dialogNdis.installable
                         ? qsTr("Do you want to continue with the NDIS installation?")
                         : qsTr("To use it, make the TAP device first (ip tuntap add dev TAP mode tap), then start Velquor with --packet-divert TAP:WIRE as a user who has both capabilities; WIRE is an interface without addresses, such as one end of a veth pair. Process routing works without them.")
            buttonLeftText: dialogNdis.installable ? qsTr("Cancel") : ""
            buttonRightText: !dialogNdis.installable ? qsTr("Got it")
                             : dialogNdis.installing ? qsTr("Installing NDIS") : qsTr("Install NDIS")
            isRightButtonLoading: dialogNdis.installing
            Component.onCompleted: open()
            onOpenedChanged: main.overlay = dialogNdis.opened
            onLeftButtonClicked: dialogNdis.close()
            onRightButtonClicked: {
                if (!dialogNdis.installable) {
                    dialogNdis.close();
                    return;
                }
                if (!generalSettingsScreen.controller.installNdisDriver()) {
                    Snackbar.show("ndis-error", Snackbar.warning, qsTr("Something went wrong!"),
                                  qsTr("Unable to install the NDIS driver. Please try again or contact support."));
                    return;
                }
                TrackManager.track(TrackReasons.SETTINGS_NDIS_INSTALL);
            }
            onClosed: modalNdisInstall.active = false
        }
    }

    Connections {
        target: generalSettingsScreen.controller

        function onHotkeyToStopApplied(enabled, refusal) {
            if (!generalSettingsScreen.shortcutAnswerPending)
                return;
            generalSettingsScreen.shortcutAnswerPending = false;
            if (!enabled)
                return;
            if (refusal) {
                Snackbar.show("shortcut-applied", Snackbar.warning, qsTr("Shortcut not applied"),
                              qsTr("The shortcut could not be set: %1.").arg(refusal));
                return;
            }
            generalSettingsScreen.showShortcutApplied();
        }
        function onPendingWritesChanged() {
            if (generalSettingsScreen.resetOutcomePending && generalSettingsScreen.controller.pendingWrites === 0)
                generalSettingsScreen.reportResetOutcome();
        }
        function onNetworkResetProgress(step) {
            if (!generalSettingsScreen.isResetNetworkLoading)
                generalSettingsScreen.isResetNetworkLoading = true;
        }
        function onNetworkResetSuccess(done, left) {
            generalSettingsScreen.isResetNetworkLoading = false;
            resetNetworkTimer.stop();
            modalResetNetworkSettings.active = false;
            main.overlay = false;
            // Here the reset restarts the connections itself: nothing waits for a restart. It says
            // what it did; what it left (the DNS cache where resolved is missing, an order of the
            // networks no one could give back) comes whole, with why, until it is closed.
            if (!AppController.windowsSystem) {
                if (!left) {
                    Snackbar.show("network-reset-done", Snackbar.success, qsTr("Network settings reset"), done);
                    return;
                }
                Snackbar.close("network-reset-in-progress");
                main.showToast("network-reset-partial", qsTr("The network settings were partly reset"), "warning", 0, false, "",
                               Scripts.richTextOf(done + " " + left));
                return;
            }
            main.showToast("network-reset-restart", qsTr("Restart your PC to apply the changes"), "info", 0, false, qsTr("Restart"),
                           qsTr("After restarting, the reset of your Windows network settings will be fully applied."),
                           "\uf06a", function () { ZodAvevaController.restartComputer(); });
        }
        function onNetworkResetError(error) {
            generalSettingsScreen.isResetNetworkLoading = false;
            resetNetworkTimer.stop();
            modalResetNetworkSettings.active = false;
            main.overlay = false;
            if (AppController.windowsSystem) {
                Snackbar.show("network-reset-error", Snackbar.warning, qsTr("Something went wrong!"),
                              qsTr("Unable to reset Windows network settings. Please try again or contact support."));
                return;
            }
            // Here the reason names what the system lacks or refused (NetworkManager, an
            // authorisation) in the tools' own words: the toast shows it whole, until it is closed,
            // in place of the promise to tell.
            Snackbar.close("network-reset-in-progress");
            main.showToast("network-reset-refused", qsTr("The network settings were not reset"), "warning", 0, false, "",
                           Scripts.richTextOf(error));
        }
        function onNdisInstallFinished(success) {
            modalNdisInstall.active = false;
            main.overlay = false;
            if (success) {
                TrackManager.track(TrackReasons.SETTINGS_NDIS_ROUTES_CONFIG);
                Snackbar.show("ndis-installed", Snackbar.success, qsTr("Installation successful!"),
                              qsTr("You need to restart your PC to use the NDIS driver."));
                generalSettingsScreen.showRestartRequiredToast();
            } else {
                Snackbar.show("ndis-error", Snackbar.warning, qsTr("Something went wrong!"),
                              qsTr("Unable to install the NDIS driver. Please try again or contact support."));
            }
        }
    }
}
