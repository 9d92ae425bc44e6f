import QtQuick
import QtQuick.Layouts
import velquor

// Pill-shaped tag with a heartbeat glyph and the health word of a monitored connection, in the
// level's colour on a faint background of the same colour.
Rectangle {
    id: root

    enum Status {
        Unknown = 0,
        Stable = 1,
        Unstable = 2,
        Critical = 3,
        Excellent = 4
    }

    property int healthState: VQHealthStatus.Status.Unknown

    function getStatusValueFromString(str) {
        const word = String(str).toLowerCase();
        if (word === "excellent")
            return VQHealthStatus.Status.Excellent;
        if (word === "stable")
            return VQHealthStatus.Status.Stable;
        if (word === "unstable")
            return VQHealthStatus.Status.Unstable;
        if (word === "critical")
            return VQHealthStatus.Status.Critical;
        return VQHealthStatus.Status.Unknown;
    }

    color: "transparent"
    implicitHeight: 36
    implicitWidth: _heartbeatIcon.width + _statusLabel.width + 24
    radius: height / 2

    states: [
        State {
            name: "unknown"
            when: root.healthState === VQHealthStatus.Status.Unknown
            PropertyChanges { target: impl; baseColor: impl.unknownColor }
            PropertyChanges { target: _statusLabel; text: qsTr("Unknown") }
        },
        State {
            name: "excellent"
            when: root.healthState === VQHealthStatus.Status.Excellent
            PropertyChanges { target: impl; baseColor: impl.excellentColor }
            PropertyChanges { target: _statusLabel; text: qsTr("Excellent") }
        },
        State {
            name: "stable"
            when: root.healthState === VQHealthStatus.Status.Stable
            PropertyChanges { target: impl; baseColor: impl.stableColor }
            PropertyChanges { target: _statusLabel; text: qsTr("Stable") }
        },
        State {
            name: "unstable"
            when: root.healthState === VQHealthStatus.Status.Unstable
            PropertyChanges { target: impl; baseColor: impl.unstableColor }
            PropertyChanges { target: _statusLabel; text: qsTr("Unstable") }
        },
        State {
            name: "critical"
            when: root.healthState === VQHealthStatus.Status.Critical
            PropertyChanges { target: impl; baseColor: impl.criticalColor }
            PropertyChanges { target: _statusLabel; text: qsTr("Critical") }
        }
    ]

    QtObject {
        id: impl

        property color baseColor: impl.unknownColor
        readonly property color excellentColor: "#22EBA3"
        readonly property color stableColor: "#22EBDF"
        readonly property color unstableColor: "#EED80E"
        readonly property color criticalColor: "#EB8322"
        readonly property color unknownColor: "#878D97"
    }

    Rectangle {
        objectName: "tint"
        anchors.fill: parent
        radius: parent.radius
        color: impl.baseColor
        opacity: 0.1
    }

    RowLayout {
        anchors.centerIn: parent
        spacing: 8

        Text {
            id: _heartbeatIcon

            objectName: "icon"
            text: "\uf21e"
            font.family: main.fontAwesome
            font.pixelSize: 14
            color: impl.baseColor
        }

        Text {
            id: _statusLabel

            objectName: "label"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.bold: true
            color: impl.baseColor
        }
    }
}
