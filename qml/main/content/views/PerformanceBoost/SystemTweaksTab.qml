import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The "System tweaks" tab: the fourteen tweaks of the performance controller as cards, the
// performance mode they amount to ("default" when every counted tweak is off, "highPerformance"
// when every one is on, "custom" otherwise) and the switch of all of them at once to Default or
// High performance.
//
// The mode always follows what the controller reports. A switch of all tweaks is the
// controller's (PerformanceModeSwitch): it writes them one after another off the window's thread
// (a tweak may wait for the helper, a system service or the user's password) and goes on to its
// end when the page is left; a tweak the system refuses keeps its state and the others switch.
// The tab starts it and shows where it is; the mode is worked out once it has ended, and the
// mode buttons and cards wait meanwhile.
Item {
    id: root

    property string activeMode: "default"
    // A switch of all tweaks under way (it may have begun on an earlier visit of the page).
    readonly property bool switching: PerformanceModeSwitch.running
    property string actionType: "default"
    property int inputLagCheckCount: 0
    property bool newFeatureAvailable: false

    readonly property var cardsModel: [
        {
            key: "enableUnrealEngineBooster",
            icon: "",
            iconSource: "qrc:/qt/qml/velquor/content/assets/images/icons/unreal-engine.svg",
            mainText: qsTr("Unreal Engine Booster"),
            auxText: qsTr("Boosts frame rates in most Unreal Engine 4 and 5 games. Open each game at least once before turning this on."),
            notRecommendedText: qsTr("If you've fine-tuned your game's graphics or care more about visuals than FPS, keep this off. It applies a lighter preset that lowers shadows, effects and resolution."),
            infoTooltip: qsTr("After enabling, if you install a new Unreal Engine game, please disable and re-enable the toggle for the new game to be optimized.")
                         + "\n\n"
                         + qsTr("In order to enable the optimization, ensure that all your installed Unreal Engine games have been opened at least once."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_UNREAL_ENGINE_CONFIG_CONFIG,
            restartComputer: false,
            restartGame: true,
            visible: true,
            isNewFeature: true
        },
        {
            key: "enableGpuHighPerformance",
            icon: "\uf3fd",
            mainText: qsTr("GPU high performance"),
            auxText: qsTr("Configures your GPU driver to prioritize maximum performance over power saving, ensuring consistent frame delivery."),
            notRecommendedText: qsTr("If you're on a laptop running on battery or your PC already runs hot, keep this off. It keeps your GPU at full power, which means more heat, fan noise and energy use."),
            notSupportedText: qsTr("Not supported by your GPU"),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_GPU_PERFORMANCE_PROFILE_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: true
        },
        {
            key: "enableInputLagReducer",
            icon: "\uf05b",
            mainText: qsTr("Reduce input lag"),
            auxText: qsTr("Reduces the steps that delay the image from appearing on screen, improving the overall sense of smoothness and control."),
            notRecommendedText: qsTr("If you notice any negative impact, we recommend turning it off. This feature is in Beta and may behave differently depending on your setup."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_INPUT_LAG_CONFIG,
            restartComputer: false,
            visible: ZodAvevaController.isInputLagReducerAvailable(),
            isNewFeature: false
        },
        {
            key: "quickKeys",
            icon: "\uf11c",
            mainText: qsTr("Reduce keyboard input time"),
            auxText: qsTr("Decreases the key repeat interval through operating system settings."),
            notRecommendedText: qsTr("If you notice any negative impact, like the game acting as if you were pressing the same key twice, we recommend turning it off."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_KEYBOARD_RESPONSE_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableWinPerfCounters",
            icon: "\uf2a8",
            // Named for this system where it is not Windows; it is not offered there.
            mainText: AppController.windowsSystem ? qsTr("Turn off Windows performance counters")
                                                  : qsTr("Turn off performance counters"),
            auxText: AppController.windowsSystem
                     ? qsTr("Disable Windows monitoring to free up CPU resources and improve game performance.")
                     : qsTr("Disable the system's performance monitoring to free up CPU resources and improve game performance."),
            notRecommendedText: qsTr("If you like seeing detailed system performance statistics while gaming or frequently adjusting your PC's performance, you might prefer to keep monitoring enabled."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_PERF_COUNTER_CONFIG,
            restartComputer: true,
            visible: true,
            isNewFeature: false
        },
        {
            key: "maxGamesPriority",
            icon: "\ue5b9",
            mainText: qsTr("Maximum performance for games"),
            auxText: qsTr("Prioritizes processing for the game, minimizing the impact of other programs."),
            notRecommendedText: qsTr("If you already have a beast of a machine that runs everything on ultra, you might not even notice a difference. But who said you want to save energy, right?"),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_MAX_GAME_PRIORITY_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "minSystemPriority",
            icon: "\ue479",
            mainText: qsTr("Minimum priority for background processes"),
            auxText: qsTr("Lowers the priority of background services and frees up more resources for the game."),
            notRecommendedText: qsTr("If you often use heavy programs alongside the game (such as recording or streaming), enabling minimum priority may impact the performance of those other tasks."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_GAME_PRIORITY_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableEnergyEffEthernet",
            icon: "\uf690",
            mainText: qsTr("Turn off Network power-saving"),
            auxText: qsTr("Disables Network power-saving features to improve connection stability."),
            notRecommendedText: qsTr("If you're just browsing the web or watching streams, saving a bit of energy might be a good idea. But if your mission is to win, energy-saving mode could get in the way."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_ENERGY_ETHERNET_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableGameBar",
            icon: "\uf28d",
            mainText: qsTr("Turn off Game Bar background recordings"),
            auxText: qsTr("Disables automatic recordings and captures to free up resources and improve FPS."),
            notRecommendedText: qsTr("If you enjoy automatically capturing your best plays and don't want to miss any epic clips, you might prefer to keep this feature enabled."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_GAME_BAR_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableCoreParking",
            icon: "\uf2db",
            mainText: qsTr("Keep all cores active"),
            auxText: qsTr("Keeps all CPU cores active to ensure maximum performance."),
            notRecommendedText: qsTr("If your goal is to save energy and you're playing something less demanding, you might not need all cores active all the time."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_CORE_PARKING_CONFIG,
            restartComputer: true,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableNtfsLastAccess",
            icon: "\ue1e9",
            mainText: qsTr("Turn off NTFS Last Access Time stamp"),
            auxText: qsTr("Disables recent files logging to improve disk performance."),
            notRecommendedText: qsTr("If you use your PC for work with many files and need the access history for organization or backup, it's better to keep this enabled."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_NTFS_LAST_ACCESS_CONFIG,
            restartComputer: true,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableSuperFetch",
            icon: "\uf538",
            mainText: qsTr("Turn off SuperFetch"),
            auxText: qsTr("Disable SuperFetch to free up more RAM for the game."),
            // Here the prefetch service is the system's, shared by every user.
            infoTooltip: AppController.windowsSystem
                         ? undefined
                         : qsTr("This stops the system's prefetch service (preload) for every user of this computer, not only for you, and keeps it from starting; switching it off again gives back what was there before. The program's helper makes the change."),
            notRecommendedText: qsTr("If you frequently switch quickly between multiple programs and games, disabling this feature may cause them to load more slowly when not in use."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_SUPERFETCH_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "disableWindowsSearch",
            icon: "\ue18b",
            mainText: AppController.windowsSystem ? qsTr("Turn off Windows file indexing")
                                                  : qsTr("Turn off file indexing"),
            auxText: AppController.windowsSystem
                     ? qsTr("Disable Windows file indexing, freeing up the disk for other activities.")
                     : qsTr("Disable file indexing, freeing up the disk for other activities."),
            notRecommendedText: qsTr("If you frequently use quick search to find files on your PC and rely on it for work or productivity, you might prefer to keep indexing enabled."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_WINDOWS_SEARCH_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        },
        {
            key: "enableUltimatePerfPlan",
            icon: "\uf376",
            mainText: qsTr("Ultimate performance mode"),
            // Here the system's performance power profile, held while the program runs.
            auxText: AppController.windowsSystem ? qsTr("Enable Ultimate performance power plan.")
                                                 : qsTr("Keep the system's performance power profile while Velquor runs."),
            notRecommendedText: qsTr("If you're using a laptop unplugged or need to reduce energy consumption, this feature may significantly increase power usage, affecting battery life."),
            trackEvent: TrackReasons.PC_BOOST_SYSTEM_TWEAKS_ULTIMATE_POWER_PLAN_CONFIG,
            restartComputer: false,
            visible: true,
            isNewFeature: false
        }
    ]

    // Whether the tweak `key` can be used on this machine. The tweaks without a check of their
    // own ask the controller whether this system has what they change.
    function getCheckPermission(key) {
        switch (key) {
        case "enableInputLagReducer":
            return ZodAvevaController.isInputLagReducerAvailable();
        case "disableEnergyEffEthernet":
            return ZodAvevaController.energyEffEthernetSupported;
        case "disableGameBar":
            return ZodAvevaController.canDisableGameBar();
        case "disableSuperFetch":
            // A property: the system's prefetch service is known once read.
            return ZodAvevaController.prefetchServiceAvailable;
        case "disableWindowsSearch":
            // A property: the desktop's indexers are known once read, and follow the switch.
            return ZodAvevaController.fileIndexingAvailable;
        case "enableUltimatePerfPlan":
            // A property: the system's power profiles may come after the page.
            return ZodAvevaController.powerConfigAvailable;
        case "enableGpuHighPerformance":
            return ZodAvevaController.gpuHighPerformanceSupported;
        default:
            return ZodAvevaController.isTweakAvailable(key);
        }
    }

    // Why the tweak `key` is not offered where the controller knows it (no adapter or graphics
    // card it can act on, nothing on this system that it would change); empty otherwise.
    function unsupportedReason(key) {
        switch (key) {
        case "disableEnergyEffEthernet":
            return ZodAvevaController.energyEffEthernetUnsupportedReason;
        case "enableGpuHighPerformance":
            return ZodAvevaController.gpuHighPerformanceUnsupportedReason;
        default: {
            const reason = ZodAvevaController.tweakUnavailableReasons[key];
            return reason === undefined ? "" : reason;
        }
        }
    }

    // Why the switch `key`, left on in an earlier run, is not in force since this start; empty
    // otherwise.
    function startRefusal(key) {
        const refusal = ZodAvevaController.tweakStartRefusals[key];
        return refusal === undefined ? "" : refusal;
    }

    // The confirmation that switching `key` from `toggleChecked` needs; all texts empty when none.
    function getConfirmationUI(key, toggleChecked) {
        if (key === "disableEnergyEffEthernet") {
            return {
                headerMessage: toggleChecked ? qsTr("Disable \"Turn off Network power-saving\"?")
                                             : qsTr("Enable \"Turn off Network power-saving\"?"),
                bodyMessage: qsTr("Changing this setting will restart all network connections."),
                subMessage: qsTr("This may cause instability or even disconnect you from active matches. Do you want to continue?"),
                rightMessage: toggleChecked ? qsTr("Yes, disable") : qsTr("Yes, enable")
            };
        }
        if (key === "disableWinPerfCounters" && AppController.overlayEnabled && !toggleChecked) {
            return {
                headerMessage: qsTr("Overlay conflict"),
                bodyMessage: qsTr("The \"in-game overlay\" is currently active. Enabling this feature will turn it off."),
                subMessage: qsTr("Do you want to continue?"),
                rightMessage: qsTr("Continue anyway")
            };
        }
        return { headerMessage: "", bodyMessage: "", subMessage: "", rightMessage: "" };
    }

    // The mode of the tweaks' states, with `overrideKey` counted at `overrideValue`.
    function computeMode(overrideKey, overrideValue) {
        function valueOf(key) {
            return key === overrideKey ? overrideValue : !!ZodAvevaController[key];
        }
        const quick = valueOf("quickKeys");
        let allOn = true;
        let allOff = true;
        for (const entry of root.cardsModel) {
            if (entry.key === "quickKeys" || !root.getCheckPermission(entry.key))
                continue;
            if (valueOf(entry.key))
                allOff = false;
            else
                allOn = false;
        }
        if (!quick && allOn)
            return "highPerformance";
        if (!quick && allOff)
            return "default";
        return "custom";
    }

    function showNetworkDialog(actionType) {
        if (root.switching)
            return;
        root.actionType = actionType;
        if (actionType !== "high") {
            root.execActionBasedOnType(actionType);
            return;
        }
        // It asks only where the switch restarts the network (it turns network power saving
        // off): where the system has no such setting (this desktop), none of what the dialog
        // warns of happens.
        if (root.getCheckPermission("disableEnergyEffEthernet") && !ZodAvevaController.disableEnergyEffEthernet) {
            dialogNetworkConfirmation.open();
            return;
        }
        root.execActionBasedOnType(root.actionType);
    }

    function execActionBasedOnType(actionType) {
        if (actionType === "default")
            root.switchDefaultPerformance();
        else if (actionType === "high")
            root.switchHighPerformance();
    }

    // The tweaks a switch of all of them goes through, in catalogue order, as the controller's
    // mode switch takes them: what the system offers, with the keyboard tweak where `quickKeys`.
    function switchEntries(withQuickKeys) {
        return root.cardsModel.filter(entry => root.getCheckPermission(entry.key)
                                      && (withQuickKeys || entry.key !== "quickKeys"))
                .map(entry => root.switchEntry(entry));
    }

    function switchEntry(entry) {
        return {
            key: entry.key,
            title: entry.mainText,
            restartComputer: entry.restartComputer === true,
            restartGame: entry.restartGame === true
        };
    }

    // High performance switches the keyboard tweak off last, once the others are on.
    function switchHighPerformance() {
        const entries = root.switchEntries(false);
        if (ZodAvevaController.quickKeys)
            entries.push(root.switchEntry(root.cardsModel.find(entry => entry.key === "quickKeys")));
        PerformanceModeSwitch.start("high", entries);
    }

    function switchDefaultPerformance() {
        PerformanceModeSwitch.start("default", root.switchEntries(true));
    }

    function updateSettingsStatus() {
        ZodAvevaController.checkEnergyEfficientEthernet();
        root.activeMode = root.computeMode();
    }

    implicitHeight: gridLayout.implicitHeight

    Component.onCompleted: root.updateSettingsStatus()
    Component.onDestruction: main.dismissRestartGameToast()
    onVisibleChanged: {
        if (!root.visible)
            main.dismissRestartGameToast();
    }

    Connections {
        target: ZodAvevaController

        function onDisableSuperFetchChanged() {
            // A switch of all tweaks works the mode out at its end.
            if (!root.switching)
                root.activeMode = root.computeMode();
        }

    }

    // The switch's end: the mode follows what the tweaks are now. The restart notices and what did
    // not switch are the main window's to tell, as the page may have been left meanwhile.
    Connections {
        target: PerformanceModeSwitch

        function onEnded() {
            root.activeMode = root.computeMode();
        }
    }

    ModalComponent {
        id: dialogNetworkConfirmation

        objectName: "dialogNetworkConfirmation"
        width: 500
        headerText: qsTr("Attention \u2014 Before you enable High Performance")
        bodyText: qsTr("This mode applies multiple system tweaks. It will restart your network, disable the in-game overlay, and require a PC restart to finish applying all changes.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Cancel")
        buttonRightText: qsTr("Yes, enable High Performance")
        isLeftButtonFocused: false
        focus: true
        closePolicy: Popup.NoAutoClose
        onRightButtonClicked: {
            root.execActionBasedOnType(root.actionType);
            dialogNetworkConfirmation.close();
        }
        onLeftButtonClicked: dialogNetworkConfirmation.close()
        onOpenedChanged: main.overlay = dialogNetworkConfirmation.opened
    }

    ColumnLayout {
        id: mainColumn

        anchors.fill: parent

        GridLayout {
            id: gridLayout

            Layout.preferredWidth: mainColumn.width
            columns: main.resizeAspectRatio < 1 ? 2 : 3
            rowSpacing: 24
            columnSpacing: 24

            Rectangle {
                id: boostButtonsRect

                Layout.columnSpan: gridLayout.columns
                Layout.fillWidth: true
                Layout.preferredHeight: 92
                radius: 8
                color: "#111317"

                PerformanceBoostButtonsRow {
                    id: buttonsRow

                    objectName: "buttonsRow"
                    anchors.fill: parent
                    activeMode: root.activeMode
                    enabled: !root.switching
                    onDefaultRequested: root.showNetworkDialog("default")
                    onHighPerformanceRequested: root.showNetworkDialog("high")
                }
            }

            // Where a switch of all tweaks is: the tweak it writes now (one may wait for the
            // user's password). It takes no cell while no switch runs.
            Text {
                objectName: "modeSwitchProgress"

                visible: root.switching
                Layout.columnSpan: gridLayout.columns
                Layout.fillWidth: true
                text: PerformanceModeSwitch.currentTitle === ""
                      ? qsTr("Switching tweaks…")
                      : qsTr("Switching %1 (%2 of %3)…").arg(PerformanceModeSwitch.currentTitle)
                        .arg(PerformanceModeSwitch.done + 1).arg(PerformanceModeSwitch.total)
                textFormat: Text.PlainText
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
                elide: Text.ElideRight
            }

            // A count, not the catalogue: the catalogue is made anew with the language (its texts
            // are translated), and a new list would remake the cards while the grid lays them
            // out, which Qt 6.4's layouts read after deletion. Each card reads its entry, whose
            // texts follow the language in place.
            Repeater {
                id: gridView

                model: root.cardsModel.length

                delegate: SystemTweakCard {
                    required property int index

                    modelData: root.cardsModel[index]
                    tab: root
                }
            }
        }
    }

    // A card's own switch waits for the switch of all tweaks. The cards stay enabled meanwhile
    // (a disabled switch shows off), so each shows its tweak as the switch reaches it; this cover
    // takes their clicks, and lets the wheel scroll the page.
    MouseArea {
        objectName: "modeSwitchCover"

        anchors.fill: mainColumn
        visible: root.switching
        hoverEnabled: true
        preventStealing: true
    }
}
