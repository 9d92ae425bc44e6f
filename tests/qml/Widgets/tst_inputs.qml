import QtQuick
import QtQuick.Controls
import QtTest
import VelquorFrames
import Velquor.DesignTokens
import Velquor.Widgets

// Search input, scroll bar and tooltip.
Item {
    id: scene

    width: 800
    height: 600

    property int pageKeys: 0

    Keys.onEscapePressed: pageKeys++

    Component {
        id: searchComponent
        VQInputSearch {}
    }
    Component {
        id: listComponent
        ListView {
            width: 200
            height: 200
            model: 100
            delegate: Rectangle { width: 200; height: 20; color: index % 2 ? "#101010" : "#202020" }
            ScrollBar.vertical: VQScrollbar { objectName: "bar" }
        }
    }
    Component {
        id: scrollbarComponent
        VQScrollbar {}
    }
    Component {
        id: tooltipComponent
        VQTooltip {}
    }

    TestCase {
        name: "Inputs"
        when: windowShown

        function colorIs(actual, expected) {
            return Qt.colorEqual(actual, expected);
        }

        function create(component, props) {
            const item = createTemporaryObject(component, scene, props || {});
            verify(item);
            return item;
        }

        function test_searchIdle() {
            const search = create(searchComponent, { x: 100, y: 100 });
            const container = findChild(search, "container");
            const placeholder = findChild(search, "placeholder");
            compare(search.implicitWidth, 320);
            compare(search.implicitHeight, 40);
            verify(colorIs(container.color, "#20242D"));
            verify(colorIs(container.border.color, "transparent"));
            compare(container.border.width, 1);
            compare(placeholder.text, "Search");
            verify(placeholder.visible);
            verify(colorIs(placeholder.color, "#878D97"));
            verify(!findChild(search, "clearButton").visible);
            waitForItemPolished(findChild(search, "editor").parent);
            tryCompare(findChild(search, "editor"), "width", 272);
            mouseMove(search, 2, 2);
            tryVerify(() => colorIs(container.color, "#3B4252") && colorIs(placeholder.color, "#EBECED"));
        }

        function test_searchEditingAndEscape() {
            const search = create(searchComponent, { x: 100, y: 100 });
            const container = findChild(search, "container");
            const editor = findChild(search, "editor");
            const placeholder = findChild(search, "placeholder");
            const textSpy = createTemporaryQmlObject("import QtTest; SignalSpy {}", scene);
            textSpy.target = search;
            textSpy.signalName = "textChanged";
            // A click beside the editor (on the padding) focuses it. The test pointer enters
            // first, as a real one would, so that leaving later is seen as a hover change.
            mouseMove(search, 3, 20);
            mouseClick(search, 3, 20);
            verify(editor.activeFocus);
            verify(colorIs(container.color, "#3B4252"));
            verify(colorIs(container.border.color, "#555C68"));
            verify(!placeholder.visible);
            verify(!findChild(search, "clearButton").visible);
            keyClick(Qt.Key_A);
            keyClick(Qt.Key_B);
            compare(search.text, "ab");
            compare(textSpy.count, 2);
            verify(findChild(search, "clearButton").visible);
            tryCompare(editor, "width", 240);
            mouseMove(scene, 1, 1);
            const keysBefore = scene.pageKeys;
            keyClick(Qt.Key_Escape);
            verify(!editor.activeFocus);
            verify(search.activeFocus);
            compare(scene.pageKeys, keysBefore);
            compare(search.text, "ab");
            tryVerify(() => colorIs(container.color, "#20242D"));
            verify(colorIs(container.border.color, "#555C68"));
            verify(colorIs(editor.color, "#EBECED"));
        }

        function test_searchClearAndOutsideWrite() {
            const search = create(searchComponent, { x: 100, y: 100 });
            const container = findChild(search, "container");
            const clear = findChild(search, "clearButton");
            search.text = "abc";
            verify(clear.visible);
            verify(colorIs(container.border.color, "#555C68"));
            verify(!findChild(search, "placeholder").visible);
            tryVerify(() => clear.width === 24);
            mouseClick(clear);
            compare(search.text, "");
            verify(!clear.visible);
            verify(!findChild(search, "editor").activeFocus);
            verify(colorIs(container.border.color, "transparent"));
            verify(findChild(search, "placeholder").visible);
        }

        function test_searchNoMouseSelection() {
            const search = create(searchComponent, { x: 100, y: 100, text: "some text to drag across" });
            const editor = findChild(search, "editor");
            tryCompare(editor, "width", 240);
            mouseDrag(editor, 2, editor.height / 2, 120, 0);
            compare(editor.selectedText, "");
        }

        function test_scrollbarThickness_data() {
            return [
                { tag: "vertical standard", orientation: Qt.Vertical, type: VQScrollbar.Type.Standard, thickness: 14 },
                { tag: "vertical slim", orientation: Qt.Vertical, type: VQScrollbar.Type.Slim, thickness: 8 },
                { tag: "horizontal standard", orientation: Qt.Horizontal, type: VQScrollbar.Type.Standard, thickness: 14 },
                { tag: "horizontal slim", orientation: Qt.Horizontal, type: VQScrollbar.Type.Slim, thickness: 8 },
                { tag: "vertical outside", orientation: Qt.Vertical, type: 5, thickness: 14 }
            ];
        }

        function test_scrollbarThickness(data) {
            const bar = create(scrollbarComponent, { orientation: data.orientation, type: data.type });
            compare(bar.widthForType, data.thickness);
            if (data.orientation === Qt.Vertical) {
                compare(bar.implicitWidth, data.thickness);
                compare(bar.implicitHeight, 0);
            } else {
                compare(bar.implicitHeight, data.thickness);
                compare(bar.implicitWidth, 0);
            }
            verify(colorIs(bar.background.color, "transparent"));
        }

        function test_scrollbarHoverAndPress() {
            const list = create(listComponent, { x: 100, y: 100 });
            const bar = findChild(list, "bar");
            verify(bar);
            compare(bar.width, 14);
            verify(colorIs(bar.contentItem.color, "#313741"));
            compare(bar.contentItem.opacity, 1);
            // Anywhere along the bar, not only on the handle.
            mouseMove(bar, 7, 190);
            tryVerify(() => colorIs(bar.contentItem.color, "#3B4252"));
            mouseMove(scene, 1, 1);
            tryVerify(() => colorIs(bar.contentItem.color, "#313741"));
            mousePress(bar, 7, 5);
            mouseMove(scene, 1, 1);
            verify(bar.pressed);
            tryVerify(() => colorIs(bar.contentItem.color, "#3B4252"));
            mouseRelease(scene, 1, 1);
            tryVerify(() => colorIs(bar.contentItem.color, "#313741"));
        }

        function test_tooltipOpensOnHover() {
            const tip = create(tooltipComponent, { x: 300, y: 300, title: "This setting enables advanced optimization" });
            const balloon = findChild(tip, "balloon");
            const icon = findChild(tip, "icon");
            compare(tip.implicitWidth, 24);
            compare(icon.code, "\uf059");
            verify(colorIs(icon.color, "#878D97"));
            verify(!balloon.visible);
            mouseMove(tip, 12, 12);
            tryVerify(() => balloon.visible);
            verify(colorIs(icon.color, "#EBECED"));
            compare(balloon.width, 240);
            // Too long for 240: wraps onto further 16-pixel lines.
            const title = findChild(tip, "title");
            tryVerify(() => title.lineCount > 1);
            tryCompare(balloon, "height", 8 + 16 * title.lineCount + 8);
            mouseMove(scene, 1, 1);
            tryVerify(() => !balloon.visible);
        }

        function test_tooltipSizeAndPositions_data() {
            return [
                { tag: "right", position: VQTooltip.Position.Right, x: (w) => 24 + 8, y: (h) => (24 - h) / 2 },
                { tag: "left", position: VQTooltip.Position.Left, x: (w) => -w - 8, y: (h) => (24 - h) / 2 },
                { tag: "bottom right", position: VQTooltip.Position.BottomRight, x: (w) => 0, y: (h) => 24 + 8 },
                { tag: "bottom left", position: VQTooltip.Position.BottomLeft, x: (w) => 24 - w, y: (h) => 24 + 8 },
                { tag: "top right", position: VQTooltip.Position.TopRight, x: (w) => 0, y: (h) => -h - 8 },
                { tag: "top left", position: VQTooltip.Position.TopLeft, x: (w) => 24 - w, y: (h) => -h - 8 },
                { tag: "outside", position: 17, x: (w) => 0, y: (h) => 0 }
            ];
        }

        function test_tooltipSizeAndPositions(data) {
            const tip = create(tooltipComponent, { x: 300, y: 300, title: "Short", description: "Optional longer explanation",
                                                   position: data.position });
            const balloon = findChild(tip, "balloon");
            const title = findChild(tip, "title");
            mouseMove(tip, 12, 12);
            tryVerify(() => balloon.visible);
            fuzzyCompare(balloon.width, Math.ceil(title.implicitWidth) + 16, 1);
            tryVerify(() => balloon.height === 8 + 16 * title.lineCount
                      + 16 * findChild(tip, "description").lineCount + 8);
            verify(findChild(tip, "description").lineCount > 1);
            fuzzyCompare(balloon.x, data.x(balloon.width), 0.5);
            fuzzyCompare(balloon.y, data.y(balloon.height), 0.5);
            mouseMove(scene, 1, 1);
        }

        function test_tooltipOneLineHeights() {
            const tip = create(tooltipComponent, { x: 300, y: 300, title: "Title" });
            const balloon = findChild(tip, "balloon");
            mouseMove(tip, 12, 12);
            tryVerify(() => balloon.visible);
            tryCompare(balloon, "height", 32);
            tip.description = "Desc";
            tryCompare(balloon, "height", 48);
            mouseMove(scene, 1, 1);
        }

        function test_tooltipDisabledAndEmpty() {
            const tip = create(tooltipComponent, { x: 300, y: 300, title: "Title", showTooltip: false });
            const balloon = findChild(tip, "balloon");
            const icon = findChild(tip, "icon");
            mouseMove(tip, 12, 12);
            tryVerify(() => colorIs(icon.color, "#EBECED"));
            wait(50);
            verify(!balloon.visible);
            mouseMove(scene, 1, 1);
            const empty = create(tooltipComponent, { x: 300, y: 300 });
            mouseMove(empty, 12, 12);
            wait(50);
            verify(!findChild(empty, "balloon").visible);
            mouseMove(scene, 1, 1);
        }

        function test_tooltipClosesWhenPointerMovesOntoBalloon() {
            const tip = create(tooltipComponent, { x: 300, y: 300, title: "Title" });
            const balloon = findChild(tip, "balloon");
            mouseMove(tip, 12, 12);
            tryVerify(() => balloon.opened);
            mouseMove(tip, 24 + 8 + 4, 12);
            tryVerify(() => !balloon.visible);
        }

        function test_tooltipBalloonCastsShadow() {
            const tip = create(tooltipComponent, { x: 300, y: 300, title: "Title" });
            const balloon = findChild(tip, "balloon");
            mouseMove(tip, 12, 12);
            tryVerify(() => balloon.opened);
            Frames.waitForFrame(scene);
            const image = grabImage(scene);
            const card = tip.mapToItem(scene, balloon.x, balloon.y, balloon.width, balloon.height);
            const inside = image.pixel(card.x + card.width / 2, card.y + 4);
            verify(Qt.colorEqual(inside, "#20242D"), "card " + inside);
            // The shadow is offset right and down: the white scene darkens beyond the card's
            // bottom-right edges but not well above its top edge.
            const below = image.pixel(card.x + card.width / 2, card.y + card.height + 6);
            const right = image.pixel(card.x + card.width + 6, card.y + card.height / 2 + 4);
            const above = image.pixel(card.x + card.width / 2, card.y - 24);
            verify(below.r < 0.9, "below " + below);
            verify(right.r < 0.9, "right " + right);
            verify(above.r > 0.98, "above " + above);
            mouseMove(scene, 1, 1);
        }

        function test_tooltipDescriptionOnly() {
            const tip = create(tooltipComponent, { x: 300, y: 300, description: "Only a description" });
            const balloon = findChild(tip, "balloon");
            const description = findChild(tip, "description");
            mouseMove(tip, 12, 12);
            tryVerify(() => balloon.visible);
            fuzzyCompare(balloon.width, Math.ceil(description.implicitWidth) + 16, 1);
            tryCompare(balloon, "height", 32);
            mouseMove(scene, 1, 1);
        }
    }
}
