import QtQuick
import QtQuick.Controls.Basic
import HomeTest
import Velquor.Fonts

// What the home cards read of the main window, its page loader and side bar, with the window's
// fonts: a test document's root is a HomeHarness with the id `main`, so that the cards reach
// these names through their scope. The page loader and the window's functions record their
// calls in Recorder.
Item {
    id: harness

    property real resizeAspectRatio: 1
    readonly property string fontAwesome: awesome.name
    readonly property string fontAwesomeBrandsRegular: brands.name
    readonly property string fontAwesomeCustomVelquor: custom.name
    property int radiusWindow: 20
    property bool isAnimationRunning: false
    property bool isTutorialStarted: false
    property bool isTutorialRunning: false
    property bool bannerCarouselVisible: true
    property bool userClosedBanner: false
    property string webSiteUrl: "https://www.velquor.com"
    property alias flickableHardwareInfo: hardwareStrip
    readonly property QtObject pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            navigations = navigations.concat([{ pageSource: pageSource, pageName: pageName,
                                                data: data === undefined ? null : data,
                                                popLast: popLast === true }]);
            Recorder.call("navigate", pageName);
        }
    }
    readonly property QtObject sidebar: QtObject {
        property string state: "close"
    }
    // The notifications receiver's developer side, which the home page's developer row uses.
    readonly property QtObject notificationsReceiver: QtObject {
        signal syncFinished()
        signal notificationDetailReady(string notificationJson)
        signal notificationDetailFailed(int id, string reason)
        signal debugResetTriggered()

        function triggerDebugReset() {
            Recorder.call("triggerDebugReset");
            debugResetTriggered();
        }
    }

    function startTutorial(origin) {
        Recorder.call("startTutorial", origin === undefined ? "" : origin);
    }

    function showAuthSnackBar() {
        Recorder.call("showAuthSnackBar");
    }

    function clear() {
        harness.resizeAspectRatio = 1;
        harness.isAnimationRunning = false;
        harness.isTutorialStarted = false;
        harness.isTutorialRunning = false;
        harness.bannerCarouselVisible = true;
        harness.userClosedBanner = false;
        harness.pagesLoader.navigations = [];
        harness.sidebar.state = "close";
        hardwareStrip.width = 1000;
        Recorder.reset();
        HomeTest.clearAskedPictures();
    }

    width: 1400
    height: 900

    // Installs the test picture cache in this document's engine before any card asks it.
    Component.onCompleted: HomeTest.clearAskedPictures()

    // The home page's hardware strip, for cards shown without the page.
    Item {
        id: hardwareStrip

        width: 1000
        height: 400
    }

    ShippedFont {
        id: awesome

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }

    ShippedFont {
        id: brands

        source: "qrc:/qt/qml/velquor/content/assets/fonts/fa-brands-400.ttf"
    }

    ShippedFont {
        id: custom

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons-Regular-400.otf"
    }
}
