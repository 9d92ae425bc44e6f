import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import BlurInterface
import Velquor.Fonts
import Velquor.LayeringSystem
import velquor

// The main window: a frameless, transparent, rounded window in its size mode that holds the
// page frame (side bar, navigation bar, page loader), the covers (dimming, blur, busy overlay,
// network-map screen), the dialog queue, toasts and survey prompts, the fonts every page uses,
// the shortcuts and the tray icon. Pages reach its state through the id `main`.
ApplicationWindow {
    id: main

    // Screen width the size mode starts from; a property so that tests can set the screen.
    property int screenWidth: Screen.width
    property real resizeAspectRatio: AppController.applicationWindowSize === -1
                                     ? (main.screenWidth < 1920 ? 0.75 : 1)
                                     : (AppController.applicationWindowSize === 0 ? 1 : 0.75)
    property real resizeAspectRatioDiagram: AppController.applicationWindowSize === -1
                                            ? (main.screenWidth < 1920 ? 0.85 : 1)
                                            : (AppController.applicationWindowSize === 0 ? 1 : 0.85)
    property int radiusWindow: 20
    property int mainMinimumWidth: 720
    property bool isLogged: false
    property bool isSidebarNavbarVisible: true
    readonly property bool isUiVisible: main.isLogged && main.isSidebarNavbarVisible
    property bool isNetworkmapFinished: false
    property bool isAnimationRunning: pagesLoader.progress < 1
    property bool isTutorialStarted: OnBoardingController.isOnboardingInProgress
    property bool isTutorialRunning: false
    property bool autoLoginEnabled: true
    property bool needsUpdate: false
    property bool blur: false
    property bool overlay: false
    property string ispName: ProfileController.ispContractName
    property bool resetRouteSettings: false
    property bool isAnyServerUnavailable: false
    property bool pendingAsiaAutomaticFSDialog: false
    property int finalServerId: 0
    property int currentTabIndexDiagnosticsPage: 0
    property bool bannerCarouselVisible: true
    property bool userClosedBanner: false
    property bool shouldShowFtueCompletionModal: false
    property bool pendingFtueCompletionModalAfterApplySuccess: false
    property alias fontAwesome: fontAwesomeLoader.name
    property alias fontAwesomeClassicRegular: fontAwesomeClassicRegular.name
    property alias fontAwesomeBrandsRegular: fontAwesomeBrandsRegular.name
    property alias fontAwesomeCustomVelquor: fontAwesomeCustomVelquor.name
    property int miActiveCount: MultiInternetController.numActiveInterfaces

    // Dialog queue, toasts and surveys.
    property alias connectionsMessage: connectionsMessage
    property alias modalDialog: modalDialogForErrorInterface
    // Each toast and dialog the window puts up, by the fixed name its caller gives it (the
    // snackbars' twin is Snackbar.shown).
    signal noticeShown(string name, string severity, string title, string text)
    // For code outside the window's own documents (tests, the tour).
    readonly property alias pagesLoaderItem: pagesLoader
    readonly property Item sidebarItem: sidebarLoader.item
    // The side bar once made (pages name it `sidebar`); null until the first frame has shown.
    readonly property Item sidebar: sidebarLoader.item
    readonly property alias navbarLoaderItem: navbarLoader
    property var toastMessage: toastMessage
    property bool isToastVisible: false
    property bool isToastAutoHideVisible: false
    property bool needsRestartToast: false
    property bool shouldShowRestartToast: false
    property bool restartAskedFromToast: false
    property bool isRestartGameToastVisible: false
    property bool showTrafficShaperDisabledDialog: false
    property var serversUnavailable: []
    property var npsCloseSurvey: null
    readonly property string _restartToastTitle: qsTr("Restart your computer to apply the changes")
    readonly property string _restartToastButton: qsTr("Restart")
    readonly property string _restartToastAux: qsTr("After restarting, the changes will be applied.")
    // Set once the window has shown its first frame (or once it is plain that none comes soon):
    // what that frame does not show (the side bar, the rarely used fonts, controllers that
    // start work when made) is made then, so that it does not delay the frame.
    property bool firstFrameShown: false
    // Whether the system shows a tray; without one, closing quits instead of hiding. The tray icon
    // is made once the first frame has shown, or when something needs it before (main.ensureTray()).
    readonly property bool trayAvailable: trayLoader.item !== null && trayLoader.item.available
    property bool trayWanted: false

    // The service's web site, the base of the knowledge-base and password pages.
    property string webSiteUrl: AppController.webSiteUrl

    // Started with "minimized" (an engine without the program's core has no login controller).
    function startsMinimized() {
        return typeof LoginController.shouldStartMinimized === "function" && LoginController.shouldStartMinimized();
    }

    function isAppActive(name) {
        for (var row = 0; row < connectionsModel.rowCount(); ++row) {
            if (connectionsModel.data(connectionsModel.index(row, 0)) === name)
                return true;
        }
        return false;
    }

    function sendScreenResolutionEvent(event) {
        var dpr = Screen.devicePixelRatio;
        var w = Math.round(Screen.width * dpr);
        var h = Math.round(Screen.height * dpr);
        TrackManager.track(event, {
            "window_size_mode": AppController.applicationWindowSize === 0 ? "max" : "min",
            "screen_resolution": w + "x" + h,
            "device_pixel_ratio": String(dpr)
        });
    }

    function toggleSizeMode() {
        if (main.resizeAspectRatio === 1) {
            main.resizeAspectRatio = 0.75;
            AppController.applicationWindowSize = 1;
        } else {
            main.resizeAspectRatio = 1;
            AppController.applicationWindowSize = 0;
        }
    }

    function nextLanguage(current) {
        var languages = ["en_US", "pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN"];
        return languages[(languages.indexOf(current) + 1) % languages.length];
    }

    // A language the settings did not keep, from the settings page or the shortcut: why.
    Connections {
        target: AppController

        function onApplicationLanguageRefused(reason) {
            Snackbar.show("language-refused", Snackbar.warning, qsTr("Language not changed"), reason);
        }
    }

    function cycleLanguage() {
        var current = AppController.applicationLanguage;
        var next = main.nextLanguage(current);
        if (next === current)
            return;
        AppController.applicationLanguage = next;
        // Only a language that was installed is announced; a refusal says why where it comes.
        if (AppController.applicationLanguage === next)
            Snackbar.show("language-changed-dev", Snackbar.success, qsTr("Language changed to ") + next, "");
    }

    // The tray icon, made now where it is not yet.
    function ensureTray() {
        main.trayWanted = true;
        return trayLoader.item;
    }

    // A balloon message of the tray icon; without a tray, a desktop notification, and without a
    // notification service either, a snackbar of the window (onNotificationNotShown).
    function showTrayMessage(title, message, severity) {
        var icon = main.ensureTray();
        if (icon && main.trayAvailable) {
            icon.showMessage(title, message);
            return;
        }
        notificationSeverities.remember(title, message, severity);
        AppController.showNotification(title, message);
    }

    // The severity the core gave each of the last desktop notifications, by their texts: what no
    // notification service shows comes back with only its texts. A few are kept, as a shown one
    // is never answered.
    QtObject {
        id: notificationSeverities

        property var recent: []

        function remember(title, message, severity) {
            if (severity === undefined || severity === "")
                return;
            notificationSeverities.recent = notificationSeverities.recent.slice(-15).concat(
                [{ title: title, message: message, severity: severity }]);
        }

        function take(title, message) {
            const list = notificationSeverities.recent;
            for (let i = list.length - 1; i >= 0; --i) {
                if (list[i].title === title && list[i].message === message) {
                    notificationSeverities.recent = list.slice(0, i).concat(list.slice(i + 1));
                    return list[i].severity;
                }
            }
            return "";
        }
    }

    Connections {
        target: AppController

        // What no notification service showed reaches the window: a warning (a reason) stays
        // until it is closed, anything else leaves in its time.
        function onNotificationNotShown(title, message) {
            const severity = notificationSeverities.take(title, message);
            Snackbar.show("notification-not-shown",
                          severity === "warning" || severity === "error" ? Snackbar.warning : Snackbar.info,
                          title, message);
        }
    }

    // The close request of the window or of the tray; the application object decides the rest.
    function requestClose(minimizeToTray) {
        var minimize = minimizeToTray;
        if (minimize)
            main.ensureTray();
        if (minimize && !main.trayAvailable) {
            console.info("[Main] No system tray: the window closes instead of hiding in the tray");
            minimize = false;
        }
        LoginController.onCloseRequested(minimize);
    }

    function openRateLimitUrl() {
        AppController.openUrl(main.webSiteUrl + "/knowledge-base/3");
    }

    // --- Toasts (persistent and auto-hiding slots) ---

    function toastStyle(severity) {
        switch (severity) {
        case "success":
            return { main: "#22EBA3", background: "#0C211D", icon: "\uf00c" };
        case "warning":
            return { main: "#EB8322", background: "#22180F", icon: "\uf06a" };
        case "error":
            return { main: "#EB8322", background: "#211810", icon: "\uf057" };
        default:
            return { main: "#4083FF", background: "#101826", icon: "\uf05a" };
        }
    }

    function showToast(name, contentString, severity, autohideTimeoutSec, isSnackBar, buttonMessage, auxMessage,
                       customIcon, onButtonClick, isNoInternetToast, isSequentialToast, isMultiInternetContext) {
        var timeout = autohideTimeoutSec === undefined ? 0 : autohideTimeoutSec;
        var button = buttonMessage === undefined ? "" : buttonMessage;
        var aux = auxMessage === undefined ? "" : auxMessage;
        var noInternet = isNoInternetToast === true;
        main.isRestartGameToastVisible = false;
        var style = main.toastStyle(severity);
        var icon = customIcon ? customIcon : style.icon;
        if (isSnackBar === true) {
            console.error("showToast: isSnackBar is deprecated -- use VQSnackbarEntry instead");
            return;
        }
        main.noticeShown(name, severity, contentString, aux);
        if (isSequentialToast !== true) {
            toastMessage.active = false;
            toastMessageAutoHide.active = false;
            main.isToastVisible = false;
            main.isToastAutoHideVisible = false;
        }
        if (timeout > 0) {
            main.isToastAutoHideVisible = true;
            toastMessageAutoHide.message = contentString;
            toastMessageAutoHide.buttonMessage = button;
            toastMessageAutoHide.iconSource = icon;
            toastMessageAutoHide.color = style.background;
            toastMessageAutoHide.borderColor = style.main;
            toastMessageAutoHide.iconColor = style.main;
            toastMessageAutoHide.autohideTimeoutSec = timeout;
            toastMessageAutoHide.severity = severity;
            toastMessageAutoHide.opacity = 1;
            toastMessageAutoHide.auxMessage = aux;
            toastMessageAutoHide.isNoInternetToast = noInternet;
            toastMessage.buttonClicked = onButtonClick === undefined ? null : onButtonClick;
            toastMessageAutoHide.active = true;
        } else {
            main.isToastVisible = true;
            toastMessage.message = contentString;
            toastMessage.buttonMessage = button;
            toastMessage.iconSource = icon;
            toastMessage.color = style.background;
            toastMessage.borderColor = style.main;
            toastMessage.iconColor = style.main;
            toastMessageAutoHide.auxMessage = aux;
            toastMessage.auxMessage = aux;
            toastMessage.buttonClicked = onButtonClick === undefined ? null : onButtonClick;
            toastMessage.isNoInternetToast = noInternet;
            toastMessage.severity = severity;
            toastMessage.active = true;
        }
    }

    function closeToasts() {
        main.isToastAutoHideVisible = false;
        toastMessageAutoHide.active = false;
        main.isToastVisible = false;
        toastMessage.active = false;
    }

    function recomputeRestartToast() {
        if (!main.needsRestartToast)
            return;
        if (!AppController.hasInternetConnection)
            return;
        if (main.isRestartGameToastVisible)
            main.dismissRestartGameToast();
        if (main.isToastVisible || main.isToastAutoHideVisible)
            return;
        main.shouldShowRestartToast = true;
    }

    function showRestartGameToast() {
        if (main.needsRestartToast) {
            main.recomputeRestartToast();
            return;
        }
        main.showToast("boost-restart-game", qsTr("Restart your game to apply the changes"), "info", 0, false, "",
                       qsTr("After restarting, your Unreal Engine-based games will be boosted."), "\uf06a");
        main.isRestartGameToastVisible = true;
    }

    function dismissRestartGameToast() {
        if (!main.isRestartGameToastVisible)
            return;
        main.isRestartGameToastVisible = false;
        main.closeToasts();
    }

    function showAuthSnackBar() {
        Snackbar.show("auth-authenticating", Snackbar.info, qsTr("Authenticating your access"),
                      qsTr("Please wait or proceed without auto-login."));
    }

    function handleMultiInternetDisconnectedInterface(disconnectedInterface) {
        if (main.miActiveCount !== 1 || !MultiInternetController.enableMultiInternet)
            return;
        var title = qsTr("Multi internet needs attention \u2014 inactive status.");
        AppController.showNotification(title, qsTr("The %1 interface disconnected; only %2 active interface remains. \n\nOpen Multi internet to check.")
                                       .arg(disconnectedInterface).arg(main.miActiveCount));
        miDisconnectionEntry.title = title;
        miDisconnectionEntry.supportText = qsTr("The %1 interface disconnected; only %2 active interface remains. Open Multi internet to check.")
                .arg(disconnectedInterface).arg(main.miActiveCount);
        miDisconnectionEntry.open();
    }

    onShouldShowRestartToastChanged: {
        if (!main.shouldShowRestartToast)
            return;
        main.showToast("restart-required", main._restartToastTitle, "info", 0, false, main._restartToastButton, main._restartToastAux,
                       "\uf06a", function () {
                           // The toast goes while the system restarts, and comes back where it
                           // did not.
                           main.needsRestartToast = false;
                           main.shouldShowRestartToast = false;
                           main.restartAskedFromToast = true;
                           main.closeToasts();
                           ZodAvevaController.restartComputer();
                       }, false, true);
        toastMessage.message = Qt.binding(function () { return main._restartToastTitle; });
        toastMessage.auxMessage = Qt.binding(function () { return main._restartToastAux; });
        toastMessage.buttonMessage = Qt.binding(function () { return main._restartToastButton; });
        main.shouldShowRestartToast = false;
    }

    // --- Surveys, satisfaction and the guided tour ---

    function openPopOverCSAT(connectionId, appName, appIcon, appId) {
        if (popOverCSAT.openCSAT || popOverCSAT.answered)
            return;
        popOverCSAT.connectionId = connectionId;
        popOverCSAT.appIcon = appIcon;
        popOverCSAT.appName = appName;
        popOverCSAT.appId = appId;
        popOverCSAT.openCSAT = true;
    }

    function isNpsCloseEligible(survey) {
        if (!survey || !survey.id)
            return false;
        if (AppController.isSurveyBlockedUntilRefetch("nps"))
            return false;
        return VisibilityUtils.isVisible(survey.metadata, {
            plan: ProfileController.plan,
            previousPlan: ProfileController.previousPlan,
            billingCycle: ProfileController.billingCycle,
            productType: ProfileController.productType,
            isAffiliate: ProfileController.affiliateId !== "0",
            country: ProfileController.country,
            onboardingDone: OnBoardingController.isOnboardingCompleted
        });
    }

    function closeInboxAndConfirmNpsDismissed() {
        if (navbarLoader.item)
            navbarLoader.item.closeInboxPopup();
        AppController.confirmNpsCloseDismissed();
    }

    function shouldAutoShowGuidedTourModal() {
        return AppState.guidedTourEligible && AppController.hasInternetConnection;
    }

    function openGuidedTourModal() {
        if (!AppController.hasInternetConnection) {
            Snackbar.show("guided-tour-no-internet", Snackbar.warning,
                          qsTr("Connect to the internet to start the guided tour."), "");
            return;
        }
        guidedTourModalLoader.origin = "connection_page_tutorial_button";
        guidedTourModalLoader.active = true;
    }

    function startTutorial(origin) {
        if (!AppController.hasInternetConnection) {
            Snackbar.show("guided-tour-no-internet", Snackbar.warning,
                          qsTr("Connect to the internet to start the guided tour."), "");
            return;
        }
        TrackManager.track(TrackReasons.APP_GUIDED_TOUR_START_USED, { "origin": origin ? origin : "unknown" });
        main.closeToasts();
        if (!main.isTutorialStarted)
            OnBoardingController.step = 0;
        pagesLoader.createFTUE();
    }

    // --- Server-unavailable dialog ---

    function showModalRegionRemovedComponent() {
        if (main.serversUnavailable.length === 0)
            return;
        var entry = main.serversUnavailable[0];
        modalRegionRemovedDialog.appName = entry.appName;
        modalRegionRemovedDialog.category = entry.appCategory;
        modalRegionRemovedDialog.appId = entry.appId;
        modalRegionRemovedDialog.countryCode = entry.countryCode;
        modalRegionRemovedDialog.server = entry.server;
        modalRegionRemovedDialog.active = true;
        if ((main.visibility === Window.Minimized || main.visibility === Window.Hidden)
                && GeneralSettingsController.serverUnavailableAlerts) {
            AppController.showNotification(
                        qsTr("Your connection to %1 has been paused \u2014 select another server").arg(entry.appName),
                        qsTr("The server '%1' is currently unavailable. Change the server to keep your connection optimized.").arg(entry.server));
        }
        main.isAnyServerUnavailable = true;
        var rest = main.serversUnavailable.slice(1);
        main.serversUnavailable = rest;
    }

    title: "Velquor"
    visible: true
    // The window's background: the clear fills every pixel with it at the start of each frame,
    // which costs next to nothing, and its rounded corners are cut out of it (windowCorners). An
    // opaque colour asks for no alpha channel: the program asks for one for its windows.
    color: "#0B0C0F"
    flags: Qt.Window | Qt.FramelessWindowHint
    // A right-to-left language (Arabic) lays the window out from the right: anchors, rows, grids,
    // lists, text alignment and the controls mirror, and so do the icons that point a way. Charts,
    // the route diagram and the figures keep their left-to-right order (they switch mirroring
    // off for what they hold).
    LayoutMirroring.enabled: Qt.application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true
    // The size the size mode asks for. The width and the height reach the system one at a time,
    // each sent with the other's last reported value; on a loaded machine a request can so go out
    // with a width that is no longer wanted and leave the window at it. A reported size other
    // than the wanted one is asked for again once the reports settle.
    readonly property int wantedWidth: Math.round(1440 * main.resizeAspectRatio)
    readonly property int wantedHeight: Math.floor(main.wantedWidth * 9 / 16)

    width: main.wantedWidth
    height: main.wantedHeight
    minimumWidth: main.mainMinimumWidth
    onWidthChanged: windowSizeCheck.restart()
    onHeightChanged: windowSizeCheck.restart()

    Timer {
        id: windowSizeCheck

        interval: 100
        onTriggered: {
            if (main.width !== main.wantedWidth || main.height !== main.wantedHeight) {
                main.width = Qt.binding(function () { return main.wantedWidth; });
                main.height = Qt.binding(function () { return main.wantedHeight; });
            }
        }
    }

    Behavior on resizeAspectRatio {
        NumberAnimation {
            duration: 100
        }
    }

    onClosing: function (close) {
        close.accepted = false;
        main.requestClose(GeneralSettingsController.minimizeVelquor);
    }

    onActiveChanged: if (connectionsMessage)
        connectionsMessage.tryShowPendingCsat()
    onVisibilityChanged: if (connectionsMessage)
        connectionsMessage.tryShowPendingCsat()

    onIsNetworkmapFinishedChanged: {
        if (!main.isNetworkmapFinished)
            return;
        if (main.showTrafficShaperDisabledDialog)
            connectionsMessage.queueDrWebWarning();
        if (AppController.isWinDivertRunning() && AppController.getDivertDriver() !== "winpkf")
            connectionsMessage.queueWinDivertWarning();
        if (main.shouldAutoShowGuidedTourModal()) {
            guidedTourModalLoader.origin = "auto_trigger";
            guidedTourModalLoader.active = true;
        }
    }

    Component.onCompleted: {
        if (main.startsMinimized()) {
            main.ensureTray();
            if (main.trayAvailable) {
                main.hide();
            } else {
                console.info("[Main] No system tray: the window shows although started minimized");
            }
        }
        // A start in the tray shows no frame to wait for.
        if (!main.visible)
            main.firstFrameShown = true;
    }

    // What a first start stores (the size mode it opened in, the start with the system) waits for
    // the first frame: each write waits for the disk.
    onFirstFrameShownChanged: {
        if (!main.firstFrameShown)
            return;
        if (AppController.applicationWindowSize === -1)
            AppController.applicationWindowSize = main.resizeAspectRatio === 1 ? 0 : 1;
        GeneralSettingsController.enableAutostartByDefault();
    }

    // The first frame swapped (told on this thread, though the scene graph's thread sends it).
    Connections {
        target: main
        enabled: !main.firstFrameShown

        function onFrameSwapped() {
            main.firstFrameShown = true;
        }
    }

    // A window that shows no frame for this long (no display to draw on) gets the rest anyway.
    Timer {
        interval: 3000
        running: !main.firstFrameShown
        onTriggered: main.firstFrameShown = true
    }

    VQSnackbarEntry {
        id: miDisconnectionEntry

        name: "mi-interface-disconnected"
        type: VQSnackbarEntry.Type.Warning
        ctaText: qsTr("Open Multi internet")

        function ctaClickHandler() {
            pagesLoader.navigate("views/MultiInternet/MultiInternet", "MultiInternet");
            miDisconnectionEntry.close();
        }
    }

    // The families the pages name; the shipped files stand in for the named ones, registered
    // from the resources' own bytes.
    ShippedFont {
        id: ubuntuFont

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Regular.ttf"
    }
    ShippedFont {
        id: fontAwesomeCustomVelquor

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons-Regular-400.otf"
    }
    // The solid family's glyphs at the kit's code points (the rocket at U+E027), drawn in the
    // solid family's place before the kit's own.
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons Solid-Regular-400.otf"
    }
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Medium.ttf"
    }
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/UbuntuSansDerivativeVelquor-Bold.ttf"
    }
    ShippedFont {
        id: fontAwesomeLoader

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }
    // The regular and the brands' icons appear on no page the first frame can show (the login
    // page's password rules are hidden until a password change is asked for).
    ShippedFont {
        id: fontAwesomeClassicRegular

        source: main.firstFrameShown ? "qrc:/qt/qml/velquor/content/assets/fonts/fa-regular-400.ttf" : ""
    }
    ShippedFont {
        id: fontAwesomeBrandsRegular

        source: main.firstFrameShown ? "qrc:/qt/qml/velquor/content/assets/fonts/fa-brands-400.ttf" : ""
    }
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/AnekLatin-Regular.ttf"
    }
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/AnekLatin-Medium.ttf"
    }
    ShippedFont {
        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/AnekLatin-Bold.ttf"
    }

    Shortcut {
        sequence: "Ctrl+R"
        enabled: AppController.isShortcutsEnabled()
        context: Qt.ApplicationShortcut
        onActivated: main.toggleSizeMode()
    }
    Shortcut {
        sequence: "Ctrl+O"
        enabled: AppController.isShortcutsEnabled()
        context: Qt.ApplicationShortcut
        onActivated: {
            if (!hud.visible)
                hud.show();
            else
                hud.hide();
        }
    }
    Shortcut {
        sequence: "Ctrl+L"
        enabled: AppController.isShortcutsEnabled()
        context: Qt.ApplicationShortcut
        onActivated: main.cycleLanguage()
    }
    // Shows the close-time survey while nothing closes: its end resumes no close.
    Shortcut {
        sequence: "Ctrl+Shift+N"
        context: Qt.ApplicationShortcut
        onActivated: {
            if (main.npsCloseSurvey) {
                npsCloseModalLoader.requestedByShortcut = true;
                AppController.npsCloseModalRequested();
            } else {
                // A developer's shortcut: without a survey there is nothing for a user to see.
                console.info("NPS close view: no survey loaded yet");
            }
        }
    }

    Connections {
        target: ZodAvevaController
        ignoreUnknownSignals: true

        function onRestartComputerEnded(started) {
            if (!main.restartAskedFromToast)
                return;
            main.restartAskedFromToast = false;
            if (started)
                return;
            main.needsRestartToast = true;
            main.recomputeRestartToast();
        }
    }

    Connections {
        target: AppController

        function onHasInternetConnectionChanged(connected) {
            if (connected) {
                noInternetToastTimer.stop();
                if (main.isToastVisible && toastMessage.isNoInternetToast) {
                    main.isToastVisible = false;
                    toastMessage.active = false;
                }
                main.recomputeRestartToast();
            } else {
                main.showToast("no-internet", qsTr("No internet connection detected."), "warning", 0, false, qsTr("Help center"),
                               qsTr("Check your connection or contact your internet provider. If your internet is working, please reach out to our support team."),
                               "", function () {
                                   pagesLoader.navigate("views/Help/Help", "HelpCenter");
                               }, true);
                noInternetToastTimer.restart();
            }
        }

        function onMinimizeToTrayRequested() {
            main.ensureTray();
            if (main.trayAvailable) {
                main.hide();
            } else {
                console.info("[Main] No system tray: the window stays shown instead of hiding in the tray");
                main.show();
            }
        }

        function onSurveyAvailable(slugType, survey) {
            if (slugType === "nps")
                main.npsCloseSurvey = survey;
        }

        function onNpsCloseModalRequested() {
            // A close waits for the survey's end, unless the shortcut asked (while a close's own
            // survey shows, its end still resumes that close).
            var closing = !npsCloseModalLoader.requestedByShortcut;
            npsCloseModalLoader.requestedByShortcut = false;
            if (closing && !GeneralSettingsController.minimizeVelquor)
                fullscreenModalStackLoader.active = false;
            var survey = main.npsCloseSurvey;
            if (!main.isNpsCloseEligible(survey)) {
                npsCloseModalLoader.endRequest(closing);
                return;
            }
            var question = (survey.questions && survey.questions[0]) ? survey.questions[0] : null;
            if (!question) {
                npsCloseModalLoader.endRequest(closing);
                return;
            }
            var locale = SurveyLocale.resolveLocaleData(question, AppController.applicationLanguage);
            if (!locale) {
                npsCloseModalLoader.endRequest(closing);
                return;
            }
            npsCloseModalLoader.resumesClose = closing || (npsCloseModalLoader.active && npsCloseModalLoader.resumesClose);
            var texts = locale.key_schema_fill || {};
            var scale = npsCloseModalLoader.getNpsScale(survey.settings || []);
            npsCloseModalLoader.surveyId = survey.id;
            npsCloseModalLoader.surveySlug = survey.slug ? survey.slug : "";
            npsCloseModalLoader.questionId = question.id !== undefined ? question.id : 1;
            npsCloseModalLoader.questionText = locale.question_title;
            npsCloseModalLoader.minScore = scale.min;
            npsCloseModalLoader.maxScore = scale.max;
            var settings = AppController.getSurveyResponseSettings(survey.id);
            npsCloseModalLoader.maxFeedbackLength = settings.responseTextFieldCharLimit;
            npsCloseModalLoader.textFieldVisible = settings.textFieldVisible;
            npsCloseModalLoader.dontShowAgainVisible = settings.dontShowAgainVisible;
            npsCloseModalLoader.submitText = texts.submit || "";
            npsCloseModalLoader.questionHelp = texts.question_help || "";
            npsCloseModalLoader.dontShowAgainText = texts.dont_show_again || "";
            npsCloseModalLoader.commentPlaceholder = texts.comment_placeholder || "";
            if (!connectionsMessage.isAppInForeground()) {
                main.showNormal();
                main.raise();
                main.requestActivate();
            }
            npsCloseModalLoader.active = true;
        }
    }

    Connections {
        target: MultiInternetController

        function onInterfaceDisconnected(name) {
            main.handleMultiInternetDisconnectedInterface(name);
        }
    }

    Loader {
        id: fullscreenModalStackLoader

        objectName: "fullscreenModalStackLoader"
        active: false
        source: "components/InboxPopup/FullscreenModalStack.qml"
    }

    // The popups' layer is clipped to the window as the page frame is (mainContentBackground),
    // which shows no pixel otherwise: the scene graph makes a pipeline, with a program of its own,
    // for each material drawn with a clip rectangle and another for it drawn without one, and the
    // software renderer holds each program's compiled code, so that a popup drawn unclipped
    // doubled the programs of what it shows.
    Binding {
        target: main.Overlay.overlay
        property: "clip"
        value: true
    }

    // First in the window, under everything else: its corners are written, not blended.
    WindowCorners {
        id: windowCorners

        objectName: "windowCorners"

        anchors.fill: parent
        color: main.color
        radius: main.radiusWindow
    }

    // What the window holds, clipped to it. Its fill is the window's clear colour with the
    // corners above cut out of it: drawn again here it would be blended over every pixel.
    Rectangle {
        id: mainContentBackground

        anchors.fill: parent
        color: "transparent"
        radius: main.radiusWindow
        clip: true

        Rectangle {
            id: clientGreyBorder

            objectName: "clientGreyBorder"

            anchors.fill: parent
            anchors.centerIn: parent
            color: "transparent"
            radius: main.radiusWindow
            border.width: 1
            border.color: "#212630"
            z: LayersManager.appBorderZ
        }

        Loader {
            id: dialogConfirmation

            objectName: "dialogConfirmation"

            property var nextPageSource
            property var nextPageName
            property var nextPageData: null
            property bool nextPagePopLast: false

            active: false
            source: "shell/MainRoutesConfirmation.qml"
        }

        Loader {
            id: popOverCSAT

            objectName: "popOverCSAT"

            property bool openCSAT: false
            property bool answered: false
            property var connectionId
            property var appName
            property string appIcon: ""
            property int appId: 0
            property int chosenRating: 0

            active: popOverCSAT.openCSAT && !main.blur
            visible: active
            z: LayersManager.popupZ
            anchors.bottom: parent.bottom
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottomMargin: 32 * main.resizeAspectRatio
            source: "shell/MainCsatPopOver.qml"
        }

        Loader {
            id: guidedTourModalLoader

            objectName: "guidedTourModalLoader"

            property string origin: ""

            active: false
            visible: active
            source: "shell/MainGuidedTourModal.qml"
        }

        Loader {
            id: npsCloseModalLoader

            objectName: "npsCloseModalLoader"

            property int surveyId: -1
            property string surveySlug: ""
            property int questionId: 1
            property string questionText: ""
            property string questionHelp: ""
            property int minScore: 1
            property int maxScore: 10
            property int maxFeedbackLength: 1000
            property bool textFieldVisible: true
            property bool dontShowAgainVisible: true
            property string dontShowAgainText: ""
            property string submitText: ""
            property string commentPlaceholder: ""
            // Set by the shortcut right before its request, read and cleared by the request's
            // handler.
            property bool requestedByShortcut: false
            // Whether the end of the survey shown resumes a close that waits for it.
            property bool resumesClose: true

            // The end of a request: a close that waits for it goes on.
            function endRequest(closing) {
                if (closing)
                    main.closeInboxAndConfirmNpsDismissed();
            }

            function getNpsScale(settings) {
                var fallback = { min: 1, max: 10 };
                if (!settings || settings.length === 0)
                    return fallback;
                for (var i = 0; i < settings.length; ++i) {
                    if (settings[i] && settings[i].data_type === "scale") {
                        var values = settings[i].values || [];
                        if (values.length === 0)
                            return fallback;
                        return { min: values[0], max: values[values.length - 1] };
                    }
                }
                return fallback;
            }

            parent: Overlay.overlay
            anchors.fill: parent
            z: LayersManager.popupZ + 100
            active: false
            source: "shell/MainNpsCloseView.qml"
            onLoaded: {
                main.blur = true;
                item.show();
            }
        }

        Connections {
            target: npsCloseModalLoader.item

            function onSubmitted(surveyId, score, feedback, dontAskAgain) {
                AppController.submitNpsCloseSurvey(surveyId, npsCloseModalLoader.surveySlug,
                                                   npsCloseModalLoader.questionId, score, feedback);
                npsCloseModalLoader.active = false;
                main.blur = false;
                npsCloseModalLoader.endRequest(npsCloseModalLoader.resumesClose);
            }

            function onDismissed(surveyId, dontAskAgain) {
                if (dontAskAgain)
                    AppController.skipNpsCloseSurvey(surveyId, npsCloseModalLoader.surveySlug, npsCloseModalLoader.questionId);
                else
                    AppController.dismissNpsCloseSurvey(surveyId, npsCloseModalLoader.surveySlug, npsCloseModalLoader.questionId);
                npsCloseModalLoader.active = false;
                main.blur = false;
                npsCloseModalLoader.endRequest(npsCloseModalLoader.resumesClose);
            }

            function onTrackScoreSelected(surveyId, score) {
                TrackManager.track(TrackReasons.RCM_SURVEY_SCORE_CLICKED, {
                    "survey_id": surveyId, "survey_slug": npsCloseModalLoader.surveySlug,
                    "question_id": npsCloseModalLoader.questionId
                });
            }

            function onTrackFeedbackStarted(surveyId, score) {
                TrackManager.track(TrackReasons.RCM_SURVEY_RESPONSE_FIELD_USED, {
                    "survey_id": surveyId, "survey_slug": npsCloseModalLoader.surveySlug,
                    "question_id": npsCloseModalLoader.questionId
                });
            }
        }

        // The page frame, as the blurred copy takes it: a layer begins below its item's own clip,
        // so that the copy made from rowLayoutMain itself drew the side bar unclipped, with a
        // second pipeline and program for each of its materials beside those the window draws it
        // with; made from here, it is drawn through rowLayoutMain's clip as in the window.
        Item {
            id: pageFrame

            objectName: "pageFrame"

            anchors.fill: parent

            RowLayout {
                id: rowLayoutMain

                objectName: "rowLayoutMain"

                anchors.fill: parent
                spacing: 0
                clip: true
                // While blurred the copy below shows instead (the live frame is hidden from the
                // scene by the snapshot, which still renders it once).

                Loader {
                    id: sidebarLoader

                    objectName: "sidebarLoader"

                    active: main.firstFrameShown
                    z: LayersManager.sidebarNavbarZ
                    visible: main.isUiVisible && status === Loader.Ready
                    Layout.fillHeight: true
                    Layout.preferredWidth: (!item || item.state === "close" ? 76 : 220) * main.resizeAspectRatio
                    source: "shell/MainSidebar.qml"

                    Behavior on Layout.preferredWidth {
                        NumberAnimation {
                            duration: 200
                        }
                    }
                }

                ColumnLayout {
                    spacing: 0
                    clip: true
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Loader {
                        id: navbarLoader

                        objectName: "navbarLoader"

                        active: main.isNetworkmapFinished
                        visible: active
                        z: LayersManager.sidebarNavbarZ
                        Layout.preferredHeight: main.isUiVisible ? 70 * main.resizeAspectRatio : 0
                        Layout.leftMargin: 10
                        Layout.fillWidth: true
                        source: "views/Shared/Navbar.qml"
                    }

                    // What routing's start waits for (the administrator's password, and where
                    // the system asks for it), while it waits.
                    Loader {
                        id: proxyStartNotice

                        objectName: "proxyStartNotice"

                        active: AppController.proxyStartWaiting !== ""
                        visible: active
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: 8
                        sourceComponent: MainProxyStartNotice {
                            waitingFor: AppController.proxyStartWaiting
                            onCallOff: AppController.cancelProxyStart()
                        }
                    }

                    // What setting the network priority order again (after a restart of the
                    // connections) waits for, wherever the user is; a change the user makes
                    // waits in its own panel.
                    Loader {
                        objectName: "prioritiesWaitNotice"

                        active: MultiInternetController.prioritiesWaitingFor !== ""
                                && !MultiInternetController.prioritiesApplying
                        visible: active
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: 8
                        sourceComponent: MainProxyStartNotice {
                            waitingFor: qsTr("Velquor sets your network priority order again: %1").arg(MultiInternetController.prioritiesWaitingFor)
                            onCallOff: MultiInternetController.callOffPrioritiesWait()
                        }
                    }

                    Loader {
                        id: modalGeneralOnboarding

                        objectName: "modalGeneralOnboarding"

                        active: AppState.onboardingPending
                        visible: active
                        z: LayersManager.coverZ
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        source: "components/ModalGeneralOnboarding/ModalGeneralOnboarding.qml"
                    }

                    PagesLoader {
                        id: pagesLoader

                        objectName: "pagesLoader"

                        active: !modalGeneralOnboarding.active
                        visible: active
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.topMargin: (!AppController.hasInternetConnection && toastMessage.active
                                           && pagesLoader.currentPage !== "LoadingScreen"
                                           && pagesLoader.currentPage !== "Login") ? toastMessage.height : 0
                    }
                }
            }
        }

        Loader {
            id: overlayLoader

            objectName: "overlayLoader"

            active: main.overlay
            visible: active
            anchors.fill: pageFrame
            z: LayersManager.coverZ
            sourceComponent: Rectangle {
                id: overlay

                color: "#0B0C0F"
                opacity: 0.7
                width: main.width
                height: main.height
                radius: main.radiusWindow
                z: LayersManager.coverZ

                MouseArea {
                    anchors.fill: parent
                    anchors.margins: 3
                    acceptedButtons: Qt.AllButtons
                    hoverEnabled: true
                    onClicked: function (mouse) { mouse.accepted = true; }
                    onWheel: function (wheel) { wheel.accepted = true; }
                }
            }
        }

        // The blurred copy of the page frame behind a modal: one snapshot per opening (the page is
        // static under a modal), blurred and masked to the window's corners.
        Loader {
            id: multiEffectLoader

            objectName: "multiEffectLoader"

            active: main.blur
            anchors.fill: pageFrame
            z: LayersManager.blurZ
            source: "shell/MainBlurredFrame.qml"
        }

        // The tray icon: its module and its picture wait for the first frame, which does not show it.
        Loader {
            id: trayLoader

            objectName: "trayLoader"

            active: main.firstFrameShown || main.trayWanted
            source: "shell/MainTray.qml"
        }

        Loader {
            id: blurComponent

            objectName: "blurComponent"

            property bool isCompleted: true
            property string statusText: "Checking for Updates..."
            property string statusProgress: "(958KB/12MB)"

            active: false
            source: "shell/MainBlurCover.qml"
        }

        Loader {
            id: modalDialogForErrorInterface

            objectName: "modalDialogForErrorInterface"

            property string headerText: ""
            property string bodyText: ""
            property string subBodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false
            property int dialogWidth: 0
            // The shell's own items may carry markup; the core's texts show as plain text.
            property bool richText: false

            active: false
            z: LayersManager.popupZ
            source: "shell/MainErrorDialog.qml"
        }

        Loader {
            id: modalDialogForAsiaAutomaticFSDialog

            objectName: "modalDialogForAsiaAutomaticFSDialog"

            property string headerText: ""
            property string bodyText: ""
            property string buttonLeftText: ""
            property string buttonRightText: ""
            property bool isLeftButtonFocused: false
            property bool isRightButtonFocused: false

            active: false
            z: LayersManager.popupZ
            onActiveChanged: main.blur = active
            source: "shell/MainAsiaServerDialog.qml"
        }

        Loader {
            id: modalDisconnectionWarningDialog

            objectName: "modalDisconnectionWarningDialog"

            active: false
            source: "shell/MainDisconnectionWarning.qml"
        }

        Loader {
            id: modalRegionRemovedDialog

            objectName: "modalRegionRemovedDialog"

            property int appId: 0
            property string appName: ""
            property string category: ""
            property string countryCode: ""
            property string server: ""

            active: false
            source: "shell/MainRegionRemovedDialog.qml"
        }

        Loader {
            id: modalDialogForReuseDetected

            objectName: "modalDialogForReuseDetected"

            active: false
            source: "shell/MainSessionExpiredDialog.qml"
        }

        Timer {
            id: noInternetToastTimer

            objectName: "noInternetToastTimer"
            interval: 5000
            repeat: false
            onTriggered: {
                if (main.isToastVisible && toastMessage.isNoInternetToast) {
                    main.isToastVisible = false;
                    toastMessage.active = false;
                }
            }
        }

        Loader {
            id: toastMessage

            objectName: "toastMessage"

            property string message: ""
            property string auxMessage: ""
            property string buttonMessage: ""
            property string iconSource: ""
            property string color: ""
            property string borderColor: ""
            property string iconColor: ""
            property string severity: ""
            property var buttonClicked: null
            property bool isNoInternetToast: false

            active: false
            x: (main.sidebar ? main.sidebar.width : 0) + 36
            y: parent.height * 0.1
            width: parent.width - x - 36
            height: item ? item.implicitHeight : 0
            source: "shell/MainToast.qml"
        }

        Loader {
            id: toastMessageAutoHide

            objectName: "toastMessageAutoHide"

            property string message: ""
            property string auxMessage: ""
            property string buttonMessage: ""
            property string iconSource: ""
            property string color: ""
            property string borderColor: ""
            property string iconColor: ""
            property string severity: ""
            property int autohideTimeoutSec: 0
            property bool isNoInternetToast: false

            active: false
            x: (main.sidebar ? main.sidebar.width : 0) + 36
            y: parent.height * 0.1
            width: parent.width - x - 36
            height: 84 * main.resizeAspectRatio
            source: "shell/MainToastAutoHide.qml"
        }

        // Beside the popups' layer and above it, not in it: a modal popup takes every click on
        // that layer outside itself, a snackbar's X too. The snackbar layer keeps the snackbar
        // clear of the open popups instead; clipped as the popups' layer is (see its Binding).
        VQSnackbarLayer {
            objectName: "snackbarLayer"
            parent: Overlay.overlay ? Overlay.overlay.parent : mainContentBackground
            anchors.fill: parent
            z: Overlay.overlay ? Overlay.overlay.z + 1 : 0
            clip: true
        }

        Loader {
            id: networkMapScreen

            objectName: "networkMapScreen"

            active: main.isUiVisible
            visible: false
            anchors.fill: parent
            z: LayersManager.coverZ
            source: "shell/MainNetworkMapScreen.qml"
        }
    }

    MainSwitchEnds {}

    // A cleanup is told of only after it has run, well after the first frame: the listener, and
    // the cleaner it makes, wait for that frame.
    Loader {
        asynchronous: true
        active: main.firstFrameShown
        source: "shell/MainRamCleanerListener.qml"
    }

    Timer {
        id: timerNetworkMapShow

        interval: 50
        repeat: false
        onTriggered: networkMapScreen.visible = true
    }

    Timer {
        id: timerServerUnavailable

        interval: 50
        repeat: false
        onTriggered: main.showModalRegionRemovedComponent()
    }

    Connections {
        target: NetworkMapController

        function onNetworkMapStarted() {
            if (pagesLoader.currentPage !== "Login")
                timerNetworkMapShow.start();
        }

        function onNetworkMapCompleted(success) {
            networkMapScreen.visible = false;
            timerNetworkMapShow.stop();
            if (pagesLoader.currentPage !== "GamePage" && pagesLoader.currentPage !== "RegionSelection"
                    && main.serversUnavailable.length > 0)
                timerServerUnavailable.start();
        }

        function onRateLimitError() {
            main.showToast("network-discovery-failed", qsTr("Could not discover network by using all available methods"), "error", 0, false,
                           qsTr("Get in touch"), qsTr("Velquor may work improperly. Please contact the support."),
                           "\uf06a", main.openRateLimitUrl);
        }
    }

    Connections {
        target: BlurInterface

        function onDisplayBlur(initialStatusText, initialStatusProgress) {
            if (connectionsMessage.isDialogUp()) {
                main.overlay = true;
                return;
            }
            blurComponent.statusText = initialStatusText;
            blurComponent.statusProgress = initialStatusProgress;
            blurComponent.isCompleted = false;
            blurComponent.active = true;
        }

        function onHideBlur() {
            if (!connectionsMessage.isDialogUp())
                blurComponent.active = false;
        }

        function onUpdateProgress(newStatusProgress, isFinished) {
            if (isFinished) {
                blurComponent.isCompleted = true;
                if (!connectionsMessage.isDialogUp())
                    main.overlay = false;
            }
            blurComponent.statusProgress = newStatusProgress;
        }
    }

    Connections {
        target: main.firstFrameShown ? GameRequestController : null

        function onRequestCompleted(status, errorString) {
            if (status === GameRequestController.Success)
                Snackbar.show("game-requested", Snackbar.success, qsTr("Game requested!"),
                              qsTr("We'll take a look at your request soon."));
            else if (status === GameRequestController.TooManyRequests)
                Snackbar.show("game-request-limit", Snackbar.warning, qsTr("Request limit reached"),
                              qsTr("You've hit the limit. Try again in 24 hours."));
            else
                Snackbar.show("game-request-error", Snackbar.warning, qsTr("Something went wrong!"),
                              errorString !== ""
                              ? qsTr("Unable to send the request: %1. Please try again or contact support.").arg(errorString)
                              : qsTr("Unable to send the request. Please try again or contact support."));
        }
    }

    DialogQueue {
        id: connectionsMessage
    }
}
