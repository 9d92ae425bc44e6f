import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The DNS Optimizer tab over the real optimizer: its providers are DNS servers on loopback that
// answer after 0, 55 and 110 ms and never, and the simulated system has two adapters.
TestCase {
    id: tc

    name: "BoostDns"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    function initTestCase() {
        // The bench points the optimizer at its servers before the program makes it.
        BoostTestbench.clearErrorDialogs();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function cleanup() {
        BoostTestbench.holdAdapterReads(false);
        BoostTestbench.setAdapterReadError("eth0", 0);
        BoostTestbench.setAdapterReadError("wlan0", 0);
        tryVerify(function () { return !DnsOptimizer.reading; }, 10000, "no read runs");
        BoostTestbench.holdAdapterChanges(false);
        tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000, "no change runs");
        VelquorTest.setWindowsSystem(false);
        BoostTestbench.setAdapterWriteError("eth0", 0);
        BoostTestbench.setAdapterWriteError("wlan0", 0);
        BoostTestbench.setAdaptersActive(true);
        BoostTestbench.setOnline(true);
        BoostTestbench.setAdapterChangesTaken(true);
        const reset = flow.find("resetButton");
        if (DnsOptimizer.optimizedServerInUse && reset && reset.visible)
            flow.click(reset);
        flow.closeDialogs();
        // The next test starts with no snackbar of this one.
        tryVerify(function () { return !flow.shows("Something went wrong!"); }, 10000);
    }

    function tab() {
        return flow.find("dnsOptimizerTab");
    }

    function openTested() {
        flow.open(2);
        tryVerify(function () { return !DnsOptimizer.testRunning && !tc.tab().isTestingDns; }, 15000,
                  "the test ends");
        // The servers can be chosen once the tab has read the adapters (off the window's thread):
        // under load the read the page began could outlast a click's patience.
        tryVerify(function () { return !DnsOptimizer.reading && !DnsOptimizer.changeRunning; }, 15000,
                  "the adapters are read");
        shell.waitForIdle();
    }

    function rows() {
        return flow.findAll(flow.find("dnsListView"), "dnsRow").sort((a, b) => a.rowIndex - b.rowIndex);
    }

    function row(name) {
        return tc.rows().find(r => r.srv.name === name);
    }

    // The header tells when the servers were last tested: "-" until a test of this run has
    // completed (also while the first one runs), then the time of the last one, to the minute.
    function test_0_theHeaderTellsWhenTheServersWereLastTested() {
        compare(DnsOptimizer.testTimestamp, 0, "no test has completed in this run");
        flow.open(2);
        tryVerify(function () { return DnsOptimizer.testRunning; }, 5000, "the first test runs");
        const text = flow.find("lastTestText");
        compare(text.text, "-");
        tryVerify(function () { return !DnsOptimizer.testRunning && !tc.tab().isTestingDns; }, 15000,
                  "the test ends");
        verify(DnsOptimizer.testTimestamp > 0);
        compare(text.text, "Updated at " + Scripts.formatTimestampWithLocale(DnsOptimizer.testTimestamp,
                                                                            AppController.applicationLanguage));
        shell.waitForIdle();
    }

    function test_1_theStatusEnumIsReadOnTheServerType() {
        // An unscoped enum reads as Type.Value; the tab compares with these.
        compare(DnsServer.Unresponsive, 0);
        compare(DnsServer.Poor, 1);
        compare(DnsServer.Fair, 2);
        compare(DnsServer.Good, 3);
        compare(DnsServer.NotMeasured, 4);
    }

    // The band of a measured response time: up to 50 ms good, 100 fair, 200 poor, then
    // unresponsive.
    function band(ms) {
        return ms <= 50 ? "good" : ms <= 100 ? "fair" : ms <= 200 ? "poor" : "unresponsive";
    }

    function test_2_serversAreRankedByResponse() {
        tc.openTested();
        const names = tc.rows().map(r => r.srv.name);
        // The bench's servers answer after 0, 55 and 110 ms and never: on a quiet machine they
        // fall in these bands. A loaded machine adds its own delay to each measurement, so the
        // status is checked against the band of the time the server was measured at, which
        // can be no less than its delay; the order and the unresponsive server are fixed.
        const expected = [["Google", "good", 0], ["Cloudflare", "fair", 55], ["OpenDNS", "poor", 110],
                          ["Verisign", "unresponsive", -1]];
        let last = -1;
        for (const [name, quiet, delay] of expected) {
            const r = tc.row(name);
            verify(r, name + " is listed: " + names);
            verify(r.rowIndex > last, name + " ranks after the faster ones: " + names);
            last = r.rowIndex;
            let status = quiet;
            if (delay >= 0) {
                verify(r.srv.responseTimeMs >= delay, name + " measured at " + r.srv.responseTimeMs + " ms");
                status = tc.band(r.srv.responseTimeMs);
                if (status !== quiet)
                    console.warn(name + " measured at " + r.srv.responseTimeMs + " ms on a loaded machine: " + status);
            }
            compare(tc.tab().statusToString(r.srv.status), status, name);
            compare(String(flow.find("statusDot", r).color), tc.tab().statusMap[status].color.toLowerCase(), name);
        }
        verify(tc.row("Google").srv.isFastest);
        verify(!flow.find("chooseButton", tc.row("Verisign")).enabled, "an unresponsive server is not offered");
    }

    function test_3_theTabStates_data() {
        return [
            { tag: "testing", setup: () => {}, wait: false, shown: "dnsTestingState" },
            { tag: "results", setup: () => {}, wait: true, shown: "dnsResults" },
            { tag: "error", setup: () => {}, wait: false, stop: true, shown: "dnsErrorState" },
            { tag: "no IPv4 adapter", setup: () => { verify(BoostTestbench.setOnline(true)); BoostTestbench.setAdaptersActive(false); },
              wait: false, shown: "dnsIpv6OnlyState",
              says: ["DNS Optimizer is not supported on IPv6-only networks"] },
            // An offline computer has no adapter to change either: it is told so, not that its
            // network is IPv6-only.
            { tag: "offline", setup: () => { verify(BoostTestbench.setOnline(false)); BoostTestbench.setAdaptersActive(false); },
              wait: false, shown: "dnsIpv6OnlyState", hides: "IPv6-only",
              says: ["This computer is offline", "Connect it to a network to use the DNS Optimizer."] },
            // Nothing here changes the adapters' servers (systemd-resolved does not run): not
            // offered, and the page says why.
            { tag: "nothing changes the servers", setup: () => BoostTestbench.setAdapterChangesTaken(false),
              wait: false, shown: "dnsUnchangeableState",
              says: ["DNS Optimizer is not available on this system", "systemd-resolved"] }
        ];
    }

    function test_3_theTabStates(data) {
        data.setup();
        flow.open(2);
        if (data.wait)
            tryVerify(function () { return !tc.tab().isTestingDns; }, 15000);
        if (data.stop) {
            tryVerify(function () { return DnsOptimizer.testRunning; });
            DnsOptimizer.stopTest();
        }
        const states = ["dnsTestingState", "dnsResults", "dnsErrorState", "dnsIpv6OnlyState",
                        "dnsUnchangeableState", "dnsHeader"];
        tryVerify(function () { return flow.find(data.shown).visible; }, 5000, data.shown + " shows");
        for (const state of states) {
            const item = flow.find(state);
            if (state !== data.shown && (state !== "dnsHeader" || data.says !== undefined))
                verify(!item || !item.visible, state + " is hidden");
        }
        for (const text of data.says || [])
            tryVerify(() => VelquorTest.visibleTexts(shell.main).some(t => t.indexOf(text) >= 0), 5000, "the page says " + text);
        if (data.hides !== undefined)
            verify(!VelquorTest.visibleTexts(shell.main).some(t => t.indexOf(data.hides) >= 0), "the page does not say " + data.hides);
        if (data.shown === "dnsUnchangeableState")
            verify(!DnsOptimizer.resetWindowsDefault(), "nothing is reset");
        if (data.stop)
            flow.waitForText("Something went wrong!");
        // Leave no test running for the next case.
        if (DnsOptimizer.testRunning)
            tryVerify(function () { return !DnsOptimizer.testRunning; }, 15000);
    }

    function test_4_hidingTheTabCancelsTheTestSilently() {
        flow.open(2);
        tryVerify(function () { return DnsOptimizer.testRunning; });
        mousePress(flow.find("tab0"));
        mouseRelease(flow.find("tab0"));
        tryVerify(function () { return !DnsOptimizer.testRunning; });
        wait(300);
        verify(!flow.shows("Something went wrong!"));
        // Showing it again tests anew.
        mousePress(flow.find("tab2"));
        mouseRelease(flow.find("tab2"));
        tryVerify(function () { return DnsOptimizer.testRunning; });
        tryVerify(function () { return !tc.tab().isTestingDns; }, 15000);
        verify(flow.find("dnsResults").visible);
    }

    function test_5_choosingAServerAndResettingIt() {
        tc.openTested();
        flow.click(flow.find("chooseButton", tc.row("Cloudflare")));
        flow.waitForText("DNS applied!");
        compare(BoostTestbench.adapterServers("eth0"), "127.0.0.23,127.0.0.24");
        compare(BoostTestbench.adapterServers("wlan0"), "127.0.0.23,127.0.0.24");
        verify(DnsOptimizer.optimizedServerInUse);
        compare(DnsOptimizer.currentServer.name, "Cloudflare");

        flow.click(flow.find("resetButton"));
        flow.waitForText("Default system DNS applied!");
        compare(BoostTestbench.adapterServers("eth0"), "auto");
        compare(BoostTestbench.adapterServers("wlan0"), "auto");
        verify(!DnsOptimizer.optimizedServerInUse);
    }

    function test_6_theFastestIsAppliedAsSuch() {
        tc.openTested();
        flow.click(flow.find("chooseButton", tc.row("Google")));
        flow.waitForText("Fastest DNS applied!");
        compare(BoostTestbench.adapterServers("eth0"), "127.0.0.21,127.0.0.22");
    }

    // A change every adapter refused says why, as the system told it: the authorisation not
    // given (5), no agent to ask for the password (740), the question left unanswered (1460).
    function test_7_refusedChanges_data() {
        return [
            { tag: "one adapter refuses", refuse: ["wlan0"], text: "DNS applied to some adapters only",
              eth0: "127.0.0.23,127.0.0.24", wlan0: "auto", resetOffered: true },
            { tag: "every adapter refuses", refuse: ["eth0", "wlan0"], text: "Something went wrong!",
              says: "The system refused to change the DNS servers: the change needs an administrator's authorisation, which was not given.",
              eth0: "auto", wlan0: "auto", resetOffered: false },
            { tag: "nothing can ask for the password", refuse: ["eth0", "wlan0"], code: 740,
              text: "Something went wrong!",
              says: "Changing the DNS servers needs an administrator's password, and nothing on this system could ask for it: no authentication agent of the desktop runs.",
              eth0: "auto", wlan0: "auto", resetOffered: false },
            { tag: "the password is not given in time", refuse: ["eth0", "wlan0"], code: 1460,
              text: "Something went wrong!",
              says: "The system did not answer in time: the administrator's password was not given.",
              eth0: "auto", wlan0: "auto", resetOffered: false }
        ];
    }

    function test_7_refusedChanges(data) {
        tc.openTested();
        for (const id of data.refuse)
            BoostTestbench.setAdapterWriteError(id, data.code || 5);
        flow.click(flow.find("chooseButton", tc.row("Cloudflare")));
        flow.waitForText(data.text);
        if (data.says !== undefined) {
            verify(flow.shows(data.says), "the page says why");
            verify(!flow.shows("Unable to apply the DNS server. Please try again or contact support."));
        }
        if (data.refuse.length === 1)
            verify(flow.shows("Wi-Fi kept their DNS servers. You can reset them to the system default."),
                   "the warning names the adapter");
        compare(BoostTestbench.adapterServers("eth0"), data.eth0);
        compare(BoostTestbench.adapterServers("wlan0"), data.wlan0);
        compare(flow.find("resetButton").enabled, data.resetOffered);
    }

    function test_8_aFailedResetSaysSo() {
        tc.openTested();
        flow.click(flow.find("chooseButton", tc.row("Cloudflare")));
        flow.waitForText("DNS applied!");
        BoostTestbench.setAdapterWriteError("eth0", 5);
        BoostTestbench.setAdapterWriteError("wlan0", 5);
        flow.click(flow.find("resetButton"));
        flow.waitForText("Something went wrong!");
        verify(flow.shows("The system refused to change the DNS servers: the change needs an administrator's authorisation, which was not given."),
               "the page says why");
        verify(!flow.shows("Default system DNS applied!"));
        compare(BoostTestbench.adapterServers("eth0"), "127.0.0.23,127.0.0.24");
    }

    // The Windows server's status tooltip has a note the others lack; on a page opened again
    // the current server switching away from it and back must keep working.
    function test_9_theCurrentServerSwitchesOnAPageOpenedAgain() {
        tc.openTested();
        verify(DnsOptimizer.setServer(tc.row("Google").srv.index));
        tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000);
        wait(500);
        verify(DnsOptimizer.resetWindowsDefault());
        tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000);
        wait(500);
        tc.openTested();
        BoostTestbench.setAdapterWriteError("wlan0", 5);
        verify(DnsOptimizer.setServer(tc.row("Cloudflare").srv.index));
        tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000);
        wait(1000);
        DnsOptimizer.resetWindowsDefault();
        tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000);
        wait(200);
        compare(DnsOptimizer.currentServer.name, "Windows");
        verify(flow.find("dnsResults").visible);
    }

    // The system's own servers and their reset are named for the system the program runs on: in
    // the block of the server in use, and in the list once another server is chosen.
    function test_10_theSystemsOwnServersAreNamedForTheSystem_data() {
        return [
            { tag: "this desktop", windows: false, name: "System", reset: "Reset system default" },
            { tag: "windows", windows: true, name: "Windows", reset: "Reset Windows default" }
        ];
    }

    function test_10_theSystemsOwnServersAreNamedForTheSystem(data) {
        VelquorTest.setWindowsSystem(data.windows);
        tc.openTested();
        compare(DnsOptimizer.currentServer.name, "Windows", "the system's own servers are in use");
        compare(flow.find("currentName").text, data.name);
        verify(flow.shows(data.reset), data.reset);

        flow.click(flow.find("chooseButton", tc.row("Cloudflare")));
        tryVerify(function () { return tc.row("Windows") !== undefined; }, 5000, "the own servers are listed");
        compare(flow.find("name", tc.row("Windows")).text, data.name);
    }

    // The system may ask for an administrator's password before it changes the servers: while
    // it waits the page says so and offers no other change, and the window goes on.
    function test_12_aChangeThatWaitsForThePasswordSaysSo() {
        tc.openTested();
        BoostTestbench.holdAdapterChanges(true);
        flow.click(flow.find("chooseButton", tc.row("Cloudflare")));
        const waiting = flow.find("dnsChangeWaiting");
        tryVerify(function () { return waiting.visible; }, 5000, "the page shows the wait");
        verify(flow.shows("Changing the DNS servers\u2026 Your system may ask for an administrator's password."));
        verify(!flow.find("chooseButton", tc.row("Google")).enabled, "no other change is offered");
        shell.savePage("performance_boost", "dns_change_waits_for_the_password");
        BoostTestbench.holdAdapterChanges(false);
        flow.waitForText("DNS applied!");
        verify(!waiting.visible);
        compare(BoostTestbench.adapterServers("eth0"), "127.0.0.23,127.0.0.24");
    }

    // With no provider answering, the system's own servers, whose time is not measured here (the
    // system answers from a cache), rank first: they are the current servers, not the fastest.
    function test_11_anUnmeasuredServerIsNeverTheFastest() {
        BoostTestbench.setDnsServersSilent(true);
        try {
            tc.openTested();
            compare(DnsOptimizer.currentServer.name, "Windows");
            compare(DnsOptimizer.currentServer.status, DnsServer.NotMeasured);
            verify(!DnsOptimizer.currentServer.isFastest, "the unmeasured system servers are called the fastest");
            verify(!flow.find("currentFastestTag").visible);
            verify(flow.find("currentName").visible);
            shell.savePage("performance_boost", "dns_nothing_answers");
            for (const r of tc.rows())
                verify(!r.srv.isFastest, r.srv.name + " is called the fastest");
        } finally {
            BoostTestbench.setDnsServersSilent(false);
        }
    }

    // The system may take seconds to tell the adapters' servers: while the optimizer reads them
    // the tab says so and shows no server, the window goes on, and the test follows the answer.
    function test_13_theTabSaysThatItReadsTheAdapters() {
        BoostTestbench.holdAdapterReads(true);
        flow.open(2);
        const reading = flow.find("dnsReadingState");
        tryVerify(function () { return reading.visible; }, 5000, "the tab shows the read");
        verify(DnsOptimizer.reading);
        verify(flow.shows("Reading the DNS settings of your network adapters\u2026"));
        for (const state of ["dnsResults", "dnsTestingState", "dnsErrorState", "dnsIpv6OnlyState",
                             "dnsUnchangeableState"]) {
            const item = flow.find(state);
            verify(!item || !item.visible, state + " is hidden");
        }
        verify(!DnsOptimizer.testRunning, "the test does not wait for the servers");
        shell.savePage("performance_boost", "dns_reading_the_adapters");
        BoostTestbench.holdAdapterReads(false);
        tryVerify(function () { return DnsOptimizer.testRunning || tc.tab().isTestingDns; }, 10000,
                  "the test follows the answer");
        tryVerify(function () { return !tc.tab().isTestingDns; }, 15000, "the test ends");
        verify(!reading.visible);
        verify(flow.find("dnsResults").visible);
    }

    // The system did not tell an adapter's servers in time: the tab says why above the ranking.
    function test_14_aReadLeftUnansweredSaysWhy() {
        BoostTestbench.setAdapterReadError("wlan0", 1460);
        tc.openTested();
        const refusal = flow.find("dnsReadRefusal");
        verify(refusal.visible, "the tab names no reason");
        verify(flow.shows("The system did not tell the DNS servers of the network adapters in time: systemd-resolved did not answer."));
        verify(flow.find("dnsResults").visible);
        BoostTestbench.setAdapterReadError("wlan0", 0);
        tc.openTested();
        verify(!flow.find("dnsReadRefusal").visible, "the reason outlasts a read that told the servers");
    }

    // A reset that cannot begin (no adapter is active any more) says its own reason, not the one
    // of the switch the system refused before it.
    function test_15_aResetThatCannotBeginSaysItsOwnReason() {
        tc.openTested();
        flow.click(flow.find("chooseButton", tc.row("Cloudflare")));
        flow.waitForText("DNS applied!");
        BoostTestbench.setAdapterWriteError("eth0", 5);
        BoostTestbench.setAdapterWriteError("wlan0", 5);
        const refused = "The system refused to change the DNS servers: the change needs an administrator's authorisation, which was not given.";
        flow.click(flow.find("chooseButton", tc.row("Google")));
        flow.waitForText("Something went wrong!");
        verify(flow.shows(refused));
        tryVerify(function () { return !DnsOptimizer.changeRunning; }, 10000);
        BoostTestbench.setAdapterWriteError("eth0", 0);
        BoostTestbench.setAdapterWriteError("wlan0", 0);
        BoostTestbench.setAdaptersActive(false);
        const reset = flow.find("resetButton");
        verify(reset.enabled, "the reset is offered");
        flow.click(reset);
        flow.waitForText("No network adapter is connected to an IPv4 network.");
        verify(!flow.shows(refused), "the earlier refusal's reason stands for this one");
        shell.savePage("performance_boost", "dns_reset_refused_without_adapter");
        verify(!flow.shows("Default system DNS applied!"));
        compare(BoostTestbench.adapterServers("eth0"), "127.0.0.23,127.0.0.24");
    }
}
