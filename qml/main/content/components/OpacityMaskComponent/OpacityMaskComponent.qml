import QtQuick
import velquor

// Draws `source` through the alpha channel of `maskSource`; mostly the layer effect of an item,
// whose layer then supplies `source`. With `cached` the result is drawn from a texture.
Item {
    id: rootItem

    property var source
    property var maskSource
    property bool cached: false

    SourceProxy {
        id: sourceProxy

        input: rootItem.source
    }

    SourceProxy {
        id: maskSourceProxy

        input: rootItem.maskSource
    }

    ShaderEffectSource {
        id: cacheItem

        anchors.fill: parent
        sourceItem: shaderItem
        live: true
        smooth: true
        visible: rootItem.cached
        hideSource: cacheItem.visible
    }

    ShaderEffect {
        id: shaderItem

        property var source: sourceProxy.output
        property var maskSource: maskSourceProxy.output

        anchors.fill: parent
        fragmentShader: "qrc:/qt/qml/Velquor/Widgets/shaders/opacitymask.frag.qsb"
    }
}
