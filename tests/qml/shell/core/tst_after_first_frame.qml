import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// What the main window makes only once it has shown its first frame: the side bar and the brands'
// icon font. Neither exists while the window is being made; both come with the first frame, and
// the side bar is the one the pages reach.
TestCase {
    id: tc

    name: "AfterFirstFrame"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_parts_come_with_the_first_frame() {
        if (AppController.generalOnboardingState === AppController.NotShown)
            AppController.generalOnboardingState = AppController.SurveySent;
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/Root.qml");
        verify(component.status === Component.Ready, component.errorString());
        shell.root = component.createObject(shell);
        var main = shell.main;
        verify(main !== null);
        // The window cannot have shown a frame before the event loop runs again.
        verify(!main.firstFrameShown);
        compare(main.sidebarItem, null);
        compare(main.fontAwesomeBrandsRegular, "");
        var loader = shell.find("sidebarLoader");
        verify(loader !== null);
        compare(loader.status, Loader.Null);

        tryVerify(function () { return main.firstFrameShown; }, shell.patience, "the first frame is shown");
        tryVerify(function () { return loader.status === Loader.Ready && main.sidebarItem !== null; },
                  shell.patience, "the side bar is made");
        compare(main.sidebar, main.sidebarItem);
        verify(shell.find("sidebarEntry_HomePage") !== null);
        tryVerify(function () { return main.fontAwesomeBrandsRegular !== ""; }, shell.patience,
                  "the brands' icon font is registered");
    }
}
