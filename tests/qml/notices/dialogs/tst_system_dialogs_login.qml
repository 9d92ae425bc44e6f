import QtQuick
import QtTest
import velquor
import VelquorTest
import SystemDialogsTest
import "../../support"

// The core's dialogs of the account and of the settings' storage, row by row of the table of
// notices, in a start of their own: the settings folder's key file, which seals the saved login,
// cannot be read (a folder stands where it goes) from before anything was sealed. The check of
// the settings that the program's start makes finds it; the login form's link to the portal meets
// a desktop with no browser; the user logs in through the form with "remember me". Each dialog
// must show under the row's name with the system's own reason.
TestCase {
    id: tc

    name: "SystemDialogsLogin"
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
        verify(SystemDialogsTest.breakLoginKeyFile(), "a folder where the key file goes");
        shell.start();
        // The core started before the page existed: no automatic login decides it.
        shell.main.autoLoginEnabled = false;
        tryVerify(function () { return tc.form("loginFormRect").visible; }, shell.patience, "the form shows");
    }

    function form(name) {
        const found = shell.findByObjectName(shell.pagesLoader.item, name) || shell.find(name);
        verify(found !== null, name);
        return found;
    }

    function cleanupTestCase() {
        shell.stop();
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

    // The demo account through the login form, "remember me" ticked, up to the home page.
    function logInRemembered() {
        tryVerify(function () { return LoginController.isLoginInProgress() === false; }, shell.patience);
        tryVerify(function () { return !shell.main.overlay; }, shell.patience, "nothing covers the form");
        tc.form("textFieldEmail").text = VelquorTest.demoEmail;
        tc.form("textFieldPassword").text = VelquorTest.demoPassword;
        const remember = tc.form("rememberCredentials");
        if (!remember.checked)
            mouseClick(remember);
        verify(remember.checked, "remember me is ticked");
        const button = tc.form("buttonLogin");
        tryVerify(function () { return button.enabled; }, shell.patience, "the login button is enabled");
        mouseClick(button);
        tryVerify(function () { return shell.pagesLoader.currentPage === "HomePage"; }, shell.patience,
                  "the home page after the login; the window showed " + JSON.stringify(spy.notices)
                  + ", the form says " + tc.form("errorCombinedText").text);
    }

    // The service offers an update (`offered`; its installer signed with other bytes than its
    // own), or none.
    function offerUpdate(offered) {
        const body = offered
                ? { version: "99.0.0", url: "https://localhost:" + VelquorTest.testbedPort + "/testbed/update/setup.bin",
                    file: "setup.bin", size: 4096, tamper: true }
                : { version: "", url: "" };
        const answer = VelquorTest.testbed("POST", "/testbed/update", JSON.stringify(body));
        compare(answer.status, 200, answer.body);
    }

    // A social login the service wants confirmed on its portal: the form's notice with the link
    // to the portal, clicked where the link is drawn.
    function openThePortalFromTheNotice() {
        tryVerify(function () { return LoginController.isLoginInProgress() === false; }, shell.patience);
        shell.pagesLoader.item.currentSSOService = "Google";
        const refused = VelquorTest.testbed("POST", "/testbed/login-refusal",
                                            JSON.stringify({ text: "Email already taken", status: 401 }));
        compare(refused.status, 200, refused.body);
        tc.form("textFieldEmail").text = VelquorTest.demoEmail;
        tc.form("textFieldPassword").text = VelquorTest.demoPassword;
        mouseClick(tc.form("buttonLogin"));
        const notice = tc.form("infoSSOLoginText");
        tryVerify(function () { return tc.form("ssoWarningRectangle").visible && !LoginController.isLoginInProgress(); },
                  shell.patience, "the notice that asks for the confirmation");
        shell.waitForIdle();
        let at = null;
        for (let y = 1; y < notice.height && !at; y += 2) {
            for (let x = 1; x < notice.width && !at; x += 4) {
                if (notice.linkAt(x, y) === "link-account")
                    at = { x: x, y: y };
            }
        }
        verify(at, "the portal's link is drawn: " + notice.text);
        mouseClick(notice, at.x, at.y);
    }

    // By name: the states in which the system refuses and the user's step; the dialog must carry
    // the row's reason. The rows of the login form come before the login.
    readonly property var ways: ({
        "update-failed": [
            { state: "the offered installer's signature is not the service's", order: -1,
              refuse: function () { tc.offerUpdate(true); },
              act: function () { verify(SystemDialogsTest.checkForUpdatesAsTheStartDoes()); },
              restore: function () { tc.offerUpdate(false); } }
        ],
        "settings-cannot-be-saved": [
            { state: "the key file cannot be read", order: 0,
              act: function () { SystemDialogsTest.checkSettingsAsTheStartDoes(); },
              restore: function () {} }
        ],
        "login-browser-missing": [
            { state: "no browser opens web pages", order: 1, act: tc.openThePortalFromTheNotice,
              refuse: function () { SystemDialogsTest.serveBrowser(false); },
              restore: function () { SystemDialogsTest.serveBrowser(true); } }
        ],
        "saved-login-error": [
            { state: "the key file cannot be read", order: 2, act: tc.logInRemembered,
              restore: function () {} }
        ]
    })

    function test_accountAndStorage_data() {
        const rows = [];
        const table = VelquorTest.noticeRows("tst_system_dialogs_login");
        verify(table.length > 0, "the table has the account's and the storage's rows");
        for (let r = 0; r < table.length; ++r) {
            const found = tc.ways[table[r].name] || [null];
            for (let w = 0; w < found.length; ++w) {
                rows.push({ tag: table[r].name + " " + table[r].type + (found[w] ? " / " + found[w].state : ""),
                            row: table[r], way: found[w] });
            }
        }
        return rows.sort((a, b) => (a.way ? a.way.order : -1) - (b.way ? b.way.order : -1));
    }

    function test_accountAndStorage(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        if (way.refuse)
            way.refuse();
        spy.clear();
        try {
            way.act();
            tryVerify(function () { return spy.named(row.name, row.type).length > 0; }, shell.patience,
                      row.name + " " + row.type + " shows; the window showed " + JSON.stringify(spy.notices));
            const notice = spy.named(row.name, row.type)[0];
            const said = notice.title + "\n" + notice.text;
            verify(said.indexOf(row.reason) >= 0, "the dialog carries \"" + row.reason + "\": " + said);
            tryVerify(function () {
                return tc.dialog().active && tc.dialog().bodyText.indexOf(row.reason) >= 0;
            }, shell.patience, "the dialog is on screen with the reason");
        } finally {
            tc.closeErrorDialogs();
            way.restore();
            if (shell.pagesLoader.currentPage === "HomePage")
                shell.dismissStartupPrompts();
        }
    }
}
