import QtQuick
import QtTest
import velquor
import ".."

// A meter's fill: a figure's move of less than a few pixels takes its width at once on whole
// pixels (a figure read every second then costs one frame, not a slide's every frame); a larger
// move slides and ends where the figure is; a move during a slide retargets it; the track's own
// resizing is followed at once.
KitHarness {
    id: main

    Component {
        id: track

        Rectangle {
            property alias fill: fill

            width: 600
            height: 24
            color: "#191D24"

            MeterFill {
                id: fill

                height: parent.height
                duration: 300
                color: "#4083FF"
            }
        }
    }

    TestCase {
        name: "MeterFill"
        when: windowShown

        function make(fraction) {
            const meter = createTemporaryObject(track, main, { x: 20, y: 20 });
            verify(meter);
            meter.fill.fraction = fraction;
            // What a fraction set after creation does; a fill made with its fraction stands there.
            tryVerify(function () { return !meter.fill.sliding; });
            return meter;
        }

        function test_moves_data() {
            return [
                // 600 px: 0.5 is 300 px; 1/600 of the track is a pixel.
                { tag: "a megabyte of 16 GB", from: 0.5, to: 0.5 + 1 / 16303, slides: false, width: 300 },
                { tag: "a pixel", from: 0.5, to: 0.5 + 1 / 600, slides: false, width: 301 },
                { tag: "three pixels down", from: 0.5, to: 0.5 - 3 / 600, slides: false, width: 297 },
                { tag: "six tenths of a pixel", from: 0.5, to: 0.5 + 0.6 / 600, slides: false, width: 301 },
                { tag: "four pixels", from: 0.5, to: 0.5 + 4 / 600, slides: true, width: 304 },
                { tag: "a cleanup's freed gigabytes", from: 0.72, to: 0.41, slides: true, width: 246 },
                { tag: "past the track", from: 0.5, to: 1.7, slides: true, width: 600 },
                { tag: "below nothing", from: 0.005, to: -1, slides: false, width: 0 },
            ];
        }

        function test_moves(data) {
            const meter = make(data.from);
            meter.fill.fraction = data.to;
            compare(meter.fill.sliding, data.slides);
            if (!data.slides)
                compare(meter.fill.width, data.width, "a small move is taken at once");
            tryVerify(function () { return !meter.fill.sliding; }, 2000);
            compare(meter.fill.width, data.width);
        }

        function test_aMoveDuringASlideRetargetsIt() {
            const meter = make(0.8);
            // A slide of a minute, which a loaded machine cannot see to its end before the case
            // looks: at 300 ms a pause of the case's process past the slide's time ended it (or
            // the case looked before its first step) and the case saw no slide under way.
            meter.fill.duration = 60000;
            meter.fill.fraction = 0.2;
            verify(meter.fill.sliding);
            tryVerify(() => meter.fill.width < 480, 5000, "the slide leaves its start");
            const between = meter.fill.width;
            verify(meter.fill.sliding && between > 120, "the slide is under way: " + between);
            // A pixel's move now: the slide goes on, to the new figure (over the fill's duration
            // as the move finds it).
            meter.fill.duration = 300;
            meter.fill.fraction = 0.2 + 1 / 600;
            verify(meter.fill.sliding);
            tryVerify(function () { return !meter.fill.sliding; }, 2000);
            compare(meter.fill.width, 121);
        }

        function test_theTracksResizingIsFollowedAtOnce() {
            const meter = make(0.25);
            compare(meter.fill.width, 150);
            meter.width = 1000;
            verify(!meter.fill.sliding, "a resize does not slide");
            compare(meter.fill.width, 250);
            meter.width = 301;
            compare(meter.fill.width, 75);
        }
    }
}
