import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// A temporary password over the real controller: the login holds the start-up on the change
// form (no network map yet); the portal's refusals and a change that gets no answer show the one
// message and keep the fields; the accepted change starts the network map with the login's data
// without a second login, and the remembered credentials are the new ones.
TestCase {
    id: tc

    name: "LoginPasswordChange"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    LoginDriver {
        id: login

        shell: shell
    }

    readonly property string newPassword: "Fresh#Pass42"
    property int succeeded: 0
    property int failed: 0

    Connections {
        target: LoginController

        function onPasswordChangeSucceeded() {
            tc.succeeded += 1;
        }

        function onPasswordChangeFailed() {
            tc.failed += 1;
        }
    }

    function initTestCase() {
        login.start();
        login.control("POST", "/testbed/account-document", JSON.stringify({ requirePasswordChange: true }));
    }

    function cleanupTestCase() {
        login.control("POST", "/testbed/account-document", "");
        VelquorTest.clearTestbedFaults();
        // The demo account's password as the other suites know it.
        login.control("POST", "/testbed/account-password", JSON.stringify({ password: VelquorTest.demoPassword }));
        shell.stop();
    }

    function form() {
        return login.item("pwdChangeRect");
    }

    function typeNew(first, second) {
        shell.findByObjectName(form(), "textFieldNewPassword").text = first;
        shell.findByObjectName(form(), "textFieldConfirmNewPassword").text = second;
    }

    function confirm() {
        var button = shell.findByObjectName(form(), "buttonConfirmPassword");
        verify(button.enabled);
        mouseClick(button);
    }

    // The password rules mark an unmet rule with the large x mark and a met one with the check,
    // both glyphs the shipped icon fonts draw (the solid font, or ours in its place).
    function test_0_theRulesGlyphsAreDrawn() {
        const codes = VelquorTest.iconCodePoints(["views/Login/PwdChangeRect.qml"]);
        for (const needed of ["f00c", "e59b"])
            verify(codes.indexOf(needed) >= 0, needed + " among " + codes.join(","));
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    // Each rule's mark as the form shows it is a glyph of the family it is drawn in, or of the
    // fonts the program maps that family to: never left to the system's font search.
    function verifyMarksDrawn(unmet, met) {
        var texts = [];
        for (const rule of ["ruleLength", "ruleNumber", "ruleSymbol", "ruleLowercase", "ruleUppercase"]) {
            const mark = shell.findByObjectName(shell.findByObjectName(form(), rule), "ruleMark");
            const code = mark.text.codePointAt(0).toString(16);
            texts.push(code);
            compare(VelquorTest.missingGlyphs(mark.font.family, [code]), [], rule + " in " + mark.font.family);
        }
        compare(texts.filter(function (code) { return code === "e59b"; }).length, unmet);
        compare(texts.filter(function (code) { return code === "f00c"; }).length, met);
    }

    function test_1_aTemporaryPasswordHoldsTheStartUp() {
        var successes = login.successes;
        login.type(VelquorTest.demoEmail, VelquorTest.demoPassword, true);
        login.submit();
        tryVerify(function () { return login.successes > successes; }, shell.patience, "the login succeeds");
        tryVerify(function () { return form().visible; }, shell.patience, "the change form shows");
        verify(ProfileController.passwordChangeRequired);
        verify(!login.item("loginFormRect").visible);
        verify(!login.screen.isLoading);
        shell.waitForIdle();
        verify(!NetworkMapController.isNetworkMapStarted(), "nothing goes on before the change");
        compare(shell.pagesLoader.currentPage, "Login");
        verifyMarksDrawn(5, 0);
        typeNew("abc", "");
        verifyMarksDrawn(4, 1);
        typeNew("", "");
    }

    // The testbed's faults spoil the answer of a change it has made: its password goes back after
    // each case.
    function test_2_refusedChangesShowTheMessage_data() {
        return [
            { tag: "wrong old password", wrongOld: true },
            { tag: "unauthorized", fault: { kind: "status", status: 401 } },
            { tag: "no answer", fault: { kind: "drop" } },
            { tag: "malformed", fault: { kind: "status", status: 400 } },
            { tag: "success status but not created", fault: { kind: "status", status: 200 } }
        ];
    }

    function test_2_refusedChangesShowTheMessage(data) {
        var handOver = login.item("loginFormRect");
        var typed = handOver.oldPassword;
        if (data.wrongOld) {
            handOver.oldPassword = "not the old password";
        } else {
            var fault = data.fault;
            fault.path = "/portal-api/auth/change-password";
            fault.count = 1;
            VelquorTest.addTestbedFault(JSON.stringify(fault));
        }
        typeNew(tc.newPassword, tc.newPassword);
        var failures = tc.failed;
        confirm();
        verify(!form().visible, "hidden while the request runs");
        verify(login.screen.isLoading);
        tryVerify(function () { return tc.failed > failures; }, shell.patience);
        verify(form().visible);
        verify(!login.screen.isLoading);
        verify(shell.findByObjectName(form(), "errorRectangleItem").visible);
        verify(!shell.findByObjectName(form(), "passwordRequirementsColumn").visible);
        compare(shell.findByObjectName(form(), "textFieldNewPassword").text, tc.newPassword, "the fields keep their texts");
        verify(!NetworkMapController.isNetworkMapStarted());
        handOver.oldPassword = typed;
        login.control("POST", "/testbed/account-password", JSON.stringify({ password: VelquorTest.demoPassword }));
    }

    function test_3_theChangeStartsTheNetworkMapWithoutASecondLogin() {
        var starts = login.starts;
        typeNew(tc.newPassword, tc.newPassword);
        var before = tc.succeeded;
        confirm();
        tryVerify(function () { return tc.succeeded > before; }, shell.patience);
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
        compare(login.starts, starts, "no second login");
        verify(LoginController.hasSavedCredentials());
    }

    function test_4_theRememberedCredentialsAreTheNewOnes() {
        // The automatic login of a new window uses what the change stored.
        login.control("POST", "/testbed/account-document", "");
        shell.stop();
        shell.start();
        var successes = login.successes;
        LoginController.appStarted();
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
        verify(login.successes > successes);
    }
}
