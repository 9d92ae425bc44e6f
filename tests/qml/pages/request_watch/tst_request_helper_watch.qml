import QtQuick
import QtTest
import velquor
import VelquorTest
import WatchTest
import "../../support"

// The request form over the program's core on this system's flow-filter driver and a real
// velquor-helper, in a runner that has no CAP_NET_RAW, as a user's program has none: the helper
// watches the connections of the processes the user picks, and the form says nothing of them;
// once the helper is killed, the form says so. Pictures of both go to the page tour's
// test-artifacts/pages/request/.
TestCase {
    id: tc

    name: "RequestHelperWatch"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var page: null

    function initTestCase() {
        if (WatchTest.unavailable !== "") {
            if (WatchTest.required)
                fail("network namespaces are required here but cannot be made: " + WatchTest.unavailable);
            skip("network namespaces cannot be made here: " + WatchTest.unavailable);
        }
        compare(WatchTest.useHelpersFlowFilter(), "");
        shell.start();
        shell.login();
        verify(AppController.proxyRunning || AppController.startProxy(), "the capture runs, so the process monitor can");
        tryVerify(function () { return AppController.proxyRunning; }, 30000, "the capture runs on the helper's driver");
        tryVerify(function () { return !shell.main.blur && !shell.main.overlay; }, 30000, "the proxy's cover goes");
        shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
        page = shell.pagesLoader.item;
        shell.find("buttonRequest").clicked();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
    }

    function cleanupTestCase() {
        if (page && page.requestGamePopup.active)
            page.requestGamePopup.item.close();
        shell.stop();
    }

    function test_1_theHelperWatchesAndTheFormSaysNothingOfIt() {
        mouseClick(shell.find("identifyRunningProcess"));
        verify(shell.find("processBox").visible);
        tryVerify(function () { return WatchTest.helperWatches(); }, 10000, "the helper watches the packets");
        // Its answer has come: the form would show a refusal by now.
        tryVerify(function () { return GameRequestController.connectionsUnavailableReason === ""; });
        wait(500);
        verify(!shell.find("connectionsUnavailable").visible, GameRequestController.connectionsUnavailableReason);
        shell.waitForIdle();
        shell.savePage("request", "watched_by_the_helper");
    }

    function test_2_aKilledHelperIsNamedAsTheReason() {
        WatchTest.killHelper();
        const note = shell.find("connectionsUnavailable");
        tryVerify(function () { return note.visible; }, 10000, "the form says why");
        verify(note.text.indexOf("The connections of the processes you pick cannot be watched here") === 0, note.text);
        verify(note.text.indexOf("has ended") > 0, note.text);
        shell.waitForIdle();
        shell.savePage("request", "watching_helper_ended");
    }
}
