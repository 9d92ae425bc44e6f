import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velquor.DesignTokens

// A search field: magnifying glass, one-line editor with placeholder, and a clear button.
Item {
    id: root

    property string placeholderText: "Search"
    property alias text: editor.text

    implicitWidth: 320
    implicitHeight: Theme.comp.inputSearch.iconBaseSize + 2 * Theme.comp.inputSearch.containerPaddingVertical

    QtObject {
        id: d

        readonly property bool clearVisible: root.text !== ""
        readonly property bool editing: editor.activeFocus
        readonly property bool hovered: area.containsMouse
        readonly property bool pressed: area.pressed

        readonly property color containerColor: (pressed || editing) ? Theme.comp.inputSearch.containerColor.focused
            : hovered ? Theme.comp.inputSearch.containerColor.hovered
            : Theme.comp.inputSearch.containerColor.adefault
        readonly property color textColor: (pressed || editing) ? Theme.comp.inputSearch.textColor.focused
            : hovered ? Theme.comp.inputSearch.textColor.hovered
            : clearVisible ? Theme.comp.inputSearch.textColor.filled
            : Theme.comp.inputSearch.textColor.adefault
        readonly property color placeholderColor: hovered ? Theme.comp.inputSearch.textColor.hovered
                                                          : Theme.comp.inputSearch.textColor.adefault
        readonly property color borderColor: (editing || clearVisible) ? Theme.comp.inputSearch.containerStrokeColor
                                                                        : "transparent"
    }

    Rectangle {
        objectName: "container"
        anchors.fill: parent
        color: d.containerColor
        radius: Theme.comp.inputSearch.containerCornerRadius
        border.width: Theme.comp.inputSearch.containerStrokeWeight
        border.color: d.borderColor
    }

    MouseArea {
        id: area

        objectName: "area"

        anchors.fill: parent
        hoverEnabled: true
        onClicked: editor.forceActiveFocus(Qt.MouseFocusReason)
    }

    RowLayout {
        anchors.fill: parent
        spacing: 0

        Item {
            Layout.preferredWidth: Theme.comp.inputSearch.containerPaddingHorizontal
        }

        VQIcon {
            Layout.alignment: Qt.AlignVCenter
            code: ThemeUtils.fromDesignIcon(Theme.comp.inputSearch.iconSearchVariant)
            color: Theme.comp.inputSearch.iconBaseColor
            family: Theme.comp.inputSearch.iconSearchFamily
            size: Theme.comp.inputSearch.iconBaseSize
        }

        Item {
            Layout.preferredWidth: Theme.comp.inputSearch.contentGap
        }

        TextField {
            id: editor

            objectName: "editor"

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            background: null
            leftPadding: 0
            rightPadding: 0
            leftInset: 0
            rightInset: 0
            hoverEnabled: false
            selectByMouse: false
            activeFocusOnPress: true
            placeholderText: ""
            color: d.textColor
            font.family: Theme.font.resolve(Theme.comp.inputSearch.textFontFamily)
            font.pixelSize: Theme.comp.inputSearch.textFontSize
            font.weight: Theme.comp.inputSearch.textFontWeight
            font.letterSpacing: Theme.comp.inputSearch.textTracking

            // Escape ends editing but keeps the text; the page never sees the key.
            Keys.onEscapePressed: event => {
                root.forceActiveFocus();
                event.accepted = true;
            }

            Text {
                objectName: "placeholder"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                visible: !editor.activeFocus && root.text === ""
                text: root.placeholderText
                color: d.placeholderColor
                font: editor.font
            }
        }

        Item {
            Layout.preferredWidth: Theme.comp.inputSearch.contentGap
            visible: d.clearVisible
        }

        MouseArea {
            id: clearButton

            objectName: "clearButton"

            Layout.preferredWidth: Theme.comp.inputSearch.iconBaseSize
            Layout.preferredHeight: Theme.comp.inputSearch.iconBaseSize
            Layout.alignment: Qt.AlignVCenter
            visible: d.clearVisible
            hoverEnabled: true
            onClicked: editor.clear()

            VQIcon {
                anchors.centerIn: parent
                code: ThemeUtils.fromDesignIcon(Theme.comp.inputSearch.iconClearVariant)
                color: d.textColor
                family: Theme.comp.inputSearch.iconClearFamily
                size: Theme.comp.inputSearch.iconBaseSize
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        Item {
            Layout.preferredWidth: Theme.comp.inputSearch.containerPaddingHorizontal
        }
    }
}
