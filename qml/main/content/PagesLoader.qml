import QtQuick
import Velquor.LayeringSystem
import velquor

// The main window's page loader: one page at a time from "views/", a stack of page entries
// {pageSource, pageName, data} for going back, the guards of unapplied route changes and
// unavailable servers, and the per-page minimum width of the window. Declared in Main, it reads
// the window's ids (`main`, `dialogConfirmation`, `blurComponent`, the toast loaders ...) by name.
Loader {
    id: pagesLoader

    property var pageStack: [{ pageSource: "views/Login/Login.qml", pageName: "Login", data: null }]
    property string currentPage: ""
    property var ftueInstance: null
    // A successful login that came while no page was loaded to take it ({ initialData }), until
    // the login page takes it; null otherwise.
    property var unclaimedLogin: null
    property alias settings: settings
    // The Apply of a game page that was left while the controller still measured its routes
    // ({gameName}): its end is said here, wherever the user is then; null while none waits.
    property var leftRoutesApply: null

    // A page source as the callers write it ("views/X/X", "../content/views/X/X.qml", ...) as the
    // file's address inside the module.
    function pageUrl(pageSource) {
        var path = String(pageSource);
        if (path.indexOf("../content/") === 0)
            path = path.substring("../content/".length);
        else if (path.indexOf("./") === 0)
            path = path.substring(2);
        if (path.length < 4 || path.substring(path.length - 4) !== ".qml")
            path += ".qml";
        return Qt.resolvedUrl(path);
    }

    function topEntry() {
        return pageStack.length > 0 ? pageStack[pageStack.length - 1] : null;
    }

    // A page entry's data as the page's initial properties. A value the caller has not got (the
    // display word of a catalogue category the program does not know, say) is left out, so the
    // page keeps its own default instead of failing to take an undefined.
    function pageProperties(data) {
        var properties = {};
        if (!data)
            return properties;
        for (var key in data) {
            if (data[key] !== undefined)
                properties[key] = data[key];
        }
        return properties;
    }

    // Before the page changes: a game page's Apply still waiting for its routes goes on without
    // its page, and its end is said by the loader.
    function keepLeftRoutesApply() {
        const page = pagesLoader.item;
        if (currentPage === "GamePage" && page && page.applyUnderWay && GamePageController.routesMeasuring)
            pagesLoader.leftRoutesApply = { gameName: page.gameName };
    }

    function finishLeftRoutesApply(applied, reason) {
        const apply = pagesLoader.leftRoutesApply;
        if (!apply)
            return;
        pagesLoader.leftRoutesApply = null;
        // Routing switched off while the routes were measured: the choice is kept, and nothing
        // routes the game until routing is on again.
        if (applied && reason === "" && !AppController.proxyRunning)
            reason = qsTr("Velquor is off: the game is routed once Velquor is switched on again.");
        if (!applied)
            Snackbar.show("left-routes-not-applied", Snackbar.warning,
                          qsTr("Routes for %1 could not be applied").arg(apply.gameName), reason);
        else if (reason !== "")
            Snackbar.show("left-routes-not-routed", Snackbar.warning,
                          qsTr("Routes for %1 saved, but games are not routed now").arg(apply.gameName), reason);
        else
            Snackbar.show("left-routes-applied", Snackbar.success,
                          qsTr("Routes for %1 applied successfully!").arg(apply.gameName),
                          qsTr("Start the game and enjoy a stable connection."));
    }

    function navigate(pageSource, pageName, data, popLast) {
        if (data === undefined)
            data = null;
        if (popLast === undefined)
            popLast = false;
        if (typeof pageName !== "string")
            console.error("navigate(" + pageSource + ") invoked with invalid pageName argument");

        var stack = pageStack.slice();
        var top = stack.length > 0 ? stack[stack.length - 1] : null;
        var below = stack.length > 1 ? stack[stack.length - 2] : null;
        var leaving = currentPage;

        if (top && pageName === top.pageName && pageName !== "GamePage")
            return;

        var serverGuardOpen = !main.isAnyServerUnavailable
                || !below || (below.pageName !== "ConnectionPage" && below.pageName !== "HomePage");

        if (pageName === "GamePage" && top && top.data && top.pageName !== "Diagnostics" && serverGuardOpen) {
            // A page of the same game on top makes the game page needless, except the game's
            // region selection: the game page it opens takes its place.
            if (top.pageName !== "RegionSelection" && data && data.appId === top.data.appId)
                return;
            stack.pop();
        }

        if ((leaving === "GamePage" || leaving === "RegionSelection") && main.resetRouteSettings
                && pageName !== "RegionSelection" && serverGuardOpen) {
            // The whole request is held, so that a confirmed leave opens the page as asked
            // (a game page keeps its game, a side-bar page its trimmed stack).
            dialogConfirmation.nextPageSource = pageSource;
            dialogConfirmation.nextPageName = pageName;
            dialogConfirmation.nextPageData = data;
            dialogConfirmation.nextPagePopLast = popLast;
            dialogConfirmation.active = true;
            return;
        }

        if (popLast) {
            while (stack.length > 2)
                stack.pop();
        }
        stack.push({ pageSource: pageSource, pageName: pageName, data: data });
        pageStack = stack;
        pagesLoader.keepLeftRoutesApply();

        GamePageController.fsSelectionController.serversFilter = "";

        var leavingGuardOpen = !main.isAnyServerUnavailable
                || (leaving !== "HomePage" && leaving !== "ConnectionPage");
        if (leaving !== "GamePage" && leaving !== "RegionSelection" && leavingGuardOpen) {
            // The game stays the controller's while its Apply waits: it ends that Apply itself.
            if (!GamePageController.routesMeasuring)
                GamePageController.appId = -1;
            main.resetRouteSettings = false;
        }
        if (leaving === "RegionSelection")
            main.isAnyServerUnavailable = false;

        pagesLoader.setSource(pageUrl(pageSource), pageProperties(data));

        switch (pageName) {
        case "Profile":
        case "MultiInternet":
        case "GeneralSettings":
        case "TrafficShaper":
        case "PerformanceBoost":
            main.minimumWidth = 950;
            break;
        case "HomePage":
            main.minimumWidth = 810;
            if (main.pendingAsiaAutomaticFSDialog) {
                main.pendingAsiaAutomaticFSDialog = false;
                blurComponent.active = false;
                main.blur = true;
                modalDialogForAsiaAutomaticFSDialog.active = true;
            }
            break;
        case "GamePage":
            main.minimumWidth = 1000;
            if (pagesLoader.item)
                GamePageController.appId = pagesLoader.item.appId;
            break;
        case "RegionSelection":
            if (pagesLoader.item)
                GamePageController.appId = pagesLoader.item.appId;
            break;
        default:
            main.minimumWidth = main.mainMinimumWidth;
            break;
        }
    }

    function goBack() {
        // The first page has no page before it: nothing to go back to.
        if (pageStack.length < 2)
            return;
        var stack = pageStack.slice();
        stack.pop();
        pageStack = stack;
        pagesLoader.keepLeftRoutesApply();
        var top = stack[stack.length - 1];
        var data = top.pageName === "Diagnostics" ? null : top.data;
        pagesLoader.setSource(pageUrl(top.pageSource), pageProperties(data));
    }

    function takeUnclaimedLogin() {
        const login = pagesLoader.unclaimedLogin;
        pagesLoader.unclaimedLogin = null;
        return login;
    }

    function onLoggedOut() {
        pagesLoader.unclaimedLogin = null;
        pageStack = [{ pageSource: "views/Login/Login.qml", pageName: "Login", data: { isLoading: false } }];
        main.isSidebarNavbarVisible = false;
        pagesLoader.setSource(pageUrl("views/Login/Login.qml"), { isLoading: false });
    }

    function createFTUE() {
        var component = Qt.createComponent("views/Shared/FTUE.qml");
        if (component.status === Component.Ready) {
            ftueInstance = component.createObject(pagesLoader);
            if (ftueInstance === null)
                console.error("Error creating FTUE instance");
        } else if (component.status === Component.Error) {
            console.error("Error loading FTUE component:", component.errorString());
        } else {
            console.error("Component status:", component.status);
        }
    }

    source: "views/Login/Login.qml"

    // The window's own background, of the same colour, lies under every page: a page drawn live
    // paints no fill, which would only paint the whole page area a second time at every frame. A
    // page drawn from its picture (under a cover, while it slides in) keeps it: the picture is
    // made once, and it is composed over the window exactly as before. So does a page under the
    // blurred copy, which the window does not draw: the copy's snapshot draws it once, at a
    // sixteenth of its pixels, and blurs it opaque, as it blurred the page's picture.
    onLoaded: {
        var page = item;
        // Which page the user sees, for a reader of the log (and the runs that wait for a page).
        var shown = pagesLoader.topEntry();
        console.info("[Pages] Shown: " + (shown ? shown.pageName : ""));
        if (page && page.isTransparent !== undefined)
            page.isTransparent = Qt.binding(function () { return !page.layer.enabled && !main.blur; });
        // From the slide's second frame on: at its first the page stands wholly beside the
        // window, clipped away, and made into its picture there it would cost that frame the
        // whole page.
        if (page && page.slidingIn !== undefined)
            page.slidingIn = Qt.binding(function () { return pagesLoader.x !== 0 && pagesLoader.x < main.width; });
    }

    onSourceChanged: {
        var top = pagesLoader.topEntry();
        pagesLoader.currentPage = top ? top.pageName : "";
        if (pagesLoader.currentPage !== "Login")
            animationEntered.restart();
        if (["GamePage", "RegionSelection", "LoadingScreen", "Login"].indexOf(pagesLoader.currentPage) < 0
                && main.serversUnavailable.length > 0)
            timerServerUnavailable.start();
    }

    NumberAnimation {
        id: animationEntered

        target: pagesLoader
        property: "x"
        from: main.width
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }

    QtObject {
        id: settings

        property real spacing: 10
    }

    Connections {
        target: LoginController

        function onAppStarted() {
            main.autoLoginEnabled = LoginController.hasSavedCredentials() && LoginController.startAutoLogin();
        }

        // A refused (or unreadable) automatic login ends the wait for it: a login page made from
        // now on shows the form with the refusal's notice, never a loading panel.
        function onLoginFailed(reason, message) {
            main.autoLoginEnabled = false;
            pagesLoader.unclaimedLogin = null;
        }

        // The login page's form takes a successful login on. While the onboarding covers the
        // page area no page is loaded (an automatic login finishes behind it): the login is kept
        // for the login page that the end of the onboarding loads.
        function onLoginSuccessful(initialData) {
            if (!pagesLoader.item)
                pagesLoader.unclaimedLogin = { "initialData": initialData };
        }

        function onCheckUpdates(done) {
            main.autoLoginEnabled = !done;
            main.needsUpdate = !done;
        }

        function onLoggedOut(credsFlushed, aboutToQuit) {
            pagesLoader.onLoggedOut();
            main.isToastVisible = false;
            main.isToastAutoHideVisible = false;
            toastMessage.active = false;
            toastMessageAutoHide.active = false;
        }
    }

    Loader {
        id: modalPasswordExpired

        objectName: "modalPasswordExpired"

        active: false
        z: LayersManager.popupZ
        source: "shell/PasswordExpiredDialog.qml"
    }

    Connections {
        target: AppController

        function onPasswordExpired() {
            modalPasswordExpired.active = true;
        }
    }

    Connections {
        target: GamePageController

        function onRoutesApplyFinished(applied, reason) {
            pagesLoader.finishLeftRoutesApply(applied, reason);
        }
    }
}
