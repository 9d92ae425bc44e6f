import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The wide call to action shown while the user has no recent game: a picture banner with a
// rocket, "Ready to optimize?" and an "Add" mark, framed by a thin ring along which a red
// highlight sweeps from left to right about every three seconds, for as long as the ring shows
// (`movingGradientAnimation`: the button shown, and the embedder's page in view); otherwise the
// sweep stands still where it is and the window draws nothing for it. It stands still too while
// nobody is there to see it (UserPresence), and goes on from where it stood.
// A click opens the games library; the embedding document offers `optimizeClicked()`, which the
// click calls first.
Button {
    id: optimizeGameButton

    property bool isHomePage: false
    property url backgroundImage: "qrc:/qt/qml/velquor/content/assets/images/connectionBar/"
                                  + (optimizeGameButton.isHomePage
                                     ? (optimizeGameButton.hovered ? "home_hover.png" : "home.png")
                                     : (optimizeGameButton.hovered ? "connections_hover" : "connections")
                                       + (main.resizeAspectRatio < 1 ? "_min.png" : ".png"))
    property bool movingGradientAnimation: optimizeGameButton.visible
    // Where the three stops of the sweep stand along the button's width (0 the left edge, 1 the
    // right one); they run from -0.5 to 2, outside the visible width for part of the sweep.
    readonly property var sweepPositions: [gradientStop1.sweepPosition, gradientStop2.sweepPosition,
        gradientStop3.sweepPosition]
    // One step of the sweep, as the timer takes it.
    function advanceSweep() {
        gradientStop1.sweepPosition += 1.5 * sweepTimer.step;
        if (gradientStop1.sweepPosition >= 1)
            gradientStop1.sweepPosition = -0.5;
        gradientStop2.sweepPosition += 2 * sweepTimer.step;
        if (gradientStop2.sweepPosition >= 1.5)
            gradientStop2.sweepPosition = -0.5;
        gradientStop3.sweepPosition += 2 * sweepTimer.step;
        if (gradientStop3.sweepPosition >= 2)
            gradientStop3.sweepPosition = 0;
    }

    objectName: "optimizeGameButton"
    hoverEnabled: true
    padding: 0

    onClicked: {
        if (main.isTutorialRunning)
            return;
        optimizeClicked();
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary", "GamesLibrary");
    }

    // The colour of the sweep at `x` along the button's width (0 the left edge, 1 the right one):
    // transparent up to the first stop, fading in to red at the second, out again to the third.
    // Colours are blended with their alpha, as the scene graph blends the stops between.
    function sweepColorAt(x) {
        var first = gradientStop1.sweepPosition;
        var red = gradientStop2.sweepPosition;
        var last = gradientStop3.sweepPosition;
        var alpha = 0;
        if (x > first && x <= red)
            alpha = (x - first) / (red - first);
        else if (x > red && x < last)
            alpha = (last - x) / (last - red);
        return Qt.rgba(0xF5 / 255, 0x29 / 255, 0x29 / 255, alpha);
    }

    // The stops run from -0.5 to 2 of the button's width, beyond its edges for part of the sweep;
    // the ring's own gradient holds what falls on the button: a stop beyond an edge stands at that
    // edge with the sweep's colour there. The ring is the button's own rounded rectangle, drawn
    // straight into the window: no offscreen layer to draw again at every step.
    background: Rectangle {
        id: gradientBorder

        function stopPosition(sweepPosition) {
            return Math.max(0, Math.min(1, sweepPosition));
        }
        function stopColor(sweepPosition, own) {
            return sweepPosition >= 0 && sweepPosition <= 1 ? own
                                                           : optimizeGameButton.sweepColorAt(gradientBorder.stopPosition(sweepPosition));
        }

        objectName: "gradientBorder"
        radius: 6
        color: "transparent"
        gradient: optimizeGameButton.movingGradientAnimation ? sweepGradient : null

        Gradient {
            id: sweepGradient

            orientation: Gradient.Horizontal

            GradientStop {
                id: gradientStop1

                property real sweepPosition: -0.5

                position: gradientBorder.stopPosition(gradientStop1.sweepPosition)
                color: gradientBorder.stopColor(gradientStop1.sweepPosition, "transparent")
            }

            GradientStop {
                id: gradientStop2

                property real sweepPosition: -0.5

                position: gradientBorder.stopPosition(gradientStop2.sweepPosition)
                color: gradientBorder.stopColor(gradientStop2.sweepPosition, "#F52929")
            }

            GradientStop {
                id: gradientStop3

                property real sweepPosition: 0

                position: gradientBorder.stopPosition(gradientStop3.sweepPosition)
                color: gradientBorder.stopColor(gradientStop3.sweepPosition, "transparent")
            }
        }

        Timer {
            id: sweepTimer

            readonly property int fps: 60
            readonly property int duration: 3000
            readonly property real step: sweepTimer.interval / sweepTimer.duration

            objectName: "sweepTimer"
            interval: Math.round(1000 / sweepTimer.fps)
            repeat: true
            running: optimizeGameButton.movingGradientAnimation && UserPresence.drawingAllowed
            onTriggered: optimizeGameButton.advanceSweep()
        }
    }

    contentItem: Item {}

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Rectangle {
        id: buttonBackground

        objectName: "buttonBackground"
        anchors.centerIn: parent
        width: optimizeGameButton.movingGradientAnimation ? optimizeGameButton.width - 4 * gradientBorder.border.width
                                                          : optimizeGameButton.width
        height: optimizeGameButton.movingGradientAnimation ? optimizeGameButton.height - 4 * gradientBorder.border.width
                                                           : optimizeGameButton.height
        // Filled by the rounded fill below, which shows at full opacity: a rounded rectangle's
        // fill is blended, and the ring's whole gradient under it would be drawn at every frame.
        color: "transparent"

        RoundedFill {
            anchors.fill: parent
            radius: 6
            color: optimizeGameButton.hovered ? "#111317" : "#242933"
        }

        RoundedPicture {
            id: backgroundImageElement

            objectName: "backgroundImage"
            anchors.fill: parent
            anchors.margins: 1
            source: optimizeGameButton.backgroundImage
            fillMode: Image.PreserveAspectCrop
            // The banner pictures are drawn 5160 pixels wide; decoded no wider than the screen,
            // which the button never outgrows, they keep their look at a seventh of the memory,
            // and a resize of the window does not decode them again.
            sourceSize.width: backgroundImageElement.Screen.width
            radius: 6
            opacity: optimizeGameButton.hovered ? 0.9 : 1
        }

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: rocketIcon

                text: "\ue027"
                font.family: main.fontAwesome
                font.pixelSize: 26
                color: "#555C68"
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignVCenter
            }

            ColumnLayout {
                spacing: 8
                Layout.leftMargin: 16
                Layout.preferredWidth: parent.width - rocketIcon.width
                Layout.alignment: Qt.AlignVCenter

                Text {
                    objectName: "optimizeTitle"
                    text: qsTr("Ready to optimize?")
                    font.pixelSize: 16
                    font.weight: 600
                    color: "#EBECED"
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }

                Text {
                    text: qsTr("Add a game or app and ensure the best connection route.")
                    font.pixelSize: 14
                    color: "#878D97"
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
            }

            Rectangle {
                id: addButton

                objectName: "addButton"
                color: "transparent"
                radius: 4
                Layout.rightMargin: 24
                Layout.preferredHeight: 40
                Layout.preferredWidth: addButtonText.contentWidth + addButtonIcon.contentWidth + 40
                Layout.alignment: Qt.AlignVCenter

                RowLayout {
                    id: addButtonRowLayout

                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    spacing: 8

                    Text {
                        id: addButtonIcon

                        text: "+"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        font.weight: 700
                        color: "#EBECED"
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: addButtonText

                        text: qsTr("Add")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: "#EBECED"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        Layout.alignment: Qt.AlignCenter
                    }
                }
            }
        }
    }
}
