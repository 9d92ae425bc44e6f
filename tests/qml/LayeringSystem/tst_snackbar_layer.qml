import QtQuick
import QtQuick.Controls
import QtTest
import Velquor.LayeringSystem
import VelquorTest

// The snackbar layer and the Snackbar singleton: one snackbar at a time, replaced at once,
// prolonged in place, closed with a slide-out. Time-outs are shortened where a countdown must end.
Item {
    id: window

    width: 800
    height: 600

    ShellStandIn {
        id: shell

        anchors.fill: parent
    }

    TestCase {
        id: testCase

        name: "SnackbarLayer"
        when: windowShown

        Component {
            id: pageEntryComponent

            VQSnackbarEntry {
                property int shownCount: 0
                property var closedResponses: []

                onShown: shownCount += 1
                onClosed: response => closedResponses = closedResponses.concat([response])
            }
        }

        Component {
            id: spyComponent

            SignalSpy {}
        }

        property int nameCounter: 0

        function uniqueName(prefix) {
            nameCounter += 1
            return prefix + "-" + nameCounter
        }

        function manager() {
            return LayerRegistry.manager(Layers.snackbar)
        }

        // Styles currently alive in the layer, oldest first.
        function styles() {
            const result = []
            const children = manager().children
            for (let i = 0; i < children.length; ++i) {
                if (children[i].entry !== undefined)
                    result.push(children[i])
            }
            return result
        }

        function styleOf(name) {
            return styles().find(s => s.getEntryProperty("name") === name) || null
        }

        function pageEntry(properties) {
            return createTemporaryObject(pageEntryComponent, testCase, properties)
        }

        function spy(target, signalName) {
            return createTemporaryObject(spyComponent, testCase,
                                         { target: target, signalName: signalName })
        }

        // Lets every exit animation end and every deferred deletion run.
        function settle() {
            for (const s of styles()) {
                if (!s.closing)
                    s.close()
            }
            tryVerify(() => styles().length === 0, 5000)
            wait(0)
        }

        function initTestCase() {
            tryVerify(() => manager() !== null)
            compare(manager().parent, shell.snackbarLayer)
            compare(shell.snackbarLayer.parent, window.Overlay.overlay.parent)
            verify(shell.snackbarLayer.z > window.Overlay.overlay.z)
        }

        function init() {
            LogCapture.clear()
        }

        function cleanup() {
            settle()
        }

        function test_singleton_show_comes_on_screen_a_turn_later() {
            const name = uniqueName("saved")
            Snackbar.show(name, Snackbar.info, "Saved", "The file was saved.")
            compare(styles().length, 0)
            tryVerify(() => styleOf(name) !== null)
            const style = styleOf(name)
            const entry = style.entry
            compare(entry.state, LayerEntry.State.Visible)
            compare(entry.title, "Saved")
            compare(entry.supportText, "The file was saved.")
            compare(entry.type, Snackbar.info)
            compare(LogCapture.count("[Snackbar] showRequested: " + name + " | registeredId: "
                                     + entry.registeredId + " | timeout: 4000 | current: none"
                                     + " | activeItems: []"), 1)
            compare(LogCapture.count("[Snackbar] showRequested: style created and entered for "
                                     + name), 1)
            tryVerify(() => LogCapture.count("[Snackbar] enterFinished: " + name) === 1, 5000)
            // In the bottom-right corner of the window.
            const corner = style.mapToItem(window, style.width, style.height)
            compare(corner.x, window.width - 24)
            compare(corner.y, window.height - 24)
        }

        function test_singleton_show_again_prolongs_in_place() {
            const name = uniqueName("prolong")
            Snackbar.show(name, Snackbar.success, "First", "one")
            tryVerify(() => styleOf(name) !== null)
            const style = styleOf(name)
            const entry = style.entry
            const shownSpy = spy(entry, "shown")
            const anim = testCase.findAnim(style)
            anim.pause()
            anim.value = 1000
            Snackbar.show(name, Snackbar.info, "Second", "two")
            compare(styles().length, 1)
            compare(styleOf(name), style)
            compare(entry.title, "Second")
            compare(entry.supportText, "two")
            compare(entry.autoHideTimeout, 4000)
            compare(style.getEntryProperty("title"), "Second")
            verify(anim.running)
            verify(anim.value < 1000)
            compare(shownSpy.count, 0)
            compare(entry.state, LayerEntry.State.Visible)
            compare(LogCapture.count("[Snackbar] showRequested: prolonging " + name), 1)
        }

        function findAnim(style) {
            const list = style.resources
            for (let i = 0; i < list.length; ++i) {
                if (list[i].objectName === "progressAnim")
                    return list[i]
            }
            return null
        }

        function test_singleton_replaces_the_current_snackbar_at_once() {
            const a = uniqueName("a")
            const b = uniqueName("b")
            Snackbar.show(a, Snackbar.success, "A", "")
            tryVerify(() => styleOf(a) !== null)
            const entryA = styleOf(a).entry
            const closedSpy = spy(entryA, "closed")
            Snackbar.show(b, Snackbar.info, "B", "")
            // A stays until B's entry has registered.
            verify(styleOf(a) !== null)
            tryCompare(closedSpy, "count", 1)
            compare(closedSpy.signalArguments[0][0], {})
            verify(styleOf(b) !== null)
            wait(0)
            compare(styles().length, 1)
            // The singleton's entry of A is destroyed once closed.
            compare(manager().entry(a), null)
            compare(LogCapture.count("[Snackbar] showRequested: replacing " + a + " with " + b), 1)
        }

        function test_close_runs_the_exit_once() {
            const name = uniqueName("closing")
            Snackbar.show(name, Snackbar.success, "Close me", "")
            tryVerify(() => styleOf(name) !== null)
            const style = styleOf(name)
            const entry = style.entry
            const closedSpy = spy(entry, "closed")
            const exitSpy = spy(style, "exitFinished")
            const states = []
            entry.stateChanged.connect(() => states.push(entry.state))
            Snackbar.close(name)
            compare(style.closing, true)
            compare(entry.state, LayerEntry.State.Visible)
            ignoreWarning("[Snackbar] closeRequested: no active item for " + name
                          + " -- already closing?")
            Snackbar.close(name)
            tryCompare(closedSpy, "count", 1, 5000)
            compare(exitSpy.count, 1)
            compare(closedSpy.signalArguments[0][0], {})
            compare(states, [LayerEntry.State.Closed])
            compare(LogCapture.count("[Snackbar] doClose: starting exit for " + name
                                     + " | activeItems after remove: []"), 1)
            compare(LogCapture.count("[Snackbar] exitFinished: " + name
                                     + " | activeItems now: [] | re-shown during exit: false"), 1)
            // The singleton's entry is gone after its close.
            wait(0)
            compare(manager().entry(name), null)
            Snackbar.close(name)
        }

        function test_same_name_twice_in_one_turn_keeps_the_newer_entry() {
            const name = uniqueName("twice")
            Snackbar.show(name, Snackbar.success, "Old", "")
            Snackbar.show(name, Snackbar.success, "New", "")
            // Both entries register and show; the newer one replaces the older.
            tryVerify(() => styleOf(name) !== null && styleOf(name).getEntryProperty("title")
                      === "New")
            wait(0)
            compare(styles().length, 1)
            const style = styleOf(name)
            // The closed older entry must not take the name's slot with it.
            Snackbar.close(name)
            compare(style.closing, true)
        }

        function test_close_of_unknown_or_hidden_entries() {
            Snackbar.close(uniqueName("never-shown"))
            const entry = pageEntry({ name: uniqueName("hidden") })
            tryCompare(entry, "registered", true)
            ignoreWarning("[Snackbar] closeRequested: no active item for " + entry.name
                          + " -- already closing?")
            entry.close()
        }

        function test_close_before_on_screen_does_not_cancel() {
            const name = uniqueName("early-close")
            Snackbar.show(name, Snackbar.success, "Early", "")
            ignoreWarning("[Snackbar] closeRequested: no active item for " + name
                          + " -- already closing?")
            Snackbar.close(name)
            tryVerify(() => styleOf(name) !== null)
        }

        function test_reshow_during_exit_reuses_the_entry() {
            const name = uniqueName("reshow")
            Snackbar.show(name, Snackbar.success, "Again", "")
            tryVerify(() => styleOf(name) !== null)
            const oldStyle = styleOf(name)
            const entry = oldStyle.entry
            const closedSpy = spy(entry, "closed")
            const shownSpy = spy(entry, "shown")
            Snackbar.close(name)
            verify(oldStyle.closing)
            Snackbar.show(name, Snackbar.info, "Again!", "")
            compare(shownSpy.count, 1)
            compare(styles().length, 2)
            const newStyle = styles().find(s => s !== oldStyle)
            compare(newStyle.entry, entry)
            compare(newStyle.closing, false)
            tryVerify(() => styles().length === 1, 5000)
            compare(styles()[0], newStyle)
            compare(closedSpy.count, 0)
            compare(entry.state, LayerEntry.State.Visible)
            compare(LogCapture.count("[Snackbar] exitFinished: " + name
                                     + " was re-shown during exit -- skipping closed() signal"), 1)
        }

        function test_auto_hide_closes_a_page_entry() {
            const entry = pageEntry({ name: uniqueName("auto"), autoHideTimeout: 200 })
            tryCompare(entry, "registered", true)
            entry.open()
            compare(entry.shownCount, 1)
            compare(entry.state, LayerEntry.State.Visible)
            tryCompare(entry, "state", LayerEntry.State.Closed, 5000)
            compare(entry.closedResponses.length, 1)
            compare(entry.closedResponses[0], {})
            tryVerify(() => styles().length === 0, 5000)
            // A declared entry outlives its showings and opens again.
            entry.open()
            compare(entry.shownCount, 2)
            compare(entry.state, LayerEntry.State.Visible)
        }

        // A success or a step under way leaves when its countdown ends; a notice that carries a
        // reason has no countdown and stays until it is closed. The countdown is run to its end
        // here rather than waited for.
        function test_a_success_leaves_in_its_time_and_a_reason_stays_data() {
            return [
                { tag: "success", type: Snackbar.success, leaves: true },
                { tag: "under way", type: Snackbar.info, leaves: true },
                { tag: "a reason", type: Snackbar.warning, leaves: false },
            ]
        }

        function test_a_success_leaves_in_its_time_and_a_reason_stays(data) {
            const name = uniqueName(data.tag.replace(/ /g, "-"))
            Snackbar.show(name, data.type, "Title", "Support text")
            tryVerify(() => styleOf(name) !== null)
            const style = styleOf(name)
            const entry = style.entry
            const closedSpy = spy(entry, "closed")
            const anim = findAnim(style)
            compare(anim.running, data.leaves, "a countdown runs")
            anim.complete()
            if (data.leaves) {
                verify(style.closing, "its time ended: it leaves")
                tryCompare(closedSpy, "count", 1, 5000)
            } else {
                wait(0)
                verify(!style.closing, "no time ends a reason")
                compare(styleOf(name), style)
                compare(entry.state, LayerEntry.State.Visible)
                mouseClick(closeSlotOf(style))
                tryCompare(closedSpy, "count", 1, 5000)
            }
        }

        function test_style_that_does_not_load_discards_the_entry() {
            const shown = pageEntry({ name: uniqueName("before") })
            const broken = pageEntry({ name: uniqueName("broken"), styleSource: "NoSuchStyle.qml" })
            tryCompare(broken, "registered", true)
            shown.open()
            compare(styles().length, 1)
            broken.open()
            compare(broken.state, LayerEntry.State.Discarded)
            compare(shown.state, LayerEntry.State.Closed)
            compare(shown.closedResponses.length, 1)
            wait(0)
            compare(styles().length, 0)
            compare(LogCapture.count("[Snackbar] showRequested: failed to load style"), 1)
        }

        function test_never_registered_entry_is_shown_under_key_zero() {
            const layerManager = manager()
            layerManager.active = false
            tryCompare(layerManager, "registered", false)
            const entry = pageEntry({ name: uniqueName("unregistered") })
            wait(0)
            layerManager.active = true
            tryCompare(layerManager, "registered", true)
            compare(entry.registeredId, 0)
            entry.open()
            compare(entry.state, LayerEntry.State.Visible)
            compare(LogCapture.count("| activeItems: []"), 1)
            entry.close()
            tryCompare(entry, "state", LayerEntry.State.Closed, 5000)
            compare(LogCapture.count("[Snackbar] doClose: starting exit for " + entry.name), 1)
        }

        function test_page_entry_destroyed_while_on_screen() {
            const name = uniqueName("destroyed")
            const entry = pageEntryComponent.createObject(testCase, {
                name: name, title: "Last words", autoHideTimeout: 300
            })
            tryCompare(entry, "registered", true)
            entry.open()
            const style = styleOf(name)
            entry.destroy()
            wait(0)
            compare(style.entry, null)
            compare(styles().length, 1)
            tryVerify(() => styles().length === 0, 5000)
            compare(LogCapture.count("[Snackbar] exitFinished: " + name), 1)
        }

        // Popups as the pages open them: a modal panel along the right edge with its Save in
        // the bottom-right corner, and a modal dialog filling the window whose buttons lie in
        // that corner too.
        Component {
            id: panelComponent

            Popup {
                property alias saveArea: saveArea
                property int saves: 0

                parent: window
                modal: true
                closePolicy: Popup.NoAutoClose
                x: window.width - width
                y: 0
                width: 420
                height: window.height
                padding: 0
                enter: null
                exit: null

                MouseArea {
                    id: saveArea

                    objectName: "saveArea"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 20
                    width: 160
                    height: 48
                    onClicked: saves += 1
                }
            }
        }

        Component {
            id: fullDialogComponent

            Popup {
                property alias okArea: okArea

                parent: window
                modal: true
                closePolicy: Popup.NoAutoClose
                x: 0
                y: 0
                width: window.width
                height: window.height
                padding: 0
                enter: null
                exit: null

                Button {
                    id: okArea

                    objectName: "okArea"
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    anchors.margins: 16
                    width: 200
                    height: 48
                    text: "OK"
                }
            }
        }

        function sceneRect(item) {
            return item.mapToItem(window, 0, 0, item.width, item.height)
        }

        function overlaps(a, b) {
            return a.x < b.x + b.width && b.x < a.x + a.width
                   && a.y < b.y + b.height && b.y < a.y + a.height
        }

        function closeSlotOf(style) {
            return testCase.findByName(style, "closeMouseArea")
        }

        function findByName(item, name) {
            if (item.objectName === name)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = findByName(item.children[i], name)
                if (found)
                    return found
            }
            return null
        }

        function showWarning(name) {
            Snackbar.show(name, Snackbar.warning, "Network priority not set",
                          "Changing the order of the network interfaces needs administrator rights.")
            tryVerify(() => styleOf(name) !== null)
            const style = styleOf(name)
            tryVerify(() => LogCapture.count("[Snackbar] enterFinished: " + name) === 1, 5000)
            return style
        }

        // A notice shown over an open panel moves clear of it, its X takes a click while the
        // modal panel is open, and the panel's button under the notice's usual place takes its own.
        function test_a_notice_lies_clear_of_an_open_panel_and_closes_with_its_x() {
            const panel = createTemporaryObject(panelComponent, testCase)
            panel.open()
            tryCompare(panel, "opened", true)
            const name = uniqueName("over-panel")
            const style = showWarning(name)
            tryVerify(() => !overlaps(sceneRect(style), sceneRect(panel.contentItem)), 2000,
                      "the notice lies clear of the panel")
            const card = sceneRect(style)
            compare(card.x + card.width, panel.x - 24, "beside the panel")
            compare(card.y + card.height, window.height - 24, "at the bottom")
            mouseClick(panel.saveArea)
            compare(panel.saves, 1, "the panel's button takes its click")
            mouseClick(closeSlotOf(style))
            verify(style.closing, "the X closes the notice while the modal panel is open")
            panel.close()
        }

        // With no place clear of an open dialog, the notice covers none of its buttons; once the
        // dialog closes the notice goes back to its corner.
        function test_a_notice_covers_no_button_of_a_dialog_filling_the_window() {
            const dialog = createTemporaryObject(fullDialogComponent, testCase)
            dialog.open()
            tryCompare(dialog, "opened", true)
            const name = uniqueName("over-dialog")
            const style = showWarning(name)
            tryVerify(() => !overlaps(sceneRect(style), sceneRect(dialog.okArea)), 2000,
                      "the notice covers no button")
            dialog.close()
            tryVerify(() => {
                const card = sceneRect(style)
                return card.x + card.width === window.width - 24
                       && card.y + card.height === window.height - 24
            }, 2000, "back in the bottom-right corner")
            mouseClick(closeSlotOf(style))
            verify(style.closing)
        }

        function test_null_entry_is_refused() {
            manager().showRequested(null, 0)
            compare(LogCapture.count("[Snackbar] showRequested: invalid entry (null)"), 1)
            compare(styles().length, 0)
        }
    }
}
