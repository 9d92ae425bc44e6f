import QtQuick
import QtTest
import velquor
import VelquorTest
import ShaperTest
import "../../../support"

// The bandwidth drawer as the network analyzer's scanner hosts it (three steps, scanner mode), in a
// harness of its own over the core's controllers: the interface page lists the active interfaces
// by priority, a card starts the speed test on that interface, and "View results" stores the
// measured bandwidth in the traffic shaper as well. The harness's root stands in for the main
// window's names.
Item {
    id: main

    property real resizeAspectRatio: 1
    property bool overlay: false
    readonly property string fontAwesome: shell.main ? shell.main.fontAwesome : ""
    readonly property string fontAwesomeCustomVelquor: shell.main ? shell.main.fontAwesomeCustomVelquor : ""

    width: 1000
    height: 800

    ShellHarness {
        id: shell

        testCase: tc
    }

    Loader {
        id: host

        anchors.fill: parent
        active: false

        sourceComponent: BandwidthDrawer {
            parent: host
            isScanerMode: true
            numberOfTabs: 3
            headerText: "Speed test"
            Component.onCompleted: open()
        }
    }

    TestCase {
        id: tc

        name: "ScannerDrawer"
        when: windowShown

        function initTestCase() {
            shell.start();
            shell.login();
            verify(ShaperTest.useTestbedSpeedService(ScannerController));
        }

        function cleanupTestCase() {
            host.active = false;
            shell.stop();
        }

        function item(name) {
            return host.item ? shell.findByObjectName(host.item.contentItem, name) : null;
        }

        function test_threeStepsThroughAnInterface() {
            const interfaces = AppController.activeInterfacesModel;
            if (!interfaces || interfaces.length === 0)
                skip("the simulated platform reports no active interface");
            host.active = true;
            tryVerify(function () { return host.item && host.item.opened; }, shell.patience);
            verify(tc.item("stepBar3").visible);
            mouseClick(tc.item("startTestBtn"));
            compare(host.item.currentIndex, 1, "the interface choice, no test yet");
            compare(ScannerController.currentTest, ScannerController.NoTest);
            const list = tc.item("pageMid_scanner");
            verify(list, "the interface page");
            compare(list.count, interfaces.length);
            for (let i = 1; i < list.interfacesData.length; ++i)
                verify(list.interfacesData[i - 1].priority <= list.interfacesData[i].priority, "by priority");
            shell.waitForIdle();
            const card = list.itemAtIndex(0);
            verify(card);
            mouseClick(card);
            compare(host.item.currentIndex, 2);
            compare(ScannerController.selectedInterfaceMac, list.interfacesData[0].macAddress);
            tryVerify(function () { return host.item.isTestFinished; }, shell.patience, "the test ends");
            if (host.item.testFailed) {
                // Bound to the simulated interface the test may not reach the loopback service;
                // the failure panel is then the drawer's answer and the scanner has no manual entry.
                verify(!tc.item("inaccurateDataSection").visible);
                mouseClick(tc.item("cancelButton"));
                return;
            }
            compare(tc.item("startTestBtn").contentItem.text, "View results");
            const before = TrafficShaperController.limitsSetTimestamp;
            mouseClick(tc.item("startTestBtn"));
            tryVerify(function () { return !host.item || !host.item.opened; }, shell.patience);
            verify(TrafficShaperController.limitsFromSpeedtest, "the scanner's result is the shaper's too");
            verify(TrafficShaperController.limitsSetTimestamp >= before);
        }
    }
}
