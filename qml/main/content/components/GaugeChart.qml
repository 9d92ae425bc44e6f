import QtQuick
import velquor

// Circular speedometer for a transfer speed in Mbps: a 240 degree scale filled with a gradient up
// to the value, a needle and the value as text. Full scale is 800 Mbps.
Canvas {
    id: root

    property int currentValue: 0
    property string gaugeText: ""
    property color gradStartColor: "gray"
    property color gradEndColor: "white"
    property bool isTestFinished: false
    // Whether the needle turns to a new value or stands at it at once.
    property bool animatesNeedle: true

    width: 230
    height: 230

    onCurrentValueChanged: root.requestPaint()

    onPaint: {
        const ctx = root.getContext("2d");
        ctx.reset();
        const centreX = root.width / 2;
        const centreY = root.height / 2;
        const radius = Math.min(centreX, centreY) - 20;
        const startAngle = 5 * Math.PI / 6;
        const fullAngle = 4 * Math.PI / 3;
        // Speeds below zero draw an empty scale.
        const valueAngle = startAngle + Math.max(_internal.factor, 0) * fullAngle;

        ctx.beginPath();
        ctx.arc(centreX, centreY, radius, startAngle, startAngle + fullAngle, false);
        ctx.lineWidth = 20;
        ctx.strokeStyle = "#191D24";
        ctx.lineCap = "round";
        ctx.stroke();

        const gradient = ctx.createLinearGradient(0, 0, root.width, 0);
        gradient.addColorStop(0, root.gradStartColor);
        gradient.addColorStop(1, root.gradEndColor);

        ctx.beginPath();
        ctx.arc(centreX, centreY, radius, startAngle, valueAngle, false);
        ctx.lineWidth = 20;
        ctx.strokeStyle = gradient;
        ctx.lineCap = "round";
        ctx.stroke();
    }

    QtObject {
        id: _internal

        readonly property int gaugeMax: 800
        readonly property real factor: Math.min(root.currentValue / _internal.gaugeMax, 1)
        readonly property real needleAngle: 150 + Math.max(_internal.factor, 0) * 240
    }

    Rectangle {
        id: centerPivot

        objectName: "hub"
        width: 18
        height: 18
        radius: width / 2
        color: "#191D24"
        anchors.centerIn: parent
        anchors.verticalCenterOffset: 5

        Item {
            id: needlePivot

            width: 1
            height: 1
            anchors.centerIn: parent

            Image {
                id: needle

                objectName: "needle"
                source: "qrc:/qt/qml/velquor/content/assets/images/gauge_needle.png"
                smooth: true
                anchors.left: needlePivot.right
                anchors.verticalCenter: needlePivot.verticalCenter

                transform: Rotation {
                    id: needleRotation

                    origin.x: 0
                    origin.y: needle.height / 2
                    angle: _internal.needleAngle

                    Behavior on angle {
                        enabled: root.animatesNeedle

                        NumberAnimation {
                            duration: 600
                            easing.type: Easing.InOutQuad
                        }
                    }
                }
            }

            Rectangle {
                width: 4
                height: 4
                radius: width / 2
                color: "#878D97"
                anchors.centerIn: parent
            }
        }
    }

    Column {
        spacing: 4
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 35

        Text {
            objectName: "valueText"
            anchors.horizontalCenter: parent.horizontalCenter
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 500
            text: root.currentValue > 0 || root.isTestFinished
                  ? qsTr("%1 Mbps").arg(Math.round(root.currentValue)) : qsTr("- Mbps")
        }

        Text {
            objectName: "caption"
            anchors.horizontalCenter: parent.horizontalCenter
            text: root.gaugeText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 500
        }
    }
}
