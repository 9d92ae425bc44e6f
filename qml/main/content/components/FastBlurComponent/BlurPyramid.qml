import QtQuick

// `base` blurred by `radius`, drawn over the item: a pyramid of `base`, each level half the size
// of the one before and each pixel of it the mean of four samples of that one, whose levels
// nearest the radius are mixed. `base`'s sides must be multiples of 32, so that each of the five
// halvings is whole. Drawn with the program's own two shaders, so that no effects module comes
// with a blur (the graphical effects' blur brings a module that loads a shader compiler, several
// MiB resident for the rest of the run, and a program for each of its five shaders).
ShaderEffect {
    id: pyramid

    // A texture provider: a shader effect source, a layered item or a plain image.
    property Item base: null
    property real radius: 0

    // The levels and their weights for the radius: a level's weight falls evenly from one, where
    // the radius's place between the levels is the level's own, to none half a level away; the
    // first five levels that weigh anything are mixed, their weights taken as parts of the whole.
    readonly property var mix: {
        var levels = [pyramid.base, pyramid1, pyramid2, pyramid3, pyramid4, pyramid5];
        var place = Math.sqrt(Math.max(0, pyramid.radius) / 64) * 1.2 - 0.2;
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

    // Levels left unmixed weigh nothing.
    property var level1: mix.length > 0 ? mix[0].level : base
    property var level2: mix.length > 1 ? mix[1].level : base
    property var level3: mix.length > 2 ? mix[2].level : base
    property var level4: mix.length > 3 ? mix[3].level : base
    property var level5: mix.length > 4 ? mix[4].level : base
    property real weight1: mix.length > 0 ? mix[0].weight : 0
    property real weight2: mix.length > 1 ? mix[1].weight : 0
    property real weight3: mix.length > 2 ? mix[2].weight : 0
    property real weight4: mix.length > 3 ? mix[3].weight : 0
    property real weight5: mix.length > 4 ? mix[4].weight : 0

    fragmentShader: "qrc:/qt/qml/velquor/shaders/blurlevels.frag.qsb"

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

    BlurStep {
        id: step1

        width: pyramid.base ? pyramid.base.width / 2 : 0
        height: pyramid.base ? pyramid.base.height / 2 : 0
        source: pyramid.base
    }
    Level { id: pyramid1; width: step1.width; height: step1.height; sourceItem: step1 }
    BlurStep { id: step2; width: pyramid1.width / 2; height: pyramid1.height / 2; source: pyramid1 }
    Level { id: pyramid2; width: step2.width; height: step2.height; sourceItem: step2 }
    BlurStep { id: step3; width: pyramid2.width / 2; height: pyramid2.height / 2; source: pyramid2 }
    Level { id: pyramid3; width: step3.width; height: step3.height; sourceItem: step3 }
    BlurStep { id: step4; width: pyramid3.width / 2; height: pyramid3.height / 2; source: pyramid3 }
    Level { id: pyramid4; width: step4.width; height: step4.height; sourceItem: step4 }
    BlurStep { id: step5; width: pyramid4.width / 2; height: pyramid4.height / 2; source: pyramid4 }
    Level { id: pyramid5; width: step5.width; height: step5.height; sourceItem: step5 }
}
