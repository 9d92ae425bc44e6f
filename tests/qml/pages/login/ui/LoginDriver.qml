import QtQuick
import QtTest
import velquor
import VelquorTest
import LoginUiTest

// Drives the program's login screen as a user does, over the real shell of a ShellHarness: it
// brings the form up, types and submits, waits for the controller's answers and talks to the
// testbed's control resources. A test declares one beside its harness:
//     LoginDriver { id: login; shell: shell }
Item {
    id: driver

    required property var shell
    readonly property var testCase: driver.shell.testCase
    readonly property var screen: driver.shell.pagesLoader ? driver.shell.pagesLoader.item : null
    property int failures: 0
    property var lastFailure: null
    property int starts: 0
    property int successes: 0

    Component.onCompleted: LoginTestbed.port = VelquorTest.testbedPort

    Connections {
        target: LoginController

        function onLoginFailed(reason, message) {
            driver.failures += 1;
            driver.lastFailure = { reason: reason, message: message };
        }

        function onLoginStarted() {
            driver.starts += 1;
        }

        function onLoginSuccessful(initialData) {
            driver.successes += 1;
        }
    }

    // Starts the shell on its login page with the form shown (the harness's program started its
    // core before the page existed, so no automatic login decides it).
    function start() {
        driver.shell.start();
        driver.shell.main.autoLoginEnabled = false;
        driver.testCase.tryVerify(function () { return driver.item("loginFormRect").visible; },
                                  driver.shell.patience, "the form shows");
    }

    function item(name) {
        var found = driver.shell.findByObjectName(driver.screen, name);
        if (!found)
            found = driver.shell.find(name);
        driver.testCase.verify(found !== null, name);
        return found;
    }

    // One of the loading panel's own items (the password-change panel has items of the same names).
    function loadingItem(name) {
        var found = driver.shell.findByObjectName(driver.item("loadingRect"), name);
        driver.testCase.verify(found !== null, name);
        return found;
    }

    function control(method, path, body) {
        var answer = LoginTestbed.request(method, path, body === undefined ? "" : body);
        driver.testCase.compare(answer.status, 200, path + ": " + answer.body);
        return answer.body;
    }

    function refuseNextLogin(text, status) {
        driver.control("POST", "/testbed/login-refusal",
                       JSON.stringify({ text: text, status: status === undefined ? 401 : status }));
    }

    function type(email, password, remember) {
        driver.item("textFieldEmail").text = email;
        driver.item("textFieldPassword").text = password;
        driver.item("rememberCredentials").checked = remember === true;
    }

    function submit() {
        driver.testCase.verify(driver.item("buttonLogin").enabled, "the login button is enabled");
        driver.testCase.mouseClick(driver.item("buttonLogin"));
    }

    // Types the credentials, submits and waits for the attempt's failure.
    function failWith(email, password) {
        var before = driver.failures;
        driver.type(email, password);
        driver.submit();
        driver.testCase.tryVerify(function () { return driver.failures > before && !LoginController.isLoginInProgress(); },
                                  driver.shell.patience, "the login fails");
        driver.shell.waitForIdle();
    }

    // The demo account through the form, up to the home page.
    function logInThroughTheForm(remember) {
        driver.type(VelquorTest.demoEmail, VelquorTest.demoPassword, remember);
        driver.submit();
        driver.shell.waitForPage("HomePage");
        driver.shell.dismissStartupPrompts();
    }

    function failureText() {
        return driver.item("errorCombinedText").text;
    }
}
