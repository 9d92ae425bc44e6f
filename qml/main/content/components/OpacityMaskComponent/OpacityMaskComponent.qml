import QtQuick
import velquor

// Draws `source` through the alpha channel of `maskSource`; mostly the layer effect of an item,
// whose layer then supplies `source`. With `cached` the result is drawn from a texture.
// Qt Quick's software renderer runs no shaders: there `source` is drawn unmasked, so that a layered
// item still shows, with square corners where the mask would round them.
Item {
    id: rootItem

    property var source
    property var maskSource
    property bool cached: false

    readonly property bool masked: rootItem.GraphicsInfo.api !== GraphicsInfo.Software

    SourceProxy {
        id: sourceProxy

        input: rootItem.masked ? rootItem.source : undefined
    }

    SourceProxy {
        id: maskSourceProxy

        input: rootItem.masked ? rootItem.maskSource : undefined
    }

    ShaderEffectSource {
        id: cacheItem

        anchors.fill: parent
        sourceItem: shaderItem
        live: true
        smooth: true
        visible: rootItem.cached && rootItem.masked
        hideSource: cacheItem.visible
    }

    ShaderEffect {
        id: shaderItem

        property var source: sourceProxy.output
        property var maskSource: maskSourceProxy.output

        anchors.fill: parent
        visible: rootItem.masked
        fragmentShader: "qrc:/qt/qml/Velquor/Widgets/shaders/opacitymask.frag.qsb"
    }

    // A layer's effect is given the layer's own texture provider, which draws nothing as an item:
    // the layered item is drawn instead.
    ShaderEffectSource {
        objectName: "unmaskedSource"

        anchors.fill: parent
        sourceItem: {
            const source = rootItem.source;
            if (rootItem.masked || !source)
                return null;
            const layered = sourceProxy.isQQuickShaderEffectSource(source) ? source.sourceItem : null;
            return sourceProxy.isQQuickItemLayerEnabled(layered) ? layered : source;
        }
        visible: !rootItem.masked
        smooth: true
    }
}
