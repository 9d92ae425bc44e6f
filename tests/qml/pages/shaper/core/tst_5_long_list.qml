import QtQuick
import QtTest
import TrafficShaperModel
import velquor
import VelquorTest
import ShaperTest
import "../../../support"

// The traffic shaper's list with more applications than the page shows at once: the page is as
// tall as every row, the rows exist only where the page's viewport shows them, and scrolling,
// searching and sorting show the rows of the model where they belong.
TestCase {
    id: tc

    name: "TrafficShaperLongList"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property int appCount: 150

    function appName(i) {
        return "Program " + (i < 10 ? "00" : i < 100 ? "0" : "") + i;
    }

    function initTestCase() {
        shell.start();
        shell.login();
        const processes = [];
        for (let i = 0; i < tc.appCount; ++i)
            processes.push({ pid: 100 + i, parent: 1, path: "/apps/p" + i + "/p" + i, product: tc.appName(i) });
        ShaperTest.layOutProcesses(processes);
        verify(TrafficShaperController.setLimitsFromBandwidth(50000, 20000));
        TrafficShaperController.enabled = true;
        verify(TrafficShaperController.enabled);
    }

    function cleanupTestCase() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.stop();
    }

    function page() {
        return shell.pagesLoader.item;
    }

    function list() {
        return shell.find("processList");
    }

    function frame() {
        return shell.find("processListFrame");
    }

    // The rows that exist, by model row.
    function createdRows() {
        const view = tc.list();
        const rows = [];
        for (let i = 0; i < view.count; ++i) {
            if (view.itemAtIndex(i) !== null)
                rows.push(i);
        }
        return rows;
    }

    // The top and bottom of the row's card in the page's viewport.
    function rowInViewport(i) {
        const item = tc.list().itemAtIndex(i);
        if (!item)
            return null;
        const flickable = tc.page().flickable;
        const top = item.mapToItem(flickable, 0, item.topInset).y;
        return { top: top, bottom: top + item.height, viewport: flickable.height };
    }

    function scrollTo(contentY) {
        const flickable = tc.page().flickable;
        flickable.contentY = Math.max(0, Math.min(contentY, flickable.contentHeight - flickable.height));
        shell.waitForIdle();
    }

    function test_1_onlyShownRowsExist() {
        shell.navigate("views/HomePage/HomePage", "HomePage");
        shell.navigate("views/TrafficShaper/TrafficShaper", "TrafficShaper");
        tryCompare(tc.list(), "count", tc.appCount, shell.patience, "every application is listed");
        shell.waitForIdle();
        // The page scrolls over the height of every row (64 each, 10 apart).
        verify(tc.frame().height >= tc.appCount * 74 - 10, "the list is " + tc.frame().height + " tall");
        verify(tc.page().flickable.contentHeight > tc.frame().height);
        const rows = tc.createdRows();
        verify(rows.length > 0, "the rows in view exist");
        verify(rows.length < 40, rows.length + " rows made for one viewport");
        compare(rows[0], 0);
        compare(tc.list().itemAtIndex(0).name, tc.appName(0));
    }

    function test_2_scrollingShowsTheRowsInPlace() {
        const flickable = tc.page().flickable;
        tc.scrollTo(flickable.contentHeight);
        const last = tc.appCount - 1;
        tryVerify(function () { return tc.list().itemAtIndex(last) !== null; }, shell.patience, "the last row exists");
        compare(tc.list().itemAtIndex(last).name, tc.appName(last));
        const place = tc.rowInViewport(last);
        verify(place.top >= 0 && place.bottom <= place.viewport, JSON.stringify(place));
        verify(tc.list().itemAtIndex(0) === null, "the first row is gone with the viewport");
        verify(tc.createdRows().length < 40);

        // Half-way: the row at the viewport's top is the one whose place in the page that is.
        const frameTop = tc.frame().mapToItem(flickable.contentItem, 0, 0).y;
        const middle = 70;
        tc.scrollTo(frameTop + middle * 74);
        tryVerify(function () { return tc.list().itemAtIndex(middle) !== null; }, shell.patience);
        compare(tc.list().itemAtIndex(middle).name, tc.appName(middle));
        const shown = tc.rowInViewport(middle);
        verify(Math.abs(shown.top) <= 74, "row " + middle + " at the viewport's top: " + JSON.stringify(shown));

        // Back at the top the list starts where it did.
        tc.scrollTo(0);
        tryVerify(function () { return tc.list().itemAtIndex(0) !== null; }, shell.patience);
        const first = tc.list().itemAtIndex(0).mapToItem(flickable.contentItem, 0, 0).y;
        compare(Math.round(first), Math.round(tc.frame().mapToItem(flickable.contentItem, 0, 0).y));
        verify(shell.findByObjectName(tc.list().itemAtIndex(0), "otherAppsRow").visible, "the divider heads the list");
        verify(!shell.findByObjectName(tc.list().itemAtIndex(1), "otherAppsRow").visible);
    }

    function test_3_searchAndSortWhileScrolled() {
        const flickable = tc.page().flickable;
        const search = shell.find("textFieldSearchProcess");
        tc.scrollTo(flickable.contentHeight);
        // Narrowed to a few rows, the page is short again and shows them all.
        search.text = "Program 14";
        tryCompare(tc.list(), "count", 10);
        shell.waitForIdle();
        tryVerify(function () { return tc.createdRows().length === 10; }, shell.patience,
                  "each found row shows, the view's rows: " + JSON.stringify(tc.createdRows()));
        compare(tc.list().itemAtIndex(0).name, tc.appName(140));
        const place = tc.rowInViewport(9);
        verify(place.bottom <= place.viewport, JSON.stringify(place));
        search.text = "";
        tryCompare(tc.list(), "count", tc.appCount);

        // Z-A from the top: the last name first.
        tc.scrollTo(0);
        TrafficShaperController.model.sortRole = TrafficShaperModel.Name;
        TrafficShaperController.model.sortAscending = false;
        shell.waitForIdle();
        tryVerify(function () { return tc.list().itemAtIndex(0) !== null; }, shell.patience);
        compare(tc.list().itemAtIndex(0).name, tc.appName(tc.appCount - 1));
        verify(tc.createdRows().length < 40);
        TrafficShaperController.model.sortRole = TrafficShaperModel.Policy;
        TrafficShaperController.model.sortAscending = true;
    }

    // A search that leaves the rows in view where they are keeps them: the list does not move
    // while the page shrinks around it, so its view neither jumps nor makes those rows again.
    function test_4_rowsInViewOutlastASearch() {
        const flickable = tc.page().flickable;
        const search = shell.find("textFieldSearchProcess");
        const frameTop = tc.frame().mapToItem(flickable.contentItem, 0, 0).y;
        const middle = 70;
        tc.scrollTo(frameTop + middle * 74);
        tryVerify(function () { return tc.list().itemAtIndex(middle + 2) !== null; }, shell.patience);
        const contentY = flickable.contentY;
        const before = [];
        for (let i = middle; i <= middle + 2; ++i)
            before.push(tc.list().itemAtIndex(i));

        // The 50 rows below the view go: the page is 50 rows shorter, the rows above stay.
        search.text = "Program 0";
        tryCompare(tc.list(), "count", 100);
        shell.waitForIdle();
        compare(flickable.contentY, contentY, "the page did not scroll");
        for (let i = 0; i < before.length; ++i) {
            verify(tc.list().itemAtIndex(middle + i) === before[i],
                   "row " + (middle + i) + " is the one shown before the search");
            compare(before[i].name, tc.appName(middle + i));
        }
        search.text = "";
        tryCompare(tc.list(), "count", tc.appCount);
        tc.scrollTo(0);
    }
}
