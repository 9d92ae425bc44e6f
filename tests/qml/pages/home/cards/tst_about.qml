import QtQuick
import QtTest
import velquor
import HomeTest

// The statistics card over statistics texts as the application fetches them.
HomeHarness {
    id: main

    Component {
        id: aboutComponent

        AboutVelquor {
            width: 1000
            height: 270
        }
    }

    TestCase {
        name: "About"
        when: windowShown

        function init() {
            main.clear();
            AppController.reset();
        }

        function values(card) {
            var list = findChild(card, "tiles");
            var found = [];
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i;
                found.push(findChild(list.currentItem, "tileValue").text);
            }
            return found;
        }

        function test_statistics_data() {
            return [
                { tag: "the service's figures", text: JSON.stringify({ applicationCountOfAddedInLastMonth: 90,
                      totalNumberOfApplications: 5678, connectionCountLastSevenDays: 1234567, totalNumberOfServices: 1250 }),
                  shown: ["90", "5K+", "1M+", "1K+"] },
                { tag: "numbers as texts", text: JSON.stringify({ applicationCountOfAddedInLastMonth: "90",
                      totalNumberOfApplications: "5678", connectionCountLastSevenDays: "abc", totalNumberOfServices: "" }),
                  shown: ["90", "5K+", "0", "0"] },
                { tag: "missing fields", text: JSON.stringify({ optimized_hours: 12, games: 3 }), shown: ["0", "0", "0", "0"] },
                { tag: "wrong types", text: JSON.stringify({ applicationCountOfAddedInLastMonth: true,
                      totalNumberOfApplications: [5], connectionCountLastSevenDays: { n: 1 }, totalNumberOfServices: null }),
                  shown: ["0", "0", "0", "0"] },
                { tag: "a list", text: "[1, 2]", shown: ["0", "0", "0", "0"] },
                { tag: "a number", text: "7", shown: ["0", "0", "0", "0"] },
                { tag: "null", text: "null", shown: ["", "", "", ""] },
                { tag: "empty text", text: "", shown: ["", "", "", ""] },
                { tag: "not JSON", text: "{oops", shown: ["", "", "", ""], warning: true }
            ];
        }

        function test_statistics(data) {
            if (data.warning)
                ignoreWarning(/^\[AboutVelquor\] the statistics are not JSON: /);
            AppController.velquorStatsJson = data.text;
            var card = createTemporaryObject(aboutComponent, main);
            compare(values(card), data.shown);
        }

        function test_notJsonKeepsTheNumbers() {
            AppController.velquorStatsJson = JSON.stringify({ applicationCountOfAddedInLastMonth: 90 });
            var card = createTemporaryObject(aboutComponent, main);
            compare(values(card), ["90", "0", "0", "0"]);
            ignoreWarning(/^\[AboutVelquor\] the statistics are not JSON: /);
            AppController.velquorStatsJson = "{\"broken";
            compare(values(card), ["90", "0", "0", "0"]);
            AppController.velquorStatsJson = JSON.stringify({ totalNumberOfServices: 2500000000000000 });
            compare(values(card), ["0", "0", "0", "2500T+"]);
        }

        function test_formatLargeNumbers_data() {
            return [
                { tag: "0", value: 0, text: "0" }, { tag: "negative", value: -5, text: "0" },
                { tag: "999", value: 999, text: "999" }, { tag: "999.9", value: 999.9, text: "999" },
                { tag: "1000", value: 1000, text: "1K+" }, { tag: "999999", value: 999999, text: "999K+" },
                { tag: "1e6", value: 1e6, text: "1M+" }, { tag: "1e9", value: 1e9, text: "1B+" },
                { tag: "1e12", value: 1e12, text: "1T+" }, { tag: "text", value: "1000", text: "1K+" }
            ];
        }

        function test_formatLargeNumbers(data) {
            AppController.velquorStatsJson = JSON.stringify({ totalNumberOfApplications: data.value });
            var card = createTemporaryObject(aboutComponent, main);
            compare(values(card)[1], data.text);
        }

        function test_tileClick() {
            var card = createTemporaryObject(aboutComponent, main);
            var list = findChild(card, "tiles");
            list.currentIndex = 2;
            var tile = list.currentItem;
            compare(tile.width, 242);
            compare(tile.height, 193);
            mouseClick(findChild(tile, "tileArea"));
            compare(Recorder.calls, ["track:" + TrackReasons.HOME_CARD_ABOUT_VELQUOR_CLICKED, "navigate:GamesLibrary"]);
            compare(Recorder.events[0].properties, { "clicked_item": "total_connections_this_week" });
            var navigation = main.pagesLoader.navigations[0];
            compare(navigation.pageSource, "../content/views/GamesLibrary/GamesLibrary");
            compare(navigation.popLast, true);
        }

        function test_gaps_data() {
            return [{ tag: "large", ratio: 1, gap: 14 }, { tag: "small", ratio: 0.75, gap: 10.5 }];
        }

        function test_gaps(data) {
            main.resizeAspectRatio = data.ratio;
            var card = createTemporaryObject(aboutComponent, main);
            compare(findChild(card, "tiles").spacing, data.gap);
        }

        function test_errorMode() {
            var card = createTemporaryObject(aboutComponent, main, { isErrorMode: true });
            verify(!findChild(card, "tiles").visible);
            verify(findChild(card, "aboutError").visible);
        }
    }
}
