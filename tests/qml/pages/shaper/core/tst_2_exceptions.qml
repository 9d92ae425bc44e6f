import QtQuick
import QtTest
import VelquorFrames
import velquor
import VelquorTest
import ShaperTest
import "../../../support"

// The exceptions panel in a harness of its own (no page places it) over the core's controller:
// adding the file a dialog returned, refusing it twice, removing it, clearing after the
// confirmation, and the shaper leaving a listed program's flows unlimited on the simulated flow
// controls until it is removed again. The harness's root stands in for the main window's names.
Item {
    id: main

    property real resizeAspectRatio: 1
    property bool overlay: false
    readonly property string fontAwesome: shell.main ? shell.main.fontAwesome : ""
    readonly property string fontAwesomeCustomVelquor: shell.main ? shell.main.fontAwesomeCustomVelquor : ""

    width: 1000
    height: 700

    ShellHarness {
        id: shell

        testCase: tc
    }

    Exceptions {
        id: panel

        width: 900
        visible: false
    }

    TestCase {
        id: tc

        name: "ExceptionsPanel"
        when: windowShown

        readonly property string program: ShaperTest.scratchPath("programs/bulk")

        function initTestCase() {
            shell.start();
            shell.login();
            verify(ShaperTest.makeExecutable(tc.program), "a program to list");
            ShaperTest.layOutProcesses([{ pid: 30, parent: 1, path: tc.program, product: "Bulk" }]);
        }

        function cleanupTestCase() {
            TrafficShaperController.clearExceptions();
            shell.stop();
        }

        function init() {
            panel.visible = true;
        }

        function cleanup() {
            panel.visible = false;
            TrafficShaperController.clearExceptions();
        }

        function item(name) {
            return shell.findByObjectName(panel, name);
        }

        function savePanel(name) {
            Frames.waitForFrame(panel, 2000);
            let saved = false;
            panel.grabToImage(function (result) {
                saved = result.saveToFile(VelquorTest.artifactsDir("pages/traffic-shaper") + "/" + name + ".png");
            });
            tryVerify(function () { return saved; }, 5000, "saved " + name);
        }

        // The add button opens the platform's file dialog; the program picked in it is listed.
        function test_aProgramPickedInTheFileDialogIsListed() {
            mouseClick(tc.item("addExceptionButton"));
            // The dialog keeps its default title: it is found as the one on screen.
            tryVerify(function () { return VelquorTest.fileDialogShown(); }, 5000, "the dialog shows");
            verify(VelquorTest.pickInFileDialog(tc.program), "the dialog takes the file and closes");
            tryCompare(TrafficShaperController.exceptions, "length", 1);
            compare(TrafficShaperController.exceptions[0].path, tc.program);
        }

        function test_addRemoveAndClear() {
            verify(tc.item("exceptionsEmptyState").visible);
            verify(!tc.item("tableBlock").visible);
            const empty = VelquorTest.visibleTexts(tc.item("exceptionsEmptyState").Window.window);
            for (const text of ["No exceptions added", "Add apps to bypass speed restrictions. Data will appear."])
                verify(empty.indexOf(text) >= 0, text + " in " + JSON.stringify(empty));
            tc.savePanel("exceptions-empty_r100");

            // The dialog hands over a URL; the controller gets the local path.
            verify(panel.fileChosen("file://" + tc.program));
            compare(TrafficShaperController.exceptions.length, 1);
            compare(TrafficShaperController.exceptions[0].path, tc.program);
            compare(TrafficShaperController.exceptions[0].name, "bulk");
            compare(TrafficShaperController.exceptions[0].type, "Application");
            verify(!panel.fileChosen("file://" + tc.program), "listed once");
            verify(!panel.fileChosen("https://example.org/bulk"), "not a local file");
            verify(!panel.fileChosen("file://" + tc.program + "-missing"));
            compare(TrafficShaperController.exceptions.length, 1);
            tryVerify(function () { return tc.item("tableBlock").visible; });
            verify(!tc.item("exceptionsEmptyState").visible);
            tc.savePanel("exceptions-filled_r100");

            const glyph = tc.item("removeGlyph_0");
            verify(glyph, "the row's trash glyph");
            mouseClick(glyph);
            compare(TrafficShaperController.exceptions.length, 0);
            tryVerify(function () { return tc.item("exceptionsEmptyState").visible; });

            verify(panel.fileChosen("file://" + tc.program));
            const dialog = tc.item("clearDialog");
            mouseClick(tc.item("buttonClearConfigs"));
            tryVerify(function () { return dialog.opened; });
            verify(main.overlay);
            dialog.leftButtonClicked();
            tryVerify(function () { return !dialog.opened; });
            verify(!main.overlay);
            compare(TrafficShaperController.exceptions.length, 1, "Cancel keeps the list");
            mouseClick(tc.item("buttonClearConfigs"));
            tryVerify(function () { return dialog.opened; });
            dialog.rightButtonClicked();
            tryVerify(function () { return !dialog.opened; });
            compare(TrafficShaperController.exceptions.length, 0);
        }

        function test_listedProgramsBypassTheLimits() {
            verify(ShaperTest.attachFlowControls());
            TrafficShaperController.setLimitsFromBandwidth(20000, 20000);
            TrafficShaperController.enabled = true;
            verify(TrafficShaperController.enabled);
            verify(ShaperTest.connectEndpoint(7, 30));
            verify(ShaperTest.isHeld(7), "under the overall limit");
            verify(panel.fileChosen("file://" + tc.program));
            verify(!ShaperTest.isHeld(7), "listed: unlimited");
            verify(TrafficShaperController.removeException(tc.program));
            verify(ShaperTest.isHeld(7), "limited again");
            ShaperTest.disconnectEndpoint(7);
        }
    }
}
