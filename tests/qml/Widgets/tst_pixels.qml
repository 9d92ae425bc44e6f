import QtQuick
import QtTest
import VelquorFrames
import Velquor.DesignTokens
import Velquor.Widgets

// Rendered pixels: widgets draw their token colours at known points, at both sizes.
Rectangle {
    id: scene

    width: 600
    height: 400
    color: "#000000"

    Component {
        id: primaryComponent
        VQButtonPrimary { text: "Connect" }
    }
    Component {
        id: outlinedComponent
        VQButtonOutlined { text: "Cancel" }
    }
    Component {
        id: ghostComponent
        VQButtonIconGhost {}
    }
    Component {
        id: buttonSwitchComponent
        VQButtonSwitch { shape: VQButtonSwitch.Shape.Stretched; text: "Turn off" }
    }
    Component {
        id: toggleComponent
        VQToggleSwitch {}
    }
    Component {
        id: badgeComponent
        VQBadge { type: VQBadge.Type.Success; text: "Active" }
    }

    TestCase {
        name: "Pixels"
        when: windowShown

        function create(component, props) {
            const item = createTemporaryObject(component, scene, props || {});
            verify(item);
            return item;
        }

        function near(pixel, expected, tolerance) {
            const c = Qt.color(expected);
            return Math.abs(pixel.r - c.r) <= tolerance && Math.abs(pixel.g - c.g) <= tolerance
                    && Math.abs(pixel.b - c.b) <= tolerance;
        }

        function expectPixel(image, x, y, expected, what) {
            const pixel = image.pixel(x, y);
            verify(near(pixel, expected, 2 / 255), what + " at " + x + "," + y + ": " + pixel + ", expected " + expected);
        }

        // Text is antialiased, so glyph pixels only come close to their colour: count the pixels
        // inside a rectangle that lie within a few percent of it on every channel.
        function countColour(image, rect, expected, tolerance) {
            tolerance = tolerance === undefined ? 0.15 : tolerance;
            let n = 0;
            const right = Math.min(image.width, rect.x + rect.width);
            const bottom = Math.min(image.height, rect.y + rect.height);
            for (let y = Math.max(0, Math.floor(rect.y)); y < bottom; ++y)
                for (let x = Math.max(0, Math.floor(rect.x)); x < right; ++x)
                    if (near(image.pixel(x, y), expected, tolerance))
                        ++n;
            return n;
        }

        function test_filledButton_data() {
            return [{ tag: "default size", small: false }, { tag: "small size", small: true }];
        }

        function test_filledButton(data) {
            const button = create(primaryComponent, { x: 20, y: 20, small: data.small });
            const label = findChild(button, "label");
            tryVerify(() => label.width > 0);
            Frames.waitForFrame(button);
            const image = grabImage(button);
            compare(image.height, data.small ? 24 : 40);
            expectPixel(image, 3, image.height / 2, "#F52929", "container");
            expectPixel(image, image.width - 3, image.height / 2, "#F52929", "container");
            const rect = label.mapToItem(button, 0, 0, label.width, label.height);
            verify(countColour(image, rect, "#EBECED") > 8, "label pixels in the label colour");
            verify(countColour(image, rect, "#F52929") > 8, "container colour around the label");
        }

        function test_outlinedButtonBorder_data() {
            return [{ tag: "default size", small: false }, { tag: "small size", small: true }];
        }

        function test_outlinedButtonBorder(data) {
            const button = create(outlinedComponent, { x: 20, y: 20, small: data.small });
            tryVerify(() => findChild(button, "label").width > 0);
            Frames.waitForFrame(button);
            const image = grabImage(button);
            expectPixel(image, 0, image.height / 2, "#555C68", "border");
            expectPixel(image, image.width / 2, 0, "#555C68", "border");
            // The default container is transparent: the black scene shows inside the border.
            expectPixel(image, 3, image.height / 2, "#000000", "inside");
        }

        function test_hoveredButtonContainer() {
            const button = create(primaryComponent, { x: 20, y: 20 });
            mouseMove(button, 3, 3);
            tryVerify(() => Qt.colorEqual(findChild(button, "container").color, "#EC4046"));
            Frames.waitForFrame(button);
            expectPixel(grabImage(button), 3, 20, "#EC4046", "hovered container");
            mouseMove(scene, 590, 390);
        }

        function test_noFocusRing() {
            const button = create(ghostComponent, { x: 20, y: 20 });
            button.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear);
            Frames.waitForFrame(button);
            const before = grabImage(button);
            button.forceActiveFocus(Qt.TabFocusReason);
            verify(button.activeFocus);
            Frames.waitForFrame(button);
            const after = grabImage(button);
            verify(before.equals(after), "focus draws nothing");
            expectPixel(after, 0, 20, "#000000", "no ring");
        }

        function test_buttonSwitch_data() {
            return [{ tag: "large", size: VQButtonSwitch.Size.Large }, { tag: "small", size: VQButtonSwitch.Size.Small }];
        }

        function test_buttonSwitch(data) {
            const button = create(buttonSwitchComponent, { x: 20, y: 20, size: data.size });
            const label = findChild(button, "label");
            tryVerify(() => label.width > 0);
            Frames.waitForFrame(button);
            const image = grabImage(button);
            compare(image.height, 32);
            expectPixel(image, image.width / 2, 0, "#555C68", "stroke");
            const rect = label.mapToItem(button, 0, 0, label.width, label.height);
            verify(countColour(image, rect, "#20242D") > 8, "container fill");
            // 11-pixel text has few fully covered pixels; #555C68 (disabled) would still fail.
            verify(countColour(image, rect, "#EBECED", 0.3) > 2, "label colour");
            const icon = button.iconItem.mapToItem(button, 0, 0, button.iconItem.width, button.iconItem.height);
            verify(countColour(image, icon, "#EBECED") > 4, "glyph colour");
        }

        function test_toggleSwitch() {
            const toggle = create(toggleComponent, { x: 20, y: 20 });
            Frames.waitForFrame(toggle);
            let image = grabImage(toggle);
            expectPixel(image, 28, 10, "#20242D", "off track");
            expectPixel(image, 10, 10, "#EBECED", "off knob");
            toggle.checked = true;
            tryCompare(findChild(toggle, "handle"), "x", 18);
            tryVerify(() => Qt.colorEqual(findChild(toggle, "handle").color, "#22EBA3"));
            Frames.waitForFrame(toggle);
            image = grabImage(toggle);
            expectPixel(image, 8, 10, "#122825", "on track");
            expectPixel(image, 26, 10, "#22EBA3", "on knob");
        }

        function test_badge() {
            const badge = create(badgeComponent, { x: 20, y: 20 });
            const label = findChild(badge, "label");
            tryVerify(() => label.width > 0);
            Frames.waitForFrame(badge);
            const image = grabImage(badge);
            expectPixel(image, 3, image.height / 2, "#122825", "container");
            const rect = label.mapToItem(badge, 0, 0, label.width, label.height);
            verify(countColour(image, rect, "#22EBA3") > 4, "label colour");
        }
    }
}
