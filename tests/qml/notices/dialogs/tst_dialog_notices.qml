import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The core's refusal dialogs by their names, row by row of the table of notices: each row's way
// makes the simulated host refuse the answer the dialog follows, the user acts through the power
// switch as on the window, and the spy must hear the dialog of the row's name and type carrying
// the reason the row names (the helper's and the system's texts are in no catalogue, so the
// case injects them where it can).
TestCase {
    id: tc

    name: "DialogNotices"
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
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function toggle() {
        return shell.find("powerSwitch");
    }

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    // Routing as after the login, then off by the switch, with nothing covering the window: the
    // start each way refuses is the user's next click on the switch.
    function stopRouting() {
        tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        shell.dismissStartupPrompts();
        tryVerify(function () { return toggle().checked && toggle().enabled; }, shell.patience);
        mouseClick(toggle());
        tryVerify(function () { return !AppController.proxyRunning; }, shell.patience,
                  "routing stops; the window shows " + JSON.stringify(spy.notices));
        tryVerify(function () { return !shell.main.overlay && !shell.main.blur; }, shell.patience);
    }

    // By name: how the simulated host refuses, the user's act, and what is given back after.
    readonly property var ways: ({
        // The helper's start refused: the system asked for the administrator's password and the
        // question was dismissed; the start ends with the helper's reason.
        "routing-start-refused": {
            refuse: function (row) {
                verify(VelquorTest.askAtProxyStart("The system asks for an administrator's password to start "
                                                   + "Velquor's helper (velquor-helper)."));
            },
            act: function (row) {
                mouseClick(toggle());
                const notice = shell.find("proxyStartNotice");
                tryVerify(function () { return notice.active; }, shell.patience, "the start waits for the password");
                verify(VelquorTest.answerProxyStart(row.reason));
            },
            restore: function () {}
        },
        // No helper at all: the host has no flow-filter driver, so no way to redirect packets.
        "routing-no-redirection-method": {
            refuse: function (row) {
                verify(VelquorTest.setFlowFilterDriver(false));
            },
            act: function (row) {
                mouseClick(toggle());
            },
            restore: function () {
                verify(VelquorTest.setFlowFilterDriver(true));
            }
        }
    })

    function test_eachRefusalDialogCarriesItsReason_data() {
        const table = VelquorTest.noticeRows("tst_dialog_notices");
        verify(table.length > 0, "the table has the dialogs' rows");
        return table.map(function (row) { return { tag: row.name + " " + row.type, row: row }; });
    }

    function test_eachRefusalDialogCarriesItsReason(data) {
        const row = data.row;
        if (row.note !== "")
            skip(row.note);
        const way = tc.ways[row.name];
        verify(way, "the case knows how to refuse " + row.name);
        stopRouting();
        way.refuse(row);
        spy.clear();
        try {
            way.act(row);
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows");
            const notice = spy.named(row.name, row.type)[0];
            verify((notice.title + "\n" + notice.text).indexOf(row.reason) >= 0,
                   "the dialog carries \"" + row.reason + "\": " + notice.title + " / " + notice.text);
            // What the spy heard is the dialog on screen, and routing stays off.
            tryVerify(function () { return dialog().active; }, shell.patience);
            verify(dialog().bodyText.indexOf(row.reason) >= 0, dialog().bodyText);
            verify(!AppController.proxyRunning);
            verify(!toggle().checked);
        } finally {
            way.restore();
            for (let i = 0; i < 10 && dialog().active; ++i) {
                if (dialog().item)
                    dialog().item.close();
                wait(20);
            }
            shell.dismissStartupPrompts();
            verify(AppController.startProxy());
            tryVerify(function () { return AppController.proxyRunning; }, shell.patience);
        }
    }
}
