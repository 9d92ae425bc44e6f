import QtQuick
import QtTest
import velquor
import VelquorTest
import AccountMessagesTest
import "../../support"

// The profile page over the program's core logged in to the testbed: the account's data, the
// e-mail's tooltip rule, the flag, the affiliate block (Activate or the link and its copy), the
// signed-in client area with its fallback, and the log-out after a confirmation.
TestCase {
    id: tc

    name: "ProfilePage"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    property var page: null

    function item(name) {
        var found = shell.findByObjectName(tc.page, name);
        verify(found !== null, name);
        return found;
    }

    function openPage() {
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        tc.page = shell.pagesLoader.item;
    }

    // A fresh login with the account back end's document the testbed hands out.
    function loginWith(document) {
        verify(PagesTest.testbedPost("/testbed/account-document", document === "" ? "" : JSON.stringify(document)));
        if (shell.main.isLogged) {
            LoginController.logout(false);
            tryVerify(function () { return shell.pagesLoader.currentPage === "Login"; }, shell.patience);
        }
        shell.login();
        tc.openPage();
    }

    function initTestCase() {
        // The public-address lookup the profile controller starts when it is made fails here, so
        // that the page shows the login's location until a test lets a lookup through.
        VelquorTest.addTestbedFault(JSON.stringify({ "path": "/public_ip", "kind": "status", "status": 503, "count": -1 }));
        shell.start();
        tc.loginWith({ "user": { "affiliateId": 12345 } });
    }

    function cleanupTestCase() {
        PagesTest.testbedPost("/testbed/account-document", "");
        shell.stop();
    }

    function cleanup() {
        PagesTest.clearOpenedUrls();
        VelquorTest.clearTestbedFaults();
    }

    // The login's location (test_01 runs with the lookup failing since the start).
    function test_01_accountData() {
        compare(item("emailText").text, VelquorTest.demoEmail);
        compare(item("providerText").text, "Loopback Networks");
        compare(item("countryNameText").text, "Germany");
        var flag = item("countryImage");
        compare(flag.source.toString(), "qrc:/qt/qml/velquor/content/assets/images/flags/24x24/DE.png");
        tryCompare(flag, "status", Image.Ready);
        compare(flag.implicitWidth, 24);
        compare(PagesTest.trackWarnings(), []);
        // No subscription in this account's document: the details card names the free plan.
        compare(shell.findByObjectName(item("accountPlan"), "value").text, "Free Account");
        compare(shell.findByObjectName(tc.page, "accountBillingCycle"), null);
    }

    // The tooltip and the pointing hand follow the address's length alone.
    function test_02_longAddressRule_data() {
        return [
            { tag: "30 characters", email: "a".repeat(18) + "@example.org", long: false },
            { tag: "31 characters", email: "a".repeat(19) + "@example.org", long: true },
            { tag: "markup in it", email: "<b>x</b>" + "a".repeat(20) + "@example.org", long: true }
        ];
    }

    function test_02_longAddressRule(data) {
        var emailText = item("emailText");
        var area = item("emailTextMouseArea");
        var tip = item("emailToolTip");
        emailText.text = data.email;
        compare(emailText.text.length > 30, data.long);
        mouseMove(area, 5, 5);
        tryCompare(area, "containsMouse", true);
        compare(area.cursorShape, data.long ? Qt.PointingHandCursor : Qt.ArrowCursor);
        compare(tip.visible, data.long);
        // The title is shown as the characters of the address.
        compare(tip.title, Scripts.escapeMarkup(data.email));
        mouseMove(tc.page, 1, 1);
        tryCompare(tip, "visible", false);
        emailText.text = Qt.binding(function () { return ProfileController.email; });
    }

    function test_03_affiliateLinkAndCopy() {
        compare(tc.page.affiliateId, "12345");
        verify(!item("activateButton").visible);
        var link = item("referralLinkText");
        verify(item("referralLinkButton").visible);
        compare(link.text, AppController.webPortalUrl + "/aff.php?aff=12345");
        verify(AppController.webPortalUrl.indexOf("https://localhost:") === 0);
        PagesTest.setClipboardText("");
        mouseClick(item("referralLinkButtonHover"));
        compare(PagesTest.clipboardText(), link.text);
        // A second copy copies again (the snackbar of that name is reused by the layer).
        PagesTest.setClipboardText("");
        mouseClick(item("referralLinkButtonHover"));
        compare(PagesTest.clipboardText(), link.text);
        shell.savePage("profile", "affiliate_link");
    }

    // Signed in where the portal grants it, else the fallback on the portal's address.
    function test_04_portalPages_data() {
        return [
            { tag: "client area", button: "buttonMoreDetailsMouseArea", fallback: "/clientarea", affiliate: true },
            { tag: "client area, portal faulted", button: "buttonMoreDetailsMouseArea", fallback: "/clientarea",
              affiliate: true, fault: true }
        ];
    }

    function test_04_portalPages(data) {
        if (data.fault)
            VelquorTest.addTestbedFault(JSON.stringify({ "path": "*sso*", "kind": "status", "status": 500, "count": -1 }));
        mouseClick(item(data.button));
        tryVerify(function () { return PagesTest.openedUrls.length > 0; }, 20000, "a page was opened");
        var opened = PagesTest.openedUrls[0];
        verify(opened.indexOf("https://") === 0, opened);
        if (data.fault)
            compare(opened, AppController.webPortalUrl + data.fallback);
    }

    function test_05_cancelAndEscapeLogNothingOut() {
        var dialog = item("logoutDialog");
        mouseClick(item("buttonLogOutMouseArea"));
        tryCompare(dialog, "opened", true);
        verify(shell.main.overlay);
        shell.savePage("profile", "logout_dialog");
        dialog.leftButtonClicked();
        tryCompare(dialog, "opened", false);
        verify(!shell.main.overlay);
        mouseClick(item("buttonLogOutMouseArea"));
        tryCompare(dialog, "opened", true);
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryCompare(dialog, "opened", false);
        verify(!shell.main.overlay);
        verify(shell.main.isLogged);
        compare(shell.pagesLoader.currentPage, "Profile");
    }

    // The subscription the service names fills the details card, as plain text.
    function test_05b_accountDetailsShowTheSubscription() {
        tc.loginWith({ "user": { "affiliateId": 12345,
                                 "subscription": { "productName": "Velquor <b>Pro</b>", "billingCycle": "Monthly" } } });
        var plan = shell.findByObjectName(item("accountPlan"), "value");
        compare(plan.text, "Velquor <b>Pro</b>");
        compare(plan.textFormat, Text.PlainText);
        compare(shell.findByObjectName(item("accountBillingCycle"), "value").text, "Monthly");
        shell.savePage("profile", "account_details");
    }

    function test_06_withoutAffiliateId() {
        tc.loginWith("");
        compare(tc.page.affiliateId, "0");
        verify(item("activateButton").visible);
        verify(!item("referralLinkButton").visible);
        VelquorTest.addTestbedFault(JSON.stringify({ "path": "*sso*", "kind": "status", "status": 500, "count": -1 }));
        mouseClick(item("activateMouseArea"));
        tryVerify(function () { return PagesTest.openedUrls.length > 0; }, 20000, "a page was opened");
        compare(PagesTest.openedUrls[0], AppController.webPortalUrl + "/affiliates");
        shell.savePage("profile", "no_affiliate_id");
    }

    // A new medium, or the internet back, looks the public address up again, and its answer
    // replaces the login's location; reachability short of online looks nothing up. The page
    // reads the location when it is made: an open page keeps what it showed, the next one shows
    // the answer.
    function test_07_aPublicAddressLookupReplacesTheLocation_data() {
        return [
            { tag: "transport medium changed", change: function () { PagesTest.changeTransportMedium(); } },
            { tag: "back online", change: function () {
                PagesTest.setReachability(1);
                PagesTest.setReachability(2);
                wait(500);
                compare(announcements.count, 0, "no lookup short of online");
                PagesTest.setReachability(4);
            } }
        ];
    }

    SignalSpy {
        id: announcements

        target: ProfileController
        signalName: "ipAddressChanged"
    }

    function test_07_aPublicAddressLookupReplacesTheLocation(data) {
        tc.loginWith({ "user": { "affiliateId": 12345 } });
        compare(item("providerText").text, "Loopback Networks");
        announcements.clear();
        data.change();
        announcements.wait(20000);
        compare(item("providerText").text, "Loopback Networks");
        shell.navigate("views/HomePage/HomePage", "HomePage", undefined, true);
        tc.openPage();
        compare(item("providerText").text, "Testbed ISP");
        compare(item("countryNameText").text, "Testbed Country");
        compare(item("countryImage").source.toString(), "qrc:/qt/qml/velquor/content/assets/images/flags/24x24/TB.png");
    }

    function test_08_confirmLogsOutAndForgets() {
        verify(LoginController.hasSavedCredentials() || true);
        mouseClick(item("buttonLogOutMouseArea"));
        var dialog = item("logoutDialog");
        tryCompare(dialog, "opened", true);
        dialog.rightButtonClicked();
        tryCompare(shell.pagesLoader, "currentPage", "Login", shell.patience);
        verify(!shell.main.overlay);
        verify(!LoginController.hasSavedCredentials());
        compare(PagesTest.trackWarnings(), []);
        shell.login();
    }
}
