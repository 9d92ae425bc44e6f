import QtQuick

// A message body in its safe Markdown form, laid out piece by piece: the receiver cuts it where a
// block stands on its own, and the list makes only the pieces near the screen, so a long body
// costs no more to show than the part on screen. The pieces stand one below the other with the
// renderer's own gap between two paragraphs, where the blocks of one text would stand. What goes
// above and below the body comes as the list's header and footer. Links lead nowhere: a message's
// actions are its buttons.
ListView {
    id: root

    property string markdown: ""
    property real textLeftMargin: 0
    property real textRightMargin: 0
    property real textPixelSize: 14
    property color textColor: "#878D97"
    property real textLineHeight: 1.5
    readonly property int pieceCount: impl.pieces.length

    QtObject {
        id: impl

        readonly property var pieces: root.markdown === "" ? []
                                      : notificationsReceiver ? notificationsReceiver.bodyPieces(root.markdown) : [root.markdown]
        // What two paragraphs of one text have between them beyond their own lines.
        readonly property real paragraphGap: Math.max(0, gapProbeTwo.contentHeight - 2 * gapProbeOne.contentHeight)
    }

    model: impl.pieces
    spacing: impl.paragraphGap
    clip: true
    boundsBehavior: Flickable.StopAtBounds
    // A piece or two beyond each edge keeps scrolling smooth.
    cacheBuffer: 400

    delegate: Text {
        required property string modelData
        required property int index

        objectName: "markdownPiece"
        x: root.textLeftMargin
        width: root.width - root.textLeftMargin - root.textRightMargin
        // Each piece keeps the spacing of its last line, as a block inside one text does; the last
        // ends at its last line, as the text would.
        height: index === root.count - 1 ? implicitHeight : contentHeight
        text: modelData
        textFormat: Text.MarkdownText
        wrapMode: Text.WordWrap
        color: root.textColor
        // Qt's own link colour is a dark blue that the dark surface all but hides.
        linkColor: "#EBECED"
        lineHeight: root.textLineHeight
        font.family: "Ubuntu"
        font.pixelSize: root.textPixelSize
        onLinkActivated: function (link) {}
    }

    Item {
        visible: false

        Text {
            id: gapProbeOne

            text: "a"
            textFormat: Text.MarkdownText
            lineHeight: root.textLineHeight
            font.family: "Ubuntu"
            font.pixelSize: root.textPixelSize
        }

        Text {
            id: gapProbeTwo

            text: "a\n\na"
            textFormat: Text.MarkdownText
            lineHeight: root.textLineHeight
            font.family: "Ubuntu"
            font.pixelSize: root.textPixelSize
        }
    }
}
