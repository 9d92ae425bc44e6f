import QtQuick

// The loading fill of a card: while enabled a lighter band sweeps from left to right once a
// second; otherwise a flat "#111317".
Gradient {
    id: root

    required property bool enabled

    orientation: Gradient.Horizontal

    GradientStop {
        // Bound to the flag like the others, so that a stopped sweep returns to the left edge.
        position: root.enabled ? 0 : 0
        color: "#111317"

        NumberAnimation on position {
            from: -0.5
            to: 1
            duration: 1000
            loops: Animation.Infinite
            running: root.enabled
        }
    }

    GradientStop {
        position: root.enabled ? 0.5 : 0
        color: root.enabled ? "#313741" : "#111317"

        NumberAnimation on position {
            from: -0.5
            to: 1.5
            duration: 1000
            loops: Animation.Infinite
            running: root.enabled
        }
    }

    GradientStop {
        position: root.enabled ? 1 : 0
        color: "#111317"

        NumberAnimation on position {
            from: 0
            to: 2
            duration: 1000
            loops: Animation.Infinite
            running: root.enabled
        }
    }
}
