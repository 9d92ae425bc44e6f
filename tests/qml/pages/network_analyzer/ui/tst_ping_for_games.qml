import QtQuick
import QtTest
import velquor
import PingForGames
import AnalyzerTest
import "../../../support"
import "analyzer.js" as Find

// Ping for games over the real games-ping controller: the demo data set's "Demo Arena" has six
// datacenters in Frankfurt and Ashburn that the testbed answers on loopback (ICMP through the
// simulated echo, a TCP listener, a UDP responder), measured over two interfaces on 127.0.0.1 and
// 127.0.0.2. The cases run in order: the empty tab, the picker, the region page, a run, its
// table, then the runs that fail, go silent or are cancelled.
TestCase {
    id: tc

    name: "PingForGames"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    readonly property var interfaces: [
        { index: 2, name: "eth0", device: "Wired adapter", macAddress: "02:00:00:00:00:01",
          isp: "First ISP", publicIPv4: "198.51.100.1", address: "127.0.0.1", metric: 10 },
        { index: 3, name: "wlan0", device: "Wireless adapter", macAddress: "02:00:00:00:00:02",
          isp: "Second ISP", publicIPv4: "198.51.100.2", address: "127.0.0.2", metric: 20 }
    ]

    function initTestCase() {
        shell.start();
        shell.login();
        verify(AnalyzerTest.setNetworkInterfaces(tc.interfaces));
        // Answers take a few milliseconds, so that every answered probe reads above 0.
        verify(AnalyzerTest.setEchoDelays({ "127.0.0.1": 3, "127.0.0.2": 5 }));
        compare(AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/delay", '{"ms":4}'), 200);
    }

    function cleanupTestCase() {
        AnalyzerTest.setEchoDelays({});
        AnalyzerTest.setNetworkInterfaces([]);
        shell.stop();
    }

    function cleanup() {
        AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/silent", '{"on":false}');
        AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/tcp", '{"on":true}');
        AnalyzerTest.setEchoDelays({ "127.0.0.1": 3, "127.0.0.2": 5 });
        AnalyzerTest.setNetworkInterfaces(tc.interfaces);
        tryVerify(function () { return !GamesPingController.isRunning(); }, shell.patience);
    }

    function all(name) {
        return Find.onPageAndPopups(shell, name);
    }

    function one(name) {
        var found = tc.all(name);
        return found.length > 0 ? found[0] : null;
    }

    function shown(name) {
        return Find.visibleOnes(tc.all(name));
    }

    function openTab() {
        shell.main.currentTabIndexDiagnosticsPage = 2;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        return tc.one("pingMonitoringTab");
    }

    function openPicker() {
        shell.clickSettled(tc.one("openLibraryButton"), function () { return shell.main.overlay; },
                        "the picker's button takes the click");
        tryVerify(function () { var loader = tc.one("libraryPopup"); return loader && loader.item && loader.item.opened; },
                  shell.patience, "the game picker opens");
        return tc.one("gamesRepeaterComponentInstance");
    }

    function tileNamed(name) {
        var tiles = tc.shown("libraryTileName");
        for (var i = 0; i < tiles.length; ++i) {
            if (tiles[i].text === name)
                return tiles[i];
        }
        return null;
    }

    function searchPicker(text) {
        var field = tc.one("librarySearchField");
        field.text = text;
        // The search applies after its debounce.
        var debounce = tc.one("librarySearchDebounce");
        tryVerify(function () { return !debounce.running; }, shell.patience);
        shell.waitForIdle();
    }

    // From the analyzer's tab through the picker to the region page of "Demo Arena".
    function openRegionPage() {
        tc.openTab();
        tc.openPicker();
        var tile = null;
        tryVerify(function () { tile = tc.tileNamed("Demo Arena"); return tile !== null; }, shell.patience);
        mouseClick(tile);
        shell.waitForPage("ContinentSelection");
        return shell.pagesLoader.item;
    }

    // Checks the region rows whose label is in `labels` (all of them when not given).
    function checkRegions(labels) {
        var rows = tc.all("regionLabel");
        for (var i = 0; i < rows.length; ++i) {
            if (!labels || labels.indexOf(rows[i].text) >= 0)
                mouseClick(rows[i]);
        }
    }

    function modal() {
        var loader = tc.one("pingGameModal");
        return loader && loader.item ? loader.item : null;
    }

    function runToEnd() {
        mouseClick(tc.one("buttonContinue"));
        tryVerify(function () { var m = tc.modal(); return m && m.opened; }, shell.patience, "the modal opens");
        tryVerify(function () { var m = tc.modal(); return m && m.isPingFinished && m.progress === 1; },
                  shell.patience, "the run ends");
        var view = tc.one("pingModalViewResults");
        verify(view.enabled);
        mouseClick(view);
        shell.waitForPage("Diagnostics");
    }

    function test_01_emptyTabBeforeAnyResult() {
        var tab = tc.openTab();
        compare(tc.one("analyzerStack").currentIndex, 2);
        verify(tc.one("emptyStatePingMonitoring").visible);
        verify(!tc.one("pingResultRow").visible);
        shell.savePage("network_analyzer", "ping_for_games_empty");
    }

    function test_02_pickerSearchesPingGamesAndCloses() {
        tc.openTab();
        var picker = tc.openPicker();
        verify(shell.main.overlay, "the picker dims the window");
        tryVerify(function () { return tc.tileNamed("Demo Arena") !== null; }, shell.patience);
        shell.savePage("network_analyzer", "ping_for_games_picker");

        var cases = [
            { typed: "Demo", tile: true, notFound: false, count: "1 result" },
            { typed: "arena", tile: true, notFound: false },
            { typed: "no such <b>game</b>", tile: false, notFound: true },
            { typed: "", tile: true, notFound: false }
        ];
        for (var i = 0; i < cases.length; ++i) {
            tc.searchPicker(cases[i].typed);
            compare(tc.tileNamed("Demo Arena") !== null, cases[i].tile, "tile for " + cases[i].typed);
            compare(tc.one("libraryNotFound").visible, cases[i].notFound, "not-found for " + cases[i].typed);
            if (cases[i].count)
                compare(tc.one("libraryResultCount").text, cases[i].count, "the count for " + cases[i].typed);
        }
        // The typed text shows as typed: its markup is escaped for the empty state's text.
        tc.searchPicker("<b>x</b>");
        var notFound = tc.one("libraryNotFound");
        verify(notFound.textNotFound.indexOf("&lt;b&gt;x&lt;/b&gt;") >= 0, notFound.textNotFound);
        shell.savePicture("network_analyzer", "ping_for_games_picker_not_found");
        // A long search is cut to 50 units, never through the middle of a surrogate pair.
        var kept = "";
        for (var c = 0; c < 49; ++c)
            kept += "a";
        var field = tc.one("librarySearchField");
        field.text = kept + "\ud83c\udfae" + "b";
        compare(field.text, kept);
        tc.searchPicker("");

        mouseClick(tc.one("libraryCloseButton"));
        tryVerify(function () { return !tc.one("libraryPopup").active; });
        verify(!shell.main.overlay, "closing the picker lifts the cover");

        // The closed sheet left the window at once: the very next click on the tab opens it again.
        mouseClick(tc.one("openLibraryButton"));
        verify(tc.one("libraryPopup").active, "one click opens the picker again");
        tryVerify(function () { var loader = tc.one("libraryPopup"); return loader.item && loader.item.opened; },
                  shell.patience, "the game picker opens again");
        mouseClick(tc.one("libraryCloseButton"));
        tryVerify(function () { return !tc.one("libraryPopup").active; });
        verify(!shell.main.overlay);
    }

    function test_03_regionPageListsTheGamesRegions() {
        var page = tc.openRegionPage();
        compare(page.appId, 5000);
        compare(tc.one("selectedGameName").text, "Demo Arena");
        verify(!shell.main.overlay, "the picker's cover left with it");
        var labels = Find.texts(tc.all("regionLabel"));
        compare(labels, ["Europe West", "US East"]);
        verify(!tc.one("buttonContinue").enabled, "nothing checked yet");
        tc.checkRegions(["US East"]);
        verify(tc.one("buttonContinue").enabled);
        verify(!tc.one("selectAllCheckbox").checked);
        tc.checkRegions(["Europe West"]);
        verify(tc.one("selectAllCheckbox").checked, "every region checked checks select-all");
        shell.savePage("network_analyzer", "ping_for_games_regions");
    }

    function test_04_aRunFillsTheTableByRegionAndInterface() {
        tc.openRegionPage();
        tc.checkRegions();
        mouseClick(tc.one("buttonContinue"));
        tryVerify(function () { var m = tc.modal(); return m && m.opened; }, shell.patience);
        verify(shell.main.overlay);
        compare(tc.one("pingModalTitle").text, "Searching ping for selected game regions");
        shell.savePicture("network_analyzer", "ping_for_games_modal_running");
        var seen = [];
        tryVerify(function () {
            var m = tc.modal();
            if (m && seen.indexOf(m.progress) < 0)
                seen.push(m.progress);
            return m && m.isPingFinished;
        }, shell.patience);
        for (var i = 1; i < seen.length; ++i)
            verify(seen[i] >= seen[i - 1], "the progress only rises: " + seen);
        compare(tc.modal().progress, 1);
        compare(tc.one("pingModalTitle").text, "Region ping test completed");
        shell.savePicture("network_analyzer", "ping_for_games_modal_done");
        mouseClick(tc.one("pingModalViewResults"));
        shell.waitForPage("Diagnostics");
        compare(tc.one("analyzerStack").currentIndex, 2, "back on the ping-for-games tab");
        verify(!shell.main.overlay);

        verify(!tc.one("emptyStatePingMonitoring").visible);
        compare(tc.one("resultGameName").text, "Demo Arena");
        compare(Find.texts(tc.all("interfaceHeader")), ["eth0", "wlan0"]);
        // Grouped by continent; a server that answered over no interface leaves a group in which
        // others answered (a TCP connection set up on loopback in under a millisecond reads 0).
        compare(Find.texts(tc.all("regionName")).sort(), ["Europe", "North America"]);
        var answered = tc.answeredByContinent(GamesPingController.getLastPingResult());
        verify(answered.EU >= 2 && answered.NA >= 2, JSON.stringify(answered));
        compare(Find.texts(tc.all("regionCount")).sort(), [String(answered.EU), String(answered.NA)].sort());
        compare(tc.shown("serverRow").length, answered.EU + answered.NA);
        var cities = Find.texts(tc.shown("serverCity"));
        compare(cities.filter(function (c) { return c === "Frankfurt"; }).length, answered.EU);
        compare(cities.filter(function (c) { return c === "Ashburn"; }).length, answered.NA);

        // Every answer took milliseconds: a value with a coloured dot.
        var cells = tc.shown("pingCell");
        compare(cells.length, 2 * (answered.EU + answered.NA));
        var measured = 0;
        for (var j = 0; j < cells.length; ++j) {
            var text = Find.findAll(cells[j], "pingText")[0].text;
            var dot = Find.findAll(cells[j], "pingDot")[0];
            if (cells[j].minPing > 0) {
                ++measured;
                compare(text, cells[j].minPing + " ms");
                verify(Qt.colorEqual(dot.color, tc.pingColour(cells[j].minPing)), text);
            } else {
                compare(text, "-");
                verify(Qt.colorEqual(dot.color, "transparent"));
            }
        }
        verify(measured >= 8, measured + " cells measured");
        shell.savePage("network_analyzer", "ping_for_games_results");

        // A region folds away and opens again.
        var header = tc.one("regionHeaderArea");
        var block = tc.one("regionBlock");
        var folded = block.servers.length;
        mouseClick(header);
        compare(tc.shown("serverRow").length, answered.EU + answered.NA - folded);
        compare(tc.shown("pingCell").length, 2 * (answered.EU + answered.NA - folded));
        mouseClick(header);
        compare(tc.shown("serverRow").length, answered.EU + answered.NA);
    }

    // The servers of a result that answered over some interface, by continent code.
    function answeredByContinent(result) {
        var counts = { EU: 0, NA: 0 };
        var servers = result.servers || [];
        for (var i = 0; i < servers.length; ++i) {
            var pings = servers[i].pingPerInterface || [];
            if (pings.some(function (p) { return p.maxPing > 0; }))
                counts[servers[i].continent] = (counts[servers[i].continent] || 0) + 1;
        }
        return counts;
    }

    function pingColour(ping) {
        return ping <= 25 ? "#22EBDF" : ping <= 60 ? "#22EBA3" : ping <= 160 ? "#EED80E" : "#EB8322";
    }

    function test_05_sortAndCitySearchOverTheLastResult() {
        tc.openTab();
        var model = GamesPingController.pingForGamesModel;
        var regionsOf = function () { return Find.texts(tc.all("regionName")); };
        var answered = tc.answeredByContinent(GamesPingController.getLastPingResult());
        var cases = [
            { rule: PingForGamesModel.ServerRegionAsc, filter: "", regions: ["Europe", "North America"], rows: answered.EU + answered.NA },
            { rule: PingForGamesModel.ServerRegionDesc, filter: "", regions: ["North America", "Europe"], rows: answered.EU + answered.NA },
            { rule: PingForGamesModel.ServerRegionAsc, filter: " frank ", regions: ["Europe"], rows: answered.EU },
            { rule: PingForGamesModel.ServerRegionDesc, filter: "ASH", regions: ["North America"], rows: answered.NA },
            { rule: PingForGamesModel.ServerRegionAsc, filter: "nowhere", regions: [], rows: 0 }
        ];
        for (var i = 0; i < cases.length; ++i) {
            model.setSortingRule(cases[i].rule);
            model.setCitySearchFilter(cases[i].filter);
            model.rebuildDisplayData();
            shell.waitForIdle();
            compare(regionsOf(), cases[i].regions, "regions, case " + i);
            compare(tc.shown("serverRow").length, cases[i].rows, "rows, case " + i);
        }
        // Best ping first and last: the rows of each region by their best ping, either way (a
        // server whose every minimum read 0 ms but that answered has 0).
        var orders = [
            { rule: PingForGamesModel.BestPingFirst, ascending: true },
            { rule: PingForGamesModel.BestPingLast, ascending: false }
        ];
        for (var k = 0; k < orders.length; ++k) {
            model.setSortingRule(orders[k].rule);
            model.setCitySearchFilter("");
            model.rebuildDisplayData();
            shell.waitForIdle();
            var blocks = tc.all("regionBlock");
            verify(blocks.length > 0);
            for (var g = 0; g < blocks.length; ++g) {
                var servers = blocks[g].servers;
                var pings = [];
                for (var s = 0; s < servers.length; ++s)
                    pings.push(servers[s].minPing);
                for (var p = 1; p < pings.length; ++p) {
                    if (orders[k].ascending)
                        verify(pings[p - 1] <= pings[p], "ascending " + pings);
                    else
                        verify(pings[p - 1] >= pings[p], "descending " + pings);
                }
            }
        }
        model.setSortingRule(PingForGamesModel.BestPingFirst);
        model.rebuildDisplayData();

        // The city search is cut like the picker's: whole characters up to 50 units.
        var citySearch = tc.one("resultsSearchField");
        var typed = "";
        for (var c = 0; c < 49; ++c)
            typed += "x";
        citySearch.text = typed + "\ud83c\udfae";
        compare(citySearch.text, typed);
        citySearch.text = "";
        shell.waitForIdle();
    }

    function test_06_aSilentServerLeavesItsRegionAndAMissedInterfaceShowsNoValue() {
        compare(AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/silent", '{"on":true}'), 200);
        // ICMP answers only over eth0.
        verify(AnalyzerTest.setEchoDelays({ "127.0.0.1": 3, "127.0.0.2": -1 }));
        tc.openRegionPage();
        tc.checkRegions(["Europe West"]);
        tc.runToEnd();
        compare(Find.texts(tc.all("regionName")), ["Europe"]);
        // fra-dc2 answers over UDP only, which is silent: it leaves the region that answered.
        var aliases = Find.texts(tc.shown("serverAlias"));
        verify(aliases.indexOf("fra-dc2") < 0, aliases);
        verify(aliases.indexOf("fra-dc") >= 0, aliases);
        verify(Find.texts(tc.shown("serverCity")).indexOf("Server unresponsive") < 0);
        // fra-dc (ICMP): a value over eth0, "-" over wlan0.
        var cells = tc.shown("pingCell");
        var row = aliases.indexOf("fra-dc");
        verify(Find.findAll(cells[2 * row], "pingText")[0].text !== "-");
        compare(Find.findAll(cells[2 * row + 1], "pingText")[0].text, "-");
    }

    function test_07_aRegionWithNoAnswerIsUnresponsive() {
        compare(AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/silent", '{"on":true}'), 200);
        compare(AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/tcp", '{"on":false}'), 200);
        // No echo answers, whatever address a request leaves from.
        verify(AnalyzerTest.setEchoDelays({ "*": -1 }));
        tc.openRegionPage();
        tc.checkRegions(["US East"]);
        tc.runToEnd();
        // Only the region's first server stays, as unresponsive (once the table shows this run).
        tryVerify(function () {
            return JSON.stringify(Find.texts(tc.shown("serverCity"))) === '["Server unresponsive"]';
        }, shell.patience, "the unresponsive row (at first: " + JSON.stringify(Find.texts(tc.shown("serverCity"))) + ")");
        compare(Find.texts(tc.all("regionName")), ["North America"]);
        compare(Find.texts(tc.shown("serverAlias")), ["Connection failed"]);
        var flags = tc.shown("serverFlag");
        for (var i = 0; i < flags.length; ++i)
            verify(String(flags[i].source).indexOf("circle-exclamation.svg") >= 0);
        var texts = Find.texts(tc.shown("pingText"));
        compare(texts, ["-", "-"]);
        shell.savePage("network_analyzer", "ping_for_games_unresponsive");
    }

    function test_08_aRefusedStartFailsAtOnceAndIgnoresProgress() {
        tc.openRegionPage();
        tc.checkRegions();
        // A run already under way: the controller refuses a second one, and the first one's
        // progress keeps arriving while the failed modal shows.
        verify(AnalyzerTest.setEchoDelays({ "127.0.0.1": 300, "127.0.0.2": 300 }));
        verify(GamesPingController.pingCustomRegions(5000, [1, 2]));
        var progressSeen = 0;
        var counter = function () { ++progressSeen; };
        GamesPingController.progressChanged.connect(counter);
        mouseClick(tc.one("buttonContinue"));
        tryVerify(function () { var m = tc.modal(); return m && m.opened; }, shell.patience);
        verify(tc.modal().hasError);
        compare(tc.one("pingModalTitle").text, "Region ping test failed");
        compare(tc.one("pingModalSubtitle").text, "A ping test is already running: wait for its end.");
        verify(tc.one("pingModalRetry").visible);
        verify(!tc.one("pingModalViewResults").enabled);
        shell.savePicture("network_analyzer", "ping_for_games_modal_failed");
        tryVerify(function () { return progressSeen > 0; }, shell.patience);
        GamesPingController.progressChanged.disconnect(counter);
        compare(tc.modal().progress, 0, "progress after the refusal is ignored");
        compare(tc.one("pingModalTitle").text, "Region ping test failed");
        mouseClick(tc.one("pingModalRetry"));
        tryVerify(function () { return !tc.one("pingGameModal").active; });
        verify(!shell.main.overlay);
        compare(shell.pagesLoader.currentPage, "ContinentSelection");
        GamesPingController.stop();
    }

    // No interface to ping from: the controller names it, as the modal shows a refusal's reason
    // (above). (Without interfaces the window says it is offline over the region page, so the
    // start is asked of the core's controller here.)
    function test_08b_noInterfaceIsNamedAsTheCause() {
        verify(AnalyzerTest.setNetworkInterfaces([]));
        verify(!GamesPingController.pingCustomRegions(5000, [1, 2]));
        compare(GamesPingController.failure, "No network interface is up with an address to ping from.");
        verify(!GamesPingController.pingCustomRegions(424242, [1]));
        compare(GamesPingController.failure, "This game has no servers to ping.");
        verify(AnalyzerTest.setNetworkInterfaces(tc.interfaces));
        verify(GamesPingController.pingCustomRegions(5000, [1, 2]));
        compare(GamesPingController.failure, "", "a start clears the last refusal");
        GamesPingController.stop();
    }

    function test_09_cancelKeepsWhatWasMeasured() {
        // Slow answers keep the run going long enough to stop it half-way.
        verify(AnalyzerTest.setEchoDelays({ "127.0.0.1": 400, "127.0.0.2": 400 }));
        tc.openRegionPage();
        tc.checkRegions();
        var finished = [];
        var handler = function (result) { finished.push(result); };
        GamesPingController.finished.connect(handler);
        mouseClick(tc.one("buttonContinue"));
        tryVerify(function () { var m = tc.modal(); return m && m.progress > 0; }, shell.patience);
        verify(GamesPingController.isRunning());
        mouseClick(tc.one("pingModalCancel"));
        tryVerify(function () { return finished.length === 1; }, shell.patience, "stop() ends the run");
        GamesPingController.finished.disconnect(handler);
        verify(!GamesPingController.isRunning());
        tryVerify(function () { return !tc.one("pingGameModal").active; });
        verify(!shell.main.overlay);

        // The partial result is the tab's table.
        var result = finished[0];
        compare(result.appName, "Demo Arena");
        var withPings = result.servers.filter(function (s) { return s.pingPerInterface.length > 0; });
        verify(withPings.length > 0, "some servers were measured");
        shell.pagesLoader.goBack();
        shell.waitForPage("Diagnostics");
        compare(tc.one("resultGameName").text, "Demo Arena");
        verify(!tc.one("emptyStatePingMonitoring").visible);
        compare(JSON.stringify(GamesPingController.getLastPingResult()), JSON.stringify(result));
        verify(tc.shown("serverRow").length > 0);
    }

    // Answers within the first millisecond (the testbed's targets on this machine answer at
    // once) are answers: every server shows a value over both interfaces, none a "-" as if it
    // never answered, and no region reads unresponsive.
    function test_10_answersWithinAMillisecondShowAValue() {
        verify(AnalyzerTest.setEchoDelays({}));
        compare(AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/delay", '{"ms":0}'), 200);
        try {
            tc.openRegionPage();
            tc.checkRegions();
            tc.runToEnd();
            var result = GamesPingController.getLastPingResult();
            verify(result.servers.length > 0);
            for (var i = 0; i < result.servers.length; ++i) {
                var pings = result.servers[i].pingPerInterface;
                compare(pings.length, 2, result.servers[i].alias);
                for (var j = 0; j < pings.length; ++j)
                    verify(pings[j].minPing >= 1 && pings[j].maxPing >= pings[j].minPing,
                           result.servers[i].alias + " over " + j + ": " + JSON.stringify(pings[j]));
            }
            compare(Find.texts(tc.all("regionName")).sort(), ["Europe", "North America"]);
            compare(tc.shown("serverRow").length, result.servers.length);
            var cells = tc.shown("pingCell");
            compare(cells.length, 2 * result.servers.length);
            for (var k = 0; k < cells.length; ++k) {
                var text = Find.findAll(cells[k], "pingText")[0].text;
                verify(/^[0-9]+ ms$/.test(text) && text !== "0 ms", "cell " + k + " reads " + text);
            }
            shell.savePage("network_analyzer", "ping_for_games_results_loopback");
        } finally {
            compare(AnalyzerTest.testbedRequest("POST", "/testbed/ping-targets/delay", '{"ms":4}'), 200);
        }
    }
}
