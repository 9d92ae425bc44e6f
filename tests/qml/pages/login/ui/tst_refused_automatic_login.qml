import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// An automatic login at start that the service refuses, or answers with what cannot be read,
// brings the form back with the refusal's message: never a loading panel with nothing to press.
// A new window over the same core with saved credentials, as at a second start of the program.
TestCase {
    id: tc

    name: "RefusedAutomaticLogin"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    LoginDriver {
        id: login

        shell: shell
    }

    function initTestCase() {
        login.start();
        login.logInThroughTheForm(true);
        LoginController.logout(false);
        shell.waitForPage("Login");
    }

    function cleanupTestCase() {
        login.control("POST", "/testbed/faults/clear");
        shell.stop();
    }

    function cleanup() {
        login.control("POST", "/testbed/faults/clear");
    }

    function test_refusal_data() {
        return [
            { tag: "401 wrong password", refuse: { status: 401, text: "{34C75CAC-9264-465F-AE51-531B95177E64}" },
              notice: "Email or password does not match." },
            { tag: "400 invalid e-mail", refuse: { status: 400, text: "username invalid-email" },
              notice: "" },
            { tag: "answer cut short", fault: { path: "/v2/client/login", kind: "truncate", count: 1 },
              notice: "" },
            { tag: "answer not a login answer", fault: { path: "/v2/client/login", kind: "wrong_content",
                                                        value: "<html>gateway</html>", count: 1 },
              notice: "" }
        ];
    }

    function test_refusal(data) {
        shell.stop();
        verify(LoginController.hasSavedCredentials(), "the first login was kept");
        if (data.refuse)
            login.refuseNextLogin(data.refuse.text, data.refuse.status);
        if (data.fault)
            login.control("POST", "/testbed/fault", JSON.stringify(data.fault));
        var failures = login.failures;
        shell.start();
        verify(login.screen.isLoading, "the loading panel until the core has started");
        LoginController.appStarted();
        tryVerify(function () { return login.failures > failures; }, shell.patience, "the login fails");
        tryVerify(function () { return login.item("loginFormRect").visible && login.item("errorLoginRectangle").visible; },
                  shell.patience, "the form is back with the refusal's notice");
        verify(!login.item("loadingRect").visible, "no loading panel is left");
        verify(!LoginController.isLoginInProgress());
        verify(login.failureText().length > 0, "the notice has a text");
        if (data.notice !== "")
            verify(login.failureText().indexOf(data.notice) >= 0, login.failureText());
        // A login page made after the refusal (the page loads once the core has started, or
        // again) shows the form too: the window does not wait for that login any more.
        shell.pagesLoader.setSource(shell.pagesLoader.pageUrl("views/Login/Login.qml"), {});
        shell.waitForPage("Login");
        verify(login.item("loginFormRect").visible, "a new login page shows the form");
        verify(!login.item("loadingRect").visible, "and no loading panel");
        verify(!shell.main.autoLoginEnabled, "the window no longer waits for the automatic login");
        // The form works again: the next login goes through.
        login.logInThroughTheForm(true);
        LoginController.logout(false);
        shell.waitForPage("Login");
    }
}
