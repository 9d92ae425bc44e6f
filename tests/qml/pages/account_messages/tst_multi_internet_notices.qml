import QtQuick
import QtTest
import velquor
import VelquorTest
import AccountMessagesTest
import Velquor.LayeringSystem
import "../../support"

// Each notice of the network priority in the table of notices, with the order's write refused
// as a user meets it (no helper and no right to change the order): the priority panel's Save is
// pressed, no success shows, and a refusal carries its reason.
TestCase {
    id: tc

    name: "MultiInternetNotices"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    NoticeSpy {
        id: spy

        window: shell.main
    }

    property var page: null
    readonly property string noHelper: "Changing the order of the network interfaces needs administrator rights (CAP_NET_ADMIN): no helper runs"

    function initTestCase() {
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        MultiInternetController.enableMultiInternet = false;
        PagesTest.setDrivers(false, false);
        shell.stop();
    }

    function item(name) {
        const found = shell.findByObjectName(tc.page, name);
        verify(found !== null, name);
        return found;
    }

    function saveNewOrder() {
        if (tc.page && shell.pagesLoader.currentPage === "MultiInternet" && MultiInternetController.enableMultiInternet)
            return tc.openAndSave();
        MultiInternetController.enableMultiInternet = false;
        PagesTest.setDrivers(false, true);
        PagesTest.setInterfaces([
            { "index": 2, "name": "eth0", "mac": "AA:00:00:00:00:02", "ipv4": "198.51.100.2", "device": "Wired adapter" },
            { "index": 3, "name": "wlan0", "mac": "AA:00:00:00:00:03", "ipv4": "203.0.113.3", "device": "Wireless adapter" }
        ]);
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        shell.navigate("views/MultiInternet/MultiInternet", "MultiInternet", undefined, true);
        tc.page = shell.pagesLoader.item;
        MultiInternetController.enableMultiInternet = true;
        tryCompare(tc.page, "isLoadingConnections", false, 20000);
        tryVerify(function () { return tc.page.listLength > 0; }, 20000, "the interfaces are listed");
        shell.waitForIdle();
        tc.openAndSave();
    }

    function openAndSave() {
        const button = tc.item("buttonAdvSettingsMouseArea");
        const loader = tc.item("interfacesPopupItem");
        shell.clickSettled(button, function () { return loader.item && loader.item.opened; }, "the priority panel opens");
        const popup = loader.item;
        popup.choosePriority(0, 2);
        popup.choosePriority(1, 1);
        verify(popup.saveButton.enabled);
        popup.save();
    }

    readonly property var refusals: [
        { state: "no helper, and no right to change the order",
          refuse: function () { PagesTest.refuseMetrics(tc.noHelper); }, carries: tc.noHelper,
          restore: function () { PagesTest.refuseMetrics(""); } }
    ]

    readonly property var ways: ({
        "interfaces-network-priority-set": tc.refusals,
        "multi-internet-network-priority-set": tc.refusals,
        "interfaces-network-priority-failed": tc.refusals
    })

    function test_eachNoticeFollowsItsAnswer_data() {
        const table = VelquorTest.noticeRows("tst_multi_internet_notices");
        verify(table.length > 0, "the table has this page's rows");
        const rows = [];
        for (const row of table) {
            for (const found of tc.ways[row.name] || [null])
                rows.push({ tag: row.name + " " + row.type + (found ? " / " + found.state : ""), row: row, way: found });
        }
        return rows;
    }

    function test_eachNoticeFollowsItsAnswer(data) {
        const row = data.row, way = data.way;
        if (row.note !== "")
            skip(row.note);
        verify(way, "the case knows how to refuse " + row.name);
        way.refuse();
        spy.clear();
        try {
            tc.saveNewOrder();
            tryVerify(function () { return spy.named("interfaces-network-priority-failed", "warning").length > 0; },
                      shell.patience, "the Save ends with its refusal");
            if (row.type === "success") {
                compare(spy.named(row.name, "success").map(notice => notice.title), [],
                        "no success where the answer was refused");
            } else {
                const notice = spy.named(row.name, row.type)[0];
                verify((notice.title + "\n" + notice.text).indexOf(way.carries) >= 0,
                       "the notice carries \"" + way.carries + "\": " + notice.title + " / " + notice.text);
            }
        } finally {
            way.restore();
            spy.closeAll(tc);
            const loader = shell.findByObjectName(tc.page, "interfacesPopupItem");
            if (loader && loader.item)
                loader.item.close();
            tryVerify(function () { return !loader || !loader.active; }, shell.patience, "the panel closes");
        }
    }
}
