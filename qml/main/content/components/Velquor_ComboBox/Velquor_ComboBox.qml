import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// General drop-down selector. Besides the index it keeps `selectedId`, the current row's
// `valueRole` field: a page binds it to a setting, the box turns every change of it into the
// matching row and every pick of the user into a new identifier.
ComboBox {
    id: root

    property color backgroundColor: "#191D24"
    property color checkedColor: root.backgroundColor
    property color selectedColor: "#242933"
    property color textColor: "#E0E1E2"
    property string iconText: ""
    property bool showIcon: root.iconText !== ""
    property int customSpacing: 8
    property bool showValueInButton: false
    property bool showCheckmark: true
    property string selectedId: ""
    // The weight of the texts, of the box and of its list. The language pickers take Font.Medium:
    // this system's faces for Cyrillic and Arabic have only regular and bold cuts, and at 600 the
    // names in those scripts drew bold beside the others.
    property int textWeight: 600
    // Caption some pages pass; the box does not draw it.
    property string topText: ""
    // Whether the list shows, as the list reports it: reading `popup` makes the list with its
    // view and transitions, and most boxes of a page are never opened.
    property bool _listShown: false

    function _selectFromId() {
        if (root.valueRole === "" || root.selectedId === "")
            return;
        root.currentIndex = root.indexOfValue(root.selectedId);
    }

    // A pick of the entry already shown changes nothing: assigning the same identifier would
    // only end the page's binding of `selectedId`, and the box would stop following its setting.
    onActivated: {
        if (root.valueRole === "")
            return;
        const id = String(root.model[root.currentIndex][root.valueRole]);
        if (id !== root.selectedId)
            root.selectedId = id;
    }
    onSelectedIdChanged: root._selectFromId()
    Component.onCompleted: root._selectFromId()

    background: Rectangle {
        width: root.width
        implicitHeight: root.height
        radius: 5
        color: !root.enabled ? root.checkedColor
                             : root.hovered ? "#242933"
                                            : root.down ? Qt.darker(root.checkedColor, 1.2)
                                                        : root.checkedColor
        layer.enabled: root.hovered || root.down
    }

    contentItem: Row {
        anchors.fill: parent
        leftPadding: root.showIcon ? 16 : 20
        spacing: root.customSpacing

        Text {
            objectName: "icon"
            width: 24
            height: 24
            visible: root.showIcon
            text: root.iconText
            color: root.textColor
            verticalAlignment: Text.AlignVCenter
            font.pixelSize: 16
            font.family: main.fontAwesome
            anchors.verticalCenter: parent.verticalCenter
        }

        Text {
            id: displayText

            objectName: "displayText"
            width: parent.width - (root.showIcon ? 16 + 24 + root.customSpacing : 20) - 36
            text: root.showValueInButton && root.valueRole !== ""
                  ? (root.currentIndex < 0 ? "" : String(root.model[root.currentIndex][root.valueRole]))
                  : root.displayText
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            color: root.textColor
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: root.textWeight
            anchors.verticalCenter: parent.verticalCenter

            HoverHandler {
                id: displayTextHoverHandler

                enabled: displayText.truncated
                cursorShape: Qt.PointingHandCursor
            }

            // Made the first time a truncated text is hovered: most boxes' texts fit.
            Loader {
                active: displayTextHoverHandler.hovered || status === Loader.Ready

                sourceComponent: VelquorToolTip {
                    objectName: "truncationToolTip"
                    parent: displayText
                    title: displayText.text
                    visible: displayTextHoverHandler.hovered && displayText.truncated
                    y: -implicitHeight - 20
                }
            }
        }
    }

    delegate: ItemDelegate {
        id: rowDelegate

        required property int index
        required property var modelData

        width: root.width

        background: Rectangle {
            width: rowDelegate.width
            height: rowDelegate.height
            color: root.highlightedIndex === rowDelegate.index ? root.selectedColor
                                                                : root.backgroundColor
        }

        contentItem: RowLayout {
            spacing: 10
            anchors.centerIn: parent

            Text {
                text: root.textRole !== "" ? rowDelegate.modelData[root.textRole]
                                           : rowDelegate.modelData
                color: root.textColor
                elide: Text.ElideRight
                verticalAlignment: Text.AlignVCenter
                Layout.alignment: Qt.AlignVCenter
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: root.textWeight
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                objectName: "checkmark"
                text: "\uf00c"
                font.family: main.fontAwesome
                font.pixelSize: 14
                color: root.textColor
                Layout.alignment: Qt.AlignVCenter
                visible: root.showCheckmark && root.currentIndex === rowDelegate.index
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    indicator: Text {
        id: chevron

        objectName: "chevron"
        text: "\uf078"
        font.family: main.fontAwesome
        font.pixelSize: 16
        color: root.textColor
        anchors.right: root.right
        anchors.rightMargin: 15
        anchors.verticalCenter: root.verticalCenter
        transformOrigin: Item.Center
        rotation: root._listShown ? 180 : 0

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
        implicitHeight: contentItem.implicitHeight
        padding: 0
        transformOrigin: Item.Top

        onVisibleChanged: root._listShown = visible

        background: Rectangle {
            radius: 5
            color: root.backgroundColor
            clip: true
            layer.enabled: root.hovered || root.down
        }

        contentItem: ListView {
            clip: true
            interactive: false
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
            currentIndex: root.highlightedIndex

            ScrollIndicator.vertical: ScrollIndicator {}
        }

        enter: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 120 }
                NumberAnimation { property: "scale"; from: 0.95; to: 1; duration: 120 }
                NumberAnimation {
                    property: "y"
                    from: root.height + 2
                    to: root.height + 8
                    duration: 120
                    easing.type: Easing.OutCubic
                }
            }
        }

        exit: Transition {
            ParallelAnimation {
                NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 80; easing.type: Easing.InCubic }
                NumberAnimation { property: "scale"; from: 1; to: 0.98; duration: 80; easing.type: Easing.InCubic }
            }
        }
    }

    HoverHandler {
        enabled: root.enabled
        cursorShape: Qt.PointingHandCursor
    }
}
