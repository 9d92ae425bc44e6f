import QtQuick
import QtTest
import velquor
import VelquorTest
import LibraryTest
import "../../support"

TestCase {
    id: tc
    name: "Smoke"
    when: windowShown
    ShellHarness { id: shell; testCase: tc }
    function initTestCase() { shell.start(); shell.login(); }
    function cleanupTestCase() { shell.stop(); }
    function test_proxy() {
        verify(LibraryTest.useFlowFilter());
        var changes = [];
        AppController.proxyRunningChanged.connect(function(v) { changes.push(v); });
        var started = AppController.startProxy();
        console.log("STARTED " + started + " running " + AppController.proxyRunning + " changes " + JSON.stringify(changes));
        wait(3000);
        console.log("LATER running " + AppController.proxyRunning + " changes " + JSON.stringify(changes) + " blur " + shell.main.blur + " overlay " + shell.main.overlay);
    }
}
