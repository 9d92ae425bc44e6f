import QtQuick
import QtTest
import velquor
import VelquorTest
import IdleBench
import "../../tests/qml/support"

// Every page left alone: the frames drawn and the CPU the process spends (IdleBench's table).
TestCase {
    id: tc

    name: "IdleFigures"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
        patience: 180000
    }

    // Each page's source, name and data, as the program's menus open them.
    readonly property var pages: [
        ["views/HomePage/HomePage", "HomePage"],
        ["views/ConnectionPage/ConnectionPage", "ConnectionPage"],
        ["views/GamesLibrary/GamesLibrary", "GamesLibrary"],
        ["views/GamePage/GamePage", "GamePage", { appId: 5000, gameName: "Demo Arena" }],
        ["views/GamePage/RegionSelection", "RegionSelection", { appId: 5000 }],
        ["views/PerformanceBoost/PerformanceBoost", "PerformanceBoost"],
        ["views/TrafficShaper/TrafficShaper", "TrafficShaper"],
        ["views/ConnectionDiagnostics/Diagnostics", "Diagnostics"],
        ["views/MultiInternet/MultiInternet", "MultiInternet"],
        ["views/CommunityServers/CommunityServers", "CommunityServers"],
        ["views/GeneralSettings/GeneralSettings.qml", "GeneralSettings"],
        ["views/Profile/Profile", "Profile"],
        ["views/Help/Help", "Help"]
    ]

    // Lets what a page starts on its way in (slide-in, first data, the few passes of a ring that
    // calls for attention) end before the count: 3 s, then until the window has drawn nothing for
    // a second, for up to 15 s more (what never rests is then counted as it runs).
    function settle() {
        shell.waitForIdle();
        wait(3000);
        if (!shell.main)
            return;
        var frames = 0;
        function frame() {
            ++frames;
        }
        shell.main.frameSwapped.connect(frame);
        try {
            var until = Date.now() + 15000;
            var seen = -1;
            while (frames !== seen && Date.now() < until) {
                seen = frames;
                wait(1000);
            }
        } finally {
            shell.main.frameSwapped.disconnect(frame);
        }
    }

    function test_1_pages() {
        // The core alone, before any window: what the rest of the process costs idle.
        IdleBench.measure("(core, no window)", null);
        shell.start();
        // The program shows the login form once its start-up found no saved login; the suite's
        // core started before the window, so the window is told here.
        shell.main.autoLoginEnabled = false;
        // The runner's window has shown: from here on the program's windows alone hold graphics.
        IdleBench.releaseRunnerWindow(tc);
        settle();
        IdleBench.measure("Login", shell.root);
        IdleBench.memoryReport("login page");
        shell.login();
        settle();
        IdleBench.measure("HomePage (after login)", shell.root);
        // 30 s after the login, the measurement above included.
        wait(Math.max(0, 30000 - 3000 - IdleBench.seconds() * 1000));
        IdleBench.memoryReport("30 s after login");
        for (var i = 0; i < tc.pages.length; ++i) {
            var page = tc.pages[i];
            if (!IdleBench.wanted(page[1]))
                continue;
            shell.navigate(page[0], page[1], page[2]);
            settle();
            IdleBench.measure(page[1], shell.root);
        }
        // Once each page has shown: what the parts that only some pages use leave behind.
        IdleBench.memoryReport("after the pages");
        IdleBench.printTable();
    }

    function cleanupTestCase() {
        shell.stop();
    }
}
