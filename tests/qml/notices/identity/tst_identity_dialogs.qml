import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The login's dialog of the machine's identity, row by row of the table of notices: the
// simulated machine answers none of the hardware identifier's queries (no disk serial, no
// processor words, no memory, no thread count), and the user logs in through the form. The
// login must not start, and the dialog must show under the row's name with its reason; once the
// machine answers again the same form logs in.
TestCase {
    id: tc

    name: "IdentityDialogs"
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
        // The core started before the page existed: no automatic login decides it.
        shell.main.autoLoginEnabled = false;
        tryVerify(function () { return tc.form("loginFormRect").visible; }, shell.patience, "the form shows");
    }

    function cleanupTestCase() {
        VelquorTest.setMachineAnswersNothing(false);
        shell.stop();
    }

    function form(name) {
        const found = shell.findByObjectName(shell.pagesLoader.item, name) || shell.find(name);
        verify(found !== null, name);
        return found;
    }

    function dialog() {
        return shell.find("modalDialogForErrorInterface");
    }

    function closeErrorDialogs() {
        const loader = tc.dialog();
        for (let i = 0; i < 20 && loader.active; ++i) {
            tryVerify(function () { return loader.status === Loader.Ready && loader.item; }, shell.patience);
            const button = shell.findByObjectName(loader.item.contentItem.parent, "rightButton");
            if (button && button.visible)
                mouseClick(button);
            else
                loader.item.close();
            wait(50);
        }
        VelquorTest.clearCoreDialogs();
    }

    // The demo account typed into the form and the login button clicked.
    function clickLogin() {
        tryVerify(function () { return LoginController.isLoginInProgress() === false; }, shell.patience);
        tryVerify(function () { return !shell.main.overlay; }, shell.patience, "nothing covers the form");
        tc.form("textFieldEmail").text = VelquorTest.demoEmail;
        tc.form("textFieldPassword").text = VelquorTest.demoPassword;
        const button = tc.form("buttonLogin");
        tryVerify(function () { return button.enabled; }, shell.patience, "the login button is enabled");
        mouseClick(button);
    }

    // By name: the states in which the machine's identity gives nothing, each with how it is
    // played and given back.
    readonly property var ways: ({
        "login-hardware-unknown": [
            { state: "the machine answers none of the hardware queries",
              refuse: function () { verify(VelquorTest.setMachineAnswersNothing(true), "the simulated machine"); },
              restore: function () { VelquorTest.setMachineAnswersNothing(false); } },
            { state: "the machine answers nothing, and no helper is installed",
              refuse: function () {
                  verify(VelquorTest.setMachineAnswersNothing(true), "the simulated machine");
                  verify(VelquorTest.setRedirectionDrivers(false, "", false, 1), "the simulated drivers");
              },
              restore: function () {
                  VelquorTest.setMachineAnswersNothing(false);
                  VelquorTest.setRedirectionDrivers(false, "", true, 3);
              } }
        ]
    })

    function test_identity_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_identity_dialogs");
        verify(table.length > 0, "the table has the identity's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows;
    }

    function test_identity(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        way.refuse();
        spy.clear();
        let started = 0;
        const count = function () { ++started; };
        LoginController.loginStarted.connect(count);
        try {
            tc.clickLogin();
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows; the window showed " + JSON.stringify(spy.notices));
            const notice = spy.named(row.name, row.type)[0];
            const said = notice.title + "\n" + notice.text;
            verify(said.indexOf(row.reason) >= 0, "the dialog carries \"" + row.reason + "\": " + said);
            tryVerify(function () {
                return tc.dialog().active && tc.dialog().bodyText.indexOf(row.reason) >= 0;
            }, shell.patience, "the dialog is on screen with the reason");
            verify(!LoginController.isLoginInProgress(), "no login is in progress");
            verify(started === 0, "no login started");
            verify(shell.pagesLoader.currentPage !== "HomePage", "the user stays at the form");
        } finally {
            LoginController.loginStarted.disconnect(count);
            tc.closeErrorDialogs();
            way.restore();
            // A login that went through anyway leaves the next case at the form again.
            tryVerify(function () { return LoginController.isLoginInProgress() === false; }, shell.patience);
            if (shell.pagesLoader.currentPage !== "Login") {
                LoginController.logout(false);
                shell.waitForPage("Login");
            }
        }
    }

    // Given back its answers, the same machine logs in through the same form.
    function test_zz_answered_again_logs_in() {
        VelquorTest.setMachineAnswersNothing(false);
        spy.clear();
        tc.clickLogin();
        tryVerify(function () { return shell.pagesLoader.currentPage === "HomePage"; }, shell.patience,
                  "the home page after the login; the window showed " + JSON.stringify(spy.notices));
        compare(spy.named("login-hardware-unknown", "error").length, 0, "no hardware dialog");
    }
}
