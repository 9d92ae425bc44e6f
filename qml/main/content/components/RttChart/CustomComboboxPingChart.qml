import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Chooses how much history a latency chart shows: the last 1, 5, 15 or 30 minutes. The choice,
// a number of minutes, goes into `visibleDatapoints` of the chart controller in scope
// (`controller`).
ComboBox {
    id: root

    width: 122
    height: 36
    textRole: "label"
    valueRole: "value"

    // Whether the list shows, as the list reports it: reading `popup` makes the list with its
    // view, and the chart is made with the page while its list rarely opens.
    property bool _listShown: false

    onCurrentValueChanged: controller.visibleDatapoints = root.currentValue

    model: ListModel {
        ListElement { value: 1; label: qsTr("1 min") }
        ListElement { value: 5; label: qsTr("5 min") }
        ListElement { value: 15; label: qsTr("15 min") }
        ListElement { value: 30; label: qsTr("30 min") }
    }

    background: Rectangle {
        radius: 5
        implicitWidth: 102
        implicitHeight: parent.height
        color: root.down ? Qt.darker("#191D24", 1.2) : "#191D24"
    }

    contentItem: Item {
        height: root.background.height

        Text {
            id: textCombo

            objectName: "displayText"
            text: root.displayText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 14
            anchors.left: parent.left
            anchors.leftMargin: 14
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    indicator: Text {
        id: indicator

        objectName: "chevron"
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 14 * resizeAspectRatio
        color: root.enabled ? "#EBECED" : "#878D97"
        anchors.right: root.right
        anchors.rightMargin: 15 * resizeAspectRatio
        anchors.verticalCenter: root.verticalCenter
        rotation: root._listShown ? 180 : 0
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    popup: Popup {
        y: root.height - 1
        width: root.width
        padding: 0
        implicitHeight: contentItem.implicitHeight

        onVisibleChanged: root._listShown = visible

        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root._listShown ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }
    }

    delegate: ItemDelegate {
        id: row

        required property int index
        required property var value
        required property string label

        objectName: "timeFrameRow"
        width: root.width
        height: 48 * resizeAspectRatio

        background: Rectangle {
            width: row.width
            height: row.height
            color: root.highlightedIndex === row.index ? "#212630" : "#191D24"
        }

        contentItem: RowLayout {
            spacing: 10
            anchors.centerIn: parent

            Text {
                text: row.label
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 600
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "checkmark"
                text: "\uf00c"
                font.family: main.fontAwesome
                font.pixelSize: 20
                color: "#E0E1E2"
                Layout.alignment: Qt.AlignVCenter
                visible: row.value === root.currentValue
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }
}
