import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// Single sign-on over the real controller with the testbed's identity provider and a stand-in
// for the user's browser: the waiting dialog naming the provider, Cancel ending the flow, every
// other end of the sign-on closing the dialog with its reason in the form, the page's address
// where no browser opens it, and a granted sign-in logging in.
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

    function cleanup() {
        LoginTestbed.setBrowserPresent(true);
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

    // Every end of a sign-on that starts no login closes the dialog, and the form says why.
    function test_2_aSignOnThatEndsClosesTheDialogWithItsReason_data() {
        return [
            { tag: "the provider refuses", mode: "deny", follow: true,
              says: "Discord refused the sign-in: access_denied" },
            { tag: "the token request is refused", mode: "token_error", follow: true,
              says: "Discord did not give Velquor the sign-in" },
            { tag: "no answer in time", mode: "silent", limit: 1,
              says: "The sign-in was not completed in the browser within 1 seconds." },
            { tag: "the answer's port is taken", mode: "grant", portTaken: true,
              says: "The sign-on cannot receive its answer: port" }
        ];
    }

    function test_2_aSignOnThatEndsClosesTheDialogWithItsReason(data) {
        login.control("POST", "/testbed/oauth", JSON.stringify({ mode: data.mode }));
        if (data.limit !== undefined)
            LoginTestbed.setSignOnTimeLimit(data.limit);
        if (data.portTaken)
            verify(LoginTestbed.holdSignOnPort(), "the port is held");
        var starts = login.starts;
        var failures = login.failures;
        LoginTestbed.clearOpenedUrls();
        mouseClick(login.item("discordLoginButton"));
        if (data.follow) {
            tryVerify(function () { return dialog() && dialog().opened; }, shell.patience);
            LoginTestbed.followAuthorization();
        }
        tryCompare(login.item("modalLoadingSSO"), "active", false, shell.patience, "the dialog closes");
        verify(!shell.main.overlay);
        const box = login.item("errorCombinedText");
        verify(box.visible, "the form names no reason");
        verify(box.text.indexOf("Signing in with Discord did not complete.") >= 0, box.text);
        verify(box.text.indexOf(data.says) >= 0, box.text);
        compare(login.starts, starts, "no login starts");
        compare(login.failures, failures, "and none fails");
        verify(login.item("loginFormRect").visible);
        if (data.mode === "token_error")
            shell.savePage("login", "single_sign_on_ended");
        LoginTestbed.releaseSignOnPort();
        LoginTestbed.setSignOnTimeLimit(300);
        login.control("POST", "/testbed/oauth", JSON.stringify({ mode: "grant" }));
    }

    // A desktop where no browser opens the provider's page: the dialog says so and gives the page's
    // address to open by hand, and Cancel still ends the sign-on.
    function test_2b_withoutABrowserTheDialogGivesTheAddress() {
        LoginTestbed.setBrowserPresent(false);
        LoginTestbed.clearOpenedUrls();
        mouseClick(login.item("googleLoginButton"));
        tryVerify(function () { return dialog() && dialog().opened; }, shell.patience);
        compare(LoginTestbed.openedUrls.length, 0, "no browser took the page");
        const instruction = shell.findByObjectName(dialog().contentItem, "ssoInstruction");
        tryVerify(function () { return instruction.text.indexOf("No web browser was found") === 0; },
                  shell.patience, instruction.text);
        verify(instruction.text.indexOf("Open this address in a browser by hand:") > 0, instruction.text);
        const address = shell.findByObjectName(dialog().contentItem, "ssoAddress");
        verify(address.visible, "the address shows");
        verify(address.text.indexOf("https://localhost:" + VelquorTest.testbedPort + "/oauth2/authorize?") === 0,
               address.text);
        verify(address.text.indexOf("redirect_uri=") > 0, address.text);
        // The whole address fits in the dialog, and it can be taken from there.
        const bottom = address.mapToItem(dialog().background, 0, address.height).y;
        verify(bottom <= dialog().background.height, bottom + " below " + dialog().background.height);
        mouseClick(shell.findByObjectName(dialog().contentItem, "ssoCopyAddress"));
        compare(address.selectedText, address.text);
        shell.savePage("login", "single_sign_on_without_browser");
        const page = address.text;
        cancel();
        compare(LoginTestbed.followAuthorization(page), 0, "the redirect listener is closed");
        verify(!LoginController.isLoginInProgress());
        verify(login.item("loginFormRect").visible);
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
