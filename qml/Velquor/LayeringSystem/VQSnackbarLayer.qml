import QtQuick
import Velquor.LayeringSystem

// The one visual container of the "snackbar" layer: at most one snackbar is current, a new one
// replaces it at once, and nothing is queued.
Item {
    id: root

    LayerManager {
        id: manager

        objectName: "manager"
        anchors.fill: parent
        active: true
        layerName: Layers.snackbar

        onShowRequested: (entry, priority) => impl.onShowRequested(entry)
        onCloseRequested: entry => impl.onCloseRequested(entry)
    }

    component ActiveItem: QtObject {
        property var closeHandler: null
        property bool closing: false
        property LayerEntry entry: null
        property string name: ""
        property int registeredId: 0
        property Item style: null
    }

    Component {
        id: activeItemComponent

        ActiveItem {}
    }

    QtObject {
        id: impl

        property var activeItems: ({})
        property QtObject current: null

        function keys() {
            return JSON.stringify(Object.keys(activeItems))
        }

        function add(record) {
            const items = activeItems
            items[String(record.registeredId)] = record
            activeItems = items
            current = record
        }

        function remove(registeredId) {
            const items = activeItems
            delete items[String(registeredId)]
            activeItems = items
            if (current && current.registeredId === registeredId)
                current = null
        }

        function has(registeredId) {
            return activeItems[String(registeredId)] !== undefined
        }

        function onShowRequested(entry) {
            if (!entry) {
                console.error("[Snackbar] showRequested: invalid entry (null)")
                return
            }
            console.debug("[Snackbar] showRequested:", entry.name, "| registeredId:",
                          entry.registeredId, "| timeout:", entry.autoHideTimeout, "| current:",
                          current ? current.name : "none", "| activeItems:", keys())

            if (current && current.entry === entry) {
                console.debug("[Snackbar] showRequested: prolonging", current.name)
                current.style.resetTimer()
                return
            }

            if (current) {
                const old = current
                console.debug("[Snackbar] showRequested: replacing", old.name, "with", entry.name)
                remove(old.registeredId)
                if (old.closeHandler)
                    old.style.closeRequested.disconnect(old.closeHandler)
                old.style.destroy()
                old.destroy()
                if (old.entry) {
                    manager.setEntryState(old.entry, LayerEntry.Closed)
                    old.entry.closed({})
                }
            }

            if (has(entry.registeredId))
                console.warn("[Snackbar] showRequested:", entry.name,
                             "re-shown while old style is still exiting -- this is the race window")

            manager.setEntryState(entry, LayerEntry.Idle)

            const source = entry.styleSource
            const component = Qt.createComponent(source, Component.PreparedImmediately)
            if (component.status !== Component.Ready) {
                console.error("[Snackbar] showRequested: failed to load style", source, "--",
                              component.errorString())
                manager.setEntryState(entry, LayerEntry.Discarded)
                return
            }
            const style = component.createObject(manager, { entry: entry })
            if (!style) {
                console.error("[Snackbar] showRequested: createObject failed for", source)
                manager.setEntryState(entry, LayerEntry.Discarded)
                return
            }

            const record = activeItemComponent.createObject(root, {
                name: entry.name,
                registeredId: entry.registeredId,
                entry: entry,
                style: style
            })
            const handler = response => doClose(record, response)
            record.closeHandler = handler
            style.closeRequested.connect(handler)
            add(record)

            console.debug("[Snackbar] showRequested: style created and entered for", entry.name)
            manager.setEntryState(entry, LayerEntry.Visible)
            entry.shown()

            style.enterFinished.connect(() => console.debug("[Snackbar] enterFinished:",
                                                            record.name))
            style.startEnter()
        }

        function onCloseRequested(entry) {
            console.debug("[Snackbar] closeRequested:", entry ? entry.name : "")
            const record = entry ? activeItems[String(entry.registeredId)] : undefined
            if (!record) {
                console.warn("[Snackbar] closeRequested: no active item for",
                             entry ? entry.name : "", "-- already closing?")
                return
            }
            doClose(record, {})
        }

        function doClose(record, response) {
            if (record.closing) {
                console.warn("[Snackbar] doClose: already closing", record.name,
                             "-- ignoring re-entrant call")
                return
            }
            record.closing = true
            remove(record.registeredId)
            console.debug("[Snackbar] doClose: starting exit for", record.name,
                          "| activeItems after remove:", keys())
            const style = record.style
            style.exitFinished.connect(() => onExitFinished(record, style, response))
            style.startExit()
        }

        function onExitFinished(record, style, response) {
            const reshown = has(record.registeredId)
            console.debug("[Snackbar] exitFinished:", record.name, "| activeItems now:", keys(),
                          "| re-shown during exit:", reshown)
            const entry = record.entry
            style.destroy()
            record.destroy()
            if (!entry)
                return
            if (reshown) {
                console.debug("[Snackbar] exitFinished:", record.name,
                              "was re-shown during exit -- skipping closed() signal")
                return
            }
            manager.setEntryState(entry, LayerEntry.Closed)
            entry.closed(response)
        }
    }
}
