import QtQuick

// Decides what an effect samples for one input: the item itself when it can serve as a texture
// (a layered item, a plain stretched image without children, a shader effect source) or a hidden
// ShaderEffectSource that renders it, also whenever only a sub-rectangle is wanted. The choice is
// made on completion and when `input` or `sourceRect` change.
Item {
    id: rootItem

    property var input
    property var output
    property var sourceRect

    function hasProperties(item, properties) {
        if (!item)
            return false;
        for (var i = 0; i < properties.length; ++i) {
            if (!(properties[i] in item))
                return false;
        }
        return true;
    }

    function isQQuickImage(item) {
        return hasProperties(item, ["fillMode", "progress", "asynchronous", "sourceSize", "status", "smooth"]);
    }

    function isQQuickShaderEffectSource(item) {
        return hasProperties(item, ["hideSource", "format", "sourceItem", "mipmap", "wrapMode", "live",
                                    "recursive", "sourceRect"]);
    }

    function isQQuickItemLayerEnabled(item) {
        return !!item && item.layer !== undefined && item.layer !== null
                && String(item.layer.enabled) === "true";
    }

    function hasTileMode(item) {
        return !!item && ("fillMode" in item) && String(item.fillMode) !== "0";
    }

    function hasChildren(item) {
        return !!item && ("childrenRect" in item) && String(item.childrenRect) !== "QRectF(0, 0, 0, 0)";
    }

    function evaluateInput() {
        if (rootItem.input === undefined) {
            rootItem.output = rootItem.input;
            return;
        }
        var rect = rootItem.sourceRect;
        var subRect = rect !== undefined && rect !== null
                && !(rect.x === 0 && rect.y === 0 && rect.width === 0 && rect.height === 0);
        if (subRect && !isQQuickShaderEffectSource(rootItem.input)) {
            proxySource.sourceItem = rootItem.input;
            proxySource.sourceRect = rect;
            rootItem.output = proxySource;
        } else if (isQQuickItemLayerEnabled(rootItem.input)
                   || (isQQuickImage(rootItem.input) && !hasTileMode(rootItem.input)
                       && !hasChildren(rootItem.input))
                   || isQQuickShaderEffectSource(rootItem.input)) {
            rootItem.output = rootItem.input;
        } else {
            proxySource.sourceItem = rootItem.input;
            proxySource.sourceRect = Qt.rect(0, 0, 0, 0);
            rootItem.output = proxySource;
        }
    }

    visible: false

    onInputChanged: rootItem.evaluateInput()
    onSourceRectChanged: rootItem.evaluateInput()
    Component.onCompleted: rootItem.evaluateInput()

    ShaderEffectSource {
        id: proxySource

        visible: false
        smooth: true
        hideSource: false
        live: rootItem.output !== rootItem.input
    }
}
