import QtQuick
import QtTest
import velquor
import AnalyzerTest
import "../../../support"
import "analyzer.js" as Find

// The analyzer page's frame in the real shell: the remembered tab, the surfaces its loaders make
// on demand, the interfaces drawer over the core's active interfaces and the interface card with
// plain values.
TestCase {
    id: tc

    name: "AnalyzerPage"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    // Priorities out of order, one missing (it counts as 999).
    readonly property var interfaces: [
        { index: 4, name: "wlan0", device: "Wireless adapter", macAddress: "02:00:00:00:00:04",
          isp: "Second ISP", publicIPv4: "198.51.100.4", address: "127.0.0.4", metric: 20 },
        { index: 5, name: "<b>x</b>", device: "Wired adapter", macAddress: "02:00:00:00:00:05",
          isp: "First <i>ISP</i>", publicIPv4: "198.51.100.5", address: "127.0.0.5", metric: 10 }
    ]

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        AnalyzerTest.setNetworkInterfaces([]);
        shell.stop();
    }

    function all(name) {
        return Find.onPageAndPopups(shell, name);
    }

    function one(name) {
        var found = tc.all(name);
        return found.length > 0 ? found[0] : null;
    }

    function page() {
        return shell.pagesLoader.item;
    }

    function openPage(tab) {
        if (tab !== undefined)
            shell.main.currentTabIndexDiagnosticsPage = tab;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        return tc.page();
    }

    function test_01_theTabSurvivesAVisit() {
        tc.openPage(0);
        for (var tab = 0; tab < 4; ++tab) {
            mouseClick(tc.one("analyzerTab" + tab));
            compare(shell.main.currentTabIndexDiagnosticsPage, tab);
            compare(tc.one("analyzerStack").currentIndex, tab);
            shell.savePage("network_analyzer", "tab_" + tab);
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
            tc.openPage();
            compare(tc.one("analyzerStack").currentIndex, tab, "tab " + tab + " after a visit");
        }
        mouseClick(tc.one("analyzerTab0"));
    }

    // Whichever tab is open is the one drawn raised and in the panel's colour, and only it.
    function test_01b_theHighlightFollowsTheOpenTab() {
        tc.openPage(0);
        var scale = tc.one("analyzerTabBar").height / 44;
        for (var tab = 0; tab < 4; ++tab) {
            mouseClick(tc.one("analyzerTab" + tab));
            for (var other = 0; other < 4; ++other) {
                var button = tc.one("analyzerTab" + other);
                var open = other === tab;
                compare(button.height, (open ? 54 : 44) * scale, "tab " + other + " with tab " + tab + " open");
                compare(Qt.colorEqual(button.background.color, "#111317"), open, "tab " + other + " with tab " + tab + " open");
            }
        }
        mouseClick(tc.one("analyzerTab0"));
    }

    function test_02_surfacesAreMadeOnDemandAndDestroyedOnClose() {
        tc.openPage(0);
        var loaders = ["logsPopup", "libraryPopup", "interfacesPopupLoader", "scannerHistoryPopup",
                       "scannerRunningModal", "settingsPopup"];
        for (var i = 0; i < loaders.length; ++i) {
            var loader = tc.one(loaders[i]);
            verify(!loader.active, loaders[i] + " starts inactive");
            compare(loader.item, null);
        }
        verify(!shell.main.overlay);
        var cases = ["settingsPopup", "libraryPopup", "interfacesPopupLoader", "scannerHistoryPopup"];
        for (var c = 0; c < cases.length; ++c) {
            var l = tc.one(cases[c]);
            l.active = true;
            tryVerify(function () { return l.item && l.item.opened; }, shell.patience, cases[c] + " opens");
            verify(shell.main.overlay, cases[c] + " dims the window");
            l.item.close();
            tryVerify(function () { return !l.active && l.item === null; }, shell.patience, cases[c] + " goes");
            verify(!shell.main.overlay, cases[c] + " lifts the cover");
        }
    }

    function test_03_aSurfaceUnderAClosingOneKeepsTheCover() {
        tc.openPage(2);
        var settings = tc.one("settingsPopup");
        var library = tc.one("libraryPopup");
        settings.active = true;
        tryVerify(function () { return settings.item && settings.item.opened; });
        library.active = true;
        tryVerify(function () { return library.item && library.item.opened; });
        library.item.close();
        tryVerify(function () { return !library.active; });
        tryVerify(function () { return shell.main.overlay; }, shell.patience, "the settings panel is still covered");
        settings.item.close();
        tryVerify(function () { return !settings.active; });
        wait(50);
        verify(!shell.main.overlay);
    }

    function test_04_theInterfacesDrawer() {
        verify(AnalyzerTest.setNetworkInterfaces(tc.interfaces));
        tryVerify(function () { return AppController.activeInterfacesModel.length === 2; }, shell.patience);
        var analyzer = tc.openPage(3);
        var expected = analyzer.sortedActiveInterfaces();
        var loader = tc.one("interfacesPopupLoader");
        loader.active = true;
        tryVerify(function () { return loader.item && loader.item.opened; });
        var drawer = loader.item;
        compare(drawer.interfacesData.length, 2);
        for (var i = 0; i < 2; ++i)
            compare(drawer.interfacesData[i].macAddress, expected[i].macAddress, "order kept");
        // Names from the system show as written. The list makes its cards when it lays itself
        // out at its final height, at the polish before the drawer's next frame: on a loaded
        // machine the drawer can count as opened before that.
        var titles = [];
        tryVerify(function () {
            titles = Find.findAll(drawer.contentItem, "cardTitle");
            return titles.length === 2;
        }, shell.patience, "both interfaces get their card");
        compare(titles.length, 2);
        for (var t = 0; t < titles.length; ++t)
            compare(titles[t].textFormat, Text.PlainText);
        verify(Find.texts(titles).indexOf("<b>x</b>") >= 0, Find.texts(titles));
        shell.savePage("network_analyzer", "interfaces_drawer");

        var chosen = [];
        var handler = function (record) { chosen.push(record); };
        drawer.interfaceSelected.connect(handler);
        var cards = Find.findAll(drawer.contentItem, "interfaceCard");
        mouseClick(cards[1]);
        tryVerify(function () { return chosen.length === 1; });
        compare(JSON.stringify(chosen[0]), JSON.stringify(drawer.interfacesData[1]), "the same record back");
        compare(ScannerController.selectedInterfaceMac, drawer.interfacesData[1].macAddress);
        tryVerify(function () { return !loader.active; }, shell.patience, "a choice closes the drawer");
        verify(!shell.main.overlay);

        loader.active = true;
        tryVerify(function () { return loader.item && loader.item.opened; });
        drawer = loader.item;
        var texts = [
            { record: { ipv6: "2001:db8::1", publicIPv6: "2001:db8::2" }, ipv6: "2001:db8::1" },
            { record: { ipv6: "", publicIPv6: "2001:db8::2" }, ipv6: "2001:db8::2" },
            { record: { ipv6: null }, ipv6: "Not available" },
            { record: {}, ipv6: "Not available" },
            { record: null, ipv6: "Not available" }
        ];
        for (var k = 0; k < texts.length; ++k)
            compare(drawer.ipv6Text(texts[k].record), texts[k].ipv6, "ipv6 case " + k);
        var labels = [[1, "Primary network"], [2, "Secondary network"], [3, "Tertiary network"],
                      [4, "Priority 4"], [undefined, "Network interface"], [null, "Network interface"],
                      [0, "Network interface"]];
        for (var p = 0; p < labels.length; ++p)
            compare(drawer.priorityLabel(labels[p][0]), labels[p][1], "priority " + labels[p][0]);
        // A record without a MAC address is no choice: the drawer stays.
        analyzer.onInterfaceChosen({ name: "no mac" });
        verify(loader.active);
        mouseClick(Find.findAll(drawer.contentItem, "interfacesCloseButton")[0]);
        tryVerify(function () { return !loader.active; });
        verify(!shell.main.overlay);
        AnalyzerTest.setNetworkInterfaces([]);
    }

    Component {
        id: cardComponent

        NetworkInterfaceCard {
            width: 560
        }
    }

    function test_05_theInterfaceCardFallsBack() {
        var cases = [
            { data: { name: "eth0", device: "Wired", isp: "ISP", publicIPv4: "198.51.100.9" },
              name: "eth0", device: "Wired", isp: "ISP", ip: "198.51.100.9" },
            { data: {}, name: "", device: "", isp: "", ip: "Unavailable" },
            { data: { name: null, device: null, isp: null, publicIPv4: null },
              name: "", device: "", isp: "", ip: "Unavailable" },
            { data: { name: "", device: "", isp: "", publicIPv4: "" },
              name: "", device: "", isp: "", ip: "Unavailable" },
            { data: null, name: "", device: "", isp: "", ip: "Unavailable" },
            { data: { name: "<b>x</b>", isp: "<i>y</i>" }, name: "<b>x</b>", device: "", isp: "<i>y</i>",
              ip: "Unavailable" }
        ];
        for (var i = 0; i < cases.length; ++i) {
            var card = createTemporaryObject(cardComponent, shell.main.contentItem, { interfaceData: cases[i].data });
            verify(card, "card " + i);
            compare(Find.findAll(card, "interfaceNameText")[0].text, cases[i].name, "name " + i);
            compare(Find.findAll(card, "deviceText")[0].text, cases[i].device, "device " + i);
            compare(Find.findAll(card, "providerText")[0].text, cases[i].isp, "isp " + i);
            compare(Find.findAll(card, "publicIPv4Value")[0].text, cases[i].ip, "ip " + i);
            compare(Find.findAll(card, "interfaceNameText")[0].textFormat, Text.PlainText);
        }
    }

    SignalSpy {
        id: prioritySpy

        signalName: "interfacePriorityChanged"
    }

    function test_06_resettingThePriorityEmitsNothing() {
        var card = createTemporaryObject(cardComponent, shell.main.contentItem, {
            interfaceData: { name: "eth0", priority: 2 },
            isPriotityComboBoxVisible: true,
            priorityComboBoxOptions: [1, 2, 3]
        });
        prioritySpy.target = card;
        prioritySpy.clear();
        tryVerify(function () { return Find.findAll(card, "priorityComboBox").length === 1; });
        card.resetPriority();
        wait(50);
        compare(prioritySpy.count, 0);
    }
}
