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
        // What it says applies to this system: where the system does not say what keeps the
        // cleaner, the two causes that can (the helper not installed, no cgroup v2 tree), and
        // none that cannot (a password, a security module, Windows' own).
        compare(modal.item.causes.length, 2, "two possible causes");
        compare(modal.item.remedies.length, 2, "two things to try");
        const said = modal.item.causes.concat(modal.item.remedies).join("\n");
        verify(said.indexOf("not installed") >= 0, "the modal names the missing helper:\n" + said);
        verify(said.indexOf("cgroup v2") >= 0, "the modal names the missing cgroup tree:\n" + said);
        for (const word of ["Windows", "PC", "as administrator", "antivirus", "password", "AppArmor",
                            "security", "privileg"])
            verify(said.indexOf(word) < 0, "the modal speaks of \"" + word + "\":\n" + said);
        shell.savePicture("performance_boost", "ram_error_modal_blocked");
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !modal.active; });
        verify(!shell.main.overlay);
    }

    // Where the system names what keeps the cleaner, the modal lists that cause alone.
    function test_2_theModalNamesTheCauseTheSystemTells_data() {
        return [
            { tag: "the helper not installed", absence: "not_installed",
              cause: "Velquor's helper is not installed",
              remedy: "Install Velquor's package, which installs its helper" },
            { tag: "no cgroup v2 tree", absence: "no_cgroup2",
              cause: "No cgroup v2 file system is mounted where Velquor runs (a container or a namespace's own mounts may hide the system's), and Velquor's helper needs one",
              remedy: "Mount one (mount -t cgroup2 none /sys/fs/cgroup), or start Velquor where the system's is visible" }
        ];
    }

    function test_2_theModalNamesTheCauseTheSystemTells(data) {
        BoostTestbench.setCleanupAbsence(data.absence);
        try {
            const page = flow.open(1);
            const modal = flow.find("modalRamCleaner", page);
            flow.find("ramUnavailableState", page).item.children[0].linkActivatedAction();
            tryVerify(function () { return modal.item && modal.item.opened; });
            compare(modal.item.causes, [data.cause]);
            compare(modal.item.remedies, [data.remedy]);
            verify(flow.shows("\u2022 " + data.cause), "the page shows the cause");
            if (data.absence === "no_cgroup2")
                shell.savePicture("performance_boost", "ram_error_modal_no_cgroup2");
            VelquorTest.keyClick(shell.main, Qt.Key_Escape);
            tryVerify(function () { return !modal.active; });
        } finally {
            BoostTestbench.setCleanupAbsence("");
        }
    }
}
