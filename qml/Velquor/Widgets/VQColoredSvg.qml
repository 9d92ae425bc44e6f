import QtQuick

// An SVG picture, optionally recoloured by the "coloredsvg" image provider.
Item {
    id: root

    property color color: "transparent"
    property url source
    property alias status: icon.status

    implicitWidth: naturalSize.implicitWidth
    implicitHeight: naturalSize.implicitHeight

    function _hex2(v) {
        const s = Math.round(v * 255).toString(16);
        return s.length < 2 ? "0" + s : s;
    }

    function _colorText(c) {
        const rgb = _hex2(c.r) + _hex2(c.g) + _hex2(c.b);
        return "#" + (c.a < 1 ? _hex2(c.a) + rgb : rgb);
    }

    function _shownSource() {
        const text = root.source.toString();
        if (Qt.colorEqual(root.color, "transparent") || text === "")
            return root.source;
        return "image://coloredsvg/" + encodeURIComponent(text) + "?color="
                + encodeURIComponent(_colorText(root.color));
    }

    // Supplies only the implicit size, so the shown image's size never feeds back into it.
    Image {
        id: naturalSize

        visible: false
        source: root.source
        sourceSize: Qt.size(0, 0)
    }

    Image {
        id: icon

        anchors.fill: parent
        antialiasing: true
        smooth: true
        fillMode: Image.PreserveAspectFit
        source: root._shownSource()
        sourceSize.width: Math.round(width * Screen.devicePixelRatio)
        sourceSize.height: Math.round(height * Screen.devicePixelRatio)
    }
}
