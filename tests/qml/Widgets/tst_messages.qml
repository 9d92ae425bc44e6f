import QtQuick
import QtTest
import VelquorFrames
import Velquor.DesignTokens
import Velquor.Widgets

// Badges and inline messages: colour sets by type, modes, sizes and layout.
Item {
    id: scene

    width: 600
    height: 400

    Component {
        id: badgeComponent
        VQBadge {}
    }
    Component {
        id: messageComponent
        VQInlineMessage {}
    }

    TestCase {
        name: "Messages"
        when: windowShown

        function create(component, props) {
            const item = createTemporaryObject(component, scene, props || {});
            verify(item);
            return item;
        }

        function test_badgeColours_data() {
            return [
                { tag: "default", type: undefined, container: "#191D24", fg: "#EBECED" },
                { tag: "error", type: VQBadge.Type.Error, container: "#261E18", fg: "#EB8322" },
                { tag: "info", type: VQBadge.Type.Info, container: "#151E2E", fg: "#4083FF" },
                { tag: "neutral", type: VQBadge.Type.Neutral, container: "#191D24", fg: "#EBECED" },
                { tag: "success", type: VQBadge.Type.Success, container: "#122825", fg: "#22EBA3" },
                { tag: "warning", type: VQBadge.Type.Warning, container: "#272716", fg: "#EED80E" },
                { tag: "outside 7", type: 7, container: "#191D24", fg: "#EBECED" }
            ];
        }

        function test_badgeColours(data) {
            const badge = create(badgeComponent, data.type === undefined ? { text: "Active" }
                                                                         : { type: data.type, text: "Active" });
            verify(Qt.colorEqual(findChild(badge, "container").color, data.container));
            verify(Qt.colorEqual(findChild(badge, "label").color, data.fg));
            verify(Qt.colorEqual(badge.iconItem.color, data.fg));
        }

        function test_badgeModes() {
            const check = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantCheck);
            const badge = create(badgeComponent, { type: VQBadge.Type.Error });
            const container = findChild(badge, "container");
            const label = findChild(badge, "label");
            // Neither text nor glyph: an empty base-mode container.
            tryCompare(badge, "implicitWidth", 16);
            compare(badge.implicitHeight, 8);
            compare(container.radius, 4);
            // Glyph only: a 22 x 22 circle.
            badge.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantTriangleExclamation);
            tryCompare(badge, "implicitWidth", 22);
            tryCompare(badge, "implicitHeight", 22);
            compare(container.radius, 100);
            // Glyph and text: base mode, 26 high, icon 4 left of the label.
            badge.text = "Active";
            tryCompare(badge, "implicitHeight", 26);
            tryVerify(() => Math.abs(badge.implicitWidth - (18 + 4 + label.implicitWidth + 16)) < 1);
            compare(container.radius, 4);
            waitForItemPolished(findChild(badge, "row"));
            fuzzyCompare(label.x - (badge.iconItem.x + badge.iconItem.width), 4, 0.5);
            compare(badge.iconItem.children[0].font.pixelSize, 16);
            // Text only.
            badge.iconItem.code = "";
            tryCompare(badge, "implicitHeight", 24);
            tryVerify(() => Math.abs(badge.implicitWidth - (label.implicitWidth + 16)) < 1);
            compare(label.font.pixelSize, 12);
            compare(label.lineHeight, 16);
            // Back to icon-only when the text is cleared.
            badge.iconItem.code = check;
            badge.text = "";
            tryCompare(badge, "implicitWidth", 22);
        }

        function test_badgeIconOnlyDrawsCircle() {
            const badge = create(badgeComponent, { x: 50, y: 50, type: VQBadge.Type.Success });
            badge.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantCheck);
            tryCompare(badge, "width", 22);
            Frames.waitForFrame(badge);
            const image = grabImage(badge);
            verify(Qt.colorEqual(image.pixel(11, 1), "#122825"), "top middle " + image.pixel(11, 1));
            verify(!Qt.colorEqual(image.pixel(0, 0), "#122825"), "corner " + image.pixel(0, 0));
        }

        function test_messageDefaults() {
            const message = create(messageComponent, { description: "Description" });
            compare(message.implicitWidth, 400);
            verify(Qt.colorEqual(message.color, "#261E18"));
            const icon = findChild(message, "icon");
            compare(icon.code, "\uf071");
            verify(Qt.colorEqual(icon.color, "#EB8322"));
            verify(!findChild(message, "title").visible);
            compare(message.radius, 4);
        }

        function test_messageTypes_data() {
            return [
                { tag: "error", type: VQInlineMessage.Type.Error, container: "#261E18", fg: "#EB8322", glyph: "\uf071" },
                { tag: "warning", type: VQInlineMessage.Type.Warning, container: "#272716", fg: "#EED80E", glyph: "\uf06a" },
                { tag: "info", type: VQInlineMessage.Type.Info, container: "#151E2E", fg: "#4083FF", glyph: "\uf129" },
                { tag: "success", type: VQInlineMessage.Type.Success, container: "#122825", fg: "#22EBA3", glyph: "\uf058" },
                { tag: "outside 9", type: 9, container: "#122825", fg: "#22EBA3", glyph: "\uf058" }
            ];
        }

        function test_messageTypes(data) {
            const message = create(messageComponent, { type: data.type, title: "Title", description: "Description" });
            verify(Qt.colorEqual(message.color, data.container));
            const icon = findChild(message, "icon");
            compare(icon.code, data.glyph);
            verify(Qt.colorEqual(icon.color, data.fg));
            verify(Qt.colorEqual(findChild(message, "title").color, data.fg));
            verify(Qt.colorEqual(findChild(message, "description").color, data.fg));
        }

        function test_messageLayout() {
            const message = create(messageComponent, { description: "Description" });
            const title = findChild(message, "title");
            const description = findChild(message, "description");
            const slot = findChild(message, "iconSlot");
            Frames.waitForFrame(message);
            tryCompare(description, "width", 336);
            // Description only: icon and text centred against each other.
            tryVerify(() => Math.abs((slot.y + slot.height / 2) - (description.parent.y + description.parent.height / 2)) < 1);
            compare(message.implicitHeight, Math.max(24, description.implicitHeight) + 32);
            // With a title: both at the top, description 8 below the title.
            message.title = "Title";
            tryVerify(() => slot.mapToItem(message, 0, 0).y === 16
                      && description.y === title.y + title.height + 8);
            compare(title.mapToItem(message, 0, 0).y, 16);
            message.title = "";
            tryVerify(() => !title.visible && description.y === 0);
        }

        function test_messageWrapsAndGrows() {
            const message = create(messageComponent, { width: 400, description: "Short" });
            tryVerify(() => message.implicitHeight > 0);
            const oneLine = message.implicitHeight;
            message.description = "A much longer description that cannot possibly fit on one line of a banner "
                    + "that is only four hundred pixels wide, so it wraps at word boundaries.";
            tryVerify(() => message.implicitHeight > oneLine);
            compare(message.width, 400);
            verify(findChild(message, "description").lineCount > 1);
        }

        // Title and description are the system's words (a tool's or the helper's reason): text
        // that looks like markup is shown as it stands, never laid out as rich text.
        function test_messageShowsMarkupAsText() {
            const words = "<b>Operation</b> not permitted <a href=\"x\">here</a>";
            const message = create(messageComponent, { width: 400, title: words, description: words });
            for (const name of ["title", "description"]) {
                const text = findChild(message, name);
                compare(text.textFormat, Text.PlainText, name);
                compare(text.text, words, name);
                verify(text.implicitWidth > 0);
            }
        }
    }
}
