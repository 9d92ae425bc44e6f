import QtQuick
import velquor

// The shimmer that fills a rectangle while its content loads: a lighter band sweeps from left to
// right once a second, looping; disabled, the fill is flat. The rectangle it fills tells it
// whether it shows (`shown`): a hidden one's band stands still, since each step asks for a frame.
Gradient {
    id: shimmer

    required property bool enabled
    property bool shown: true
    property real phase: 0
    // Held in a property: a gradient's children are its stops.
    property NumberAnimation sweep: NumberAnimation {
        target: shimmer
        property: "phase"
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        paused: running && !UserPresence.drawingAllowed
        running: shimmer.enabled && shimmer.shown
    }

    orientation: Gradient.Horizontal

    GradientStop {
        position: -0.5 + 1.5 * shimmer.phase
        color: "#111317"
    }
    GradientStop {
        position: -0.5 + 2 * shimmer.phase
        color: shimmer.enabled ? "#313741" : "#111317"
    }
    GradientStop {
        position: 2 * shimmer.phase
        color: "#111317"
    }
}
