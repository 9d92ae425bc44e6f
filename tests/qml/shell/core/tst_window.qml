import QtQuick
import QtQuick.Controls
import QtTest
import velquor
import VelquorTest
import "../../support"

// The main window over the real controllers: the size mode from the screen and the stored
// value, a minimise request without a tray, the shortcut that works in every run and the clips
// its popups and its blurred copy are drawn through.
TestCase {
    id: tc

    name: "Window"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function cleanup() {
        shell.stop();
        AppController.applicationWindowSize = -1;
    }

    function test_sizeMode_data() {
        return [
            { tag: "1919 wide, nothing stored", screen: 1919, stored: -1, ratio: 0.75, width: 1080, height: 607, kept: 1 },
            { tag: "1920 wide, nothing stored", screen: 1920, stored: -1, ratio: 1, width: 1440, height: 810, kept: 0 },
            { tag: "stored large", screen: 1366, stored: 0, ratio: 1, width: 1440, height: 810, kept: 0 },
            { tag: "stored small", screen: 2560, stored: 1, ratio: 0.75, width: 1080, height: 607, kept: 1 },
            { tag: "stored 2", screen: 2560, stored: 2, ratio: 0.75, width: 1080, height: 607, kept: 2 }
        ];
    }

    // The screen is given to the window before it completes, as the real screen would be: the
    // main window is made on its own here, with the tested screen width.
    function test_sizeMode(data) {
        AppController.applicationWindowSize = data.stored;
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/Main.qml");
        verify(component.status === Component.Ready, component.errorString());
        var window = component.createObject(tc, { screenWidth: data.screen, visible: false });
        tryVerify(function () { return window.width === data.width; });
        compare(window.resizeAspectRatio, data.ratio);
        compare(window.height, data.height);
        compare(AppController.applicationWindowSize, data.kept);
        window.destroy();
    }

    function test_minimizeRequestWithoutTrayKeepsTheWindow() {
        shell.start();
        AppController.minimizeToTrayRequested();
        verify(shell.main.visible, "a window without a tray to return from stays shown");
    }

    // The close-time survey's shortcut without a survey: the developer's line goes to the log,
    // the window shows no untranslated notice.
    function test_forcedSurveyWithoutSurveyIsLogged() {
        shell.start();
        VelquorTest.recordLog();
        VelquorTest.keyClick(shell.main, Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier);
        tryVerify(function () { return VelquorTest.logLines("NPS close view: no survey loaded yet").length === 1; });
        shell.waitForIdle();
        compare(VelquorTest.visibleTexts(shell.main).filter(function (text) {
            return text.indexOf("NPS close view") >= 0;
        }), []);
    }

    Component {
        id: popupComponent

        Popup {
            width: 200
            height: 100
            modal: true
        }
    }

    // A popup's items are drawn through a clip of the window's rectangle, as the page frame's
    // are: the scene graph draws a material clipped and unclipped with two programs, each of
    // which the software renderer holds compiled. The clip cuts nothing the window shows.
    function test_popupsAreClippedToTheWindow() {
        shell.start();
        var popup = popupComponent.createObject(shell.main.contentItem);
        popup.open();
        tryVerify(function () { return popup.opened; });
        var clipping = null;
        for (var item = popup.contentItem; item; item = item.parent) {
            if (item.clip) {
                clipping = item;
                break;
            }
        }
        verify(clipping !== null, "the popup's items lie under a clip");
        compare(clipping, shell.main.Overlay.overlay);
        var origin = clipping.mapToItem(null, 0, 0);
        compare(Qt.rect(origin.x, origin.y, clipping.width, clipping.height),
                Qt.rect(0, 0, shell.main.width, shell.main.height));
        popup.close();
        popup.destroy();
    }

    // The blurred copies (behind a modal, and the satisfaction request's frosted backdrop) draw
    // the side bar through the page frame's clip as the window does: a layer starts below its own
    // item's clip, so that a copy made from the clipping item itself drew the side bar unclipped,
    // with programs of its own.
    function test_blurredCopyDrawsThePageFrameClipped_data() {
        return [
            { tag: "behind a modal", loader: "multiEffectLoader",
              open: function () { shell.main.blur = true; },
              close: function () { shell.main.blur = false; },
              copy: function (item) {
                  for (var i = 0; i < item.children.length; ++i) {
                      if (item.children[i].sourceItem === shell.find("pageFrame"))
                          return item.children[i];
                  }
                  return null;
              } },
            { tag: "satisfaction request", loader: "popOverCSAT",
              open: function () { shell.main.openPopOverCSAT(7, "Some Game", "", 3); },
              close: function () { shell.find("popOverCSAT").openCSAT = false; },
              copy: function (item) { return shell.findByObjectName(item, "csatBlurCapture"); } }
        ];
    }

    function test_blurredCopyDrawsThePageFrameClipped(row) {
        // Every uniform of the copy's shaders has its property.
        failOnWarning(/does not have a matching property/);
        shell.start();
        shell.login();
        row.open();
        var loader = shell.find(row.loader);
        tryVerify(function () { return loader.status === Loader.Ready; });
        var copy = row.copy(loader.item);
        verify(copy !== null, "the copy's layer");
        var source = copy.sourceItem;
        compare(source, shell.find("pageFrame"), "the copy is made from the page frame's item");
        var sidebar = shell.find("sidebarLoader");
        var clipped = false;
        for (var item = sidebar; item && item !== source; item = item.parent)
            clipped = clipped || item.clip;
        verify(item === source, "the side bar lies in the copy");
        verify(clipped, "the side bar lies under a clip inside the copy");
        row.close();
        tryVerify(function () { return loader.item === null; });
    }

    function test_activeAppCheck() {
        shell.start();
        verify(!shell.main.isAppActive("Counter-Strike 2"), "no connections yet");
        verify(!shell.main.isAppActive(""), "nothing matches the empty name");
    }
}
