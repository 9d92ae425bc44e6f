import QtQuick
import QtTest
import velquor
import VelquorTest
import AccountMessagesTest
import Velquor.LayeringSystem
import "../../support"

// Each notice of the network priority in the table of notices, with the answer it follows
// refused as a user meets it: the order's write (no helper and no right to change the order), and
// NetworkManager's restart of the connections that the confirmation offers (refused to this
// session, or its networking left off). The priority panel's Save and the confirmation's buttons
// are pressed, no success shows, and a refusal carries its reason.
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
        // The other order than the one in force: a case whose order applied leaves it changed.
        const first = popup.interfacesData[0].priority === 2 ? 1 : 2;
        popup.choosePriority(0, first);
        popup.choosePriority(1, 3 - first);
        verify(popup.saveButton.enabled);
        popup.save();
    }

    // A new order saved, and the restart of the connections that the confirmation offers asked
    // for by its button.
    function saveAndRestart() {
        tc.saveNewOrder();
        const confirmation = tc.item("modalPrimaryConfirmationLoader");
        tryVerify(function () { return confirmation.item && confirmation.item.opened; }, shell.patience,
                  "the confirmation opens");
        const restart = shell.findByObjectName(confirmation.item.contentItem.parent, "rightButton");
        verify(restart && restart.visible, "the restart is offered");
        shell.clickSettled(restart, function () { return !confirmation.active; }, "the confirmation closes");
    }

    readonly property var refusals: [
        { state: "no helper, and no right to change the order", act: tc.saveNewOrder,
          ends: ["interfaces-network-priority-failed", "warning"],
          refuse: function () { PagesTest.refuseMetrics(tc.noHelper); }, carries: tc.noHelper,
          restore: function () { PagesTest.refuseMetrics(""); } }
    ]

    readonly property string notAuthorised: "Error: Not authorized to control networking."

    // NetworkManager's stand-in answers nmcli as `manager` says (see PagesTest.fakeNetworkManager).
    function restartRefused(state, manager, carries) {
        return { state: state, act: tc.saveAndRestart, ends: ["multi-internet-renew-failed", "warning"],
                 carries: carries,
                 refuse: function () {
                     VelquorTest.recordLog();
                     PagesTest.fakeNetworkManager(manager);
                 },
                 // The controller takes no other restart until this one has settled, as its log says.
                 restore: function () {
                     tryVerify(function () {
                         return VelquorTest.logLines("IP renew completed").length
                                 + VelquorTest.logLines("deferred discovery after IP renew").length > 0;
                     }, shell.patience, "the restart settles");
                     PagesTest.fakeNetworkManager({});
                 } };
    }

    readonly property var ways: ({
        "interfaces-network-priority-set": tc.refusals,
        "multi-internet-network-priority-set": tc.refusals,
        "interfaces-network-priority-failed": tc.refusals,
        "multi-internet-renew-failed": [
            tc.restartRefused("the session may not control the networking", { "refuseNetworking": tc.notAuthorised },
                              tc.notAuthorised),
            tc.restartRefused("the networking stays off after the restart", { "refusedSwitchesOn": 2 },
                              "Switch it on in your network settings")
        ]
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
            way.act();
            tryVerify(function () { return spy.named(way.ends[0], way.ends[1]).length > 0; },
                      shell.patience, "the step ends with " + way.ends.join(" "));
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
            const confirmation = shell.findByObjectName(tc.page, "modalPrimaryConfirmationLoader");
            if (confirmation && confirmation.item)
                confirmation.item.close();
            tryVerify(function () { return !confirmation || !confirmation.active; }, shell.patience,
                      "the confirmation closes");
        }
    }
}
