import QtQuick
import QtQuick.Window
import QtTest
import BenchFloor
import velquor
import VelquorTest
import AccountMessagesTest
import "../../tests/qml/support"

// The message views' figures, printed as "FIGURE <name> <value> <unit>" lines. Runs that time
// frames wait in FrameCosts.waitUntil, an event loop that wakes for each event as the program's
// own does: tryVerify and wait sleep 10 ms between rounds of events, which every frame would pay.
TestCase {
    id: tc

    name: "MessageFigures"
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

    function percentile(values, fraction) {
        var sorted = values.slice().sort(function (a, b) { return a - b; });
        return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * fraction))];
    }

    // Scrolls `list` from its top by 40 px at each frame shown, `frames` times.
    function scrollFrames(list, frames) {
        list.contentY = -list.topMargin;
        shell.waitForIdle();
        var intervals = [];
        var steps = [];
        var last = 0;
        function frame() {
            var now = VelquorTest.nowNs();
            if (last !== 0)
                intervals.push((now - last) / 1e6);
            last = now;
            if (steps.length >= frames)
                return;
            list.contentY = Math.min(list.contentY + 40, list.contentHeight - list.height);
            steps.push((VelquorTest.nowNs() - now) / 1e6);
            shell.main.update();
        }
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(frame);
        shell.main.update();
        verify(FrameCosts.waitUntil(function () { return steps.length >= frames && intervals.length >= frames; }, 120000));
        shell.main.frameSwapped.disconnect(frame);
        var costs = FrameCosts.stop();
        return { "intervals": intervals, "steps": steps, "costs": costs };
    }

    // Asks for `frames` frames one after the other with nothing changed.
    function stillFrames(frames) {
        var count = 0;
        function frame() {
            if (++count < frames)
                shell.main.update();
        }
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(frame);
        shell.main.update();
        verify(FrameCosts.waitUntil(function () { return count >= frames; }, 120000));
        shell.main.frameSwapped.disconnect(frame);
        var costs = FrameCosts.stop();
        return costs;
    }

    // Frames the window shows by itself over `ms` milliseconds, nothing asked for: what the scene
    // behind keeps animating.
    function idleFramesPerSecond(ms) {
        shell.waitForIdle();
        var count = 0;
        function frame() {
            ++count;
        }
        shell.main.frameSwapped.connect(frame);
        var start = VelquorTest.nowNs();
        FrameCosts.waitUntil(function () { return VelquorTest.nowNs() - start >= ms * 1e6; }, ms + 1000);
        shell.main.frameSwapped.disconnect(frame);
        return count * 1e9 / (VelquorTest.nowNs() - start);
    }

    // Scrolls `list` from its top over `ms` milliseconds by an animation of its position, as a
    // flick does: frames come at the pace the window can draw them.
    function animatedScroll(list, ms) {
        list.contentY = -list.topMargin;
        shell.waitForIdle();
        var intervals = [];
        var last = 0;
        function frame() {
            var now = VelquorTest.nowNs();
            if (last !== 0)
                intervals.push((now - last) / 1e6);
            last = now;
        }
        var animation = Qt.createQmlObject("import QtQuick; NumberAnimation { property: \"contentY\"; easing.type: Easing.Linear }", tc);
        animation.target = list;
        animation.from = -list.topMargin;
        animation.to = list.contentHeight - list.height;
        animation.duration = ms;
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(frame);
        animation.start();
        verify(FrameCosts.waitUntil(function () { return !animation.running; }, ms + 120000));
        shell.main.frameSwapped.disconnect(frame);
        var costs = FrameCosts.stop();
        animation.destroy();
        return { "intervals": intervals, "costs": costs };
    }

    // Turns the mouse wheel over `list` one notch down every `everyMs` ms, `notches` times, as a
    // spun wheel does: the list scrolls by its own animation, which the window's frames advance.
    function wheelScroll(list, notches, everyMs) {
        list.contentY = -list.topMargin;
        shell.waitForIdle();
        var intervals = [];
        var last = 0;
        function frame() {
            var now = VelquorTest.nowNs();
            if (last !== 0)
                intervals.push((now - last) / 1e6);
            last = now;
        }
        var sent = 0;
        var ticker = Qt.createQmlObject("import QtQuick; Timer { repeat: true }", tc);
        ticker.interval = everyMs;
        ticker.triggered.connect(function () {
            if (sent >= notches) {
                ticker.stop();
                return;
            }
            ++sent;
            tc.mouseWheel(list, list.width / 2, list.height / 2, 0, -120);
        });
        FrameCosts.start(shell.main);
        shell.main.frameSwapped.connect(frame);
        ticker.start();
        verify(FrameCosts.waitUntil(function () { return sent >= notches && !list.moving; }, 120000));
        shell.main.frameSwapped.disconnect(frame);
        var costs = FrameCosts.stop();
        ticker.destroy();
        return { "intervals": intervals, "costs": costs };
    }

    function message(id, body) {
        return {
            "id": id, "slug": "m" + id, "priority": "normal", "send_type_channel": "INBOX",
            "send_type_slug": "inbox", "icon": "update", "primary_action": { "type": "no_action" },
            "dismiss_action": null, "first_published_at": new Date(Date.now() + id * 1000).toISOString(),
            "default_locale": { "locale": "en_US", "title": "Message " + id, "short_description": "About message " + id,
                                "key_schema_fill": { "body_text": body } },
            "available_locales": []
        };
    }

    function markdown(size) {
        var text = "";
        for (var i = 0; text.length < size; ++i)
            text += "### Part " + i + "\n\nSome **bold** and *italic* words, a [link](https://example.org) and a list:\n\n- one\n- two\n\n";
        return text;
    }

    function initTestCase() {
        // Quick Test shows the test's own view beside the program's window. With two windows on
        // screen the threaded render loop advances animations from a timer of its own instead of
        // after each frame it renders; the program shows one window.
        tc.Window.window.hide();
        var messages = [];
        for (var i = 1; i <= 500; ++i)
            messages.push(tc.message(i, "Body of " + i));
        verify(PagesTest.setInbox({ "messages": messages, "inactive": [] }));
        shell.start();
        shell.login();
        tryVerify(function () { return notificationsReceiver.model.rowCount() >= 500; }, 60000, "500 messages listed");
    }

    function cleanupTestCase() {
        PagesTest.setInbox({ "messages": [], "inactive": [] });
        shell.stop();
    }

    function test_1_drawer() {
        var drawer = shell.main.navbarLoaderItem.item.inbox;
        drawer.minLoadingMs = 0;
        // The home page alone, then behind the open drawer, with nothing asked of either.
        tc.figure("home_idle_frames_per_second", tc.idleFramesPerSecond(3000), "fps");
        var opens = [];
        var listed = [];
        // Each opening is timed twice, first to its first frame, then once more to the first
        // frame with the list in place of the loading block, after the service's check of
        // withdrawn messages (a round trip to the testbed). Either counts only a frame whose
        // scene was taken once the drawer, or its list, was there: one already on its way when
        // the drawer came is drawn without it.
        for (var run = 0; run < 5; ++run) {
            const opened = FrameCosts.firstFrameWith(shell.main, function () {
                shell.main.navbarLoaderItem.item.openInboxPopup();
            }, function () {
                return drawer.visible;
            }, 60000);
            verify(opened.ms !== undefined, "a frame with the drawer");
            opens.push(opened.ms);
            verify(FrameCosts.waitUntil(function () { return drawer.opened && !drawer.listLoading; }, 60000));
            drawer.close();
            tryCompare(drawer, "opened", false);
            tryCompare(drawer, "visible", false);
            const list = FrameCosts.firstFrameWith(shell.main, function () {
                shell.main.navbarLoaderItem.item.openInboxPopup();
            }, function () {
                return drawer.opened && !drawer.listLoading;
            }, 60000);
            verify(list.ms !== undefined, "a frame with the list");
            listed.push(list.ms);
            if (run < 4) {
                drawer.close();
                tryCompare(drawer, "opened", false);
                tryCompare(drawer, "visible", false);
            }
        }
        tc.figure("inbox_open_to_first_frame_median", tc.median(opens), "ms");
        tc.figure("inbox_open_to_list_shown_median", tc.median(listed), "ms");
        tc.figure("inbox_open_idle_frames_per_second", tc.idleFramesPerSecond(3000), "fps");

        // For comparison, frames of the same window while nothing moves: what every frame of the
        // window costs whatever the list does.
        var still = tc.stillFrames(120);
        tc.figure("inbox_still_gui_cpu_median", tc.median(still.gui), "ms");
        tc.figure("inbox_still_render_cpu_median", tc.median(still.render), "ms");
        tc.figure("inbox_still_frame_work_median", tc.median(still.work), "ms");
        tc.figure("inbox_still_process_cpu_per_frame", still.process, "ms");

        // Frames while the list scrolls by 40 px a frame, the impression timers running: the time
        // between frames shown, the step that moves the list (bindings, rows made or reused) and
        // each frame's own processor time.
        var scroll = tc.scrollFrames(drawer.list, 240);
        tc.figure("inbox_scroll_frame_median", tc.median(scroll.intervals), "ms");
        tc.figure("inbox_scroll_frame_p95", tc.percentile(scroll.intervals, 0.95), "ms");
        tc.figure("inbox_scroll_step_median", tc.median(scroll.steps), "ms");
        tc.figure("inbox_scroll_step_p95", tc.percentile(scroll.steps, 0.95), "ms");
        tc.figure("inbox_scroll_gui_cpu_median", tc.median(scroll.costs.gui), "ms");
        tc.figure("inbox_scroll_gui_cpu_p95", tc.percentile(scroll.costs.gui, 0.95), "ms");
        tc.figure("inbox_scroll_render_cpu_median", tc.median(scroll.costs.render), "ms");
        tc.figure("inbox_scroll_render_cpu_p95", tc.percentile(scroll.costs.render, 0.95), "ms");
        tc.figure("inbox_scroll_frame_work_median", tc.median(scroll.costs.work), "ms");
        tc.figure("inbox_scroll_frame_work_p95", tc.percentile(scroll.costs.work, 0.95), "ms");
        tc.figure("inbox_scroll_process_cpu_per_frame", scroll.costs.process, "ms");

        // The same list scrolled from top to bottom in 4 s by an animation, as a flick moves it.
        var flick = tc.animatedScroll(drawer.list, 4000);
        tc.figure("inbox_animated_scroll_frame_median", tc.median(flick.intervals), "ms");
        tc.figure("inbox_animated_scroll_frame_p95", tc.percentile(flick.intervals, 0.95), "ms");
        tc.figure("inbox_animated_scroll_gui_cpu_median", tc.median(flick.costs.gui), "ms");
        tc.figure("inbox_animated_scroll_render_cpu_median", tc.median(flick.costs.render), "ms");
        tc.figure("inbox_animated_scroll_process_cpu_per_frame", flick.costs.process, "ms");

        // The same list under a spun mouse wheel, a notch every 16 ms for 3 s.
        var wheel = tc.wheelScroll(drawer.list, 190, 16);
        tc.figure("inbox_wheel_scroll_frame_median", tc.median(wheel.intervals), "ms");
        tc.figure("inbox_wheel_scroll_frame_p95", tc.percentile(wheel.intervals, 0.95), "ms");
        tc.figure("inbox_wheel_scroll_gui_cpu_median", tc.median(wheel.costs.gui), "ms");
        tc.figure("inbox_wheel_scroll_render_cpu_median", tc.median(wheel.costs.render), "ms");
        tc.figure("inbox_wheel_scroll_process_cpu_per_frame", wheel.costs.process, "ms");

        // Opening one message: the click to its detail shown.
        drawer.list.contentY = 0;
        var opening = [];
        for (var m = 0; m < 5; ++m) {
            var begin = VelquorTest.nowNs();
            drawer.selectNotification(m);
            verify(FrameCosts.waitUntil(function () { return !drawer.detailLoading; }, 60000));
            opening.push((VelquorTest.nowNs() - begin) / 1e6);
            drawer.closeDetail();
        }
        tc.figure("inbox_open_message_median", tc.median(opening), "ms");
        drawer.close();
    }

    function test_2_fullscreenBodyLayout() {
        var stack = shell.findByObjectName(shell.main, "fullscreenModalStackLoader").item;
        var modal = stack.modal;
        var view = modal.bodyView;
        var body = tc.markdown(20000);
        modal.open();
        tryCompare(modal, "opened", true);
        // The body set to the pieces on screen laid out, and to the first frame that shows them.
        var layouts = [];
        var frames = [];
        for (var run = 0; run < 5; ++run) {
            modal.notifBodyText = "";
            view.forceLayout();
            shell.waitForIdle();
            var start = VelquorTest.nowNs();
            modal.notifBodyText = body + run;
            view.forceLayout();
            var height = view.contentHeight;
            layouts.push((VelquorTest.nowNs() - start) / 1e6);
            verify(height > 0);
            verify(view.pieceCount > 1, "the body is laid out in pieces");
            var swapped = 0;
            function frame() {
                if (swapped === 0)
                    swapped = VelquorTest.nowNs();
            }
            shell.main.frameSwapped.connect(frame);
            shell.main.update();
            verify(FrameCosts.waitUntil(function () { return swapped !== 0; }, 60000));
            shell.main.frameSwapped.disconnect(frame);
            frames.push((swapped - start) / 1e6);
        }
        tc.figure("fullscreen_markdown_20kb_layout_median", tc.median(layouts), "ms");
        tc.figure("fullscreen_markdown_20kb_to_frame_median", tc.median(frames), "ms");

        // For comparison: the same body as one text of the same width and style.
        var whole = Qt.createQmlObject("import QtQuick; Text { textFormat: Text.MarkdownText; wrapMode: Text.WordWrap; "
                                       + "lineHeight: 1.5; font.family: \"Ubuntu\"; visible: false }", view);
        whole.width = view.width - 12;
        whole.font.pixelSize = Math.max(14 * shell.main.resizeAspectRatio, 12);
        var wholeLayouts = [];
        for (var again = 0; again < 5; ++again) {
            whole.text = "";
            var begin = VelquorTest.nowNs();
            whole.text = body + again;
            var wholeHeight = whole.contentHeight;
            wholeLayouts.push((VelquorTest.nowNs() - begin) / 1e6);
            verify(wholeHeight > 0);
        }
        tc.figure("fullscreen_markdown_20kb_one_text_layout_median", tc.median(wholeLayouts), "ms");
        whole.destroy();
        modal.close();
    }

    // The opening over a service that answers the check of withdrawn messages 60 ms late, as one
    // across a network does, not the testbed on loopback: the click to the first frame with the
    // list.
    function test_3_drawerOverASlowService() {
        var drawer = shell.main.navbarLoaderItem.item.inbox;
        drawer.minLoadingMs = 0;
        VelquorTest.addTestbedFault(JSON.stringify({ "path": "/v2/inbox/inactive", "kind": "delay", "ms": 60, "count": -1 }));
        var listed = [];
        for (var run = 0; run < 5; ++run) {
            const list = FrameCosts.firstFrameWith(shell.main, function () {
                shell.main.navbarLoaderItem.item.openInboxPopup();
            }, function () {
                return drawer.opened && !drawer.listLoading;
            }, 60000);
            verify(list.ms !== undefined, "a frame with the list");
            listed.push(list.ms);
            drawer.close();
            tryCompare(drawer, "opened", false);
            tryCompare(drawer, "visible", false);
        }
        VelquorTest.clearTestbedFaults();
        tc.figure("inbox_open_to_list_shown_answer_60ms_median", tc.median(listed), "ms");
    }
}
