import QtQuick
import QtQuick.Layouts
import QtTest
import velquor
import ".."

// Tooltips, the help icon, the spinner, the status indicators, the inline message, the load
// component and the loading, empty and offline states.
KitHarness {
    id: main

    Component { id: tipHost; Rectangle { width: 120; height: 30; color: "#313741"; property alias tip: tip; VelquorToolTip { id: tip; title: "Ping" } } }
    Component { id: help; VQHelpTooltip { tooltip: "What is this?" } }
    Component { id: spinner; VQSpinner {} }
    Component { id: health; VQHealthStatus {} }
    Component { id: statusTag; StatusTag { status: "optimized" } }
    Component { id: glow; GlowDotComponent {} }
    Component { id: badge; VQBadgeIcon {} }
    Component { id: inline; InlineMessage { width: 300; text: "Done" } }
    Component { id: load; LoadComponent { width: 100; height: 100 } }
    Component { id: loading; Item { width: 400; height: 300; property alias state: st; VQLoadingState { id: st; titleText: "Running MTR test" } } }
    Component { id: empty; Item { width: 400; height: 300; property alias block: block; EmptyStateComponent { id: block; noResultText: "No results"; textNotFound: "Nothing matched your search." } } }
    Component { id: offline; Item { width: 400; height: 400; property alias screen: screen; OfflineAnimation { id: screen } } }

    TestCase {
        id: testCase

        name: "Status"
        when: windowShown

        SignalSpy { id: spy }

        function make(component, props) {
            const p = props || {};
            if (p.x === undefined) p.x = 40;
            if (p.y === undefined) p.y = 200;
            const item = createTemporaryObject(component, main, p);
            verify(item);
            return item;
        }

        function colour(value, expected, what) {
            verify(Qt.colorEqual(value, expected), (what || "colour") + ": " + value + ", expected " + expected);
        }

        function init() {
            main.resizeAspectRatio = 1;
        }

        function cleanup() {
            mouseMove(main, 1, 1);
        }

        // --- Rich tooltip ---

        function test_toolTipWidth_data() {
            return [
                { tag: "title only", props: {}, minWidth: 0, titleRowPlus24: true },
                { tag: "with description", props: { description: "Round trip time" }, minWidth: 260, titleRowPlus24: false },
                { tag: "blank description lines", props: { description: "\n  \n" }, minWidth: 260, titleRowPlus24: false }
            ];
        }

        function test_toolTipWidth(data) {
            const host = make(tipHost);
            for (const key in data.props)
                host.tip[key] = data.props[key];
            host.tip.visible = true;
            const row = findChild(host.tip.contentItem, "title").parent;
            if (data.titleRowPlus24)
                tryVerify(() => Math.abs(host.tip.implicitWidth - (row.implicitWidth + 24)) < 0.5);
            else
                tryVerify(() => host.tip.implicitWidth >= data.minWidth);
        }

        function test_toolTipDescriptionLines() {
            const host = make(tipHost);
            host.tip.visible = true;
            host.tip.description = "a\n\n b";
            const block = findChild(host.tip.contentItem, "descriptionBlock");
            tryVerify(() => block.visible);
            const lines = [];
            for (let i = 0; i < block.children.length; ++i)
                if (block.children[i].text !== undefined)
                    lines.push(block.children[i].text);
            compare(lines, ["a", " b"], "blank lines dropped, kept ones not trimmed");
        }

        function test_toolTipNewTagAlone() {
            const host = make(tipHost);
            host.tip.visible = true;
            host.tip.title = "";
            host.tip.isNewFeature = true;
            tryCompare(host.tip, "implicitWidth", 72);
        }

        function test_toolTipHoverRule() {
            const host = make(tipHost);
            verify(!host.tip.visible);
            mouseMove(host, 10, 10);
            tryVerify(() => host.tip.visible);
            host.tip.showTooltip = false;
            verify(!host.tip.visible, "hidden at once");
            host.tip.showTooltip = true;
            verify(host.tip.visible, "shown again while the pointer stays");
            mouseMove(main, 1, 1);
            tryVerify(() => !host.tip.visible);
        }

        function test_toolTipOtherHoverTarget() {
            const host = make(tipHost);
            const other = Qt.createQmlObject("import QtQuick; Rectangle { x: 300; y: 300; width: 50; height: 50 }", main);
            host.tip.hoverTarget = other;
            mouseMove(host, 10, 10);
            wait(50);
            verify(!host.tip.visible, "its own parent no longer counts");
            mouseMove(other, 10, 10);
            tryVerify(() => host.tip.visible);
            mouseMove(main, 1, 1);
            other.destroy();
        }

        function test_toolTipTitleCap() {
            const host = make(tipHost);
            host.tip.visible = true;
            host.tip.titleMaximumWidth = 224;
            host.tip.title = "A title long enough to need more than two hundred pixels of width to be shown";
            const title = findChild(host.tip.contentItem, "title");
            tryVerify(() => title.width > 0 && title.width <= 200, 1000, "title width " + title.width);
            tryVerify(() => title.lineCount > 1);
        }

        // --- Help icon ---

        function test_helpIcon() {
            const icon = make(help, { description: "More words" });
            colour(icon.color, "#313741");
            verify(!findChild(icon, "helpToolTip"), "the tooltip is made at the first hover");
            mouseMove(icon, icon.width / 2, icon.height / 2);
            colour(icon.color, "#EBECED");
            const tip = findChild(icon, "helpToolTip");
            verify(tip);
            compare(tip.parent, icon);
            tryVerify(() => tip.visible);
            verify(tip.implicitWidth >= 260);
            mouseMove(main, 1, 1);
            colour(icon.color, "#313741");
            tryVerify(() => !tip.visible);
            // Kept for the next hover.
            mouseMove(icon, icon.width / 2, icon.height / 2);
            compare(findChild(icon, "helpToolTip"), tip);
            tryVerify(() => tip.visible);
            mouseMove(main, 1, 1);
            tryVerify(() => !tip.visible);
        }

        // --- Spinner ---

        function dots(item) {
            const list = [];
            for (let i = 0; i < item.children.length; ++i)
                if (item.children[i].radius !== undefined)
                    list.push(item.children[i]);
            return list;
        }

        function test_spinnerTrail_data() {
            return [
                { tag: "phase 0", phase: 0, opacities: [1, 0.32, 0.32, 0.32, 0.32, 0.4, 0.6, 0.8] },
                { tag: "phase 2", phase: 2, opacities: [0.6, 0.8, 1, 0.32, 0.32, 0.32, 0.32, 0.4] },
                { tag: "phase 0.5", phase: 0.5, opacities: [0.9, 0.32, 0.32, 0.32, 0.32, 0.36, 0.5, 0.7] }
            ];
        }

        function test_spinnerTrail(data) {
            const item = make(spinner, { running: false });
            item.phase = data.phase;
            const ring = dots(item);
            compare(ring.length, 8);
            for (let i = 0; i < 8; ++i)
                fuzzyCompare(ring[i].opacity, data.opacities[i], 0.001);
        }

        function test_spinnerGeometryAndColour() {
            const item = make(spinner, { running: false, width: 50, height: 50, highlightColor: "#FFFFFF" });
            compare(item.implicitWidth, 48);
            const ring = dots(item);
            fuzzyCompare(ring[0].x, 25 + 20 - 4, 0.001);
            fuzzyCompare(ring[2].y, 25 + 20 - 4, 0.001, "dot 2 straight below the centre");
            colour(ring[0].color, "#FFFFFF", "the head in the highlight colour");
            colour(ring[4].color, "#EC4046", "the others in the dot colour");
            item.dotColor = "#80EC4046";
            compare(ring[4].color.a, 1, "drawn opaque");
        }

        function test_spinnerRestartsFromZero() {
            const item = make(spinner, { running: false });
            item.phase = 5;
            item.running = true;
            verify(item.phase < 5);
        }

        // --- Health tag ---

        function test_healthStates_data() {
            return [
                { tag: "unknown", state: 0, colourValue: "#878D97", word: "Unknown" },
                { tag: "stable", state: 1, colourValue: "#22EBDF", word: "Stable" },
                { tag: "unstable", state: 2, colourValue: "#EED80E", word: "Unstable" },
                { tag: "critical", state: 3, colourValue: "#EB8322", word: "Critical" },
                { tag: "excellent", state: 4, colourValue: "#22EBA3", word: "Excellent" },
                { tag: "out of range", state: 7, colourValue: "#878D97", word: "" }
            ];
        }

        function test_healthStates(data) {
            const tag = make(health, { healthState: data.state });
            const label = findChild(tag, "label");
            compare(label.text, data.word);
            colour(label.color, data.colourValue, "word");
            colour(findChild(tag, "icon").color, data.colourValue, "icon");
            colour(findChild(tag, "tint").color, data.colourValue, "tint");
            tryVerify(() => Math.abs(tag.implicitWidth - (findChild(tag, "icon").implicitWidth + label.implicitWidth + 24)) < 1.5);
        }

        function test_healthWords_data() {
            return [
                { tag: "stable", word: "stable", state: 1 }, { tag: "STABLE", word: "STABLE", state: 1 },
                { tag: "Unstable", word: "Unstable", state: 2 }, { tag: "critical", word: "critical", state: 3 },
                { tag: "excellent", word: "excellent", state: 4 }, { tag: "padded", word: " stable", state: 0 },
                { tag: "empty", word: "", state: 0 }, { tag: "other", word: "great", state: 0 }
            ];
        }

        function test_healthWords(data) {
            const tag = make(health);
            compare(tag.getStatusValueFromString(data.word), data.state);
        }

        // --- Small indicators ---

        function test_statusTag_data() {
            return [
                { tag: "optimized", status: "optimized", text: "Optimized", colourValue: "#22EBA3" },
                { tag: "available", status: "available", text: "Available", colourValue: "#4083FF" },
                { tag: "capitalised", status: "Optimized", text: "Unavailable", colourValue: "#878D97" },
                { tag: "empty", status: "", text: "Unavailable", colourValue: "#878D97" }
            ];
        }

        function test_statusTag(data) {
            const item = make(statusTag, { status: data.status });
            const label = findChild(item, "label");
            compare(label.text, data.text);
            colour(label.color, data.colourValue);
            fuzzyCompare(item.color.a, 0.1, 0.01);
            compare(item.height, 22);
            fuzzyCompare(item.width, label.contentWidth + 24, 0.01);
        }

        function test_glowDotDiscs_data() {
            return [{ tag: "22", size: 22, diameters: [22, 18, 14, 10] },
                     { tag: "30", size: 30, diameters: [30, 26, 22, 18] }];
        }

        function test_glowDotDiscs(data) {
            const item = make(glow, { width: data.size, height: data.size });
            const discs = [];
            for (let i = 0; i < item.children.length; ++i)
                if (item.children[i].radius !== undefined)
                    discs.push(item.children[i].width);
            compare(discs, data.diameters);
        }

        function test_badgeShapes() {
            const item = make(badge, { width: 18, height: 18, color: "#22EBDF", icon: "\uf058" });
            const back = findChild(item, "background");
            compare(back.width, 14);
            compare(findChild(item, "glyph").font.pixelSize, 13);
            item.width = 40;
            compare(back.radius, back.width / 2, "a pill when not square");
            compare(findChild(item, "glyph").font.pixelSize, 13);
        }

        // --- Inline message ---

        function test_inlineTypes_data() {
            return [
                { tag: "success", type: InlineMessage.Type.Success, colourValue: "#22EBA3", icon: "circle-check.svg" },
                { tag: "info", type: InlineMessage.Type.Info, colourValue: "#4083FF", icon: "circle-info.svg" },
                { tag: "alert", type: InlineMessage.Type.Alert, colourValue: "#EED80E", icon: "circle-exclamation.svg" },
                { tag: "error", type: InlineMessage.Type.Error, colourValue: "#EB8322", icon: "circle-xmark.svg" }
            ];
        }

        function test_inlineTypes(data) {
            const item = make(inline, { messageType: data.type });
            colour(findChild(item, "text").color, data.colourValue);
            const icon = findChild(item, "icon");
            verify(icon.source.toString().endsWith(data.icon));
            tryCompare(icon, "status", Image.Ready);
            verify(icon.visible);
        }

        function test_inlineUnknownType() {
            const item = make(inline, { messageType: 9 });
            colour(findChild(item, "text").color, "red");
            verify(!findChild(item, "icon").visible);
        }

        function test_inlineHeights() {
            const item = make(inline);
            compare(item.implicitHeight, 50, "one line: 18 + 16 + 16");
            item.text = "A message that is long enough to wrap onto several lines of this narrow notice box";
            verify(item.implicitHeight >= 50 + 18);
            compare((item.implicitHeight - 32) % 18, 0);
        }

        function test_inlineFixedHeightCutsLines() {
            const item = make(inline, { height: 56, text: "A message that is long enough to wrap onto several lines of this narrow notice box" });
            const text = findChild(item, "text");
            tryCompare(text, "lineLimit", 1);
            verify(text.truncated);
            item.height = 56 + 36;
            tryCompare(text, "lineLimit", 3, 1000, "one more line per 18 px, never unlimited again");
            item.height = 500;
            compare(text.lineLimit, Math.floor((500 - 32) / 18));
        }

        function test_inlineFreeHeightNoLimit() {
            const item = make(inline, { text: "Short" });
            compare(findChild(item, "text").lineLimit, 0);
        }

        // --- Load component ---

        function test_loadComponentTurnsWhileVisible() {
            const item = make(load, { visible: false });
            const logo = findChild(item, "loadingLogo");
            wait(100);
            compare(logo.rotation, 0, "no turn while hidden");
            item.visible = true;
            tryVerify(() => logo.rotation > 0);
            tryCompare(logo, "status", Image.Ready);
            compare(logo.z, LayersManager.coverZ);
            item.visible = false;
            const stopped = logo.rotation;
            wait(100);
            compare(logo.rotation, stopped, "stops where it is");
            item.visible = true;
            verify(logo.rotation < stopped || logo.rotation < 5, "starts again from 0");
        }

        // --- Loading state ---

        function test_loadingState() {
            const holder = make(loading, { x: 0, y: 0 });
            const st = holder.state;
            compare(st.width, 400, "covers its parent");
            verify(!findChild(st, "subtitle").visible);
            st.subtitleText = "Analyzing network hops...";
            verify(findChild(st, "subtitle").visible);
            st.running = false;
            verify(!findChild(st, "spinner").running);
            colour(findChild(st, "background").color, "#0F1114");
        }

        // --- Empty state ---

        function test_emptyStateScale_data() {
            return [{ tag: "scale 1", ratio: 1, sizes: [16, 14, 12] },
                    { tag: "scale 0.75", ratio: 0.75, sizes: [14, 12, 11] }];
        }

        function test_emptyStateScale(data) {
            main.resizeAspectRatio = data.ratio;
            const holder = make(empty, { x: 0, y: 0 });
            const block = holder.block;
            compare(findChild(block, "title").font.pixelSize, data.sizes[0]);
            compare(findChild(block, "body").font.pixelSize, data.sizes[1]);
            compare(findChild(block, "aux").font.pixelSize, data.sizes[2]);
            main.resizeAspectRatio = 1;
        }

        function test_emptyStateIconAndImage() {
            const holder = make(empty, { x: 0, y: 0 });
            const block = holder.block;
            verify(!findChild(block, "iconCircle").visible);
            verify(!findChild(block, "image").visible);
            const before = block.implicitHeight;
            block.iconSource = "\uf002";
            verify(findChild(block, "iconCircle").visible);
            compare(findChild(block, "glyph").font.family, main.fontAwesome);
            block.isCustomFont = true;
            compare(findChild(block, "glyph").font.family, main.fontAwesomeCustomVelquor);
            block.imageSource = "qrc:/qt/qml/velquor/content/assets/images/icons/logo.svg";
            verify(findChild(block, "image").visible);
            tryVerify(() => block.implicitHeight >= before + 2 * (40 + 15));
        }

        function test_emptyStateLinks() {
            const holder = make(empty, { x: 0, y: 0 });
            const block = holder.block;
            block.auxTextNotFound = "Try <a href=\"#\">again</a>";
            spy.target = null;
            spy.signalName = "linkActivatedAction";
            spy.target = block;
            spy.clear();
            const aux = findChild(block, "aux");
            colour(aux.linkColor, "#ffffff");
            aux.linkActivated("#");
            compare(spy.count, 1);
            const body = findChild(block, "body");
            body.linkActivated("#start");
            compare(spy.count, 2, "every link leads to the same action");
            block.auxTextNotFound = "";
            compare(aux.Layout.preferredHeight, 26, "the empty line keeps its room");
        }

        // --- Offline screen ---

        function test_offlineLayout() {
            const holder = make(offline, { x: 0, y: 0 });
            const screen = holder.screen;
            const block = findChild(screen, "centerBlock");
            compare(block.width, 260);
            const title = findChild(screen, "title");
            const subtitle = findChild(screen, "subtitle");
            fuzzyCompare(block.height, 170 + title.implicitHeight + subtitle.implicitHeight + 4, 0.5);
            compare(title.y, 170 - 40);
            compare(title.text, "Oops! You're offline");
            compare(subtitle.text, "We\u2019ll reconnect automatically as soon as your internet is back.");
            const animation = findChild(screen, "animation");
            tryCompare(animation, "status", Image.Ready);
            verify(animation.playing);
            verify(animation.frameCount >= 90);
            compare(animation.sourceSize.width, 1280);
            compare(animation.sourceSize.height, 668);
            const cloud = findChild(screen, "cloud");
            tryCompare(cloud, "status", Image.Ready);
            compare(cloud.sourceSize.width, 251);
            compare(cloud.sourceSize.height, 88);
        }
    }
}
