import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Velquor.Fonts

// What the tutorial and its modals read from the main window, for a suite without the shell: a
// window of its own (the suite's runner shows no window for the test document) whose id is `main`, `pagesLoader` opens stand-in pages (TutorialFakePage) and records how
// it was asked, `settings` holds the spacing, and the home page's `ftueStartModal` loader and
// `bannerCarousel` and the window's `modalGeneralOnboarding` loader are here, so the components reach all of them by name as in the program.
Window {
    id: main

    property real resizeAspectRatio: 1
    property bool isTutorialRunning: false
    property bool isTutorialStarted: false
    property bool resetRouteSettings: true
    property int finalServerId: 7
    property bool shouldShowFtueCompletionModal: true
    property bool pendingFtueCompletionModalAfterApplySuccess: true
    property bool overlay: false
    property int radiusWindow: 20
    property string webSiteUrl: "https://www.velquor.test"
    property int systemMoves: 0
    readonly property string fontAwesome: solid.name
    property var startOrigins: []
    property var ftue: null
    property alias loader: pagesLoader
    property alias startModalLoader: ftueStartModal
    property alias carousel: bannerCarousel
    property alias onboardingLoader: modalGeneralOnboarding

    function startSystemMove() {
        main.systemMoves += 1;
    }

    function startTutorial(origin) {
        var list = main.startOrigins.slice();
        list.push(origin === undefined ? "unknown" : origin);
        main.startOrigins = list;
    }

    // A tutorial as the page loader makes it, with `properties` (shortened timers) set first.
    function createTutorial(properties) {
        var component = Qt.createComponent("qrc:/qt/qml/velquor/content/views/Shared/FTUE.qml");
        if (component.status !== Component.Ready) {
            console.error(component.errorString());
            return null;
        }
        main.ftue = component.createObject(pagesLoader, properties || {});
        return main.ftue;
    }

    function create(url, properties) {
        var component = Qt.createComponent(url);
        if (component.status !== Component.Ready) {
            console.error(component.errorString());
            return null;
        }
        return component.createObject(main.contentItem, properties || {});
    }

    width: 1440
    height: 810
    visible: true
    color: "#0B0C0F"

    ShippedFont {
        id: solid

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }

    // Stands in for the glyphs the solid face lacks, as in the program.
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons-Regular-400.otf"
    }

    Loader {
        id: pagesLoader

        property var pageStack: []
        property string currentPage: ""
        property var calls: []

        function record(call) {
            var list = pagesLoader.calls.slice();
            list.push(call);
            pagesLoader.calls = list;
        }

        function show(entry) {
            pagesLoader.currentPage = entry.pageName;
            var properties = { pageName: entry.pageName };
            if (entry.data) {
                for (var key in entry.data)
                    properties[key] = entry.data[key];
            }
            pagesLoader.setSource(Qt.resolvedUrl("TutorialFakePage.qml"), properties);
        }

        function navigate(pageSource, pageName, data) {
            pagesLoader.record({ call: "navigate", pageSource: pageSource, pageName: pageName, data: data });
            var stack = pagesLoader.pageStack.slice();
            stack.push({ pageSource: pageSource, pageName: pageName, data: data });
            pagesLoader.pageStack = stack;
            pagesLoader.show(stack[stack.length - 1]);
        }

        function goBack() {
            pagesLoader.record({ call: "goBack" });
            if (pagesLoader.pageStack.length < 2)
                return;
            var stack = pagesLoader.pageStack.slice();
            stack.pop();
            pagesLoader.pageStack = stack;
            pagesLoader.show(stack[stack.length - 1]);
        }

        function reset(stack) {
            pagesLoader.calls = [];
            pagesLoader.pageStack = stack || [];
            pagesLoader.currentPage = "";
            pagesLoader.source = "";
        }

        anchors.fill: parent
    }

    QtObject {
        id: settings

        property real spacing: 10
    }

    Loader {
        id: ftueStartModal

        active: false
        source: "qrc:/qt/qml/velquor/content/views/Shared/FTUEStartModal.qml"
    }

    Loader {
        id: modalGeneralOnboarding

        anchors.fill: parent
        active: false
        source: "qrc:/qt/qml/velquor/content/components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml"
    }

    QtObject {
        id: bannerCarousel

        property int updates: 0

        function updateModel() {
            bannerCarousel.updates += 1;
        }
    }
}
