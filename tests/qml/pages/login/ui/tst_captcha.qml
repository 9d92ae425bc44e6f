import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest
import "../../../support"

// The captcha over the real controller and web view: a login the service holds for a captcha
// opens the modal on the controller's loopback page; a token handed to the page's own callback
// repeats the login and closes the modal; every way of closing it stops the page server; a page
// that cannot be loaded shows the failure view. The widget's provider is never reached: the web
// view's pages reach loopback only in tests, and the token comes from the testbed.
TestCase {
    id: tc

    name: "LoginCaptcha"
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
        login.control("POST", "/testbed/login-challenge", JSON.stringify({ kind: "captcha", on: false }));
        shell.stop();
    }

    function modal() {
        var loader = login.item("modalRecaptcha");
        return loader.item;
    }

    function waitForPage() {
        tryVerify(function () { return modal() && modal().visible; }, shell.patience, "the captcha modal opens");
        tryVerify(function () { return modal() && !modal().isLoading && !modal().loadFailed; }, shell.patience,
                  "the loopback page loads");
        shell.waitForIdle();
    }

    // After a solved captcha the repeated login may be through, and the login page with its modal
    // gone, before this looks.
    function closedAndStopped(page) {
        tryVerify(function () {
            var loader = shell.find("modalRecaptcha");
            return !loader || !loader.active;
        }, shell.patience, "the captcha modal closes");
        compare(LoginTestbed.get(page).status, 0, "the page server answers no more");
    }

    // The turning dots are read off the GUI thread: the modal is made before its picture is,
    // and the picture follows. The first opening of the run, before the picture is in the
    // process's cache of pictures (which answers at once).
    function test_0_theSpinnerLoadsBesideTheModal() {
        var loader = login.item("modalRecaptcha");
        var atCreation = -1;
        var onLoaded = function () {
            var picture = shell.findByObjectName(loader.item, "recaptchaSpinnerImage");
            atCreation = picture ? picture.status : -2;
        };
        loader.loaded.connect(onLoaded);
        try {
            verify(LoginController.startRecaptcha());
            tryVerify(function () { return modal() && modal().visible; });
            compare(atCreation, Image.Loading, "the picture is still being read when the modal is made");
            var picture = shell.findByObjectName(modal(), "recaptchaSpinnerImage");
            tryCompare(picture, "status", Image.Ready);
        } finally {
            loader.loaded.disconnect(onLoaded);
            if (modal())
                mouseClick(shell.findByObjectName(modal(), "recaptchaCloseButton"));
            tryCompare(loader, "active", false);
        }
    }

    function test_1_solvedCaptchaRepeatsTheLogin() {
        login.control("POST", "/testbed/login-challenge", JSON.stringify({ kind: "captcha", on: true }));
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        compare(login.lastFailure.reason, LoginController.RecaptchaRequired);
        waitForPage();
        var page = login.item("modalRecaptcha").recaptchaUrl;
        verify(page.indexOf("http://localhost:") === 0 && page.indexOf("/recaptcha.html") > 0, page);
        verify(login.item("errorLoginRectangle").visible, "the notice stands under the modal");
        // The tour's pictures of the modal (this runner has the web engine): the page, then the
        // loading view that a new opening shows until the next load.
        shell.savePicture("login", "captcha_page");
        modal().open();
        verify(modal().isLoading);
        shell.savePicture("login", "captcha_loading");

        var token = JSON.parse(login.control("POST", "/testbed/captcha-token")).token;
        var starts = login.starts;
        // The widget's part: it hands the solved challenge's token to the page's callback.
        var webView = shell.findByObjectName(modal(), "recaptchaWebView");
        webView.runJavaScript("window.grecaptcha = { render: function (id, options) { options.callback('"
                              + token + "'); } }; onloadCallback();");
        tryVerify(function () { return login.starts > starts; }, shell.patience, "the login is repeated");
        closedAndStopped(page);
        shell.waitForPage("HomePage");
        shell.dismissStartupPrompts();
        LoginController.logout(true);
        shell.waitForPage("Login");
        shell.main.autoLoginEnabled = false;
    }

    function test_2_closingStopsThePageServer_data() {
        return [
            { tag: "close button" },
            { tag: "Escape" }
        ];
    }

    function test_2_closingStopsThePageServer(data) {
        // A passed captcha ends the testbed's demand: it asks again.
        login.control("POST", "/testbed/login-challenge", JSON.stringify({ kind: "captcha", on: true }));
        login.failWith(VelquorTest.demoEmail, VelquorTest.demoPassword);
        compare(login.lastFailure.reason, LoginController.RecaptchaRequired);
        waitForPage();
        var page = login.item("modalRecaptcha").recaptchaUrl;
        compare(LoginTestbed.get(page).status, 200);
        if (data.tag === "Escape")
            VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        else
            mouseClick(shell.findByObjectName(modal(), "recaptchaCloseButton"));
        closedAndStopped(page);
        verify(login.item("loginFormRect").visible);
    }

    function test_3_aPageThatCannotLoadShowsTheFailureView() {
        verify(LoginController.startRecaptcha());
        tryVerify(function () { return modal() && modal().visible; });
        // A loopback port where nothing listens.
        login.item("modalRecaptcha").recaptchaUrl = "http://127.0.0.1:9/recaptcha.html";
        tryVerify(function () { return modal().loadFailed; }, shell.patience, "the failure view shows");
        verify(shell.findByObjectName(modal(), "recaptchaFailureView").visible);
        verify(!shell.findByObjectName(modal(), "recaptchaWebView").visible);
        shell.savePicture("login", "captcha_failed");
        mouseClick(shell.findByObjectName(modal(), "recaptchaCloseButton"));
        tryCompare(login.item("modalRecaptcha"), "active", false);
    }

}
