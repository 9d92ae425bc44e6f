import QtQuick
import QtTest
import VelquorFrames
import Velquor.LayeringSystem
import VelquorTest

// Snackbar entries and the default style, shown without the layer: a bare manager of the
// "snackbar" layer stands in for it and records the requests.
Item {
    width: 500
    height: 300

    Item {
        id: host

        width: 500
        height: 300
    }

    TestCase {
        id: testCase

        name: "SnackbarStyle"
        when: windowShown

        LayerManager {
            id: requests

            layerName: Layers.snackbar
            active: true
        }

        SignalSpy {
            id: showSpy

            target: requests
            signalName: "showRequested"
        }

        SignalSpy {
            id: closeSpy

            target: requests
            signalName: "closeRequested"
        }

        Component {
            id: entryComponent

            VQSnackbarEntry {}
        }

        Component {
            id: ctaEntryComponent

            VQSnackbarEntry {
                property int ctaClicks: 0

                ctaText: "Open folder"

                function ctaClickHandler() {
                    ctaClicks += 1
                }
            }
        }

        Component {
            id: styleComponent

            VQSnackbarStyle {}
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        function init() {
            showSpy.clear()
            closeSpy.clear()
        }

        // Searches visual children and non-visual resources alike.
        function find(parent, objectName) {
            const lists = [parent.data, parent.children, parent.resources]
            for (const list of lists) {
                if (!list)
                    continue
                for (let i = 0; i < list.length; ++i) {
                    const child = list[i]
                    if (child.objectName === objectName)
                        return child
                    const found = find(child, objectName)
                    if (found)
                        return found
                }
            }
            return null
        }

        function makeEntry(properties) {
            return createTemporaryObject(entryComponent, testCase, properties || {})
        }

        function makeStyle(entry) {
            const style = createTemporaryObject(styleComponent, host, { entry: entry })
            verify(style)
            return style
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase,
                                         { target: target, signalName: signalName })
        }

        // Freezes the countdown at a fraction of the time-out.
        function freezeCountdown(style, fraction) {
            const anim = find(style, "progressAnim")
            anim.pause()
            anim.value = fraction * style._timeout
            return anim
        }

        function pixelNear(image, x, y, expected) {
            const p = image.pixel(x, y)
            const e = Qt.color(expected)
            const close = (a, b) => Math.abs(a - b) < 0.04
            return close(p.r, e.r) && close(p.g, e.g) && close(p.b, e.b)
        }

        function test_entry_defaults() {
            const entry = makeEntry()
            compare(entry.layer, "snackbar")
            verify(entry.styleSource.endsWith("/Velquor/LayeringSystem/VQSnackbarStyle.qml"))
            compare(entry.closeButtonVisible, true)
            compare(entry.ctaText, "")
            compare(entry.iconVisible, true)
            compare(entry.progressBarVisible, true)
            compare(entry.supportText, "")
            compare(entry.title, "")
            compare(entry.type, VQSnackbarEntry.Type.Success)
            compare(VQSnackbarEntry.Type.Info, 1)
            compare(VQSnackbarEntry.Type.Warning, 2)
            compare(Snackbar.success, VQSnackbarEntry.Type.Success)
            compare(Snackbar.info, VQSnackbarEntry.Type.Info)
            compare(Snackbar.warning, VQSnackbarEntry.Type.Warning)
        }

        function test_resolved_timeout_data() {
            return [
                { tag: "success", type: 0, cta: "", bar: true, timeout: 4000 },
                { tag: "info", type: 1, cta: "", bar: true, timeout: 4000 },
                // A warning carries a reason: it stays until it is closed, with an action too.
                { tag: "warning", type: 2, cta: "", bar: true, timeout: -1 },
                { tag: "unknown type", type: 7, cta: "", bar: true, timeout: -1 },
                { tag: "action", type: 0, cta: "Undo", bar: true, timeout: 8000 },
                { tag: "warning with an action", type: 2, cta: "Undo", bar: true, timeout: -1 },
                { tag: "action, unknown type", type: 9, cta: "Undo", bar: true, timeout: 8000 },
                { tag: "no bar", type: 2, cta: "Undo", bar: false, timeout: -1 },
            ]
        }

        function test_resolved_timeout(data) {
            const entry = makeEntry({ type: data.type, ctaText: data.cta,
                                      progressBarVisible: data.bar })
            compare(entry.autoHideTimeout, data.timeout)
        }

        function test_timeout_follows_its_inputs() {
            const entry = makeEntry({ type: VQSnackbarEntry.Type.Info })
            compare(entry.autoHideTimeout, 4000)
            entry.type = VQSnackbarEntry.Type.Warning
            compare(entry.autoHideTimeout, -1)
            verify(entry.carriesReason)
            entry.ctaText = "Retry"
            compare(entry.autoHideTimeout, -1)
            entry.type = VQSnackbarEntry.Type.Info
            verify(!entry.carriesReason)
            compare(entry.autoHideTimeout, 8000)
            entry.progressBarVisible = false
            compare(entry.autoHideTimeout, -1)
        }

        function test_entry_handlers() {
            const entry = makeEntry({ name: "handlers" })
            entry.open()
            compare(showSpy.count, 1)
            compare(showSpy.signalArguments[0][0], entry)
            compare(showSpy.signalArguments[0][1], 0)
            entry.bodyClickHandler()
            entry.closeButtonClickHandler()
            entry.ctaClickHandler()
            compare(closeSpy.count, 3)
            entry.closeButtonVisible = false
            entry.bodyClickHandler()
            compare(closeSpy.count, 3)
        }

        function test_style_layout_and_texts() {
            const entry = makeEntry({ title: "Saved", supportText: "The file was saved." })
            const style = makeStyle(entry)
            compare(style.implicitWidth, 313)
            compare(style.width, 313)
            compare(style.height, find(style, "content").implicitHeight)
            // Anchored 24 pixels from the parent's bottom-right corner.
            compare(style.x + style.width, host.width - 24)
            compare(style.y + style.height, host.height - 24)
            compare(find(style, "title").text, "Saved")
            compare(find(style, "supportTextItem").text, "The file was saved.")
            verify(Qt.colorEqual(find(style, "background").color, "#191D24"))
            compare(find(style, "ctaSlot").visible, false)
            compare(find(style, "closeSlot").visible, true)
            compare(find(style, "iconSlot").visible, true)
            compare(find(style, "progressSlot").visible, true)
        }

        // A reason is the system's, the helper's or the service's own text: whatever it holds
        // is shown as it is, never laid out as markup (a line break tag would break the line,
        // a bold tag would vanish).
        function test_texts_that_look_like_markup_are_shown_as_they_are_data() {
            return [
                { tag: "title", object: "title", properties: { title: "a<br>b <b>c</b>" } },
                { tag: "text", object: "supportTextItem",
                  properties: { title: "Not saved", supportText: "a<br>b <b>c</b>" } }
            ]
        }

        function test_texts_that_look_like_markup_are_shown_as_they_are(data) {
            const style = makeStyle(makeEntry(data.properties))
            const text = find(style, data.object)
            compare(text.lineCount, 1, "no line break laid out of a tag")
            const plain = createTemporaryQmlObject(
                "import QtQuick; Text { textFormat: Text.PlainText; font.family: \"Ubuntu\"; "
                + "font.weight: 500 }", testCase)
            plain.font.pixelSize = text.font.pixelSize
            plain.text = "a<br>b <b>c</b>"
            compare(text.contentWidth, plain.contentWidth, "every character of the tags is drawn")
        }

        function test_icon_and_bar_follow_the_type_data() {
            return [
                { tag: "success", type: 0, icon: "circle-check.svg", bar: "#22EBA3" },
                { tag: "info", type: 1, icon: "circle-exlamation-nebula.svg", bar: "#4083FF" },
                { tag: "warning", type: 2, icon: "circle-exclamation.svg", bar: "#EB8322" },
            ]
        }

        function test_icon_and_bar_follow_the_type(data) {
            const entry = makeEntry({ type: data.type })
            const style = makeStyle(entry)
            const icon = find(style, "icon")
            compare(String(icon.source),
                    "qrc:/qt/qml/velquor/content/assets/images/icons/" + data.icon)
            tryCompare(icon, "status", Image.Ready)
            verify(Qt.colorEqual(find(style, "progressBarFill").color, data.bar))
        }

        function test_type_change_on_screen() {
            const entry = makeEntry({ type: VQSnackbarEntry.Type.Success })
            const style = makeStyle(entry)
            freezeCountdown(style, 0.5)
            const slot = find(style, "progressSlot")
            const bar = find(style, "progressBar")
            compare(bar.width, slot.width / 2)
            entry.ctaText = "Details"
            // Same countdown value, measured against the new time-out of 8000 ms.
            compare(style._timeout, 8000)
            compare(bar.width, 2000 / 8000 * slot.width)
            // A warning stays until closed: no countdown, no bar.
            entry.type = VQSnackbarEntry.Type.Warning
            verify(String(find(style, "icon").source).endsWith("circle-exclamation.svg"))
            verify(Qt.colorEqual(find(style, "progressBarFill").color, "#EB8322"))
            compare(style._timeout, -1)
            compare(slot.visible, false)
        }

        function test_unknown_type() {
            const entry = makeEntry({ type: 5 })
            const style = makeStyle(entry)
            compare(find(style, "iconSlot").visible, false)
            compare(find(style, "progressSlot").visible, false)
            entry.ctaText = "Details"
            compare(find(style, "progressSlot").visible, true)
            verify(Qt.colorEqual(find(style, "progressBarFill").color, "transparent"))
        }

        function test_hidden_parts() {
            const entry = makeEntry({ iconVisible: false, progressBarVisible: false })
            const style = makeStyle(entry)
            compare(find(style, "iconSlot").visible, false)
            compare(find(style, "progressSlot").visible, false)
            compare(find(style, "progressAnim").running, false)
            entry.progressBarVisible = true
            entry.autoHideTimeout = 0
            compare(find(style, "progressSlot").visible, false)
            compare(find(style, "progressAnim").running, false)
        }

        function test_bar_width_through_the_countdown() {
            const style = makeStyle(makeEntry())
            const slot = find(style, "progressSlot")
            const bar = find(style, "progressBar")
            verify(slot.width > 0)
            freezeCountdown(style, 0)
            compare(bar.width, 0)
            freezeCountdown(style, 0.5)
            compare(bar.width, slot.width / 2)
            freezeCountdown(style, 1)
            compare(bar.width, slot.width)
        }

        function test_countdown_closes_and_stops_on_exit() {
            const entry = makeEntry({ autoHideTimeout: 150 })
            const style = makeStyle(entry)
            const requested = spy(style, "closeRequested")
            tryCompare(requested, "count", 1, 5000)
            compare(requested.signalArguments[0][0], {})

            const second = makeStyle(makeEntry({ autoHideTimeout: 100000 }))
            const anim = find(second, "progressAnim")
            verify(anim.running)
            second.startExit()
            compare(second.closing, true)
            compare(anim.running, false)
            // A restart detaches the binding; the stop on exit must still hold afterwards.
            second.resetTimer()
            compare(second.closing, false)
            verify(anim.running)
            second.startExit()
            compare(anim.running, false)
        }

        function test_reset_timer_restarts_from_zero() {
            const style = makeStyle(makeEntry({ autoHideTimeout: 100000 }))
            const anim = find(style, "progressAnim")
            anim.pause()
            anim.value = 50000
            style.resetTimer()
            verify(anim.running)
            verify(anim.value < 50000)
        }

        function test_slide_in_and_out() {
            const style = makeStyle(makeEntry({ autoHideTimeout: 100000 }))
            const entered = spy(style, "enterFinished")
            const exited = spy(style, "exitFinished")
            const baseY = style.y
            style.startEnter()
            compare(style.closing, false)
            verify(style.mapToItem(host, 0, 0).y > baseY + 50)
            tryCompare(entered, "count", 1, 5000)
            compare(style.mapToItem(host, 0, 0).y, baseY)
            style.startExit()
            compare(style.closing, true)
            tryCompare(exited, "count", 1, 5000)
            compare(style.mapToItem(host, 0, 0).y, baseY + 100)
            // Entering again clears the flag.
            style.startEnter()
            compare(style.closing, false)
        }

        function test_close_without_response() {
            const style = makeStyle(makeEntry())
            const requested = spy(style, "closeRequested")
            style.close()
            style.close(null)
            style.close({ reason: "x" })
            compare(requested.count, 3)
            compare(requested.signalArguments[0][0], {})
            compare(requested.signalArguments[1][0], {})
            compare(requested.signalArguments[2][0].reason, "x")
        }

        function test_clicks() {
            const entry = createTemporaryObject(ctaEntryComponent, testCase, { name: "clicks" })
            const style = makeStyle(entry)
            const ctaSlot = find(style, "ctaSlot")
            verify(ctaSlot.visible)
            compare(find(style, "ctaTextMs").cursorShape, Qt.PointingHandCursor)
            const underline = find(style, "ctaUnderline")
            compare(underline.width, find(style, "ctaText").contentWidth)
            compare(underline.height, 1)

            mouseClick(ctaSlot)
            compare(entry.ctaClicks, 1)
            compare(closeSpy.count, 0)
            mouseClick(find(style, "closeSlot"))
            compare(closeSpy.count, 1)
            mouseClick(style, 5, 5)
            compare(closeSpy.count, 2)

            entry.closeButtonVisible = false
            compare(find(style, "closeSlot").visible, false)
            mouseClick(style, 5, 5)
            compare(closeSpy.count, 2)
        }

        function test_entry_destroyed_while_shown() {
            const entry = entryComponent.createObject(testCase, {
                title: "Gone", supportText: "Still here", ctaText: "Act",
                type: VQSnackbarEntry.Type.Info, autoHideTimeout: 100000
            })
            const style = makeStyle(entry)
            const requested = spy(style, "closeRequested")
            entry.destroy()
            wait(0)
            compare(style.entry, null)
            compare(style.getEntryProperty("title"), "Gone")
            compare(style.getEntryProperty("never-read"), undefined)
            compare(find(style, "title").text, "Gone")
            compare(find(style, "supportTextItem").text, "Still here")
            compare(style._timeout, 100000)
            verify(String(find(style, "icon").source).endsWith("circle-exlamation-nebula.svg"))

            mouseClick(find(style, "ctaSlot"))
            compare(requested.count, 0)
            mouseClick(style, 5, 5)
            compare(requested.count, 1)
            mouseClick(find(style, "closeSlot"))
            compare(requested.count, 2)
            compare(requested.signalArguments[1][0], {})
        }

        // Every snackbar shows its texts whole, on as many lines as they take, a word longer
        // than the line (a path) too; the card grows with them.
        function test_long_texts_show_whole_data() {
            const text = "A very long snackbar text that cannot fit into one line of this card, "
            return [
                { tag: "success", type: VQSnackbarEntry.Type.Success, title: text + text,
                  support: text + text + text + text },
                { tag: "warning", type: VQSnackbarEntry.Type.Warning, title: text,
                  support: "/home/user/.local/share/velquor/" + "a-folder-without-spaces".repeat(8) },
            ]
        }

        function test_long_texts_show_whole(data) {
            const style = makeStyle(makeEntry({ type: data.type, title: data.title,
                                                supportText: data.support }))
            const title = find(style, "title")
            const support = find(style, "supportTextItem")
            verify(title.lineCount > 1)
            verify(!title.truncated)
            verify(support.lineCount > 2)
            verify(!support.truncated)
            verify(support.contentWidth <= support.width + 0.5, "no line runs past the card")
            // Once laid out, the card holds both texts, each at its whole height.
            tryVerify(() => title.height >= title.contentHeight && support.height >= support.contentHeight
                            && style.height > title.height + support.height, 2000,
                      "the card grows with its texts")
            compare(style.height, find(style, "content").implicitHeight)
        }

        function test_rendering() {
            // A countdown given, as a warning has none of its own.
            const style = makeStyle(makeEntry({ title: "Pixels", type: VQSnackbarEntry.Type.Warning,
                                                autoHideTimeout: 6000 }))
            freezeCountdown(style, 0.5)
            Frames.waitForFrame(style)
            let image = grabImage(style)
            const artifact = LogCapture.artifactPath("snackbar_style_warning.png")
            if (artifact)
                image.save(artifact)
            const h = style.height
            const w = style.width
            verify(pixelNear(image, w * 0.25, h - 2, "#EB8322"), "bar colour on the filled half")
            verify(pixelNear(image, w * 0.75, h - 2, "#191D24"), "background beyond the bar")
            verify(pixelNear(image, w / 2, h / 2, "#191D24"), "background in the middle")

            const closeSlot = find(style, "closeSlot")
            const cross = closeSlot.mapToItem(style, 12, 12)
            verify(pixelNear(image, cross.x, cross.y, "#878D97"), "cross at rest")
            mouseMove(closeSlot, 12, 12)
            tryCompare(find(style, "closeHover"), "hovered", true)
            Frames.waitForFrame(style)
            image = grabImage(style)
            verify(pixelNear(image, cross.x, cross.y, "#EBECED"), "cross under the pointer")
            mouseMove(host, 1, 1)
        }
    }
}
