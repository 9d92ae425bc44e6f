import QtQuick
import QtQuick.Layouts
import velquor

// A looping illustration for the wait before the first connection: five game tiles fall into a
// row, the row scrolls so that each in turn is centred and highlighted, a pointer clicks the
// fourth, which flashes and zooms out, and the cycle begins again. Starts by itself once the
// repeater has made its tiles.
ColumnLayout {
    id: root

    property int itemSize: 80
    property int iconSpacing: 10
    property var icons: ["\ue025", "\uf8f6", "\uf447", "\ue027", "\uf11b"]
    property color iconColor: "#555C68"
    property color glowColor: "#EC4046"
    property color activeColor: "#FFFFFF"
    property real nonSelectedOpacity: 0.4
    property int centeredIndex: 0
    property real scrollTargetX: -200
    property real cursorTargetX: 130
    property real cursorTargetY: 150
    property real rightRevealPadding: 90
    property real towerRevealFraction: 0.3
    property Item iconGun: null
    property Item iconHelmet: null
    property Item iconTower: null
    property Item iconRocket: null
    property Item iconGamepad: null
    readonly property alias running: mainAnim.running
    readonly property alias strip: iconsContainer

    // Starts once the tiles exist; the repeater reports each new tile, so no polling is needed.
    function startAnimationSafe() {
        if (mainAnim.running || iconsRepeater.count < root.icons.length)
            return;
        var first = iconsRepeater.itemAt(0);
        var fifth = iconsRepeater.itemAt(4);
        if (!first || !fifth)
            return;
        root.iconGun = first;
        root.iconHelmet = iconsRepeater.itemAt(1);
        root.iconTower = iconsRepeater.itemAt(2);
        root.iconRocket = iconsRepeater.itemAt(3);
        root.iconGamepad = fifth;
        mainAnim.start();
    }

    function restartAnimations() {
        mainAnim.restart();
    }

    function resetScene() {
        root.centeredIndex = 0;
        iconsContainer.x = animationContainer.width / 2 - (20 + root.itemSize / 2);
        iconsContainer.opacity = 1;
        cursorHand.opacity = 0;
        cursorHand.scale = 1;
        cursorHand.x = 130;
        cursorHand.y = 330;
        root.scrollTargetX = -200;
        var tiles = [root.iconGun, root.iconHelmet, root.iconTower, root.iconRocket, root.iconGamepad];
        for (var i = 0; i < tiles.length; ++i) {
            var tile = tiles[i];
            if (!tile)
                continue;
            tile.appearOpacity = 0;
            tile.dropY = i <= 2 ? -(animationContainer.height / 2 + root.itemSize) : 0;
            tile.slideX = 0;
            tile.scale = 1;
            tile.z = 0;
            tile.bg.color = "#212630";
            tile.bg.radius = 12;
            tile.bg.border.width = 0;
            tile.bg.opacity = i === root.centeredIndex ? 1 : root.nonSelectedOpacity;
            tile.txt.color = root.iconColor;
            tile.txt.scale = 1;
            tile.txt.opacity = 1;
        }
    }

    spacing: -80
    clip: false

    Component.onCompleted: startAnimationSafe()

    Item {
        id: animationContainer

        Layout.preferredWidth: 260
        Layout.preferredHeight: 300
        Layout.alignment: Qt.AlignHCenter

        Item {
            id: viewport

            anchors.top: parent.top
            anchors.left: parent.left
            width: animationContainer.width + root.rightRevealPadding
            height: animationContainer.height

            Item {
                id: iconsContainer

                x: 0
                y: 0
                width: (root.itemSize + root.iconSpacing) * root.icons.length + 40
                height: viewport.height

                Repeater {
                    id: iconsRepeater

                    model: root.icons
                    onItemAdded: Qt.callLater(root.startAnimationSafe)

                    delegate: Item {
                        id: iconDelegate

                        required property int index
                        required property var modelData
                        property real appearOpacity: 0
                        property real dropY: -(animationContainer.height / 2 + root.itemSize)
                        readonly property real leftEdge: iconDelegate.x + iconsContainer.x
                        property real positionOpacity: leftEdge >= 30 ? 1 : leftEdge <= -20 ? 0 : (leftEdge + 20) / 50
                        property real slideX: 0
                        property alias bg: bgRect
                        property alias txt: iconText

                        width: root.itemSize
                        height: root.itemSize
                        x: 20 + index * (root.itemSize + root.iconSpacing)
                        y: (animationContainer.height - height) / 2
                        opacity: appearOpacity * positionOpacity
                        transformOrigin: Item.Center
                        transform: Translate {
                            x: iconDelegate.slideX
                            y: iconDelegate.dropY
                        }

                        Rectangle {
                            id: bgRect

                            anchors.fill: parent
                            radius: 12
                            color: "#212630"
                            border.width: 0
                            border.color: root.glowColor

                            Text {
                                id: iconText

                                anchors.centerIn: parent
                                text: iconDelegate.modelData
                                color: root.iconColor
                                scale: 1
                                font.pixelSize: 32
                                font.family: main.fontAwesome
                            }
                        }
                    }
                }
            }

            Text {
                id: cursorHand

                text: "\uf245"
                x: 130
                y: 330
                z: 10
                opacity: 0
                color: "#FFFFFF"
                style: Text.Outline
                styleColor: "#000000"
                font.pixelSize: 32
                font.family: main.fontAwesome
            }
        }
    }

    component Fall: ParallelAnimation {
        property Item tile

        NumberAnimation { target: tile; property: "appearOpacity"; to: 1; duration: 300 }
        NumberAnimation { target: tile; property: "dropY"; to: 0; duration: 450; easing.type: Easing.OutBack }
    }

    component Fade: NumberAnimation {
        property: "opacity"
        duration: 600
    }

    SequentialAnimation {
        id: mainAnim

        running: false
        loops: Animation.Infinite
        paused: running && !UserPresence.drawingAllowed

        NumberAnimation { target: iconsContainer; property: "opacity"; to: 0; duration: 250; easing.type: Easing.InCubic }
        ScriptAction { script: root.resetScene() }
        PauseAnimation { duration: 500 }
        Fall { tile: root.iconGun }
        PauseAnimation { duration: 200 }
        Fall { tile: root.iconHelmet }
        PauseAnimation { duration: 200 }
        Fall { tile: root.iconTower }
        PauseAnimation { duration: 800 }
        ScriptAction { script: root.scrollTargetX = -200 }
        ParallelAnimation {
            NumberAnimation { target: iconsContainer; property: "x"; to: -20; duration: 600; easing.type: Easing.InOutQuad }
            Fade { target: root.iconGun ? root.iconGun.bg : null; to: root.nonSelectedOpacity }
            Fade { target: root.iconHelmet ? root.iconHelmet.bg : null; to: 1 }
        }
        PauseAnimation { duration: 400 }
        ParallelAnimation {
            NumberAnimation { target: iconsContainer; property: "x"; to: -110; duration: 600; easing.type: Easing.InOutQuad }
            Fade { target: root.iconHelmet ? root.iconHelmet.bg : null; to: root.nonSelectedOpacity }
            Fade { target: root.iconTower ? root.iconTower.bg : null; to: 1 }
            NumberAnimation { target: root.iconRocket; property: "appearOpacity"; to: 1; duration: 600; easing.type: Easing.OutQuad }
        }
        PauseAnimation { duration: 400 }
        ParallelAnimation {
            NumberAnimation { target: iconsContainer; property: "x"; to: root.scrollTargetX; duration: 600; easing.type: Easing.InOutQuad }
            Fade { target: root.iconTower ? root.iconTower.bg : null; to: root.nonSelectedOpacity }
            Fade { target: root.iconRocket ? root.iconRocket.bg : null; to: 1 }
            NumberAnimation { target: root.iconGamepad; property: "appearOpacity"; to: 1; duration: 600; easing.type: Easing.OutQuad }
        }
        PauseAnimation { duration: 500 }
        ScriptAction {
            script: {
                iconsContainer.x = root.scrollTargetX;
                root.centeredIndex = 3;
            }
        }
        PauseAnimation { duration: 500 }
        ScriptAction {
            script: {
                root.cursorTargetX = 130;
                root.cursorTargetY = 150;
            }
        }
        ParallelAnimation {
            NumberAnimation { target: cursorHand; property: "opacity"; to: 1; duration: 300 }
            NumberAnimation { target: cursorHand; property: "x"; to: root.cursorTargetX; duration: 700; easing.type: Easing.OutQuad }
            NumberAnimation { target: cursorHand; property: "y"; to: root.cursorTargetY; duration: 700; easing.type: Easing.OutQuad }
        }
        SequentialAnimation {
            ParallelAnimation {
                NumberAnimation { target: cursorHand; property: "scale"; to: 0.85; duration: 90 }
                ScriptAction {
                    script: {
                        if (root.iconRocket) {
                            root.iconRocket.bg.color = "#2B0F10";
                            root.iconRocket.bg.border.width = 2;
                        }
                    }
                }
                NumberAnimation { target: root.iconRocket; property: "scale"; to: 0.91; duration: 90 }
                ColorAnimation { target: root.iconRocket ? root.iconRocket.bg : null; property: "border.color"; to: root.glowColor; duration: 90 }
            }
            PauseAnimation { duration: 500 }
        }
        ScriptAction {
            script: {
                if (root.iconRocket) {
                    root.iconRocket.txt.color = "#FFFFFF";
                    root.iconRocket.z = 10;
                }
                if (root.iconTower)
                    root.iconTower.z = 0;
                if (root.iconGamepad)
                    root.iconGamepad.z = 0;
            }
        }
        ParallelAnimation {
            NumberAnimation { target: cursorHand; property: "scale"; to: 1; duration: 110 }
            NumberAnimation { target: cursorHand; property: "opacity"; to: 0; duration: 300 }
            NumberAnimation { target: root.iconRocket ? root.iconRocket.bg : null; property: "radius"; to: 18; duration: 220; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconRocket; property: "scale"; to: 3; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconRocket; property: "appearOpacity"; to: 0; duration: 600 }
            NumberAnimation { target: root.iconTower; property: "scale"; to: 0.85; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconGamepad; property: "scale"; to: 0.85; duration: 250; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconTower; property: "appearOpacity"; to: 0; duration: 600; easing.type: Easing.OutQuad }
            NumberAnimation { target: root.iconGamepad; property: "appearOpacity"; to: 0; duration: 600; easing.type: Easing.OutQuad }
        }
        PauseAnimation { duration: 100 }
    }

    ColumnLayout {
        spacing: 8
        Layout.alignment: Qt.AlignHCenter

        Text {
            text: qsTr("Launch any application and enjoy")
            color: "#FFFFFF"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.weight: 500
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("When you start any of your optimized apps, you\u2019ll see their data here")
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            Layout.alignment: Qt.AlignHCenter
        }
    }
}
