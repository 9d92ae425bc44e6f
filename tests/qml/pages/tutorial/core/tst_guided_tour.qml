import QtQuick
import QtTest
import VelquorFrames
import velquor
import VelquorTest

// The guided tour's modal in both variants, its size rule, and the two looping pictures.
TestCase {
    id: tc

    name: "GuidedTour"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    SignalSpy {
        id: primarySpy

        signalName: "primaryAction"
    }

    SignalSpy {
        id: secondarySpy

        signalName: "secondaryAction"
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

    function modal(properties) {
        var m = harness.create("qrc:/qt/qml/velquor/content/components/ModalGuidedTour/ModalGuidedTour.qml", properties || {});
        verify(m !== null);
        primarySpy.target = m;
        secondarySpy.target = m;
        closedSpy.target = m;
        primarySpy.clear();
        secondarySpy.clear();
        closedSpy.clear();
        harness.startOrigins = [];
        m.open();
        tryVerify(function () { return m.opened; }, 5000);
        // The buttons stand in layouts that are arranged before the next frame: a click made
        // before that frame lands where a button is not yet.
        Frames.waitForFrame(m.contentItem, 5000);
        return m;
    }

    function control(m, name) {
        return findChild(m.contentItem, name);
    }

    // Welcome variant: Start plays the carousel, then closes with the tour starting.
    function test_welcome_start_runs_the_tour_after_the_delay() {
        var m = modal({ startDelayInterval: 60 });
        var start = control(m, "guidedTourStart");
        verify(start.enabled === AppController.hasInternetConnection);
        if (!start.enabled)
            skip("the core reports no internet connection");
        verify(control(m, "guidedTourStartIcon").visible);
        mouseClick(start);
        verify(m.showAnimation);
        verify(findChild(m.contentItem, "guidedTourQuickSetup") !== null);
        tryCompare(closedSpy, "count", 1, 5000);
        verify(m.tourWillStart);
        compare(harness.startOrigins, ["guided_tour_modal"]);
        compare(secondarySpy.count, 0);
        m.destroy();
    }

    function test_buttons_per_variant_data() {
        return [
            { tag: "welcome, explore", finish: false, button: "guidedTourExplore", primary: 1, secondary: 0 },
            { tag: "finish, add another", finish: true, button: "guidedTourExplore", primary: 1, secondary: 0 },
            { tag: "finish, enjoy", finish: true, button: "guidedTourStart", primary: 0, secondary: 1 }
        ];
    }

    function test_buttons_per_variant(data) {
        var m = modal({ isFinishVariant: data.finish });
        if (data.finish)
            verify(!control(m, "guidedTourStartIcon").visible);
        mouseClick(control(m, data.button));
        compare(primarySpy.count, data.primary);
        compare(secondarySpy.count, data.secondary);
        tryCompare(closedSpy, "count", 1, 5000);
        verify(!m.tourWillStart);
        compare(harness.startOrigins.length, 0);
        m.destroy();
    }

    function test_escape_closes_and_a_click_outside_does_not() {
        var m = modal();
        mouseClick(harness.contentItem, 10, 10);
        verify(m.opened);
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        tryCompare(closedSpy, "count", 1, 5000);
        verify(!m.tourWillStart);
        m.destroy();
    }

    function test_size_follows_the_window_data() {
        return [
            { tag: "wide and tall", w: 1000, h: 800, width: 520, height: 530 },
            { tag: "narrow", w: 500, h: 600, width: 452, height: 530 },
            { tag: "very narrow", w: 380, h: 500, width: 360, height: 452 }
        ];
    }

    function test_size_follows_the_window(data) {
        harness.width = data.w;
        harness.height = data.h;
        var m = modal();
        tryCompare(m, "width", data.width, 5000);
        tryCompare(m, "height", data.height, 5000);
        compare(findChild(m.contentItem, "guidedTourHeader").height, m.height * 0.55);
        m.close();
        m.destroy();
        harness.width = 1440;
        harness.height = 810;
    }

    // The modal's corners are its background's: the picture rounds the top ones as it is drawn
    // and the part under the line rounds the bottom ones, so that at each corner, outside the
    // curve, the backdrop shows as it does beside the modal (a square part there showed its own
    // colour), while along the bottom edge, clear of the corners, that part shows.
    function test_corners_are_rounded_data() {
        return [
            { tag: "top left", left: true, top: true },
            { tag: "top right", left: false, top: true },
            { tag: "bottom left", left: true, top: false },
            { tag: "bottom right", left: false, top: false }
        ];
    }

    function test_corners_are_rounded(data) {
        var m = modal();
        var view = control(m, "guidedTourView");
        tryVerify(function () { return view.item && view.item.status === Image.Ready; }, 5000,
                  "the picture shows");
        Frames.waitForFrame(m.contentItem, 5000);
        var window = harness.contentItem;
        var picture = grabImage(window);
        var scale = picture.width / window.width;
        var origin = m.contentItem.mapToItem(window, 0, 0);
        function pixel(x, y) {
            return picture.pixel(Math.floor(x * scale), Math.floor(y * scale));
        }
        function near(a, b) {
            return Math.max(Math.abs(a.r - b.r), Math.abs(a.g - b.g), Math.abs(a.b - b.b)) < 0.02;
        }
        var y = data.top ? origin.y + 1 : origin.y + m.height - 2;
        var corner = pixel(data.left ? origin.x + 1 : origin.x + m.width - 2, y);
        var beside = pixel(data.left ? origin.x - 3 : origin.x + m.width + 2, y);
        verify(near(corner, beside), "the corner shows " + corner + ", the backdrop beside it " + beside);
        if (!data.top) {
            var edge = pixel(origin.x + m.width / 2, y);
            verify(near(edge, Qt.rgba(0x13 / 255, 0x16 / 255, 0x1C / 255, 1)),
                   "the bottom edge shows " + edge);
            verify(!near(edge, beside), "the bottom edge stands out of the backdrop");
        }
        m.close();
        m.destroy();
    }

    function test_quick_setup_carousel_starts_on_the_first_game() {
        var carousel = harness.create("qrc:/qt/qml/velquor/content/components/ModalQuickSetup/LoadStateQuickSetup.qml",
                                      { width: 260, height: 120 });
        compare(carousel.carousel.count, 8);
        compare(carousel.glass.rotation, 90);
        compare(carousel.glass.anchors.horizontalCenterOffset, 0);
        tryVerify(function () { return carousel.carousel.offset > 0; }, 5000, "the first slide begins at once");
        carousel.destroy();
    }

    // The picture starts once its tiles exist, without polling, and resets the strip to centre
    // the first tile.
    function test_falling_icons_start_when_the_tiles_exist() {
        var icons = harness.create("qrc:/qt/qml/velquor/content/components/ModalGuidedTour/AnimationFallingIcons.qml");
        tryVerify(function () { return icons.running; }, 5000);
        verify(icons.iconGun !== null && icons.iconGamepad !== null);
        tryCompare(icons.strip, "x", 70, 5000);
        compare(icons.centeredIndex, 0);
        icons.destroy();
    }
}
