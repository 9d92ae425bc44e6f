import QtQuick
import QtTest
import velquor
import HomeTest

// The game card carousel over plain lists of games.
HomeHarness {
    id: main

    readonly property var games: {
        var list = [];
        for (var i = 1; i <= 6; ++i)
            list.push({ id: i, name: "Game " + i, icon: i === 2 ? null : "image://appicon/" + i, category: "Shooter" });
        return list;
    }

    Component {
        id: carouselComponent

        DynamicCarousel {
            width: 800
            height: 190
            itemDelegateWidth: 285
            itemDelegateHeight: 95
        }
    }

    TestCase {
        name: "DynamicCarousel"
        when: windowShown

        function init() {
            main.clear();
        }

        function cards(carousel) {
            var list = findChild(carousel, "carousel");
            var found = [];
            for (var i = 0; i < list.count; ++i) {
                list.positionViewAtIndex(i, ListView.Contain);
                list.currentIndex = i;
                found.push(list.currentItem);
            }
            list.currentIndex = -1;
            list.contentX = 0;
            return found;
        }

        function test_steps() {
            var carousel = createTemporaryObject(carouselComponent, main, { listViewModel: main.games });
            var list = findChild(carousel, "carousel");
            var left = findChild(carousel, "arrowLeft");
            var right = findChild(carousel, "arrowRight");
            var end = list.contentWidth - list.width;
            compare(left.color, "#242933");
            mouseClick(right);
            compare(list.contentX, 285, "one card width, not the card pitch");
            mouseClick(right);
            mouseClick(right);
            mouseClick(right);
            compare(list.contentX, end, "stops at the end");
            compare(right.color, "#242933");
            list.contentX = 100;
            compare(left.color, "#ebeced");
            compare(right.color, "#ebeced");
            mouseClick(left);
            compare(list.contentX, 0);
        }

        function test_noSteps_data() {
            return [{ tag: "empty", model: [] }, { tag: "all fit", model: main.games.slice(0, 2) }];
        }

        function test_noSteps(data) {
            var carousel = createTemporaryObject(carouselComponent, main, { listViewModel: data.model });
            compare(findChild(carousel, "arrowLeft").color, "#242933");
            compare(findChild(carousel, "arrowRight").color, "#242933");
        }

        function test_kinds_data() {
            return [
                { tag: "latest added", type: "latestAdded", tracked: true, category: true, play: false, content: true },
                { tag: "most played", type: "mostPlayed", tracked: false, category: false, play: true, content: true },
                { tag: "gameplays", type: "gameplays", tracked: false, category: false, play: false, content: false },
                { tag: "unknown", type: "other", tracked: false, category: false, play: false, content: true }
            ];
        }

        function test_kinds(data) {
            var carousel = createTemporaryObject(carouselComponent, main, { listViewModel: main.games,
                                                                            carouselType: data.type });
            var list = findChild(carousel, "carousel");
            list.currentIndex = 0;
            var card = list.currentItem;
            compare(findChild(card, "gameCategory").visible, data.category);
            compare(findChild(card, "buttonPlay").visible, data.play);
            compare(findChild(card, "gameName").visible, data.content);
            mouseClick(card, 5, 5);
            var expected = data.tracked ? ["trackApp:" + TrackReasons.HOME_LATEST_GAME_CLICKED, "navigate:GamePage"]
                                        : ["navigate:GamePage"];
            compare(Recorder.calls, expected);
            if (data.tracked)
                compare(Recorder.events[0].appId, 1);
            var navigation = main.pagesLoader.navigations[0];
            compare(navigation.pageSource, "../content/views/GamePage/GamePage.qml");
            compare(navigation.data, { appId: 1, gameName: "Game 1", gameIcon: "image://appicon/1", category: "Shooter" });
        }

        function test_missingIconAndSmallWindow() {
            main.resizeAspectRatio = 0.75;
            var carousel = createTemporaryObject(carouselComponent, main, { listViewModel: main.games,
                                                                            carouselType: "mostPlayed" });
            var card = cards(carousel)[1];
            compare(findChild(card, "gameImage").iconSource, "");
            compare(findChild(card, "gameName").width, 285 * 0.6 * 0.75);
            compare(findChild(carousel, "arrowLeft").font.pixelSize, 14);
        }

        function test_errorMode() {
            var carousel = createTemporaryObject(carouselComponent, main, { listViewModel: main.games, isErrorMode: true });
            verify(!findChild(carousel, "carousel").visible);
            verify(findChild(carousel, "carouselError").visible);
            verify(findChild(carousel, "arrowRight").visible);
        }
    }
}
