import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../../support"

// The first-use tutorial over the program's own pages, logged in to the testbed: started as the
// user starts it, each step framed on the real page, each step's action taken by a click on that
// page, up to "Apply routes", which ends the run.
TestCase {
    id: tc

    name: "TutorialOverTheRealPages"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    // The pages of a game whose catalogue category has no display word open with their defaults.
    function init() {
        failOnWarning(/Cannot assign \[undefined\]/);
    }

    function cleanupTestCase() {
        var ftue = tc.ftue();
        if (ftue && shell.main.isTutorialRunning)
            ftue.skipTutorial();
        GamePageController.continentSet = false;
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.stop();
    }

    function ftue() {
        return shell.pagesLoader ? shell.pagesLoader.ftueInstance : null;
    }

    // Step `n` is framed on `page`: its target found on the page the run shows.
    function waitForStep(n, page) {
        shell.waitForPage(page);
        tryVerify(function () {
            var run = tc.ftue();
            return run && run.currentIndex === n - 1 && run.currentObject
                    && run.currentObject.objectName === "step" + n && run.mark.visible;
        }, shell.patience, "step " + n + " is framed on " + page);
        shell.waitForIdle();
    }

    function click(item) {
        verify(item, "an item to click");
        mouseClick(item, item.width / 2, item.height / 2);
        shell.waitForIdle();
    }

    function rectOf(item) {
        var p = item.mapToItem(null, 0, 0);
        return Qt.rect(p.x, p.y, item.width, item.height);
    }

    function inside(rect, point) {
        return point.x >= rect.x && point.x < rect.x + rect.width
                && point.y >= rect.y && point.y < rect.y + rect.height;
    }

    // Clicks `item` (or what `item()` gives, for a delegate that a refresh may remake) as a user
    // clicks a step's target: once its centre shows inside the tutorial's frame (the cover lets
    // clicks through only there), uncovered by the step's dialog, and it has stood still between
    // two looks while the run is not paused. One click: a click that reaches the
    // framed target and does nothing is a fault, not a reason to click again.
    function clickFramed(item, what) {
        var find = typeof item === "function" ? item : function () { return item; };
        var target = null;
        var last = "";
        var seen = "nothing";
        var ready = false;
        for (var waited = 0; !ready && waited <= shell.patience; waited += 50) {
            if (waited > 0)
                wait(50);
            var run = tc.ftue();
            target = find();
            if (!run || !target) {
                seen = "no run or no target";
                last = "";
                continue;
            }
            var shown = tc.rectOf(target);
            var hole = tc.rectOf(run.mark);
            var centre = Qt.point(shown.x + shown.width / 2, shown.y + shown.height / 2);
            var inHole = tc.inside(hole, centre);
            var box = run.dialog.visible && run.dialog.opacity > 0 ? tc.rectOf(run.dialog.background) : Qt.rect(0, 0, 0, 0);
            var underDialog = tc.inside(box, centre);
            var place = [shown.x, shown.y, shown.width, shown.height, hole.x, hole.y, hole.width,
                         hole.height, box.x, box.y, box.width, box.height].join();
            var usable = run.mark.visible && !run.isPausedByNetworkMap && target.visible && target.enabled;
            ready = usable && inHole && !underDialog && place === last;
            seen = "target at " + [shown.x, shown.y, shown.width, shown.height].join() + ", frame at "
                    + [hole.x, hole.y, hole.width, hole.height].join() + ", dialog at "
                    + [box.x, box.y, box.width, box.height].join() + (run.mark.visible ? "" : ", frame hidden")
                    + (run.isPausedByNetworkMap ? ", run paused" : "") + (target.visible ? "" : ", target hidden")
                    + (target.enabled ? "" : ", target disabled");
            last = place;
        }
        verify(ready, what + " rests uncovered in the tutorial's frame (" + seen + ")");
        tc.click(target);
    }

    function test_aRunThroughTheRealPages() {
        verify(AppController.hasInternetConnection, "the testbed counts as online");
        shell.main.startTutorial("test");
        tryVerify(function () { return tc.ftue() !== null && shell.main.isTutorialRunning; }, shell.patience,
                  "the run starts");
        var run = tc.ftue();

        // 1: the library; a click on the demo game's tile chooses it.
        tc.waitForStep(1, "GamesLibrary");
        shell.savePage("tutorial", "real_step1_library");
        var tile = null;
        tryVerify(function () { tile = shell.find("gameTile_5000"); return tile !== null && tile.visible; },
                  shell.patience, "the demo game's tile");
        tc.clickFramed(shell.findByObjectName(tile, "appMouseArea"), "the demo game's tile");

        // 2: the game page of that game; its route button.
        tc.waitForStep(2, "GamePage");
        compare(shell.pagesLoader.item.appId, 5000);
        compare(run.actionPayload.gameName, "Demo Arena");
        shell.savePage("tutorial", "real_step2_game_page");
        tc.clickFramed(run.currentObject, "the route button");

        // 3: the region page's route types; the automatic card.
        tc.waitForStep(3, "RegionSelection");
        shell.savePage("tutorial", "real_step3_route_types");
        tc.clickFramed(shell.find("card_automatic"), "the automatic card");

        // 4: the route itself: the first measured region of the automatic panel. A game never
        // routed before has no measured region: its rows read "Update ping", and a click on one
        // measures it while the page stays open.
        tryVerify(function () { return run.currentIndex === 3; }, shell.patience, "the route type moved the run on");
        tc.waitForStep(4, "RegionSelection");
        shell.savePage("tutorial", "real_step4_route");
        var list = shell.find("customRegionsRootListView");
        tryVerify(function () { return GamePageController.availableFsRegions.length > 0 && list.itemAtIndex(0) !== null; },
                  shell.patience, "the regions are listed");
        if (GamePageController.availableFsRegions[0].isUpdatePingButton) {
            tc.click(list.itemAtIndex(0));
            compare(shell.pagesLoader.currentPage, "RegionSelection", "asking for a ping stays on the page");
            compare(run.currentIndex, 3, "asking for a ping chooses no route");
        }
        tryVerify(function () {
            var regions = GamePageController.availableFsRegions;
            return regions.length > 0 && !regions[0].isUpdatePingButton && regions[0].ping > 0;
        }, shell.patience, "the regions are measured");
        tc.clickFramed(function () { return list.itemAtIndex(0); }, "the first measured region");

        // 5: back on the game page, the advanced options; "Next" moves on.
        tc.waitForStep(5, "GamePage");
        shell.savePage("tutorial", "real_step5_options");
        var next = shell.findByObjectName(run.dialog.contentItem, "ftueNextText");
        verify(next && next.visible);
        tc.click(next);

        // 6: "Apply routes" ends the run.
        tc.waitForStep(6, "GamePage");
        shell.savePage("tutorial", "real_step6_apply");
        tc.clickFramed(run.currentObject, "\"Apply routes\"");
        tryVerify(function () { return !shell.main.isTutorialRunning; }, shell.patience, "the run is over");
    }
}
