import QtQuick
import QtQuick.Controls
import QtTest
import VelquorFrames
import velquor
import HomeTest

// The home page's help center card, the help page and its channel rows.
HomeHarness {
    id: main

    readonly property string faqAddress: "https://www.velquor.com/knowledgebase?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson"
    readonly property string chatAddress: "https://www.velquor.com/supporttickets?utm_source=Software&utm_medium=knowledgebase&utm_campaign=help_center_chat&utm_content=versao_5"
    readonly property string discordAddress: "https://discord.gg/velquor?utm_source=Software_V5&utm_medium=General&utm_campaign=button_discord&utm_content=alwayson"

    Component {
        id: cardComponent

        HelpCenter {
            width: 1100
            height: 300
            isErrorMode: false
        }
    }

    Component {
        id: pageComponent

        Help {
            width: 1200
            height: 800
        }
    }

    Component {
        id: rowComponent

        OptionsHelpRow {
            width: 200
            height: 220
            nameInEvent: "FAQ"
        }
    }

    TestCase {
        name: "Help"
        when: windowShown

        function init() {
            AppController.reset();
            OnBoardingController.clear();
            main.clear();
        }

        function channel(card, key) {
            var list = findChild(card, "channels");
            for (var i = 0; i < list.count; ++i) {
                list.currentIndex = i;
                if (list.currentItem.objectName === "channel_" + key)
                    return list.currentItem;
            }
            return null;
        }

        // The texts a user reads on an item: those of its shown text items.
        function shownTexts(item) {
            if (!item || !item.visible)
                return [];
            var found = item instanceof Text && item.text !== "" ? [item.text] : [];
            for (var i = 0; i < item.children.length; ++i)
                found = found.concat(shownTexts(item.children[i]));
            return found;
        }

        // Each row of the help page names its channel and what it offers, in words.
        function test_pageRowTexts_data() {
            return [
                { tag: "faq", row: "faqRow", texts: ["FAQ", "Common questions"] },
                { tag: "chat", row: "chatRow", texts: ["Chat", "Talk to support"] },
                { tag: "discord", row: "discordRow", texts: ["Discord", "Join the community"] }
            ];
        }

        function test_pageRowTexts(data) {
            var page = createTemporaryObject(pageComponent, main);
            Frames.waitForFrame(page);
            var shown = shownTexts(findChild(page, data.row));
            for (var i = 0; i < data.texts.length; ++i)
                verify(shown.indexOf(data.texts[i]) >= 0, data.texts[i] + " among " + JSON.stringify(shown));
        }

        function test_cardLinks_data() {
            return [
                { tag: "faq text", key: "faq", part: "goTo_faq", event: TrackReasons.HOME_HELP_FAQ_CLICKED, url: main.faqAddress },
                { tag: "faq glyph", key: "faq", part: "goToGlyph_faq", event: TrackReasons.HOME_HELP_FAQ_CLICKED, url: main.faqAddress },
                { tag: "chat", key: "chat", part: "goTo_chat", event: TrackReasons.HOME_HELP_CHAT_CLICKED, url: main.chatAddress },
                { tag: "discord", key: "discord", part: "goToGlyph_discord", event: TrackReasons.HOME_HELP_DISCORD_CLICKED,
                  url: main.discordAddress }
            ];
        }

        function test_cardLinks(data) {
            var card = createTemporaryObject(cardComponent, main);
            Frames.waitForFrame(card);
            var item = channel(card, data.key);
            var target = findChild(item, data.part);
            tryVerify(function () { return target.width > 0; });
            mouseClick(target);
            compare(Recorder.calls, ["track:" + data.event, "openUrl:" + data.url, "firstOnboardingCarouselUsage:false"]);
            compare(Object.keys(Recorder.events[0].properties).length, 0);
            compare(OnBoardingController.firstOnboardingCarouselUsage, false);
            compare(main.pagesLoader.navigations, [], "no page opens");
        }

        function test_cardHoverColoursTextAndGlyph() {
            var card = createTemporaryObject(cardComponent, main);
            Frames.waitForFrame(card);
            var item = channel(card, "chat");
            var text = findChild(item, "goTo_chat");
            var glyph = findChild(item, "goToGlyph_chat");
            tryVerify(function () { return glyph.width > 0; });
            mouseMove(glyph, 4, 4);
            tryCompare(text, "color", "#ec4046");
            compare(glyph.color, "#ec4046");
            mouseMove(card, 1, 1);
            tryCompare(text, "color", "#f5f5f6");
            compare(glyph.color, "#ebeced");
        }

        function test_cardScrollBarFollowsTheSidebar() {
            var card = createTemporaryObject(cardComponent, main);
            var bar = findChild(card, "channelsScrollBar");
            compare(bar.policy, ScrollBar.AlwaysOff, "while the side bar is closed");
            main.sidebar.state = "open";
            compare(bar.policy, ScrollBar.AsNeeded, "while it is open");
        }

        function test_cardErrorMode() {
            var card = createTemporaryObject(cardComponent, main, { isErrorMode: true });
            verify(!findChild(card, "channels").visible);
            verify(findChild(card, "helpCenterError").visible);
        }

        function test_rowClicks_data() {
            return [
                { tag: "FAQ", key: "FAQ", fallback: main.faqAddress, calls: ["showAuthSnackBar:",
                  "openAuthenticatedUrl:/auth/sso?path=knowledgebase%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dstay_in_blog_post | " + main.faqAddress] },
                { tag: "Chat", key: "Chat", fallback: main.chatAddress, calls: ["showAuthSnackBar:",
                  "openAuthenticatedUrl:/auth/sso?path=supporttickets%3Futm_source%3DSoftware_V5%26utm_medium%3DGeneral%26utm_campaign%3Dhelp_center_chat | " + main.chatAddress] },
                { tag: "Discord", key: "Discord", fallback: "", calls: ["openUrl:" + main.discordAddress] },
                { tag: "lower-case faq", key: "faq", fallback: main.faqAddress, calls: ["openUrl:" + main.discordAddress] },
                { tag: "lower-case chat", key: "chat", fallback: main.chatAddress, calls: ["openUrl:" + main.discordAddress] }
            ];
        }

        function test_rowClicks(data) {
            var row = createTemporaryObject(rowComponent, main, { nameInEvent: data.key, fallbackLinkTo: data.fallback });
            Frames.waitForFrame(row);
            mouseClick(row);
            mouseClick(row, 10, 10);
            var once = ["track:" + TrackReasons.HELP_CENTER_CONTACT_OPTION_CLICKED].concat(data.calls);
            compare(Recorder.calls, once.concat(once), "every click reports, before the link opens");
            compare(Recorder.events[0].properties, { "button_name": data.key });
        }

        function test_rowHover() {
            mouseMove(main, 600, 600);
            var row = createTemporaryObject(rowComponent, main);
            Frames.waitForFrame(row);
            compare(row.color, "#111317");
            mouseMove(row, 20, 20);
            tryCompare(row, "color", "#191d24");
            mouseMove(main, 600, 600);
            tryCompare(row, "color", "#111317");
        }

        function test_pageLayout_data() {
            return [
                { tag: "online, large", online: true, ratio: 1, header: 44, block: false, spacer: false },
                { tag: "offline, large", online: false, ratio: 1, header: 44, block: true, qr: 120, blockTop: 44, spacer: false },
                { tag: "offline, small", online: false, ratio: 0.75, header: 8, block: true, qr: 90, blockTop: 24, spacer: true },
                { tag: "offline, animating", online: false, ratio: 0.9, header: 8, block: true, qr: 108, blockTop: 24, spacer: true }
            ];
        }

        function test_pageLayout(data) {
            AppController.hasInternetConnection = data.online;
            main.resizeAspectRatio = data.ratio;
            var page = createTemporaryObject(pageComponent, main);
            Frames.waitForFrame(page);
            var header = findChild(page, "helpHeader");
            tryCompare(header, "y", data.header);
            var block = findChild(page, "noInternetRow");
            compare(block.visible, data.block);
            compare(findChild(page, "offlineSpacer").visible, data.spacer);
            if (!data.block)
                return;
            var qr = findChild(page, "qrCodeHelp");
            verify(qr.visible);
            compare(qr.width, data.qr);
            compare(qr.height, data.qr);
            var rows = findChild(page, "faqRow");
            var rowsBottom = rows.mapToItem(block.parent, 0, rows.height).y;
            fuzzyCompare(block.y - rowsBottom, data.blockTop + 16, 0.5, "the column's spacing and the block's margin");
        }

        function test_connectionLostAndRegained() {
            var page = createTemporaryObject(pageComponent, main, { height: 520 });
            Frames.waitForFrame(page);
            var flick = findChild(page, "helpFlickable");
            var bar = findChild(page, "helpScrollBar");
            verify(!findChild(page, "noInternetRow").visible);
            verify(!flick.interactive, "the content fits");
            compare(bar.policy, ScrollBar.AlwaysOff);
            AppController.hasInternetConnection = false;
            verify(findChild(page, "noInternetRow").visible);
            tryVerify(function () { return flick.interactive; }, 1000, "the content no longer fits");
            compare(bar.policy, ScrollBar.AlwaysOn);
            AppController.hasInternetConnection = true;
            tryVerify(function () { return !flick.interactive; });
        }

        function test_qrCodeLeadsToTheHelp() {
            var modules = HomeTest.pictureModules("qrc:/qt/qml/velquor/content/assets/images/qrcode-helpcenter.png");
            verify(modules.length > 0, "a QR code was found in the picture");
            compare(modules, HomeTest.encodedModules("https://www.velquor.com/help"));
            var image = Qt.createQmlObject('import QtQuick; Image { source: "qrc:/qt/qml/velquor/content/assets/images/qrcode-helpcenter.png" }', main);
            tryCompare(image, "status", Image.Ready);
            compare(image.implicitWidth, 94);
            compare(image.implicitHeight, 94);
            image.destroy();
        }

        function test_background() {
            var image = Qt.createQmlObject('import QtQuick; Image { source: "qrc:/qt/qml/velquor/content/assets/images/pageHeros/HelpCenter.png" }', main);
            tryCompare(image, "status", Image.Ready);
            compare(image.implicitWidth, 1362);
            compare(image.implicitHeight, 740);
            image.destroy();
        }
    }
}
