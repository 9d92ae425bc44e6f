import QtQuick
import QtQuick.Controls.Basic
import velquor
import "../../Widgets"

// Test-only page: the text inputs and the status and feedback components in their states.
Rectangle {
    id: page

    width: 1500
    height: column.implicitHeight + 32
    color: "#0B0C0F"

    Column {
        id: column

        x: 16
        y: 16
        width: page.width - 32
        spacing: 18

        GalleryRow {
            title: "VelquorTextField / VQTextArea / VQSearchTextField"
            GalleryCell { caption: "empty"; VelquorTextField { labelText: "Host" } }
            GalleryCell { caption: "filled, unit"; VelquorTextField { labelText: "Interval"; text: "500"; unity: "ms" } }
            GalleryCell { caption: "focused"; action: "focus"; VelquorTextField { labelText: "Host" } }
            GalleryCell { caption: "error"; Item { width: 200; height: 70; VelquorTextField { labelText: "Host"; text: "exa mple"; validatorRegex: /^\S+$/; debounceMs: 1; errorMessage: "Enter a valid host name" } } }
            GalleryCell { caption: "disabled"; VelquorTextField { labelText: "Port"; text: "443"; enabled: false } }
            GalleryCell { caption: "text area, counter"; VQTextArea { width: 260; labelText: "Tell us more"; showCharCount: true; maxCharsAllowed: 200; text: "The game stutters every evening." } }
            GalleryCell { caption: "text area, error"; VQTextArea { width: 260; labelText: "Tell us more"; error: true; errorMessage: "A comment is needed" } }
            GalleryCell {
                caption: "text area on a blur"
                Item {
                    width: 280
                    height: 110

                    Row {
                        id: stripes

                        anchors.fill: parent
                        Repeater {
                            model: 14
                            Rectangle { width: 20; height: 110; color: index % 2 ? "#F52929" : "#22EBDF" }
                        }
                    }

                    VQTextArea { x: 10; y: 10; width: 260; labelText: "Comment"; blurSource: stripes }
                }
            }
            GalleryCell { caption: "search"; VQSearchTextField { width: 260; placeholderText: "Search" } }
            GalleryCell { caption: "search with text"; VQSearchTextField { width: 260; text: "Counter" } }
        }

        GalleryRow {
            title: "VQHelpTooltip / VQSpinner / VQHealthStatus / StatusTag / GlowDotComponent / VQBadgeIcon"
            GalleryCell { caption: "help icon"; VQHelpTooltip { font.pixelSize: 16 } }
            GalleryCell { caption: "help hovered"; action: "hover"; VQHelpTooltip { font.pixelSize: 16 } }
            GalleryCell { caption: "spinner"; VQSpinner { running: false; phase: 3 } }
            GalleryCell { caption: "unknown"; VQHealthStatus {} }
            GalleryCell { caption: "excellent"; VQHealthStatus { healthState: VQHealthStatus.Status.Excellent } }
            GalleryCell { caption: "stable"; VQHealthStatus { healthState: VQHealthStatus.Status.Stable } }
            GalleryCell { caption: "unstable"; VQHealthStatus { healthState: VQHealthStatus.Status.Unstable } }
            GalleryCell { caption: "critical"; VQHealthStatus { healthState: VQHealthStatus.Status.Critical } }
            GalleryCell { caption: "optimized"; StatusTag { status: "optimized" } }
            GalleryCell { caption: "available"; StatusTag { status: "available" } }
            GalleryCell { caption: "unavailable"; StatusTag { status: "x" } }
            GalleryCell { caption: "glow dot"; GlowDotComponent { dotColor: "#FFA63A" } }
            GalleryCell { caption: "badges"; Row { spacing: 6; VQBadgeIcon {} VQBadgeIcon { icon: "\uf058"; color: "#22EBDF" } VQBadgeIcon { icon: "\uf057"; color: "#EB8322"; width: 40 } } }
        }

        GalleryRow {
            title: "InlineMessage / LoadComponent / VQLoadingState"
            GalleryCell { caption: "success"; InlineMessage { width: 260; spacing: 8; text: "Cleanup finished." } }
            GalleryCell { caption: "info, bold"; InlineMessage { width: 260; spacing: 8; messageType: InlineMessage.Type.Info; text: "Runs <b>every hour</b> while the program is open." } }
            GalleryCell { caption: "alert"; InlineMessage { width: 260; spacing: 8; messageType: InlineMessage.Type.Alert; text: "The end lies before the start." } }
            GalleryCell { caption: "error, cut to 56 px"; InlineMessage { width: 260; height: 56; spacing: 8; messageType: InlineMessage.Type.Error; text: "The interval must be between 100 and 10000 milliseconds, and the count between 1 and 100." } }
            GalleryCell { caption: "load component"; LoadComponent { width: 80; height: 80 } }
            GalleryCell { caption: "with caption"; LoadComponent { width: 160; height: 100; auxText: "Loading" } }
            GalleryCell { caption: "loading state"; Item { width: 300; height: 160; VQLoadingState { titleText: "Running MTR test"; subtitleText: "Analyzing network hops..."; running: false } } }
        }
    }
}
