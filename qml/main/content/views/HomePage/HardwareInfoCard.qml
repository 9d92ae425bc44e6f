import QtQuick
import velquor

// One processing unit on the home page's hardware strip: its clock on top, a ring gauge of its
// load with the percentage and "Use" inside, and its name below. The ring's colour follows
// thresholds of the unit's kind. The body's width follows the strip `flickableHardwareInfo` of
// the page that holds the card.
Item {
    id: hardwareData

    property string hardwareType: ""
    property string hardwareName: ""
    property string hardwareFrequency: ""
    property int hardwareUsage: 0
    property bool hideFrequency: false

    function getColorBasedOnUsageAndType(usage, type) {
        return HomeCards.usageColor(usage, type);
    }

    onHardwareUsageChanged: canvas.requestPaint()

    Rectangle {
        id: rectangleRootCircularComponent

        anchors.left: parent.left
        anchors.top: parent.top
        width: 0.318 * flickableHardwareInfo.width
        height: 200
        radius: 10
        color: "#111317"

        Item {
            id: frequencyRow

            anchors.top: parent.top
            anchors.topMargin: 5
            anchors.horizontalCenter: parent.horizontalCenter
            width: 185
            height: 24

            Text {
                id: frequencyText

                objectName: "frequencyText"
                anchors.centerIn: parent
                visible: !hardwareData.hideFrequency
                text: qsTr("%1%2MHz").arg(hardwareData.hardwareFrequency).arg(" ")
                textFormat: Text.PlainText
                color: "#878D97"
                font.pixelSize: 14
                font.weight: 600
            }
        }

        Rectangle {
            id: circularProgressBar

            anchors.centerIn: parent
            width: 110
            height: 110
            radius: 55
            color: "#191D24"

            Canvas {
                id: canvas

                anchors.fill: parent
                onPaint: {
                    var ctx = getContext("2d");
                    var cx = width / 2;
                    var cy = height / 2;
                    var r = Math.min(cx, cy) - 5;
                    var startAngle = 3 * Math.PI / 4;
                    var endAngle = startAngle + (hardwareData.hardwareUsage / 100) * 1.5 * Math.PI;
                    ctx.beginPath();
                    ctx.arc(cx, cy, r, 0, 2 * Math.PI, false);
                    ctx.lineWidth = 10;
                    ctx.strokeStyle = "#191D24";
                    ctx.stroke();
                    ctx.beginPath();
                    ctx.arc(cx, cy, r, startAngle, endAngle, false);
                    ctx.lineWidth = 6;
                    ctx.strokeStyle = hardwareData.getColorBasedOnUsageAndType(hardwareData.hardwareUsage,
                                                                               hardwareData.hardwareType);
                    ctx.lineCap = "round";
                    ctx.stroke();
                }
            }

            Rectangle {
                id: gradientOverlay

                anchors.centerIn: parent
                width: 110
                height: 110
                radius: 55
                opacity: 1
                gradient: Gradient {
                    GradientStop {
                        position: 0
                        color: "#191D2400"
                    }
                    GradientStop {
                        position: 0.8
                        color: "#191D24"
                    }
                    GradientStop {
                        position: 1
                        color: "#191D24"
                    }
                }
            }

            Rectangle {
                id: circularInnerBar

                anchors.centerIn: parent
                width: 93
                height: 93
                radius: 46.5
                color: "#111317"
            }
        }

        Item {
            id: textsContainer

            anchors.centerIn: circularProgressBar
            width: circularProgressBar.width
            height: circularProgressBar.height

            Text {
                id: percentage

                objectName: "percentage"
                anchors.top: parent.top
                anchors.topMargin: 35
                anchors.horizontalCenter: parent.horizontalCenter
                text: hardwareData.hardwareUsage + "%"
                textFormat: Text.PlainText
                color: "#FFFFFF"
                font.family: "Ubuntu"
                font.pixelSize: 24
                font.weight: 700
            }

            Text {
                anchors.top: percentage.bottom
                anchors.horizontalCenter: percentage.horizontalCenter
                text: qsTr("Use")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 12
                font.weight: 600
            }
        }

        Item {
            id: hardwareNameText

            anchors.top: circularProgressBar.bottom
            anchors.topMargin: 6
            anchors.horizontalCenter: parent.horizontalCenter
            width: circularProgressBar.width
            height: circularProgressBar.height

            Text {
                objectName: "nameText"
                anchors.top: parent.top
                anchors.horizontalCenter: parent.horizontalCenter
                text: hardwareData.hardwareName !== "" ? hardwareData.hardwareName : hardwareData.hardwareType
                textFormat: Text.PlainText
                color: "#C6C8CB"
                font.pixelSize: 14
                font.weight: 400
            }
        }
    }
}
