import QtQuick
import QtQuick.Layouts
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The PC boost page's frame over the program's core: the tab it opens on, the "New" badge of the
// System tweaks tab until the first press, the new-feature flag it hands on and clears, the
// scroll that brings a region into view, and the drawer and error modal with the window's cover.
TestCase {
    id: tc

    name: "BoostShell"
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
        BoostTestbench.setNewFeatureFlag(true);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function cleanup() {
        flow.closeDialogs();
    }

    function selectedTab(page) {
        return flow.find("tabBar", page).currentIndex;
    }

    function tabColor(page, index) {
        return flow.find("tab" + index, page).tabColor;
    }

    function test_1_theTabOfTheNavigationData_data() {
        return [
            { tag: "side bar", data: undefined, tab: 0, stack: "systemTweaksTab" },
            { tag: "failed cleanup", data: 1, tab: 1, stack: "ramCleanerTab" },
            { tag: "out of range", data: 5, tab: 5, stack: "" }
        ];
    }

    function test_1_theTabOfTheNavigationData(data) {
        const page = flow.open(data.data);
        compare(selectedTab(page), data.tab);
        const stack = flow.find("tabStack", page);
        for (let i = 0; i < 3; ++i)
            compare(String(tabColor(page, i)), i === data.tab ? "#111317" : "#0b0c0f", "tab " + i);
        if (data.stack === "")
            compare(stack.Layout.preferredHeight, 0);
        else
            compare(stack.Layout.preferredHeight, flow.find(data.stack, page).implicitHeight);
        // The badge is due on the first tab whichever tab is selected.
        verify(flow.find("newBadge", flow.find("tab0", page)).active);
    }

    function test_2_theFlagIsCopiedOnceAndClearedWhenThePageGoes() {
        // Leaving a page clears the flag: set it while no page is open.
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        BoostTestbench.setNewFeatureFlag(true);
        const page = flow.open();
        verify(page.newFeatureAvailable);
        verify(flow.find("systemTweaksTab", page).newFeatureAvailable);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        verify(!ZodAvevaController.newFeatureAvailable);
        verify(!flow.open().newFeatureAvailable);
    }

    function test_3_theBadgeGoesAtTheFirstPressOfAnyTab() {
        const page = flow.open();
        const badge = flow.find("newBadge", flow.find("tab0", page));
        verify(badge.active);
        mousePress(flow.find("tab2", page));
        mouseRelease(flow.find("tab2", page));
        compare(selectedTab(page), 2);
        tryVerify(function () { return !badge.active; });
        verify(BoostTestbench.storedSeenFeatures().indexOf("system_tweaks_tab") >= 0);
        verify(!flow.find("newBadge", flow.find("tab0", flow.open())).active, "still gone");
    }

    // Items placed in the scrolling content at `top` with `height`; the view at `contentY`.
    function test_4_aRegionIsScrolledIntoView_data() {
        return [
            { tag: "fully visible", top: 100, height: 50, from: 0, to: 0 },
            { tag: "below the view", top: 1400, height: 100, from: 0, to: "bottom" },
            { tag: "above the view", top: 200, height: 50, from: 600, to: 200 },
            { tag: "taller than the view", top: 100, height: 3000, from: 300, to: "bottom" }
        ];
    }

    function test_4_aRegionIsScrolledIntoView(data) {
        const page = flow.open(1);
        const view = page.flickable;
        const region = Qt.createQmlObject("import QtQuick; Item {}", view.contentItem);
        region.y = data.top;
        region.height = data.height;
        // Room for every case: the content is as tall as the tallest region needs.
        const filler = Qt.createQmlObject("import QtQuick; Item { width: 1; height: 4000 }", view.contentItem);
        view.contentHeight = 4000;
        view.contentY = data.from;
        page.scrollPageTo(region);
        const expected = data.to === "bottom" ? Math.min(view.contentHeight - view.height, data.top + data.height - view.height)
                                              : data.to;
        compare(view.contentY, expected);
        page.scrollPageTo(null);
        compare(view.contentY, expected, "an empty request changes nothing");
        region.destroy();
        filler.destroy();
    }

    function test_5_theDrawerDimsTheWindowUntilItCloses() {
        const page = flow.open(1);
        const loader = flow.find("addAppDrawer", page);
        flow.click(flow.find("addAppButton", page));
        tryVerify(function () { return loader.item && loader.item.opened; });
        verify(shell.main.overlay);
        flow.click(flow.find("cancelButton", loader.item));
        tryVerify(function () { return !loader.active; });
        verify(!shell.main.overlay);
        // Each opening is a new drawer.
        flow.click(flow.find("addAppButton", page));
        tryVerify(function () { return loader.item && loader.item.opened; });
        verify(loader.item.isRunningProcessTab);
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryVerify(function () { return !loader.active; });
        verify(!shell.main.overlay);
    }

    function test_6_theErrorModalDimsTheWindowUntilItCloses() {
        const page = flow.open(1);
        const loader = flow.find("modalRamCleaner", page);
        for (let round = 0; round < 2; ++round) {
            loader.active = true;
            tryVerify(function () { return loader.item && loader.item.opened; });
            verify(shell.main.overlay);
            VelquorTest.keyClick(shell.main, Qt.Key_Escape);
            tryVerify(function () { return !loader.active; });
            verify(!shell.main.overlay, "round " + round);
        }
    }
}
