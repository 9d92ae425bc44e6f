pragma Singleton
import QtQuick
import Velquor.LayeringSystem

// Shows and closes snackbars by name, making a VQSnackbarEntry for each name on demand.
Item {
    id: root

    // The values of VQSnackbarEntry.Type.
    readonly property int success: 0
    readonly property int info: 1
    readonly property int warning: 2

    // Each notice asked for, by its fixed name, whether or not another replaces it at once.
    signal shown(string name, int type, string title, string supportText)

    // How long it stays follows from its type (VQSnackbarEntry.carriesReason), not from the caller.
    function show(name, type, title, supportText) {
        let entry = impl.entries[name]
        if (impl.entryReusable(entry)) {
            entry.title = title
            entry.supportText = supportText
            entry.type = type
        } else {
            entry = impl.createEntry(name, title, supportText, type)
            if (!entry) {
                console.error("[Snackbar] failed to create entry", name)
                return
            }
        }
        impl.entries[name] = entry
        impl.tryShow(entry)
        root.shown(name, type, title, supportText)
    }

    function close(name) {
        const entry = impl.entries[name]
        if (entry)
            entry.close()
    }

    QtObject {
        id: impl

        property var entries: ({})
        // Loaded by URL: a static use of VQSnackbarEntry here would make the module's import
        // of this singleton circular.
        readonly property Component entryComponent: Qt.createComponent(
            Qt.resolvedUrl("VQSnackbarEntry.qml"), Component.PreparedImmediately)

        function createEntry(name, title, supportText, type) {
            const entry = entryComponent.createObject(root, {
                name: name,
                title: title,
                supportText: supportText,
                type: type
            })
            if (!entry)
                return null
            entry.registeredChanged.connect(() => tryShow(entry))
            entry.closed.connect(() => {
                // A newer entry of the same name may own the slot by now.
                if (entries[entry.name] === entry)
                    delete entries[entry.name]
                entry.destroy()
            })
            return entry
        }

        function tryShow(entry) {
            if (entry.registered)
                entry.show(Layers.snackbarPriority.normal)
        }

        function entryReusable(entry) {
            return !!entry && (entry.state === LayerEntry.State.Visible
                               || entry.state === LayerEntry.State.Queued)
        }
    }
}
