import QtQuick
import QtTest
import VelquorFrames
import velquor
import ".."

// The score bars of the surveys: scales, ramp colours, selection and its reset.
KitHarness {
    id: main

    Component { id: csat; VQCSATRating { width: 600 } }
    Component { id: nps; VQNPSRating { width: 700 } }

    TestCase {
        name: "Ratings"
        when: windowShown

        SignalSpy { id: spy; signalName: "scoreSelected" }

        function make(component, props) {
            const bar = createTemporaryObject(component, main, props || {});
            verify(bar);
            spy.target = bar;
            spy.clear();
            Frames.waitForFrame(bar);
            return bar;
        }

        function buttons(bar) {
            const found = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.objectName === "ratingButton")
                        found.push(child);
                    else
                        walk(child);
                }
            };
            walk(bar);
            return found.sort((a, b) => a.parent.x - b.parent.x);
        }

        function bars(bar) {
            return buttons(bar).map(b => findChild(b, "bar").color);
        }

        function sameColours(actual, expected) {
            compare(actual.length, expected.length, "count");
            for (let i = 0; i < expected.length; ++i)
                verify(Qt.colorEqual(actual[i], expected[i]), i + ": " + actual[i] + " vs " + expected[i]);
        }

        function test_scales_data() {
            const r = "#EC4046", o = "#EB8322", y = "#EED80E", g = "#8DDD2B", c = "#22EBDF";
            return [
                { tag: "csat empty", component: csat, props: {}, colours: [] },
                { tag: "csat 3", component: csat, props: { labels: ["Bad", "Ok", "Good"] }, colours: [r, y, g] },
                { tag: "csat 5", component: csat, props: { labels: ["1", "2", "3", "4", "5"] }, colours: [r, o, y, g, c] },
                { tag: "csat 4 unsupported", component: csat, props: { labels: ["a", "b", "c", "d"] }, colours: ["#191D24", "#191D24", "#191D24", "#191D24"] },
                { tag: "nps default 10", component: nps, props: {}, colours: [r, r, o, o, y, y, g, g, c, c] },
                { tag: "nps 3 labels", component: nps, props: { labels: ["x", "y", "z"] }, colours: [r, y, c] },
                { tag: "nps 0..10 unsupported", component: nps, props: { minScore: 0, maxScore: 10 }, colours: Array(11).fill("#6B7280") },
                { tag: "nps empty range", component: nps, props: { minScore: 5, maxScore: 3 }, colours: [] }
            ];
        }

        function test_scales(data) {
            const bar = make(data.component, data.props);
            sameColours(bars(bar), data.colours);
        }

        function test_npsShowsScoresOrLabels() {
            const bar = make(nps);
            const texts = buttons(bar).map(b => findChild(b, "scoreText").text);
            compare(texts, ["1", "2", "3", "4", "5", "6", "7", "8", "9", "10"]);
            const labelled = make(nps, { labels: ["Never", "", "Always"], y: 60 });
            compare(buttons(labelled).map(b => findChild(b, "scoreText").text), ["Never", "", "Always"]);
        }

        function test_clickSelectsAndTints_data() {
            return [
                { tag: "csat third of five", component: csat, props: { labels: ["1", "2", "3", "4", "5"] }, position: 2, score: 3, tint: "#EED80E" },
                { tag: "nps seven", component: nps, props: {}, position: 6, score: 7, tint: "#8DDD2B" },
                { tag: "nps labelled keeps scores by position", component: nps, props: { labels: ["a", "b", "c"], minScore: 1 }, position: 1, score: 2, tint: "#EED80E" }
            ];
        }

        function test_clickSelectsAndTints(data) {
            const bar = make(data.component, data.props);
            const button = buttons(bar)[data.position];
            mouseClick(button);
            compare(bar.selectedScore, data.score);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], data.score);
            verify(button.checked);
            const fill = findChild(button, "fill");
            const t = Qt.color(data.tint);
            tryVerify(() => Math.abs(fill.color.a - 0.1) < 0.01 && Math.abs(fill.color.r - t.r) < 0.01
                      && Math.abs(fill.color.g - t.g) < 0.01, 1000, "tinted: " + fill.color);
            mouseClick(button);
            compare(spy.count, 2, "clicking the selected button again reports again");
        }

        function test_npsSelectedButtonHasRoundedTop() {
            const bar = make(nps);
            const button = buttons(bar)[0];
            compare(findChild(button, "fill").radius, 0);
            bar.selectedScore = 1;
            compare(findChild(button, "fill").radius, 4);
            verify(!button.checked, "an outside score tints without checking");
            compare(spy.count, 0, "and without a signal");
        }

        function test_resetUnchecksWithoutSignal() {
            const bar = make(csat, { labels: ["a", "b", "c"] });
            const button = buttons(bar)[1];
            mouseClick(button);
            verify(button.checked);
            spy.clear();
            bar.selectedScore = -1;
            verify(!button.checked);
            compare(spy.count, 0);
            tryVerify(() => findChild(button, "fill").color.a < 0.01, 1000, "the tint fades out");
        }

        function test_hoverShowsSurface() {
            const bar = make(csat, { labels: ["a", "b", "c"] });
            const button = buttons(bar)[0];
            mouseMove(button, button.width / 2, button.height / 2);
            tryVerify(() => Qt.colorEqual(findChild(button, "fill").color, "#191D24"), 1000);
            mouseClick(button);
            mouseMove(button, button.width / 2, button.height / 2 + 1);
            // The colour slides to the tint (a slide of 120 ms, which a loaded machine may not
            // have begun after a fixed pause), and keeps it in the frames after.
            const fill = findChild(button, "fill");
            tryVerify(() => fill.color.a < 0.2, 5000, "the selected button keeps its tint under the pointer");
            Frames.waitForFrame(button);
            verify(fill.color.a < 0.2, "the selected button keeps its tint under the pointer");
            mouseMove(main, 1, 1);
        }
    }
}
