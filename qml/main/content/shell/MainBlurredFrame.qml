import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The blurred copy of the page frame behind a modal: one snapshot per opening (the page is
// static under a modal), blurred and masked to the window's corners. Loaded by its Loader in Main
// only while blurred; it reads the window's ids by name. The snapshot and its blur are made at a
// quarter of the frame's size and drawn scaled up, which a blur of this radius does not show: a
// software renderer fills a sixteenth of the pixels for them. The copy is drawn at full size as
// its plain texture, and the window's corners are cut with a shader in the rows that hold them.
//
// The blur is a pyramid of the snapshot, each level half the size of the one before and each
// pixel of it the mean of four samples of that one, whose levels nearest the radius are mixed:
// drawn with the program's own two shaders, so that no effects module comes with the copy (the
// graphical effects' blur brings a module that loads a shader compiler, several MiB resident for
// the rest of the run, and a program for each of its five shaders).
Item {
    id: blurredFrame

    // How much smaller than the frame the snapshot and its blur are made.
    readonly property int reduction: 4
    // The window's corners, which the copy is cut to.
    readonly property real cornerRadius: main.radiusWindow
    // The frame's 70 px in the smaller copy's pixels, as near as the pyramid's levels come to it.
    readonly property real radius: main.blur ? 32 : 0
    // The levels and their weights for the radius: a level's weight falls evenly from one, where
    // the radius's place between the levels is the level's own, to none half a level away; the
    // first five levels that weigh anything are mixed, their weights taken as parts of the whole.
    readonly property var mix: {
        var levels = [frameSnapshot, pyramid1, pyramid2, pyramid3, pyramid4, pyramid5];
        var place = Math.sqrt(blurredFrame.radius / 64) * 1.2 - 0.2;
        var weights = [];
        var sum = 0;
        for (var i = 0; i < levels.length; ++i) {
            var distance = Math.abs(place - (0.1 + 0.2 * i));
            weights.push(distance >= 0.5 ? 0 : 1 - 2 * distance);
            sum += weights[i];
        }
        var mixed = [];
        for (i = 0; i < levels.length && mixed.length < 5; ++i) {
            if (weights[i] > 0)
                mixed.push({ level: levels[i], weight: weights[i] / sum });
        }
        return mixed;
    }

    // The pyramid's base: its size a multiple of 32, so that each of the five halvings is whole.
    ShaderEffectSource {
        id: frameSnapshot

        width: Math.ceil(blurredFrame.width / blurredFrame.reduction / 32) * 32
        height: Math.ceil(blurredFrame.height / blurredFrame.reduction / 32) * 32
        sourceItem: pageFrame
        textureSize: Qt.size(width, height)
        live: false
        hideSource: true
        visible: false
    }

    // One level of the pyramid from the one before (`source`), at its own size.
    component BlurStep: ShaderEffect {
        property var source
        readonly property point pixelStep: Qt.point(1 / width, 1 / height)

        visible: false
        fragmentShader: "qrc:/qt/qml/velquor/shaders/blurstep.frag.qsb"
    }

    component Level: ShaderEffectSource {
        hideSource: true
        visible: false
        smooth: true
    }

    BlurStep { id: step1; width: frameSnapshot.width / 2; height: frameSnapshot.height / 2; source: frameSnapshot }
    Level { id: pyramid1; width: step1.width; height: step1.height; sourceItem: step1 }
    BlurStep { id: step2; width: pyramid1.width / 2; height: pyramid1.height / 2; source: pyramid1 }
    Level { id: pyramid2; width: step2.width; height: step2.height; sourceItem: step2 }
    BlurStep { id: step3; width: pyramid2.width / 2; height: pyramid2.height / 2; source: pyramid2 }
    Level { id: pyramid3; width: step3.width; height: step3.height; sourceItem: step3 }
    BlurStep { id: step4; width: pyramid3.width / 2; height: pyramid3.height / 2; source: pyramid3 }
    Level { id: pyramid4; width: step4.width; height: step4.height; sourceItem: step4 }
    BlurStep { id: step5; width: pyramid4.width / 2; height: pyramid4.height / 2; source: pyramid4 }
    Level { id: pyramid5; width: step5.width; height: step5.height; sourceItem: step5 }

    // Mixed once and kept: the snapshot does not change while the modal is open. Levels left
    // unmixed weigh nothing.
    ShaderEffect {
        id: frameBlur

        readonly property var mix: blurredFrame.mix
        property var level1: mix.length > 0 ? mix[0].level : frameSnapshot
        property var level2: mix.length > 1 ? mix[1].level : frameSnapshot
        property var level3: mix.length > 2 ? mix[2].level : frameSnapshot
        property var level4: mix.length > 3 ? mix[3].level : frameSnapshot
        property var level5: mix.length > 4 ? mix[4].level : frameSnapshot
        property real weight1: mix.length > 0 ? mix[0].weight : 0
        property real weight2: mix.length > 1 ? mix[1].weight : 0
        property real weight3: mix.length > 2 ? mix[2].weight : 0
        property real weight4: mix.length > 3 ? mix[3].weight : 0
        property real weight5: mix.length > 4 ? mix[4].weight : 0

        width: blurredFrame.width / blurredFrame.reduction
        height: blurredFrame.height / blurredFrame.reduction
        visible: false
        fragmentShader: "qrc:/qt/qml/velquor/shaders/blurlevels.frag.qsb"
    }

    // The copy as the window shows it, cut to the window's corners. Between the rows the corners
    // take, the corner shader gives the copy's own texels, so there the copy's texture is drawn
    // as it is, clipped to those rows: a software renderer draws a plain texture in a fraction of
    // the time that shader takes, which it then spends on the corners' rows alone.
    Item {
        id: cornersBetween

        objectName: "blurredCopyBetweenCorners"
        y: blurredFrame.cornerRadius
        width: blurredFrame.width
        height: blurredFrame.height - 2 * blurredFrame.cornerRadius
        clip: true

        ShaderEffectSource {
            id: blurredSnapshot

            objectName: "blurredCopyTexture"
            y: -cornersBetween.y
            width: blurredFrame.width
            height: blurredFrame.height
            sourceItem: frameBlur
            textureSize: Qt.size(Math.ceil(frameBlur.width), Math.ceil(frameBlur.height))
            hideSource: true
            smooth: true
        }
    }

    // The rows of the window's top and bottom corners, drawn from the copy's texture with the
    // corners cut as the whole copy drawn with that shader has them.
    component CornerRows: ShaderEffect {
        property var source: blurredSnapshot
        property size itemSize: Qt.size(width, height)
        property rect shown: Qt.rect(0, y / blurredFrame.height, 1, height / blurredFrame.height)
        property real radius: blurredFrame.cornerRadius
        property rect frame: Qt.rect(0, -y, blurredFrame.width, blurredFrame.height)
        // The shader's darkening towards the right edge, which the copy does not take.
        property real shade: 0

        objectName: "blurredCopyCornerRows"
        width: blurredFrame.width
        height: blurredFrame.cornerRadius
        fragmentShader: "qrc:/qt/qml/velquor/shaders/roundedcorners.frag.qsb"
    }

    CornerRows { y: 0 }
    CornerRows { y: blurredFrame.height - blurredFrame.cornerRadius }
}
