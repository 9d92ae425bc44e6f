import QtQuick
import QtTest
import Velquor.LayeringSystem

// The layering core as QML sees it: write-once names, deferred registration, show and close
// requests, and the refusals logged as warnings.
TestCase {
    id: testCase

    name: "LayerCore"

    property int layerCounter: 0

    Component {
        id: managerComponent

        LayerManager {}
    }

    Component {
        id: entryComponent

        LayerEntry {}
    }

    Component {
        id: spyComponent

        SignalSpy {}
    }

    function uniqueLayer() {
        layerCounter += 1
        return "core-layer-" + layerCounter
    }

    // A manager entered in the registry under a fresh layer name.
    function enteredManager() {
        const layer = uniqueLayer()
        const manager = createTemporaryObject(managerComponent, testCase,
                                              { layerName: layer, active: true })
        tryCompare(manager, "registered", true)
        return manager
    }

    function makeEntry(name, layer) {
        return createTemporaryObject(entryComponent, testCase, { name: name, layer: layer })
    }

    function spy(target, signalName) {
        return createTemporaryObject(spyComponent, testCase,
                                     { target: target, signalName: signalName })
    }

    function test_constants() {
        compare(Layers.snackbar, "snackbar")
        compare(Layers.snackbarPriority.normal, 0)
        compare(LayerEntry.InvalidId, 0)
        compare(LayerEntry.Idle, 0)
        compare(LayerEntry.State.Queued, 1)
        compare(LayerEntry.State.AboutToBeShown, 2)
        compare(LayerEntry.State.Visible, 3)
        compare(LayerEntry.State.AboutToBeClosed, 4)
        compare(LayerEntry.State.Closed, 5)
        compare(LayerEntry.State.Discarded, 6)
    }

    function test_entry_registers_a_turn_later_with_ids_in_order() {
        const manager = enteredManager()
        const first = makeEntry("first", manager.layerName)
        const registeredSpy = spy(first, "registeredChanged")
        const second = makeEntry("second", manager.layerName)
        compare(first.registered, false)
        compare(first.registeredId, LayerEntry.InvalidId)
        compare(first.state, LayerEntry.Idle)
        wait(0)
        compare(registeredSpy.count, 1)
        compare(first.registered, true)
        compare(first.registeredId, 1)
        compare(second.registeredId, 2)
        compare(manager.entry("second"), second)
        compare(LayerRegistry.manager(manager.layerName), manager)
        compare(LayerRegistry.manager(manager.layerName.toUpperCase()), null)
    }

    function test_write_once_properties() {
        const entry = createTemporaryObject(entryComponent, testCase)
        const nameSpy = spy(entry, "nameChanged")
        entry.name = ""
        compare(nameSpy.count, 0)
        entry.name = "alpha"
        compare(nameSpy.count, 1)
        ignoreWarning('LayerEntry: name is write-once; "alpha" cannot be changed to "alpha"')
        entry.name = "alpha"
        ignoreWarning('LayerEntry: name is write-once; "alpha" cannot be changed to ""')
        entry.name = ""
        compare(entry.name, "alpha")
        compare(nameSpy.count, 1)

        entry.layer = "one"
        ignoreWarning('LayerEntry: layer is write-once; "one" cannot be changed to "two"')
        entry.layer = "two"
        compare(entry.layer, "one")

        const manager = createTemporaryObject(managerComponent, testCase, { layerName: "x" })
        const layerSpy = spy(manager, "layerNameChanged")
        ignoreWarning('LayerManager: layerName is write-once; "x" cannot be changed to "y"')
        manager.layerName = "y"
        compare(manager.layerName, "x")
        compare(layerSpy.count, 0)
    }

    function test_style_source() {
        const entry = createTemporaryObject(entryComponent, testCase)
        const sourceSpy = spy(entry, "styleSourceChanged")
        entry.styleSource = "a.qml"
        entry.styleSource = "a.qml"
        entry.styleSource = ""
        compare(entry.styleSource, "a.qml")
        compare(sourceSpy.count, 1)
        entry.styleSource = "b.qml"
        compare(sourceSpy.count, 2)
    }

    function test_one_registration_attempt_for_several_writes() {
        const manager = enteredManager()
        const entry = createTemporaryObject(entryComponent, testCase)
        const registeredSpy = spy(entry, "registeredChanged")
        entry.name = "e"
        entry.layer = manager.layerName
        wait(0)
        wait(0)
        compare(registeredSpy.count, 1)
        compare(entry.registeredId, 1)
    }

    function test_show_and_close_reach_the_manager() {
        const manager = enteredManager()
        const entry = makeEntry("e", manager.layerName)
        const showSpy = spy(manager, "showRequested")
        const closeSpy = spy(manager, "closeRequested")
        // Registration is not needed for a request.
        entry.show()
        compare(showSpy.count, 1)
        compare(showSpy.signalArguments[0][0], entry)
        compare(showSpy.signalArguments[0][1], 0)
        entry.show(-12)
        compare(showSpy.signalArguments[1][1], -12)
        entry.close()
        compare(closeSpy.count, 1)
        compare(closeSpy.signalArguments[0][0], entry)

        wait(0)
        manager.show("e")
        manager.show("e", 5)
        compare(showSpy.signalArguments[3][1], 5)
        manager.close("e")
        compare(closeSpy.count, 2)

        ignoreWarning('LayerManager::show: no entry named "nobody"')
        manager.show("nobody")
        ignoreWarning('LayerManager::close: no entry named "nobody"')
        manager.close("nobody")
        compare(showSpy.count, 4)
        compare(closeSpy.count, 2)
    }

    function test_inactive_manager_is_never_entered() {
        const layer = uniqueLayer()
        const manager = createTemporaryObject(managerComponent, testCase, { layerName: layer })
        const entry = makeEntry("e", layer)
        wait(0)
        wait(0)
        compare(manager.registered, false)
        compare(entry.registered, false)
        ignoreWarning('LayerEntry::show: no active manager for layer "' + layer + '"')
        entry.show()
        ignoreWarning('LayerEntry::close: no active manager for layer "' + layer + '"')
        entry.close()
    }

    function test_active_toggled_within_one_turn_touches_nothing() {
        const layer = uniqueLayer()
        const manager = createTemporaryObject(managerComponent, testCase, { layerName: layer })
        const registeredSpy = spy(manager, "registeredChanged")
        manager.active = true
        manager.active = false
        wait(0)
        compare(registeredSpy.count, 0)
        compare(LayerRegistry.manager(layer), null)
    }

    function test_manager_leaves_and_reenters_keeping_its_entries() {
        const manager = enteredManager()
        const layer = manager.layerName
        const entry = makeEntry("e", layer)
        wait(0)
        compare(entry.registeredId, 1)

        manager.active = false
        tryCompare(manager, "registered", false)
        compare(LayerRegistry.manager(layer), null)
        ignoreWarning('LayerEntry::show: no active manager for layer "' + layer + '"')
        entry.show()
        // Its own lookups by name keep working.
        compare(manager.entry("e"), entry)

        manager.active = true
        tryCompare(manager, "registered", true)
        const showSpy = spy(manager, "showRequested")
        entry.show()
        compare(showSpy.count, 1)
        compare(entry.registeredId, 1)
    }

    function test_duplicate_managers() {
        const layer = uniqueLayer()
        const first = createTemporaryObject(managerComponent, testCase,
                                            { layerName: layer, active: true })
        const second = createTemporaryObject(managerComponent, testCase,
                                             { layerName: layer, active: true })
        ignoreWarning('LayerRegistry: duplicate layer name "' + layer + '" - ignoring')
        wait(0)
        compare(first.registered, true)
        compare(second.registered, false)
        compare(LayerRegistry.manager(layer), first)

        // The refused one does not step in when the first leaves ...
        first.active = false
        wait(0)
        compare(LayerRegistry.manager(layer), null)
        compare(second.registered, false)
        // ... only a change of its own active schedules another attempt.
        second.active = false
        second.active = true
        wait(0)
        compare(second.registered, true)
        compare(LayerRegistry.manager(layer), second)
    }

    function test_entry_without_manager_at_registration_stays_unregistered() {
        const layer = uniqueLayer()
        const entry = makeEntry("early", layer)
        wait(0)
        const manager = createTemporaryObject(managerComponent, testCase,
                                              { layerName: layer, active: true })
        tryCompare(manager, "registered", true)
        wait(0)
        compare(entry.registered, false)
        compare(entry.registeredId, 0)
        const showSpy = spy(manager, "showRequested")
        entry.show()
        compare(showSpy.count, 1)
        compare(showSpy.signalArguments[0][0].registeredId, 0)
    }

    function test_same_name_entries_both_register() {
        const manager = enteredManager()
        const a = makeEntry("twin", manager.layerName)
        const b = makeEntry("twin", manager.layerName)
        wait(0)
        compare(a.registeredId, 1)
        compare(b.registeredId, 2)
        const found = manager.entry("twin")
        verify(found === a || found === b)
        const showSpy = spy(manager, "showRequested")
        manager.show("twin")
        compare(showSpy.count, 1)
    }

    function test_destroyed_entry_leaves_the_table_and_ids_are_not_reused() {
        const manager = enteredManager()
        const a = entryComponent.createObject(testCase, { name: "a", layer: manager.layerName })
        const b = entryComponent.createObject(testCase, { name: "b", layer: manager.layerName })
        wait(0)
        compare(b.registeredId, 2)
        a.destroy()
        b.destroy()
        wait(0)
        compare(manager.entry("a"), null)
        compare(manager.entry("b"), null)
        const c = makeEntry("c", manager.layerName)
        wait(0)
        compare(c.registeredId, 3)
    }

    function test_destroyed_manager_leaves_registry_at_once() {
        const layer = uniqueLayer()
        const manager = managerComponent.createObject(testCase, { layerName: layer, active: true })
        tryCompare(manager, "registered", true)
        const entry = makeEntry("e", layer)
        wait(0)
        compare(entry.registeredId, 1)
        manager.destroy()
        wait(0)
        compare(LayerRegistry.manager(layer), null)
        compare(entry.registered, true)
        compare(entry.registeredId, 1)
    }

    function test_set_entry_state() {
        const manager = enteredManager()
        const other = createTemporaryObject(managerComponent, testCase, { layerName: uniqueLayer() })
        const entry = makeEntry("e", manager.layerName)
        const stateSpy = spy(entry, "stateChanged")
        manager.setEntryState(entry, LayerEntry.Idle)
        compare(stateSpy.count, 0)
        manager.setEntryState(entry, LayerEntry.Visible)
        compare(entry.state, LayerEntry.Visible)
        // No membership, transition or range checks.
        other.setEntryState(entry, LayerEntry.State.Closed)
        compare(entry.state, LayerEntry.Closed)
        manager.setEntryState(entry, 42)
        compare(entry.state, 42)
        compare(stateSpy.count, 3)
        manager.setEntryState(null, LayerEntry.Visible)
    }

    function test_children_land_in_the_default_property() {
        const entry = Qt.createQmlObject(
            'import QtQuick; import Velquor.LayeringSystem; LayerEntry { QtObject {} QtObject {} }',
            testCase)
        compare(entry.__children.length, 2)
        entry.destroy()
    }
}
