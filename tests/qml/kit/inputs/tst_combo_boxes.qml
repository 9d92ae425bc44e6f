import QtQuick
import QtQuick.Controls.Basic
import QtTest
import velquor
import ".."

// The combo boxes: identifier kept in step with the current entry, looks, popups, and the
// dial-code picker's list.
KitHarness {
    id: main

    readonly property var languages: [
        { label: "English", code: "en_US" },
        { label: "Português", code: "pt_BR" },
        { label: "Español", code: "es_ES" },
        { label: "English (again)", code: "en_US" }
    ]

    Component {
        id: general

        Velquor_ComboBox {
            width: 240
            height: 44
            model: main.languages
            textRole: "label"
            valueRole: "code"
        }
    }

    Component {
        id: wide

        VQComboBoxWide {
            width: 300
            model: ["Ethernet", "Wi-Fi"]
        }
    }

    Component {
        id: scaled

        ComboBoxComponent {
            width: 160
            model: main.languages
            textRole: "label"
            valueRole: "code"
        }
    }

    Component { id: ddi; ComboBoxDDI {} }

    TestCase {
        id: testCase

        name: "ComboBoxes"
        when: windowShown

        SignalSpy { id: spy }

        function make(component, props) {
            const p = props || {};
            if (p.x === undefined) p.x = 40;
            if (p.y === undefined) p.y = 40;
            const box = createTemporaryObject(component, main, p);
            verify(box);
            return box;
        }

        function colour(value, expected, what) {
            verify(Qt.colorEqual(value, expected), (what || "colour") + ": " + value + ", expected " + expected);
        }

        function openAndPick(box, row) {
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            const item = rowOf(box, row);
            mouseClick(item);
            tryVerify(() => !box.popup.visible);
        }

        // The row item of an open popup, once the list has laid it out.
        function rowOf(box, row) {
            const list = box.popup.contentItem;
            tryVerify(() => list.itemAtIndex(row) !== null, 2000, "row " + row);
            return list.itemAtIndex(row);
        }

        function init() {
            main.resizeAspectRatio = 1;
        }

        function cleanup() {
            mouseMove(main, 1, 1);
        }

        // --- Identifier kept in step (general and scaled combo boxes share the rule) ---

        function test_selectedIdRules_data() {
            return [
                { tag: "general", component: general },
                { tag: "scaled", component: scaled }
            ];
        }

        function test_selectedIdRules(data) {
            const box = make(data.component, { selectedId: "es_ES" });
            compare(box.currentIndex, 2, "the identifier given at creation selects its entry");
            watchActivated(box);
            box.selectedId = "pt_BR";
            compare(box.currentIndex, 1);
            compare(spy.count, 0, "a change of the identifier is not a pick");
            box.selectedId = "xx_XX";
            compare(box.currentIndex, -1, "an identifier no entry carries");
            compare(box.displayText, "");
            box.selectedId = "pt_BR";
            openAndPick(box, 3);
            compare(spy.count, 1);
            compare(box.selectedId, "en_US");
            compare(box.currentIndex, 0, "the first entry with the picked identifier becomes current");
        }

        function watchActivated(box) {
            spy.target = null;
            spy.signalName = "activated";
            spy.target = box;
            spy.clear();
        }

        function test_pickEndsPageBinding() {
            const holder = Qt.createQmlObject("import QtQuick; QtObject { property string lang: 'es_ES' }", testCase);
            const box = make(general);
            box.selectedId = Qt.binding(() => holder.lang);
            compare(box.currentIndex, 2);
            openAndPick(box, 1);
            compare(box.selectedId, "pt_BR");
            holder.lang = "en_US";
            compare(box.selectedId, "pt_BR", "the pick replaced the page's binding");
            holder.destroy();
        }

        function test_withoutValueRoleNothingIsKept() {
            const box = make(scaled, { valueRole: "" });
            box.selectedId = "es_ES";
            compare(box.currentIndex, 0);
            openAndPick(box, 2);
            compare(box.selectedId, "es_ES", "unchanged by the pick");
        }

        // --- General combo box ---

        function test_generalClosedFill_data() {
            return [{ tag: "rest", hover: false, enabled: true, fill: "#191D24" },
                    { tag: "hovered", hover: true, enabled: true, fill: "#242933" },
                    { tag: "disabled", hover: true, enabled: false, fill: "#191D24" }];
        }

        function test_generalClosedFill(data) {
            const box = make(general, { enabled: data.enabled });
            if (data.hover)
                mouseMove(box, 10, 10);
            colour(box.background.color, data.fill);
        }

        function test_generalIconAndPadding() {
            const box = make(general);
            compare(box.contentItem.leftPadding, 20);
            verify(!findChild(box, "icon").visible);
            const without = findChild(box, "displayText").width;
            box.iconText = "\uf1ab";
            compare(box.contentItem.leftPadding, 16);
            verify(findChild(box, "icon").visible);
            compare(findChild(box, "displayText").width, without + 20 - (16 + 24 + 8));
        }

        function test_generalValueInButton() {
            const box = make(general, { showValueInButton: true, selectedId: "pt_BR" });
            compare(findChild(box, "displayText").text, "pt_BR");
            box.selectedId = "none";
            compare(findChild(box, "displayText").text, "");
        }

        function test_generalCheckmarkAndChevron() {
            const box = make(general, { selectedId: "es_ES" });
            compare(box.popup.contentItem.model, null, "no rows while closed");
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            tryCompare(findChild(box, "chevron"), "rotation", 180);
            const list = box.popup.contentItem;
            verify(findChild(rowOf(box, 2), "checkmark").visible);
            verify(!findChild(rowOf(box, 0), "checkmark").visible);
            fuzzyCompare(box.popup.height, list.contentHeight, 1);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !box.popup.visible);
            tryCompare(findChild(box, "chevron"), "rotation", 0);
            box.showCheckmark = false;
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            verify(!findChild(rowOf(box, 2), "checkmark").visible);
            keyClick(Qt.Key_Escape);
        }

        // The list is made the first time it opens (a page makes many boxes that are never
        // opened), and the chevron turns with it all the same.
        function test_listMadeOnFirstOpen_data() {
            return [{ tag: "general", component: general }, { tag: "wide", component: wide }];
        }

        function test_listMadeOnFirstOpen(data) {
            const box = make(data.component);
            const chevron = findChild(box, "chevron");
            compare(findChild(box, "comboList"), null, "no list before the first opening");
            compare(chevron.rotation, 0);
            mouseClick(box);
            tryVerify(() => findChild(box, "comboList") !== null && box.popup.opened);
            tryCompare(chevron, "rotation", 180);
            keyClick(Qt.Key_Escape);
            tryVerify(() => !box.popup.visible);
            tryCompare(chevron, "rotation", 0);
        }

        function test_generalTruncatedTextShowsToolTip() {
            // Low enough for the tooltip to fit above the text, where it goes; at the window's top
            // it flips below the text once its content is laid out.
            const box = make(general, { width: 120, y: 200, model: [{ label: "A very long language name indeed", code: "x" }], selectedId: "x" });
            const text = findChild(box, "displayText");
            tryVerify(() => text.truncated);
            mouseMove(text, 5, text.height / 2);
            const tip = findChild(box, "truncationToolTip");
            tryVerify(() => tip.visible);
            compare(tip.title, "A very long language name indeed");
            compare(tip.y, -tip.implicitHeight - 20);
            mouseMove(main, 1, 1);
            tryVerify(() => !tip.visible);
            const fits = make(general, { selectedId: "en_US", y: 120 });
            const fitsText = findChild(fits, "displayText");
            mouseMove(fitsText, 5, fitsText.height / 2);
            wait(50);
            const fitsTip = findChild(fits, "truncationToolTip");
            verify(!fitsTip || !fitsTip.visible, "a text that fits shows no tooltip");
        }

        // --- Wide combo box ---

        function test_wideCaptionLayouts_data() {
            return [
                { tag: "above", margin: 8, size: 14, left: 0, top: 16 },
                { tag: "on the edge", margin: 0, size: 10, left: 10, top: 20 },
                { tag: "inside", margin: -16, size: 10, left: 10, top: 20 }
            ];
        }

        function test_wideCaptionLayouts(data) {
            const box = make(wide, { topText: "Interface", topTextMargin: data.margin, y: 80 });
            const caption = findChild(box, "caption");
            verify(caption.visible);
            compare(caption.font.pixelSize, data.size);
            compare(caption.anchors.leftMargin, data.left);
            compare(box.contentItem.anchors.topMargin, data.top);
            compare(caption.y + caption.height, -data.margin, "the caption's bottom lies topTextMargin above the box");
        }

        function test_wideIconAndDisabledColours() {
            const box = make(wide, { showIcon: true, iconCode: "\uf6ff" });
            compare(findChild(box, "frontIcon").width, 24);
            const text = findChild(box, "displayText");
            tryCompare(text, "x", 24 + 8, 1000, "the text follows the 24 px glyph and the 8 px spacing");
            box.enabled = false;
            colour(text.color, "#555C68", "display text");
            colour(findChild(box, "chevron").color, "#555C68", "chevron");
            mouseMove(box, 10, 10);
            colour(box.background.color, "#191D24", "no hover colour while disabled");
        }

        function test_wideScalesChevronOnly() {
            main.resizeAspectRatio = 0.75;
            const box = make(wide);
            compare(findChild(box, "chevron").font.pixelSize, 15);
            compare(findChild(box, "chevron").anchors.rightMargin, 11.25);
            compare(box.implicitHeight, 44);
            main.resizeAspectRatio = 1;
        }

        function test_wideRowsAndCheckmark() {
            const box = make(wide, { currentIndex: 1 });
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            const list = box.popup.contentItem;
            verify(findChild(rowOf(box, 1), "checkmark").visible);
            verify(!list.interactive, "all rows fit: no scrolling");
            keyClick(Qt.Key_Escape);
            box.indicateCurrentIndex = false;
            mouseClick(box);
            verify(!findChild(rowOf(box, 1), "checkmark").visible);
            keyClick(Qt.Key_Escape);
        }

        // --- Scaled combo box ---

        function test_scaledSizes_data() {
            return [{ tag: "scale 1", ratio: 1, height: 42, text: 14 },
                    { tag: "scale 0.75", ratio: 0.75, height: 31.5, text: 12 }];
        }

        function test_scaledSizes(data) {
            main.resizeAspectRatio = data.ratio;
            const box = make(scaled, { selectedId: "en_US" });
            compare(box.height, data.height);
            compare(findChild(box, "displayText").font.pixelSize, data.text);
            main.resizeAspectRatio = 1;
        }

        function test_scaledTextMarginAndCaption() {
            const box = make(scaled, { selectedId: "en_US" });
            const text = findChild(box, "displayText");
            compare(text.anchors.leftMargin, 15);
            box.model = [{ label: "Twenty characters or more", code: "x" }];
            box.selectedId = "x";
            compare(text.anchors.leftMargin, 8);
            verify(!findChild(box, "caption").visible);
            box.topText = "Priority";
            verify(findChild(box, "caption").visible);
        }

        // --- Dial-code picker ---

        function test_ddiListAndDefault() {
            const box = make(ddi);
            compare(box.count, 243);
            compare(box.currentIndex, 0);
            compare(box.displayText, "+1");
            compare(box.model.get(0).countryCode, "CA");
            compare(box.width, 102);
            compare(box.height, 48);
            verify(findChild(box, "selectedFlag").source.toString().endsWith("/flags/CA.png"));
            tryCompare(findChild(box, "selectedFlag"), "status", Image.Ready);
        }

        function test_ddiOrderAndSharedCodes() {
            const box = make(ddi);
            const codes = [];
            const byDial = {};
            for (let i = 0; i < box.count; ++i) {
                const row = box.model.get(i);
                codes.push(row.dialCode + " " + row.countryCode);
                (byDial[row.dialCode] = byDial[row.dialCode] || []).push(row.countryCode);
            }
            const sorted = codes.slice().sort();
            compare(codes, sorted, "ascending by code as text, then by country");
            compare(Object.keys(byDial).length, 226);
            compare(byDial["+44"], ["GB", "GG", "IM", "JE"]);
            compare(byDial["+1"], ["CA", "DO", "PR", "US"]);
            compare(byDial["+383"], ["XK"]);
        }

        // Every row's flag image exists in the module's assets.
        function test_ddiEveryFlagLoads() {
            const box = make(ddi);
            const probe = Qt.createQmlObject("import QtQuick; Image { asynchronous: false }", testCase);
            const missing = [];
            for (let i = 0; i < box.count; ++i) {
                const code = box.model.get(i).countryCode;
                probe.source = "qrc:/qt/qml/velquor/content/assets/images/flags/" + code + ".png";
                if (probe.status !== Image.Ready || probe.implicitWidth !== 14 || probe.implicitHeight !== 14)
                    missing.push(code);
            }
            probe.destroy();
            compare(missing, []);
        }

        function test_ddiPickClosesAndShowsFlag() {
            const box = make(ddi);
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            const list = box.popup.contentItem;
            let brazil = -1;
            for (let i = 0; i < box.count && brazil < 0; ++i)
                if (box.model.get(i).countryCode === "BR")
                    brazil = i;
            list.positionViewAtIndex(brazil, ListView.Beginning);
            mouseClick(rowOf(box, brazil));
            tryVerify(() => !box.popup.visible);
            compare(box.currentIndex, brazil);
            compare(box.currentText, "+55");
            verify(findChild(box, "selectedFlag").source.toString().endsWith("/flags/BR.png"));
        }

        function test_ddiRowsScaleBoxFollowsHeight() {
            main.resizeAspectRatio = 0.75;
            const box = make(ddi, { height: 40 });
            compare(box.background.implicitHeight, 40);
            mouseClick(box);
            tryVerify(() => box.popup.opened);
            compare(rowOf(box, 0).height, 36);
            keyClick(Qt.Key_Escape);
            main.resizeAspectRatio = 1;
        }
    }
}
