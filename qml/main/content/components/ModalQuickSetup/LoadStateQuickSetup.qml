import QtQuick
import QtQuick.Layouts
import velquor

// A looping loading picture: a carousel of game tiles that moves on by one every three seconds,
// with a magnifying glass at the bottom that swings from side to side as if searching. Starts by
// itself and runs until destroyed.
Item {
    id: root

    readonly property var glyphs: ["\ue025", "\uf8f6", "\uf447", "\ue027"]
    property alias carousel: pathView
    property alias glass: iconSearch

    function restartAnimations() {
        scrollAnimation.restart();
        iconSearchAnimation.restart();
    }

    clip: true
    Layout.preferredWidth: 260
    Layout.preferredHeight: 120
    Layout.alignment: Qt.AlignHCenter

    ListModel {
        id: carouselModel
    }

    PathView {
        id: pathView

        anchors.fill: parent
        model: carouselModel
        pathItemCount: 5
        preferredHighlightBegin: 0.5
        preferredHighlightEnd: 0.5
        highlightRangeMode: PathView.StrictlyEnforceRange
        dragMargin: 0
        interactive: false

        path: Path {
            startX: -60
            startY: pathView.height / 2

            PathLine {
                x: pathView.width + 60
                y: pathView.height / 2
            }
        }

        delegate: Item {
            property bool isCurrentItem: PathView.isCurrentItem

            width: 80
            height: 80

            Rectangle {
                anchors.centerIn: parent
                width: parent.isCurrentItem ? 80 : 60
                height: width
                opacity: parent.isCurrentItem ? 1 : 0.4
                radius: 12
                color: "#212630"

                Behavior on width {
                    NumberAnimation { duration: 200 }
                }
                Behavior on opacity {
                    NumberAnimation { duration: 200 }
                }

                Text {
                    anchors.centerIn: parent
                    text: icon
                    color: "#555C68"
                    font.family: main.fontAwesome
                    font.pixelSize: parent.parent.isCurrentItem ? 40 : 28

                    Behavior on font.pixelSize {
                        NumberAnimation { duration: 200 }
                    }
                }
            }
        }

        // Eight slides of 800 ms and 2,200 ms of rest each, then back to the start, which shows
        // the same picture as the eighth slide.
        SequentialAnimation {
            id: scrollAnimation

            loops: Animation.Infinite
            paused: running && !UserPresence.drawingAllowed

            NumberAnimation { target: pathView; property: "offset"; to: 1; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 2; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 3; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 4; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 5; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 6; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 7; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            NumberAnimation { target: pathView; property: "offset"; to: 8; duration: 800; easing.type: Easing.InOutQuad }
            PauseAnimation { duration: 2200 }
            ScriptAction { script: pathView.offset = 0 }
        }
    }

    component Swing: ParallelAnimation {
        property real offset: 0
        property real angle: 0

        NumberAnimation { target: iconSearch; property: "anchors.horizontalCenterOffset"; to: offset; duration: 800; easing.type: Easing.InOutQuad }
        NumberAnimation { target: iconSearch; property: "rotation"; to: angle; duration: 800; easing.type: Easing.InOutQuad }
    }

    Text {
        id: iconSearch

        objectName: "quickSetupGlass"
        text: "\uf002"
        font.family: main.fontAwesome
        font.pixelSize: 35
        color: "#FFFFFF"
        rotation: 90
        transformOrigin: Item.Center
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 0
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: 0

        Component.onCompleted: {
            for (var round = 0; round < 2; ++round) {
                for (var i = 0; i < root.glyphs.length; ++i)
                    carouselModel.append({ icon: root.glyphs[i] });
            }
            scrollAnimation.running = true;
            iconSearchAnimation.running = true;
        }

        // Seven swings, each with a carousel slide, then back to the left.
        SequentialAnimation {
            id: iconSearchAnimation

            loops: Animation.Infinite
            paused: running && !UserPresence.drawingAllowed

            PauseAnimation { duration: 1000 }
            PauseAnimation { duration: 2000 }
            Swing { offset: 25; angle: 0 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: -25; angle: 90 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: 25; angle: 0 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: -25; angle: 90 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: 25; angle: 0 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: -25; angle: 90 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: 25; angle: 0 }
            PauseAnimation { duration: 200 }
            PauseAnimation { duration: 2000 }
            Swing { offset: -25; angle: 90 }
        }
    }
}
