import QtQuick
import QtTest
import velquor
import VelquorTest
import SystemDialogsTest
import "../../support"

// The core's dialogs of the account and of the settings' storage, row by row of the table of
// notices, in a start of their own: the settings folder's key file, which seals the saved login,
// cannot be read (a folder stands where it goes) from before anything was sealed. The user logs
// in through the form with "remember me", and the check of the settings that the program's start
// makes finds the same. Each dialog must show under the row's name with the store's own reason.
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

    // By name: the states in which the store refuses and the user's step; the dialog must carry
    // the store's reason, the row's.
    readonly property var ways: ({
        "saved-login-error": [
            { state: "the key file cannot be read", act: tc.logInRemembered }
        ],
        "settings-cannot-be-saved": [
            { state: "the key file cannot be read",
              act: function () { SystemDialogsTest.checkSettingsAsTheStartDoes(); } }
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
        return rows;
    }

    function test_accountAndStorage(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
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
            shell.dismissStartupPrompts();
        }
    }
}
