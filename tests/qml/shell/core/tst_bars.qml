import QtQuick
import QtTest
import velquor
import VelquorTest
import BuildInfo
import "../../support"

// The top bar and the side bar over the real controllers and the testbed's catalogue: the power
// switch, the bell, the game search and the side-bar entries.
TestCase {
    id: tc

    name: "Bars"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var bar: null

    function initTestCase() {
        shell.start();
        shell.login();
        bar = shell.main.navbarLoaderItem.item;
        verify(bar !== null);
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function cleanup() {
        bar.searchField.text = "";
        bar.searchField.focus = false;
        if (bar.inbox.opened)
            bar.closeInboxPopup();
        shell.dismissStartupPrompts();
    }

    // The simulated host's flow-filter driver started the proxy at the login; a click stops it.
    // Without the driver the next start fails: the switch stays off.
    function test_powerSwitchShowsTheProxyNotTheClick() {
        var toggle = shell.find("powerSwitch");
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        verify(toggle.checked);
        compare(toggle.message, "Velquor ON");
        verify(VelquorTest.setFlowFilterDriver(false));
        mouseClick(toggle);
        tryVerify(function () { return !AppController.proxyRunning; }, shell.patience);
        verify(!toggle.checked);
        compare(toggle.message, "Velquor OFF");
        // The "Stopping Proxy" cover goes before the user can reach the switch again.
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
        mouseClick(toggle);
        tryVerify(function () { return shell.find("modalDialogForErrorInterface").active; });
        verify(!toggle.checked);
        compare(toggle.message, "Velquor OFF");
        verify(!AppController.proxyRunning);
        // Back to the host the other cases run on, the proxy running as after the login.
        verify(VelquorTest.setFlowFilterDriver(true));
        shell.dismissStartupPrompts();
        verify(AppController.startProxy());
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
    }

    // A start of routing that waits for the administrator's password (the helper's start): the
    // click returns at once, the window says under the bar what is asked for and where and stays
    // usable, and routing starts on the answer; a refused question ends the start with its cause.
    function test_aStartThatWaitsForThePasswordSaysSoInTheWindow_data() {
        return [
            { tag: "answered", failure: "" },
            { tag: "refused", failure: "The authorisation for the helper was refused (the password question was dismissed)." }
        ];
    }

    function test_aStartThatWaitsForThePasswordSaysSoInTheWindow(data) {
        var toggle = shell.find("powerSwitch");
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        mouseClick(toggle);
        tryVerify(function () { return !AppController.proxyRunning; }, shell.patience);
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
        var question = "The system asks for an administrator's password to start Velquor's helper "
            + "(velquor-helper), in your desktop's password window or, where none opens, in the "
            + "terminal that started Velquor (/dev/pts/7).";
        verify(VelquorTest.askAtProxyStart(question));
        mouseClick(toggle);
        var notice = shell.find("proxyStartNotice");
        tryVerify(function () { return notice.active && notice.item !== null && notice.item.visible; });
        compare(notice.item.title, "Password needed");
        compare(notice.item.description, question);
        compare(AppController.proxyStartWaiting, question);
        verify(!AppController.proxyRunning);
        // The window is live and nothing covers it: the bell opens its drawer meanwhile.
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
        mouseClick(shell.find("bellMouseArea"));
        tryVerify(function () { return bar.inbox.opened; });
        bar.closeInboxPopup();
        tryVerify(function () { return !bar.inbox.visible; });
        shell.savePicture("shell", "password-question-" + data.tag);

        verify(VelquorTest.answerProxyStart(data.failure));
        tryVerify(function () { return !notice.active; }, shell.patience);
        if (data.failure === "") {
            tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
            verify(toggle.checked);
            return;
        }
        var dialog = shell.find("modalDialogForErrorInterface");
        tryVerify(function () { return dialog.active; }, shell.patience);
        compare(dialog.bodyText, "Games cannot be routed: " + data.failure);
        verify(!AppController.proxyRunning);
        verify(!toggle.checked);
        shell.dismissStartupPrompts();
        verify(AppController.startProxy());
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
    }

    function test_bellKeepsTheStateOfItsPress() {
        var dot = shell.find("unreadDot");
        verify(!dot.visible, "nothing unread");
        var area = shell.find("bellMouseArea");
        mouseClick(area);
        tryVerify(function () { return bar.inbox.opened; });
        // A press while open: the drawer closes itself on a press outside it, before the click
        // arrives; the click must not reopen it.
        mousePress(area);
        bar.inbox.close();
        tryVerify(function () { return !bar.inbox.visible; });
        mouseRelease(area);
        wait(150);
        verify(!bar.inbox.visible);
    }

    function test_search_data() {
        return [
            { tag: "name", text: "demo", found: true },
            { tag: "other case", text: "ARENA", found: true },
            { tag: "inside the name", text: "o A", found: true },
            { tag: "nothing", text: "zzz", found: false }
        ];
    }

    function test_search(data) {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = data.text;
        compare(bar.searchedText, data.text);
        compare(bar.gameIsNotFound, !data.found);
        tryVerify(function () { return bar.searchPopup.opened; });
        var results = shell.find("searchResults");
        compare(results.count, data.found ? 1 : 0);
    }

    // Keystroke after keystroke, as one types and deletes: after each the rows are the games the
    // text finds (none: the not-found sentence; an empty text: no popup), and a row that stays
    // keeps its delegate, which a model reset at every keystroke would make anew. Each step is
    // [text, names of the rows or null for no popup, whether the first row's delegate stays].
    function test_resultsFollowEachKeystroke_data() {
        return [
            { tag: "narrowing", steps: [["d", ["Demo Arena"]], ["de", ["Demo Arena"], true],
                                        ["demo a", ["Demo Arena"], true]] },
            { tag: "widening", steps: [["demo ar", ["Demo Arena"]], ["demo", ["Demo Arena"], true],
                                       ["d", ["Demo Arena"], true]] },
            { tag: "to nothing and back", steps: [["demo", ["Demo Arena"]], ["demoq", []], ["demo", ["Demo Arena"]]] },
            { tag: "back to empty", steps: [["d", ["Demo Arena"]], ["", null], ["a", ["Demo Arena"]]] }
        ];
    }

    function test_resultsFollowEachKeystroke(data) {
        var results = null;
        var first = null;
        for (var i = 0; i < data.steps.length; ++i) {
            var step = data.steps[i];
            var what = "after \"" + step[0] + "\"";
            // Closing, the popup takes the focus from the field, as a click elsewhere does.
            if (!bar.searchField.activeFocus)
                bar.searchField.forceActiveFocus();
            bar.searchField.text = step[0];
            compare(bar.searchedText, step[0], what);
            if (step[1] === null) {
                verify(!bar.searchPopup.opened, what + ": no popup");
                first = null;
                continue;
            }
            verify(bar.searchPopup.opened, what + ": the popup shows");
            compare(bar.gameIsNotFound, step[1].length === 0, what);
            results = results || shell.find("searchResults");
            results.forceLayout();
            compare(results.count, step[1].length, what);
            for (var row = 0; row < step[1].length; ++row) {
                var item = results.itemAtIndex(row);
                verify(item !== null, what + ": row " + row + " has its delegate");
                compare(item.name, step[1][row], what);
            }
            var now = step[1].length > 0 ? results.itemAtIndex(0) : null;
            if (step[2])
                verify(now === first, what + ": the row kept its delegate");
            first = now;
        }
    }

    function test_blankTextClosesThePopup() {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = "   ";
        verify(!bar.searchPopup.opened);
        verify(!shell.find("closeIconButton").visible);
    }

    function test_cutAtFiftyKeepsSurrogatePairs_data() {
        var emoji = "\ud83c\udfae";
        return [
            { tag: "ascii", text: "x".repeat(80), kept: "x".repeat(50) },
            { tag: "emoji across the cut", text: "x".repeat(49) + emoji + "tail", kept: "x".repeat(49) },
            { tag: "emoji before the cut", text: "x".repeat(48) + emoji + "tail", kept: "x".repeat(48) + emoji },
            { tag: "10 KB paste with newlines", text: ("line\n").repeat(2048), kept: ("line\n").repeat(10) }
        ];
    }

    function test_cutAtFiftyKeepsSurrogatePairs(data) {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = data.text;
        compare(bar.searchField.text, data.kept);
        compare(bar.searchedText, data.kept);
    }

    function test_notFoundShowsTheTypedTextLiterally() {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = "<b>x</b>&amp;";
        verify(bar.gameIsNotFound);
        var sentence = shell.find("notFoundText");
        tryVerify(function () { return sentence.visible; });
        compare(sentence.text, "We could not find \"&lt;b&gt;x&lt;/b&gt;&amp;amp;\".");
    }

    function test_focusLossClearsTheSearch() {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = "demo";
        tryVerify(function () { return bar.searchPopup.opened; });
        VelquorTest.keyClick(shell.main, Qt.Key_Return);
        verify(bar.searchPopup.opened, "Enter opens nothing and closes nothing");
        bar.searchField.focus = false;
        shell.find("pagesLoader").forceActiveFocus();
        tryVerify(function () { return bar.searchField.text === "" && !bar.searchPopup.opened; });
        compare(bar.searchedText, "");
    }

    function test_choosingAResultOpensTheGame() {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = "demo";
        tryVerify(function () { return bar.searchPopup.opened; });
        var results = shell.find("searchResults");
        tryVerify(function () { return results.itemAtIndex(0) !== null; });
        mouseClick(results.itemAtIndex(0));
        shell.waitForPage("GamePage");
        compare(shell.pagesLoader.item.appId, 5000);
        compare(shell.pagesLoader.item.gameName, "Demo Arena");
        compare(shell.pagesLoader.item.gameIcon, "image://appicon/5000");
        verify(!bar.searchPopup.opened);
        compare(bar.searchField.text, "");
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_requestApplicationOpensTheLibraryForm() {
        bar.searchField.forceActiveFocus();
        bar.searchField.text = "zzz";
        var button = shell.find("requestGameButton");
        tryVerify(function () { return button.visible; });
        mouseClick(button);
        shell.waitForPage("GamesLibrary");
        verify(shell.pagesLoader.item.requestGamePopup.active, "the library opened its request form");
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_sidebarEntriesSelectAndNavigate_data() {
        return [
            { tag: "Connections", entry: "ConnectionPage", page: "ConnectionPage" },
            { tag: "Library", entry: "GamesLibrary", page: "GamesLibrary" },
            { tag: "Analyzer", entry: "Diagnostics", page: "Diagnostics" },
            { tag: "PC Boost", entry: "PerformanceBoost", page: "PerformanceBoost" },
            { tag: "Multi internet", entry: "MultiInternet", page: "MultiInternet" },
            { tag: "Traffic Shaper", entry: "TrafficShaper", page: "TrafficShaper" },
            { tag: "Settings", entry: "GeneralSettings", page: "GeneralSettings" },
            { tag: "Help", entry: "Help", page: "Help" },
            { tag: "Profile", entry: "Profile", page: "Profile" },
            { tag: "Home", entry: "HomePage", page: "HomePage" }
        ];
    }

    function test_sidebarEntriesSelectAndNavigate(data) {
        var entry = shell.find("sidebarEntry_" + data.entry);
        verify(entry !== null, data.entry);
        mouseClick(entry);
        shell.waitForPage(data.page);
        // Leaving a page can change the bar's model (a new-feature mark going), which makes its
        // entries anew: look the entry up again.
        verify(shell.find("sidebarEntry_" + data.entry).selected);
        compare(shell.pagesLoader.pageStack.length, 3);
    }

    function test_connectionsEntryCoversTheGamePages() {
        shell.navigate("views/GamePage/GamePage", "GamePage", { appId: 5000, gameName: "Demo Arena" });
        verify(shell.find("sidebarEntry_ConnectionPage").selected);
        verify(!shell.find("sidebarEntry_HomePage").selected);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    function test_newFeatureMarkOfPcBoostGoesWithItsFirstClick() {
        var entry = shell.find("sidebarEntry_PerformanceBoost");
        verify(entry.isNewFeature);
        mouseClick(entry);
        tryVerify(function () { return !entry.isNewFeature; });
        verify(ZodAvevaController.seenNewFeatures.indexOf("pc_boost_sidebar") >= 0);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    // The data set has the demo's two community servers (one online, one offline): the entry shows
    // and leads to their page.
    function test_communityEntryOnlyWithServers() {
        tryCompare(AppController, "numCommunityServers", 2, shell.patience);
        var entry = shell.find("sidebarEntry_CommunityServers");
        verify(entry.visible, "the data set's servers bring the entry");
        verify(entry.width > 0 && entry.height > 0);
        mouseClick(entry);
        shell.waitForPage("CommunityServers");
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
    }

    // An entry's tool tip stands beside the rail, level with its entry, and covers no other
    // entry.
    function test_sidebarToolTipStandsBesideItsEntry() {
        var entry = shell.find("sidebarEntry_GamesLibrary");
        var next = shell.find("sidebarEntry_CommunityServers");
        var tip = shell.findByObjectName(entry, "sidebarToolTip");
        verify(entry && next && tip);
        mouseMove(entry, entry.width / 2, entry.height / 2);
        tryVerify(function () { return tip.opened; }, shell.patience, "the tool tip shows on hover");
        var box = tip.contentItem.mapToItem(shell.main.contentItem, 0, 0);
        var entryBox = entry.mapToItem(shell.main.contentItem, 0, 0);
        verify(box.x >= entryBox.x + entry.width, "right of the entry: " + box.x);
        var top = box.y;
        var bottom = box.y + tip.contentItem.height;
        verify(top < entryBox.y + entry.height && bottom > entryBox.y, "level with its entry");
        var nextBox = next.mapToItem(shell.main.contentItem, 0, 0);
        verify(box.x >= nextBox.x + next.width, "the next entry stays uncovered");
        mouseMove(shell.main.contentItem, shell.main.width / 2, shell.main.height / 2);
        tryVerify(function () { return !tip.opened; }, shell.patience);
    }

    function test_versionText() {
        verify(VelquorTest.visibleTexts(shell.main).indexOf("v" + BuildInfo.getVelquorVersion()) >= 0);
    }
}
