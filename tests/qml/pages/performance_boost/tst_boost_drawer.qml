import QtQuick
import QtTest
import velquor
import VelquorTest
import VelquorBoostTest
import "../../support"

// The add-app drawer over the process picker on the simulated process table and the RAM
// optimizer's allow list: what the running-process page lists and finds, what reaches the allow
// list and what a cleanup then leaves alone, and which picked or dropped files are taken.
TestCase {
    id: tc

    name: "BoostDrawer"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    BoostFlow {
        id: flow

        shell: shell
        testCase: tc
    }

    function initTestCase() {
        // The bench sets the simulated system up before the program makes its controllers.
        BoostTestbench.clearTrackedEvents();
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function cleanup() {
        const loader = flow.find("addAppDrawer");
        if (loader && loader.item)
            loader.item.close();
        tryVerify(function () { return !loader || !loader.active; });
        RamOptimizer.clearExceptions();
        flow.closeDialogs();
    }

    function openDrawer() {
        flow.open(1);
        const loader = flow.find("addAppDrawer", flow.page);
        loader.active = true;
        tryVerify(function () { return loader.item && loader.item.opened; });
        return loader.item;
    }

    // The file names of the rows shown.
    function shownProcesses(drawer) {
        return flow.findAll(drawer, "processRow").filter(r => r.visible).map(r => r.process).sort();
    }

    function waitForRows(drawer, count) {
        tryVerify(function () { return tc.shownProcesses(drawer).length === count; }, 10000,
                  count + " rows: " + tc.shownProcesses(drawer));
    }

    function test_1_theOwnProgramAndAllowListedOnesAreNotListed() {
        verify(RamOptimizer.addExceptions(["/usr/bin/notes"]));
        const drawer = tc.openDrawer();
        tc.waitForRows(drawer, 2);
        compare(tc.shownProcesses(drawer), ["arena-shooter", "voice-chat"]);
    }

    function test_2_theSearchIsLiteralAndCaseBlind_data() {
        return [
            { tag: "product name, other case", text: "ARENA", rows: ["arena-shooter"] },
            { tag: "file name", text: "voice-", rows: ["voice-chat"] },
            { tag: "pattern characters are literal", text: "v.ice", rows: [] },
            { tag: "brackets", text: "[a-z]", rows: [] },
            { tag: "nothing", text: "", rows: ["arena-shooter", "notes", "voice-chat"] }
        ];
    }

    function test_2_theSearchIsLiteralAndCaseBlind(data) {
        const drawer = tc.openDrawer();
        tc.waitForRows(drawer, 3);
        flow.find("searchField", drawer).text = data.text;
        tc.waitForRows(drawer, data.rows.length);
        compare(tc.shownProcesses(drawer), data.rows);
    }

    // A ticked row that the search hides is still added, with the path the process table
    // reports; a cleanup afterwards leaves that program alone.
    function test_3_tickedRowsReachTheAllowListAndTheCleanupSparesThem() {
        const drawer = tc.openDrawer();
        tc.waitForRows(drawer, 3);
        const row = flow.findAll(drawer, "processRow").find(r => r.process === "arena-shooter");
        flow.click(flow.find("processCheckBox", row));
        tryCompare(ProcessPicker, "numSelected", 1);
        flow.find("searchField", drawer).text = "voice";
        tc.waitForRows(drawer, 1);
        verify(flow.find("addButton", drawer).enabled);
        BoostTestbench.clearTrackedEvents();
        drawer.addSelection();
        flow.waitForText("1 App added in allow list.");
        compare(RamOptimizer.exceptions.length, 1);
        compare(RamOptimizer.exceptions[0].path, "/opt/games/Arena Shooter/arena-shooter");
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_ALLOWLIST_APP_ADD),
                [{ "app_source": "running_process" }]);

        const spared = BoostTestbench.trims(1001);
        const cleaned = BoostTestbench.trims(1002);
        verify(RamOptimizer.manualOptimizeRam());
        tryVerify(function () { return !RamOptimizer.optimizationRunning; }, 20000);
        compare(BoostTestbench.trims(1001), spared, "the allow-listed program is left alone");
        verify(BoostTestbench.trims(1002) > cleaned, "the others are cleaned");
    }

    // Browse opens the platform's file dialog; the file picked in it is listed for adding.
    function test_3b_browsePicksAProgramThroughTheFileDialog() {
        const drawer = tc.openDrawer();
        flow.click(flow.find("browseFileTab", drawer));
        tryVerify(function () { return !drawer.isRunningProcessTab; });
        const url = BoostTestbench.makeFile("picked-tool", true);
        const path = decodeURIComponent(url.substring("file://".length));
        flow.click(flow.find("browseButton", drawer));
        tryVerify(function () { return VelquorTest.shownFileDialogTitle() === "Select a program file"; }, 5000,
                  "the dialog shows");
        verify(VelquorTest.pickInFileDialog(path), "the dialog takes the file and closes");
        tryCompare(drawer.selectedFilesModel, "count", 1);
        compare(drawer.selectedFilesModel.get(0).filePath, RamOptimizer.allowListPath(url));
    }

    // A file picked in the dialog that is no program cannot be kept: the drawer says so, and
    // lists nothing.
    function test_3c_aPickedFileThatIsNoProgramIsRefusedAloud() {
        const drawer = tc.openDrawer();
        flow.click(flow.find("browseFileTab", drawer));
        tryVerify(function () { return !drawer.isRunningProcessTab; });
        const url = BoostTestbench.makeFile("notes.txt", false);
        const path = decodeURIComponent(url.substring("file://".length));
        flow.click(flow.find("browseButton", drawer));
        tryVerify(function () { return VelquorTest.fileDialogShown(); }, 5000, "the dialog shows");
        verify(VelquorTest.pickInFileDialog(path), "the dialog takes the file and closes");
        flow.waitForText("Only program files can be added to the allow list.");
        compare(drawer.selectedFilesModel.count, 0);
        verify(!flow.find("addButton", drawer).enabled);
    }

    function test_4_addingWhatIsAlreadyThereSaysSo() {
        verify(RamOptimizer.addExceptions(["/usr/bin/voice-chat"]));
        const drawer = tc.openDrawer();
        drawer.isRunningProcessTab = false;
        verify(drawer.addFileUrl(BoostTestbench.makeFile("fresh-tool", true)));
        drawer.selectedFilesModel.append({ "filePath": "/usr/bin/voice-chat" });
        drawer.updateSelectedFilePaths();
        drawer.addSelection();
        flow.waitForText("1 App added in allow list.");
        compare(RamOptimizer.exceptions.length, 2);

        const again = tc.openDrawer();
        again.isRunningProcessTab = false;
        again.selectedFilesModel.append({ "filePath": "/usr/bin/voice-chat" });
        again.updateSelectedFilePaths();
        again.addSelection();
        flow.waitForText("Already in the allow list");
        compare(RamOptimizer.exceptions.length, 2);
    }

    function test_5_pickedFiles_data() {
        return [
            { tag: "program", url: () => BoostTestbench.makeFile("tool", true), taken: true },
            { tag: "other file", url: () => BoostTestbench.makeFile("notes.txt", false), taken: false },
            { tag: "missing file", url: () => BoostTestbench.missingFile("gone"), taken: false },
            { tag: "web address", url: () => "https://example.com/tool", taken: false },
            { tag: "not a URL", url: () => "tool", taken: false },
            { tag: "folder", url: () => "file:///usr/bin", taken: false }
        ];
    }

    function test_5_pickedFiles(data) {
        const drawer = tc.openDrawer();
        drawer.isRunningProcessTab = false;
        const url = data.url();
        compare(drawer.addFileUrl(url), data.taken);
        compare(drawer.selectedFilePaths.length, data.taken ? 1 : 0);
        if (data.taken) {
            compare(drawer.selectedFilePaths[0], BoostTestbench.localPath(url));
            compare(drawer.addFileUrl(url), false, "listed once");
            compare(drawer.selectedFilesModel.count, 1);
            verify(flow.find("addButton", drawer).enabled);
        } else {
            verify(!flow.find("addButton", drawer).enabled);
        }
    }

    function test_6_pickedFilesAreAddedAndCounted() {
        const drawer = tc.openDrawer();
        drawer.isRunningProcessTab = false;
        const urls = [BoostTestbench.makeFile("one", true), BoostTestbench.makeFile("two", true),
                      BoostTestbench.makeFile("three <i>x", true)];
        for (const url of urls)
            verify(drawer.addFileUrl(url));
        // A path with markup characters reaches the tooltip title escaped.
        const card = flow.findAll(drawer, "selectedFileCard").find(c => c.filePath.indexOf("<i>") >= 0);
        compare(flow.find("filePathTooltip", card).title.indexOf("<i>"), -1);
        verify(flow.find("filePathTooltip", card).title.indexOf("&lt;i&gt;") >= 0);
        BoostTestbench.clearTrackedEvents();
        drawer.addSelection();
        flow.waitForText("3 Apps added in allow list.");
        compare(RamOptimizer.exceptions.length, 3);
        compare(flow.tracked(TrackReasons.PC_BOOST_RAM_CLEANER_ALLOWLIST_APP_ADD), [{ "app_source": "browser_file" }]);
    }

    function test_7_closingClearsTheSelection() {
        let drawer = tc.openDrawer();
        tc.waitForRows(drawer, 3);
        flow.click(flow.find("processCheckBox", drawer));
        tryCompare(ProcessPicker, "numSelected", 1);
        flow.find("searchField", drawer).text = "notes";
        drawer.close();
        tryVerify(function () { return !flow.find("addAppDrawer").active; });
        drawer = tc.openDrawer();
        compare(flow.find("searchField", drawer).text, "");
        tryCompare(ProcessPicker, "numSelected", 0);
        verify(!flow.find("addButton", drawer).enabled);
    }

    // The drawer's two tabs stand in their row through a change of language under the open
    // drawer and the window's size switched to and fro: the tabs' list is made anew with each
    // language, and a row whose tabs were remade while it laid them out read a deleted tab and
    // ended the program. Each tab shows its text in the language.
    function test_8_theTabsKeepTheirRowAcrossLanguagesAndSizes_data() {
        return ["pt_BR", "es_ES", "ru_RU", "zh_CN", "zh_TW", "vi_VN", "ar_SA", "en_US"]
                .map(language => ({ tag: language, language: language }));
    }

    function test_8_theTabsKeepTheirRowAcrossLanguagesAndSizes(data) {
        try {
            const drawer = tc.openDrawer();
            AppController.applicationLanguage = data.language;
            for (const scale of [0.75, 1, 0.75, 1]) {
                shell.setScale(scale);
                const tabs = ["runningProcessTab", "browseFileTab"].map(name => flow.find(name, drawer));
                compare(tabs.filter(tab => !tab).length, 0, "both tabs at " + scale);
                compare(tabs.map(tab => tab.contentItem.text), [qsTranslate("AddAppDrawer", "Running process"),
                                                                qsTranslate("AddAppDrawer", "Browse file")],
                        "the tabs' texts at " + scale);
                verify(tabs[0].x !== tabs[1].x, "the tabs side by side at " + scale);
            }
        } finally {
            shell.setScale(1);
            AppController.applicationLanguage = "en_US";
        }
    }
}
