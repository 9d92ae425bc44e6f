import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The firewall's dialog of routing, row by row of the table of notices. Routing runs through the
// packet capture where the helper cannot route processes; its start tests once whether the
// host's firewall lets a connection attempt reach the local server, with a frame handed to the
// host's stack through the adapter that holds the test socket's address. On the simulated host
// that adapter holds the address and nothing on the stack answers: a firewall that drops it. The
// power switch starts routing as the user does; the dialog of the row's name must carry the
// row's reason.
TestCase {
    id: tc

    name: "FirewallDialog"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    // The address the firewall test's socket goes out from: the service's host, the loopback.
    readonly property string testSocketAddress: "127.0.0.1"

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        VelquorTest.holdAddressOnCaptureAdapter(tc.testSocketAddress, false);
        tc.driversAsAtStart();
        shell.stop();
    }

    function toggle() {
        return shell.find("powerSwitch");
    }

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    function closeDialogs() {
        for (let i = 0; i < 20 && dialog().active; ++i) {
            if (dialog().item)
                dialog().item.close();
            wait(20);
        }
        shell.dismissStartupPrompts();
    }

    // The simulated host's drivers as it starts: the helper there, no packet capture.
    function driversAsAtStart() {
        verify(VelquorTest.setRedirectionDrivers(false, "", true, 3));
    }

    // Routing as after the login, then off by the switch, with nothing covering the window.
    function stopRouting() {
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        shell.dismissStartupPrompts();
        tryVerify(function () { return toggle().checked && toggle().enabled; }, shell.patience);
        mouseClick(toggle());
        tryVerify(function () { return !AppController.proxyRunning; }, shell.patience,
                  "routing stops; the window shows " + JSON.stringify(spy.notices));
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
    }

    // Each state a user meets in which routing can only run through the packet capture: the
    // helper (the process router) is not there, or has no cgroup v2 file system to work in.
    readonly property var ways: ({
        "routing-firewall-blocked": [{
            state: "no helper installed, a firewall dropping the test",
            helperMissing: 1
        }, {
            state: "the helper without a cgroup v2 file system, a firewall dropping the test",
            helperMissing: 2
        }]
    })

    function test_theFirewallsRefusal_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_firewall_dialog");
        verify(table.length > 0, "the table has this suite's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name];
            verify(found, "the case knows how to refuse " + table[r].name);
            for (let w = 0; w < found.length; ++w)
                rows.push({ tag: table[r].name + " / " + found[w].state, row: table[r], way: found[w] });
        }
        return rows;
    }

    function test_theFirewallsRefusal(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        stopRouting();
        verify(VelquorTest.setRedirectionDrivers(true, "", false, way.helperMissing));
        verify(VelquorTest.holdAddressOnCaptureAdapter(tc.testSocketAddress, true));
        spy.clear();
        try {
            mouseClick(toggle());
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows; heard " + JSON.stringify(spy.notices));
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                   "the dialog carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            tryVerify(function () { return dialog().active; }, shell.patience);
            verify(dialog().bodyText.indexOf(row.reason) >= 0, dialog().bodyText);
            // No process router to switch to: the method stays the packet capture, and the
            // window says so rather than that it switched.
            compare(spy.notices.filter(function (n) { return n.text.indexOf("will be changed") >= 0; })
                    .map(function (n) { return n.name; }), [], "no switch of the redirection method is announced");
        } finally {
            VelquorTest.holdAddressOnCaptureAdapter(tc.testSocketAddress, false);
            tc.closeDialogs();
            if (AppController.proxyRunning)
                mouseClick(toggle());
            tryVerify(function () { return !AppController.proxyRunning; }, shell.patience);
            tc.driversAsAtStart();
            tc.closeDialogs();
            verify(AppController.startProxy());
            tryVerify(function () { return AppController.proxyRunning; }, shell.patience, "routing runs again");
            tc.closeDialogs();
        }
    }
}
