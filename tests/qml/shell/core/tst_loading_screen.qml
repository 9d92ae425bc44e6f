import QtQuick
import QtTest
import velquor
import "../../support"

// The loading screen over the real network-map controller: the continents of a pass, the login's
// end whatever the pass's outcome, and the later-pass cover that only displays.
TestCase {
    id: tc

    name: "LoadingScreen"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        GeneralSettingsController.smartOptimization = true;
        shell.stop();
    }

    function continents(screen) {
        var states = [];
        for (var bit = 1; bit <= 32; bit *= 2) {
            var item = shell.findByObjectName(screen, "continent_" + bit);
            states.push(item.continentActive);
        }
        return states;
    }

    function test_continents_data() {
        return [
            { tag: "Europe and Asia", smart: true, bits: 12, active: [false, false, true, true, false, false] },
            { tag: "all", smart: true, bits: 63, active: [true, true, true, true, true, true] },
            { tag: "none", smart: true, bits: 0, active: [false, false, false, false, false, false] },
            { tag: "smart optimisation off", smart: false, bits: 12, active: [true, true, true, true, true, true] }
        ];
    }

    function test_continents(data) {
        GeneralSettingsController.smartOptimization = data.smart;
        var cover = shell.find("networkMapScreen");
        var screen = cover.item;
        verify(screen !== null);
        // A fresh instance starts with all six active.
        cover.active = false;
        cover.active = true;
        screen = cover.item;
        NetworkMapController.continentDefined(data.bits);
        compare(continents(screen), data.active);
    }

    SignalSpy {
        id: mainScreenSpy

        target: LoginController
        signalName: "mainScreenWasShown"
    }

    // The login's end, whatever the pass's outcome: the main screen is reported once to the
    // login and the full-screen message stack is opened.
    function test_failedPassStillEndsTheLogin() {
        shell.navigate("../content/views/LoadingScreen/LoadingScreen", "LoadingScreen", { isLogin: true });
        var screen = shell.pagesLoader.item;
        verify(screen.isLogin);
        shell.main.isSidebarNavbarVisible = false;
        var stack = shell.find("fullscreenModalStackLoader");
        stack.active = false;
        mainScreenSpy.clear();
        NetworkMapController.networkMapCompleted(false);
        shell.waitForPage("HomePage");
        verify(shell.main.isLogged && shell.main.isNetworkmapFinished && shell.main.isSidebarNavbarVisible);
        compare(shell.pagesLoader.pageStack.map(function (e) { return e.pageName; }).slice(-1), ["HomePage"]);
        compare(mainScreenSpy.count, 1, "the login hears of the main screen once");
        verify(stack.active, "the full-screen message stack opens");
    }

    // The later-pass cover stays loaded, hidden, for as long as the pages are: its window-sized
    // background and its ring are decoded only while it shows, and let go once it hides again.
    function test_coverHoldsItsPicturesOnlyWhileShown() {
        var cover = shell.find("networkMapScreen");
        var pictures = [shell.findByObjectName(cover.item, "loadingBackground"),
                        shell.findByObjectName(cover.item, "loadingRing")];
        verify(!cover.visible);
        for (var i = 0; i < pictures.length; ++i)
            compare(pictures[i].status, Image.Null, "hidden: picture " + i);
        cover.visible = true;
        try {
            for (var j = 0; j < pictures.length; ++j) {
                compare(pictures[j].status, Image.Ready, "shown: picture " + j);
                verify(pictures[j].implicitWidth > 0, "shown: picture " + j + " has its size");
            }
        } finally {
            cover.visible = false;
        }
        for (var k = 0; k < pictures.length; ++k)
            compare(pictures[k].status, Image.Null, "hidden again: picture " + k);
    }

    function test_coverDoesNotFinishALogin() {
        var before = shell.pagesLoader.pageStack.length;
        var cover = shell.find("networkMapScreen");
        verify(!cover.item.isLogin);
        mainScreenSpy.clear();
        NetworkMapController.networkMapCompleted(true);
        wait(50);
        compare(shell.pagesLoader.pageStack.length, before);
        compare(shell.pagesLoader.currentPage, "HomePage");
        compare(mainScreenSpy.count, 0, "a later pass reports no main screen");
    }
}
