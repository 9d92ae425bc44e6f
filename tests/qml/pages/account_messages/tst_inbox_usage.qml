import QtQuick
import QtTest
import VelquorFrames
import velquor
import VelquorTest
import AccountMessagesTest
import "../../support"
import "inbox_rows.js" as InboxRows

// The inbox drawer's reports over the real receiver against the testbed's inbox: how and from
// which view each drawer session ended, the impressions of the messages the list showed (only
// after their dwell on screen, once per opening), and a body far longer than the views lay out.
// A message body laid out in pieces looks as it does in one text.
TestCase {
    id: tc

    name: "InboxUsage"
    when: windowShown
    width: 1300
    height: 1050

    readonly property int longBodyId: 440

    ShellHarness {
        id: shell

        testCase: tc
    }

    function message(id, body) {
        return {
            "id": id,
            "slug": "usage" + id,
            "priority": "normal",
            "send_type_channel": "INBOX",
            "send_type_slug": "inbox",
            "icon": "announcement",
            "primary_action": { "type": "no_action" },
            "dismiss_action": null,
            // Later ids are newer.
            "first_published_at": new Date(Date.now() - 3600000 + id * 1000).toISOString(),
            "default_locale": {
                "locale": "en_US",
                "title": "Message " + id,
                "short_description": "About message " + id,
                "key_schema_fill": { "body_text": body, "cta_text": "Open" }
            },
            "available_locales": []
        };
    }

    function longBody() {
        var text = "# A long letter\n\n";
        for (var i = 0; text.length < 200000; ++i)
            text += "Paragraph " + i + " of a very long letter, with **bold** words and a [link](https://example.org).\n\n";
        return text + "<img src=\"file:///etc/passwd\"> the end";
    }

    function drawer() {
        return shell.main.navbarLoaderItem.item.inbox;
    }

    function closeEvents() {
        return PagesTest.events(TrackReasons.INBOX_DRAWER_CLOSE_CLICKED);
    }

    function impressions() {
        return PagesTest.events(TrackReasons.INBOX_LIST_NOTIFICATION_IMPRESSION_VIEWED);
    }

    function impressionsOf(id) {
        return tc.impressions().filter(function (e) { return e.props.rcm_message_id === id; });
    }

    // Model rows whose item shows at least one pixel inside the list.
    function rowsInView() {
        var list = tc.drawer().list;
        var rows = [];
        for (var row = 0; row < list.count; ++row) {
            var item = list.itemAtIndex(row);
            if (item && item.y + item.height > list.contentY && item.y < list.contentY + list.height)
                rows.push(row);
        }
        return rows;
    }

    function openDrawer() {
        var d = tc.drawer();
        shell.main.navbarLoaderItem.item.openInboxPopup();
        tryVerify(function () { return d.opened && !d.listLoading; }, 20000, "the drawer listed its messages");
        return d;
    }

    function closeDrawer() {
        var d = tc.drawer();
        if (d.opened || d.visible) {
            d.close();
            tryVerify(function () { return !d.visible; });
        }
    }

    function openMessage(row) {
        var d = tc.drawer();
        d.selectNotification(row);
        tryVerify(function () { return !d.detailLoading; }, 20000, "the message arrived");
        compare(d.detailErrorReason, "");
        tryVerify(function () { return tc.detailPart("detailCloseArea") !== null; });
        // A message that arrives at once is made but not laid out until the next frame: its
        // footer's button still lies over the header then.
        shell.waitForIdle();
    }

    function detailPart(name) {
        var loader = shell.findByObjectName(tc.drawer().contentItem, "detailLoader");
        return loader && loader.item ? shell.findByObjectName(loader.item, name) : null;
    }

    function initTestCase() {
        var messages = [];
        for (var id = 401; id <= 430; ++id)
            messages.push(tc.message(id, "Body of message " + id));
        messages.push(tc.message(tc.longBodyId, tc.longBody()));
        verify(PagesTest.setInbox({ "messages": messages, "inactive": [] }));
        shell.start();
        shell.login();
        tryVerify(function () { return InboxRows.rowOf(notificationsReceiver.model, 401) >= 0 && InboxRows.rowOf(notificationsReceiver.model, tc.longBodyId) >= 0; }, 30000, "the inbox was listed");
        // Two read messages among the first rows, which keep the service's order (oldest first
        // here), whatever the cases before have opened.
        notificationsReceiver.markRead(notificationsReceiver.model.get(1).id);
        notificationsReceiver.markRead(notificationsReceiver.model.get(3).id);
        verify(notificationsReceiver.model.get(1).read && notificationsReceiver.model.get(3).read);
        PagesTest.recordEvents();
    }

    function cleanupTestCase() {
        PagesTest.setInbox({ "messages": [], "inactive": [] });
        shell.stop();
    }

    function init() {
        tc.drawer().minLoadingMs = 10;
        PagesTest.clearEvents();
        PagesTest.clearLog();
    }

    function cleanup() {
        tc.closeDrawer();
        compare(PagesTest.trackWarnings(), [], "every event passes the checker");
    }

    function test_1_closeTriggers_data() {
        return [
            { tag: "header close glyph", opens: 0, how: "headerClose", method: "x_button", view: "list" },
            { tag: "detail close glyph", opens: 1, how: "detailClose", method: "x_button", view: "detail" },
            { tag: "call to action", opens: 1, how: "cta", method: "outside_click", view: "detail" },
            { tag: "Escape on the list", opens: 0, how: "escape", method: "outside_click", view: "list" },
            { tag: "Escape on a message", opens: 1, how: "escape", method: "outside_click", view: "detail" },
            { tag: "press outside", opens: 0, how: "outside", method: "outside_click", view: "list" },
            { tag: "navigation bar", opens: 0, how: "navbar", method: "outside_click", view: "list" },
            { tag: "one message opened twice", opens: 2, how: "headerClose", method: "x_button", view: "list" }
        ];
    }

    function test_1_closeTriggers(data) {
        var d = tc.openDrawer();
        var viewed = PagesTest.events(TrackReasons.INBOX_DRAWER_VIEWED);
        compare(viewed.length, 1);
        compare(viewed[0].props, { "screen_name": "inbox", "message_unread_count": d.unreadCount,
                                   "message_total_count": notificationsReceiver.model.rowCount() });
        for (var i = 0; i < data.opens; ++i) {
            tc.openMessage(0);
            // A second opening goes back to the list first.
            if (data.opens > 1) {
                mouseClick(tc.detailPart("detailBackArea"));
                tryVerify(function () { return d.selectedNotification === null; });
            }
        }
        if (data.how === "headerClose") {
            mouseClick(shell.findByObjectName(d.contentItem, "inboxCloseArea"));
        } else if (data.how === "detailClose") {
            mouseClick(tc.detailPart("detailCloseArea"));
        } else if (data.how === "cta") {
            mouseClick(tc.detailPart("detailCta"));
        } else if (data.how === "escape") {
            VelquorTest.keyClick(shell.main, Qt.Key_Escape);
        } else if (data.how === "outside") {
            // The navigation bar left of the drawer, on its empty stretch before the bell.
            var bell = shell.findByObjectName(shell.main.navbarLoaderItem.item, "bellButtonContainer");
            var spot = bell.mapToItem(shell.main.contentItem, 0, bell.height / 2);
            var drawerLeft = d.parent.mapToItem(shell.main.contentItem, d.x, 0).x;
            mouseClick(shell.main.contentItem, Math.min(spot.x, drawerLeft) - 40, spot.y);
        } else {
            shell.main.navbarLoaderItem.item.closeInboxPopup();
        }
        tryVerify(function () { return tc.closeEvents().length === 1; }, 10000, "the session was reported");
        var props = tc.closeEvents()[0].props;
        compare(props.screen_name, "inbox");
        compare(props.dismiss_method, data.method);
        compare(props.active_view_on_dismiss, data.view);
        compare(props.message_opened_count, data.opens);
        compare(props.message_unread_count, d.unreadCount);
        compare(props.message_total_count, notificationsReceiver.model.rowCount());
        // The exit transition is part of the session.
        verify(props.drawer_session_duration_ms >= 80, "session of " + props.drawer_session_duration_ms + " ms");
        // The next opening starts on the list, whatever this one ended on.
        compare(d.selectedNotification, null);
        compare(shell.pagesLoader.currentPage, "HomePage");
    }

    // An item counts as seen after its dwell inside the list while the list shows: not under the
    // loading block, not under a message, and again in full after it left the list.
    function test_2_impressions() {
        var d = tc.drawer();
        d.minLoadingMs = 800;
        var listShownAt = 0;
        function shown() {
            if (!d.listLoading && listShownAt === 0)
                listShownAt = Date.now();
        }
        d.listLoadingChanged.connect(shown);
        tc.openDrawer();
        d.listLoadingChanged.disconnect(shown);
        verify(listShownAt > 0);
        var visibleRows = tc.rowsInView();
        verify(visibleRows.length >= 3 && visibleRows.length < d.list.count, "rows in view: " + visibleRows.length);
        tryVerify(function () { return tc.impressions().length === visibleRows.length; }, 10000, "each row in view was seen");
        var seen = tc.impressions();
        for (var i = 0; i < visibleRows.length; ++i) {
            var record = notificationsReceiver.model.get(visibleRows[i]);
            var events = tc.impressionsOf(record.id);
            compare(events.length, 1, "one impression of " + record.id);
            compare(events[0].props, { "screen_name": "inbox", "rcm_message_slug": record.slug, "rcm_message_id": record.id,
                                       "position_in_list": visibleRows[i] + 1, "message_unread": !record.read });
            verify(events[0].at - listShownAt >= 480, "seen " + (events[0].at - listShownAt) + " ms after the list showed");
        }
        compare(tc.impressionsOf(notificationsReceiver.model.get(0).id)[0].props.position_in_list, 1);
        verify(seen.some(function (e) { return e.props.message_unread === false; }), "a read message is reported as read");

        // Scrolled away before its dwell, a row is not seen; back in view it needs the whole dwell
        // again. A longer dwell leaves room for a slow machine.
        var row = 24;
        var id = notificationsReceiver.model.get(row).id;
        d.list.positionViewAtIndex(row, ListView.Beginning);
        d.list.itemAtIndex(row).impressionDwellMs = 2000;
        var inAt = Date.now();
        tryVerify(function () { return Date.now() - inAt >= 600; });
        d.list.positionViewAtBeginning();
        var outAt = Date.now();
        if (outAt - inAt >= 1900)
            skip("the machine took " + (outAt - inAt) + " ms to scroll away");
        tryVerify(function () { return Date.now() - inAt >= 2300; });
        compare(tc.impressionsOf(id).length, 0, "left the list before its dwell");
        d.list.positionViewAtIndex(row, ListView.Beginning);
        d.list.itemAtIndex(row).impressionDwellMs = 2000;
        var backAt = Date.now();
        tryVerify(function () { return tc.impressionsOf(id).length === 1; }, 10000, "seen after a whole dwell back in the list");
        verify(tc.impressionsOf(id)[0].at - backAt >= 1950, "seen " + (tc.impressionsOf(id)[0].at - backAt) + " ms after it came back");

        // The rows seen first are in the list again: they stay silent.
        d.list.positionViewAtBeginning();
        var againAt = Date.now();
        tryVerify(function () { return Date.now() - againAt >= 700; });
        for (var r = 0; r < visibleRows.length; ++r)
            compare(tc.impressionsOf(notificationsReceiver.model.get(visibleRows[r]).id).length, 1);

        // A message opened at once covers the rows that have just come into view.
        var middle = 12;
        d.list.positionViewAtIndex(middle, ListView.Beginning);
        var covered = tc.rowsInView().filter(function (r) { return tc.impressionsOf(notificationsReceiver.model.get(r).id).length === 0; });
        verify(covered.length > 0);
        d.selectNotification(0);
        var detailAt = Date.now();
        tryVerify(function () { return !d.detailLoading; }, 20000);
        tryVerify(function () { return Date.now() - detailAt >= 800; });
        for (var c = 0; c < covered.length; ++c)
            compare(tc.impressionsOf(notificationsReceiver.model.get(covered[c]).id).length, 0, "nothing seen under a message");
        d.closeDetail();
        var listAgainAt = Date.now();
        var lastCovered = notificationsReceiver.model.get(covered[covered.length - 1]).id;
        tryVerify(function () { return tc.impressionsOf(lastCovered).length === 1; }, 10000);
        verify(tc.impressionsOf(lastCovered)[0].at - listAgainAt >= 480);

        // The next opening reports again what the last one did.
        var first = notificationsReceiver.model.get(0).id;
        d.requestClose("x_button");
        tryVerify(function () { return !d.visible; });
        d.list.positionViewAtBeginning();
        tc.openDrawer();
        tryVerify(function () { return tc.impressionsOf(first).length === 2; }, 10000, "seen again in a new opening");
    }

    // Scrolled through stop by stop, the list takes up the rows that scroll out for the rows that
    // scroll in: each message shown at a stop is seen once, with its own place in the list, and
    // no message is seen that no stop showed.
    function test_2_impressionsWhileScrolling() {
        var d = tc.drawer();
        d.list.positionViewAtBeginning();
        tc.openDrawer();
        var shown = {};
        var end = d.list.contentHeight - d.list.height;
        for (var y = d.list.contentY; ; y = Math.min(y + 240, end)) {
            d.list.contentY = y;
            var rows = tc.rowsInView();
            var ids = rows.map(function (r) { return notificationsReceiver.model.get(r).id; });
            for (var i = 0; i < rows.length; ++i)
                shown[ids[i]] = rows[i];
            tryVerify(function () {
                return ids.every(function (id) { return tc.impressionsOf(id).length === 1; });
            }, 10000, "the messages shown at " + y + " were seen");
            if (y >= end)
                break;
        }
        verify(Object.keys(shown).length === d.list.count, "the stops showed every message");
        var seen = tc.impressions();
        for (var k = 0; k < seen.length; ++k) {
            var props = seen[k].props;
            verify(shown[props.rcm_message_id] !== undefined, "message " + props.rcm_message_id + " was shown");
            compare(props.position_in_list, InboxRows.rowOf(notificationsReceiver.model, props.rcm_message_id) + 1, "the place of " + props.rcm_message_id);
            compare(tc.impressionsOf(props.rcm_message_id).length, 1, "message " + props.rcm_message_id + " seen once");
        }
        d.list.positionViewAtBeginning();
    }

    // A body ten times longer than the views lay out is cut with an ellipsis and laid out piece by
    // piece; what looked like markup shows as text.
    function test_3_aLongBody() {
        var d = tc.openDrawer();
        tc.openMessage(InboxRows.rowOf(notificationsReceiver.model, tc.longBodyId));
        var body = d.selectedNotification.notifBodyText;
        verify(body.length <= 20003, "cut to " + body.length);
        verify(body.endsWith("\u2026"), "ends with an ellipsis");
        verify(body.indexOf("<img") < 0);
        var view = tc.detailPart("detailBody");
        verify(view.pieceCount > 10, view.pieceCount + " pieces");
        verify(view.count === view.pieceCount);
        verify(view.contentHeight > view.height);
        shell.savePicture("inbox", "detail_long_body");
        view.positionViewAtEnd();
        tryVerify(function () { return view.itemAtIndex(view.count - 1) !== null; });
        verify(view.itemAtIndex(view.count - 1).text.endsWith("\u2026"));
        shell.savePicture("inbox", "detail_long_body_end");
    }

    Component {
        id: oneText

        Text {
            width: 600
            textFormat: Text.MarkdownText
            wrapMode: Text.WordWrap
            lineHeight: 1.5
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 11
        }
    }

    Component {
        id: piecesView

        MessageMarkdownView {
            width: 600
            interactive: false
            textPixelSize: 11
        }
    }

    // The home page behind the open drawer stands still: the optimize button's sweep and the
    // banners pause, and the window draws nothing while nobody touches it; with the drawer closed
    // both go on. Scrolled away from the bar, the page stops the sweep as well.
    function test_5_homeBehindStandsStill() {
        var sweep = shell.find("optimizeButton");
        var banners = shell.find("bannerCarousel");
        var pages = shell.find("swipeView");
        var page = sweep;
        while (page && page.flickable === undefined)
            page = page.parent;
        verify(page !== null);
        verify(sweep.visible, "the account has no recent app: the optimize button shows");
        verify(pages.count > 1, pages.count + " banners");
        var interval = banners.autoSwipeInterval;
        banners.autoSwipeInterval = 300;
        var frames = 0;
        function frame() {
            ++frames;
        }
        shell.main.frameSwapped.connect(frame);
        try {
            tryVerify(function () { return sweep.movingGradientAnimation; });
            var index = pages.currentIndex;
            tryVerify(function () { return pages.currentIndex !== index; }, 10000, "the banners advance on the page alone");
            verify(frames > 0);

            var d = tc.openDrawer();
            tryVerify(function () { return !d.syncLoading; }, 20000, "the drawer's check is done");
            // The rows in view count their dwell with one timer each; the last timer of a window
            // with nothing else running starts the animation clock once more as it ends, and that
            // gives every window one frame, with nothing changed. A pause in the drawer's frames
            // shorter than the dwell passes for rest, so the dwell ends first.
            var shownRows = tc.rowsInView().length;
            verify(shownRows > 0);
            tryVerify(function () { return tc.impressions().length === shownRows; }, 10000, "the rows in view were seen");
            compare(sweep.movingGradientAnimation, false, "no sweep behind the drawer");
            // A banner already on its way and the drawer's own entrance end first: the banner at
            // rest on its page (on a loaded machine its last frames can come after a long pause,
            // so a pause alone does not tell), then no frame for a while.
            tryVerify(function () {
                return pages.currentItem && pages.contentItem.contentX === pages.currentItem.x;
            }, 10000, "the banner comes to rest");
            index = pages.currentIndex;
            compare(shell.framesAtRest(400, 1500, 1, 10000)[0], 0, "frames drawn behind the still drawer");
            compare(pages.currentIndex, index, "the banners wait behind the drawer");

            tc.closeDrawer();
            tryVerify(function () { return sweep.movingGradientAnimation; }, 5000, "the sweep goes on");
            tryVerify(function () { return pages.currentIndex !== index; }, 10000, "the banners go on");

            banners.autoSwipeInterval = 600000;
            page.flickable.contentY = Math.min(sweep.height * 4, page.flickable.contentHeight - page.flickable.height);
            tryVerify(function () { return !sweep.movingGradientAnimation; }, 5000, "no sweep once the bar is scrolled away");
            page.flickable.contentY = 0;
            tryVerify(function () { return sweep.movingGradientAnimation; }, 5000, "the sweep again with the bar in view");
        } finally {
            shell.main.frameSwapped.disconnect(frame);
            banners.autoSwipeInterval = interval;
            page.flickable.contentY = 0;
        }
    }

    function test_4_piecesLookLikeOneText_data() {
        var sections = "";
        for (var i = 0; sections.length < 800; ++i)
            sections += "### Part " + i + "\n\nSome **bold** and *italic* words, a [link](https://example.org) and a list:\n\n- one\n- two\n\n";
        return [
            { tag: "sections", body: sections },
            { tag: "mixed blocks", body: ("# Title\n\nSome **bold** words that run long enough to wrap onto a second line in a narrow view, "
                                          + "and then some more words to wrap again.\n\n- one\n- two\n\n1. first\n2. second\n\n> quoted text\n\n"
                                          + "```\ncode\n\nmore code\n```\n\nAfter the code\n\n| a | b |\n|---|---|\n| 1 | 2 |\n\n"
                                          + "Sub\n===\n\nText with a [link](https://x.example) \\![picture](x) &lt;b>\n\n").repeat(2)
                                         + "End paragraph." }
        ];
    }

    function test_4_piecesLookLikeOneText(data) {
        var whole = createTemporaryObject(oneText, tc, { "text": data.body });
        var view = createTemporaryObject(piecesView, tc, { "x": 650, "markdown": data.body });
        view.height = whole.height;
        view.forceLayout();
        verify(view.pieceCount > 1, view.pieceCount + " pieces");
        compare(view.count, view.pieceCount, "every piece is laid out");
        // The pieces end where the text ends.
        compare(view.contentHeight, whole.height);
        Frames.waitForFrame(view);
        var a = grabImage(whole);
        var b = grabImage(view);
        compare(b.width, a.width);
        compare(b.height, a.height);
        verify(a.equals(b), "the pieces show what the text shows");
    }

    // The drawer's "viewed" report counts what the drawer opened on: the check for withdrawn
    // messages is asked for only after it, so a withdrawal that the service answers while the
    // drawer slides in does not reach the counts.
    function test_9_viewedCountsWhatTheDrawerOpenedOn() {
        var withdrawn = 430;
        var total = notificationsReceiver.model.rowCount();
        verify(InboxRows.rowOf(notificationsReceiver.model, withdrawn) >= 0);
        var unread = tc.drawer().unreadCount;
        var wasUnread = !notificationsReceiver.model.get(InboxRows.rowOf(notificationsReceiver.model, withdrawn)).read;
        verify(PagesTest.setInbox({ "messages": [], "inactive": [withdrawn] }));
        var d = tc.drawer();
        d.minLoadingMs = 10;
        mouseClick(shell.findByObjectName(shell.main.navbarLoaderItem.item, "bellMouseArea"));
        tryVerify(function () { return d.opened && !d.listLoading; }, 20000, "the drawer listed its messages");
        var viewed = PagesTest.events(TrackReasons.INBOX_DRAWER_VIEWED);
        compare(viewed.length, 1);
        compare(viewed[0].props.message_total_count, total, "the count the drawer opened on");
        compare(viewed[0].props.message_unread_count, unread);
        tryVerify(function () { return notificationsReceiver.model.rowCount() === total - 1; }, 20000,
                  "the withdrawn message goes after");
        compare(d.unreadCount, unread - (wasUnread ? 1 : 0));
    }
}
