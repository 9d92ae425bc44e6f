import QtQuick
import QtTest
import velquor

// How the login form words a refused login: the failure box for each reason, the single-sign-on
// notice, service text shown as it reads, the links, the language change and the support-center
// dialog with the raw text.
LoginHarness {
    id: main

    Component {
        id: screenComponent

        Login {
        }
    }

    TestCase {
        id: tc

        name: "LoginFailures"
        when: windowShown

        property var screen: null
        property var form: null

        function item(name) {
            var found = findChild(tc.screen, name);
            verify(found !== null, name);
            return found;
        }

        function failureText() {
            return item("errorCombinedText").text;
        }

        function boxShown() {
            return item("errorLoginRectangle").visible;
        }

        function noticeShown() {
            return item("ssoWarningRectangle").visible;
        }

        function init() {
            LoginController.clearCalls();
            AppController.clearCalls();
            AppController.applicationLanguage = "en_US";
            tc.screen = createTemporaryObject(screenComponent, main, { isLoading: false });
            verify(tc.screen !== null);
            tc.form = item("loginFormRect");
        }

        function fail(reason, message) {
            LoginController.loginFailed(reason, message);
        }

        function test_reasons_data() {
            var generic = "<span style=\"font-weight:700;\">Something went wrong!</span> Please try again later. If the issue persists, contact our Support Center <a href='support-center' style='color:#EB8322;'>here</a>.";
            return [
                { tag: "wrong password", reason: LoginController.TokenNotFound, message: "{0421372F}",
                  text: "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match." },
                { tag: "e-mail not approved", reason: LoginController.EmailNotApproved, message: "",
                  text: "<span style=\"font-weight:700;\">Email not approved.</span> Please login at www.velquor.test to activate your account." },
                { tag: "confirmation required", reason: LoginController.EmailConfirmationRequired, message: "",
                  text: "<span style=\"font-weight:700;\">Email confirmation required.</span> Please confirm your email." },
                { tag: "closed test", reason: LoginController.CbtNotAllowed, message: "",
                  text: "<span style=\"font-weight:700;\">Access Not Allowed.</span> You cannot participate in this closed beta test." },
                { tag: "internal error", reason: LoginController.InternalError, message: "socket closed",
                  text: generic.replace("</span> ", "</span> socket closed. ") },
                { tag: "internal error, a sentence", reason: LoginController.InternalError,
                  message: "The client base stopped before the login ended.",
                  text: generic.replace("</span> ", "</span> The client base stopped before the login ended. ") },
                { tag: "internal error, markup", reason: LoginController.InternalError, message: "<b>x</b>",
                  text: generic.replace("</span> ", "</span> &lt;b&gt;x&lt;/b&gt;. ") },
                { tag: "internal error without words", reason: LoginController.InternalError, message: "", text: generic },
                { tag: "server changed", reason: LoginController.AuthServerChanged, message: "",
                  text: "<span style=\"font-weight:700;\">Authentication server changed.</span> Please re-enter email and password." },
                { tag: "password expired", reason: LoginController.PasswordExpired, message: "",
                  text: "<span style=\"font-weight:700;\">Your password has expired.</span> For better account protection, we ask that you <a href='password-reset' style='color:#EB8322; text-decoration:underline;'>reset it now</a>." },
                { tag: "captcha required", reason: LoginController.RecaptchaRequired, message: "",
                  text: "<span style=\"font-weight:700;\">Security check required.</span> Please complete the security check to continue." },
                { tag: "captcha by click", reason: LoginController.RecaptchaRequiredClick, message: "",
                  text: "<span style=\"font-weight:700;\">Your account requires a challenge to be solved,</span> <a href='retry-recaptcha' style='color:#EB8322; text-decoration:underline;'>click here</a>" },
                { tag: "captcha invalid", reason: LoginController.RecaptchaInvalid, message: "",
                  text: "<span style=\"font-weight:700;\">Security check failed.</span> Recaptcha token is invalid. Please <a href='retry-recaptcha' style='color:#EB8322; text-decoration:underline;'>try again</a>" },
                { tag: "captcha expired", reason: LoginController.RecaptchaExpired, message: "",
                  text: "<span style=\"font-weight:700;\">Security check failed.</span> Please try again." },
                { tag: "invalid e-mail", reason: LoginController.InvalidEmail, message: "",
                  text: "<span style=\"font-weight:700;\">Invalid email.</span> Please enter a valid email address." },
                { tag: "rate limited", reason: LoginController.RateLimited, message: "error code: 1015",
                  text: "<span style=\"font-weight:700;\">Too many login attempts.</span> Please try again in 3 minutes." },
                { tag: "service's own text", reason: LoginController.Other, message: "  Account suspended.  ",
                  text: "<span style=\"font-weight:700;\">Warning.</span> Account suspended." },
                { tag: "blank service text", reason: LoginController.Other, message: "   ",
                  text: "<span style=\"font-weight:700;\">Warning.</span> An unexpected error occurred." },
                { tag: "lower-case taken", reason: LoginController.Other, message: "email already taken",
                  text: "<span style=\"font-weight:700;\">Warning.</span> email already taken" },
                { tag: "linked with Discord", reason: LoginController.SocialAccountEmailAlreadyLinked, message: "discord",
                  text: "<span style=\"font-weight:700;\">This email is already linked with Discord.</span> Please sign in with your Discord account to continue." },
                { tag: "linked with Google, any case", reason: LoginController.SocialAccountEmailAlreadyLinked, message: "Google",
                  text: "<span style=\"font-weight:700;\">This email is already linked with Google.</span> Please sign in with your Google account to continue." },
                { tag: "linked with Apple", reason: LoginController.SocialAccountEmailAlreadyLinked, message: "apple",
                  text: "<span style=\"font-weight:700;\">This email is already linked with Apple.</span> Please sign in with your e-mail and password to continue." },
                { tag: "linked, untrimmed name", reason: LoginController.SocialAccountEmailAlreadyLinked, message: " google",
                  text: "<span style=\"font-weight:700;\">There was a problem with this login method.</span> Please try again using your e-mail and password." },
                { tag: "linked, no name", reason: LoginController.SocialAccountEmailAlreadyLinked, message: "",
                  text: "<span style=\"font-weight:700;\">There was a problem with this login method.</span> Please try again using your e-mail and password." },
                { tag: "two-factor code rejected", reason: LoginController.TwoFactorCodeInvalid, message: "", text: generic },
                { tag: "unknown reason number", reason: 77, message: "x", text: generic },
                { tag: "reason as text", reason: "0", message: "x", text: generic, direct: true }
            ];
        }

        function test_reasons(data) {
            tc.screen.isLoading = true;
            // The controller's signal carries numbers; a text reaches the form only directly.
            if (data.direct)
                tc.form.applyLoginFailure(data.reason, data.message);
            else
                fail(data.reason, data.message);
            verify(!tc.screen.isLoading);
            verify(boxShown());
            verify(!noticeShown());
            compare(failureText(), data.text);
            compare(tc.form.lastBackendRawMessage, data.message);
        }

        // The failure box and the field's error line grow the card downwards: its top stays.
        // The card and its column are laid out for what they hold: the layouts have no polish
        // pending and the card is as tall as its content asks. (One rendered frame does not tell:
        // on a busy machine the frame that arrives may be one begun before the change.)
        function waitForTheCardsLayout(what) {
            const column = findChild(tc.form, "loginFormColumn");
            verify(column !== null, "loginFormColumn");
            tryVerify(() => !isPolishScheduled(column) && !isPolishScheduled(tc.form.parent)
                            && tc.form.height === tc.form.implicitHeight, 5000,
                      "the card is laid out " + what);
        }

        function test_errorLinesLeaveTheCardWhereItIs() {
            waitForTheCardsLayout("before any failure");
            var top = tc.form.mapToItem(tc.screen, 0, 0).y;
            var height = tc.form.height;
            fail(LoginController.Other, "");
            verify(boxShown());
            tryVerify(() => tc.form.height > height, 5000, "the box makes the card taller");
            waitForTheCardsLayout("with the box");
            compare(tc.form.mapToItem(tc.screen, 0, 0).y, top, "the box came");
            item("errorLoginRectangle").visible = false;
            tryCompare(tc.form, "height", height, 5000, "the card is as tall as before the box");
            waitForTheCardsLayout("without the box");
            compare(tc.form.height, height);
            compare(tc.form.mapToItem(tc.screen, 0, 0).y, top, "the box went");
        }

        // Where a card stands that shows no error line: that of a screen shown straight away.
        function restingTop() {
            const shown = tc.screen;
            const form = tc.form;
            tc.screen = createTemporaryObject(screenComponent, main, { isLoading: false });
            tc.form = item("loginFormRect");
            waitForTheCardsLayout("on a fresh screen");
            const top = tc.form.mapToItem(main, 0, 0).y;
            tc.screen.destroy();
            tc.screen = shown;
            tc.form = form;
            return top;
        }

        // The error lines come as the form comes back from the loading panel (a refused login, a
        // refused automatic login on the first visit) or as the user types: a malformed e-mail,
        // Enter with the password left empty. The card stands where it rests and its last line
        // stays inside the window.
        function test_errorLinesAfterLoading_data() {
            return [
                { tag: "refused login", startsLoading: false, loads: true, refusal: true, box: true },
                { tag: "refused automatic login", startsLoading: true, loads: false, refusal: true,
                  box: true },
                // Typing takes the box away.
                { tag: "refused login, then a malformed e-mail", startsLoading: false, loads: true,
                  refusal: true, password: "secret", email: "demo@", line: "errorLabelEmail", box: false },
                { tag: "malformed e-mail on the first visit", startsLoading: true, loads: false,
                  refusal: false, password: "secret", email: "demo@", line: "errorLabelEmail", box: false },
                { tag: "Enter without a password", startsLoading: false, loads: true, refusal: false,
                  email: "demo@velquor.test", enter: true, line: "errorLabelPassword", box: false }
            ];
        }

        function test_errorLinesAfterLoading(data) {
            const expectedTop = restingTop();
            tc.screen = createTemporaryObject(screenComponent, main, { isLoading: data.startsLoading });
            tc.form = item("loginFormRect");
            if (data.loads) {
                waitForTheCardsLayout("before the login");
                tc.screen.isLoading = true;
            }
            // Hidden behind the loading panel, the card is not laid out: the screen's row is.
            tryVerify(() => !isPolishScheduled(tc.form.parent), 5000, "the screen is laid out");
            if (data.refusal)
                fail(LoginController.TokenNotFound, "");
            else
                tc.screen.isLoading = false;
            if (data.password !== undefined) {
                mouseClick(item("textFieldPassword"));
                for (const c of data.password)
                    keyClick(c);
            }
            if (data.email !== undefined) {
                const email = item("textFieldEmail");
                mouseClick(email);
                keySequence("ctrl+a");
                for (const c of data.email)
                    keyClick(c);
            }
            if (data.enter) {
                mouseClick(item("textFieldPassword"));
                keyClick(Qt.Key_Return);
            }
            if (data.line !== undefined)
                tryVerify(() => item(data.line).visible, 5000, data.line + " says what is wrong");
            compare(item("errorLoginRectangle").visible, data.box, "the failure box");
            waitForTheCardsLayout("with its error lines");
            compare(tc.form.mapToItem(main, 0, 0).y, expectedTop, "where the card rests");
            const lastLine = item("labelCreateAccount");
            const bottom = lastLine.mapToItem(main, 0, lastLine.height).y;
            verify(bottom <= main.height, "\"Register\" ends at " + bottom + " in a window "
                   + main.height + " high");
        }

        function test_serviceTextIsNeverMarkup() {
            var hostile = "<a href='password-reset'>x</a><img src='http://192.0.2.1/p.png'>&amp;";
            fail(LoginController.Other, hostile);
            var text = failureText();
            verify(text.indexOf("<a href='password-reset'>") < 0, "no link of the service's text: " + text);
            verify(text.indexOf("<img") < 0);
            verify(text.indexOf("&lt;a href=&#39;password-reset&#39;&gt;x&lt;/a&gt;&lt;img") >= 0, text);
            verify(text.indexOf("&amp;amp;") >= 0, "an entity shows as typed");
        }

        function test_ssoNotice_data() {
            return [
                { tag: "confirmation after Google", pressed: "Google", reason: LoginController.SocialAccountEmailRequired, message: "", provider: "Google" },
                { tag: "confirmation before any button", pressed: "", reason: LoginController.SocialAccountEmailRequired, message: "", provider: "Discord" },
                { tag: "e-mail taken with blanks", pressed: "Google", reason: LoginController.Other, message: "  Email already taken ", provider: "Google" },
                { tag: "e-mail taken after Discord", pressed: "Discord", reason: LoginController.Other, message: "Email already taken", provider: "Discord" }
            ];
        }

        function test_ssoNotice(data) {
            tc.screen.currentSSOService = data.pressed;
            fail(LoginController.TokenNotFound, "");
            verify(boxShown());
            fail(data.reason, data.message);
            verify(noticeShown());
            verify(!boxShown(), "the notice takes the box's place");
            var text = item("infoSSOLoginText").text;
            verify(text.indexOf("Your " + data.provider + " login requires confirmation!") >= 0, text);
            verify(text.indexOf("<a href='link-account'>Go to Velquor portal</a>") >= 0, text);
            fail(LoginController.TokenNotFound, "");
            verify(!noticeShown(), "the next failure hides the notice");
        }

        function test_failureResetsTheFieldBordersButNotTheirTexts() {
            var email = item("textFieldEmail");
            email.forceActiveFocus();
            item("textFieldPassword").forceActiveFocus();
            compare(item("errorLabelEmail").text, "Email cannot be empty");
            fail(LoginController.TokenNotFound, "");
            compare(String(item("textFieldEmailRectangle").border.color), "#191d24");
            compare(item("errorLabelEmail").text, "Email cannot be empty");
        }

        function test_failureLinks_data() {
            return [
                { tag: "password reset", link: "password-reset", url: "https://www.velquor.test/password/reset", captcha: 0, dialog: false },
                { tag: "captcha again", link: "retry-recaptcha", url: "", captcha: 1, dialog: false },
                { tag: "support center", link: "support-center", url: "", captcha: 0, dialog: true },
                { tag: "any other key", link: "https://192.0.2.1/", url: "", captcha: 0, dialog: false }
            ];
        }

        function test_failureLinks(data) {
            fail(LoginController.PasswordExpired, "");
            item("errorCombinedText").linkActivated(data.link);
            compare(AppController.callsOf("openUrl"), data.url === "" ? [] : [[data.url]]);
            compare(LoginController.count("startRecaptcha"), data.captcha);
            compare(item("supportCenterModal").active, data.dialog);
            verify(boxShown(), "a link changes no notice");
        }

        function test_noticeLinkOpensThePortal() {
            fail(LoginController.SocialAccountEmailRequired, "");
            item("infoSSOLoginText").linkActivated("other");
            compare(LoginController.count("startLinkSSOAccount"), 0);
            item("infoSSOLoginText").linkActivated("link-account");
            compare(LoginController.count("startLinkSSOAccount"), 1);
        }

        function test_supportCenterShowsTheRawTextAsItReads() {
            var raw = "  <b>Backend</b> said {0421372F-9B40} &amp; more  ";
            fail(LoginController.InternalError, raw);
            item("errorCombinedText").linkActivated("support-center");
            var loader = item("supportCenterModal");
            tryVerify(function () { return loader.item && loader.item.opened; });
            compare(loader.item.errorDetailsText, raw);
            var shown = findChild(loader.item.contentItem.parent, "errorText");
            verify(shown !== null);
            compare(shown.textFormat, Text.PlainText);
            compare(shown.text, raw);
            item("errorCombinedText").linkActivated("support-center");
            compare(loader.active, true, "a second link while it is open does nothing");
            loader.item.close();
            tryCompare(loader, "active", false);
            fail(LoginController.InternalError, "");
            item("errorCombinedText").linkActivated("support-center");
            tryVerify(function () { return loader.item && loader.item.opened; });
            compare(loader.item.errorDetailsText, "", "a fresh dialog with the last failure's text");
            loader.item.close();
            tryCompare(loader, "active", false);
        }

        function test_languageChangeRewordsAVisibleBox() {
            fail(LoginController.TokenNotFound, "");
            item("errorCombinedText").text = "stale";
            AppController.applicationLanguage = "pt_BR";
            compare(failureText(), "<span style=\"font-weight:700;\">Login failed.</span> Email or password does not match.");
        }

        function test_languageChangeLeavesAHiddenBox_data() {
            return [
                { tag: "no failure yet", fail: false, hide: "" },
                { tag: "box cleared", fail: true, hide: "clear" },
                { tag: "form behind the loading panel", fail: true, hide: "loading" },
                { tag: "form behind the two-factor panel", fail: true, hide: "twoFactor" }
            ];
        }

        function test_languageChangeLeavesAHiddenBox(data) {
            if (data.fail)
                fail(LoginController.TokenNotFound, "");
            if (data.hide === "clear")
                tc.form.clearError();
            else if (data.hide === "loading")
                tc.screen.isLoading = true;
            else if (data.hide === "twoFactor")
                tc.screen.isTwoFactor = true;
            item("errorCombinedText").text = "stale";
            AppController.applicationLanguage = "es_ES";
            compare(failureText(), "stale");
        }

        function test_twoFactorDemandHandsOverWithTheTypedEmail() {
            var email = item("textFieldEmail");
            email.text = "player@velquor.test";
            fail(LoginController.TokenNotFound, "");
            var before = failureText();
            tc.screen.isLoading = true;
            fail(LoginController.TwoFactorAuthRequired, "{8c573b11-3a63-4acd-b961-e766f1dbc6e1} sent");
            verify(tc.screen.isTwoFactor);
            verify(!tc.screen.isLoading);
            compare(item("twoFactorAuthRect").email, "player@velquor.test");
            verify(!tc.form.visible);
            compare(failureText(), before, "the box keeps its text");
            LoginController.loginStarted();
            verify(!tc.screen.isTwoFactor);
            compare(failureText(), "", "a login start empties the box");
            verify(!item("errorLoginRectangle").visible);
        }

        function test_editsHideTheBox() {
            item("textFieldEmail").text = "player@velquor.test";
            item("textFieldPassword").text = "secret";
            fail(LoginController.TokenNotFound, "");
            verify(boxShown());
            item("textFieldPassword").text = "secret2";
            verify(!boxShown());
        }
    }
}
