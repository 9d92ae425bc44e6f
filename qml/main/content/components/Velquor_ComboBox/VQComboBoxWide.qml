import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Wide drop-down of the form-like panels: a 44 px box that takes the width its parent gives it,
// an optional caption above the box (or inside its top-left corner for a margin of 0 or less),
// an optional leading glyph and a popup list 8 px below the box.
ComboBox {
    id: root

    property color backgroundColor: "#191D24"
    property color textColor: "#EBECED"
    property string topText: ""
    property color topTextColor: root.textColor
    property int topTextMargin: 8
    property bool showIcon: false
    property string iconCode: ""
    property bool indicateCurrentIndex: true

    implicitHeight: 44
    implicitWidth: contentItem.width

    background: Rectangle {
        radius: 4
        width: parent.width
        implicitHeight: parent.height
        color: root.hovered && root.enabled ? impl.hoveredColor : root.backgroundColor

        Text {
            objectName: "caption"
            text: root.topText
            visible: root.topText !== ""
            color: root.topTextColor
            font.family: "Ubuntu"
            font.pixelSize: root.topTextMargin > 0 ? 14 : 10
            anchors.bottom: parent.top
            anchors.bottomMargin: root.topTextMargin
            anchors.left: parent.left
            anchors.leftMargin: root.topTextMargin > 0 ? 0 : 10
        }
    }

    contentItem: Row {
        spacing: 8
        width: parent.width
        height: parent.height
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.top: parent.top
        anchors.topMargin: root.topTextMargin > 0 ? 16 : 20

        Text {
            id: frontIcon

            objectName: "frontIcon"
            text: root.iconCode
            visible: root.showIcon
            width: root.showIcon ? 24 : 0
            height: 24
            font.pixelSize: 16
            font.family: main.fontAwesome
            color: root.enabled ? root.textColor : impl.disabledTextColor
        }

        Text {
            objectName: "displayText"
            text: root.displayText
            visible: root.displayText !== ""
            width: parent.width - 20 - (root.showIcon ? 24 : 0) - 24
            elide: Text.ElideRight
            font.pixelSize: 14
            font.family: "Ubuntu"
            color: root.enabled ? root.textColor : impl.disabledTextColor
        }
    }

    delegate: ItemDelegate {
        id: rowDelegate

        required property int index
        required property var modelData

        padding: 8
        width: root.down ? root.popup.width : root.width

        background: Rectangle {
            radius: 4
            width: parent.width
            height: parent.height
            color: rowDelegate.index === root.highlightedIndex ? impl.hoveredColor
                                                                : root.backgroundColor
        }

        contentItem: RowLayout {
            Text {
                Layout.leftMargin: 8
                Layout.fillWidth: true
                text: root.textRole !== "" ? rowDelegate.modelData[root.textRole]
                                           : rowDelegate.modelData
                color: root.textColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 14
                font.family: "Ubuntu"
            }

            Text {
                objectName: "checkmark"
                text: "\uf00c"
                font.family: main.fontAwesome
                font.pixelSize: 16
                color: root.textColor
                visible: rowDelegate.index === root.currentIndex && root.indicateCurrentIndex
                Layout.preferredWidth: visible ? 20 : 0
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    indicator: Text {
        objectName: "chevron"
        text: "\uf078"
        font.family: main.fontAwesome
        width: 20
        font.pixelSize: 20 * resizeAspectRatio
        color: root.enabled ? root.textColor : impl.disabledTextColor
        anchors.right: root.right
        anchors.rightMargin: 15 * resizeAspectRatio
        anchors.verticalCenter: root.verticalCenter
        rotation: impl.listShown ? 180 : 0
        transformOrigin: Item.Center

        Behavior on rotation {
            NumberAnimation {
                duration: 120
                easing.type: Easing.OutCubic
            }
        }
    }

    popup: Popup {
        objectName: "comboList"
        y: root.height + 8
        width: root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight

        onVisibleChanged: impl.listShown = visible

        background: Rectangle {
            radius: 4
            color: root.backgroundColor
            clip: true
            layer.enabled: root.down
        }

        contentItem: ListView {
            clip: true
            spacing: 8
            implicitHeight: contentHeight
            interactive: contentHeight > height
            model: root.popup.visible ? root.delegateModel : null

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    QtObject {
        id: impl

        readonly property color hoveredColor: "#242933"
        readonly property color disabledTextColor: "#555C68"
        // Whether the list shows, as the list reports it: reading `popup` makes the list with
        // its view, and most boxes are never opened.
        property bool listShown: false
    }
}
