import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../../support"

// The service's refusals as the user reads them: each refusal the testbed gives worded in the
// form's notice, a hostile text shown as it reads, the notice rebuilt after a language change
// and the support-center dialog with the raw text.
TestCase {
    id: tc

    name: "LoginRefusals"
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
    }

    function cleanupTestCase() {
        shell.stop();
    }

    // The screens name the controllers' enumerations' values alone; Qt 6.4 reads these plain
    // enumerations only so.
    function test_enumerationsReadByTheValueNames() {
        compare(LoginController.TokenNotFound, 0);
        compare(LoginController.TwoFactorAuthRequired, 10);
        compare(LoginController.RateLimited, 19);
        compare(LoginController.OnCooldown, 1);
        compare(AppController.SurveyDone, 1);
        compare(AppController.SurveySent, 2);
        compare(VQWebView.LoadFailedStatus, 2);
    }

    function test_refusals_data() {
        var generic = "<span style=\"font-weight:700;\">Something went wrong!</span> Please try again later. If the issue persists, contact our Support Center <a href='support-center' style='color:#EB8322;'>here</a>.";
        return [
            { tag: "token not found", text: "{0421372F-9B40-4D30-B169-C62D30E34E46}", reason: LoginController.TokenNotFound,
              shown: "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match." },
            { tag: "rate limited", text: "<html>error code: 1015</html>", reason: LoginController.RateLimited,
              shown: "<span style=\"font-weight:700;\">Too many login attempts.</span> Please try again in 3 minutes." },
            { tag: "e-mail not approved", text: "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}", reason: LoginController.EmailNotApproved,
              shown: "<span style=\"font-weight:700;\">Email not approved.</span> Please login at www.velquor.com to activate your account." },
            { tag: "closed test", text: "{64016CC4-2950-4AC1-BB76-2418671A2A18}", reason: LoginController.CbtNotAllowed,
              shown: "<span style=\"font-weight:700;\">Access Not Allowed.</span> You cannot participate in this closed beta test." },
            { tag: "service's own words", text: "Account locked for review", reason: LoginController.Other,
              shown: "<span style=\"font-weight:700;\">Warning.</span> Account locked for review" },
            // Without the service's words the library's own come first, not the generic ones alone.
            { tag: "blank refusal", text: "   ", reason: LoginController.InternalError,
              shown: generic.replace("</span> ", "</span> Authentication server returned bad HTTP code: 401. ") },
            { tag: "blank server error", text: "", status: 503, reason: LoginController.InternalError,
              shown: generic.replace("</span> ", "</span> Authentication server returned bad HTTP code: 503. ") }
        ];
    }

    function test_refusals(data) {
        login.refuseNextLogin(data.text, data.status);
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        compare(login.lastFailure.reason, data.reason);
        verify(login.item("loginFormRect").visible);
        verify(login.item("errorLoginRectangle").visible);
        compare(login.failureText(), data.shown);
    }

    function test_wrongPassword() {
        login.failWith(VelquorTest.demoEmail, "not the password");
        compare(login.lastFailure.reason, LoginController.TokenNotFound);
        verify(login.item("errorLoginRectangle").visible);
        compare(login.failureText(), "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match.");
        compare(login.item("textFieldPassword").text, "not the password", "the fields keep their texts");
    }

    function test_emailTakenShowsTheSingleSignOnNotice() {
        login.screen.currentSSOService = "Google";
        login.refuseNextLogin("Email already taken");
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        verify(login.item("ssoWarningRectangle").visible);
        verify(!login.item("errorLoginRectangle").visible);
        verify(login.item("infoSSOLoginText").text.indexOf("Your Google login requires confirmation!") >= 0);
    }

    function test_hostileTextReadsAsItIs() {
        var hostile = "<a href='password-reset'>x</a><img src='http://192.0.2.1/p.png'>";
        login.refuseNextLogin(hostile);
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        compare(login.lastFailure.reason, LoginController.Other);
        var shown = login.failureText();
        verify(shown.indexOf("<a href='password-reset'>") < 0, shown);
        verify(shown.indexOf("&lt;a href=&#39;password-reset&#39;&gt;x&lt;/a&gt;") >= 0, shown);
        // What a user reads: the tags as characters, no link and no picture.
        var rendered = login.item("errorCombinedText");
        compare(rendered.linkAt(rendered.width / 2, rendered.height / 2), "");
    }

    function test_languageChangeRebuildsTheNotice() {
        login.refuseNextLogin("{0421372F-9B40-4D30-B169-C62D30E34E46}");
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        login.item("errorCombinedText").text = "stale";
        AppController.applicationLanguage = "es_ES";
        compare(login.failureText(), "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match.");
        AppController.applicationLanguage = "en_US";
    }

    function test_supportCenterCarriesTheRawText() {
        login.refuseNextLogin("  ");
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        login.item("errorCombinedText").linkActivated("support-center");
        var loader = login.item("supportCenterModal");
        tryVerify(function () { return loader.item && loader.item.opened; });
        compare(loader.item.errorDetailsText, login.item("loginFormRect").lastBackendRawMessage);
        shell.savePicture("login", "support_center");
        loader.item.close();
        tryCompare(loader, "active", false);
    }
}
