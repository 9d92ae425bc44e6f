import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// "Turn off file indexing" over this system's desktop indexers: GNOME's Tracker miner as a unit
// of a stand-in of the user's service manager on a private bus, the user's folders the bench's.
// Offered while an indexer runs (and while the program keeps it off), with the reason where none
// is installed or none runs; the switch stops the miner and keeps it from starting, and switching
// back gives back what was there. A refusal says why.
TestCase {
    id: tc

    name: "BoostFileIndexing"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    readonly property string key: "disableWindowsSearch"

    function initTestCase() {
        BoostTestbench.clearErrorDialogs();
        if (!BoostTestbench.useFileIndexers("absent", false))
            skip("no message bus can start here");
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function glyphTitle() {
        const card = flow.card(tc.key);
        flow.page.scrollPageTo(card);
        shell.waitForIdle();
        const info = flow.find("settingInfo", card);
        return info.visible ? info.glyph.title : "";
    }

    // The card's switch, clicked where the page shows it.
    function clickToggle(toggle) {
        flow.page.scrollPageTo(flow.card(tc.key));
        shell.waitForIdle();
        flow.click(toggle);
    }

    function test_01_whereNoIndexerRunsTheCardSaysWhy_data() {
        return [
            { tag: "none installed", tracker: "absent",
              reason: "No file indexer runs here: neither GNOME's (the Tracker miner, tracker-miner-fs) nor KDE's (Baloo) is installed." },
            { tag: "switched off by the administrator", tracker: "masked",
              reason: "No file indexer runs here: the desktop's indexer is switched off or not started, and this program leaves it as it is." },
            { tag: "not started", tracker: "stopped",
              reason: "No file indexer runs here: the desktop's indexer is switched off or not started, and this program leaves it as it is." }
        ];
    }

    function test_01_whereNoIndexerRunsTheCardSaysWhy(data) {
        BoostTestbench.setTrackerUnit(data.tracker);
        const before = BoostTestbench.trackerUnit();
        flow.open(0);
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () { return glyphTitle() === data.reason; }, 10000, "the card names the reason");
        verify(!toggle.enabled);
        const info = flow.find("settingInfo", flow.card(tc.key));
        mouseMove(info, info.width / 2, info.height / 2);
        const tooltip = flow.find("settingInfoTooltip", flow.card(tc.key));
        tryVerify(function () { return tooltip.visible; }, 5000, "the reason shows on hover");
        shell.savePicture("performance_boost", "tweaks_file_indexing_" + data.tag.replace(/ /g, "_"));
        flow.page.scrollPageTo(flow.card(tc.key));
        mouseClick(toggle);
        wait(200);
        verify(!toggle.checked);
        compare(BoostTestbench.trackerUnit(), before);
        compare(BoostTestbench.trackerBlockFiles(), []);
        compare(BoostTestbench.errorDialogs(), []);
    }

    // The miner runs: the switch stops it and keeps it from starting (its unit masked, the user's
    // bus-activation file and autostart entry before the system's); switched back, the unit is
    // unmasked and started again and the files go.
    function test_02_theSwitchStopsTheMinerAndGivesItBack() {
        BoostTestbench.setTrackerUnit("running");
        flow.open(0);
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () { return toggle.enabled; }, 10000, "offered while the miner runs");
        compare(glyphTitle(), "");
        verify(!toggle.checked);
        clickToggle(toggle);
        tryVerify(function () { return toggle.checked; }, 10000, "the switch reads on");
        compare(BoostTestbench.trackerUnit(), "masked inactive");
        compare(BoostTestbench.trackerBlockFiles(),
                ["tracker-miner-fs-3.desktop", "org.freedesktop.Tracker3.Miner.Files.service"]);
        shell.savePicture("performance_boost", "tweaks_file_indexing_off");

        // Still offered after the page comes again: the program keeps the miner off.
        flow.open(0);
        const again = flow.toggleOf(tc.key);
        tryVerify(function () { return again.enabled && again.checked; }, 10000, "still offered, on");
        clickToggle(again);
        tryVerify(function () { return !again.checked; }, 10000, "the switch reads off");
        compare(BoostTestbench.trackerUnit(), "enabled active");
        compare(BoostTestbench.trackerBlockFiles(), []);
        compare(BoostTestbench.errorDialogs(), []);
    }

    // The user's service manager refuses the mask: the window says why; the miner, stopped all
    // the same, is given back by the switch.
    function test_03_aRefusedMaskSaysWhy() {
        BoostTestbench.setTrackerUnit("running");
        BoostTestbench.refuseTrackerMask(true);
        BoostTestbench.clearErrorDialogs();
        flow.open(0);
        const toggle = flow.toggleOf(tc.key);
        tryVerify(function () { return toggle.enabled; }, 10000, "offered while the miner runs");
        clickToggle(toggle);
        tryVerify(function () { return BoostTestbench.errorDialogs().length > 0; }, 10000, "the refusal");
        const dialog = BoostTestbench.errorDialogs()[0];
        verify(dialog.startsWith("Cannot switch state: Failed to switch Windows Search state\n\n"), dialog);
        verify(dialog.indexOf("Access denied") > 0, dialog);
        tryVerify(function () {
            return flow.texts().some(text => text.indexOf("Access denied") >= 0);
        }, 10000, "the window names the reason");
        shell.savePicture("performance_boost", "tweaks_file_indexing_refused");
        flow.closeDialogs();
        BoostTestbench.refuseTrackerMask(false);
        flow.open(0);
        const again = flow.toggleOf(tc.key);
        tryVerify(function () { return again.enabled && again.checked; }, 10000, "the miner is stopped, and given back from here");
        clickToggle(again);
        tryVerify(function () { return !again.checked; }, 10000, "the switch reads off");
        compare(BoostTestbench.trackerUnit(), "enabled active");
        compare(BoostTestbench.trackerBlockFiles(), []);
    }
}
