import QtQuick

// The shimmer that fills a rectangle while its content loads: a lighter band sweeps from left to
// right once a second, looping; disabled, the fill is flat.
Gradient {
    id: shimmer

    required property bool enabled
    property real phase: 0
    // Held in a property: a gradient's children are its stops.
    property NumberAnimation sweep: NumberAnimation {
        target: shimmer
        property: "phase"
        from: 0
        to: 1
        duration: 1000
        loops: Animation.Infinite
        running: shimmer.enabled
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
