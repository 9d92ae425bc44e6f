import QtQuick
import QtTest
import velquor
import VelquorTest
import AccountMessagesTest
import "../../support"
import "../../support/lookups.js" as Lookups
import "inbox_rows.js" as InboxRows
import "qrc:/qt/qml/velquor/content/components/InboxPopup/NotificationIcons.js" as NotificationIcons

// The inbox drawer and the full-screen queue over the real receiver against the testbed's inbox:
// the queue after the login (send type in any case, order, paging, Escape then a sync), the
// drawer's loading, list, detail, failures and retry, and hostile messages shown as text.
TestCase {
    id: tc

    name: "Messages"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function message(id, sendType, title, body, extra) {
        var m = {
            "id": id,
            "slug": "m" + id,
            "priority": "normal",
            "send_type_channel": "INBOX",
            "send_type_slug": sendType,
            "icon": "update",
            "primary_action": { "type": "no_action" },
            "dismiss_action": null,
            // Later ids are newer: a sync asks only for what is newer than it has.
            "first_published_at": new Date(Date.now() + id * 60000).toISOString(),
            "default_locale": {
                "locale": "en_US",
                "title": title,
                "short_description": "About " + id,
                "key_schema_fill": { "body_text": body, "cta_text": "Open" }
            },
            "available_locales": []
        };
        for (var key in extra)
            m[key] = extra[key];
        return m;
    }

    function stack() {
        var loader = shell.findByObjectName(shell.main, "fullscreenModalStackLoader");
        return loader ? loader.item : null;
    }

    // Relative luminance of a colour, as contrast ratios count it.
    function luminance(c) {
        const channel = v => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4);
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    }

    function drawer() {
        return shell.main.navbarLoaderItem.item.inbox;
    }

    function inbox() {
        return [
            tc.message(11, "INBOX-Fullscreen-Modal", "First <b>full</b> screen", "**Hello** <img src=\"file:///etc/passwd\"> ![x](http://example.org/x.png)", {}),
            tc.message(12, "inbox-fullscreen-modal", "Second full screen", "Second body", {}),
            tc.message(13, "inbox", "A drawer message", "Drawer body", {}),
            tc.message(14, "inbox", "<img src=\"file:///etc/passwd\">Hostile", "<script>x</script>[click](javascript:alert(1))",
                       { "primary_action": { "type": "switch_page", "target": "../Login/Login" } })
        ];
    }

    function initTestCase() {
        verify(PagesTest.setInbox({ "messages": tc.inbox(), "inactive": [] }));
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        PagesTest.setInbox({ "messages": [], "inactive": [] });
        shell.stop();
    }

    function cleanup() {
        VelquorTest.clearTestbedFaults();
        compare(PagesTest.trackWarnings(), [], "every event passes the checker");
    }

    function test_01_theQueueAfterTheLogin() {
        tryVerify(function () { return tc.stack() && tc.stack().totalCount === 2; }, 30000, "two full-screen messages queued");
        var s = tc.stack();
        // In the list's order, whatever the letter case of the send type.
        var expected = [];
        for (var row = 0; row < notificationsReceiver.model.rowCount(); ++row) {
            var id = notificationsReceiver.model.get(row).id;
            if (id === 11 || id === 12)
                expected.push(id);
        }
        compare(s.queue.map(function (e) { return e.id; }), expected);
        tryVerify(function () { return s.modal.opened; });
        tryVerify(function () { return s.currentItem.bodyText !== ""; }, 20000, "the first detail arrived");
        // The body comes in its safe form: no markup, no picture.
        verify(s.currentItem.bodyText.indexOf("<img") < 0, s.currentItem.bodyText);
        verify(!/(^|[^\\])!\[/.test(s.currentItem.bodyText), s.currentItem.bodyText);
        compare(s.modal.notifTitle, "First <b>full</b> screen");
        shell.savePicture("fullscreen", "loaded_with_paging");
        s.modal.nextClicked();
        compare(s.currentIndex, 1);
        tryVerify(function () { return s.currentItem.bodyText !== ""; }, 20000, "the second detail arrived");
        s.modal.previousClicked();
        compare(s.currentIndex, 0);
    }

    // Escape ends the queue; it is no click on Close, and none is reported. The next sync finds
    // nothing new to show.
    function test_02_escapeEndsTheQueue() {
        var s = tc.stack();
        verify(s.modal.opened);
        PagesTest.recordEvents();
        VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        tryCompare(s.modal, "opened", false);
        compare(s.totalCount, 0);
        compare(s.currentItem, null);
        wait(100);
        compare(PagesTest.events(TrackReasons.APP_MODAL_INBOX_NOTIFICATION_CLOSE_CLICKED), [], "no Close reported");
        verify(PagesTest.fetchMessages());
        wait(200);
        compare(s.totalCount, 0, "messages queued before are not offered again");
    }

    function test_03_aFailedDetailShowsTheErrorState() {
        var s = tc.stack();
        // A fresh queue over the same messages, as after the next login.
        s.queuedIds = {};
        notificationsReceiver.markAllRead();
        PagesTest.setInbox({ "messages": [tc.message(21, "inbox-fullscreen-modal", "Gone", "x", {})], "inactive": [] });
        VelquorTest.addTestbedFault(JSON.stringify({ "path": "/v2/inbox/messages/21", "kind": "status", "status": 404, "count": -1 }));
        verify(PagesTest.fetchMessages());
        tryVerify(function () { return s.totalCount === 1; }, 20000);
        tryVerify(function () { return s.currentItem.hasError; }, 20000, "the detail failed");
        compare(s.currentItem.errorReason, "http_client");
        compare(s.modal.hasError, true);
        shell.savePicture("fullscreen", "error");
        VelquorTest.clearTestbedFaults();
        s.modal.retryClicked();
        tryVerify(function () { return !s.currentItem.hasError && s.currentItem.bodyText !== ""; }, 20000, "the retry loaded it");
        s.modal.closeClicked();
        tryCompare(s.modal, "opened", false);
        PagesTest.setInbox({ "messages": tc.inbox().concat([tc.message(21, "inbox-fullscreen-modal", "Gone", "x", {})]), "inactive": [] });
    }

    function openDrawer() {
        var d = tc.drawer();
        d.minLoadingMs = 10;
        shell.main.navbarLoaderItem.item.openInboxPopup();
        tryVerify(function () { return d.opened && !d.listLoading; }, 20000, "the drawer listed its messages");
        return d;
    }

    function test_04_drawerListAndDetail() {
        var d = tc.openDrawer();
        verify(d.list.count >= 3);
        shell.savePicture("inbox", "list");
        // The hostile title is shown as its characters.
        var row = -1;
        for (var i = 0; i < d.list.count; ++i) {
            if (notificationsReceiver.model.get(i).id === 14)
                row = i;
        }
        verify(row >= 0);
        d.selectNotification(row);
        tryVerify(function () { return !d.detailLoading; }, 20000);
        compare(d.detailErrorReason, "");
        compare(d.selectedNotification.notifTitle, "<img src=\"file:///etc/passwd\">Hostile");
        verify(d.selectedNotification.notifBodyText.indexOf("<script>") < 0);
        // Its link (inert) reads at least as plainly as the text around it on the dark surface.
        var pieces = [];
        tryVerify(function () {
            pieces = Lookups.findAllInPopups(d, "markdownPiece");
            return pieces.length > 0;
        });
        for (const piece of pieces)
            verify(tc.luminance(piece.linkColor) >= tc.luminance(piece.color), "link colour " + piece.linkColor);
        shell.savePicture("inbox", "detail");
        // Its action names a page outside the allow-list: nothing is opened.
        d.handleCtaClicked();
        compare(shell.pagesLoader.currentPage, "HomePage");
        tryCompare(d, "opened", false);
    }

    function test_05_drawerDetailFailures_data() {
        return [
            { tag: "404", fault: { "kind": "status", "status": 404 }, reason: "http_client" },
            { tag: "500", fault: { "kind": "status", "status": 500 }, reason: "http_server" },
            { tag: "no id", fault: { "kind": "wrong_content", "value": "{\"data\":{\"title\":\"x\"}}" }, reason: "malformed" }
        ];
    }

    function test_05_drawerDetailFailures(data) {
        var d = tc.openDrawer();
        var fault = Object.assign({ "path": "/v2/inbox/messages/13", "count": -1 }, data.fault);
        VelquorTest.addTestbedFault(JSON.stringify(fault));
        var row = -1;
        for (var i = 0; i < d.list.count; ++i) {
            if (notificationsReceiver.model.get(i).id === 13)
                row = i;
        }
        d.selectNotification(row);
        tryVerify(function () { return !d.detailLoading; }, 20000);
        compare(d.detailErrorReason, data.reason);
        if (data.reason !== "http_client") {
            const texts = VelquorTest.visibleTexts(shell.main);
            verify(texts.indexOf("Oops, something went wrong...") >= 0, JSON.stringify(texts));
        }
        if (data.reason === "http_server")
            shell.savePicture("inbox", "detail_error");
        VelquorTest.clearTestbedFaults();
        d.retryDetail();
        tryVerify(function () { return !d.detailLoading; }, 20000);
        compare(d.detailErrorReason, "");
        d.requestClose("x_button");
        tryCompare(d, "opened", false);
    }

    function test_06_markAllRead() {
        var d = tc.openDrawer();
        notificationsReceiver.markAllRead();
        compare(notificationsReceiver.model.unreadCount, 0);
        verify(!d.canMarkAllAsRead);
        d.requestClose("x_button");
        tryCompare(d, "opened", false);
    }

    // Under the open drawer the home page is drawn from a picture of it and the drawer's surface
    // is opaque inside its rounded corners. The window looks as it does with the drawer's surface
    // blended whole and, where the page stands on whole pixels (the large size; the small one
    // puts it at a half pixel, where the picture is filtered), as with the page drawn live.
    function test_08_theCoveredPageLooksAsDrawnLive_data() {
        return [
            { tag: "large", scale: 1, pageAsLive: true },
            { tag: "small", scale: 0.75, pageAsLive: false }
        ];
    }

    function test_08_theCoveredPageLooksAsDrawnLive(data) {
        shell.setScale(data.scale);
        // The side bar takes its width for the scale in an animation, and moves the page and the
        // navigation bar (the drawer's parent) with it.
        var sidebar = shell.find("sidebarLoader");
        tryVerify(function () {
            return sidebar.width === (sidebar.item.state === "close" ? 76 : 220) * shell.main.resizeAspectRatio;
        }, 5000, "the side bar's width for the scale");
        var d = tc.openDrawer();
        var home = shell.pagesLoader.item;
        verify(home.covered && home.layer.enabled, "the page behind the drawer is drawn from its picture");
        var core = shell.findByObjectName(d.background, "drawerSurfaceCore");
        verify(core && core.visible);
        var dir = VelquorTest.artifactsDir("pages/inbox") + "/";
        var name = "over_home_" + data.tag;
        shell.savePicture("inbox", name);
        core.visible = false;
        shell.savePicture("inbox", name + "_blended_surface");
        home.layer.enabled = false;
        shell.savePicture("inbox", name + "_live");
        // The page's own condition again, which the assignment above replaced: covered, or
        // sliding in.
        home.layer.enabled = Qt.binding(function () { return home.covered || home.sliding; });
        core.visible = true;
        // Each compared where it is drawn: the drawer, the page. Blending rounds a premultiplied
        // picture by one step now and then.
        var drawerArea = d.background.mapToItem(null, 0, 0, d.background.width, d.background.height);
        var surface = PagesTest.imageDifference(dir + name + ".png", dir + name + "_blended_surface.png", 2, drawerArea);
        compare(surface.pixels, 0, "pixels the opaque surface changes (largest difference " + surface.largest + ")");
        if (data.pageAsLive) {
            // Around the window's bottom-right corner, which the page's own rounded fill in its
            // picture draws a second time over the window's (its transparency shows it).
            var pageArea = home.mapToItem(null, 0, 0, home.width, home.height);
            var corner = shell.main.radiusWindow;
            var areas = [Qt.rect(pageArea.x, pageArea.y, pageArea.width, pageArea.height - corner),
                         Qt.rect(pageArea.x, pageArea.y + pageArea.height - corner, pageArea.width - corner, corner)];
            for (var i = 0; i < areas.length; ++i) {
                var live = PagesTest.imageDifference(dir + name + ".png", dir + name + "_live.png", 2, areas[i]);
                compare(live.pixels, 0, "pixels the page's picture changes (largest difference " + live.largest + ")");
            }
        }
        d.requestClose("x_button");
        tryVerify(function () { return !home.layer.enabled; }, 5000, "the page is drawn live once the drawer has closed");
        shell.setScale(1);
    }

    // Each type's mark, and the announcement mark any other type gets, is a glyph the shipped
    // icon fonts draw: none shows as a box.
    function test_09_everyTypesMarkIsDrawn() {
        var codes = [];
        for (const type of ["important", "update", "support", "announcement", "unknown"])
            codes.push(NotificationIcons.iconForNotification(type).charCodeAt(0).toString(16));
        compare(codes, ["f071", "e630", "f590", "e20a", "e20a"]);
        compare(VelquorTest.missingGlyphs(shell.main.fontAwesome, codes), []);
    }

    // Each opening asks the service which listed messages were withdrawn as the drawer starts to
    // slide in, not once it is in place, and asks once: the loading block shows once and gives
    // way to the list only after the answer, without the withdrawn message, whether the answer
    // comes while the drawer slides in or after it.
    function test_10_theListWaitsForTheWithdrawnCheck_data() {
        return [
            { tag: "answer while sliding in", withdrawn: 13, delayMs: 0 },
            { tag: "answer after the slide", withdrawn: 14, delayMs: 600 }
        ];
    }

    function test_10_theListWaitsForTheWithdrawnCheck(data) {
        var d = tc.drawer();
        if (d.visible) {
            d.close();
            tryCompare(d, "visible", false);
        }
        d.minLoadingMs = 10;
        verify(InboxRows.rowOf(notificationsReceiver.model, data.withdrawn) >= 0);
        verify(PagesTest.setInbox({ "messages": tc.inbox(), "inactive": [data.withdrawn] }));
        if (data.delayMs > 0)
            VelquorTest.addTestbedFault(JSON.stringify({ "path": "/v2/inbox/inactive", "kind": "delay", "ms": data.delayMs, "count": -1 }));
        var checks = [];
        var blocks = [];
        function checking(loading) {
            if (loading)
                checks.push({ "opened": d.opened });
        }
        function block() {
            blocks.push({ "loading": d.listLoading, "answered": !notificationsReceiver.drawerLoading,
                          "withdrawnListed": InboxRows.rowOf(notificationsReceiver.model, data.withdrawn) >= 0 });
        }
        notificationsReceiver.drawerLoadingChanged.connect(checking);
        d.listLoadingChanged.connect(block);
        shell.main.navbarLoaderItem.item.openInboxPopup();
        tryVerify(function () { return d.opened && !d.listLoading; }, 20000, "the drawer listed its messages");
        notificationsReceiver.drawerLoadingChanged.disconnect(checking);
        d.listLoadingChanged.disconnect(block);
        compare(checks.length, 1, "checks in one opening");
        verify(checks[0].opened, "the check leaves once the drawer is in place, after its viewed report");
        compare(blocks.map(function (b) { return b.loading; }), [true, false], "the loading block showed once");
        verify(blocks[1].answered, "the list waited for the answer");
        compare(blocks[1].withdrawnListed, false, "the list showed without the withdrawn message");
        compare(InboxRows.rowOf(notificationsReceiver.model, data.withdrawn), -1);
        d.requestClose("x_button");
        tryCompare(d, "visible", false);
        PagesTest.setInbox({ "messages": tc.inbox(), "inactive": [] });
    }

    function test_07_theDebugQueueNeedsNoNetwork() {
        var debugStack = tc.stack();
        debugStack.isDebugModeModal = true;
        debugStack.start();
        compare(debugStack.totalCount, 3);
        compare(debugStack.queue.map(function (e) { return e.id; }), [509, 507, 505]);
        for (var i = 0; i < debugStack.queue.length; ++i)
            verify(debugStack.queue[i].image.indexOf("qrc:/") === 0);
        tryVerify(function () { return debugStack.modal.opened; });
        shell.savePicture("fullscreen", "debug_image_first");
        debugStack.modal.nextClicked();
        shell.savePicture("fullscreen", "debug_image_last");
        debugStack.modal.closeClicked();
        tryCompare(debugStack.modal, "opened", false);
        debugStack.isDebugModeModal = false;
    }
}
