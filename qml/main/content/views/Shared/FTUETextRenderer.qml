import QtQuick

// Draws a tutorial step's body: one word-wrapped text (or one gap) per content block, top to
// bottom. A block's type picks the style; its color, fontWeight, fontFamily, pixelSize and
// lineHeight fields override it where the kind allows. Blocks are read when their item is made.
Column {
    id: root

    property var blocks: []
    property int defaultWidth: 290

    width: parent ? parent.width : root.defaultWidth
    spacing: 8

    Repeater {
        model: root.blocks ? root.blocks : []

        delegate: Loader {
            property var block: modelData

            width: root.width
            sourceComponent: {
                var b = block;
                if (!b || !b.type)
                    return paragraphComponent;
                switch (b.type) {
                case "inlineTitleParagraph":
                    return inlineTitleParagraphComponent;
                case "title":
                    return titleComponent;
                case "paragraph":
                    return paragraphComponent;
                case "paragraphEmphasis":
                    return paragraphEmphasisComponent;
                case "small":
                    return smallComponent;
                case "spacer":
                    return spacerComponent;
                default:
                    return paragraphComponent;
                }
            }
        }
    }

    Component {
        id: titleComponent

        Text {
            readonly property var block: parent && parent.block ? parent.block : ({})

            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            font.family: block.fontFamily || "Ubuntu"
            font.pixelSize: block.pixelSize || 14
            font.weight: block.fontWeight || Font.DemiBold
            color: block.color || "#EBECED"
            lineHeight: block.lineHeight || 1.2
            text: block.text || ""
        }
    }

    Component {
        id: paragraphComponent

        Text {
            readonly property var block: parent && parent.block ? parent.block : ({})

            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            font.family: block.fontFamily || "Ubuntu"
            font.pixelSize: block.pixelSize || 14
            font.weight: block.fontWeight || Font.Normal
            color: block.color || "#EBECED"
            lineHeight: block.lineHeight || 1.25
            text: block.text || ""
        }
    }

    Component {
        id: smallComponent

        Text {
            readonly property var block: parent && parent.block ? parent.block : ({})

            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            font.family: block.fontFamily || "Ubuntu"
            font.pixelSize: block.pixelSize || 12
            font.weight: block.fontWeight || Font.Normal
            color: block.color || "#6E7683"
            lineHeight: block.lineHeight || 1.2
            text: block.text || ""
        }
    }

    Component {
        id: paragraphEmphasisComponent

        Text {
            readonly property var block: parent && parent.block ? parent.block : ({})

            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            font.family: block.fontFamily || "Ubuntu"
            font.pixelSize: block.pixelSize || 14
            font.weight: Font.Normal
            color: "#EBECED"
            lineHeight: block.lineHeight || 1.25
            text: block.text || ""
        }
    }

    Component {
        id: inlineTitleParagraphComponent

        // The step table's own translated texts; the title is set apart by colour only.
        Text {
            readonly property var block: parent && parent.block ? parent.block : ({})

            width: parent ? parent.width : 0
            wrapMode: Text.WordWrap
            lineHeightMode: Text.ProportionalHeight
            textFormat: Text.RichText
            font.family: block.fontFamily || "Ubuntu"
            font.pixelSize: block.pixelSize || 14
            lineHeight: block.lineHeight || 1.25
            text: "<span style='color:#EBECED;'>" + (block.title || "") + "</span> "
                  + "<span style='color:#878D97;'>" + (block.text || "") + "</span>"
        }
    }

    Component {
        id: spacerComponent

        Item {
            width: parent ? parent.width : 0
            height: parent && parent.block && parent.block.height ? parent.block.height : 8
        }
    }
}
