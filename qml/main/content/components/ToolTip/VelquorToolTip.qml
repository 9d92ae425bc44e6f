import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The program's tooltip: a title line (title, optional "New" tag, optional grey suffix), grey
// description lines and optional rich text. It shows while its hover target is hovered and
// `showTooltip` holds, unless the holder binds `visible` itself.
ToolTip {
    id: root

    required property string title
    property string titleSuffix: ""
    property int titleMaximumWidth: 0
    property bool isNewFeature: false
    property string description: ""
    property int customSpacingLines: 0
    property string extraInfo: ""
    property Item hoverTarget: root.parent
    property bool showTooltip: true

    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    width: root.implicitWidth
    implicitWidth: Math.max(root.description.length > 0 ? 260 : 0,
                            (contentLoader.item ? contentLoader.item.titleWidth : 0) + 24)
    implicitHeight: contentLoader.implicitHeight
    visible: !!root._hoverHandler && root._hoverHandler.hovered && root.showTooltip

    // The hover detector lives in the hover target (which owns it), so that the tooltip follows
    // hovering of an item other than itself; it moves whenever the target changes.
    property QtObject _hoverHandler: null

    function _attachHoverHandler() {
        if (root._hoverHandler)
            root._hoverHandler.destroy();
        if (!root.hoverTarget) {
            root._hoverHandler = null;
            return;
        }
        // Owned by the target. Creating it there only sets its object parent; setting the
        // handler's `parent` property afresh registers it with the item, which then delivers its
        // hover events.
        const handler = hoverHandlerComponent.createObject(root.hoverTarget);
        handler.parent = null;
        handler.parent = root.hoverTarget;
        root._hoverHandler = handler;
    }

    onHoverTargetChanged: root._attachHoverHandler()
    Component.onCompleted: root._attachHoverHandler()
    Component.onDestruction: {
        if (root._hoverHandler)
            root._hoverHandler.destroy();
    }

    background: Rectangle {
        radius: 8
        color: "#242933"
    }

    // What the tooltip shows is made the first time it shows, and kept: most tooltips of a page
    // never show, and their content would be most of what they cost to make.
    contentItem: Loader {
        id: contentLoader

        active: root.visible || contentLoader.status === Loader.Ready

        sourceComponent: ColumnLayout {
            id: contentColumn

            readonly property real titleWidth: rowTitle.implicitWidth

            spacing: 12

            RowLayout {
                id: rowTitle

                spacing: 12
                Layout.topMargin: 12
                Layout.leftMargin: 12
                Layout.rightMargin: 12

                Text {
                    objectName: "title"
                    text: root.title
                    visible: root.title.length > 0
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: 600
                    wrapMode: root.titleMaximumWidth > 0 ? Text.WordWrap : Text.NoWrap
                    Layout.preferredWidth: implicitWidth
                    Layout.maximumWidth: root.titleMaximumWidth > 0 ? root.titleMaximumWidth - 24
                                                                    : Number.POSITIVE_INFINITY
                }

                Loader {
                    objectName: "newTag"
                    active: root.isNewFeature
                    visible: active
                    Layout.preferredWidth: active ? 48 : 0
                    sourceComponent: Rectangle {
                        height: 18
                        radius: 8
                        color: "#243c3e"

                        Text {
                            anchors.centerIn: parent
                            text: qsTr("New")
                            color: "#22EBA3"
                            font.pixelSize: 14
                            font.bold: true
                        }
                    }
                }

                Text {
                    objectName: "suffix"
                    text: root.titleSuffix
                    visible: root.titleSuffix.length > 0
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    Layout.preferredWidth: implicitWidth
                }
            }

            // A positioner holds the repeated lines: a layout that loses a repeated item while it
            // arranges can read it after it is gone, and the description changes while shown.
            Column {
                id: descriptionBlock

                objectName: "descriptionBlock"
                visible: root.description.length > 0
                spacing: root.customSpacingLines
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.fillWidth: true

                Repeater {
                    model: root.description.split("\n").filter(line => line.trim().length > 0)

                    delegate: Text {
                        required property string modelData

                        text: modelData
                        wrapMode: Text.WordWrap
                        width: descriptionBlock.width
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 400
                    }
                }
            }

            Text {
                objectName: "extraInfo"
                text: root.extraInfo
                textFormat: Text.RichText
                wrapMode: Text.WordWrap
                visible: root.extraInfo.length > 0
                Layout.leftMargin: 12
                Layout.rightMargin: 12
                Layout.fillWidth: true
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 12
                font.weight: 400
            }

            Item {
                implicitHeight: 0
                Layout.fillWidth: true
            }
        }
    }

    Component {
        id: hoverHandlerComponent

        HoverHandler {}
    }
}
