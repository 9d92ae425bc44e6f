import QtQuick
import Velquor.DesignTokens

// A glyph of an icon font drawn in a fixed square box.
Item {
    id: root

    property string code: ""
    property real codeScale: 2 / 3
    property color color: "transparent"
    property string family: Theme.sys.icon.familyFontAwesome7Pro
    readonly property bool hasIcon: glyph.text !== ""
    property real pixelSize: size
    property int size: Theme.sys.icon.sizeMd

    implicitWidth: size
    implicitHeight: size

    Text {
        id: glyph

        anchors.fill: parent
        color: root.color
        font.family: Theme.font.resolve(root.family)
        // A zero pixel size is rejected by QFont with a warning; keep at least one pixel.
        font.pixelSize: Math.max(1, Math.round(root.pixelSize * root.codeScale))
        text: root.code
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
}
