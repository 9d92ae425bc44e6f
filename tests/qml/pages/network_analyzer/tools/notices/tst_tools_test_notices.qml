import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import AnalyzerTest
import ToolsTest
import VelquorTest
import "../../../../support"
import "../ui/tools.js" as T

// Each notice of the tools' Ping, TCPing and MTR runs in the table of notices, with the answer it
// follows refused as a user meets it: the resolver that does not know the name or knows it with
// no address, the system that opens no ICMP socket for this user, a port that refuses the
// connection. The run is started by the tab's own Start; no success shows, and the refusal
// carries the system's reason.
TestCase {
    id: tc

    name: "ToolsTestNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    property var tab: null
    property var impl: null

    // errno's EACCES, as the kernel answers a user outside net.ipv4.ping_group_range.
    readonly property int permissionDenied: 13

    function initTestCase() {
        shell.start();
        shell.login();
        shell.main.currentTabIndexDiagnosticsPage = 3;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return T.one(shell.pagesLoader.item, "toolsTab") !== null; }, shell.patience);
        tc.tab = T.one(shell.pagesLoader.item, "toolsTab");
        tc.impl = T.one(tc.tab, "toolsImpl");
        ScannerController.pingIntervalMs = 500;
        ScannerController.tcpPingIntervalMs = 500;
        ScannerController.mtrIntervalMs = 500;
    }

    function cleanupTestCase() {
        VelquorTest.refuseIcmpSockets(0);
        ScannerController.resetPingIntervalMs();
        ScannerController.resetTcpPingIntervalMs();
        ScannerController.resetMtrIntervalMs();
        ScannerController.resetTcpPort();
        shell.stop();
    }

    // The tool's tab clicked, the host typed into the picker, and Start pressed.
    function run(tool, host) {
        mouseClick(T.one(tc.tab, "toolTab" + tool));
        compare(tc.impl.currentToolIndex, tool);
        const picker = T.one(tc.tab, "testPicker");
        if (tool === ToolsTab.MTR) {
            picker.mtrServer = host;
        } else {
            picker.host = host;
            picker.pingCount = "4";
        }
        const start = T.one(tc.tab, "startButton");
        tryVerify(function () { return start.enabled; }, shell.patience, "Start is enabled");
        mouseClick(start);
    }

    // MTR tells every failure of its run as one (tools-test-error), the resolver's with its words.
    function unknownName(tool) {
        return { state: "the resolver does not know the name (" + tc.toolName(tool) + ")",
                 ends: [tool === ToolsTab.MTR ? "tools-test-error" : "tools-test-invalid-host", "warning"],
                 carries: "Host not found",
                 refuse: function () {}, act: () => tc.run(tool, "no-such-host.example"), restore: function () {} };
    }

    readonly property var noAddress: ({
        state: "the resolver knows the name with no address", ends: ["tools-test-invalid-host", "warning"],
        carries: "no addresses found",
        refuse: () => verify(AnalyzerTest.setHostAddresses("empty.example", [])),
        act: () => tc.run(ToolsTab.Ping, "empty.example"), restore: function () {}
    })

    readonly property var noIcmpSocket: ({
        state: "the system opens no ICMP socket for this user", ends: ["tools-test-error", "warning"],
        carries: "Cannot create ICMP-ping: error 13",
        refuse: () => verify(VelquorTest.refuseIcmpSockets(tc.permissionDenied)),
        act: () => tc.run(ToolsTab.Ping, "127.0.0.1"),
        restore: () => verify(VelquorTest.refuseIcmpSockets(0))
    })

    readonly property var portRefuses: ({
        state: "the port refuses the connection", ends: ["tools-test-error", "warning"],
        carries: "Connection refused",
        refuse: function () { ScannerController.tcpPort = ToolsTest.closedTcpPort(); },
        act: () => tc.run(ToolsTab.TCPing, "127.0.0.1"),
        restore: function () { ScannerController.resetTcpPort(); }
    })

    function toolName(tool) {
        return tool === ToolsTab.Ping ? "Ping" : tool === ToolsTab.TCPing ? "TCPing" : "MTR";
    }

    readonly property var ways: ({
        "tools-test-completed": [tc.unknownName(ToolsTab.Ping), tc.noAddress, tc.noIcmpSocket, tc.portRefuses],
        "tools-test-error": [tc.noIcmpSocket, tc.portRefuses, tc.unknownName(ToolsTab.MTR)],
        "tools-test-invalid-host": [tc.unknownName(ToolsTab.Ping), tc.unknownName(ToolsTab.TCPing), tc.noAddress]
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_tools_test_notices");
        verify(table.length > 0, "the table has this tab's rows");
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
        way.refuse();
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; }, shell.patience,
                      "the run ends with " + way.ends.join(" "));
            tryVerify(function () { return !tc.impl.isRunning && !tc.impl.mtrIsRunning; }, shell.patience,
                      "the run ends");
            compare(spy.named("tools-test-completed", "success").map(notice => notice.title), [],
                    "no success where the answer was refused");
            if (row.type !== "success") {
                const notice = spy.named(row.name, row.type)[0];
                verify(notice, row.name + " " + row.type + " shows");
                verify((notice.title + "\n" + notice.text).indexOf(way.carries) >= 0,
                       "the notice carries \"" + way.carries + "\": " + notice.title + " / " + notice.text);
            }
        } finally {
            way.restore();
            if (tc.impl.isRunning)
                ScannerController.stop();
            if (tc.impl.mtrIsRunning)
                ScannerController.stopMtr();
            tryCompare(ScannerController, "currentTest", ScannerController.NoTest, shell.patience);
            spy.closeAll(tc);
        }
    }
}
