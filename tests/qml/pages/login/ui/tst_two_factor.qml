import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// The two-factor panel over the real controller and the testbed's mailbox: a login of an
// untrusted machine hands over to the panel; a wrong and an expired code show their texts; a
// resend with and without the service's cooldown; a code submitted while a resend is pending goes
// after its answer; the mailed code logs in. The countdown runs on a shortened second.
TestCase {
    id: tc

    name: "LoginTwoFactor"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    LoginDriver {
        id: login

        shell: shell
    }

    property var panel: null

    function initTestCase() {
        login.control("POST", "/testbed/login-challenge", JSON.stringify({ kind: "two_factor", on: true }));
        login.start();
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        compare(login.lastFailure.reason, LoginController.TwoFactorAuthRequired);
        tc.panel = login.item("twoFactorAuthRect");
        tryVerify(function () { return tc.panel.visible; });
        tc.panel.countdownInterval = 10;
    }

    function cleanupTestCase() {
        login.control("POST", "/testbed/login-challenge", JSON.stringify({ kind: "two_factor", on: false }));
        VelquorTest.clearTestbedFaults();
        shell.stop();
    }

    function mailbox() {
        return JSON.parse(login.control("GET", "/testbed/two-factor"));
    }

    function field(index) {
        return shell.findByObjectName(tc.panel, "digitInput" + index);
    }

    function enterCode(code) {
        field(0).forceActiveFocus();
        field(0).text = code;
    }

    function submitButton() {
        return shell.findByObjectName(tc.panel, "submitButton");
    }

    function message() {
        return shell.findByObjectName(tc.panel, "twoFactorMessage").text;
    }

    function submitAndWaitForAnswer() {
        var failures = login.failures;
        verify(submitButton().enabled);
        mouseClick(submitButton());
        verify(tc.panel.isLoading, "verifying");
        tryVerify(function () { return login.failures > failures; }, shell.patience, "the service answered");
    }

    function test_1_handOver() {
        verify(!login.item("loginFormRect").visible);
        compare(tc.panel.email, VelquorTest.demoEmail);
        verify(shell.findByObjectName(tc.panel, "twoFactorInstruction").text.indexOf("(d******o@velquor.test)") > 0);
        compare(message(), "A code has been sent.", "the service's mark that a code was mailed");
        compare(mailbox().sent, 1);
    }

    function test_2_wrongAndExpiredCodes() {
        // The success text stands before any error while it lasts: it goes first.
        tc.panel.successMessageDuration = 10;
        tryCompare(tc.panel, "isSuccess", false);
        tc.panel.successMessageDuration = 4000;
        enterCode("000000");
        submitAndWaitForAnswer();
        compare(login.lastFailure.reason, LoginController.TwoFactorCodeInvalid);
        compare(message(), "The verification code entered is incorrect. Please try again.");
        verify(tc.panel.visible);

        login.control("POST", "/testbed/two-factor", JSON.stringify({ expired: true }));
        enterCode(mailbox().code);
        submitAndWaitForAnswer();
        compare(login.lastFailure.reason, LoginController.TwoFactorChallengeExpired);
        compare(message(), "The verification code is invalid or has expired. Please try again.");
        verify(!submitButton().enabled, "an expired challenge keeps Submit off");
    }

    function test_3_resendRefusedForCooldown() {
        login.control("POST", "/testbed/two-factor", JSON.stringify({ cooldown: true }));
        mouseClick(shell.findByObjectName(tc.panel, "resendLink"));
        tryCompare(tc.panel, "resendPending", false);
        compare(message(), "Please wait before requesting another code.");
        compare(LoginController.loginStatus, "Please wait before requesting another code.");
        verify(tc.panel.resendTimerValue > 0);
        tryCompare(tc.panel, "resendTimerValue", 0, shell.patience, "the countdown runs out");
        compare(shell.findByObjectName(tc.panel, "resendLink").text, "Resend code");
        login.control("POST", "/testbed/two-factor", JSON.stringify({ cooldown: false }));
    }

    // Six characters are all Submit asks for, also while a new code is on its way: the code
    // waits in "Verifying code..." for the resend's answer, and then goes to the service.
    function test_4_aCodeSubmittedDuringAResendGoesAfterIt() {
        var sent = mailbox().sent;
        VelquorTest.addTestbedFault(JSON.stringify({ path: "/v2/auth/two-factor/resend", kind: "delay", ms: 3000, count: 1 }));
        mouseClick(shell.findByObjectName(tc.panel, "resendLink"));
        verify(tc.panel.resendPending);
        compare(shell.findByObjectName(tc.panel, "resendLink").text, "Resend code (60s)");
        enterCode("000000");
        verify(submitButton().enabled, "six characters enable Submit while the resend waits");
        mouseMove(submitButton());
        wait(300);
        verify(!shell.findByObjectName(tc.panel, "disabledToolTip").visible, "no \"Please fill out all fields.\"");
        var failures = login.failures;
        mouseClick(submitButton());
        verify(tc.panel.isLoading, "verifying");
        compare(shell.findByObjectName(tc.panel, "submitLabel").text, "Verifying code...");
        tryCompare(tc.panel, "resendPending", false, shell.patience);
        compare(mailbox().sent, sent + 1, "the new code was mailed");
        tryVerify(function () { return login.failures > failures; }, shell.patience, "the code went to the service");
        compare(login.lastFailure.reason, LoginController.TwoFactorCodeInvalid);
        verify(!tc.panel.isLoading);
        compare(tc.panel.errorMessage, "The verification code entered is incorrect. Please try again.");
        tryCompare(tc.panel, "resendTimerValue", 0, shell.patience);
    }

    function test_5_theMailedCodeLogsIn() {
        var code = mailbox().code;
        enterCode(code.substring(0, 3) + "-" + code.substring(3));
        compare(tc.panel.getAllCodes(), code, "a grouped paste fills all six fields");
        var starts = login.starts;
        mouseClick(submitButton());
        tryVerify(function () { return login.starts > starts; }, shell.patience, "the login is repeated");
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
    }
}
