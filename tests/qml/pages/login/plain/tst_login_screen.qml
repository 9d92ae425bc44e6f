import QtQuick
import QtTest
import VelquorFrames
import velquor

// The login screen's panels and modals as the login controller's signals and the form move
// them: the loading panel, the two-factor hand-over, the password-change hand-over, the
// single-sign-on waiting dialog, the captcha modal, the language picker, the network map after a
// login with the onboarding survey, and the logout.
LoginHarness {
    id: main

    Component {
        id: screenComponent

        Login {
        }
    }

    TestCase {
        id: tc

        name: "LoginScreen"
        when: windowShown

        property var screen: null

        function item(name) {
            var found = findChild(tc.screen, name);
            verify(found !== null, name);
            return found;
        }

        // Which panels show, in the row's order. The two-factor panel is made when a login first
        // asks for a code: until then it shows nowhere.
        function panels() {
            var shown = [];
            var names = ["loginFormRect", "twoFactorAuthRect", "pwdChangeRect", "loadingRect"];
            for (var i = 0; i < names.length; ++i) {
                var panel = names[i] === "twoFactorAuthRect" && !item("twoFactorPanel").item ? null : item(names[i]);
                if (panel !== null && panel.visible)
                    shown.push(names[i]);
            }
            return shown;
        }

        function make(properties) {
            tc.screen = createTemporaryObject(screenComponent, main, properties === undefined ? {} : properties);
            verify(tc.screen !== null);
            Frames.waitForFrame(tc.screen);
        }

        // One of the loading panel's own items.
        function loading(name) {
            var found = findChild(item("loadingRect"), name);
            verify(found !== null, name);
            return found;
        }

        function init() {
            AppController.applicationLanguage = "en_US";
            LoginController.clearCalls();
            AppController.clearCalls();
            NetworkMapController.clearCalls();
            TrackManager.clearCalls();
            LoginController.loginStatus = "";
            LoginController.loginProgress = 0;
            ProfileController.passwordChangeRequired = false;
            AppController.generalOnboardingState = AppController.NotShown;
            AppController.generalOnboardingCreateAccountClicked = false;
            AppController.generalOnboardingSurvey = "";
            main.autoLoginEnabled = false;
            main.needsUpdate = false;
            main.overlay = false;
            main.isLogged = true;
            main.pagesLoader.navigations = [];
        }

        function typeCredentials(email, password) {
            item("textFieldEmail").text = email;
            item("textFieldPassword").text = password;
        }

        function test_startsOnTheLoadingPanelDuringAnAutomaticLogin() {
            main.autoLoginEnabled = true;
            make();
            compare(panels(), ["loadingRect"]);
            compare(loading("percentageLabel").text, "0%");
            compare(loading("textLoading").text, "...");
            LoginController.loginStatus = "Loading magic routes: 3 of 10";
            LoginController.loginProgress = 35;
            compare(loading("percentageLabel").text, "35%");
            compare(loading("textLoading").text, "Loading magic routes: 3 of 10...");
            main.needsUpdate = true;
            compare(loading("textLoading").text, "Looking for updates... ", "the update check takes the line");
            compare(loading("percentageLabel").text, "35%");
            main.needsUpdate = false;
            main.autoLoginEnabled = false;
            compare(panels(), ["loginFormRect"], "the window's flag leads until a handler sets it");
            LoginController.loginStarted();
            main.autoLoginEnabled = true;
            main.autoLoginEnabled = false;
            compare(panels(), ["loadingRect"], "after a handler set it, the window's flag no longer does");
        }

        function test_aScreenAfterALogoutShowsTheFormAtOnce() {
            main.autoLoginEnabled = true;
            make({ isLoading: false });
            compare(panels(), ["loginFormRect"]);
            var places = ["twoFactorPanel", "pwdChangeRect", "loadingRect"];
            for (var i = 0; i < places.length; ++i)
                compare(item(places[i]).item, null, places[i] + ": a hidden panel is not made with the screen");
        }

        function test_ringTurnsOnlyWhileShown() {
            make();
            LoginController.loginStarted();
            var ring = loading("loadingLogo");
            tryVerify(function () { return ring.rotation > 0; });
            LoginController.loginFailed(LoginController.TokenNotFound, "");
            var stopped = ring.rotation;
            wait(100);
            compare(ring.rotation, stopped, "hidden, the ring stands");
            LoginController.loginStarted();
            verify(ring.rotation < stopped || stopped === 0, "shown again, the turn starts over");
        }

        function test_onlyTheShownPanelTakesTheKeyboard() {
            make({ isLoading: false });
            compare(panels(), ["loginFormRect"]);
            compare(findChild(tc.screen, "digitInput0"), null, "no code fields before a login asks for a code");
            item("textFieldEmail").forceActiveFocus();
            LoginController.loginFailed(LoginController.TwoFactorAuthRequired, "");
            compare(panels(), ["twoFactorAuthRect"]);
            tryVerify(function () { return item("digitInput0").activeFocus; }, 2000,
                      "the shown code panel's first field takes the keyboard");
        }

        // The demand for a code as the shown panel words it, whether the demand made the panel
        // or found it kept from an earlier one.
        function test_theDemandIsWordedOnThePanel_data() {
            var mark = "{8c573b11-3a63-4acd-b961-e766f1dbc6e1}";
            return [
                { tag: "first demand, code mailed", earlier: false, message: mark + " sent", shown: "A code has been sent." },
                { tag: "first demand, no mark", earlier: false, message: "", shown: "" },
                { tag: "later demand, code mailed", earlier: true, message: mark + " sent", shown: "A code has been sent." },
                { tag: "later demand, no mark", earlier: true, message: "", shown: "" }
            ];
        }

        function test_theDemandIsWordedOnThePanel(data) {
            make({ isLoading: false });
            typeCredentials("player@velquor.test", "secret");
            if (data.earlier) {
                LoginController.loginFailed(LoginController.TwoFactorAuthRequired, "");
                LoginController.loginStarted();
                LoginController.loginFailed(LoginController.TokenNotFound, "");
                compare(panels(), ["loginFormRect"]);
            }
            LoginController.loginFailed(LoginController.TwoFactorAuthRequired, data.message);
            compare(panels(), ["twoFactorAuthRect"]);
            var panel = item("twoFactorAuthRect");
            compare(panel.email, "player@velquor.test");
            var box = findChild(panel, "twoFactorMessageBox");
            compare(box.visible ? findChild(panel, "twoFactorMessage").text : "", data.shown);
            verify(!panel.isError);
        }

        function test_loginSignalsMoveThePanels() {
            make();
            LoginController.loginStarted();
            compare(panels(), ["loadingRect"]);
            LoginController.loginFailed(LoginController.TokenNotFound, "");
            compare(panels(), ["loginFormRect"]);
            typeCredentials("player@velquor.test", "secret");
            LoginController.loginFailed(LoginController.TwoFactorAuthRequired, "");
            compare(panels(), ["twoFactorAuthRect"]);
            compare(item("twoFactorAuthRect").email, "player@velquor.test");
            LoginController.loginFailed(LoginController.TwoFactorCodeInvalid, "");
            compare(panels(), ["twoFactorAuthRect"], "a rejected code keeps the two-factor panel");
            LoginController.loginStarted();
            compare(panels(), ["loadingRect"]);
            LoginController.loginSuccessful({ tag: "data" });
            verify(!tc.screen.isTwoFactor);
            compare(NetworkMapController.callsOf("startNetworkMap").length, 1);
            compare(panels(), ["loadingRect"], "loading until the loading screen replaces the page");
        }

        function test_successStartsTheNetworkMapWithTheLoginsData_data() {
            return [
                { tag: "no change due", required: false, password: "secret" },
                { tag: "change due, nothing typed (automatic or single sign-on)", required: true, password: "" }
            ];
        }

        function test_successStartsTheNetworkMapWithTheLoginsData(data) {
            make();
            ProfileController.passwordChangeRequired = data.required;
            typeCredentials("player@velquor.test", data.password);
            var initialData = { tag: "the login's data" };
            LoginController.loginStarted();
            LoginController.loginSuccessful(initialData);
            var calls = NetworkMapController.callsOf("startNetworkMap");
            compare(calls.length, 1);
            compare(calls[0][0], true, "quick");
            compare(calls[0][1].tag, "the login's data");
            verify(!item("pwdChangeRect").visible);
        }

        function test_aTemporaryPasswordHoldsTheStartUpForTheChange() {
            make();
            ProfileController.passwordChangeRequired = true;
            typeCredentials("player@velquor.test", "temporary");
            item("rememberCredentials").checked = false;
            LoginController.loginStarted();
            LoginController.loginSuccessful({ tag: "held" });
            compare(NetworkMapController.count("startNetworkMap"), 0, "nothing starts before the change");
            compare(panels(), ["pwdChangeRect"]);
            var form = item("loginFormRect");
            compare(form.email, "player@velquor.test");
            compare(form.oldPassword, "temporary");
            compare(form.rememberCredentials, false);
            compare(form.networkMapInitialData.tag, "held");

            tc.screen.isLoading = true;
            tc.screen.isLoading = false;
            tc.screen.isTwoFactor = false;
            verify(!form.visible, "the form never comes back on this screen");

            var newPassword = item("textFieldNewPassword");
            newPassword.text = "Better#Pass1";
            item("textFieldConfirmNewPassword").text = "Better#Pass1";
            mouseClick(item("buttonConfirmPassword"));
            compare(panels(), ["loadingRect"]);
            compare(LoginController.callsOf("changePassword"), [["temporary", "Better#Pass1", "player@velquor.test", false]]);

            LoginController.passwordChangeFailed();
            compare(panels(), ["pwdChangeRect"]);
            verify(item("errorRectangleItem").visible);
            compare(form.oldPassword, "temporary", "kept for another try");

            mouseClick(item("buttonConfirmPassword"));
            LoginController.passwordChangeSucceeded();
            compare(panels(), ["loadingRect"]);
            var calls = NetworkMapController.callsOf("startNetworkMap");
            compare(calls.length, 1);
            compare(calls[0][0], true);
            compare(calls[0][1].tag, "held");
            compare(form.oldPassword, "", "the typed password goes once it has served");
            compare(LoginController.count("startLogin"), 0, "no second login");
        }

        function test_networkMapAfterLoginOpensTheLoadingScreen_data() {
            return [
                { tag: "no survey", state: AppController.NotShown, clicked: true, survey: "", events: [], left: AppController.NotShown },
                { tag: "survey already sent", state: AppController.SurveySent, clicked: true, survey: "{}", events: [], left: AppController.SurveySent },
                { tag: "survey done", state: AppController.SurveyDone, clicked: false, survey: "{\"highPing\":true,\"lowFPS\":false}",
                  events: ["survey"], left: AppController.SurveySent },
                { tag: "survey done after sign-up", state: AppController.SurveyDone, clicked: true, survey: "{\"highPing\":true}",
                  events: ["signup", "survey"], left: AppController.SurveySent },
                { tag: "unreadable survey", state: AppController.SurveyDone, clicked: true, survey: "{high",
                  events: ["signup"], left: AppController.SurveyDone },
                { tag: "survey not an object", state: AppController.SurveyDone, clicked: false, survey: "[true]",
                  events: [], left: AppController.SurveyDone }
            ];
        }

        function test_networkMapAfterLoginOpensTheLoadingScreen(data) {
            make();
            AppController.generalOnboardingState = data.state;
            AppController.generalOnboardingCreateAccountClicked = data.clicked;
            AppController.generalOnboardingSurvey = data.survey;
            LoginController.startNetworkMapAfterLogin();
            compare(main.pagesLoader.navigations.length, 1);
            var navigation = main.pagesLoader.navigations[0];
            compare(navigation.pageSource, "../content/views/LoadingScreen/LoadingScreen");
            compare(navigation.pageName, "LoadingScreen");
            compare(navigation.data.isLogin, true);
            var events = TrackManager.callsOf("track").map(function (call) {
                if (call[0] === TrackReasons.SIGN_UP_SUCCESS)
                    return "signup";
                if (call[0] === TrackReasons.ONBOARDING_FORM_SURVEY_SUBMIT)
                    return "survey";
                return "other";
            });
            compare(events, data.events);
            compare(AppController.generalOnboardingState, data.left);
            if (data.events.indexOf("survey") >= 0) {
                var survey = TrackManager.callsOf("track")[data.events.length - 1][1];
                compare(survey.highPing, true);
                compare(AppController.generalOnboardingSurvey, "");
            } else {
                compare(AppController.generalOnboardingSurvey, data.survey);
            }
        }

        function test_logout_data() {
            return [
                { tag: "credentials flushed", flushed: true, quitting: false, cleared: true, logged: false },
                { tag: "credentials kept", flushed: false, quitting: false, cleared: false, logged: false },
                { tag: "closing the program", flushed: true, quitting: true, cleared: false, logged: true }
            ];
        }

        function test_logout(data) {
            make();
            compare(main.isLogged, false, "the screen shows while nobody is logged in");
            main.isLogged = true;
            typeCredentials("player@velquor.test", "secret");
            item("loginFormRect").oldPassword = "kept for a change";
            LoginController.loggedOut(data.flushed, data.quitting);
            compare(item("textFieldEmail").text, data.cleared ? "" : "player@velquor.test");
            compare(item("textFieldPassword").text, data.cleared ? "" : "secret");
            compare(main.isLogged, data.logged);
            if (!data.quitting)
                compare(item("loginFormRect").oldPassword, "", "no typed password outlives the session");
        }

        function test_singleSignOnWaitingDialog_data() {
            return [
                { tag: "Google, then the login starts", button: "googleLoginButton", service: "Google", start: "startGoogleAuth", end: "started" },
                { tag: "Discord, then the login fails", button: "discordLoginButton", service: "Discord", start: "startDiscordAuth", end: "failed" },
                { tag: "Google, then Cancel", button: "googleLoginButton", service: "Google", start: "startGoogleAuth", end: "cancel" }
            ];
        }

        function test_singleSignOnWaitingDialog(data) {
            make();
            typeCredentials("player@velquor.test", "secret");
            var loader = item("modalLoadingSSO");
            mouseClick(item(data.button));
            compare(tc.screen.currentSSOService, data.service);
            compare(LoginController.count(data.start), 1);
            tryVerify(function () { return loader.item && loader.item.opened; });
            verify(main.overlay, "the window is dimmed behind the dialog");
            var title = findChild(loader.item.contentItem, "ssoTitle");
            compare(title.text, "Connecting your " + data.service + " account...");
            compare(item("textFieldEmail").text, "player@velquor.test", "the form stays as it was");
            verify(!tc.screen.isLoading);

            keyClick(Qt.Key_Escape);
            verify(loader.item && loader.item.opened, "Escape leaves it open");

            if (data.end === "started") {
                LoginController.loginStarted();
            } else if (data.end === "failed") {
                LoginController.loginFailed(LoginController.InternalError, "");
            } else {
                var cancel = findChild(loader.item.contentItem, "labelCancel");
                mouseClick(cancel);
                compare(LoginController.count("stopOAuth2Flow"), 1, "the flow stops before the dialog closes");
            }
            tryCompare(loader, "active", false);
            verify(!main.overlay);
            if (data.end === "cancel")
                verify(!tc.screen.isLoading);
        }

        function test_providerErrorLeavesTheDialogUntilCancel() {
            make();
            mouseClick(item("googleLoginButton"));
            var loader = item("modalLoadingSSO");
            tryVerify(function () { return loader.item && loader.item.opened; });
            wait(50);
            verify(loader.item.opened, "no login signal, no change");
            tc.screen.currentSSOService = "Discord";
            compare(findChild(loader.item.contentItem, "ssoTitle").text, "Connecting your Discord account...");
            mouseClick(findChild(loader.item.contentItem, "labelCancel"));
            tryCompare(loader, "active", false);
            mouseClick(item("discordLoginButton"));
            tryVerify(function () { return loader.item && loader.item.opened; });
            compare(findChild(loader.item.contentItem, "ssoTitle").text, "Connecting your Discord account...");
            mouseClick(findChild(loader.item.contentItem, "labelCancel"));
            tryCompare(loader, "active", false);
        }

        function test_captchaModal() {
            make();
            var loader = item("modalRecaptcha");
            LoginController.recaptchaStarted("http://localhost:4567/recaptcha.html");
            tryVerify(function () { return loader.item && loader.item.visible; });
            var modal = loader.item;
            compare(String(findChild(modal, "recaptchaWebView").url), "http://localhost:4567/recaptcha.html");
            LoginController.loginFailed(LoginController.RecaptchaRequired, "");
            verify(modal.visible, "a failure leaves the captcha open above the form");
            LoginController.recaptchaStarted("http://localhost:4568/recaptcha.html");
            compare(loader.item, modal, "one modal, not a second");
            compare(String(findChild(modal, "recaptchaWebView").url), "http://localhost:4568/recaptcha.html");
            compare(LoginController.count("stopRecaptcha"), 0);
            LoginController.loginStarted();
            compare(LoginController.count("stopRecaptcha"), 1, "closed once, its page server stopped");
            tryCompare(loader, "active", false);
            compare(panels(), ["loadingRect"]);
        }

        function test_captchaClosedByTheUserStopsItsPage() {
            make();
            var loader = item("modalRecaptcha");
            LoginController.recaptchaStarted("http://localhost:4567/recaptcha.html");
            tryVerify(function () { return loader.item && loader.item.visible; });
            keyClick(Qt.Key_Escape);
            tryCompare(loader, "active", false);
            compare(LoginController.count("stopRecaptcha"), 1);
            LoginController.loginStarted();
            compare(LoginController.count("stopRecaptcha"), 1, "no modal, nothing to stop");
        }

        function test_languagePicker() {
            make();
            var picker = item("languageComboBox");
            compare(AppController.count("setApplicationLanguage"), 0, "the stored language arriving is no choice");
            compare(picker.currentText, "English (EN-US)");
            failOnWarning(/\[Snackbar\] failed to create entry/);
            picker.selectedId = "en_US";
            compare(AppController.count("setApplicationLanguage"), 0, "the current language changes nothing");
            picker.selectedId = "pt_BR";
            compare(AppController.callsOf("setApplicationLanguage"), [["pt_BR"]]);
            compare(AppController.applicationLanguage, "pt_BR");
        }

        function test_dragStripMovesTheWindow() {
            make();
            var strip = item("dragStrip");
            var moves = main.systemMoves;
            mouseDrag(strip, 600, 30, 80, 10);
            verify(main.systemMoves > moves);
            moves = main.systemMoves;
            mouseDrag(item("languageComboBox"), 20, 20, 80, 10);
            compare(main.systemMoves, moves, "the picker is no drag strip");
            var minimize = findChild(item("actionButtons"), "minimizeIcon");
            mouseDrag(minimize, minimize.width / 2, minimize.height / 2, 80, 10);
            compare(main.systemMoves, moves, "the window buttons are no drag strip");
        }
    }
}
