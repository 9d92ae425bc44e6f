import QtQuick
import velquor

// A rate against a bandwidth as a filled track: empty while the bandwidth is 0, full (never
// past the track) when the rate exceeds it. A move of a few pixels or more slides. The fill's
// gradient is the owner's, so that the many bars of one colouring share one.
Rectangle {
    id: meter

    property real currentUsage: 0
    property real totalBandwidth: 0
    required property Gradient fill
    readonly property real fraction: meter.totalBandwidth > 0
                                     ? Math.max(0, Math.min(meter.currentUsage / meter.totalBandwidth, 1)) : 0

    radius: 4
    color: "#191D24"
    clip: true

    MeterFill {
        objectName: "usageFill"
        anchors.verticalCenter: parent.verticalCenter
        height: parent.height
        fraction: meter.fraction
        radius: 4
        gradient: meter.fill
    }
}
