import QtQuick
import QtTest
import velquor
import AnalyzerTest
import Velquor.LayeringSystem
import VelquorTest
import "../../../support"
import "analyzer.js" as Find

// Each notice of the monitoring's settings in the table of notices, with the settings' write it
// follows refused: the protocol and the hosts picked in the settings popup by clicks, no success
// shows, and the refusal carries its reason.
TestCase {
    id: tc

    name: "MonitoringNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    function initTestCase() {
        shell.start();
        shell.login();
        verify(AnalyzerTest.setNetworkInterfaces([
            { index: 2, name: "eth0", device: "Wired adapter", macAddress: "02:00:00:00:00:01",
              isp: "First ISP", publicIPv4: "198.51.100.1", address: "127.0.0.1", metric: 10 }
        ]));
        const hosts = DiagnosticsController.internetHosts.map(
                          host => ({ name: host.name, primaryIp: "127.0.0.3", secondaryIp: "127.0.0.4" }));
        verify(AnalyzerTest.setInternetHosts(DiagnosticsController, hosts));
        verify(AnalyzerTest.setEchoDelays({ "*": 5 }));
    }

    function cleanupTestCase() {
        VelquorTest.refuseStorageWrites(false);
        DiagnosticsController.enabled = false;
        AnalyzerTest.setEchoDelays({});
        AnalyzerTest.setNetworkInterfaces([]);
        shell.stop();
    }

    function one(name) {
        const found = Find.onPageAndPopups(shell, name);
        return found.length > 0 ? found[0] : null;
    }

    function openSettings() {
        shell.main.currentTabIndexDiagnosticsPage = 0;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        // The settings are the running monitoring's.
        if (!DiagnosticsController.enabled) {
            mouseClick(tc.one("powerButton"));
            tryVerify(function () { return DiagnosticsController.enabled; }, shell.patience, "monitoring runs");
        }
        tryVerify(function () { const b = tc.one("targetButton0"); return b && b.visible; }, shell.patience);
        mouseClick(tc.one("targetButton0"));
        mouseClick(tc.one("monitoringSettingsButton"));
        tryVerify(function () { const l = tc.one("settingsPopup"); return l.item && l.item.opened; }, shell.patience);
    }

    function closeSettings() {
        const popup = tc.one("settingsPopup");
        if (popup && popup.item)
            popup.item.close();
        tryVerify(function () { return !tc.one("settingsPopup").active; }, shell.patience);
    }

    // Row `index` of a combo box, as a user picks it.
    function choose(box, index) {
        mouseClick(box);
        tryVerify(function () { return box.popup.opened; }, shell.patience, "the list of " + box.objectName + " opens");
        const list = box.popup.contentItem;
        list.positionViewAtIndex(index, ListView.Contain);
        let row = null;
        tryVerify(function () { row = list.itemAtIndex(index); return row !== null && row.visible; }, shell.patience);
        mouseClick(row);
        tryVerify(function () { return !box.popup.visible; }, shell.patience);
    }

    function otherProtocol() {
        const box = tc.one("comboProtocol");
        tc.choose(box, box.currentIndex === 0 ? 2 : 0);
    }

    function otherHost() {
        const box = tc.one("comboInetHost1");
        const taken = [DiagnosticsController.internetHost1, DiagnosticsController.internetHost2];
        const index = box.model.findIndex(host => taken.indexOf(host.name) < 0);
        verify(index >= 0, "a third host to choose");
        tc.choose(box, index);
    }

    readonly property var ways: ({
        "realtime-settings-updated": [
            { state: "the settings refuse the protocol", act: tc.otherProtocol },
            { state: "the settings refuse the host", act: tc.otherHost }
        ],
        "realtime-settings-error": [
            { state: "the settings refuse the protocol", act: tc.otherProtocol },
            { state: "the settings refuse the host", act: tc.otherHost }
        ]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_monitoring_notices");
        verify(table.length > 0, "the table has this panel's rows");
        const rows = [];
        for (const row of table) {
            for (const found of tc.ways[row.name] || [null])
                rows.push({ tag: row.name + " " + row.type + (found ? " / " + found.state : ""), row: row, way: found });
        }
        return rows;
    }

    function test_eachNoticeFollowsItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        tc.openSettings();
        verify(VelquorTest.refuseStorageWrites(true));
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named("realtime-settings-error", "warning").length > 0; }, shell.patience,
                      "the step ends with its refusal");
            if (row.type === "success") {
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
            } else {
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                       "the notice carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            }
        } finally {
            VelquorTest.refuseStorageWrites(false);
            spy.closeAll(tc);
            tc.closeSettings();
        }
    }
}
