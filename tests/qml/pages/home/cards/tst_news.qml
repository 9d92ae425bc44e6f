import QtQuick
import QtTest
import VelquorFrames
import velquor
import HomeTest

// The news card over feeds of the remote configuration as plain text.
HomeHarness {
    id: main

    readonly property string query: "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
    readonly property var threePosts: [
        { title: "First <b>post</b>", excerpt: "About the first", imageUrl: "https://pictures.test/one.png", linkTo: "/blog/first" },
        { title: "Second", imageUrl: "http://pictures.test/two.png", linkTo: "/blog/second" },
        { title: "Third", excerpt: "", imageUrl: "file:///etc/passwd", linkTo: "//evil.example/third" }
    ]

    Component {
        id: newsComponent

        News {
            width: 600
            height: 420
        }
    }

    TestCase {
        name: "News"
        when: windowShown

        function init() {
            main.clear();
            AppController.reset();
        }

        function makeNews(feed) {
            AppController.homepageNewsblogJson = feed;
            var news = createTemporaryObject(newsComponent, main);
            Frames.waitForFrame(news);
            return news;
        }

        function posts(news) {
            var list = findChild(news, "carousel");
            var found = [];
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i;
                found.push(list.currentItem);
            }
            list.currentIndex = -1;
            return found;
        }

        function test_feeds_data() {
            return [
                { tag: "three posts", feed: JSON.stringify(main.threePosts), count: 3, warning: "" },
                { tag: "empty text", feed: "", count: 0, warning: "" },
                { tag: "not JSON", feed: "[{\"title\": ", count: 0, warning: /^\[News\] the feed is not JSON: / },
                { tag: "an object", feed: JSON.stringify({ title: "alone" }), count: 0, warning: "[News] the feed is not a list" },
                { tag: "null", feed: "null", count: 0, warning: "[News] the feed is null" },
                { tag: "entries that are not posts", feed: JSON.stringify([1, null, "x", main.threePosts[0]]), count: 1,
                  warning: "[News] entries that are not posts skipped" },
                { tag: "empty list", feed: "[]", count: 0, warning: "" }
            ];
        }

        function test_feeds(data) {
            if (data.warning !== "")
                ignoreWarning(data.warning);
            var news = makeNews(data.feed);
            compare(findChild(news, "carousel").count, data.count);
            var empty = findChild(news, "newsEmptyState");
            compare(empty !== null && empty.visible, data.count === 0, "an empty feed says so");
            // The rest of the card keeps working.
            mouseClick(findChild(news, "viewAllPostsButton"));
            compare(Recorder.calls, ["track:" + TrackReasons.HOME_BLOG_VIEW_MORE_CLICKED,
                                     "openUrl:https://www.velquor.com/blog/" + main.query]);
            compare(Object.keys(Recorder.events[0].properties).length, 0);
        }

        function test_postTexts() {
            var news = makeNews(JSON.stringify(main.threePosts.concat([{ excerpt: null, linkTo: "/x" }])));
            var cards = posts(news);
            compare(cards.length, 4);
            var title = findChild(cards[0], "postTitle");
            compare(title.text, "First <b>post</b>");
            compare(title.textFormat, Text.PlainText);
            compare(findChild(cards[0], "postExcerpt").text, "About the first");
            compare(findChild(cards[1], "postExcerpt").text, "Check it out!", "no excerpt");
            compare(findChild(cards[2], "postExcerpt").text, "Check it out!", "an empty excerpt");
            compare(findChild(cards[3], "postExcerpt").text, "Check it out!", "a null excerpt");
            compare(findChild(cards[3], "postTitle").text, "", "no title");
        }

        function test_postLinks_data() {
            return [
                { tag: "a path", linkTo: "/blog/first", opened: "https://www.velquor.com/blog/first" + main.query },
                { tag: "a path with a query", linkTo: "/blog/a?b=c", opened: "https://www.velquor.com/blog/a?b=c" + main.query },
                { tag: "another host", linkTo: "//evil.example/x", opened: "" },
                { tag: "a back slash", linkTo: "/\\evil.example", opened: "" },
                { tag: "user info", linkTo: "@evil.example/x", opened: "" },
                { tag: "a full address", linkTo: "https://evil.example/", opened: "" },
                { tag: "a line break", linkTo: "/blog\n/x", opened: "" },
                { tag: "not a text", linkTo: 42, opened: "" },
                { tag: "missing", linkTo: undefined, opened: "" }
            ];
        }

        function test_postLinks(data) {
            var post = { title: "Post", linkTo: data.linkTo };
            var news = makeNews(JSON.stringify([post]));
            if (data.opened === "")
                ignoreWarning("[News] A post without a path on the web site is not opened");
            mouseClick(findChild(posts(news)[0], "postArea"));
            if (data.opened === "") {
                compare(Recorder.calls, []);
                return;
            }
            compare(Recorder.calls, ["track:" + TrackReasons.HOME_CARD_BLOG_POST_CLICKED, "openUrl:" + data.opened]);
            compare(Recorder.events[0].properties, { "target_url": data.opened });
        }

        function test_arrowsAtTheEnds() {
            var news = makeNews(JSON.stringify(main.threePosts));
            var list = findChild(news, "carousel");
            var left = findChild(news, "arrowLeft");
            var right = findChild(news, "arrowRight");
            compare(left.color, "#242933");
            compare(right.color, "#ebeced");
            mouseClick(left);
            compare(list.contentX, 0, "a disabled arrow takes no click");
            var end = list.contentWidth - list.width;
            verify(end > 284, "the posts do not fit");
            mouseClick(right);
            compare(list.contentX, 284);
            compare(left.color, "#ebeced");
            while (news.canStepRight)
                mouseClick(right);
            compare(list.contentX, end);
            compare(right.color, "#242933");
            list.contentX = 100;
            mouseClick(left);
            compare(list.contentX, 0);
            compare(left.color, "#242933");
        }

        function test_emptyFeedDisablesBothArrows() {
            var news = makeNews("[]");
            compare(findChild(news, "arrowLeft").color, "#242933");
            compare(findChild(news, "arrowRight").color, "#242933");
        }

        function test_picturesWaitForThePageAndStayOnSafeAddresses() {
            main.isAnimationRunning = true;
            // An address of its own: the engine's picture cache keeps what earlier tests loaded.
            var feed = main.threePosts.slice();
            feed[0] = { title: "Waiting", imageUrl: "https://pictures.test/waiting.png", linkTo: "/w" };
            var news = makeNews(JSON.stringify(feed));
            wait(50);
            compare(HomeTest.askedPictures(), []);
            main.isAnimationRunning = false;
            tryVerify(function () { return HomeTest.askedPictures().length > 0; });
            compare(HomeTest.askedPictures(), ["https://pictures.test/waiting.png"]);
            var cards = posts(news);
            compare(findChild(cards[1], "postPicture").source, "", "plain http is not asked for");
            compare(findChild(cards[2], "postPicture").source, "", "nor a local file");
        }

        function test_smallWindow() {
            main.resizeAspectRatio = 0.75;
            var news = makeNews(JSON.stringify(main.threePosts));
            var card = posts(news)[0];
            compare(card.width, 213);
            compare(card.height, 237);
            compare(findChild(news, "carousel").spacing, 15);
            var picture = findChild(card, "postPicture");
            compare(picture.width, 187.5);
            compare(picture.height, 108);
            compare(findChild(news, "arrowLeft").font.pixelSize, 14);
        }

        function test_errorMode() {
            var news = makeNews(JSON.stringify(main.threePosts));
            news.isErrorMode = true;
            verify(!findChild(news, "carousel").visible);
            verify(findChild(news, "newsError").visible);
            verify(findChild(news, "arrowRight").visible);
        }
    }
}
