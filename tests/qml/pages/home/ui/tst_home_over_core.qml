import QtQuick
import QtTest
import velquor
import VelquorTest
import Velquor.LayeringSystem
import HomeUiTest
import "../../../support"

// The home page in the real shell over the program's core logged in to the testbed.
TestCase {
    id: tc

    name: "HomeOverCore"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    // A banner as the service's list gives it.
    function serviceBanner(slug, picture, extra) {
        var banner = {
            id: 11, slug: slug,
            available_locales: [{ locale: "en_US", primary_action_text: "Open " + slug, body_image_url: picture }],
            default_locale: { primary_action_text: "Open " + slug, body_image_url: picture },
            primary_action: { type: "open_url", target: "", fallback_url: "https://www.velquor.com/promo/" + slug,
                              event_name: "", event_params: {} },
            metadata: {}
        };
        for (var key in extra)
            banner[key] = extra[key];
        return banner;
    }

    function carousel() {
        return shell.find("bannerCarousel");
    }

    function carouselSlugs() {
        var view = shell.find("swipeView");
        var slugs = [];
        for (var i = 0; view && i < view.count; ++i)
            slugs.push(view.itemAt(i).slug);
        return slugs;
    }

    // The service's list is fetched again on a change of language; the carousel rebuilds when
    // the fetch has ended.
    function serveBanners(results) {
        compare(VelquorTest.testbed("POST", "/testbed/banners", JSON.stringify({ results: results })).status, 200);
        var before = AppController.remoteBannersJson;
        AppController.applicationLanguage = AppController.applicationLanguage === "en_US" ? "pt_BR" : "en_US";
        tryVerify(function () { return AppController.remoteBannersJson !== before || results.length === 0; },
                  shell.patience, "the new list arrived");
        shell.waitForIdle();
    }

    function relogin() {
        LoginController.logout(false);
        tryVerify(function () { return shell.pagesLoader.currentPage === "Login"; }, shell.patience);
        shell.login();
    }

    function initTestCase() {
        verify(HomeUi.setHardware(23, 3600, 1500, 64, 16303, 6032), "the simulated hardware is set up");
        // This system's device manager, with no record of the firmware's tables.
        verify(HomeUi.useMemoryRecord(""), "the memory modules are read from a udev record");
        HomeUi.clearOpenedUrls();
        HomeUi.setStatsHeaders(JSON.stringify({ "X-Velquor-Client": "desktop-stats", "X-Stats": "stats-key" }));
        shell.start();
        SysMonController.enabled = true;
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function page() {
        return shell.pagesLoader.item;
    }

    // Scrolls the page so that `item` is in view, for a click on it.
    function bringIntoView(item) {
        var flick = page().flickable;
        flick.contentY = Math.max(0, item.mapToItem(flick.contentItem, 0, 0).y - 100);
        shell.waitForIdle();
    }

    function goHome() {
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_01_hardwareCardsShowTheMonitor() {
        goHome();
        verify(HomeUi.monitorRunning(SysMonController));
        var cpu = shell.find("cpuInfoCard");
        tryCompare(cpu, "hardwareUsage", 23);
        compare(cpu.hardwareName, "Sim CPU 3000");
        compare(cpu.hardwareFrequency, "3600");
        tryCompare(shell.find("gpuInfoCard"), "hardwareUsage", 64);
        var ram = shell.find("ramInfoCard");
        tryCompare(ram, "hardwareTotal", 16303);
        compare(ram.hardwareUsage, 63);
        // Where no memory name is given, the card says why.
        var ramName = shell.findByObjectName(ram, "ramNameText");
        tryCompare(ramName, "text", "Memory name unknown: udev keeps no record of this computer's DMI tables");
        verify(!ramName.truncated, "the reason fits the card");
        verify(shell.find("yourComputer").visible);
        bringIntoView(ram);
        shell.savePicture("home", "ram_name_unknown");
    }

    function test_02_tenVisitsLeaveTheMonitorStopped() {
        for (var i = 0; i < 10; ++i) {
            goHome();
            verify(HomeUi.monitorRunning(SysMonController), "running on visit " + i);
            shell.navigate("views/Help/Help", "Help");
            verify(!HomeUi.monitorRunning(SysMonController), "stopped after visit " + i);
        }
    }

    function test_03_hardwareHiddenWhileDisabled() {
        SysMonController.enabled = false;
        goHome();
        verify(!shell.find("yourComputer").visible);
        verify(!HomeUi.monitorRunning(SysMonController));
        SysMonController.enabled = true;
        verify(shell.find("yourComputer").visible);
        shell.navigate("views/Help/Help", "Help");
    }

    function test_04_generalSettingsLink() {
        goHome();
        var link = shell.find("generalSettingsLink");
        bringIntoView(link);
        shell.clickSettled(link, function () { return shell.pagesLoader.currentPage === "GeneralSettings"; },
                           "the general settings link opens its page");
        shell.waitForPage("GeneralSettings");
        compare(shell.pagesLoader.pageStack.map(function (e) { return e.pageName; }),
                ["Login", "LoadingScreen", "GeneralSettings"]);
    }

    function test_05_latestAddedNewestFirst() {
        goHome();
        var games = page().games;
        var names = [];
        for (var row = 0; row < games.rowCount(); ++row)
            names.push(games.data(games.index(row, 0), games.Name || 258));
        compare(names, ["Rule Arena", "Relay Arena", "Demo Arena"]);
    }

    function test_06_bannersOfTheService_data() {
        var a = HomeUi.storePicture("svc-a.png", 1120, 500);
        var b = HomeUi.storePicture("svc-b.png", 1120, 500);
        var missing = "https://localhost:" + VelquorTest.testbedPort + "/testbed/picture/never-stored.png";
        return [
            { tag: "two banners", results: [serviceBanner("svc-a", a), serviceBanner("svc-b", b)],
              slugs: ["svc-a", "svc-b"] },
            { tag: "for another country", results: [serviceBanner("svc-a", a),
                                                   serviceBanner("svc-b", b, { metadata: { country: ["XX"] } })],
              slugs: ["svc-a"] },
            { tag: "without a button text", results: [serviceBanner("svc-a", a), serviceBanner("svc-b", b, {
                  available_locales: [{ locale: "en_US", body_image_url: b }], default_locale: { body_image_url: b } })],
              slugs: ["svc-a"] },
            { tag: "a picture that fails", results: [serviceBanner("svc-a", a), serviceBanner("svc-c", missing)],
              slugs: ["svc-a"] },
            { tag: "none", results: [], slugs: ["local-guided-tour", "local-network-analyzer"] }
        ];
    }

    function test_06_bannersOfTheService(data) {
        goHome();
        serveBanners(data.results);
        tryCompare(tc, "lastSlugs", data.slugs.join(","), shell.patience);
        verify(carousel().visible);
        compare(shell.main.bannerCarouselVisible, true);
    }

    property string lastSlugs: carouselSlugs().join(",")
    Timer {
        interval: 50
        running: true
        repeat: true
        onTriggered: tc.lastSlugs = tc.carouselSlugs().join(",")
    }

    function test_07_bannerButtonOpensItsPage() {
        goHome();
        serveBanners([serviceBanner("svc-a", HomeUi.storePicture("svc-a2.png", 1120, 500))]);
        tryCompare(tc, "lastSlugs", "svc-a", shell.patience);
        HomeUi.clearOpenedUrls();
        var button = shell.find("buttonAction");
        tryVerify(function () { return button.width > 0; });
        mouseClick(button);
        tryVerify(function () { return JSON.stringify(HomeUi.openedUrls()) === JSON.stringify(["https://www.velquor.com/promo/svc-a"]); }, shell.patience, JSON.stringify(HomeUi.openedUrls()));
    }

    function test_08_statisticsOfTheService() {
        goHome();
        tryVerify(function () { return AppController.velquorStatsJson !== ""; }, shell.patience, "the statistics arrived");
        var list = shell.find("tiles");
        var values = [];
        for (var i = 0; i < list.count; ++i) {
            list.currentIndex = i;
            values.push(findChild(list.currentItem, "tileValue").text);
        }
        compare(values, ["0", "0", "0", "0"], "the core data set's statistics name none of the four figures");
    }

    function test_09_newsOfTheRemoteConfiguration() {
        var feed = [{ title: "A post", excerpt: "About it", imageUrl: HomeUi.storePicture("post.png", 560, 320), linkTo: "/blog/a-post" },
                    { title: "Elsewhere", linkTo: "//evil.example/x" }];
        compare(VelquorTest.testbed("POST", "/testbed/remote-config", JSON.stringify({ data: [
            { key: "win_homepage_newsblog", value: JSON.stringify(feed) }] })).status, 200);
        relogin();
        compare(AppController.homepageNewsblogJson, JSON.stringify(feed));
        var list = shell.find("carousel");
        tryCompare(list, "count", 2);
        HomeUi.clearOpenedUrls();
        list.currentIndex = 1;
        var hostile = findChild(list.currentItem, "postArea");
        var view = shell.pagesLoader.item.flickable;
        view.contentY = Math.max(0, hostile.mapToItem(view.contentItem, 0, 0).y - 100);
        shell.waitForIdle();
        mouseClick(hostile);
        list.currentIndex = 0;
        mouseClick(findChild(list.currentItem, "postArea"));
        tryVerify(function () { return JSON.stringify(HomeUi.openedUrls()) === JSON.stringify(["https://www.velquor.com/blog/a-post?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"]); }, shell.patience, JSON.stringify(HomeUi.openedUrls()));

        compare(VelquorTest.testbed("POST", "/testbed/remote-config", JSON.stringify({ data: [
            { key: "win_homepage_newsblog", value: "[{\"title\": " }] })).status, 200);
        relogin();
        compare(shell.find("carousel").count, 0, "not JSON: no posts, the page goes on");
        verify(shell.find("viewAllPostsButton").visible);
    }

    function test_10_helpPageOnlineAndOffline() {
        shell.navigate("views/Help/Help", "Help");
        verify(!shell.find("qrCodeHelp").visible);
        verify(HomeUi.setOnline(false));
        tryVerify(function () { return shell.find("qrCodeHelp").visible; });
        // The offline state's pictures beside the page tour's.
        shell.savePage("home", "help_offline");
        verify(HomeUi.setOnline(true));
        tryVerify(function () { return !shell.find("qrCodeHelp").visible; });
    }

    function test_11_helpChannels_data() {
        var faqFallback = "https://www.velquor.com/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson";
        var chatFallback = "https://www.velquor.com/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5";
        return [
            { tag: "FAQ signed in", row: "faqRow", status: 200, opened: "https://portal.example/kb",
              asked: "/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dstay_in_blog_post" },
            { tag: "FAQ refused", row: "faqRow", status: 401, opened: faqFallback },
            { tag: "Chat signed in", row: "chatRow", status: 200, opened: "https://portal.example/kb",
              asked: "/auth/sso?path=supporttickets%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dhelp_center_chat" },
            { tag: "Chat refused", row: "chatRow", status: 401, opened: chatFallback },
            { tag: "Discord", row: "discordRow", status: 200,
              opened: "https://discord.gg/velquor?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson" }
        ];
    }

    function test_11_helpChannels(data) {
        shell.navigate("views/Help/Help", "Help");
        compare(VelquorTest.testbed("POST", "/testbed/portal-answer?status=" + data.status,
                               JSON.stringify({ url: "https://portal.example/kb" })).status, 200);
        HomeUi.clearOpenedUrls();
        mouseClick(shell.find(data.row));
        tryVerify(function () { return JSON.stringify(HomeUi.openedUrls()) === JSON.stringify([data.opened]); }, shell.patience, JSON.stringify(HomeUi.openedUrls()));
        if (data.asked) {
            var asked = JSON.parse(VelquorTest.testbed("GET", "/testbed/portal-asked").body);
            compare(asked.length, 1);
            compare(asked[0].path, data.asked);
            verify(asked[0].authorization.indexOf("Bearer ") === 0, "on behalf of the signed-in account");
        }
    }

    // Closes the snackbars that earlier cases left (each leaves with a movement) and waits until
    // none is left.
    function closeSnackbars() {
        function entries() {
            var data = Snackbar.data;
            for (var i = 0; i < data.length; ++i) {
                if (data[i].entries !== undefined)
                    return data[i].entries;
            }
            return {};
        }
        // A close asked before a notice is on screen does not cancel it: asked until none is left.
        tryVerify(function () {
            for (var name in entries())
                Snackbar.close(name);
            return Object.keys(entries()).length === 0;
        }, shell.patience, "no snackbar left");
    }

    // The invitation to the guided tour covers the page as the window's other modals do: the
    // optimize button's sweep and the banners stop, and once the window has settled it draws no
    // frame; "Explore on my own" gives the page back. A dialog of the queue that comes over the
    // invitation and is closed first leaves the page covered (the frames are counted with the
    // invitation alone: after the dialog's end a loaded machine can draw one late frame).
    function test_12_guidedTourCoversThePage_data() {
        return [
            { tag: "alone", dialog: false },
            { tag: "a dialog over it, closed first", dialog: true }
        ];
    }

    function test_12_guidedTourCoversThePage(data) {
        goHome();
        closeSnackbars();
        var sweep = shell.find("optimizeButton");
        verify(sweep.visible, "the account has no recent app: the optimize button shows");
        var ticks = findChild(sweep, "sweepTimer");
        tryVerify(function () { return ticks.running; }, shell.patience, "the sweep runs on the page alone");
        var tour = shell.find("guidedTourModalLoader");
        try {
            // As after the first network map of a new user (the tutorial button's way asks for
            // the connection, which an earlier case's simulated network may no longer give).
            tour.origin = "auto_trigger";
            tour.active = true;
            tryVerify(function () { return tour.item && tour.item.opened; }, shell.patience, "the invitation shows");
            if (data.dialog) {
                shell.main.connectionsMessage.queue({ headerText: "A notice", bodyText: "Read it.", buttonRightText: "Got it" });
                var dialog = shell.find("modalDialogForErrorInterface");
                tryVerify(function () { return dialog.item && dialog.item.opened; }, shell.patience, "the dialog shows");
                shell.clickSettled(function () { return dialog.item && shell.findByObjectName(dialog.item.footer, "rightButton"); },
                                   function () { return !dialog.active; }, "the dialog's button closes it");
                verify(tour.item && tour.item.opened, "the invitation stays");
            }
            verify(page().covered, "the page counts as covered");
            verify(!ticks.running, "no sweep behind the invitation");
            verify(carousel().paused, "the banners wait behind the invitation");
            if (!data.dialog) {
                // The invitation's entrance and pictures end first: no frame for a while. On a
                // loaded machine the last of them can come after such a pause, so the window is
                // watched again after one: anything that keeps drawing draws in every watch.
                var drawn = shell.framesAtRest(1000, 1500, 3, 20000);
                compare(drawn[drawn.length - 1], 0, "frames drawn behind the still invitation, watch by watch: " + drawn);
            }

            var explore = findChild(tour.item.contentItem, "guidedTourExplore");
            shell.clickSettled(explore, function () { return !tour.active; }, "\"Explore on my own\" closes the invitation");
            tryVerify(function () { return ticks.running; }, shell.patience, "the sweep goes on");
            verify(!page().covered);
            verify(!carousel().paused);
            verify(!shell.main.overlay, "no cover left");
        } finally {
            if (tour.item)
                tour.item.close();
        }
    }

    // The banners are cut to the carousel's rounded corners as they are drawn, and the optimize
    // button's picture to the button's: a layer would draw them into an offscreen texture of
    // its own first, with a renderer of its own, which a software renderer holds in the
    // process's memory for as long as the page shows (the button's picture and its mask took
    // two such textures, and a depth buffer each).
    function test_13_roundedPicturesDrawWithoutLayers_data() {
        return [
            { tag: "banners", part: "bannerCarousel", picture: "bannerImage" },
            { tag: "optimize button", part: "optimizeButton", picture: "backgroundImage" }
        ];
    }

    function test_13_roundedPicturesDrawWithoutLayers(data) {
        goHome();
        var part = shell.find(data.part);
        verify(part && part.visible, data.part + " shows");
        tryVerify(function () {
            var picture = shell.findByObjectName(part, data.picture);
            return picture && picture.status === Image.Ready;
        }, shell.patience, "its picture shows");
        shell.waitForIdle();
        var layered = [];
        function visit(item) {
            if (item.layer && item.layer.enabled)
                layered.push(item.objectName !== "" ? item.objectName : String(item));
            for (var i = 0; i < item.children.length; ++i)
                visit(item.children[i]);
        }
        visit(part);
        compare(layered.join(", "), "", "items of " + data.part + " drawn through a layer");
    }

    // The optimize button's ring is drawn straight into the window, where the sweep stands: an
    // offscreen layer under the ring drew the window a second time at every step of the sweep
    // (about 110 frames a second for 60 steps). Along the ring's top edge the highlight is red
    // where the sweep's red stop stands and fades with it; clear of the fade the ring shows what
    // lies behind the button.
    function test_14_theSweepRingDrawsWithoutALayerWhereTheSweepStands() {
        goHome();
        closeSnackbars();
        var button = shell.find("optimizeButton");
        verify(button.visible, "the account has no recent app: the optimize button shows");
        var ring = findChild(button, "gradientBorder");
        verify(!(ring.layer && ring.layer.enabled), "the ring is drawn through a layer");
        var ticks = findChild(button, "sweepTimer");
        tryVerify(function () { return ticks.running; }, shell.patience, "the sweep runs");
        // The sweep at its middle, the red stop on the button and its fade reaching the right edge.
        tryVerify(function () {
            var p = button.sweepPositions;
            return p[1] > 0.35 && p[1] < 0.6;
        }, 10000, "the sweep reaches the middle of the button");
        var window = button.Window.window;
        var picture = grabImage(window.contentItem);
        var positions = button.sweepPositions;
        var origin = button.mapToItem(window.contentItem, 0, 0);
        var scale = picture.width / window.contentItem.width;
        var y = Math.floor((origin.y + 0.5) * scale);
        var behind = picture.pixel(Math.floor((origin.x + button.width / 2) * scale), Math.floor((origin.y - 3) * scale));
        for (var f = 0.05; f < 0.96; f += 0.05) {
            var x = origin.x + f * button.width;
            var alpha = button.sweepColorAt(f).a;
            var expected = Qt.rgba(alpha * 0xF5 / 255 + (1 - alpha) * behind.r,
                                   alpha * 0x29 / 255 + (1 - alpha) * behind.g,
                                   alpha * 0x29 / 255 + (1 - alpha) * behind.b, 1);
            var seen = picture.pixel(Math.floor(x * scale), y);
            var off = Math.max(Math.abs(seen.r - expected.r), Math.abs(seen.g - expected.g),
                               Math.abs(seen.b - expected.b));
            verify(off < 0.03, "at " + f.toFixed(2) + " of the width (sweep " + positions + "): " + seen
                   + " where " + expected + " was expected (alpha " + alpha.toFixed(2) + ")");
        }
    }

    // A banner whose button starts the guided tour offers it through the page's start modal, and
    // the user's click there decides: "Start" runs the tour, "Skip tutorial" marks the onboarding
    // done, starts routing and chooses the banners again (the one for those who have not been
    // through the onboarding gives way to the one for those who have), the close cross clears the
    // onboarding's record.
    function test_15_aBannersTourGoesThroughTheStartModal_data() {
        return [
            { tag: "start", button: "ftueStartStart", tour: true, completed: false },
            { tag: "skip tutorial", button: "ftueStartSkip", tour: false, completed: true, routing: true,
              shown: "done" },
            { tag: "close", button: "ftueStartClose", tour: false, completed: false, shown: "tour" }
        ];
    }

    function test_15_aBannersTourGoesThroughTheStartModal(data) {
        goHome();
        verify(HomeUi.setOnline(true), "online");
        OnBoardingController.reset();
        var routingBefore = AppController.proxyRunning;
        // Slugs of each row's own: the service's list changes from row to row.
        var slug = function (kind) { return kind + "-" + data.button; };
        var picture = HomeUi.storePicture("svc-tour.png", 1120, 500);
        serveBanners([
            serviceBanner(slug("tour"), picture, {
                primary_action: { type: "start_tutorial", target: "main", fallback_url: "", event_name: "",
                                  event_params: {} },
                metadata: { onboarding_done: false }
            }),
            serviceBanner(slug("done"), picture, { metadata: { onboarding_done: true } })
        ]);
        tryCompare(tc, "lastSlugs", slug("tour"), shell.patience);
        var before = HomeUi.trackedEvents().length;
        var button = shell.find("buttonAction");
        tryVerify(function () { return button.width > 0; });
        try {
            mouseClick(button);
            var loader = shell.find("ftueStartModal");
            tryVerify(function () { return loader.item && loader.item.opened; }, shell.patience, "the start modal opens");
            verify(!shell.main.isTutorialRunning, "nothing starts before the user chooses");
            var choice = findChild(loader.item.contentItem, data.button);
            verify(choice, data.button);
            // The buttons act on their mouse areas, the cross on its own.
            mouseClick(choice);
            tryVerify(function () { return !loader.active; }, shell.patience, "the modal goes");
            if (data.tour)
                tryVerify(function () { return shell.main.isTutorialRunning; }, shell.patience, "the tour starts");
            else
                verify(!shell.main.isTutorialRunning, "no tour");
            var starts = HomeUi.trackedEvents().slice(before).filter(function (e) {
                return e.event === TrackReasons.APP_GUIDED_TOUR_START_USED;
            });
            compare(starts.length, data.tour ? 1 : 0, "the tour's start event");
            if (data.tour)
                compare(starts[0].properties.origin, "unknown", "the modal's start names no origin");
            compare(OnBoardingController.isOnboardingCompleted, data.completed);
            if (!data.tour) {
                verify(!OnBoardingController.isOnboardingInProgress);
                compare(OnBoardingController.step, 0);
            }
            if (data.routing)
                tryVerify(function () { return AppController.proxyRunning; }, shell.patience, "routing starts");
            // The tour leaves the page; otherwise the page shows the banners chosen last.
            if (!data.tour)
                tryCompare(tc, "lastSlugs", slug(data.shown), shell.patience);
        } finally {
            var run = shell.pagesLoader.ftueInstance;
            if (run && shell.main.isTutorialRunning)
                run.skipTutorial();
            tryVerify(function () { return !shell.main.isTutorialRunning; }, shell.patience);
            OnBoardingController.reset();
            if (AppController.proxyRunning && !routingBefore) {
                AppController.stopProxy();
                tryVerify(function () { return !AppController.proxyRunning; }, shell.patience);
            }
            goHome();
        }
    }

    // The built-in banners' headings are written by the page over pictures that carry none, in
    // the interface's language, whole at the page's width; a service's banner gets none.
    function test_16_builtInBannersSpeakTheInterfacesLanguage_data() {
        return [
            { tag: "English", language: "en_US", first: "Your first optimized match starts here" },
            { tag: "Spanish", language: "es_ES", first: "Tu primera partida optimizada empieza aquí" },
            { tag: "Traditional Chinese", language: "zh_TW", first: "你的第一場優化對戰從這裡開始" }
        ];
    }

    function test_16_builtInBannersSpeakTheInterfacesLanguage(data) {
        goHome();
        serveBanners([]);
        AppController.applicationLanguage = data.language;
        try {
            tryCompare(tc, "lastSlugs", "local-guided-tour,local-network-analyzer", shell.patience);
            tryVerify(function () {
                var view = shell.find("swipeView");
                var page = view.itemAt(0);
                var heading = shell.findByObjectName(page, "bannerHeading");
                return heading && heading.visible && heading.text === data.first;
            }, shell.patience, "the first banner's heading in " + data.language);
            var view = shell.find("swipeView");
            var footer = shell.find("bannerFooter");
            for (var i = 0; i < view.count; ++i) {
                var heading = shell.findByObjectName(view.itemAt(i), "bannerHeading");
                verify(!heading.truncated, "whole: " + heading.text);
                verify(heading.mapToItem(footer, 0, heading.height).y <= 0, "above the footer bar: " + heading.text);
            }
            shell.savePage("home", "built_in_banners_" + data.language);
            serveBanners([serviceBanner("svc-a", HomeUi.storePicture("svc-a3.png", 1120, 500))]);
            tryCompare(tc, "lastSlugs", "svc-a", shell.patience);
            verify(!shell.findByObjectName(shell.find("swipeView").itemAt(0), "bannerHeading").visible,
                   "the service's picture carries its own");
        } finally {
            AppController.applicationLanguage = "en_US";
        }
    }
}
