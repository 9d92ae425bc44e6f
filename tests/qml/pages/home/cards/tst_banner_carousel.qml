import QtQuick
import QtTest
import VelquorFrames
import velquor
import HomeTest

// The banner carousel over banner lists as the application hands them over, with the audience,
// the interface language and the picture cache of the test.
HomeHarness {
    id: main

    function content(text, picture) {
        return { primary_action_text: text, body_image_url: picture };
    }

    // A banner record; `extra` adds or replaces fields.
    function banner(slug, extra) {
        var record = {
            slug: slug,
            id: 7,
            available_locales: { "en_US": main.content("Open " + slug, "https://pictures.test/" + slug + ".png") },
            default_locale: main.content("Default " + slug, "https://pictures.test/default-" + slug + ".png"),
            primary_button_action: { type: "no_action" }
        };
        for (var key in extra)
            record[key] = extra[key];
        return record;
    }

    Component {
        id: carouselComponent

        BannerCarousel {
            width: 560
            height: 300
            autoSwipeInterval: 100000
        }
    }

    // A page's shimmer, as a carousel's page shows it while its picture loads.
    Component {
        id: shimmerComponent

        Rectangle {
            width: 100
            height: 50
            gradient: ResultsLoadingAnimation {
                enabled: true
            }
        }
    }

    // The built-in banner's picture at the size it is drawn at, as a plain Image reads it.
    Image {
        id: builtInPicture

        visible: false
        source: "qrc:/qt/qml/velquor/content/assets/images/banners/guided-tour.png"
    }

    TestCase {
        id: tc

        name: "BannerCarousel"
        when: windowShown

        function init() {
            main.clear();
            AppController.reset();
            ProfileController.reset();
            OnBoardingController.clear();
            LoginController.devMode = false;
        }

        function makeCarousel(list, properties) {
            AppController.remoteBannersJson = typeof list === "string" ? list : JSON.stringify(list);
            var carousel = createTemporaryObject(carouselComponent, main, properties || {});
            verify(carousel !== null);
            Frames.waitForFrame(carousel);
            return carousel;
        }

        function swipe(carousel) {
            return findChild(carousel, "swipeView");
        }

        function slugs(carousel) {
            var view = swipe(carousel);
            var found = [];
            for (var i = 0; i < view.count; ++i)
                found.push(view.itemAt(i).slug);
            return found;
        }

        function label(carousel) {
            var button = findChild(carousel, "buttonAction");
            return button.visible ? button.children[0].text : "";
        }

        function test_lists_data() {
            return [
                { tag: "three banners", list: [main.banner("a"), main.banner("b"), main.banner("c")],
                  slugs: ["a", "b", "c"] },
                { tag: "an empty list", list: "[]", slugs: ["local-guided-tour", "local-network-analyzer"] },
                { tag: "not JSON", list: "[{\"slug\":", slugs: ["local-guided-tour", "local-network-analyzer"] },
                { tag: "null", list: "null", slugs: ["local-guided-tour", "local-network-analyzer"] },
                { tag: "an object", list: "{\"length\": 2}", slugs: ["local-guided-tour", "local-network-analyzer"] },
                { tag: "a text", list: "\"abc\"", slugs: ["local-guided-tour", "local-network-analyzer"] },
                { tag: "entries without a slug", list: [main.banner("a"), 5, { id: 1 }, main.banner("")],
                  slugs: ["a"] },
                { tag: "the same slug twice", list: [main.banner("x"), main.banner("x", { available_locales: {
                      "en_US": main.content("Later", "https://pictures.test/later.png") } })],
                  slugs: ["x", "x"], label: "Later" }
            ];
        }

        function test_lists(data) {
            main.bannerCarouselVisible = false;
            var carousel = makeCarousel(data.list);
            compare(slugs(carousel), data.slugs);
            compare(carousel.isDataEmpty, 0);
            compare(main.bannerCarouselVisible, true, "set after the rebuild");
            compare(swipe(carousel).currentIndex, 0);
            if (data.label)
                compare(label(carousel), data.label);
        }

        function test_audience_data() {
            return [
                { tag: "affiliate rule, affiliate", rule: { affiliate: true }, affiliateId: "42", shown: true },
                { tag: "affiliate rule, not affiliate", rule: { affiliate: true }, affiliateId: "0", shown: false },
                { tag: "non-affiliate rule, affiliate", rule: { affiliate: false }, affiliateId: "42", shown: false },
                { tag: "country listed", rule: { country: ["AT", "DE"] }, country: "DE", shown: true },
                { tag: "country not listed", rule: { country: ["AT", "DE"] }, country: "FR", shown: false },
                { tag: "onboarding done", rule: { onboarding_done: true }, onboarded: true, shown: true },
                { tag: "onboarding not done", rule: { onboarding_done: true }, onboarded: false, shown: false },
                { tag: "a rule of the wrong type", rule: { affiliate: "yes", country: "DE", onboarding_done: 1 },
                  affiliateId: "0", country: "FR", shown: true },
                { tag: "developer mode", rule: { country: ["XX"] }, devMode: true, shown: true }
            ];
        }

        function test_audience(data) {
            ProfileController.affiliateId = data.affiliateId || "0";
            ProfileController.country = data.country || "DE";
            OnBoardingController.isOnboardingCompleted = data.onboarded === true;
            LoginController.devMode = data.devMode === true;
            var carousel = makeCarousel([main.banner("open"), main.banner("ruled", { metadata: data.rule })]);
            compare(slugs(carousel), data.shown ? ["open", "ruled"] : ["open"]);
        }

        function test_audienceContext() {
            ProfileController.affiliateId = "42";
            ProfileController.country = "BR";
            OnBoardingController.isOnboardingCompleted = true;
            var carousel = makeCarousel([main.banner("a")], { now: function () { return 1700000000999; } });
            var context = carousel.audienceContext();
            compare(context.isAffiliate, true);
            compare(context.country, "BR");
            compare(context.onboardingDone, true);
            compare(context.nowTimestamp, 1700000000);
        }

        function test_everyBannerFilteredOut_data() {
            return [{ tag: "the window follows", closed: false, visible: false },
                    { tag: "closed by the user", closed: true, visible: true }];
        }

        function test_everyBannerFilteredOut(data) {
            main.userClosedBanner = data.closed;
            var carousel = makeCarousel([main.banner("a", { metadata: { country: ["XX"] } })]);
            compare(carousel.isDataEmpty, 1);
            compare(swipe(carousel).height, 0);
            compare(main.bannerCarouselVisible, data.visible);
        }

        function test_locales_data() {
            var ptEs = { "pt_BR": main.content("Abrir", "https://pictures.test/pt.png"),
                         "es_ES": main.content("Abrir es", "https://pictures.test/es.png") };
            var withEn = { "pt_BR": ptEs.pt_BR, "es_ES": ptEs.es_ES,
                           "en_US": main.content("Open", "https://pictures.test/en.png") };
            return [
                { tag: "language missing, no en_US", language: "ru_RU", locales: ptEs, locale: "pt_BR", label: "Abrir" },
                { tag: "language missing, en_US", language: "ru_RU", locales: withEn, locale: "en_US", label: "Open" },
                { tag: "language present", language: "es_ES", locales: withEn, locale: "es_ES", label: "Abrir es" },
                { tag: "no locales", language: "en_US", locales: {}, locale: "", label: "Default l" },
                { tag: "locales not an object", language: "en_US", locales: [1], locale: "", label: "Default l" },
                { tag: "no button text", language: "en_US",
                  locales: { "en_US": { body_image_url: "https://pictures.test/en.png" } }, locale: "en_US", label: "" },
                { tag: "markup in the text", language: "en_US",
                  locales: { "en_US": main.content("<b>Go</b>", "https://pictures.test/en.png") }, locale: "en_US",
                  label: "<b>Go</b>" }
            ];
        }

        function test_locales(data) {
            AppController.applicationLanguage = data.language;
            var carousel = makeCarousel([main.banner("l", { available_locales: data.locales })]);
            compare(carousel.bannerLocale, data.locale);
            compare(label(carousel), data.label);
            compare(findChild(carousel, "buttonAction").children[0].textFormat, Text.PlainText);
        }

        function test_languageChangeSwitchesAtOnce() {
            var carousel = makeCarousel([main.banner("l", { available_locales: {
                "en_US": main.content("Open", "https://pictures.test/en.png"),
                "pt_BR": main.content("Abrir", "https://pictures.test/pt.png") } })]);
            var page = swipe(carousel).itemAt(0);
            compare(label(carousel), "Open");
            AppController.applicationLanguage = "pt_BR";
            compare(label(carousel), "Abrir");
            compare(swipe(carousel).itemAt(0), page, "not rebuilt");
            tryVerify(function () { return findChild(page, "bannerImage") !== null; });
            compare(String(findChild(page, "bannerImage").source), "image://cache/https://pictures.test/pt.png");
        }

        // The failing banner is the one on screen, so its locales decide the locale of the pages.
        function test_pictureFailures_data() {
            return [
                { tag: "loads", locales: { "pt_BR": main.content("A", "https://pictures.test/fine-pt.png") },
                  kept: true, source: "https://pictures.test/fine-pt.png" },
                { tag: "retried in en_US", locales: { "pt_BR": main.content("A", "https://pictures.test/broken-pt.png"),
                                                      "en_US": main.content("A", "https://pictures.test/fine-en.png") },
                  kept: true, source: "https://pictures.test/fine-en.png" },
                { tag: "fails twice", locales: { "pt_BR": main.content("A", "https://pictures.test/broken-pt2.png"),
                                                 "en_US": main.content("A", "https://pictures.test/broken-en.png") },
                  kept: false },
                { tag: "the retry is the same picture", locales: { "pt_BR": main.content("A", "https://pictures.test/broken-same.png") },
                  defaultPicture: "https://pictures.test/broken-same.png", kept: false },
                { tag: "an address the cache is not asked for", locales: { "pt_BR": main.content("A", "http://pictures.test/plain.png"),
                                                                           "en_US": main.content("A", "file:///etc/passwd") },
                  kept: false }
            ];
        }

        function test_pictureFailures(data) {
            AppController.applicationLanguage = "pt_BR";
            var failing = main.banner("failing", { available_locales: data.locales });
            if (data.defaultPicture)
                failing.default_locale = main.content("A", data.defaultPicture);
            var carousel = makeCarousel([failing, main.banner("second"), main.banner("third")]);
            if (!data.kept) {
                tryCompare(swipe(carousel), "count", 2);
                compare(slugs(carousel), ["second", "third"]);
                compare(HomeTest.askedPictures().filter(function (a) { return a.indexOf("https://") !== 0; }), [],
                        "the cache is asked only for secure addresses");
                return;
            }
            var page = swipe(carousel).itemAt(0);
            tryVerify(function () {
                var image = findChild(page, "bannerImage");
                return image && image.status === Image.Ready;
            });
            compare(String(findChild(page, "bannerImage").source), "image://cache/" + data.source);
            compare(swipe(carousel).count, 3);
        }

        // The built-in banners' pictures are drawn about twice as wide as the page shows them.
        // Each is decoded at the width it is shown at, at the page widths of both window sizes,
        // with its height still from the picture's own proportions; a resize, in steps a frame
        // apart as the size mode makes it or at once, keeps the picture shown (no loading
        // shimmer) until it is decoded at the new width.
        function test_pictureDecodedAsShown_data() {
            return [
                { tag: "larger window, then smaller", widths: [634, 600, 540, 475], framesApart: true },
                { tag: "smaller window, then larger", widths: [475, 520, 590, 634], framesApart: true },
                { tag: "resized at once", widths: [634, 610, 580, 475], framesApart: false }
            ];
        }

        function test_pictureDecodedAsShown(data) {
            tryCompare(builtInPicture, "status", Image.Ready);
            var ratio = Screen.devicePixelRatio;
            var carousel = makeCarousel("[]", { width: data.widths[0] });
            var page = swipe(carousel).itemAt(0);
            var picture = null;
            tryVerify(function () {
                picture = findChild(page, "bannerImage");
                return picture && picture.status === Image.Ready;
            });
            verify(builtInPicture.implicitWidth > 1.5 * data.widths[data.widths.length - 1] * ratio,
                   "the picture is larger than shown");

            function checkDecodedAsShown(width) {
                compare(picture.width, width);
                compare(picture.implicitWidth, Math.ceil(width * ratio), "decoded at the shown width");
                fuzzyCompare(picture.height, width * builtInPicture.implicitHeight / builtInPicture.implicitWidth, 1,
                             "the height of the picture's own proportions");
                verify(picture.implicitHeight <= Math.ceil(picture.height * ratio) + 1, "decoded at the shown height");
            }

            checkDecodedAsShown(data.widths[0]);
            var statuses = [];
            var record = function () { statuses.push(picture.status); };
            picture.statusChanged.connect(record);
            for (var i = 1; i < data.widths.length; ++i) {
                carousel.width = data.widths[i];
                if (data.framesApart)
                    Frames.waitForFrame(carousel);
            }
            var last = data.widths[data.widths.length - 1];
            tryCompare(picture, "implicitWidth", Math.ceil(last * ratio));
            picture.statusChanged.disconnect(record);
            checkDecodedAsShown(last);
            compare(statuses.filter(function (status) { return status !== Image.Ready; }), [],
                    "the picture stayed shown while the page was resized");
            compare(findChild(carousel, "bannerImage"), picture, "the same picture");
        }

        function test_lastPageLeftStopsTheArrows() {
            AppController.applicationLanguage = "pt_BR";
            var carousel = makeCarousel([main.banner("good"), main.banner("bad", { available_locales: {},
                default_locale: main.content("B", "https://pictures.test/broken-only.png") })], { autoSwipeInterval: 40 });
            tryCompare(swipe(carousel), "count", 1);
            verify(!findChild(carousel, "pageCounter").visible);
            verify(!findChild(carousel, "previousArrow").visible);
        }

        function test_clickReportsThenActs_data() {
            return [
                { tag: "open a page", action: { type: "open_url", url: "https://www.velquor.com/promo?x=1" },
                  calls: ["openUrl:https://www.velquor.com/promo?x=1"] },
                { tag: "open a page signed in", action: { type: "open_url", url: "https://www.velquor.com/promo?x=1",
                                                          authenticated_path: "/auth/promo" },
                  calls: ["showAuthSnackBar:", "openAuthenticatedUrl:/auth/promo%3Fx%3D1 | https://www.velquor.com/promo?x=1"] },
                { tag: "switch page", action: { type: "switch_page", page: "GamesLibrary",
                                                page_params: { shouldOpenRequestPopup: true, other: 1 } },
                  calls: ["navigate:GamesLibrary"], data: { shouldOpenRequestPopup: true } },
                { tag: "start the tutorial", action: { type: "start_tutorial", tutorial: "main" },
                  calls: ["startTutorial:home_banner"] },
                { tag: "with its own event", action: { type: "no_action", event: "promo.seen", event_params: { a: "b" } },
                  calls: ["trackServerEvent:promo.seen"] },
                { tag: "not an object", action: "javascript:alert(1)", calls: [],
                  warning: "[Scripts] Ignoring a message action that is not an object" }
            ];
        }

        function test_clickReportsThenActs(data) {
            if (data.warning)
                ignoreWarning(data.warning);
            var carousel = makeCarousel([main.banner("promo", { id: 31, primary_button_action: data.action })]);
            var button = findChild(carousel, "buttonAction");
            // The footer's row is laid out on a later frame than the one that shows the card.
            tryVerify(function () { return button.width > 0; });
            mouseClick(button);
            compare(Recorder.calls, ["track:" + TrackReasons.HOME_BANNER_CLICKED].concat(data.calls));
            compare(Recorder.events[0].properties, { "rcm_content_slug": "promo", "rcm_content_id": "31",
                                                     "rcm_section_slug": "banner-home" });
            if (data.data) {
                compare(main.pagesLoader.navigations[0].pageSource, "views/GamesLibrary/GamesLibrary.qml");
                compare(main.pagesLoader.navigations[0].data, data.data);
            }
        }

        function test_pagesAdvanceAndArrows() {
            var carousel = makeCarousel([main.banner("a"), main.banner("b"), main.banner("c")], { autoSwipeInterval: 60 });
            var view = swipe(carousel);
            tryCompare(view, "currentIndex", 1);
            tryCompare(view, "currentIndex", 2);
            tryCompare(view, "currentIndex", 0, 1000, "the last page is followed by the first");
            carousel.autoSwipeInterval = 100000;
            view.currentIndex = 2;
            compare(findChild(carousel, "pageCounter").text, "3 of 3");
            compare(label(carousel), "Open c");
            mouseClick(findChild(carousel, "nextArrow"));
            compare(view.currentIndex, 2, "the arrows do not wrap");
            mouseClick(findChild(carousel, "previousArrow"));
            compare(view.currentIndex, 1);
            compare(label(carousel), "Open b");
        }

        // An advance, by the timer or an arrow, slides to the page and stops there: nothing runs
        // on once the list shows the page in place, since every step of a running animation
        // draws the whole window again, with nothing moved. The page counter follows at once.
        function test_advanceEndsWithTheSlide_data() {
            return [
                { tag: "the timer, forward", from: 0, to: 1, by: "timer" },
                { tag: "the timer, from the last page to the first", from: 2, to: 0, by: "timer" },
                { tag: "the next arrow", from: 0, to: 1, by: "nextArrow" },
                { tag: "the previous arrow", from: 2, to: 1, by: "previousArrow" },
                // Something let go while it animates (an earlier case's carousel whose pictures
                // still load): its animation runs on until it is deleted, once the test waits.
                { tag: "the next arrow, after an animated item was let go", from: 0, to: 1, by: "nextArrow",
                  letGo: true }
            ];
        }

        function test_advanceEndsWithTheSlide(data) {
            var carousel = makeCarousel([main.banner("a"), main.banner("b"), main.banner("c")]);
            var view = swipe(carousel);
            var list = view.contentItem;
            tryVerify(function () {
                for (var i = 0; i < view.count; ++i) {
                    var picture = findChild(view.itemAt(i), "bannerImage");
                    if (!picture || picture.status !== Image.Ready)
                        return false;
                }
                return true;
            }, 5000, "every picture shown");
            view.currentIndex = data.from;
            tryCompare(list, "contentX", view.itemAt(data.from).x);
            if (data.letGo) {
                var animated = shimmerComponent.createObject(main);
                verify(animated.gradient.sweep.running);
                animated.destroy();
            }
            // What runs beside the carousel runs on meanwhile. What ends first goes before the
            // count: what was let go (deleted only as the test waits, as it does below) and
            // whatever settles on its own, once the count holds over some frames. The earlier
            // case's carousel is one: its page timer runs on the animation clock, as every Timer
            // does, until it is deleted; where the pictures came in with the first frame (a slow
            // one, under load) nothing above has waited, and the wait below would delete it.
            wait(0);
            var resting = -1;
            tryVerify(function () {
                var before = Frames.runningAnimations();
                Frames.waitForFrame(carousel);
                Frames.waitForFrame(carousel);
                resting = Frames.runningAnimations();
                return resting === before;
            }, 5000, "the animations beside the carousel hold");
            var target = view.itemAt(data.to).x;
            var places = [];
            var afterArrival = -1;
            var moved = function () {
                places.push(list.contentX);
                if (list.contentX === target && afterArrival < 0)
                    Qt.callLater(function () { afterArrival = Frames.runningAnimations(); });
            };
            // One advance of the timer's: it waits again as the page turns.
            var turned = function () { carousel.autoSwipeInterval = 100000; };
            list.contentXChanged.connect(moved);
            view.currentIndexChanged.connect(turned);
            if (data.by === "timer")
                carousel.autoSwipeInterval = 10;
            else
                mouseClick(findChild(carousel, data.by));
            tryVerify(function () { return afterArrival >= 0; }, 3000, "the list reaches the page");
            list.contentXChanged.disconnect(moved);
            view.currentIndexChanged.disconnect(turned);
            compare(view.currentIndex, data.to);
            compare(findChild(carousel, "pageCounter").text, (data.to + 1) + " of 3");
            verify(places.length > 1, "the list slid there: " + places);
            compare(afterArrival, resting, "animations still running with the page in place");
            compare(list.contentX, target);
        }

        // A resize of the window resizes the pages; the page shown stays in place, whole.
        function test_resizeKeepsThePageInPlace_data() {
            return [
                { tag: "the second page, narrower", index: 1, width: 475 },
                { tag: "the third page, wider", index: 2, width: 634 },
                { tag: "the first page, narrower", index: 0, width: 475 }
            ];
        }

        function test_resizeKeepsThePageInPlace(data) {
            var carousel = makeCarousel([main.banner("a"), main.banner("b"), main.banner("c")], { width: 560 });
            var view = swipe(carousel);
            var list = view.contentItem;
            view.currentIndex = data.index;
            tryCompare(list, "contentX", view.itemAt(data.index).x);
            carousel.width = data.width;
            Frames.waitForFrame(carousel);
            compare(view.itemAt(data.index).width, data.width);
            tryCompare(list, "contentX", data.index * data.width);
            compare(view.itemAt(data.index).x, list.contentX);
            compare(view.currentIndex, data.index);
        }

        function test_hoverPausesTheTimer() {
            var carousel = makeCarousel([main.banner("a"), main.banner("b")], { autoSwipeInterval: 60 });
            var button = findChild(carousel, "buttonAction");
            mouseMove(button, 5, 5);
            var index = swipe(carousel).currentIndex;
            wait(250);
            compare(swipe(carousel).currentIndex, index, "no change while the pointer rests");
            mouseMove(carousel, 1, 1);
            tryVerify(function () { return swipe(carousel).currentIndex !== index; });
        }

        // While the pages load, the shimmer sweeps on the page in the view only: a page beside it
        // would ask for a frame at every step with nothing of it shown. Both sweep while they
        // slide past each other.
        function test_shimmerOnlyInTheView() {
            var carousel = makeCarousel([main.banner("a"), main.banner("b")]);
            var view = swipe(carousel);
            carousel.isBannerLoading = true;
            var sweeping = function () {
                return [0, 1].map(function (i) { return view.itemAt(i).gradient.sweep.running; });
            };
            compare(sweeping(), [true, false]);
            view.currentIndex = 1;
            tryVerify(function () { return view.contentItem.contentX > 0; });
            tryVerify(function () { var s = sweeping(); return s[0] && s[1]; }, 1000, "both sweep while sliding");
            tryCompare(view.contentItem, "contentX", view.itemAt(1).x);
            tryVerify(function () { var s = sweeping(); return !s[0] && s[1]; }, 1000, "only the shown page sweeps");
        }

        function test_onePage() {
            var carousel = makeCarousel([main.banner("only")], { autoSwipeInterval: 30 });
            verify(!findChild(carousel, "pageCounter").visible);
            verify(!findChild(carousel, "nextArrow").visible);
            wait(120);
            compare(swipe(carousel).currentIndex, 0);
            verify(findChild(carousel, "buttonAction").visible);
        }

        function test_rebuildOnNewList() {
            var carousel = makeCarousel([main.banner("a"), main.banner("b")]);
            swipe(carousel).currentIndex = 1;
            AppController.remoteBannersJson = JSON.stringify([main.banner("c"), main.banner("d"), main.banner("e")]);
            compare(slugs(carousel), ["c", "d", "e"]);
            compare(swipe(carousel).currentIndex, 0);
            compare(label(carousel), "Open c");
        }

        function test_errorMode() {
            var carousel = makeCarousel([main.banner("a")], { isErrorMode: true });
            verify(findChild(carousel, "bannerError").visible);
        }
    }
}
