import QtQuick
import QtTest
import velquor
import "../../../support"

TestCase {
    id: tc

    name: "AnalyzerSmoke"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_tabs() {
        for (var i = 0; i < 4; ++i) {
            shell.main.currentTabIndexDiagnosticsPage = i;
            shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
            shell.savePicture("network_analyzer", "smoke_" + i);
            shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        }
    }
}
