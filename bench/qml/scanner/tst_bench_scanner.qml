import QtQuick
import QtTest
import BenchFloor
import velquor
import VelquorTest
import ScannerTest
import "../../../tests/qml/support"

// The scanner's figures, printed as "FIGURE <name> <value> <unit>" lines: the first frame of the
// results page after a history entry is loaded (target 150 ms) and one export at full width, both
// captures and the write of the watermarked file (target 1 s). Each comes as wall time and as the
// process's processor time (all threads, the software renderer's included). The measured waits
// run in FrameCosts.waitUntil, which handles a frame shown or an update request the moment it
// comes: TestCase's tryVerify and wait handle events in rounds with 10 ms sleeps between them.
TestCase {
    id: tc

    name: "ScannerFigures"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
        patience: 180000
    }

    // Each figure in ms comes with its ratio to the frame floor taken before the test.
    function figure(name, value, unit) {
        FrameFloor.figure(name, value, unit, 2).forEach(function (line) { console.log(line); });
    }

    function init() {
        FrameFloor.measure().forEach(function (line) { console.log(line); });
    }

    function median(values) {
        var sorted = values.slice().sort(function (a, b) { return a - b; });
        return sorted[Math.floor(sorted.length / 2)];
    }

    function entry(i) {
        return { timestamp: 1700000000 + i * 3600, isp: "Provider " + i, country: "Testland", ip: "198.51.100." + i,
                 networkInterface: { name: "eth0", device: "Wired" },
                 result: { downloadSpeed: 200 + i, downloadVolume: 120.5, uploadSpeed: 40 + i, uploadVolume: 30.25,
                           bufferbloat: { noloadRtt: 12, downloadRtt: 40 + i, uploadRtt: 70 + i, downloadJitter: 2,
                                          uploadJitter: 3, grade: ["A+", "A", "B", "C", "D", "F"][i % 6] } } };
    }

    function find(name) {
        return shell.findByObjectName(shell.pagesLoader.item, name);
    }

    function initTestCase() {
        shell.start();
        shell.login();
        var history = [];
        for (var i = 0; i < 20; ++i)
            history.push(tc.entry(i));
        ScannerTest.setStoredHistory(JSON.stringify(history));
        shell.main.currentTabIndexDiagnosticsPage = 1;
        shell.navigate("views/ConnectionDiagnostics/Diagnostics", "Diagnostics", undefined, true);
        tryVerify(function () { return tc.find("scannerTab") !== null; }, shell.patience);
        shell.waitForIdle();
    }

    function cleanupTestCase() {
        ScannerTest.setStoredHistory("");
        shell.stop();
    }

    function test_1_firstFrameAfterLoadingAnEntry() {
        var analyzer = shell.pagesLoader.item;
        var times = [];
        var cpu = [];
        var loading = [];
        for (var round = 0; round < 20; ++round) {
            // Only a frame whose scene was taken after the entry was loaded counts: one already on
            // its way is not the results' first.
            const frame = FrameCosts.firstFrameWith(shell.main, function () {
                var startCpu = VelquorTest.processCpuMs();
                // Each round loads an entry other than the one shown (the page opens on the newest).
                analyzer.onHistoryChosen((round + 1) % 20);
                loading.push(VelquorTest.processCpuMs() - startCpu);
            }, function () { return true; }, shell.patience);
            verify(frame.ms !== undefined, "a frame with the entry");
            times.push(frame.ms);
            cpu.push(frame.cpu);
            shell.waitForIdle();
        }
        tc.figure("scanner_results_first_frame_cpu_median", tc.median(cpu), "ms");
        tc.figure("scanner_results_loading_cpu_median", tc.median(loading), "ms");
        tc.figure("scanner_results_first_frame_median", tc.median(times), "ms");
        tc.figure("scanner_results_first_frame_max", Math.max.apply(null, times), "ms");
    }

    function test_2_oneExport() {
        var tab = tc.find("scannerTab");
        var folder = ScannerTest.scratchFolder("bench-exports", false);
        var times = [];
        var cpu = [];
        for (var round = 0; round < 5; ++round) {
            var start = VelquorTest.nowNs();
            var startCpu = VelquorTest.processCpuMs();
            tab.openSaveDialog();
            var dialog = tc.find("saveResultToFile");
            dialog.currentFile = ScannerTest.urlOf(folder + "/export-" + round + ".png");
            dialog.accept();
            verify(FrameCosts.waitUntil(function () { return !tab.isSaving && tab.watermarkUrl === ""; }, shell.patience));
            times.push((VelquorTest.nowNs() - start) / 1e6);
            cpu.push(VelquorTest.processCpuMs() - startCpu);
            verify(ScannerTest.exists(folder + "/export-" + round + ".png"));
        }
        tc.figure("scanner_export_median", tc.median(times), "ms");
        tc.figure("scanner_export_cpu_median", tc.median(cpu), "ms");
        tc.figure("scanner_export_max", Math.max.apply(null, times), "ms");
        tc.figure("scanner_export_width", ScannerTest.imageSize(folder + "/export-0.png").width, "px");
    }
}
