import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic as Basic
import QtQuick.Layouts
import velquor

// One-line search box: a magnifier, a borderless input with its own placeholder and a clear
// button while the box holds text.
Item {
    id: root

    property string placeholderText: ""
    property alias text: textField.text

    implicitWidth: 320
    implicitHeight: 44

    QtObject {
        id: impl

        readonly property color textColorActive: "#EBECED"
        readonly property color placeholderTextColor: "#555C68"
        readonly property color backgroundColorDefault: "#191D24"
        readonly property color backgroundColorHovered: "#242933"
        readonly property color backgroundColorFocused: "#191D24"
        readonly property color borderColorFocused: "#555C68"
        readonly property bool editingActive: textField.activeFocus
        readonly property bool deleteIconVisible: root.text !== ""
    }

    Rectangle {
        id: background

        objectName: "background"
        anchors.fill: parent
        radius: 4
        border.width: 1
        color: impl.editingActive ? impl.backgroundColorFocused
                                  : bodyMs.containsMouse ? impl.backgroundColorHovered
                                                         : impl.backgroundColorDefault
        border.color: impl.editingActive ? impl.borderColorFocused : "transparent"
    }

    MouseArea {
        id: bodyMs

        anchors.fill: parent
        hoverEnabled: true
        onClicked: textField.forceActiveFocus()
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.preferredWidth: 16
        }

        Item {
            id: icon

            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            Layout.alignment: Qt.AlignVCenter

            Image {
                anchors.centerIn: parent
                source: "qrc:/qt/qml/velquor/content/assets/images/icons/search.svg"
            }
        }

        Item {
            Layout.preferredWidth: 8
        }

        TextField {
            id: textField

            objectName: "input"
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            leftPadding: 0
            rightPadding: 0
            leftInset: 0
            rightInset: 0
            background: null
            hoverEnabled: false
            selectByMouse: false
            activeFocusOnPress: true
            placeholderText: ""
            color: impl.textColorActive
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400

            Keys.onEscapePressed: function(event) {
                root.forceActiveFocus();
                event.accepted = true;
            }

            Text {
                objectName: "placeholder"
                text: root.placeholderText
                color: impl.placeholderTextColor
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: !impl.editingActive && root.text === ""
            }
        }

        Item {
            Layout.preferredWidth: 8
            visible: impl.deleteIconVisible
        }

        Basic.Button {
            id: deleteIcon

            objectName: "clearButton"
            visible: impl.deleteIconVisible
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            padding: 0
            background: null
            hoverEnabled: false
            icon.source: "qrc:/qt/qml/velquor/content/assets/images/icons/xmark.svg"
            icon.width: 10
            icon.height: 10
            icon.color: deleteButtonHover.hovered ? impl.textColorActive : "#878D97"
            onClicked: textField.clear()

            HoverHandler {
                id: deleteButtonHover

                cursorShape: Qt.PointingHandCursor
            }
        }

        Item {
            Layout.preferredWidth: 16
        }
    }
}
