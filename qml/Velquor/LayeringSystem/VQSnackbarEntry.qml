import QtQuick
import Velquor.LayeringSystem

// What one snackbar says and how it behaves. Pages declare one with a fixed name and call open(),
// or let the Snackbar singleton make them.
LayerEntry {
    id: root

    enum Type {
        Success = 0,
        Info = 1,
        Warning = 2
    }

    // A warning carries a reason (a refusal, what the system lacks, what was lost): it stays until
    // it is closed. Every other snackbar (a success, a step under way) leaves in its time. Every
    // snackbar shows its texts whole (the style), whoever shows it.
    readonly property bool carriesReason: type === VQSnackbarEntry.Type.Warning
    // Milliseconds; 0 or less: the snackbar never closes by itself.
    property int autoHideTimeout: {
        if (carriesReason || !progressBarVisible)
            return timeouts.none
        if (ctaText !== "")
            return timeouts.cta
        switch (type) {
        case VQSnackbarEntry.Type.Success:
            return timeouts.success
        case VQSnackbarEntry.Type.Info:
            return timeouts.info
        default:
            return timeouts.none
        }
    }
    property bool closeButtonVisible: true
    property string ctaText: ""
    property bool iconVisible: true
    property bool progressBarVisible: true
    property string supportText: ""
    property string title: ""
    property int type: VQSnackbarEntry.Type.Success

    layer: Layers.snackbar
    styleSource: Qt.resolvedUrl("VQSnackbarStyle.qml")

    function bodyClickHandler() {
        if (closeButtonVisible)
            close()
    }

    function closeButtonClickHandler() {
        close()
    }

    function ctaClickHandler() {
        close()
    }

    function open() {
        show(Layers.snackbarPriority.normal)
    }

    QtObject {
        id: timeouts

        readonly property int cta: 8000
        readonly property int info: 4000
        readonly property int none: -1
        readonly property int success: 4000
    }
}
