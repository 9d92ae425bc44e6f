import QtQuick
import QtQuick.Controls.Basic
import velquor

// A custom limit in steps of 1 Mbps from 1000 kbps to the overall limit, with the current speed
// drawn in its track. Nothing is written while dragging; a release reports the new limit. Below
// an overall limit of 1000 kbps the range would be empty and the slider is disabled.
Slider {
    id: slider

    required property real cap
    required property real storedLimit
    required property real speed
    required property color gradStart
    required property color gradEnd
    required property var kbpsToMbps

    signal releasedAt(int limit)

    function restoreStored() {
        slider.value = Qt.binding(function () { return slider.storedLimit; });
    }

    from: 1000
    to: Math.max(slider.cap, 1000)
    stepSize: 1000
    snapMode: Slider.SnapAlways
    enabled: slider.cap >= 1000
    value: slider.storedLimit
    padding: 0

    // The slider goes back to the stored limit before the new one is reported: an accepted limit
    // moves it through the model, a refused one leaves it on the stored limit.
    onPressedChanged: {
        if (slider.pressed)
            return;
        const limit = Math.max(1000, Math.round(slider.value));
        slider.restoreStored();
        slider.releasedAt(limit);
    }

    HoverHandler {
        id: sliderHover

        cursorShape: Qt.PointingHandCursor
    }

    Loader {
        active: slider.pressed || sliderHover.hovered

        sourceComponent: VelquorToolTip {
            hoverTarget: slider
            visible: true
            title: qsTr("Limited to %1 Mbps").arg(Math.max(1, slider.kbpsToMbps(slider.value)))
        }
    }

    background: Rectangle {
        implicitWidth: 120
        implicitHeight: 16
        width: slider.width
        height: slider.height
        radius: 4
        color: "#2A2F3A"

        Rectangle {
            width: parent.width * slider.visualPosition
            height: parent.height
            radius: 4
            color: "#191D24"
        }

        MeterFill {
            objectName: "sliderUsage"
            fraction: slider.to > 0 ? Math.min(slider.speed, slider.value) / slider.to : 0
            height: parent.height
            radius: 4
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: slider.gradStart }
                GradientStop { position: 1; color: slider.gradEnd }
            }
        }
    }

    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        width: 12
        height: 16
        radius: 3
        color: slider.enabled ? "#EBECED" : "#555C68"
    }
}
