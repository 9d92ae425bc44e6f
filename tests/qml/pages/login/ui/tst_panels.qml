import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// The login screen's panels through real logins: the automatic login of a restarted core with
// saved credentials (loading panel with the controller's progress, then the loading screen),
// a refused automatic login, a logout that flushes the credentials, and a login start closing
// the single-sign-on and captcha dialogs.
TestCase {
    id: tc

    name: "LoginPanels"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    LoginDriver {
        id: login

        shell: shell
    }

    property var statuses: []
    property var progresses: []

    Connections {
        target: LoginController

        function onLoginStatusChanged(value) {
            var loading = login.screen && login.screen.isLoading !== undefined ? login.screen.isLoading : null;
            tc.statuses.push({ text: value, loading: loading });
        }

        function onLoginProgressChanged(value) {
            tc.progresses.push(value);
        }
    }

    function initTestCase() {
        login.start();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // A new program window over the same core with saved credentials, as at a start: the page
    // waits on its loading panel until the core reports its start, which the test reports as the
    // core does (the harness's core started before the window existed).
    function restartWithSavedCredentials() {
        shell.stop();
        verify(LoginController.hasSavedCredentials());
        shell.start();
        verify(login.screen.isLoading, "the loading panel until the core has started");
        verify(login.item("loadingRect").visible);
        tc.statuses = [];
        tc.progresses = [];
        LoginController.appStarted();
    }

    function test_1_automaticLoginAtStartShowsItsProgress() {
        login.logInThroughTheForm(true);
        restartWithSavedCredentials();
        verify(shell.main.autoLoginEnabled, "the saved credentials started a login");
        verify(login.item("loadingRect").visible);
        verify(!login.item("loginFormRect").visible);
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
        var texts = tc.statuses.map(function (entry) { return entry.text; });
        verify(texts.indexOf("Logging in") >= 0, texts);
        verify(texts.indexOf("Loading apps") >= 0, texts);
        verify(tc.statuses.every(function (entry) { return entry.loading !== false; }),
               "the loading panel showed every step");
        verify(tc.progresses.indexOf(80) >= 0, tc.progresses);
        verify(tc.progresses.every(function (value) { return value <= 90; }), tc.progresses);
        var stack = shell.pagesLoader.pageStack.map(function (entry) { return entry.pageName; });
        compare(stack, ["Login", "LoadingScreen", "HomePage"]);
    }

    function test_2_refusedAutomaticLoginShowsTheForm() {
        login.refuseNextLogin("{0421372F-9B40-4D30-B169-C62D30E34E46}");
        restartWithSavedCredentials();
        tryVerify(function () { return login.item("loginFormRect").visible && login.item("errorLoginRectangle").visible; },
                  shell.patience, "the refused automatic login leaves the form with its notice");
        compare(login.failureText(), "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match.");
        verify(!LoginController.isLoginInProgress());
    }

    function test_3_logoutWithFlushedCredentialsLeavesEmptyFields() {
        login.logInThroughTheForm(true);
        LoginController.logout(true);
        shell.waitForPage("Login");
        shell.main.autoLoginEnabled = false;
        compare(login.item("textFieldEmail").text, "");
        compare(login.item("textFieldPassword").text, "");
        verify(!LoginController.hasSavedCredentials());
        verify(!shell.main.isLogged);
        verify(login.item("loginFormRect").visible, "a fresh page shows the form at once");
        // The games count the page gives is the service's, known since the login.
        tryCompare(AppController, "supportedGamesCount", 5678, shell.patience);
        compare(login.item("loginGamesCount").text, "<font color='#22EBA3'>+</font>5678");
    }

    function test_4_aLoginStartClosesTheWaitingAndCaptchaDialogs() {
        verify(LoginTestbed.pointSingleSignOnAtTestbed(LoginController));
        mouseClick(login.item("googleLoginButton"));
        var sso = login.item("modalLoadingSSO");
        tryVerify(function () { return sso.item && sso.item.opened; });
        verify(LoginController.startRecaptcha());
        var captcha = login.item("modalRecaptcha");
        tryVerify(function () { return captcha.item && captcha.item.visible; });
        var page = captcha.recaptchaUrl;
        compare(LoginTestbed.get(page).status, 200, "the captcha page is served");

        // Behind the captcha's cover the form takes no click: the controller's own start, as
        // the solved captcha or the browser's token would start it.
        verify(LoginController.startLogin(VelquorTest.demoEmail, VelquorTest.demoPassword, false));
        tryCompare(sso, "active", false);
        tryCompare(captcha, "active", false);
        verify(!shell.main.overlay);
        compare(LoginTestbed.get(page).status, 0, "closing the captcha stopped its page");
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
        LoginController.logout(true);
        shell.waitForPage("Login");
    }

    // The two sign-on buttons stand their scaled gap apart: 32 at the large window, 24 at the
    // small one.
    function test_5_socialButtonsKeepTheirScaledGap() {
        verify(login.item("loginFormRect").visible);
        var sizes = [{ r: 0.75, gap: 24 }, { r: 1, gap: 32 }];
        try {
            for (var i = 0; i < sizes.length; ++i) {
                shell.setScale(sizes[i].r);
                var google = login.item("googleLoginButton");
                var discord = login.item("discordLoginButton");
                tryVerify(function () {
                    var left = google.mapToItem(null, 0, 0).x + google.width;
                    return Math.abs(discord.mapToItem(null, 0, 0).x - left - sizes[i].gap) < 0.5;
                }, shell.patience, "a gap of " + sizes[i].gap + " at " + sizes[i].r + ": "
                   + (discord.mapToItem(null, 0, 0).x - google.mapToItem(null, 0, 0).x - google.width));
                if (sizes[i].r < 1)
                    shell.savePicture("login", "social_row_r75");
            }
        } finally {
            shell.setScale(1);
        }
    }
}
