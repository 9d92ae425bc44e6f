import QtQuick
import QtTest
import velquor
import VelquorTest
import "../support"

// The login screens' pictures: the form empty, with field errors, with a failure and with the
// single-sign-on notice, the loading panel at "Loading apps", the waiting dialog, the two-factor
// panel with an error and during the countdown, the password change with two rules met and with
// its failure message, and the small window. Saved under build/test-artifacts/pages/login/. (The
// captcha modal's pictures come from the login suite over the core, whose runner has a web
// engine.)
TestCase {
    id: tc

    name: "TourLogin"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var screen: null

    function item(name) {
        var found = shell.findByObjectName(tc.screen, name);
        verify(found !== null, name);
        return found;
    }

    // A fresh login page, as after a logout.
    function freshPage() {
        shell.pagesLoader.onLoggedOut();
        shell.waitForPage("Login");
        tc.screen = shell.pagesLoader.item;
        shell.waitForIdle();
    }

    function initTestCase() {
        shell.start();
        shell.main.autoLoginEnabled = false;
        tc.screen = shell.pagesLoader.item;
        tryVerify(function () { return item("loginFormRect").visible; });
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_01_emptyForm() {
        shell.savePage("login", "form_empty");
    }

    function test_02_fieldErrors() {
        item("textFieldEmail").text = "player@velquor";
        item("textFieldEmail").validateEmailField();
        item("textFieldPassword").validatePasswordField();
        shell.savePage("login", "form_field_errors");
    }

    function test_03_notices() {
        freshPage();
        item("textFieldEmail").text = VelquorTest.demoEmail;
        item("textFieldPassword").text = "typed";
        LoginController.loginFailed(LoginController.PasswordExpired, "");
        shell.savePage("login", "notice_failure");
        LoginController.loginFailed(LoginController.Other, "<b>Service</b> said: account on hold");
        shell.savePicture("login", "notice_service_text");
        tc.screen.currentSSOService = "Google";
        LoginController.loginFailed(LoginController.SocialAccountEmailRequired, "");
        shell.savePage("login", "notice_single_sign_on");
    }

    function test_04_loadingPanel() {
        freshPage();
        tc.screen.isLoading = true;
        // The core's step after the library's start, as the core reports it.
        LoginController.onApplicationStatusChanged(3);
        compare(LoginController.loginStatus, "Loading apps");
        shell.savePage("login", "loading_apps");
    }

    function test_05_waitingDialog() {
        freshPage();
        tc.screen.currentSSOService = "Discord";
        item("modalLoadingSSO").active = true;
        tryVerify(function () { return item("modalLoadingSSO").item && item("modalLoadingSSO").item.opened; });
        shell.savePage("login", "waiting_dialog");
        item("modalLoadingSSO").item.close();
        tryCompare(item("modalLoadingSSO"), "active", false);
    }

    function test_06_twoFactor() {
        freshPage();
        tc.screen.isTwoFactor = true;
        var panel = item("twoFactorAuthRect");
        panel.email = VelquorTest.demoEmail;
        shell.findByObjectName(panel, "digitInput0").text = "12345";
        LoginController.loginFailed(LoginController.TwoFactorCodeInvalid, "");
        shell.savePage("login", "two_factor_error");
        panel.isError = false;
        panel.errorMessage = "";
        panel.resendTimerValue = 42;
        shell.savePicture("login", "two_factor_countdown");
        panel.resendTimerValue = 0;
    }

    function test_07_passwordChange() {
        freshPage();
        item("loginFormRect").visible = false;
        var form = item("pwdChangeRect");
        form.visible = true;
        shell.findByObjectName(form, "textFieldNewPassword").text = "Abc";
        shell.savePage("login", "password_change_two_rules");
        // The portal refuses: nobody is logged in.
        shell.findByObjectName(form, "textFieldNewPassword").text = "Abcdef1!";
        shell.findByObjectName(form, "textFieldConfirmNewPassword").text = "Abcdef1!";
        mouseClick(shell.findByObjectName(form, "buttonConfirmPassword"));
        tryVerify(function () { return form.visible && shell.findByObjectName(form, "errorRectangleItem").visible; },
                  shell.patience, "the failure message shows");
        shell.savePage("login", "password_change_failed");
    }

    // A password longer than its field, hidden and shown, and the list of languages open.
    function test_09_longPasswordAndLanguages() {
        freshPage();
        item("textFieldEmail").text = VelquorTest.demoEmail;
        var password = item("textFieldPassword");
        password.text = "a-password-longer-than-its-field-0123456789";
        password.forceActiveFocus();
        password.cursorPosition = password.text.length;
        // Where the row has room, its two texts keep one line each.
        compare(item("keepLoggedInText").lineCount, 1);
        compare(item("labelForgotPassword").lineCount, 1);
        // The typed text stops short of the eye.
        var eye = item("showHideToolButton");
        verify(password.width - password.rightPadding <= eye.x - 8,
               "text to " + (password.width - password.rightPadding) + ", the eye from " + eye.x);
        shell.savePage("login", "password_long");
        mouseClick(item("showHideToolButton"));
        shell.savePicture("login", "password_long_shown");
        mouseClick(item("showHideToolButton"));
        var languages = item("languageComboBox");
        mouseClick(languages);
        tryVerify(function () { return languages.popup.opened; });
        shell.waitForIdle();
        shell.savePicture("login", "language_list");
        languages.popup.close();
        tryVerify(function () { return !languages.popup.visible; });
    }

    function test_08_smallWindow() {
        freshPage();
        shell.setScale(0.75);
        shell.savePicture("login", "small_window");
        shell.setScale(1);
    }
}
