import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"
import "../performance_boost"

// The RAM cleaner tab on a system where the cleanup lacks its rights: the blocked state with its
// event instead of the status card, and its link to the error modal. A program of its own, since
// the optimizer asks once whether it can clean.
TestCase {
    id: tc

    name: "BoostRamUnavailable"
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
        BoostTestbench.setCleanupAccess("no_quota_right");
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_1_theBlockedStateAndItsModal() {
        BoostTestbench.clearTrackedEvents();
        const page = flow.open(1);
        verify(!RamOptimizer.isAvailable());
        verify(flow.find("ramUnavailableState", page).visible);
        verify(!flow.find("ramAvailableState", page).visible);
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_MODAL_ERROR_VIEWED).length, 1);
        verify(!RamOptimizer.manualOptimizeRam(), "no cleanup starts");
        shell.savePage("performance_boost", "ram_unavailable");

        const modal = flow.find("modalRamCleaner", page);
        // The link of the blocked state.
        const component = flow.find("ramUnavailableState", page).item.children[0];
        component.linkActivatedAction();
        tryVerify(function () { return modal.item && modal.item.opened; });
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_ERROR_CLICKED).length, 1);
        // What it says applies to this system: the program runs as the user and its helper is
        // allowed through the system's password prompt.
        compare(modal.item.causes.length, 3, "three possible causes");
        compare(modal.item.remedies.length, 3, "three things to try");
        const said = modal.item.causes.concat(modal.item.remedies).join("\n");
        verify(said.indexOf("not installed") >= 0, "the modal names the missing helper:\n" + said);
        for (const word of ["Windows", "PC", "as administrator", "antivirus"])
            verify(said.indexOf(word) < 0, "the modal speaks of \"" + word + "\":\n" + said);
        verify(said.indexOf("helper") >= 0, "the modal says how the helper is allowed:\n" + said);
        shell.savePicture("performance_boost", "ram_error_modal_blocked");
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !modal.active; });
        verify(!shell.main.overlay);
    }
}
