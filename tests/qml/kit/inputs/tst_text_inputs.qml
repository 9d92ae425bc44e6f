import QtQuick
import QtQuick.Controls.Basic
import QtTest
import velquor
import ".."

// The validated text field, the validated text area and the search field.
KitHarness {
    id: main

    Component { id: field; VelquorTextField { labelText: "Host"; errorMessage: "Enter a host name" } }
    Component { id: area; VQTextArea { labelText: "Tell us more"; width: 300 } }
    Component { id: search; VQSearchTextField { placeholderText: "Search" } }
    Component {
        id: backdrop

        Rectangle {
            width: 400
            height: 300
            gradient: Gradient {
                GradientStop { position: 0; color: "#F52929" }
                GradientStop { position: 1; color: "#22EBA3" }
            }
        }
    }

    TestCase {
        id: testCase

        name: "TextInputs"
        when: windowShown

        SignalSpy { id: spy; signalName: "validationChanged" }

        function make(component, props) {
            const p = props || {};
            if (p.x === undefined) p.x = 40;
            if (p.y === undefined) p.y = 40;
            const item = createTemporaryObject(component, main, p);
            verify(item);
            return item;
        }

        function watch(target) {
            spy.target = target;
            spy.clear();
        }

        function colour(value, expected, what) {
            verify(Qt.colorEqual(value, expected), (what || "colour") + ": " + value + ", expected " + expected);
        }

        function init() {
            main.resizeAspectRatio = 1;
        }

        function cleanup() {
            mouseMove(main, 1, 1);
            main.forceActiveFocus();
        }

        // Validation rule shared by the field and the area: inputs and the state they leave.
        function validationTable() {
            const host = /^[a-z0-9.-]+$/i;
            const anywhere = /[0-9]/;
            const emptyOk = /^$|^\d+$/;
            return [
                { tag: "no rule accepts anything", regex: null, required: false, text: "", valid: true, error: false },
                { tag: "required, empty", regex: null, required: true, text: "", valid: false, error: true },
                { tag: "required, spaces only", regex: null, required: true, text: "   ", valid: false, error: true },
                { tag: "required, text", regex: null, required: true, text: " x ", valid: true, error: false },
                { tag: "expression matches trimmed text", regex: host, required: false, text: "  example.com ", valid: true, error: false },
                { tag: "expression fails", regex: host, required: false, text: "exa mple", valid: false, error: true },
                { tag: "expression ignores required", regex: host, required: true, text: "a", valid: true, error: false },
                { tag: "empty fails an expression that needs a character", regex: host, required: false, text: "", valid: false, error: true },
                { tag: "unanchored expression finds a match anywhere", regex: anywhere, required: false, text: "port 80 please", valid: true, error: false },
                { tag: "expression matching the empty text", regex: emptyOk, required: true, text: "", valid: true, error: false }
            ];
        }

        function test_fieldValidation_data() {
            return validationTable();
        }

        function test_fieldValidation(data) {
            const input = make(field, { validatorRegex: data.regex, required: data.required });
            input.text = data.text;
            watch(input);
            input.validateNow();
            compare(input.valid, data.valid);
            compare(input.error, data.error);
            compare(spy.count, 1);
            compare(spy.signalArguments[0][0], data.valid);
            compare(findChild(input, "errorText").visible, data.error);
            compare(input.errorMessage, "Enter a host name", "validation never changes the message");
            if (data.error)
                colour(input.background.border.color, "#EB8322", "error border");
        }

        function test_areaValidation_data() {
            return validationTable();
        }

        function test_areaValidation(data) {
            const input = make(area, { validatorRegex: data.regex, required: data.required, errorMessage: "Required" });
            input.text = data.text;
            watch(input);
            input.validateNow();
            compare(input.valid, data.valid);
            compare(input.error, data.error);
            compare(spy.signalArguments[0][0], data.valid);
            compare(findChild(input, "errorText").visible, data.error);
        }

        function test_fieldDebounceValidatesOnceAfterBurst() {
            const input = make(field, { required: true, debounceMs: 60000 });
            watch(input);
            input.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            keyClick(Qt.Key_C);
            const timer = findChild(input, "validateTimer");
            verify(timer.running);
            compare(spy.count, 0, "no validation while typing");
            timer.triggered();
            compare(spy.count, 1);
            verify(input.valid);
        }

        function test_fieldReturnValidatesAtOnceAndTimerAgain() {
            const input = make(field, { required: true, debounceMs: 60000 });
            watch(input);
            input.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Return);
            compare(spy.count, 1, "editing finished validates at once");
            const timer = findChild(input, "validateTimer");
            verify(timer.running, "the debounce still runs");
            timer.triggered();
            compare(spy.count, 2);
            compare(spy.signalArguments[1][0], spy.signalArguments[0][0]);
        }

        function test_fieldAssignedTextValidatesAfterDebounce() {
            const input = make(field, { required: true, debounceMs: 30 });
            watch(input);
            input.text = "host";
            tryCompare(spy, "count", 1);
            input.text = "host";
            wait(60);
            compare(spy.count, 1, "the same text again starts nothing");
        }

        function test_fieldRaisedLabelAndPadding() {
            const input = make(field);
            const label = findChild(input, "floatingLabel");
            compare(input.topPadding, 0);
            tryCompare(label.anchors, "topMargin", 17);
            compare(label.font.pixelSize, 14);
            input.text = "   ";
            compare(input.topPadding, 16, "spaces raise the label");
            tryCompare(label.anchors, "topMargin", 6);
            tryCompare(label.font, "pixelSize", 10);
            input.text = "";
            input.height = 10;
            tryCompare(label.anchors, "topMargin", 0, 1000, "never negative in a low field");
        }

        function test_fieldColours_data() {
            return [
                { tag: "rest", enabled: true, focus: false, hover: false, bg: "#191D24", text: "#EBECED" },
                { tag: "hovered", enabled: true, focus: false, hover: true, bg: "#242933", text: "#EBECED" },
                { tag: "focused and hovered", enabled: true, focus: true, hover: true, bg: "#191D24", text: "#EBECED" },
                { tag: "disabled", enabled: false, focus: false, hover: true, bg: "#313741", text: "#6B7280" }
            ];
        }

        function test_fieldColours(data) {
            const input = make(field, { enabled: data.enabled });
            if (data.focus)
                input.forceActiveFocus();
            if (data.hover)
                mouseMove(input, input.width / 2, input.height / 2);
            colour(input.background.color, data.bg, "background");
            colour(input.color, data.text, "text");
            if (data.focus)
                colour(input.background.border.color, "#555C68", "focus border");
        }

        function test_fieldDisabledStillShowsError() {
            const input = make(field, { required: true, enabled: false });
            input.validateNow();
            verify(findChild(input, "errorText").visible);
            colour(input.background.border.color, "#EB8322");
        }

        function test_fieldUnit() {
            const input = make(field, { unity: "ms" });
            const unit = findChild(input, "unityLabel");
            verify(unit.visible);
            compare(input.rightPadding, unit.width + 24);
            input.unity = "";
            verify(!unit.visible);
            compare(input.rightPadding, 12);
        }

        function test_fieldLongErrorShowsToolTip() {
            const input = make(field, { required: true, errorTextWidth: 80,
                                        errorMessage: "This host name cannot be reached from this computer" });
            input.validateNow();
            const error = findChild(input, "errorText");
            tryVerify(() => error.truncated);
            mouseMove(error, 10, error.height / 2);
            const tip = findChild(input, "errorToolTip");
            tryVerify(() => tip.visible);
            compare(tip.title, input.errorMessage);
            mouseMove(main, 1, 1);
            tryVerify(() => !tip.visible);
        }

        // --- Text area ---

        function test_areaCounterAndLimit() {
            const input = make(area, { showCharCount: true, maxCharsAllowed: 10, charCountSuffix: "characters" });
            const counter = findChild(input, "charCount");
            compare(counter.text, "0/10 characters");
            colour(counter.color, "#878D97");
            input.text = "0123456789";
            compare(counter.text, "10/10 characters");
            colour(counter.color, "#EB8322");
            input.text = "0123456789AB";
            compare(input.text, "0123456789", "an over-long assignment is cut");
        }

        function test_areaTypingAtLimit() {
            const input = make(area, { maxCharsAllowed: 5 });
            const edit = findChild(input, "textArea");
            input.text = "abcde";
            edit.forceActiveFocus();
            edit.cursorPosition = 5;
            keyClick(Qt.Key_X);
            compare(input.text, "abcde", "typed at the end, it goes again");
            edit.cursorPosition = 1;
            keyClick(Qt.Key_X);
            compare(input.text, "axbcd", "typed inside, the last character goes");
            compare(edit.cursorPosition, 2);
        }

        // The cut never splits a character outside the Basic Multilingual Plane.
        function test_areaCutKeepsSurrogatePairs_data() {
            const smile = "\uD83D\uDE00";
            return [
                { tag: "pair straddles the limit", limit: 4, text: "abc" + smile, expected: "abc" },
                { tag: "pair ends at the limit", limit: 5, text: "abc" + smile + "d", expected: "abc" + smile },
                { tag: "plain text", limit: 3, text: "abcd", expected: "abc" },
                { tag: "pair counts two", limit: 2, text: smile, expected: smile }
            ];
        }

        function test_areaCutKeepsSurrogatePairs(data) {
            const input = make(area, { maxCharsAllowed: data.limit, showCharCount: true });
            input.text = data.text;
            compare(input.text, data.expected);
        }

        function test_areaHeightFollowsLines() {
            const input = make(area, { baseLines: 3, maxLines: 5 });
            const box = findChild(input, "box");
            const edit = findChild(input, "textArea");
            const base = box.height;
            verify(base > 24);
            const line = (base - 24) / 3;
            input.text = "1\n2\n3\n4";
            tryCompare(edit, "lineCount", 4);
            fuzzyCompare(box.height, 4 * line + 24, 0.5);
            input.text = "1\n2\n3\n4\n5\n6\n7\n8";
            tryCompare(edit, "lineCount", 8);
            fuzzyCompare(box.height, 5 * line + 24, 0.5);
            compare(box.ScrollBar.vertical.policy, ScrollBar.AsNeeded);
            input.text = "";
            compare(box.ScrollBar.vertical.policy, ScrollBar.AlwaysOff);
        }

        function test_areaImplicitHeight() {
            const input = make(area, { showCharCount: true, required: true, errorMessage: "A comment is needed" });
            const box = findChild(input, "box");
            compare(input.implicitHeight, box.height + findChild(input, "charCount").implicitHeight + 4);
            input.validateNow();
            verify(!findChild(input, "charCount").visible, "the error line takes the counter's place");
            compare(input.implicitHeight, box.height + findChild(input, "errorText").implicitHeight + 4);
        }

        function test_areaBlurBackground() {
            const back = make(backdrop, { x: 0, y: 0 });
            const input = make(area);
            const wrapper = findChild(input, "blurWrapper");
            verify(!wrapper.visible);
            colour(findChild(input, "boxBackground").color, "#191D24");
            input.blurSource = back;
            verify(wrapper.visible);
            colour(findChild(input, "boxBackground").color, "transparent");
            compare(findChild(input, "boxBackground").border.width, 0);
            input.required = true;
            input.validateNow();
            compare(findChild(input, "boxBackground").border.width, 0, "no error border over a blur");
            verify(findChild(input, "errorText").visible, "the error line still shows");
        }

        // --- Search field ---

        function test_searchPlaceholderAndClear() {
            const box = make(search);
            compare(box.implicitWidth, 320);
            compare(box.implicitHeight, 44);
            const placeholder = findChild(box, "placeholder");
            const clear = findChild(box, "clearButton");
            verify(placeholder.visible);
            verify(!clear.visible);
            const input = findChild(box, "input");
            const emptyWidth = input.width;
            mouseClick(box, 10, box.height / 2);
            verify(input.activeFocus, "a click on the margin focuses the input");
            verify(!placeholder.visible);
            colour(findChild(box, "background").border.color, "#555C68");
            keyClick(Qt.Key_Q);
            verify(clear.visible);
            tryCompare(input, "width", emptyWidth - 32);
            let changes = [];
            box.textChanged.connect(() => changes.push(box.text));
            mouseClick(clear);
            compare(box.text, "");
            compare(changes, [""]);
            verify(!clear.visible);
        }

        function test_searchEscapeKeepsTextAndStopsThere() {
            const holder = Qt.createQmlObject("import QtQuick; Item { property int escapes: 0; Keys.onEscapePressed: escapes++ }", main);
            const box = searchComponentIn(holder);
            const input = findChild(box, "input");
            input.forceActiveFocus();
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_Escape);
            compare(box.text, "a");
            verify(!input.activeFocus);
            colour(findChild(box, "background").border.color, "transparent");
            compare(holder.escapes, 0, "the key goes no further");
            holder.destroy();
        }

        function searchComponentIn(parentItem) {
            return search.createObject(parentItem, { x: 40, y: 40 });
        }

        function test_searchHoverLook() {
            const box = make(search);
            mouseMove(box, box.width / 2, box.height / 2);
            colour(findChild(box, "background").color, "#242933");
            box.text = "abc";
            verify(findChild(box, "clearButton").visible, "a written text shows the clear button");
            verify(!findChild(box, "placeholder").visible);
        }
    }
}
