import QtQuick
import QtTest
import VelquorFrames
import Velquor.DesignTokens
import Velquor.Widgets

// Labelled, icon and text buttons: sizes, state colours, clicks, focus.
Item {
    id: scene

    width: 600
    height: 400

    Component {
        id: primaryComponent
        VQButtonPrimary {}
    }
    Component {
        id: outlinedComponent
        VQButtonOutlined {}
    }
    Component {
        id: ghostComponent
        VQButtonIconGhost {}
    }
    Component {
        id: iconOutlinedComponent
        VQButtonIconOutlined {}
    }
    Component {
        id: textComponent
        VQButtonText { text: "Learn more" }
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Buttons"
        when: windowShown

        function colorIs(actual, expected) {
            return Qt.colorEqual(actual, expected);
        }

        function create(component, props) {
            const item = createTemporaryObject(component, scene, props || {});
            verify(item);
            return item;
        }

        function spyOn(target, signalName) {
            return createTemporaryObject(spyComponent, scene, { target: target, signalName: signalName });
        }

        function test_labelledSizes_data() {
            const glyph = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear);
            return [
                { tag: "empty default", small: false, code: "", w: 32, h: 40 },
                { tag: "empty small", small: true, code: "", w: 24, h: 24 },
                { tag: "icon-only default", small: false, code: glyph, w: 64, h: 40 },
                { tag: "icon-only small", small: true, code: glyph, w: 48, h: 24 }
            ];
        }

        function test_labelledSizes(data) {
            const button = create(primaryComponent, { small: data.small });
            button.iconItem.code = data.code;
            tryCompare(button, "implicitWidth", data.w);
            compare(button.implicitHeight, data.h);
        }

        function test_labelWidthAndSmallSwitch() {
            const button = create(primaryComponent, { text: "Connect" });
            const label = findChild(button, "label");
            tryCompare(button, "implicitWidth", 32 + Math.ceil(label.implicitWidth));
            compare(label.font.pixelSize, 14);
            compare(label.lineHeight, 20);
            const container = findChild(button, "container");
            const colourBefore = container.color;
            button.small = true;
            compare(button.implicitHeight, 24);
            compare(label.font.pixelSize, 12);
            compare(label.lineHeight, 16);
            tryCompare(button, "implicitWidth", 24 + Math.ceil(label.implicitWidth));
            compare(container.color, colourBefore);
        }

        function test_longLabelElides() {
            const button = create(primaryComponent, { text: "A rather long label that cannot fit", width: 100 });
            const label = findChild(button, "label");
            Frames.waitForFrame(button);
            verify(label.truncated);
            verify(label.width <= 100 - 32);
        }

        function test_mirroredPlacesIconRight() {
            const button = create(primaryComponent, { text: "Go" });
            button.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear);
            const label = findChild(button, "label");
            tryVerify(() => button.iconItem.visible
                      && button.iconItem.mapToItem(button, 0, 0).x < label.mapToItem(button, 0, 0).x);
            // Icon box (24) then the gap (8) before the label.
            compare(label.mapToItem(button, 0, 0).x - button.iconItem.mapToItem(button, 0, 0).x, 32);
            button.mirrored = true;
            tryVerify(() => button.iconItem.mapToItem(button, 0, 0).x > label.mapToItem(button, 0, 0).x);
        }

        function test_hoverPressClick() {
            const button = create(primaryComponent, { text: "Go", x: 100, y: 100 });
            button.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear);
            const container = findChild(button, "container");
            const label = findChild(button, "label");
            const clicked = spyOn(button, "clicked");
            compare(container.color, Theme.comp.button.filledPrimaryContainerColor.adefault);
            mouseMove(button, 5, 5);
            tryVerify(() => colorIs(container.color, "#EC4046"));
            mouseClick(button);
            compare(clicked.count, 1);
            verify(button.activeFocus);
            compare(button.activeFocusOnTab, false);
            // Focus gives no keyboard activation.
            keyClick(Qt.Key_Space);
            keyClick(Qt.Key_Return);
            compare(clicked.count, 1);
            mouseMove(scene, 1, 1);
            tryVerify(() => colorIs(container.color, "#F52929"));
        }

        function test_dragOutKeepsPressedColours() {
            const button = create(outlinedComponent, { text: "Go", x: 100, y: 100 });
            button.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear);
            const container = findChild(button, "container");
            const clicked = spyOn(button, "clicked");
            mousePress(button, 5, 5);
            tryVerify(() => colorIs(container.color, "#3B4252"));
            mouseMove(scene, 1, 1);
            // The icon returns to its default colour at once; container stays pressed.
            compare(button.iconItem.color, Theme.comp.button.outlinedIconColor.adefault);
            wait(Theme.sys.motion.durationLong1 + 50);
            verify(colorIs(container.color, "#3B4252"));
            mouseRelease(scene, 1, 1);
            compare(clicked.count, 0);
            tryVerify(() => colorIs(container.color, "#00000000"));
        }

        function test_disabledShowsDisabledColoursAndIgnoresClicks() {
            const button = create(outlinedComponent, { text: "Go", x: 100, y: 100, enabled: false });
            const container = findChild(button, "container");
            const label = findChild(button, "label");
            const clicked = spyOn(button, "clicked");
            mouseMove(button, 5, 5);
            mouseClick(button);
            compare(clicked.count, 0);
            compare(container.color, Theme.comp.button.outlinedContainerColor.disabled);
            compare(label.color, Theme.comp.button.outlinedLabelColor.disabled);
            compare(container.border.color, Theme.comp.button.outlinedStrokeColor);
            compare(container.border.width, 1);
        }

        function test_iconButtonStates() {
            const button = create(iconOutlinedComponent, { x: 100, y: 100 });
            button.iconItem.code = ThemeUtils.fromDesignIcon(Theme.sys.icon.variantGear);
            const fill = findChild(button, "fill");
            const stroke = findChild(button, "stroke");
            const clicked = spyOn(button, "clicked");
            compare(button.width, 40);
            compare(button.height, 40);
            compare(stroke.border.color, "#555c68");
            compare(stroke.border.width, 1);
            mouseMove(button, 20, 20);
            tryVerify(() => colorIs(fill.color, "#3B4252") && colorIs(stroke.border.color, "transparent"));
            mousePress(button, 20, 20);
            verify(button.pressed);
            verify(colorIs(stroke.border.color, "transparent"));
            mouseRelease(button, 20, 20);
            compare(clicked.count, 1);
            button.enabled = false;
            tryVerify(() => colorIs(stroke.border.color, "#313741") && colorIs(fill.color, "#00000000")
                      && colorIs(button.iconItem.color, "#555C68"));
        }

        function test_iconButtonKeyPress() {
            const button = create(ghostComponent, { x: 100, y: 100 });
            const fill = findChild(button, "fill");
            const clicked = spyOn(button, "clicked");
            button.forceActiveFocus(Qt.TabFocusReason);
            keyPress(Qt.Key_Space);
            verify(button.pressed);
            tryVerify(() => colorIs(fill.color, "#3B4252"));
            compare(button.iconItem.color, Theme.comp.buttonIcon.ghostIconColor.adefault);
            keyRelease(Qt.Key_Space);
            compare(clicked.count, 1);
            compare(button.focusPolicy, Qt.StrongFocus);
        }

        function test_emptyIconButtonStillReacts() {
            const button = create(ghostComponent, { x: 100, y: 100 });
            const fill = findChild(button, "fill");
            verify(!button.iconItem.hasIcon);
            compare(button.implicitWidth, 40);
            mouseMove(button, 20, 20);
            tryVerify(() => colorIs(fill.color, "#3B4252"));
        }

        function test_textButton() {
            const button = create(textComponent, { x: 100, y: 100 });
            const label = findChild(button, "label");
            const clicked = spyOn(button, "clicked");
            compare(button.implicitHeight, 24);
            compare(button.implicitWidth, label.implicitWidth);
            compare(label.height, 20);
            verify(label.font.underline);
            compare(label.color, "#ebeced");
            mouseMove(button, 2, 2);
            tryVerify(() => colorIs(label.color, "#878D97"));
            mouseClick(button, 2, 2);
            compare(clicked.count, 1);
            verify(button.activeFocus);
            button.enabled = false;
            tryVerify(() => colorIs(label.color, "#555C68"));
            mouseClick(button, 2, 2);
            compare(clicked.count, 1);
        }

        function test_textButtonNarrowKeepsNaturalWidth() {
            const button = create(textComponent, { x: 100, y: 100, width: 20 });
            const label = findChild(button, "label");
            compare(label.width, label.implicitWidth);
            fuzzyCompare(label.x + label.width / 2, 10, 0.5);
        }
    }
}
