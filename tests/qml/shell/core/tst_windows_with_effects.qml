import QtQuick
import QtQuick.Window
import QtTest
import Qt5Compat.GraphicalEffects
import VelquorFrames
import VelquorTest
import velquor

// Windows that come and go, each with shader effects of the program's different shaders (rounded
// pictures, opacity masks, blurs) in a changing choice and order, as the suites' shell windows
// are made and dropped: every window draws its frames and goes, and the run goes on. Drawn by
// Qt 6.4's basic render loop, which the suites over the program's core no longer use, a later
// window's effects were drawn with the shaders of those of a window that went, and their uniforms
// written past the end of their buffers: the runner aborted in glibc's free. Windows that draw
// at the same moment, the runner's own view among them, take turns: Mesa's software rasterizer,
// which draws them under Xvfb, read freed memory in the swap of one window while another drew.
TestCase {
    id: tc

    name: "WindowsWithEffects"
    when: windowShown

    readonly property url picture: "qrc:/qt/qml/velquor/content/assets/images/loading-gray-fail.png"

    Component {
        id: roundedPicture

        RoundedPicture {
            width: 120
            height: 80
            radius: 12
            source: tc.picture
        }
    }

    Component {
        id: maskedPicture

        Item {
            width: 120
            height: 80

            Image {
                anchors.fill: parent
                source: tc.picture
                layer.enabled: true
                layer.effect: OpacityMaskComponent {
                    maskSource: mask
                }
            }

            Rectangle {
                id: mask

                anchors.fill: parent
                radius: 12
                visible: false
                layer.enabled: true
            }
        }
    }

    Component {
        id: blurredPicture

        Item {
            width: 120
            height: 80

            Image {
                id: blurred

                anchors.fill: parent
                source: tc.picture
                visible: false
            }

            FastBlur {
                anchors.fill: parent
                source: blurred
                radius: 16
            }
        }
    }

    Component {
        id: window

        Window {
            width: 400
            height: 300
            color: "#0B0C0F"
        }
    }

    // A heavy frame for the software rasterizer: a turning square blurred over the whole window.
    Component {
        id: busyWindow

        Window {
            width: 480
            height: 360
            color: "#0B0C0F"

            Rectangle {
                id: square

                anchors.centerIn: parent
                width: 200
                height: 200
                color: "#3D7BFF"

                RotationAnimation on rotation {
                    from: 0
                    to: 360
                    duration: 900
                    loops: Animation.Infinite
                }
            }

            FastBlur {
                anchors.fill: parent
                source: square
                radius: 24
            }
        }
    }

    // Turns in the runner's own view too; it starts with the case.
    Rectangle {
        id: viewSquare

        width: 60
        height: 60
        color: "#3D7BFF"

        RotationAnimation on rotation {
            id: viewTurn

            running: false
            from: 0
            to: 360
            duration: 700
            loops: Animation.Infinite
        }
    }

    // The suites and the program grab windows while the others draw: Qt 6.4's threaded render
    // loop renders and reads a grabbed window back on its render thread with a frame of its own,
    // outside the frames that took turns, and the read-back of one window met the swap of
    // another (the page tour crashed now and then in Mesa's swap or in glibc's free).
    function test_windowsDrawInTurn_data() {
        return [
            { tag: "frames", grabs: false },
            { tag: "frames and grabs", grabs: true },
        ];
    }

    function test_windowsDrawInTurn(data) {
        // Xvfb draws with Mesa's software rasterizer only; a GPU driver keeps its windows apart.
        const device = VelquorTest.graphicsDevice();
        verify(device !== "", "the device the windows draw with");
        if (!/llvmpipe|softpipe/.test(device))
            skip("the windows draw with " + device);
        verify(VelquorTest.framesInTurn(), "the windows take turns under the software rasterizer");
        // Every animation that starts asks each window for a frame, and these keep asking: the
        // view and the three windows draw again and again, each on its render thread.
        const shown = [0, 500, 1000].map(function (x) { return busyWindow.createObject(null, { x: x }); });
        try {
            for (let w = 0; w < shown.length; ++w) {
                verify(shown[w] !== null);
                shown[w].show();
                verify(Frames.waitForFrame(shown[w], 5000), "window " + w + " draws");
                verify(VelquorTest.watchDrawing(shown[w]));
            }
            verify(VelquorTest.watchDrawing(tc));
            VelquorTest.resetDrawingAtOnce();
            viewTurn.running = true;
            for (let f = 0; f < 30; ++f) {
                if (data.grabs) {
                    for (let w = 0; w < shown.length; ++w)
                        verify(VelquorTest.windowImage(shown[w]) !== undefined, "window " + w + " grabbed");
                }
                verify(Frames.waitForFrame(tc, 5000), "the view draws");
                for (let w = 0; w < shown.length; ++w)
                    verify(Frames.waitForFrame(shown[w], 5000), "window " + w + " draws");
            }
            compare(VelquorTest.passesOutsideTurn(), 0, "render passes begun or ended outside the turn");
            compare(VelquorTest.mostDrawingAtOnce(), 1, "windows drawn at the same moment");
        } finally {
            viewTurn.running = false;
            for (let w = 0; w < shown.length; ++w) {
                if (shown[w])
                    shown[w].destroy();
            }
            wait(0);
        }
    }

    function test_windowsComeAndGo() {
        const kinds = [roundedPicture, maskedPicture, blurredPicture];
        for (let i = 0; i < 40; ++i) {
            const shown = window.createObject(null);
            verify(shown !== null);
            for (let k = 0; k < kinds.length; ++k) {
                if ((i + k) % 4 !== 0)
                    verify(kinds[(i + k) % kinds.length].createObject(shown.contentItem, { y: 90 * k }) !== null);
            }
            shown.show();
            for (let f = 0; f < 2; ++f)
                verify(Frames.waitForFrame(shown, 5000), "window " + i + " draws");
            shown.destroy();
            wait(0);
        }
    }
}
