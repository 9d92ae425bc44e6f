import QtQuick
import QtQuick.Window
import QtTest
import Qt5Compat.GraphicalEffects
import VelquorFrames
import velquor

// Windows that come and go, each with shader effects of the program's different shaders (rounded
// pictures, opacity masks, blurs) in a changing choice and order, as the suites' shell windows
// are made and dropped: every window draws its frames and goes, and the run goes on. Drawn by
// Qt 6.4's basic render loop, which the suites over the program's core no longer use, a later
// window's effects were drawn with the shaders of those of a window that went, and their uniforms
// written past the end of their buffers: the runner aborted in glibc's free.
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
