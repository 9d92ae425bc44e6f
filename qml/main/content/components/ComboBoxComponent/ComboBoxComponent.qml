import QtQuick
import QtQuick.Controls.Basic
import velquor

// Dark drop-down whose height follows the window scale. With a value role it keeps its current
// entry in step with the text identifier `selectedId`.
ComboBox {
    id: root

    property color checkedColor: "transparent"
    property string selectedId: ""
    property string topText: ""

    function _selectFromId() {
        if (root.valueRole !== "")
            root.currentIndex = root.indexOfValue(root.selectedId);
    }

    height: 42 * resizeAspectRatio

    onActivated: {
        if (root.valueRole !== "")
            root.selectedId = root.model[root.currentIndex][root.valueRole];
    }
    onSelectedIdChanged: root._selectFromId()
    Component.onCompleted: root._selectFromId()

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        radius: 5
        color: root.down ? Qt.darker(root.checkedColor, 1.2) : root.checkedColor
        layer.enabled: root.hovered || root.down

        Text {
            objectName: "caption"
            text: root.topText
            visible: root.topText !== ""
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 10
            anchors.left: parent.left
            anchors.leftMargin: 15
            anchors.top: parent.top
            anchors.topMargin: 5
        }
    }

    contentItem: Item {
        height: root.background.height

        Text {
            objectName: "displayText"
            text: root.displayText
            elide: Text.ElideRight
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            anchors.left: parent.left
            anchors.leftMargin: root.displayText.length < 20 ? 15 : 8
            anchors.verticalCenter: parent.verticalCenter
            anchors.top: root.topText !== "" ? parent.top : undefined
            anchors.topMargin: 20
        }
    }

    indicator: Text {
        objectName: "chevron"
        text: "\uf078"
        color: "#E0E1E2"
        font.family: main.fontAwesome
        font.pixelSize: 20 * resizeAspectRatio
        anchors.right: root.right
        anchors.rightMargin: 15 * resizeAspectRatio
        anchors.verticalCenter: root.verticalCenter
    }

    delegate: ItemDelegate {
        id: rowDelegate

        required property int index
        required property var modelData

        width: root.width

        background: Rectangle {
            width: rowDelegate.width
            height: rowDelegate.height
            color: root.checkedColor
        }

        contentItem: Text {
            text: root.textRole !== "" ? rowDelegate.modelData[root.textRole] : rowDelegate.modelData
            color: root.highlightedIndex === rowDelegate.index ? "white" : "#E0E1E2"
            font.family: "Ubuntu"
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            anchors.left: parent.left
            anchors.leftMargin: 15
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight

        background: Rectangle {
            radius: 5
            color: "transparent"
            clip: true
            layer.enabled: root.hovered || root.down
        }

        contentItem: ListView {
            model: root.popup.visible ? root.delegateModel : null
            interactive: false
            clip: true
            implicitHeight: contentHeight
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
