import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Score bar of the recommendation survey: one checkable button per score from minScore to
// maxScore (or one per label), with a bar in its ramp colour and a faint tint while selected.
RowLayout {
    id: root

    property var labels: []
    property int minScore: 1
    property int maxScore: 10
    property int selectedScore: -1
    readonly property int defaultButtonHeight: 44
    readonly property int defaultSpacing: 8

    signal scoreSelected(int score)

    function buttonCount() {
        return root.labels && root.labels.length > 0 ? root.labels.length
                                                      : root.maxScore - root.minScore + 1;
    }

    objectName: "vqNpsRating"
    spacing: root.defaultSpacing

    onSelectedScoreChanged: {
        if (root.selectedScore === -1 && ratingGroup.checkedButton)
            ratingGroup.checkedButton.checked = false;
    }

    QtObject {
        id: impl

        readonly property var ramp: ["#EC4046", "#EB8322", "#EED80E", "#8DDD2B", "#22EBDF"]
        readonly property var rampMaps: ({
                "3": [0, 2, 4],
                "5": [0, 1, 2, 3, 4],
                "10": [0, 0, 1, 1, 2, 2, 3, 3, 4, 4]
            })
        readonly property color grayColor: "#6B7280"

        function isSupportedScale(count) {
            return count === 3 || count === 5 || count === 10;
        }

        function colorForIndex(index, count) {
            const map = impl.rampMaps[String(count)];
            return map ? impl.ramp[map[index]] : impl.grayColor;
        }

        function withAlpha(color, alpha) {
            const c = Qt.color(String(color));
            return Qt.rgba(c.r, c.g, c.b, alpha);
        }
    }

    ButtonGroup {
        id: ratingGroup

        exclusive: true
    }

    Repeater {
        model: Math.max(0, root.buttonCount())

        delegate: Item {
            id: cell

            required property int index
            readonly property int scaleCount: root.buttonCount()
            readonly property int scoreValue: root.minScore + cell.index
            readonly property color scoreColor: impl.colorForIndex(cell.index, cell.scaleCount)
            readonly property color barColor: impl.isSupportedScale(cell.scaleCount)
                                              ? cell.scoreColor : impl.grayColor
            readonly property bool selected: root.selectedScore === cell.scoreValue

            height: root.defaultButtonHeight
            Layout.fillWidth: true

            ToolButton {
                id: ratingButton

                objectName: "ratingButton"
                anchors.fill: parent
                checkable: true
                ButtonGroup.group: ratingGroup
                onClicked: {
                    root.selectedScore = cell.scoreValue;
                    root.scoreSelected(root.selectedScore);
                }

                // Rounded top corners only: the rectangle reaches below the clip.
                background: Item {
                    clip: true

                    Rectangle {
                        objectName: "fill"
                        width: parent.width
                        height: parent.height + radius
                        radius: cell.selected ? 4 : 0
                        color: cell.selected ? impl.withAlpha(cell.scoreColor, 0.1)
                                             : ratingButton.hovered ? "#191D24" : "transparent"

                        Behavior on color {
                            ColorAnimation {
                                duration: 120
                            }
                        }
                    }

                    Text {
                        objectName: "scoreText"
                        anchors.centerIn: parent
                        width: parent.width
                        text: root.labels && root.labels.length > 0
                              ? (root.labels[cell.index] || "") : String(cell.scoreValue)
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                    }
                }

                Rectangle {
                    objectName: "bar"
                    height: 3
                    width: ratingButton.width
                    anchors.bottom: ratingButton.bottom
                    anchors.horizontalCenter: ratingButton.horizontalCenter
                    color: cell.barColor
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
