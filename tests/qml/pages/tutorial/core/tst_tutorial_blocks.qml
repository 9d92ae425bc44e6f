import QtQuick
import QtTest
import velquor

// The tutorial's text renderer, its highlight mask and the warning block.
TestCase {
    id: tc

    name: "TutorialBlocks"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    Component {
        id: rendererComponent

        FTUETextRenderer {}
    }

    Component {
        id: maskHost

        Item {
            property alias mask: mask
            property alias target: target

            width: 800
            height: 600

            Item {
                id: target
            }

            FTUEEffect {
                id: mask

                targetItem: target
            }
        }
    }

    function renderer(blocks) {
        var r = createTemporaryObject(rendererComponent, null, { blocks: blocks });
        verify(r !== null);
        return r;
    }

    function loaded(r, i) {
        var loaders = [];
        for (var c = 0; c < r.children.length; ++c) {
            if (r.children[c].sourceComponent !== undefined)
                loaders.push(r.children[c]);
        }
        return loaders[i].item;
    }

    function test_nothing_to_draw_data() {
        return [{ tag: "null", blocks: null }, { tag: "undefined", blocks: undefined }, { tag: "empty", blocks: [] }];
    }

    function test_nothing_to_draw(data) {
        var r = renderer(data.blocks);
        compare(r.height, 0);
        compare(r.width, 290, "no parent: the default width");
    }

    // Each row: a block and the style it draws with.
    function test_block_styles_data() {
        return [
            { tag: "paragraph", block: { type: "paragraph", text: "a" }, size: 14, weight: Font.Normal, color: "#ebeced", lh: 1.25, text: "a" },
            { tag: "title", block: { type: "title", text: "a" }, size: 14, weight: Font.DemiBold, color: "#ebeced", lh: 1.2, text: "a" },
            { tag: "small", block: { type: "small", text: "a" }, size: 12, weight: Font.Normal, color: "#6e7683", lh: 1.2, text: "a" },
            { tag: "no type", block: { text: "a" }, size: 14, weight: Font.Normal, color: "#ebeced", lh: 1.25, text: "a" },
            { tag: "capitalised type", block: { type: "Title", text: "a" }, size: 14, weight: Font.Normal, color: "#ebeced", lh: 1.25, text: "a" },
            { tag: "bare string", block: "words", size: 14, weight: Font.Normal, color: "#ebeced", lh: 1.25, text: "" },
            { tag: "overrides", block: { type: "paragraph", text: "a", color: "#112233", fontWeight: Font.Bold, pixelSize: 20, lineHeight: 1.5 },
              size: 20, weight: Font.Bold, color: "#112233", lh: 1.5, text: "a" },
            { tag: "zero overrides fall back", block: { type: "small", text: "a", pixelSize: 0, lineHeight: 0, fontWeight: 0 },
              size: 12, weight: Font.Normal, color: "#6e7683", lh: 1.2, text: "a" },
            { tag: "emphasis keeps its colour and weight", block: { type: "paragraphEmphasis", text: "a", color: "#112233", fontWeight: Font.Bold },
              size: 14, weight: Font.Normal, color: "#ebeced", lh: 1.25, text: "a" }
        ];
    }

    function test_block_styles(data) {
        var r = renderer([data.block]);
        var t = loaded(r, 0);
        compare(t.font.pixelSize, data.size);
        compare(t.font.weight, data.weight);
        compare(String(t.color), data.color);
        compare(t.lineHeight, data.lh);
        compare(t.text, data.text);
        compare(t.wrapMode, Text.WordWrap);
    }

    function test_inline_title_markup_data() {
        return [
            { tag: "both", block: { type: "inlineTitleParagraph", title: "Manual:", text: " yours." },
              markup: "<span style='color:#EBECED;'>Manual:</span> <span style='color:#878D97;'> yours.</span>" },
            { tag: "no title", block: { type: "inlineTitleParagraph", text: "only" },
              markup: "<span style='color:#EBECED;'></span> <span style='color:#878D97;'>only</span>" }
        ];
    }

    function test_inline_title_markup(data) {
        var t = loaded(renderer([data.block]), 0);
        compare(t.textFormat, Text.RichText);
        compare(t.text, data.markup);
    }

    function test_spacers_data() {
        return [
            { tag: "height 6", block: { type: "spacer", height: 6 }, height: 6 },
            { tag: "height 0", block: { type: "spacer", height: 0 }, height: 8 },
            { tag: "no height", block: { type: "spacer" }, height: 8 }
        ];
    }

    function test_spacers(data) {
        var r = renderer([{ type: "paragraph", text: "a" }, data.block, { type: "paragraph", text: "b" }]);
        var first = loaded(r, 0);
        var gap = loaded(r, 1);
        compare(gap.height, data.height);
        var second = loaded(r, 2);
        compare(second.parent.y - (first.parent.y + first.height), 8 + data.height + 8);
    }

    function test_blocks_are_read_when_given() {
        var blocks = [{ type: "paragraph", text: "before" }];
        var r = renderer(blocks);
        blocks[0].text = "after";
        compare(loaded(r, 0).text, "before");
        r.blocks = [{ type: "paragraph", text: "after" }];
        compare(loaded(r, 0).text, "after");
    }

    // Each row: a target rectangle in an 800 x 600 mask and the four panels x, y, w, h.
    function test_mask_panels_data() {
        return [
            { tag: "middle", t: [100, 50, 200, 100], top: [0, 0, 800, 50], bottom: [0, 150, 800, 450],
              left: [0, 50, 100, 100], right: [300, 50, 500, 100] },
            { tag: "top-left corner", t: [0, 0, 30, 30], top: [0, 0, 800, 0], bottom: [0, 30, 800, 570],
              left: [0, 0, 0, 30], right: [30, 0, 770, 30] },
            { tag: "empty frame", t: [0, 0, 0, 0], top: [0, 0, 800, 0], bottom: [0, 0, 800, 600],
              left: [0, 0, 0, 0], right: [0, 0, 800, 0] },
            { tag: "past the right edge", t: [700, 100, 200, 50], top: [0, 0, 800, 100], bottom: [0, 150, 800, 450],
              left: [0, 100, 700, 50], right: [900, 100, -100, 50] }
        ];
    }

    function test_mask_panels(data) {
        var host = createTemporaryObject(maskHost, harness.contentItem);
        host.target.x = data.t[0];
        host.target.y = data.t[1];
        host.target.width = data.t[2];
        host.target.height = data.t[3];
        var names = ["top", "bottom", "left", "right"];
        for (var i = 0; i < names.length; ++i) {
            var panel = findChild(host.mask, names[i] + "Blur");
            var want = data[names[i]];
            compare([panel.x, panel.y, panel.width, panel.height], want, names[i]);
        }
    }

    function test_mask_without_target_covers_nothing() {
        var host = createTemporaryObject(maskHost, harness.contentItem);
        host.mask.targetItem = null;
        var names = ["top", "bottom", "left", "right"];
        for (var i = 0; i < names.length; ++i) {
            var panel = findChild(host.mask, names[i] + "Blur");
            verify(panel.width === 0 || panel.height === 0, names[i]);
        }
    }

    Component {
        id: clickHost

        Item {
            property alias mask: mask
            property int clicks: 0

            width: 800
            height: 600

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onClicked: parent.clicks += 1
            }

            Item {
                id: hole

                x: 100
                y: 100
                width: 100
                height: 100
            }

            FTUEEffect {
                id: mask

                targetItem: hole
            }
        }
    }

    function test_mask_swallows_presses_outside_the_hole_data() {
        return [
            { tag: "left outside", x: 20, y: 20, button: Qt.LeftButton, reaches: false },
            { tag: "right outside", x: 500, y: 400, button: Qt.RightButton, reaches: false },
            { tag: "middle outside", x: 150, y: 500, button: Qt.MiddleButton, reaches: false },
            { tag: "left in the hole", x: 150, y: 150, button: Qt.LeftButton, reaches: true },
            { tag: "right in the hole", x: 150, y: 150, button: Qt.RightButton, reaches: true }
        ];
    }

    function test_mask_swallows_presses_outside_the_hole(data) {
        var host = createTemporaryObject(clickHost, harness.contentItem);
        mouseClick(host, data.x, data.y, data.button);
        compare(host.clicks, data.reaches ? 1 : 0);
    }

    function test_warning_sizes_follow_the_scale_data() {
        return [
            { tag: "regular", ratio: 1, width: 300, height: 70, glyph: 14 },
            { tag: "compact", ratio: 0.75, width: 225, height: 52.5, glyph: 10.5 }
        ];
    }

    function test_warning_sizes_follow_the_scale(data) {
        harness.resizeAspectRatio = data.ratio;
        var w = harness.create("qrc:/qt/qml/velquor/content/views/Shared/Warning.qml", { messageText: "A notice" });
        compare(w.width, data.width);
        compare(w.height, data.height);
        // 10.5 at the compact scale lands on a whole pixel size.
        verify(Math.abs(findChild(w, "warningIcon").font.pixelSize - data.glyph) <= 1);
        compare(findChild(w, "warningMessage").font.pixelSize, 14);
        compare(String(findChild(w, "warningIcon").color), String(findChild(w, "warningMessage").color));
        harness.resizeAspectRatio = 1;
        w.destroy();
    }
}
