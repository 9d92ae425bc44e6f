import QtQuick
import QtQuick.Controls.Basic
import Velquor.Fonts

// What the game pages read of the main window and its page loader: a test document's root is a
// GamePageHarness with the id `main`, so that the pages reach these names through their scope.
// The loader records navigations instead of loading pages; `host` shows the page under test.
Item {
    id: harness

    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    readonly property string fontAwesome: awesome.name
    readonly property string fontAwesomeCustomVelquor: custom.name
    property int radiusWindow: 20
    property bool overlay: false
    property bool blur: false
    property bool isToastAutoHideVisible: false
    property bool isTutorialRunning: false
    property bool isAnyServerUnavailable: false
    property bool resetRouteSettings: false
    property int finalServerId: 0
    property bool pendingFtueCompletionModalAfterApplySuccess: false
    property bool shouldShowFtueCompletionModal: false
    property string webSiteUrl: "https://www.velquor.com"
    // Names of the games with an open connection (main.isAppActive).
    property var activeApps: []
    property var tutorialStarts: []
    property alias pagesLoader: pagesLoader
    property alias modalDisconnectionWarningDialog: modalDisconnectionWarningDialog

    // The first object named `name` under `item`: its children and resources, a loader's item, a
    // control's content item and a popup's content.
    function find(item, name) {
        if (!item)
            return null;
        if (item.objectName === name)
            return item;
        const kids = item.data ? item.data : (item.children ? item.children : []);
        for (let i = 0; i < kids.length; ++i) {
            const found = harness.find(kids[i], name);
            if (found)
                return found;
        }
        for (const part of ["contentItem", "item", "header", "footer", "background"]) {
            const sub = item[part];
            if (sub && sub !== item && sub !== item.parent) {
                const found = harness.find(sub, name);
                if (found)
                    return found;
            }
        }
        return null;
    }

    function isAppActive(name) {
        return harness.activeApps.indexOf(name) >= 0;
    }

    function startTutorial(origin) {
        harness.tutorialStarts.push(origin);
    }

    // The window's state as at start.
    function resetWindow() {
        harness.resizeAspectRatio = 1;
        harness.resizeAspectRatioDiagram = 1;
        harness.overlay = false;
        harness.blur = false;
        harness.isToastAutoHideVisible = false;
        harness.isTutorialRunning = false;
        harness.resetRouteSettings = false;
        harness.finalServerId = 0;
        harness.pendingFtueCompletionModalAfterApplySuccess = false;
        harness.shouldShowFtueCompletionModal = false;
        harness.activeApps = [];
        harness.tutorialStarts = [];
        pagesLoader.reset();
        modalDisconnectionWarningDialog.active = false;
    }

    width: 1440
    height: 900

    ShippedFont {
        id: awesome

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }

    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Regular.ttf"
    }

    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Medium.ttf"
    }

    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Bold.ttf"
    }

    ShippedFont {
        id: custom

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons-Regular-400.otf"
    }

    QtObject {
        id: pagesLoader

        property var pageStack: []
        property var navigations: []
        property int goBacks: 0
        property string currentPage: "GamePage"

        function reset() {
            pagesLoader.pageStack = [{ pageSource: "views/HomePage/HomePage", pageName: "HomePage", data: null },
                                     { pageSource: "views/GamePage/GamePage", pageName: "GamePage", data: {} }];
            pagesLoader.navigations = [];
            pagesLoader.goBacks = 0;
            pagesLoader.currentPage = "GamePage";
        }

        function navigate(pageSource, pageName, data, popLast) {
            pagesLoader.navigations.push({ source: pageSource, name: pageName, data: data === undefined ? null : data,
                                           resetRouteSettings: harness.resetRouteSettings });
        }

        function goBack() {
            pagesLoader.goBacks += 1;
        }
    }

    // The main window's disconnection warning: the test answers it through acceptCb / rejectCb.
    Loader {
        id: modalDisconnectionWarningDialog

        active: false
        sourceComponent: Item {
            property string appName: ""
            property var acceptCb
            property var rejectCb
        }
    }
}
