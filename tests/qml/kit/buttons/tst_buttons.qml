import QtQuick
import QtQuick.Controls.Basic
import QtTest
import velquor
import ".."

// States and signals of the toggle-button family, the tool button, the window buttons, the
// primary and power buttons, the check box and the chip.
KitHarness {
    id: main

    Component { id: baseButton; VQToggleButtonBase { labelText: "Servers" } }
    Component { id: roundButton; VQToggleButtonRound { labelText: "Europe" } }
    Component { id: standardButton; VQToggleButtonStandard { labelText: "Standard" } }
    Component { id: smallButton; VQToggleButtonSmall { labelText: "Ping"; dotColor: "#22EBA3" } }
    Component { id: toolButton; VQToolButton { iconButton: "\uf013" } }
    Component { id: windowButtons; WindowButtons {} }
    Component { id: primaryButton; VQPrimaryButton { text: "Submit" } }
    Component { id: powerButton; VQPowerRoundButton {} }
    Component { id: turnOffButton; TurnOffButton {} }
    Component { id: checkBox; CheckBoxComponent {} }
    Component { id: chip; ChipComponent { text: "Europe" } }

    TestCase {
        id: testCase

        name: "Buttons"
        when: windowShown

        SignalSpy { id: spy }
        SignalSpy { id: spy2 }

        function watch(target, signalName, which) {
            const s = which || spy;
            s.target = null;
            s.signalName = signalName;
            s.target = target;
            s.clear();
        }

        function make(component, props) {
            const p = props || {};
            if (p.x === undefined) p.x = 40;
            if (p.y === undefined) p.y = 40;
            const item = createTemporaryObject(component, main, p);
            verify(item);
            return item;
        }

        function colour(value, expected, what) {
            verify(Qt.colorEqual(value, expected), (what || "colour") + ": " + value + ", expected " + expected);
        }

        function settle(item, property, expected) {
            tryVerify(() => Qt.colorEqual(item[property], expected), 1000,
                      property + " becomes " + expected + " (is " + item[property] + ")");
        }

        function init() {
            main.resizeAspectRatio = 1;
        }

        function cleanup() {
            mouseMove(main, 1, 1);
        }

        // --- Toggle-button family ---

        function test_baseLabelRules_data() {
            return [
                { tag: "unchecked", checked: false, enabled: true, hover: false, label: "#878D97", bg: "#111317" },
                { tag: "checked", checked: true, enabled: true, hover: false, label: "#EBECED", bg: "#111317" },
                { tag: "hovered unchecked", checked: false, enabled: true, hover: true, label: "#EBECED", bg: "#191D24" },
                { tag: "disabled unchecked", checked: false, enabled: false, hover: false, label: "#555C68", bg: "#111317" },
                { tag: "disabled checked", checked: true, enabled: false, hover: false, label: "#EBECED", bg: "#111317" }
            ];
        }

        function test_baseLabelRules(data) {
            const button = make(baseButton, { checked: data.checked, enabled: data.enabled });
            if (data.hover)
                mouseMove(button, button.width / 2, button.height / 2);
            colour(button.contentItem.color, data.label, "label");
            settle(button.background, "color", data.bg);
        }

        function test_baseImplicitWidthAndToggle() {
            const button = make(baseButton);
            compare(button.implicitWidth, button.contentItem.implicitWidth + 8);
            compare(button.implicitHeight, 20);
            watch(button, "clicked");
            mouseClick(button);
            verify(button.checked);
            compare(spy.count, 1);
        }

        function test_variants_data() {
            return [
                { tag: "round", component: roundButton, height: 34, padding: 16, startsChecked: false,
                  outlineOff: "#191D24", outlineOn: "#22EBA3", bgOff: "#0B0C0F", bgOn: "#191D24" },
                { tag: "standard", component: standardButton, height: 44, padding: 16, startsChecked: false,
                  outlineOff: "transparent", outlineOn: "#22EBA3", bgOff: "#191D24", bgOn: "#191D24" }
            ];
        }

        function test_variants(data) {
            const button = make(data.component);
            compare(button.implicitHeight, data.height);
            compare(button.implicitWidth, button.contentItem.implicitWidth + 2 * data.padding);
            compare(button.checked, data.startsChecked);
            const outline = findChild(button, "outline");
            colour(outline.border.color, data.outlineOff, "outline off");
            settle(button.background, "color", data.bgOff);
            mouseClick(button);
            verify(button.checked);
            colour(outline.border.color, data.outlineOn, "outline on");
            mouseMove(main, 1, 1);
            settle(button.background, "color", data.bgOn);
        }

        function test_roundHoveredLooksChecked() {
            const button = make(roundButton);
            mouseMove(button, button.width / 2, button.height / 2);
            settle(button.background, "color", "#191D24");
            colour(button.contentItem.color, "#EBECED", "label");
            colour(findChild(button, "outline").border.color, "#191D24", "only the outline tells");
        }

        function test_smallStartsCheckedAndFadesLabel() {
            const button = make(smallButton);
            verify(button.checked);
            const label = findChild(button, "label");
            colour(label.color, "#EBECED");
            mouseClick(button);
            verify(!button.checked);
            settle(label, "color", "#878D97");
        }

        function test_smallWidthWithAndWithoutDot() {
            const withDot = make(smallButton);
            const label = findChild(withDot, "label");
            fuzzyCompare(withDot.implicitWidth, 4 + 6 + 8 + label.implicitWidth + 4, 1);
            const withoutDot = make(smallButton, { isDotVisible: false, y: 80 });
            fuzzyCompare(withoutDot.implicitWidth, 4 + findChild(withoutDot, "label").implicitWidth + 4, 1);
            verify(!findChild(withoutDot, "dot").visible);
        }

        function test_smallElidesWhenNarrow() {
            const button = make(smallButton, { labelText: "A rather long series name", width: 60 });
            tryVerify(() => findChild(button, "label").truncated);
        }

        // --- Tool button ---

        function test_toolButtonStates_data() {
            return [
                { tag: "idle", enabled: true, hover: false, fill: "transparent", glyph: "#EBECED", cursor: Qt.PointingHandCursor },
                { tag: "hovered", enabled: true, hover: true, fill: "#191D24", glyph: "#EBECED", cursor: Qt.PointingHandCursor },
                { tag: "disabled hovered", enabled: false, hover: true, fill: "transparent", glyph: "#313741", cursor: Qt.ArrowCursor }
            ];
        }

        function test_toolButtonStates(data) {
            const button = make(toolButton, { enabled: data.enabled });
            compare(button.implicitWidth, 44);
            compare(button.implicitHeight, 44);
            if (data.hover)
                mouseMove(button, 22, 22);
            settle(button.background, "color", data.fill);
            colour(findChild(button, "glyph").color, data.glyph, "glyph");
            colour(button.background.border.color, "#313741", "border");
            compare(findChild(button, "hoverHandler").cursorShape, data.cursor);
        }

        function test_toolButtonWidthFollowsIconSize() {
            const button = make(toolButton, { iconSize: 24 });
            compare(button.implicitWidth, 52);
            compare(button.implicitHeight, 44);
        }

        // --- Window buttons ---

        function test_windowButtonSizes_data() {
            return [{ tag: "scale 1", ratio: 1, minimize: 20, close: 30 },
                    { tag: "scale 0.75", ratio: 0.75, minimize: 16, close: 24 }];
        }

        function test_windowButtonSizes(data) {
            main.resizeAspectRatio = data.ratio;
            const row = make(windowButtons);
            compare(findChild(row, "minimizeIcon").font.pixelSize, data.minimize);
            compare(findChild(row, "closeIcon").font.pixelSize, data.close);
            compare(row.spacing, 25);
            main.resizeAspectRatio = 1;
        }

        function test_windowButtonsActThenTrack_data() {
            return [{ tag: "minimise", icon: "minimizeIcon", call: "showMinimized", event: TrackReasons.TOPBAR_MINIMIZE_CLICKED },
                    { tag: "close", icon: "closeIcon", call: "close", event: TrackReasons.TOPBAR_CLOSE_CLICKED }];
        }

        function test_windowButtonsActThenTrack(data) {
            TrackManager.reset();
            main.calls = [];
            const row = make(windowButtons);
            // The window acts first; the tracker records after: track the order through the tracker.
            let callsWhenTracked = -1;
            const connection = () => { callsWhenTracked = main.calls.length; };
            TrackManager.recorded.connect(connection);
            mouseClick(findChild(row, data.icon));
            TrackManager.recorded.disconnect(connection);
            compare(main.calls, [data.call]);
            compare(callsWhenTracked, 1, "the window call came before the report");
            compare(TrackManager.events.length, 1);
            compare(TrackManager.events[0].event, data.event);
        }

        function test_windowButtonsGapDoesNotReact() {
            main.calls = [];
            const row = make(windowButtons);
            const minimize = findChild(row, "minimizeIcon");
            mouseClick(row, minimize.width + 12, minimize.height / 2);
            compare(main.calls, []);
        }

        // --- Primary button ---

        function test_primaryButtonStates_data() {
            return [
                { tag: "idle", loading: false, enabled: true, hover: false, fill: "#F52929", label: 1 },
                { tag: "hovered", loading: false, enabled: true, hover: true, fill: "#EC4046", label: 1 },
                { tag: "disabled by user", loading: false, enabled: false, hover: true, fill: "#242933", label: 0.4 },
                { tag: "loading hovered", loading: true, enabled: undefined, hover: true, fill: "#242933", label: 0.4 }
            ];
        }

        function test_primaryButtonStates(data) {
            const props = { loading: data.loading };
            if (data.enabled !== undefined)
                props.enabled = data.enabled;
            const button = make(primaryButton, props);
            if (data.hover)
                mouseMove(button, button.width / 2, button.height / 2);
            settle(button.background, "color", data.fill);
            compare(button.implicitHeight, 44);
            if (!data.loading)
                compare(findChild(button, "label").opacity, data.label);
        }

        function test_primaryButtonLoadingTakesNoClicksAndResizes() {
            const button = make(primaryButton, { iconSource: "\uf054" });
            const glyph = findChild(button, "glyph");
            verify(glyph.visible);
            const label = findChild(button, "label");
            fuzzyCompare(button.implicitWidth, label.implicitWidth + 8 + glyph.implicitWidth + 38, 1);
            watch(button, "clicked");
            button.loading = true;
            verify(!button.enabled);
            mouseClick(button);
            compare(spy.count, 0);
            verify(findChild(button, "loadingIcon").visible);
            fuzzyCompare(button.implicitWidth, 16 + 8 + findChild(button, "loadingIcon").parent.children[1].implicitWidth + 38, 1);
            button.loading = false;
            mouseClick(button);
            compare(spy.count, 1);
        }

        function test_primaryButtonPressLowersFillOnly() {
            const button = make(primaryButton);
            mousePress(button);
            tryCompare(button.background, "opacity", 0.7);
            compare(findChild(button, "label").opacity, 1);
            mouseRelease(button);
        }

        // --- Power buttons ---

        function test_powerButtonLooks_data() {
            return [
                { tag: "idle", enabled: true, loading: false, hover: false, top: "#2d2d2d", bottom: "#242424", border: "#3B3B3B", glyph: true },
                { tag: "hovered", enabled: true, loading: false, hover: true, top: "#393939", bottom: "#292929", border: "#3B3B3B", glyph: true },
                { tag: "disabled", enabled: false, loading: false, hover: false, top: "#191D24", bottom: "#191D24", border: "#191D24", glyph: true },
                { tag: "loading", enabled: true, loading: true, hover: false, top: "#2d2d2d", bottom: "#242424", border: "#3B3B3B", glyph: false },
                { tag: "disabled loading", enabled: false, loading: true, hover: false, top: "#191D24", bottom: "#191D24", border: "#191D24", glyph: false }
            ];
        }

        function test_powerButtonLooks(data) {
            const button = make(powerButton, { enabled: data.enabled, loading: data.loading });
            compare(button.width, 104);
            compare(button.radius, 52);
            if (data.hover)
                mouseMove(button, 52, 52);
            colour(button.gradient.stops[0].color, data.top, "top stop");
            colour(button.gradient.stops[1].color, data.bottom, "bottom stop");
            colour(button.border.color, data.border, "border");
            compare(findChild(button, "glyph").visible, data.glyph);
            watch(button, "clicked");
            mouseClick(button);
            compare(spy.count, data.enabled && !data.loading ? 1 : 0);
        }

        function test_turnOffButtonHoverChangesGradientOnly() {
            const button = make(turnOffButton);
            colour(button.background.gradient.stops[0].color, "#242424");
            colour(button.background.gradient.stops[1].color, "#2d2d2d");
            mouseMove(button, button.width / 2, button.height / 2);
            colour(button.background.gradient.stops[0].color, "#292929");
            colour(button.background.gradient.stops[1].color, "#393939");
            compare(button.background.radius, button.background.height / 2);
            button.width = 300;
            compare(button.background.radius, button.background.height / 2, "a pill at any width");
        }

        // --- Check box ---

        function test_checkBoxAutoToggle_data() {
            return [{ tag: "auto toggle", auto: true }, { tag: "page keeps control", auto: false }];
        }

        function test_checkBoxAutoToggle(data) {
            const box = make(checkBox, { autoToggle: data.auto });
            watch(box, "clickedImpl");
            watch(box, "change", spy2);
            let seenChecked = null;
            box.clickedImpl.connect(value => { seenChecked = box.checked; });
            mouseClick(box);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], true, "the requested state");
            compare(box.checked, data.auto);
            compare(seenChecked, data.auto, "a handler of clickedImpl sees the new state");
            compare(spy2.count, data.auto ? 1 : 0);
            mouseClick(box);
            compare(spy.signalArguments[1][0], !data.auto, "repeated clicks report from the current state");
        }

        function test_checkBoxClickEndsPageBinding() {
            const holder = Qt.createQmlObject("import QtQuick; QtObject { property bool selected: false }", testCase);
            const box = make(checkBox);
            box.checked = Qt.binding(() => holder.selected);
            mouseClick(box);
            verify(box.checked);
            holder.selected = false;
            verify(box.checked, "the click replaced the page's binding");
            holder.destroy();
        }

        function test_checkBoxLooks_data() {
            return [{ tag: "unchecked", checked: false, fill: "transparent", border: "#555c68", glyph: false },
                    { tag: "checked", checked: true, fill: "#4EEFB5", border: "#000000", glyph: true }];
        }

        function test_checkBoxLooks(data) {
            const box = make(checkBox, { checked: data.checked });
            colour(box.indicator.color, data.fill, "fill");
            colour(box.indicator.border.color, data.border, "border");
            compare(box.indicatorText.visible, data.glyph);
            compare(box.indicatorText.text, "\uf00c");
            box.sectionType = true;
            compare(box.indicatorText.text, "\uf068");
        }

        function test_checkBoxSizeAndScale() {
            main.resizeAspectRatio = 0.75;
            const box = make(checkBox, { rectWidth: 24, rectHeight: 16, text: "A long caption" });
            compare(box.implicitWidth, 24);
            compare(box.implicitHeight, 16);
            compare(box.indicatorText.font.pixelSize, 11, "15 x 0.75, in whole pixels");
            main.resizeAspectRatio = 1;
        }

        function test_checkBoxDisabledIgnoresClicks() {
            const box = make(checkBox, { enabled: false });
            watch(box, "clickedImpl");
            mouseClick(box);
            compare(spy.count, 0);
            verify(!box.checked);
        }

        // --- Chip ---

        function test_chipLooks_data() {
            return [
                { tag: "idle", selected: false, hover: false, fill: "transparent", border: "#313741", text: "#878D97" },
                { tag: "hovered", selected: false, hover: true, fill: "#242933", border: "#242933", text: "#FFFFFF" },
                { tag: "selected", selected: true, hover: false, fill: "#191D24", border: "#22EBA3", text: "#FFFFFF" },
                { tag: "selected hovered", selected: true, hover: true, fill: "#191D24", border: "#22EBA3", text: "#FFFFFF" }
            ];
        }

        function test_chipLooks(data) {
            const item = make(chip, { isSelected: data.selected });
            if (data.hover)
                mouseMove(item, item.width / 2, item.height / 2);
            colour(item.color, data.fill, "fill");
            colour(item.border.color, data.border, "border");
            colour(item.children[0].color, data.text, "caption");
        }

        function test_chipSizes() {
            const empty = make(chip, { text: "" });
            compare(empty.width, 32);
            compare(empty.radius, 18);
            empty.height = 34;
            compare(empty.radius, 17);
        }

        function test_chipClicks_data() {
            return [{ tag: "single choice", multi: false, after: [false, false] },
                    { tag: "multi select", multi: true, after: [true, false] }];
        }

        function test_chipClicks(data) {
            const item = make(chip, { multiSelect: data.multi });
            watch(item, "clicked");
            let seen = null;
            item.clicked.connect(() => { seen = item.isSelected; });
            mouseClick(item);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], "Europe");
            compare(item.isSelected, data.after[0]);
            compare(seen, data.after[0], "the handler sees the new state");
            mouseClick(item);
            compare(item.isSelected, data.after[1]);
        }
    }
}
