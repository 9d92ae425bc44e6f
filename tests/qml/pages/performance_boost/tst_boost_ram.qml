import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The RAM cleaner tab over the RAM optimizer on the simulated system's memory: figures and bar,
// a cleanup with its popup and cover, cancelling, the tab hidden during a cleanup, a cleanup that
// waits for the password of the helper's start, the routine settings and the allow list.
TestCase {
    id: tc

    name: "BoostRam"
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

    function initTestCase() {
        // The bench sets the simulated system up before the program makes its controllers.
        BoostTestbench.clearTrackedEvents();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function init() {
        BoostTestbench.clearTrackedEvents();
    }

    function cleanup() {
        if (RamOptimizer.optimizationRunning)
            RamOptimizer.abortOptimization();
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        RamOptimizer.routineType = RamOptimizer.NotSet;
        RamOptimizer.clearExceptions();
        flow.closeDialogs();
        // What does the cleanups runs again, as the card finds it.
        BoostTestbench.releaseCleanupStart();
        tryVerify(function () {
            RamOptimizer.refreshReadiness();
            return RamOptimizer.helperMissing === "";
        }, 5000, "the helper runs again");
    }

    function statusCard() {
        return flow.find("ramStatusCard");
    }

    function text(name) {
        return flow.find(name, tc.statusCard()).text;
    }

    function test_1_figuresAndBar() {
        BoostTestbench.setMemory(11776, 16303);
        RamOptimizer.updateStats();
        flow.open(1);
        tryCompare(RamOptimizer, "ramUsed", 11776);
        compare(tc.text("usedFigure"), "11.5 GB");
        compare(tc.text("freeFigure"), "4.4 GB");
        compare(tc.text("totalFigure"), "16 GB total");
        const bar = flow.find("progressBar", tc.statusCard());
        fuzzyCompare(bar.width / bar.parent.width, 11776 / 16303, 0.01);
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_MODAL_ERROR_VIEWED).length, 0,
                "an available cleaner sends no error event");
    }

    function test_2_aCleanupShowsItsPopupAndCoverUntilItEnds() {
        flow.open(1);
        flow.click(flow.find("cleanButton", tc.statusCard()));
        const popup = flow.find("ramCleanerPopup");
        tryVerify(function () { return popup.opened; });
        verify(shell.main.overlay);
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        tryVerify(function () { return !popup.visible; });
        verify(!shell.main.overlay);
        verify(RamOptimizer.lastRunTstamp > 0);
    }

    function test_3_cancelEndsTheCleanup() {
        flow.open(1);
        flow.click(flow.find("cleanButton", tc.statusCard()));
        const popup = flow.find("ramCleanerPopup");
        tryVerify(function () { return popup.opened; });
        flow.click(flow.find("cancelButton", flow.find("popupStatusCard")));
        tryVerify(function () { return !popup.visible; });
        verify(!shell.main.overlay);
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
    }

    function test_4_hidingTheTabDuringACleanupReleasesTheCover() {
        flow.open(1);
        flow.click(flow.find("cleanButton", tc.statusCard()));
        const popup = flow.find("ramCleanerPopup");
        tryVerify(function () { return popup.opened; });
        mousePress(flow.find("tab2"));
        mouseRelease(flow.find("tab2"));
        tryVerify(function () { return !shell.main.overlay; }, 5000, "hidden: no cover");
        verify(!popup.visible);
        if (RamOptimizer.optimizationRunning) {
            // Shown again while the cleanup runs: the popup comes back.
            mousePress(flow.find("tab1"));
            mouseRelease(flow.find("tab1"));
            tryVerify(function () { return popup.visible || !RamOptimizer.optimizationRunning; });
            if (RamOptimizer.optimizationRunning)
                verify(shell.main.overlay);
        }
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        // Leaving the page during a cleanup clears the cover too.
        flow.click(flow.find("cleanButton", tc.statusCard()));
        tryVerify(function () { return shell.main.overlay; });
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        tryVerify(function () { return !shell.main.overlay; }, 5000, "destroyed: no cover");
    }

    // The user's cleanup where the helper must be started first: the card says that the system
    // asks for the password; refused, the cleanup says why and is no last cleanup; called off by
    // the card's Cancel, it ends with nothing said.
    function test_4b_aCleanupThatWaitsForThePassword() {
        const asking = "The system asks for an administrator's password to start Velquor's helper "
                     + "(velquor-helper), in your desktop's password window.";
        const refusal = "The authorisation for the helper was refused (the password question was dismissed).";
        const last = RamOptimizer.lastRunTstamp;
        BoostTestbench.holdCleanupStart(asking);
        try {
            flow.open(1);
            flow.click(flow.find("cleanButton", tc.statusCard()));
            const popup = flow.find("ramCleanerPopup");
            tryVerify(function () { return popup.opened; });
            const notice = flow.find("passwordNotice", flow.find("popupStatusCard"));
            tryVerify(function () { return notice.visible; }, 5000, "the card says what the system asks");
            compare(flow.find("title", notice).text, "Password needed");
            compare(flow.find("description", notice).text, asking);
            verify(flow.find("cancelButton", flow.find("popupStatusCard")).visible, "it can be called off");
            shell.savePicture("performance_boost", "ram_password_needed_r100");
            BoostTestbench.answerCleanupStart(refusal);
            flow.waitForText(refusal);
            verify(flow.shows("Something went wrong!"));
            tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
            verify(!notice.visible);
            compare(RamOptimizer.lastRunTstamp, last, "no cleanup was recorded");
            flow.dismissSnackbar();

            flow.click(flow.find("cleanButton", tc.statusCard()));
            tryVerify(function () { return popup.opened && notice.visible; });
            flow.click(flow.find("cancelButton", flow.find("popupStatusCard")));
            tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
            verify(!notice.visible);
            verify(!shell.main.overlay);
            wait(200);
            verify(!flow.shows("Something went wrong!"), "a cleanup called off tells nothing");
            compare(RamOptimizer.lastRunTstamp, last);
        } finally {
            BoostTestbench.releaseCleanupStart();
        }
    }

    // A normal user with no helper running: the card says so, and why, and that Clean starts it
    // (the system then asks for the password); Clean says so too. A start that fails is the
    // card's state, with the system's reason, until a start works: then the card is as usual.
    function test_4c_withoutAHelperTheCardSaysSoAndWhatCleanDoes() {
        const refusal = "Starting the helper needs polkit's daemon (polkitd), which is not running: "
                      + "start it (systemctl start polkit), or start the helper's service.";
        BoostTestbench.runNoHelper(refusal);
        const running = BoostTestbench.noHelperRunning();
        const last = RamOptimizer.lastRunTstamp;
        flow.open(1);
        const card = tc.statusCard();
        const notice = flow.find("helperNotice", card);
        tryVerify(function () { return notice.visible; }, 5000, "the card says that no helper runs");
        compare(flow.find("title", notice).text, "Velquor's helper is not running");
        compare(flow.find("description", notice).text,
                running + " Clean starts it first, and the system asks for an administrator's password.");
        compare(tc.text("cleanButtonText"), "Start helper and clean");
        shell.savePicture("performance_boost", "ram_no_helper_r100");

        flow.click(flow.find("cleanButton", card));
        flow.waitForText(refusal);
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        tryCompare(flow.find("description", notice), "text", running + " Its last start failed: " + refusal);
        verify(notice.visible);
        compare(tc.text("cleanButtonText"), "Try again");
        compare(RamOptimizer.lastRunTstamp, last, "no cleanup was recorded");
        shell.savePicture("performance_boost", "ram_helper_start_failed_r100");
        flow.dismissSnackbar();

        // A start that works: the cleanup runs, and the card is as with a helper.
        BoostTestbench.runNoHelper("");
        flow.click(flow.find("cleanButton", card));
        tryVerify(function () { return RamOptimizer.lastRunTstamp > last; }, 20000, "the cleanup ran");
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        verify(!notice.visible);
        compare(tc.text("cleanButtonText"), "Clean");
    }

    function test_5_routineSettings_data() {
        return [
            { tag: "switch on", act: () => flow.click(flow.find("routineEnablerSwitch")),
              type: RamOptimizer.AppSessionStarted, cycle: 12, snack: "Automatic cleanup turned on!" },
            { tag: "needs cleaning trigger", before: RamOptimizer.AppSessionStarted,
              act: () => flow.click(flow.find("radioOptionTwo")),
              type: RamOptimizer.NeedsCleaningDetection, cycle: 12, snack: "Routine updated!" },
            { tag: "switch off", before: RamOptimizer.AppSessionStarted,
              act: () => flow.click(flow.find("routineEnablerSwitch")),
              type: RamOptimizer.NotSet, cycle: 12, snack: "Automatic cleanup turned off!" }
        ];
    }

    function test_5_routineSettings(data) {
        if (data.before !== undefined)
            RamOptimizer.routineType = data.before;
        RamOptimizer.routineCycle = 12;
        BoostTestbench.clearTrackedEvents();
        flow.open(1);
        shell.waitForIdle();
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_ROUTINE_ENABLE_CONFIG).length, 0,
                "showing the stored routine sends no event");
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_ROUTINE_TRIGGER_SELECT_CONFIG).length, 0);
        data.act();
        flow.waitForText(data.snack);
        tryCompare(RamOptimizer, "routineType", data.type);
        compare(BoostTestbench.storedRoutineType(), data.type);
        compare(BoostTestbench.storedRoutineCycle(), data.cycle);
        verify(BoostTestbench.trackedEvents().length > 0, "the user's change is reported");
    }

    // A routine the settings refuse to store is not said turned on: the page says why, and its
    // controls show the stored routine again.
    function test_5_aRoutineTheSettingsRefuseIsNotTurnedOn() {
        RamOptimizer.routineType = RamOptimizer.NotSet;
        RamOptimizer.routineCycle = 12;
        flow.open(1);
        shell.waitForIdle();
        verify(BoostTestbench.refuseRamCleanerWrites(true));
        try {
            flow.click(flow.find("routineEnablerSwitch"));
            flow.waitForText("Routine not saved");
            verify(VelquorTest.visibleTexts(shell.main).indexOf("Automatic cleanup turned on!") < 0);
            compare(RamOptimizer.routineType, RamOptimizer.NotSet);
            compare(BoostTestbench.storedRoutineType(), RamOptimizer.NotSet);
            tryCompare(flow.find("routineEnablerSwitch"), "checked", false);
        } finally {
            verify(BoostTestbench.refuseRamCleanerWrites(false));
        }
    }

    function test_6_theFrequencyIsStored() {
        RamOptimizer.routineType = RamOptimizer.NeedsCleaningDetection;
        RamOptimizer.routineCycle = 12;
        flow.open(1);
        const combo = flow.find("routineCycleCombo");
        combo.currentIndex = 3;
        combo.activated(3);
        tryCompare(RamOptimizer, "routineCycle", 24);
        compare(BoostTestbench.storedRoutineCycle(), 24);
    }

    function test_7_theAllowList() {
        flow.open(1);
        verify(flow.find("allowListEmptyState").visible);
        verify(RamOptimizer.addExceptions(["/usr/bin/voice-chat", "/opt/games/<b>odd</b>/game"]));
        tryCompare(RamOptimizer.exceptions, "length", 2);
        verify(BoostTestbench.storedExceptions().indexOf("/usr/bin/voice-chat") >= 0, "stored");
        // Both rows, laid out one below the other.
        tryVerify(function () {
            const rows = flow.findAll(flow.page, "allowListRow");
            return rows.length === 2 && rows[0].y !== rows[1].y;
        });
        // Names and paths from the system are shown literally.
        const names = flow.findAll(flow.page, "allowListPath").map(t => t.text);
        verify(names.indexOf("/opt/games/<b>odd</b>/game") >= 0, names);
        for (const label of flow.findAll(flow.page, "allowListPath"))
            compare(label.textFormat, Text.PlainText);

        const row = flow.findAll(flow.page, "allowListRow").find(r => r.itemData.path === "/usr/bin/voice-chat");
        flow.click(flow.find("deleteButton", row));
        flow.waitForText("Allow list updated!");
        tryCompare(RamOptimizer.exceptions, "length", 1);
        verify(BoostTestbench.storedExceptions().indexOf("/usr/bin/voice-chat") < 0, "removed from the store");
    }

    // A change of the allow list that the settings refuse to store is no update: the row stays
    // as it was stored, and the page says why, for a removal clicked on its row and for an add.
    function test_7_aRefusedWriteOfTheAllowListSaysSo() {
        flow.open(1);
        RamOptimizer.clearExceptions();
        verify(RamOptimizer.addExceptions(["/usr/bin/voice-chat"]));
        tryVerify(function () { return flow.findAll(flow.page, "allowListRow").length === 1; });
        verify(BoostTestbench.refuseRamCleanerWrites(true));
        try {
            const row = flow.findAll(flow.page, "allowListRow")[0];
            flow.click(flow.find("deleteButton", row));
            flow.waitForText("Allow list not updated");
            verify(VelquorTest.visibleTexts(shell.main).indexOf("Allow list updated!") < 0);
            compare(RamOptimizer.exceptions.length, 1, "the entry stays, as stored");
            verify(BoostTestbench.storedExceptions().indexOf("/usr/bin/voice-chat") >= 0);
            verify(!RamOptimizer.addExceptions(["/usr/bin/recorder"]));
            compare(RamOptimizer.exceptions.length, 1);
            verify(RamOptimizer.writeRefusal().indexOf("settings could not be written") >= 0);
        } finally {
            verify(BoostTestbench.refuseRamCleanerWrites(false));
            RamOptimizer.clearExceptions();
        }
    }

    // The allow list changes while the tab lays itself out: the window changes its size, and the
    // routine's notice comes and goes and with it the settings card's height. The table shows
    // each list's rows, and lays out no row that the list has lost (its layout read deleted rows).
    function test_7_theAllowListChangesWhileTheTabLaysItselfOut() {
        const paths = ["/usr/bin/voice-chat", "/usr/bin/recorder", "/opt/games/Arena Shooter/arena-shooter",
                       "/usr/bin/overlay"];
        const rowsShown = function () {
            return flow.findAll(flow.page, "allowListRow").length === RamOptimizer.exceptions.length;
        };
        flow.open(1);
        for (let round = 0; round < 12; ++round) {
            const small = round % 2 === 1;
            RamOptimizer.routineType = small ? RamOptimizer.AppSessionStarted : RamOptimizer.NotSet;
            RamOptimizer.addExceptions(paths.slice(0, 1 + round % 4));
            shell.main.resizeAspectRatio = small ? 0.75 : 1;
            AppController.applicationWindowSize = small ? 1 : 0;
            wait(0);
            RamOptimizer.removeExceptions(paths.slice(0, 1 + (round * 3) % 4));
            if (round % 3 !== 0)
                shell.waitForIdle();
            tryVerify(rowsShown, 5000, "the rows of round " + round);
            RamOptimizer.clearExceptions();
            wait(0);
        }
        shell.setScale(1);
        tryVerify(rowsShown);
        verify(flow.find("allowListEmptyState").visible);
    }

    function test_8_aDamagedStoredListIsEmpty() {
        BoostTestbench.setStoredExceptions("{not json");
        flow.open(1);
        compare(RamOptimizer.exceptions.length, 0);
        verify(flow.find("allowListEmptyState").visible);
    }
}
