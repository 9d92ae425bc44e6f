import QtQuick
import QtTest
import velquor

// The login screens' own widgets with plain values: the social button's looks, the waiting
// dialog's Cancel, and the captcha modal's views over a web view that reports what a test tells
// it.
LoginHarness {
    id: main

    Component {
        id: buttonComponent

        SocialLoginButton {
            x: 100
            y: 100
            text: "Provider"
        }
    }

    Component {
        id: waitingComponent

        LoadingSSOModal {
            serviceName: "Google"
        }
    }

    Component {
        id: beneathComponent

        MouseArea {
            property int presses: 0
            property int wheels: 0

            anchors.fill: parent
            onPressed: presses += 1
            onWheel: function (wheel) {
                wheels += 1;
            }
        }
    }

    Component {
        id: captchaComponent

        RecaptchaModalWebView {
            recaptchaUrl: "http://localhost:4567/recaptcha.html"
        }
    }

    TestCase {
        id: tc

        name: "LoginWidgets"
        when: windowShown

        function init() {
            LoginController.clearCalls();
            main.resizeAspectRatio = 1;
        }

        function test_socialButtonLooks_data() {
            return [
                { tag: "white", discord: false, normal: "#ffffff", hovered: "#ffffff", disc: true },
                { tag: "blue", discord: true, normal: "#5865f2", hovered: "#717cf4", disc: false }
            ];
        }

        function test_socialButtonLooks(data) {
            var button = createTemporaryObject(buttonComponent, main, { isDiscordAuth: data.discord });
            var label = findChild(button, "label");
            var disc = findChild(button, "backgroundHoverOverlay");
            var clicks = 0;
            button.clicked.connect(function () { clicks += 1; });
            compare(String(button.color), data.normal);
            compare(String(label.color), "#878d97");
            mouseMove(button, 22, 22);
            tryVerify(function () { return button.hovered; });
            compare(String(button.color), data.hovered);
            compare(disc.visible, data.disc);
            compare(String(label.color), "#ebeced");
            mouseMove(label, label.width / 2, label.height / 2);
            tryVerify(function () { return !button.hovered; }, 1000, "the caption is no part of the button");
            mouseClick(label);
            compare(clicks, 0);
            mouseClick(button, 22, 22, Qt.RightButton);
            compare(clicks, 0, "only the left button");
            mouseClick(button, 22, 22);
            compare(clicks, 1);
        }

        function test_socialButtonFollowsTheScale() {
            var button = createTemporaryObject(buttonComponent, main);
            main.resizeAspectRatio = 0.75;
            compare(button.width, 33);
            compare(button.radius, 16.5);
            compare(findChild(button, "icon").sourceSize.width, 18);
            compare(findChild(button, "label").font.pixelSize, 16);
            compare(findChild(button, "label").anchors.topMargin, 4);
        }

        function test_waitingDialog() {
            var dialog = createTemporaryObject(waitingComponent, main);
            dialog.open();
            tryVerify(function () { return dialog.opened; });
            compare(findChild(dialog.contentItem, "ssoTitle").text, "Connecting your Google account...");
            verify(findChild(dialog.contentItem, "ssoSpinner").running);
            keyClick(Qt.Key_Escape);
            mouseClick(main, 5, 5);
            verify(dialog.opened, "neither Escape nor a press outside closes it");
            dialog.serviceName = "Discord";
            compare(findChild(dialog.contentItem, "ssoTitle").text, "Connecting your Discord account...");
            var cancel = findChild(dialog.contentItem, "labelCancel");
            compare(String(cancel.color), "#ebeced");
            mouseMove(cancel, cancel.width / 2, cancel.height / 2);
            tryCompare(cancel, "color", Qt.color("#EC4046"));
            mouseClick(cancel);
            compare(LoginController.count("stopOAuth2Flow"), 1);
            tryVerify(function () { return !dialog.visible; });
        }

        function test_captchaViews() {
            var modal = createTemporaryObject(captchaComponent, main);
            var web = findChild(modal, "recaptchaWebView");
            var closed = 0;
            modal.closed.connect(function () { closed += 1; });
            verify(!modal.visible, "hidden as created");
            compare(String(web.url), "http://localhost:4567/recaptcha.html");
            modal.open();
            verify(modal.visible);
            verify(modal.isLoading);
            verify(!web.visible);
            tryVerify(function () { return web.layoutUpdates > 0; }, 1000, "placed once open");

            var steps = [
                { status: VQWebView.LoadSucceededStatus, loading: false, failed: false },
                { status: VQWebView.LoadStartedStatus, loading: true, failed: false },
                { status: VQWebView.LoadFailedStatus, loading: false, failed: true },
                { status: VQWebView.LoadStartedStatus, loading: true, failed: false },
                { status: 7, loading: false, failed: true }
            ];
            for (var i = 0; i < steps.length; ++i) {
                web.report(steps[i].status, web.url);
                compare(modal.isLoading, steps[i].loading, "step " + i);
                compare(modal.loadFailed, steps[i].failed, "step " + i);
                compare(web.visible, !steps[i].loading && !steps[i].failed);
                compare(findChild(modal, "recaptchaFailureView").visible, steps[i].failed);
            }
            web.navigationCompleted(false, web.url);
            verify(modal.loadFailed, "a failed completion alone changes nothing");
            web.navigationCompleted(true, web.url);
            web.report(VQWebView.LoadSucceededStatus, web.url);
            verify(web.visible, "reported twice, the page stays");

            modal.recaptchaUrl = "http://localhost:4568/recaptcha.html";
            compare(String(web.url), "http://localhost:4568/recaptcha.html");

            keyClick(Qt.Key_Escape);
            verify(!modal.visible);
            compare(closed, 1);
            keyClick(Qt.Key_Escape);
            compare(closed, 1, "Escape while hidden does nothing");
            modal.open();
            verify(modal.isLoading, "open shows the loading view whatever was kept");
            mouseClick(findChild(modal, "recaptchaCloseButton"));
            compare(closed, 2);
        }

        function test_captchaSpinnerTurnsOnlyWhileLoadingAndShown() {
            var modal = createTemporaryObject(captchaComponent, main);
            var spinner = findChild(modal, "recaptchaSpinner");
            wait(150);
            compare(spinner.step, 0, "hidden: no turn");
            modal.open();
            tryVerify(function () { return spinner.step > 0; });
            findChild(modal, "recaptchaWebView").report(VQWebView.LoadSucceededStatus, "");
            var stopped = spinner.step;
            wait(250);
            compare(spinner.step, stopped, "loaded: no turn");
        }

        function test_captchaSwallowsPointerAndWheel() {
            var beneath = createTemporaryObject(beneathComponent, main);
            mouseClick(main, 10, 10);
            compare(beneath.presses, 1);
            var modal = createTemporaryObject(captchaComponent, main);
            modal.open();
            mouseClick(main, 10, 10);
            mouseClick(main, main.width / 2, main.height / 2, Qt.RightButton);
            mouseWheel(main, 10, 10, 0, -120);
            compare(beneath.presses, 1, "no press reaches what lies beneath");
            compare(beneath.wheels, 0);
            verify(modal.visible);
        }
    }
}
