import QtQuick
import QtTest
import velquor
import VelquorTest
import HomeUiTest
import "../support"

// The home and help pages' pictures: home right after login (no session, no news), home with the
// service's banners and news, a session, the hardware, the statistics and the latest games, a
// card in error mode, and the help page. Saved under build/test-artifacts/pages/home/, each at
// both window sizes.
TestCase {
    id: tc

    name: "TourHome"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    QtObject {
        id: session

        property bool available: true
        property string appIcon: "image://appicon/5000"
        property string appName: "Demo Arena"
        property string duration: "01:12:07"
        property int minPing: 23
        property int avgPing: 41
        property int avgJitter: 3
        property int pktLossPerc: 0
        // As the program records a session: its loss is not measured.
        property bool pktLossMeasured: false
    }

    readonly property string images: "qrc:/qt/qml/velquor/content/assets/images/"

    function page() {
        return shell.pagesLoader.item;
    }

    // Scrolls the home page to `fraction` of its height (0 top, 1 bottom).
    function scrollTo(fraction) {
        var flick = page().flickable;
        flick.contentY = Math.max(0, (flick.contentHeight - flick.height) * fraction);
        shell.waitForIdle();
    }

    function saveScrolled(state) {
        var positions = [["top", 0], ["middle", 0.5], ["bottom", 1]];
        for (var i = 0; i < positions.length; ++i) {
            scrollTo(positions[i][1]);
            shell.savePage("home", state + "_" + positions[i][0]);
        }
        scrollTo(0);
    }

    function banner(slug, picture, text) {
        return { id: 1, slug: slug,
                 available_locales: [{ locale: "en_US", primary_action_text: text, body_image_url: picture }],
                 default_locale: { primary_action_text: text, body_image_url: picture },
                 primary_action: { type: "open_url", target: "", fallback_url: "https://www.velquor.com/",
                                   event_name: "", event_params: {} },
                 metadata: {} };
    }

    function initTestCase() {
        verify(HomeUi.setHardware(23, 3600, 1500, 64, 16303, 6032), "the simulated hardware is set up");
        shell.start();
        SysMonController.enabled = true;
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_01_rightAfterLogin() {
        tryVerify(function () { return shell.find("bannerCarousel") !== null; });
        shell.waitForIdle();
        saveScrolled("after_login");
    }

    function test_02_withData() {
        compare(VelquorTest.testbed("POST", "/testbed/banners", JSON.stringify({ results: [
            tc.banner("tour-a", tc.images + "banners/guided-tour.png", "Take the tour"),
            tc.banner("tour-b", tc.images + "banners/network-analyzer.png", "Analyze my network")] })).status, 200);
        var posts = [
            { title: "How the routes of a match are chosen", excerpt: "What the measurements behind every route say.",
              imageUrl: tc.images + "banners/network-analyzer.png", linkTo: "/blog/routes" },
            { title: "Five settings for steadier pings", imageUrl: tc.images + "banners/guided-tour.png", linkTo: "/blog/settings" },
            { title: "<b>Markup</b> stays text", excerpt: "A title with tags shows them.",
              imageUrl: tc.images + "banners/guided-tour.png", linkTo: "/blog/markup" },
            { title: "What is new this month", excerpt: "The latest games and servers.",
              imageUrl: tc.images + "banners/network-analyzer.png", linkTo: "/blog/new" }
        ];
        compare(VelquorTest.testbed("POST", "/testbed/remote-config", JSON.stringify({ data: [
            { key: "win_homepage_newsblog", value: JSON.stringify(posts) }] })).status, 200);
        LoginController.logout(false);
        tryVerify(function () { return shell.pagesLoader.currentPage === "Login"; }, shell.patience);
        shell.login();
        tryVerify(function () { return AppController.homepageNewsblogJson !== ""; }, shell.patience);
        // The news card reads the feed when it is made: the page again, now that it is in.
        shell.navigate("views/Help/Help", "Help");
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        tryVerify(function () { return shell.find("carousel").count === 4; }, shell.patience);
        shell.find("lastSessionData").session = session;
        wait(500);
        saveScrolled("with_data");
    }

    function test_03_cardInErrorMode() {
        shell.find("news").isErrorMode = true;
        scrollTo(0.5);
        shell.savePage("home", "card_error");
        shell.find("news").isErrorMode = false;
    }

    function test_04_helpPage() {
        shell.navigate("views/Help/Help", "Help");
        shell.savePage("home", "help_online");
    }
}
