import QtQuick
import QtTest
import velquor
import VelquorTest
import AccountMessagesTest
import Velquor.LayeringSystem
import "../../support"

// The multi-internet page over the real controller on the simulated platform: which panel and
// header buttons each state shows, switching on (accepted and refused) and off, the cards' lock
// rules and the count sent after each change, the priority popup and its Save, the restart of
// the connections, a refused metric, a failing renewal, the refresh snackbar and the error modal.
TestCase {
    id: tc

    name: "MultiInternetPage"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var page: null
    readonly property var twoInterfaces: [
        { "index": 2, "name": "eth0", "mac": "AA:00:00:00:00:02", "ipv4": "198.51.100.2", "device": "Wired adapter" },
        { "index": 3, "name": "wlan0", "mac": "AA:00:00:00:00:03", "ipv4": "203.0.113.3", "device": "Wireless adapter" }
    ]
    readonly property var threeInterfaces: tc.twoInterfaces.concat([
        { "index": 4, "name": "usb0", "mac": "AA:00:00:00:00:04", "ipv4": "192.0.2.4", "device": "Phone tethering" }
    ])

    function item(name) {
        var found = shell.findByObjectName(tc.page, name);
        verify(found !== null, name);
        return found;
    }

    function visibleItem(name) {
        var found = shell.findByObjectName(tc.page, name);
        return found !== null && found.visible;
    }

    // A fresh page: the drivers are read when it is created.
    function openPage() {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        shell.navigate("views/MultiInternet/MultiInternet", "MultiInternet", undefined, true);
        tc.page = shell.pagesLoader.item;
    }

    function setUp(packetFilter, flowFilter, interfaces) {
        MultiInternetController.enableMultiInternet = false;
        PagesTest.setDrivers(packetFilter, flowFilter);
        PagesTest.setInterfaces(interfaces);
        tc.openPage();
    }

    function switchOn() {
        MultiInternetController.enableMultiInternet = true;
        tryCompare(tc.page, "isLoadingConnections", false, 20000);
        tryVerify(function () { return tc.page.listLength > 0; }, 20000, "the interfaces are listed");
        // The cards take their places in the flow before a test points at one.
        shell.waitForIdle();
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        PagesTest.fakeNetworkManager({});
        MultiInternetController.enableMultiInternet = false;
        PagesTest.setDrivers(false, false);
        shell.stop();
    }

    function init() {
        PagesTest.clearLog();
    }

    function cleanup() {
        compare(PagesTest.trackWarnings(), [], "every event passes the checker");
    }

    function textsUnder(item, out) {
        if (item.visible && typeof item.text === "string" && item.text !== "")
            out.push(item.text);
        for (let i = 0; i < item.children.length; ++i)
            textsUnder(item.children[i], out);
        return out;
    }

    function test_01_blockedWithoutTheFlowFilter() {
        tc.setUp(false, false, tc.twoInterfaces);
        verify(!tc.page.isMultiInternetAvailable);
        verify(visibleItem("blockedFeatureState"));
        verify(!item("initialStateContentLoader").active);
        verify(!visibleItem("turnOffButton"));
        shell.savePage("multi_internet", "blocked");
        // The blocked state's link opens the error modal; its cross, Escape and support link.
        item("blockedFeatureEmptyState").linkActivatedAction();
        var loader = item("modalMultiInternet");
        verify(loader.active);
        tryCompare(loader.item, "opened", true);
        verify(shell.main.overlay);
        shell.savePage("multi_internet", "error_modal");
        // What it says applies to this system: the routes are set by the helper the system
        // allows, with no driver and no administrator account.
        const said = textsUnder(loader.item.background, []).join("\n");
        for (const word of ["Windows", "PC", "as administrator", "driver"])
            verify(said.indexOf(word) < 0, "the modal speaks of \"" + word + "\":\n" + said);
        verify(said.indexOf("helper") >= 0, "the modal says how the helper is allowed:\n" + said);
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryCompare(loader, "active", false);
        verify(!shell.main.overlay);
        item("blockedFeatureEmptyState").linkActivatedAction();
        tryCompare(loader.item, "opened", true);
        mouseClick(shell.findByObjectName(loader.item.background, "errorModalCloseArea"));
        tryCompare(loader, "active", false);
        verify(!shell.main.overlay);
        item("blockedFeatureEmptyState").linkActivatedAction();
        tryCompare(loader.item, "opened", true);
        mouseClick(shell.findByObjectName(loader.item.background, "supportLinkArea"));
        shell.waitForPage("Help");
        verify(!shell.main.overlay);
    }

    // The page calls the feature what the side bar calls it, in its title and in every text it
    // shows.
    function test_01b_thePageNamesTheFeatureAsTheSideBarDoes() {
        tc.setUp(false, true, tc.twoInterfaces);
        const shown = textsUnder(tc.page, []);
        verify(shown.indexOf("Multi internet") >= 0, JSON.stringify(shown));
        verify(textsUnder(shell.main.sidebar, []).indexOf("Multi internet") >= 0, "the side bar's entry");
        compare(item("powerStateTitle").text, "Click to turn on Multi internet");
        compare(shown.filter(function (text) { return /Raruz|Idaruvur/.test(text); }), []);
    }

    // Packet-filter mode: the notice with its link, a locked power button.
    function test_02_packetFilterMode() {
        PagesTest.setDrivers(true, true);
        GeneralSettingsController.packetRedirectionMethod = "winpkf";
        tc.setUp(true, true, tc.twoInterfaces);
        compare(AppController.getDivertDriver(), "winpkf");
        verify(tc.page.isNDISActive);
        verify(tc.page.isMultiInternetAvailable);
        verify(visibleItem("ndisInfoText"));
        verify(!visibleItem("powerStateSubtitle"));
        // In the words of this system's settings page.
        compare(item("powerStateTitle").text, "Multi internet is not supported with packet capture");
        const notice = item("ndisInfoText").text;
        verify(notice.indexOf("Process routing") >= 0 && notice.indexOf(">Redirection method</a>") >= 0, notice);
        for (const word of ["NDIS", "WFP", "Packets redirection"])
            verify((item("powerStateTitle").text + notice).indexOf(word) < 0, "the notice speaks of " + word);
        verify(!item("multiInternetPowerButton").enabled);
        shell.savePage("multi_internet", "packet_filter_mode");
        item("ndisInfoText").linkActivated("elsewhere");
        compare(shell.pagesLoader.currentPage, "MultiInternet");
        item("ndisInfoText").linkActivated("settings");
        shell.waitForPage("GeneralSettings");
        GeneralSettingsController.packetRedirectionMethod = "auto";
    }

    // A refused switch-on leaves the feature off, opens the modal and says "false".
    function test_02b_aRefusedSwitchOnExplains() {
        tc.setUp(true, false, tc.twoInterfaces);
        tc.page.turnOn();
        verify(!MultiInternetController.enableMultiInternet);
        verify(!tc.page.multiInternetEnabled);
        var loader = item("modalMultiInternet");
        verify(loader.active);
        tryCompare(loader.item, "opened", true);
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryCompare(loader, "active", false);
    }

    function test_03_offThenOnThroughTheLoadingState() {
        tc.setUp(false, true, tc.twoInterfaces);
        verify(tc.page.isMultiInternetAvailable);
        verify(item("initialStateContentLoader").active);
        var power = item("multiInternetPowerButton");
        verify(power.enabled);
        compare(item("powerStateTitle").text, "Click to turn on Multi internet");
        verify(!visibleItem("turnOffButton"));
        shell.savePage("multi_internet", "off");
        power.clicked();
        verify(MultiInternetController.enableMultiInternet);
        if (tc.page.isLoadingConnections) {
            compare(item("powerStateTitle").text, "Identifying connections");
            shell.savePicture("multi_internet", "loading");
        }
        tc.switchOn();
        verify(item("multiInternetContentLoader").active);
        verify(!item("initialStateContentLoader").active);
        verify(visibleItem("turnOffButton"));
        verify(visibleItem("buttonRefreshNetwork"));
        verify(item("buttonAdvSettings").enabled);
        shell.savePage("multi_internet", "two_cards");
    }

    function test_04_cardsAndTheirLocks_data() {
        return [
            { tag: "one interface", interfaces: [tc.twoInterfaces[0]], enabledBoxes: [false], tags: false },
            { tag: "two interfaces", interfaces: tc.twoInterfaces, enabledBoxes: [true, true], tags: true },
            { tag: "three interfaces", interfaces: tc.threeInterfaces, enabledBoxes: [true, true, true], tags: true }
        ];
    }

    function test_04_cardsAndTheirLocks(data) {
        tc.setUp(false, true, data.interfaces);
        tc.switchOn();
        tryCompare(tc.page, "listLength", data.interfaces.length);
        var flow = item("interfaceCards");
        var cards = [];
        for (var i = 0; i < flow.children.length; ++i) {
            if (flow.children[i].record !== undefined)
                cards.push(flow.children[i]);
        }
        compare(cards.length, data.interfaces.length);
        for (var c = 0; c < cards.length; ++c) {
            compare(shell.findByObjectName(cards[c], "interfaceCheckBox").enabled, data.enabledBoxes[c], "box " + c);
            compare(shell.findByObjectName(cards[c], "priorityTag").visible, data.tags);
        }
        compare(item("buttonAdvSettings").enabled, data.interfaces.length > 1);
        if (data.interfaces.length === 3)
            shell.savePage("multi_internet", "three_cards");
        if (data.interfaces.length === 1)
            shell.savePage("multi_internet", "one_card");
    }

    // With one interface listed, the notice that multi internet needs two lies under the card at
    // the column's width, in each language, also on a page made with the cards already there;
    // the priorities button is off and says why.
    function test_04b_oneInterfaceTellsWhatIsMissing_data() {
        return [
            { tag: "English", language: "en_US", tooltip: "Priorities need at least two networks: only one is listed." },
            { tag: "Spanish", language: "es_ES", tooltip: "Las prioridades necesitan al menos dos redes: solo hay una en la lista." }
        ];
    }

    function test_04b_oneInterfaceTellsWhatIsMissing(data) {
        tc.setUp(false, true, [tc.twoInterfaces[0]]);
        tc.switchOn();
        AppController.applicationLanguage = data.language;
        try {
            tc.openPage();
            tryCompare(tc.page, "listLength", 1);
            shell.waitForIdle();
            var flow = item("interfaceCards");
            var card = null;
            for (var i = 0; i < flow.children.length; ++i) {
                if (flow.children[i].record !== undefined)
                    card = flow.children[i];
            }
            verify(card !== null);
            var warning = item("warningOneConnection");
            verify(warning.visible);
            compare(flow.width, item("multiInternetContent").width, "the cards take the column's width");
            compare(card.width, flow.width);
            compare(warning.width, flow.width);
            verify(warning.y >= card.y + card.height, "under the card");
            var message = item("warningOneConnectionMessage");
            verify(message.width > flow.width / 2, "the message spans the row: " + message.width);
            verify(message.lineCount <= 2, "lines: " + message.lineCount);
            verify(message.mapToItem(warning, 0, message.height).y <= warning.height, "the box holds the text");
            compare(warning.height, item("warningOneConnectionTexts").height + 32, "and no more");
            shell.savePage("multi_internet", "one_card_" + data.language);
            var button = item("buttonAdvSettings");
            verify(!button.enabled);
            mouseMove(item("buttonAdvSettingsMouseArea"));
            var tooltip = item("advSettingsToolTip");
            tryVerify(function () { return tooltip.visible; }, 5000, "the button says why it is off");
            compare(tooltip.title, data.tooltip);
            mouseClick(item("buttonAdvSettingsMouseArea"));
            verify(!item("interfacesPopupItem").active, "nothing opens");
            mouseMove(tc.page, 5, 5);
        } finally {
            AppController.applicationLanguage = "en_US";
        }
    }

    // The check box of the card that shows the interface with this hardware address.
    function boxOf(mac) {
        var flow = item("interfaceCards");
        for (var i = 0; i < flow.children.length; ++i) {
            var card = flow.children[i];
            if (card.record !== undefined && card.record.macAddress === mac)
                return shell.findByObjectName(card, "interfaceCheckBox");
        }
        return null;
    }

    // Unticking one of two active interfaces: the last active one locks, the unticked one
    // stays free; ticking it again unlocks both.
    function test_05_untickLocksTheLastActiveOne() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        compare(tc.page.activeInterfaces, 2);
        mouseClick(tc.boxOf("AA:00:00:00:00:02"));
        tryCompare(tc.page, "activeInterfaces", 1);
        verify(tc.boxOf("AA:00:00:00:00:02").enabled, "the unticked one stays free");
        verify(!tc.boxOf("AA:00:00:00:00:02").checked);
        verify(!tc.boxOf("AA:00:00:00:00:03").enabled, "the last active one locks");
        verify(visibleItem("warningOneConnection"));
        shell.savePicture("multi_internet", "one_active_warning");
        mouseClick(tc.boxOf("AA:00:00:00:00:02"));
        tryCompare(tc.page, "activeInterfaces", 2);
        verify(tc.boxOf("AA:00:00:00:00:03").enabled);
    }

    function popup() {
        mouseClick(item("buttonAdvSettingsMouseArea"));
        var loader = item("interfacesPopupItem");
        tryVerify(function () { return loader.item && loader.item.opened; });
        return loader.item;
    }

    function test_06_priorityPopupValidation() {
        tc.setUp(false, true, tc.threeInterfaces);
        tc.switchOn();
        var p = tc.popup();
        compare(p.interfacesData.length, 3);
        verify(!p.saveButton.enabled, "nothing changed yet");
        shell.savePage("multi_internet", "priority_popup");
        // The first takes the second's place: the second goes back to no choice.
        p.choosePriority(0, 2);
        compare(p.interfacesData[0].priority, 2);
        compare(p.interfacesData[1].priority, 0);
        verify(!p.saveButton.enabled, "incomplete");
        p.choosePriority(1, 1);
        verify(p.saveButton.enabled, "complete, distinct, changed");
        p.choosePriority(0, 1);
        p.choosePriority(1, 2);
        verify(!p.saveButton.enabled, "back to the first order");
        p.close();
        tryCompare(item("interfacesPopupItem"), "active", false);
        verify(!shell.main.overlay);
    }

    function test_07_saveWritesMetricsThenConfirms() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        verify(p.saveButton.enabled);
        p.save();
        var confirmation = item("modalPrimaryConfirmationLoader");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; });
        compare(PagesTest.metricChanges(), [{ "index": 2, "metric": 11 }, { "index": 3, "metric": 10 }]);
        tryCompare(item("interfacesPopupItem"), "active", false);
        verify(shell.main.overlay, "the dimming stays for the dialog");
        shell.savePage("multi_internet", "confirmation_dialog");
        var before = PagesTest.commands().length;
        confirmation.item.rightButtonClicked();
        tryCompare(confirmation, "active", false);
        verify(!shell.main.overlay);
        tryVerify(function () { return PagesTest.commands().length >= before + 2; }, 20000, "the renewal ran");
        var ran = PagesTest.commands().slice(before);
        compare(ran[0], "/usr/bin/nmcli networking off");
        compare(ran[1], "/usr/bin/nmcli networking on");
    }

    // What the dialog after a new order tells: on this desktop the order applies at once;
    // NetworkManager's profiles keep it where it manages the networks, and it restarts the
    // connections; without it nothing keeps the order and no restart is offered, and the dialog
    // says why. On Windows the restart of the PC applies it.
    readonly property var managedNetworks: ({ "eth0": "6f1d2c3b-0000-4000-8000-0000000000e0",
                                              "wlan0": "6f1d2c3b-0000-4000-8000-0000000000e1" })

    function test_07b_theConfirmationSaysWhatIsTrueHere_data() {
        return [
            { tag: "NetworkManager keeps it", windows: false,
              manager: { "devices": tc.managedNetworks },
              body: "The new order applies now, and NetworkManager keeps it in your connections' settings, also when your computer restarts.\nRestarting your connections also renews their addresses: your internet briefly disconnects.",
              question: "Do you want to restart your connections now?", later: "Not now", restart: true },
            { tag: "no NetworkManager", windows: false, manager: { "running": false },
              body: "The new order applies now. It is not kept when your computer or your connections restart, and your connections cannot be restarted here: NetworkManager is not running.",
              question: "", later: "OK", restart: false },
            { tag: "windows", windows: true, manager: {},
              body: "Your internet will briefly disconnect for the changes to take effect.\nIf you choose not to apply now, the settings will take effect the next time you restart your PC.",
              question: "Do you want to continue?", later: "I\u2019ll do it later", restart: true }
        ];
    }

    function test_07b_theConfirmationSaysWhatIsTrueHere(data) {
        VelquorTest.setWindowsSystem(data.windows);
        PagesTest.fakeNetworkManager(data.manager);
        try {
            tc.setUp(false, true, tc.twoInterfaces);
            tc.switchOn();
            var p = tc.popup();
            p.choosePriority(0, 2);
            p.choosePriority(1, 1);
            p.save();
            var confirmation = item("modalPrimaryConfirmationLoader");
            tryVerify(function () { return confirmation.item && confirmation.item.opened; });
            var texts = VelquorTest.visibleTexts(shell.main);
            verify(texts.indexOf(data.body) >= 0, texts.join("\n"));
            if (data.question !== "")
                verify(texts.indexOf(data.question) >= 0, data.question);
            var dialog = confirmation.item.contentItem.parent;
            compare(shell.findByObjectName(dialog, "rightButton").visible, data.restart, "the restart is offered");
            if (!data.windows) {
                verify(texts.join("\n").indexOf("restart your PC") < 0, "no restart of the computer is promised");
                shell.savePage("multi_internet", data.restart ? "confirmation_dialog_this_desktop"
                                                              : "confirmation_dialog_without_network_manager");
            }
            if (data.tag === "NetworkManager keeps it") {
                // Each profile has its interface's new metric, for both families.
                const profiles = PagesTest.networkManagerProfiles();
                const metrics = {};
                for (const change of PagesTest.metricChanges())
                    metrics[change.index] = change.metric;
                compare(Object.keys(metrics).length, 2);
                for (const index of [2, 3]) {
                    const profile = profiles[tc.managedNetworks[index === 2 ? "eth0" : "wlan0"]];
                    compare(profile.ipv4, String(metrics[index]));
                    compare(profile.ipv6, String(metrics[index]));
                }
            }
            var before = PagesTest.commands().length;
            var later = shell.findByObjectName(dialog, "leftButton");
            compare(later.text, data.later);
            shell.clickSettled(later, function () { return !confirmation.active; }, "the dialog goes");
            verify(!shell.main.overlay);
            compare(PagesTest.commands().slice(before).filter(function (line) {
                return line.indexOf("networking") >= 0;
            }), [], "no restart of the connections");
        } finally {
            PagesTest.fakeNetworkManager({});
            VelquorTest.setWindowsSystem(false);
        }
    }

    // The network reset of the settings gives the order back: the profiles their own route
    // metrics, the interfaces theirs, before the connections restart.
    function test_07c_theNetworkResetGivesTheOrderBack() {
        PagesTest.fakeNetworkManager({ "devices": tc.managedNetworks });
        try {
            tc.setUp(false, true, tc.twoInterfaces);
            tc.switchOn();
            var p = tc.popup();
            p.choosePriority(0, 2);
            p.choosePriority(1, 1);
            p.save();
            var confirmation = item("modalPrimaryConfirmationLoader");
            tryVerify(function () { return confirmation.item && confirmation.item.opened; });
            shell.clickSettled(shell.findByObjectName(confirmation.item.contentItem.parent, "leftButton"),
                               function () { return !confirmation.active; }, "the dialog goes");
            compare(PagesTest.networkManagerProfiles()[tc.managedNetworks.eth0].ipv4, "11");
            var before = PagesTest.commands().length;
            var changes = PagesTest.metricChanges().length;
            GeneralSettingsController.resetNetwork();
            tryVerify(function () {
                return PagesTest.commands().slice(before).indexOf("/usr/bin/nmcli networking on") >= 0;
            }, 20000, "the reset ran");
            var ran = PagesTest.commands().slice(before);
            var givenBack = ran.indexOf("/usr/bin/nmcli connection modify uuid " + tc.managedNetworks.eth0
                                        + " ipv4.route-metric -1 ipv6.route-metric -1");
            verify(givenBack >= 0, ran.join("\n"));
            verify(givenBack < ran.indexOf("/usr/bin/nmcli networking off"), "before the connections restart");
            compare(PagesTest.networkManagerProfiles()[tc.managedNetworks.wlan0].ipv4, "-1");
            compare(PagesTest.metricChanges().slice(changes),
                    [{ "index": 2, "metric": 102 }, { "index": 3, "metric": 103 }]);
        } finally {
            PagesTest.fakeNetworkManager({});
        }
    }

    function test_08_aRefusedMetricChangesNothing() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        PagesTest.setMetricsError("table busy");
        p.save();
        tryVerify(function () { return p.saveButton.enabled; }, 10000, "Save is offered again");
        compare(PagesTest.metricChanges(), []);
        verify(p.opened, "the popup stays open");
        verify(!item("modalPrimaryConfirmationLoader").active);
        PagesTest.setMetricsError("");
        p.close();
        tryCompare(item("interfacesPopupItem"), "active", false);
    }

    // Where the system refuses the order (a user without the right, and no helper to do it), the
    // panel stays open and says why in the system's words; while a change waits for the user's
    // password, the page says so, and Save waits for the change's end.
    function test_08b_aRefusalNamesItsReasonAndAWaitIsShown() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        var reason = "Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN): no helper runs";
        PagesTest.refuseMetrics(reason);
        // A snackbar of an earlier case may still lie over Save: the click goes on until Save takes it.
        var save = shell.findByObjectName(p.contentItem, "saveButtonMouseArea");
        var notice = shell.findByObjectName(p.contentItem, "priorityNotice");
        try {
            shell.clickSettled(save, function () {
                return notice.visible && notice.title === "Network priority not set" && notice.description === reason;
            }, "the panel names the reason");
            verify(p.opened, "the popup stays open");
            tryVerify(function () { return p.saveButton.enabled; }, 10000, "Save is offered again");
            verify(!item("modalPrimaryConfirmationLoader").active);
            verify(VelquorTest.visibleTexts(shell.main).indexOf("Failed to set network priority!") >= 0);
            shell.savePage("multi_internet", "priority_refused");
        } finally {
            PagesTest.refuseMetrics("");
        }

        var asked = "An administrator's password is asked for in the desktop's authentication agent.";
        PagesTest.holdMetricChanges(asked);
        try {
            shell.clickSettled(save, function () {
                return notice.visible && notice.title === "Password needed" && notice.description === asked;
            }, "the panel says what the change waits for");
            verify(!p.saveButton.enabled, "no second change while one waits");
            verify(shell.findByObjectName(p.contentItem, "cancelButton").enabled, "a change that waits can be called off");
            shell.savePage("multi_internet", "priority_waiting_for_password");
        } finally {
            PagesTest.releaseMetricChanges();
        }
        var confirmation = item("modalPrimaryConfirmationLoader");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; }, 10000, "applied once answered");
        shell.clickSettled(shell.findByObjectName(confirmation.item.contentItem.parent, "leftButton"),
                           function () { return !confirmation.active; }, "the dialog goes");
    }

    // An order the controller refuses at once (an interface of the panel gone meanwhile) is not
    // started: the notice names why instead of asking to check the configuration.
    function test_08e_anImmediateRefusalNamesItsCause() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        verify(p.saveButton.enabled);
        PagesTest.setInterfaces([tc.twoInterfaces[0]]);
        MultiInternetController.restartInterfacesDiscovery();
        tryVerify(function () { return MultiInternetController.networkInterfacesModel.length === 1; }, 20000,
                  "the second interface is gone");
        tryVerify(function () {
            Snackbar.close("interfaces-network-priority-failed");
            return VelquorTest.visibleTexts(shell.main).indexOf("Failed to set network priority!") < 0;
        }, shell.patience);
        var save = shell.findByObjectName(p.contentItem, "saveButtonMouseArea");
        var said = "The interface AA:00:00:00:00:03 is no longer connected. Open the list again.";
        try {
            shell.clickSettled(save, function () {
                return VelquorTest.visibleTexts(shell.main).indexOf(said) >= 0;
            }, "the notice names the cause");
            verify(VelquorTest.visibleTexts(shell.main).indexOf("Failed to set network priority!") >= 0);
            verify(VelquorTest.visibleTexts(shell.main).indexOf("Please check your configuration and try again.") < 0);
            compare(PagesTest.metricChanges(), []);
        } finally {
            // A notice that carries a reason stays until closed: the next cases start without it.
            tryVerify(function () {
                Snackbar.close("interfaces-network-priority-failed");
                return VelquorTest.visibleTexts(shell.main).indexOf("Failed to set network priority!") < 0;
            }, shell.patience);
            p.close();
            tryCompare(item("interfacesPopupItem"), "active", false);
        }
    }

    // Cancel while the user's own change waits for their password: the wait ends (the question
    // with it), nothing of the order is set, the panel closes, and the window says the networks
    // keep their order; no restart of the connections is asked for.
    function test_08d_cancelCallsOffAChangeThatWaitsForThePassword() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        var asked = "An administrator's password is asked for in the desktop's authentication agent.";
        var changesBefore = PagesTest.metricChanges().length;
        PagesTest.holdMetricChanges(asked);
        try {
            var notice = shell.findByObjectName(p.contentItem, "priorityNotice");
            shell.clickSettled(shell.findByObjectName(p.contentItem, "saveButtonMouseArea"), function () {
                return notice.visible && notice.title === "Password needed";
            }, "the panel says what the change waits for");
            verify(MultiInternetController.prioritiesApplying);
            var loader = item("interfacesPopupItem");
            shell.clickSettled(shell.findByObjectName(p.contentItem, "cancelButton"),
                               function () { return !loader.active; }, "Cancel closes the panel");
            tryVerify(function () { return !MultiInternetController.prioritiesApplying; }, 10000, "the change ends");
            compare(MultiInternetController.prioritiesWaitingFor, "", "the wait ended with the panel");
            compare(PagesTest.metricChanges().length, changesBefore, "a metric was set after the call-off");
            tryVerify(function () {
                return VelquorTest.visibleTexts(shell.main).indexOf("You called off the change. Your networks keep their order.") >= 0;
            }, 10000, "the window says how the change ended");
            verify(!item("modalPrimaryConfirmationLoader").active, "a restart of the connections was asked for");
            tryVerify(function () { return !shell.main.overlay; }, 5000, "the panel's cover stays");
        } finally {
            PagesTest.releaseMetricChanges();
        }
    }

    // A refused order whose undo is refused too: the popup names what stays, and does not say
    // that the networks keep their order.
    function test_08c_aFailedUndoIsNamed() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        PagesTest.refuseMetricsAndUndo("Operation not permitted", 3, "the helper has gone");
        var save = shell.findByObjectName(p.contentItem, "saveButtonMouseArea");
        var notice = shell.findByObjectName(p.contentItem, "priorityNotice");
        try {
            shell.clickSettled(save, function () {
                return notice.visible && notice.description.indexOf("Not undone: ") >= 0;
            }, "the panel names what was not undone");
            verify(notice.description.indexOf("eth0 keeps metric 11 (it had 102): the helper has gone") >= 0,
                   notice.description);
            // The notice carries the system's reason, then what stays.
            const says = text => VelquorTest.visibleTexts(shell.main).some(shown => shown.indexOf(text) >= 0);
            tryVerify(function () {
                return says("Operation not permitted") && says("Part of the new order could not be undone.");
            }, 10000, "the snackbar says it");
            verify(!says("Your networks keep their order."));
        } finally {
            PagesTest.refuseMetricsAndUndo("", 0, "");
        }
        p.close();
        tryCompare(item("interfacesPopupItem"), "active", false);
    }

    function test_09_aFailingRenewalWarns() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        PagesTest.scriptCommand("/usr/bin/nmcli", 1);
        var failed = signalSpy.createObject(tc, { target: MultiInternetController, signalName: "ipRenewFailed" });
        var before = PagesTest.commands().length;
        // An earlier renewal may still be settling: the controller ignores a request until then.
        tryVerify(function () {
            MultiInternetController.renewIpAddresses();
            return PagesTest.commands().length > before;
        }, 20000, "the renewal started");
        failed.wait(20000);
        compare(failed.count, 1);
        PagesTest.scriptCommand("/usr/bin/nmcli", 0);
    }

    // What the warning after a failed restart of the connections tells: here the order applied
    // when it was saved, and the warning gives the reason the restart did not happen; networking
    // left off is said plainly; on Windows the restart applies the order, so the user is asked to
    // reconnect for it.
    function test_09b_theFailedRenewalSaysWhatIsTrueHere_data() {
        return [
            { tag: "this desktop", windows: false, manager: {}, title: "Connections not restarted",
              body: "nmcli networking off: exit code 1" },
            { tag: "no NetworkManager", windows: false, manager: { "running": false }, title: "Connections not restarted",
              body: "nmcli networking off: exit code 8: Error: NetworkManager is not running." },
            { tag: "networking left off", windows: false, manager: { "refusedSwitchesOn": 2 }, title: "Networking is off",
              body: "Switch it on in your network settings, or with \u201cnmcli networking on\u201d." },
            { tag: "windows", windows: true, manager: {}, title: "Connections not restarted",
              body: "Your network addresses could not be renewed. Reconnect your networks to apply the new priority." }
        ];
    }

    function test_09b_theFailedRenewalSaysWhatIsTrueHere(data) {
        VelquorTest.setWindowsSystem(data.windows);
        if (Object.keys(data.manager).length > 0)
            PagesTest.fakeNetworkManager(data.manager);
        else
            PagesTest.scriptCommand("/usr/bin/nmcli", 1);
        try {
            tc.setUp(false, true, tc.twoInterfaces);
            tc.switchOn();
            var failed = signalSpy.createObject(tc, { target: MultiInternetController, signalName: "ipRenewFailed" });
            var before = PagesTest.commands().length;
            tryVerify(function () {
                MultiInternetController.renewIpAddresses();
                return PagesTest.commands().length > before;
            }, 20000, "the renewal started");
            failed.wait(20000);
            tryVerify(function () {
                var texts = VelquorTest.visibleTexts(shell.main);
                return texts.indexOf(data.title) >= 0 && texts.indexOf(data.body) >= 0;
            }, 5000, "the warning says what is true here: " + data.body);
            if (!data.windows)
                shell.savePage("multi_internet", "renewal_failed_" + data.tag.replace(/ /g, "_"));
        } finally {
            PagesTest.fakeNetworkManager({});
            PagesTest.scriptCommand("/usr/bin/nmcli", 0);
            VelquorTest.setWindowsSystem(false);
        }
    }

    // The snackbar style on screen for the notice of that name (any name when undefined), or null.
    function noticeOnScreen(name) {
        var manager = LayerRegistry.manager(Layers.snackbar);
        for (var i = 0; i < manager.children.length; ++i) {
            var style = manager.children[i];
            if (style.entry !== undefined && !style.closing
                    && (name === undefined || style.getEntryProperty("name") === name))
                return style;
        }
        return null;
    }

    function overlaps(a, b) {
        // In b's own coordinates.
        var r = a.mapToItem(b, 0, 0, a.width, a.height);
        return r.x < b.width && 0 < r.x + r.width && r.y < b.height && 0 < r.y + r.height;
    }

    // A notice that carries a reason (the failed restart of the connections) stays while the
    // network-priority panel opens over the page: it lies clear of the panel, Save takes a click
    // at its centre, and the notice's X closes it while a popup (the dialog Save opens) is open.
    function test_09e_aNoticeCoversNoButtonOfThePanelAndClosesWithItsX() {
        PagesTest.scriptCommand("/usr/bin/nmcli", 1);
        try {
            tc.setUp(false, true, tc.twoInterfaces);
            tc.switchOn();
            var failed = signalSpy.createObject(tc, { target: MultiInternetController, signalName: "ipRenewFailed" });
            var before = PagesTest.commands().length;
            tryVerify(function () {
                MultiInternetController.renewIpAddresses();
                return PagesTest.commands().length > before;
            }, 20000, "the renewal started");
            failed.wait(20000);
        } finally {
            PagesTest.scriptCommand("/usr/bin/nmcli", 0);
        }
        tryVerify(function () { return tc.noticeOnScreen("multi-internet-renew-failed") !== null; }, 5000,
                  "the reason is on screen");
        var notice = tc.noticeOnScreen("multi-internet-renew-failed");
        verify(notice.entry.autoHideTimeout <= 0, "a reason stays until it is closed");

        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        verify(p.saveButton.enabled);
        var save = shell.findByObjectName(p.contentItem, "saveButtonMouseArea");
        tryVerify(function () { return !tc.overlaps(notice, p.contentItem); }, 5000,
                  "the notice lies clear of the panel");
        shell.waitForIdle();
        verify(tc.noticeOnScreen("multi-internet-renew-failed") === notice, "the notice stays");
        shell.savePage("multi_internet", "notice_beside_the_priority_panel");

        var changes = PagesTest.metricChanges().length;
        mouseClick(save);
        var confirmation = item("modalPrimaryConfirmationLoader");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; }, 10000,
                  "Save took the click");
        try {
            compare(PagesTest.metricChanges().length, changes + 2, "the order of both interfaces is written");
            tryCompare(item("interfacesPopupItem"), "active", false);
            shell.waitForIdle();
            // The notice on screen now: the reason, or what the new order says in its place.
            notice = tc.noticeOnScreen();
            verify(notice, "a notice is on screen");
            var name = notice.getEntryProperty("name");
            var buttons = ["leftButton", "rightButton"];
            for (var i = 0; i < buttons.length; ++i) {
                var button = shell.findByObjectName(confirmation.item.contentItem.parent, buttons[i]);
                verify(button, buttons[i]);
                verify(!tc.overlaps(notice, button), "the notice covers the dialog's " + buttons[i]);
            }

            verify(!notice.closing, name + " is still on screen");
            mouseClick(shell.findByObjectName(notice, "closeMouseArea"));
            verify(notice.closing, "the X closes " + name + " while the dialog is open");
            verify(confirmation.item.opened, "the dialog stays");
            shell.clickSettled(shell.findByObjectName(confirmation.item.contentItem.parent, "leftButton"),
                               function () { return !confirmation.active; }, "the dialog goes");
        } finally {
            // A failed check leaves no dialog to the next case.
            confirmation.active = false;
        }
    }

    // After a restart of the connections the order is set again as the interfaces come back, off
    // the page: a wait for the user's password meanwhile is shown wherever the user is, and no
    // notice outlives it (the priority panel opened later shows none once it has ended).
    function test_09c_aWaitAfterTheRestartIsShownWhereTheUserIs() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        p.save();
        var confirmation = item("modalPrimaryConfirmationLoader");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; });
        var asked = "An administrator's password is asked for in the desktop's authentication agent.";
        PagesTest.holdMetricChanges(asked);
        var notice = shell.findByObjectName(shell.main, "prioritiesWaitNotice");
        try {
            // NetworkManager brings the interfaces back with metrics of its own.
            PagesTest.setInterfaces(tc.twoInterfaces);
            var before = PagesTest.commands().length;
            shell.clickSettled(shell.findByObjectName(confirmation.item.contentItem.parent, "rightButton"),
                               function () { return !confirmation.active; }, "the dialog goes");
            // An earlier case's renewal may still be settling: the controller ignores a request
            // until then.
            tryVerify(function () {
                if (PagesTest.commands().slice(before).indexOf("/usr/bin/nmcli networking off") >= 0)
                    return true;
                MultiInternetController.renewIpAddresses();
                return false;
            }, 20000, "the connections restart");
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            tryVerify(function () { return notice.visible; }, 20000, "the window says what the order waits for");
            verify(VelquorTest.visibleTexts(shell.main).indexOf(
                       "Velquor sets your network priority order again: " + asked) >= 0);
            shell.savePage("multi_internet", "priorities_wait_after_restart");
        } finally {
            PagesTest.releaseMetricChanges();
        }
        tryVerify(function () { return !notice.visible; }, 20000, "the notice goes with its wait");
        tc.openPage();
        var again = tc.popup();
        var panelNotice = shell.findByObjectName(again.contentItem, "priorityNotice");
        verify(!panelNotice.visible, "no notice of a wait that has ended");
        again.close();
        tryCompare(item("interfacesPopupItem"), "active", false);
    }

    // The notice's "Call off" (a real click) ends the wait of the order set again after the
    // restart: the notice goes at once with the change still held (nothing else waits, and the
    // window takes clicks meanwhile), and the interfaces keep the metrics NetworkManager gave.
    function test_09d_theNoticesCallOffEndsTheWaitAfterTheRestart() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        var p = tc.popup();
        p.choosePriority(0, 2);
        p.choosePriority(1, 1);
        p.save();
        var confirmation = item("modalPrimaryConfirmationLoader");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; });
        var asked = "An administrator's password is asked for in the desktop's authentication agent.";
        PagesTest.holdMetricChanges(asked);
        var notice = shell.findByObjectName(shell.main, "prioritiesWaitNotice");
        try {
            PagesTest.setInterfaces(tc.twoInterfaces);
            var before = PagesTest.commands().length;
            shell.clickSettled(shell.findByObjectName(confirmation.item.contentItem.parent, "rightButton"),
                               function () { return !confirmation.active; }, "the dialog goes");
            tryVerify(function () {
                if (PagesTest.commands().slice(before).indexOf("/usr/bin/nmcli networking off") >= 0)
                    return true;
                MultiInternetController.renewIpAddresses();
                return false;
            }, 20000, "the connections restart");
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            tryVerify(function () { return notice.visible; }, 20000, "the window says what the order waits for");
            var changesBefore = PagesTest.metricChanges().length;
            shell.clickSettled(function () { return shell.findByObjectName(notice, "proxyStartCallOff"); },
                               function () { return !notice.visible; }, "the notice goes with its call-off");
            compare(MultiInternetController.prioritiesWaitingFor, "");
            // The wait ended without a change, and no other one asks again.
            wait(300);
            compare(PagesTest.metricChanges().length, changesBefore, "a metric changed after the call-off");
            verify(!notice.visible, "the notice came back");
        } finally {
            PagesTest.releaseMetricChanges();
        }
        wait(300);
        verify(!notice.visible, "the order was set again after its call-off");
    }

    // One snackbar per refresh the page asked for: the end of the click's discovery takes the
    // flag, later ones find it cleared.
    function test_10_oneSnackbarPerRefresh() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        verify(!tc.page.shouldShowRefreshToast);
        var shown = signalSpy.createObject(tc, { target: Snackbar, signalName: "shown" });
        var refreshed = function () {
            return shown.signalArguments.filter(function (args) { return args[0] === "networks-refreshed"; });
        };
        try {
            mouseClick(item("buttonRefreshNetworkMouseArea"));
            tryVerify(function () { return refreshed().length > 0; }, 5000, "the refresh ends with its snackbar");
            verify(!tc.page.shouldShowRefreshToast);
            MultiInternetController.finished();
            MultiInternetController.finished();
            compare(refreshed().length, 1, "a later discovery's end shows no other");
        } finally {
            shown.destroy();
        }
    }

    function test_11_turnOff() {
        tc.setUp(false, true, tc.twoInterfaces);
        tc.switchOn();
        verify(visibleItem("turnOffButton"));
        item("turnOffButton").clicked();
        verify(!MultiInternetController.enableMultiInternet);
        tryVerify(function () { return item("initialStateContentLoader").active; });
        verify(!visibleItem("turnOffButton"));
    }

    // Every icon glyph of these pages is one the icon font (or the program's own beside it)
    // draws.
    function test_12_everyGlyphIsDrawn() {
        var files = ["views/MultiInternet/MultiInternet.qml", "views/MultiInternet/MultiInternetInterfaceCard.qml",
                     "views/MultiInternet/InterfacesPopup.qml", "views/MultiInternet/MultiInternetErrorModal.qml",
                     "views/Profile/Profile.qml", "components/InboxPopup/InboxPopup.qml",
                     "components/InboxPopup/InboxItem.qml", "components/InboxPopup/NotificationDetail.qml",
                     "components/InboxPopup/NotificationErrorState.qml",
                     "components/InboxPopup/FullscreenMessageModal.qml"];
        var codes = VelquorTest.iconCodePoints(files);
        verify(codes.indexOf("e630") >= 0);
        var missing = VelquorTest.missingGlyphs(shell.main.fontAwesome, codes);
        console.log("custom font lacks:", VelquorTest.missingGlyphs(shell.main.fontAwesomeCustomVelquor, missing));
        compare(missing, []);
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }
}
