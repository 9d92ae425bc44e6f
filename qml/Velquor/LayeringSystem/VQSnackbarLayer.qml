import QtQuick
import QtQuick.Controls
import Velquor.LayeringSystem

// The one visual container of the "snackbar" layer: at most one snackbar is current, a new one
// replaces it at once, and nothing is queued. A snackbar sits in the bottom-right corner unless
// an open popup (a panel, a dialog) lies there: then it moves to the nearest place clear of every
// open popup, and where none is clear, to the one that covers least of their buttons.
Item {
    id: root

    LayerManager {
        id: manager

        objectName: "manager"
        // Styles anchor to the manager's bottom and right (left where the layout is mirrored)
        // edges, 24 inside them (Snackbar style base): the manager is the snackbar's place with
        // that margin around it.
        x: placement.shown ? placement.spot.x - placement.margin : 0
        y: placement.shown ? placement.spot.y - placement.margin : 0
        width: placement.shown ? placement.size.width + 2 * placement.margin : root.width
        height: placement.shown ? placement.size.height + 2 * placement.margin : root.height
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

    // Where the snackbar on screen goes: its top-left corner in the layer.
    QtObject {
        id: placement

        readonly property int margin: 24
        readonly property Item style: impl.placed
        readonly property bool shown: style !== null
        readonly property size size: shown ? Qt.size(style.width, style.height) : Qt.size(0, 0)
        // The bottom-right corner; the bottom-left one where the layout is mirrored (right to left).
        readonly property point home: Qt.point(
            root.LayoutMirroring.enabled ? margin : root.width - margin - size.width,
            root.height - margin - size.height)
        readonly property point spot: shown ? choose(openPopups()) : home

        // The items of the open popups in the window's overlay, in the layer's coordinates.
        // A popup's item is a control there; the dimmers and anything else are plain items.
        function openPopups() {
            const overlay = root.Overlay.overlay
            if (!overlay)
                return []
            const found = []
            const children = overlay.children
            for (let i = 0; i < children.length; ++i) {
                const item = children[i]
                // (An item on its way out of the scene reads null.)
                if (!item || item === root || item.contentItem === undefined
                        || item.padding === undefined)
                    continue
                // Each read here, so that a popup that opens, closes or moves places it again.
                const at = Qt.rect(item.x, item.y, item.width, item.height)
                if (!item.visible || item.opacity <= 0 || at.width <= 0 || at.height <= 0)
                    continue
                found.push({ item: item, rect: item.mapToItem(root, 0, 0, at.width, at.height) })
            }
            return found
        }

        // What in a popup takes a click: its buttons and mouse areas, in the layer's coordinates.
        function buttonsOf(item, into, depth) {
            if (!item.visible || depth > 40)
                return into
            if (item.width > 0 && item.height > 0
                    && (item.acceptedButtons !== undefined
                        || (item.checkable !== undefined && item.pressed !== undefined)))
                into.push(item.mapToItem(root, 0, 0, item.width, item.height))
            const children = item.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i])
                    buttonsOf(children[i], into, depth + 1)
            }
            return into
        }

        function overlap(a, b) {
            const w = Math.min(a.x + a.width, b.x + b.width) - Math.max(a.x, b.x)
            const h = Math.min(a.y + a.height, b.y + b.height) - Math.max(a.y, b.y)
            return w > 0 && h > 0 ? w * h : 0
        }

        function covered(card, rects) {
            let sum = 0
            for (const r of rects)
                sum += overlap(card, r)
            return sum
        }

        // The candidates are the window's corners and the places beside each obstacle; of those
        // inside the window, the one that covers least, nearest to the home corner.
        function choose(popups) {
            if (popups.length === 0)
                return home
            const w = size.width
            const h = size.height
            const rects = popups.map(p => p.rect)
            const xs = [root.width - margin - w, margin]
            const ys = [home.y, margin]
            function besides(list) {
                for (const r of list) {
                    xs.push(r.x - margin - w, r.x + r.width + margin)
                    ys.push(r.y - margin - h, r.y + r.height + margin)
                }
            }
            besides(rects)
            let buttons = null
            let best = null
            for (let pass = 0; pass < 2 && !(best && best.covered === 0); ++pass) {
                if (pass === 1) {
                    // No place clear of the popups: keep clear of what takes their clicks.
                    buttons = []
                    for (const p of popups)
                        buttonsOf(p.item, buttons, 0)
                    besides(buttons)
                }
                best = null
                for (const x of xs) {
                    for (const y of ys) {
                        if (x < 0 || y < 0 || x + w > root.width || y + h > root.height)
                            continue
                        const card = Qt.rect(x, y, w, h)
                        const score = {
                            x: x,
                            y: y,
                            buttons: buttons ? covered(card, buttons) : 0,
                            covered: covered(card, rects),
                            distance: (home.x - x) * (home.x - x) + (home.y - y) * (home.y - y)
                        }
                        if (!best || better(score, best))
                            best = score
                    }
                }
            }
            return best ? Qt.point(best.x, best.y) : home
        }

        function better(a, b) {
            if (a.buttons !== b.buttons)
                return a.buttons < b.buttons
            if (a.covered !== b.covered)
                return a.covered < b.covered
            return a.distance < b.distance
        }
    }

    QtObject {
        id: impl

        // The newest style alive: the one the layer places (also while it slides out).
        property Item placed: null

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

            impl.placed = style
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
