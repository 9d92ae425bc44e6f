import QtQuick
import QtTest
import Velquor.DesignTokens
import Velquor.Widgets

// Button switch, toggle chip and toggle switch.
Item {
    id: scene

    width: 600
    height: 400

    Component {
        id: buttonSwitchComponent
        VQButtonSwitch {}
    }
    Component {
        id: chipComponent
        VQToggleChip { text: "Auto" }
    }
    Component {
        id: toggleComponent
        VQToggleSwitch {}
    }
    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Switches"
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

        function test_buttonSwitchGeometry_data() {
            return [
                { tag: "rounded large", shape: VQButtonSwitch.Shape.Rounded, size: VQButtonSwitch.Size.Large,
                  text: "Off", w: 104, h: 104, iconSize: 40, glyph: 27, label: false },
                { tag: "rounded small", shape: VQButtonSwitch.Shape.Rounded, size: VQButtonSwitch.Size.Small,
                  text: "Off", w: 64, h: 64, iconSize: 24, glyph: 16, label: false },
                { tag: "stretched large icon only", shape: VQButtonSwitch.Shape.Stretched,
                  size: VQButtonSwitch.Size.Large, text: "", w: 48, h: 32, iconSize: 24, glyph: 16, label: false },
                { tag: "stretched small icon only", shape: VQButtonSwitch.Shape.Stretched,
                  size: VQButtonSwitch.Size.Small, text: "", w: 42, h: 32, iconSize: 18, glyph: 12, label: false }
            ];
        }

        function test_buttonSwitchGeometry(data) {
            const button = create(buttonSwitchComponent, { shape: data.shape, size: data.size, text: data.text });
            tryCompare(button, "implicitWidth", data.w);
            compare(button.implicitHeight, data.h);
            compare(button.iconItem.size, data.iconSize);
            compare(button.iconItem.children[0].font.pixelSize, data.glyph);
            compare(button.iconItem.code, "\uf011");
            compare(findChild(button, "label").visible, data.label);
            compare(button.background.border.color, "#555c68");
            compare(button.background.border.width, 1);
        }

        function test_buttonSwitchStretchedLabel() {
            const button = create(buttonSwitchComponent, { shape: VQButtonSwitch.Shape.Stretched, text: "Turn off" });
            const label = findChild(button, "label");
            verify(label.visible);
            compare(label.font.pixelSize, 12);
            compare(label.lineHeight, 16);
            tryVerify(() => Math.abs(button.implicitWidth - (24 + 4 + label.implicitWidth + 24)) < 1);
            compare(button.background.radius, 32);
            button.iconItem.code = "";
            tryVerify(() => Math.abs(button.implicitWidth - (label.implicitWidth + 24)) < 1);
            button.iconItem.code = "\uf011";
            button.iconMirrored = true;
            tryVerify(() => Math.abs(button.width - (24 + 4 + label.implicitWidth + 24)) < 1);
            waitForItemPolished(button.contentItem);
            verify(label.mapToItem(button, 0, 0).x < button.iconItem.mapToItem(button, 0, 0).x);
            fuzzyCompare(button.iconItem.mapToItem(button, 0, 0).x - (label.mapToItem(button, 0, 0).x + label.width), 4, 0.5);
        }

        function test_buttonSwitchStates() {
            const button = create(buttonSwitchComponent, { x: 100, y: 100 });
            const clicked = spyOn(button, "clicked");
            compare(button.background.color, "#20242d");
            button.isHovered = true;
            tryVerify(() => colorIs(button.background.color, "#3B4252"));
            button.isHovered = false;
            tryVerify(() => colorIs(button.background.color, "#20242D"));
            mouseMove(button, 52, 52);
            tryVerify(() => colorIs(button.background.color, "#3B4252"));
            mouseClick(button, 52, 52);
            compare(clicked.count, 1);
            verify(!button.checked);
            button.isHovered = true;
            button.enabled = false;
            tryVerify(() => colorIs(button.background.color, "#20242D"));
            compare(button.iconItem.color, "#555c68");
        }

        function test_chipLooks() {
            const chip = create(chipComponent, { x: 100, y: 100 });
            const toggled = spyOn(chip, "toggled");
            compare(chip.implicitHeight, 36);
            compare(chip.implicitWidth, chip.contentItem.implicitWidth + 32);
            compare(chip.background.border.color, "#242627");
            compare(chip.contentItem.color, "#878d97");
            compare(chip.background.color, "#00000000");
            mouseMove(chip, 5, 5);
            tryVerify(() => colorIs(chip.background.color, "#3B4252") && colorIs(chip.background.border.color, "transparent")
                      && colorIs(chip.contentItem.color, "#EBECED"));
            mouseClick(chip, 5, 5);
            verify(chip.checked);
            compare(toggled.count, 1);
            // Hovered wins over selected; the selection shows again when the pointer leaves.
            verify(colorIs(chip.background.color, "#3B4252"));
            mouseMove(scene, 1, 1);
            tryVerify(() => colorIs(chip.background.color, "#191D24") && colorIs(chip.background.border.color, "#22EBA3"));
            chip.enabled = false;
            tryVerify(() => colorIs(chip.background.color, "#20242D") && colorIs(chip.background.border.color, "transparent")
                      && colorIs(chip.contentItem.color, "#555C68"));
        }

        function test_chipBackedByController() {
            const chip = create(chipComponent, { x: 100, y: 100, checkable: false, checked: false });
            const toggled = spyOn(chip, "toggled");
            const clicked = spyOn(chip, "clicked");
            mouseClick(chip, 5, 5);
            compare(clicked.count, 1);
            compare(toggled.count, 0);
            verify(!chip.checked);
        }

        function test_toggleSwitch_data() {
            return [
                { tag: "off", checked: false, enabled: true, hover: false, track: "#20242D", knob: "#EBECED", x: 2 },
                { tag: "off hovered", checked: false, enabled: true, hover: true, track: "#3B4252", knob: "#EBECED", x: 2 },
                { tag: "on", checked: true, enabled: true, hover: false, track: "#122825", knob: "#22EBA3", x: 18 },
                { tag: "on hovered", checked: true, enabled: true, hover: true, track: "#193834", knob: "#22EBA3", x: 18 },
                { tag: "off disabled", checked: false, enabled: false, hover: true, track: "#20242D", knob: "#555C68", x: 2 },
                { tag: "on disabled", checked: true, enabled: false, hover: true, track: "#20242D", knob: "#555C68", x: 18 }
            ];
        }

        function test_toggleSwitch(data) {
            const toggle = create(toggleComponent, { x: 100, y: 100, checked: data.checked, enabled: data.enabled });
            const handle = findChild(toggle, "handle");
            compare(toggle.implicitWidth, 36);
            compare(toggle.implicitHeight, 20);
            if (data.hover)
                mouseMove(toggle, 10, 10);
            tryVerify(() => colorIs(toggle.indicator.color, data.track), 2000, "track " + toggle.indicator.color);
            tryVerify(() => colorIs(handle.color, data.knob));
            tryCompare(handle, "x", data.x);
            compare(handle.y, 2);
            mouseMove(scene, 1, 1);
        }

        function test_toggleSwitchClicks() {
            const toggle = create(toggleComponent, { x: 100, y: 100, text: "hidden" });
            const toggled = spyOn(toggle, "toggled");
            const handle = findChild(toggle, "handle");
            verify(toggle.contentItem === null);
            mouseClick(toggle, 10, 10);
            verify(toggle.checked);
            compare(toggled.count, 1);
            tryCompare(handle, "x", 18);
            toggle.checkable = false;
            const clicked = spyOn(toggle, "clicked");
            mouseClick(toggle, 10, 10);
            compare(clicked.count, 1);
            compare(toggled.count, 1);
            verify(toggle.checked);
        }

        function test_toggleSwitchPressWithoutHover() {
            const toggle = create(toggleComponent, { x: 100, y: 100 });
            mouseMove(scene, 1, 1);
            const touch = touchEvent(toggle);
            touch.press(0, toggle, 10, 10).commit();
            tryVerify(() => toggle.pressed);
            tryVerify(() => colorIs(toggle.indicator.color, "#3B4252"));
            compare(findChild(toggle, "handle").color, "#ebeced");
            touch.release(0, toggle, 10, 10).commit();
        }

        function test_toggleSwitchLargerThanTrack() {
            const toggle = create(toggleComponent, { width: 100, height: 60 });
            compare(toggle.indicator.x, 0);
            compare(toggle.indicator.y, 0);
            compare(toggle.indicator.width, 36);
            compare(toggle.indicator.height, 20);
        }
    }
}
