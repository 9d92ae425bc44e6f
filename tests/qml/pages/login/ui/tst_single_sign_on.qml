import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// Single sign-on over the real controller with the testbed's identity provider and a stand-in
// for the user's browser: the waiting dialog naming the provider, Cancel ending the flow, a
// provider's error leaving the dialog until Cancel, and a granted sign-in logging in.
TestCase {
    id: tc

    name: "LoginSingleSignOn"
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
        verify(LoginTestbed.pointSingleSignOnAtTestbed(LoginController));
    }

    function cleanupTestCase() {
        login.control("POST", "/testbed/oauth", JSON.stringify({ mode: "grant" }));
        shell.stop();
    }

    function dialog() {
        return login.item("modalLoadingSSO").item;
    }

    function openDialog(button, service) {
        LoginTestbed.clearOpenedUrls();
        mouseClick(login.item(button));
        tryVerify(function () { return dialog() && dialog().opened; }, shell.patience);
        verify(shell.main.overlay);
        compare(shell.findByObjectName(dialog().contentItem, "ssoTitle").text, "Connecting your " + service + " account...");
        compare(LoginTestbed.openedUrls.length, 1, "the provider's page went to the browser");
        verify(LoginTestbed.openedUrls[0].indexOf("https://localhost:" + VelquorTest.testbedPort + "/oauth2/authorize?") === 0,
               LoginTestbed.openedUrls[0]);
    }

    function cancel() {
        mouseClick(shell.findByObjectName(dialog().contentItem, "labelCancel"));
        tryCompare(login.item("modalLoadingSSO"), "active", false);
        verify(!shell.main.overlay);
    }

    function test_1_cancelEndsTheFlow_data() {
        return [
            { tag: "Google", button: "googleLoginButton" },
            { tag: "Discord", button: "discordLoginButton" }
        ];
    }

    function test_1_cancelEndsTheFlow(data) {
        openDialog(data.button, data.tag);
        cancel();
        compare(LoginTestbed.followAuthorization(), 0, "the redirect listener is closed");
        verify(!LoginController.isLoginInProgress());
        verify(login.item("loginFormRect").visible);
    }

    function test_2_providerErrorLeavesTheDialogUntilCancel() {
        login.control("POST", "/testbed/oauth", JSON.stringify({ mode: "deny" }));
        var starts = login.starts;
        var failures = login.failures;
        openDialog("discordLoginButton", "Discord");
        LoginTestbed.followAuthorization();
        wait(200);
        verify(dialog() && dialog().opened, "the dialog stays");
        compare(login.starts, starts, "no login starts");
        compare(login.failures, failures, "and none fails");
        cancel();
        login.control("POST", "/testbed/oauth", JSON.stringify({ mode: "grant" }));
    }

    function test_3_theProvidersTokenLogsIn() {
        var starts = login.starts;
        openDialog("googleLoginButton", "Google");
        compare(LoginTestbed.followAuthorization(), 200, "the listener thanked the browser");
        tryVerify(function () { return login.starts > starts; }, shell.patience, "the login starts with the token");
        // The login may be through, and the login page with its modal gone, before this looks.
        tryVerify(function () {
            var modal = shell.find("modalLoadingSSO");
            return !modal || !modal.active;
        }, shell.patience, "the waiting modal closes");
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
    }
}
