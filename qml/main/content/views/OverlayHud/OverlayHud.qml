import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import velquor

// The small always-on-top window over a running game: logo, frame rate, ping, GPU and CPU load
// and, with "debug-overlay", the presentation mode. It never takes focus, lets every mouse event
// through, centres itself on the monitor the system monitor reports and holds one start reference
// on the monitor's sampling while shown. Root gives it the id `hud`. Its row is made once the
// main window (Root's `main`) has shown its first frame, or when it is shown before that.
Window {
    id: overlayHud

    flags: Qt.Window | Qt.FramelessWindowHint | Qt.WindowStaysOnTopHint | Qt.WindowDoesNotAcceptFocus
           | Qt.WindowTransparentForInput
    modality: Qt.NonModal
    color: "#00000000"
    height: 35
    // The row's width, or its spacings alone while the row is not made yet.
    width: Math.trunc(content.item ? content.item.rowWidth : 4 * 8)
    x: Math.trunc(SysMonController.overlayScreenX + SysMonController.overlayScreenWidth / 2 - overlayHud.width / 2)
    y: SysMonController.overlayScreenY + 5

    onVisibleChanged: {
        if (overlayHud.visible) {
            impl.rowWanted = true;
            SysMonController.start();
        } else {
            SysMonController.stop();
        }
    }
    onXChanged: impl.logPositionIfMoved()
    onYChanged: impl.logPositionIfMoved()
    // The first position, once the window is complete, goes to the log at info level; later
    // moves only past the threshold.
    Component.onCompleted: {
        impl.logReady = true;
        impl.logPositionIfMoved();
    }

    QtObject {
        id: impl

        // Whether the window has been shown, which makes its row before the main window's first frame.
        property bool rowWanted: false
        property bool logReady: false
        property bool hasLogged: false
        property int lastLoggedX: 0
        property int lastLoggedY: 0
        readonly property int logMoveThreshold: 100

        function screenAt(px, py) {
            var screens = Qt.application.screens;
            for (var i = 0; i < screens.length; ++i) {
                var s = screens[i];
                if (s.virtualX <= px && px < s.virtualX + s.width && s.virtualY <= py && py < s.virtualY + s.height)
                    return s;
            }
            return null;
        }

        function logPositionIfMoved() {
            if (!impl.logReady)
                return;
            if (impl.hasLogged && Math.abs(overlayHud.x - impl.lastLoggedX) < impl.logMoveThreshold
                    && Math.abs(overlayHud.y - impl.lastLoggedY) < impl.logMoveThreshold)
                return;
            var screen = impl.screenAt(overlayHud.x + overlayHud.width / 2, overlayHud.y + overlayHud.height / 2);
            if (screen)
                console.info("[OverlayHud] Position changed to", overlayHud.x, overlayHud.y, "size",
                             overlayHud.width + "x" + overlayHud.height, "screen", screen.name, "virtual",
                             screen.virtualX, screen.virtualY, screen.width + "x" + screen.height, "dpr",
                             screen.devicePixelRatio);
            else
                console.info("[OverlayHud] Position changed to", overlayHud.x, overlayHud.y, "size",
                             overlayHud.width + "x" + overlayHud.height, "screen unresolved");
            impl.hasLogged = true;
            impl.lastLoggedX = overlayHud.x;
            impl.lastLoggedY = overlayHud.y;
        }
    }

    component Capsule: Rectangle {
        id: capsule

        property alias text: capsuleText.text
        property alias textColor: capsuleText.color

        color: "#1F1F1F"
        opacity: 0.6
        radius: height / 2
        Layout.preferredHeight: 19
        Layout.preferredWidth: capsuleText.width + 24
        Layout.alignment: Qt.AlignVCenter

        Text {
            id: capsuleText

            anchors.centerIn: parent
            font.family: "Inter"
            font.pixelSize: 12
            font.weight: Font.Bold
            color: "#FFFFFF"
            textFormat: Text.PlainText
        }
    }

    Loader {
        id: content

        anchors.fill: parent
        active: impl.rowWanted || main.firstFrameShown

        sourceComponent: Rectangle {
            readonly property real rowWidth: velquorHudLogo.width + fpsInfoRect.width + pingInfoRect.width
                                             + gpuInfoRect.width + cpuInfoRect.width
                                             + (presentModeRect.visible ? presentModeRect.width + rowLayout.spacing : 0)
                                             + 4 * rowLayout.spacing

            anchors.fill: parent
            color: "transparent"

            RowLayout {
                id: rowLayout

                anchors.fill: parent
                spacing: 8

                Image {
                    id: velquorHudLogo

                    source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
                    Layout.preferredWidth: 61
                    Layout.preferredHeight: 15
                    Layout.alignment: Qt.AlignVCenter
                }

                Capsule {
                    id: fpsInfoRect

                    objectName: "fpsInfoText"
                    text: SysMonController.fps > 0 ? qsTranslate("OverlayHud", "%1 FPS").arg(SysMonController.fps)
                                                   : qsTranslate("OverlayHud", "\u2014\u2014 FPS")
                }

                Capsule {
                    id: pingInfoRect

                    objectName: "pingInfoText"
                    text: SysMonController.overlayPing > 0
                          ? qsTranslate("OverlayHud", "%1 ms").arg(SysMonController.overlayPing)
                          : qsTranslate("OverlayHud", "\u2014\u2014 ms")
                }

                Capsule {
                    id: gpuInfoRect

                    objectName: "gpuInfoText"
                    text: qsTranslate("OverlayHud", "GPU %1%").arg(SysMonController.gpuUsage)
                }

                Capsule {
                    id: cpuInfoRect

                    objectName: "cpuInfoText"
                    text: qsTranslate("OverlayHud", "CPU %1%").arg(SysMonController.cpuUsage)
                }

                Capsule {
                    id: presentModeRect

                    readonly property int mode: SysMonController.presentMode
                    readonly property bool composed: mode === 4 || mode === 5 || mode === 6

                    objectName: "presentModeText"
                    text: {
                        switch (mode) {
                        case 1:
                        case 2:
                            return "FSE";
                        case 3:
                            return "FLIP";
                        case 8:
                            return "MPO";
                        case 4:
                        case 5:
                        case 6:
                            return "DWM";
                        default:
                            return "";
                        }
                    }
                    textColor: composed ? "#FFC53D" : "#3DD68C"
                    visible: AppController.debugOverlay() && text !== ""
                }
            }
        }
    }

    Connections {
        target: SysMonController

        function onShowOverlay() {
            hud.show();
        }

        function onHideOverlay() {
            hud.hide();
        }
    }
}
