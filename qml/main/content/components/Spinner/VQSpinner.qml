import QtQuick
import velquor

// Ring of dots in which a bright head runs clockwise, followed by a fading trail. Everything is
// computed from the animated `phase`.
Item {
    id: root

    property bool running: true
    property color dotColor: "#EC4046"
    property color highlightColor: root.dotColor
    property int dotCount: 8
    property real dotSize: 8
    property real orbitRadius: 20
    property real maxOpacity: 1
    property real minOpacity: 0.32
    property int stepMs: 120
    property real phase: 0

    implicitWidth: (root.orbitRadius + root.dotSize / 2) * 2
    implicitHeight: (root.orbitRadius + root.dotSize / 2) * 2

    NumberAnimation on phase {
        from: 0
        to: root.dotCount
        duration: root.dotCount * root.stepMs
        loops: Animation.Infinite
        paused: running && !UserPresence.drawingAllowed
        running: root.running
    }

    QtObject {
        id: impl

        readonly property var colorStops: [root.highlightColor, root.dotColor, root.dotColor,
            root.dotColor, root.dotColor]
        readonly property var opacityStops: [root.maxOpacity, 0.8, 0.6, 0.4, root.minOpacity]

        function wrapDistance(value) {
            return ((value % root.dotCount) + root.dotCount) % root.dotCount;
        }

        function trailDistance(index) {
            return impl.wrapDistance(root.phase - index);
        }

        function interpolate(stops, distance) {
            if (distance >= stops.length - 1)
                return stops[stops.length - 1];
            const lower = Math.floor(distance);
            const upper = Math.min(lower + 1, stops.length - 1);
            return stops[lower] + (stops[upper] - stops[lower]) * (distance - lower);
        }

        function mixChannel(fromValue, toValue, progress) {
            return fromValue + (toValue - fromValue) * progress;
        }

        function mixColor(fromColor, toColor, progress) {
            return Qt.rgba(impl.mixChannel(fromColor.r, toColor.r, progress),
                           impl.mixChannel(fromColor.g, toColor.g, progress),
                           impl.mixChannel(fromColor.b, toColor.b, progress), 1);
        }

        function dotOpacity(index) {
            return impl.interpolate(impl.opacityStops, impl.trailDistance(index));
        }

        function dotColorFor(index) {
            const d = Math.min(impl.trailDistance(index), impl.colorStops.length - 1);
            const lower = Math.floor(d);
            const upper = Math.min(lower + 1, impl.colorStops.length - 1);
            return impl.mixColor(impl.colorStops[lower], impl.colorStops[upper], d - lower);
        }
    }

    Repeater {
        model: root.dotCount

        delegate: Rectangle {
            required property int index

            width: root.dotSize
            height: root.dotSize
            radius: width / 2
            antialiasing: true
            x: root.width / 2 + root.orbitRadius * Math.cos(2 * Math.PI * index / root.dotCount) - width / 2
            y: root.height / 2 + root.orbitRadius * Math.sin(2 * Math.PI * index / root.dotCount) - height / 2
            color: impl.dotColorFor(index)
            opacity: impl.dotOpacity(index)
        }
    }
}
