import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Score bar of the satisfaction survey: one checkable button per label, scores 1..n, each with a
// bar in its colour of the red-to-cyan ramp and a faint tint of that colour while selected.
RowLayout {
    id: root

    property var labels: []
    property int selectedScore: -1

    signal scoreSelected(int score)

    spacing: 8

    onSelectedScoreChanged: {
        if (root.selectedScore === -1 && ratingGroup.checkedButton)
            ratingGroup.checkedButton.checked = false;
    }

    QtObject {
        id: impl

        readonly property var ramp: ["#EC4046", "#EB8322", "#EED80E", "#8DDD2B", "#22EBDF"]
        readonly property var rampMaps: ({
                "3": [0, 2, 3],
                "5": [0, 1, 2, 3, 4],
                "10": [0, 0, 1, 1, 2, 2, 3, 3, 4, 4]
            })
        readonly property color defaultBg: Qt.rgba(25 / 255, 29 / 255, 36 / 255, 0)
        readonly property color hoverBg: "#191D24"
        readonly property color unsupportedScaleColor: "#191D24"

        function isSupportedScale(total) {
            return total === 3 || total === 5 || total === 10;
        }

        function accentForIndex(index, total) {
            if (!impl.isSupportedScale(total))
                return impl.unsupportedScaleColor;
            return impl.ramp[impl.rampMaps[String(total)][index]];
        }

        function selectedBg(colorStr) {
            const c = Qt.color(colorStr);
            return Qt.rgba(c.r, c.g, c.b, 0.1);
        }

        function buttonColor(isSelected, isHovered, accentColor) {
            if (isSelected)
                return impl.selectedBg(accentColor);
            return isHovered ? impl.hoverBg : impl.defaultBg;
        }
    }

    ButtonGroup {
        id: ratingGroup

        exclusive: true
    }

    Repeater {
        model: root.labels ? root.labels.length : 0

        delegate: Item {
            id: cell

            required property int index

            implicitHeight: 44
            Layout.fillWidth: true

            ToolButton {
                id: ratingButton

                readonly property string accentColor: impl.accentForIndex(cell.index, root.labels.length)

                objectName: "ratingButton"
                anchors.fill: parent
                checkable: true
                ButtonGroup.group: ratingGroup
                onClicked: {
                    root.selectedScore = cell.index + 1;
                    root.scoreSelected(root.selectedScore);
                }

                // Only the two top corners are rounded: the rectangle reaches below the clip.
                background: Item {
                    clip: true

                    Rectangle {
                        objectName: "fill"
                        width: parent.width
                        height: parent.height + radius
                        radius: 8
                        color: impl.buttonColor(root.selectedScore === cell.index + 1,
                                                ratingButton.hovered, ratingButton.accentColor)

                        Behavior on color {
                            ColorAnimation {
                                duration: 120
                            }
                        }
                    }
                }

                contentItem: Text {
                    text: root.labels[cell.index] || ""
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 16
                    font.weight: Font.Medium
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                Rectangle {
                    objectName: "bar"
                    height: 3
                    width: ratingButton.width
                    anchors.bottom: ratingButton.bottom
                    anchors.horizontalCenter: ratingButton.horizontalCenter
                    color: ratingButton.accentColor
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
