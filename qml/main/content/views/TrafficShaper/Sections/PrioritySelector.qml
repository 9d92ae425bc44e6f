import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TrafficShaperModel
import velquor

// The priority of one application: Primary, Secondary (the default), Custom or Blocked. The box
// shows the model's policy and reports a choice; a refused rule shows no change. Every row of the
// list has a box, so the options are the page's one list and the popup is made when the box is
// first pressed.
ComboBox {
    id: priorityBox

    required property int policy
    // The options as the page lists them: { value, label, icon, customIcon, color }, value being
    // one of TrafficShaperModel's policies.
    required property var options
    property bool initialized: false
    // The popup, once the first press has made it. Read from here rather than from `popup`: a
    // binding that reads the box's `popup` while the box is being made, the style's popup being
    // replaced by none, leaves the engine counting one object as still being made for as long as
    // it lives (Qt 6.4), and it warns of them at its end.
    property Popup madePopup: null
    // Whether the popup shows: there is no popup before the first press.
    readonly property bool popupShown: priorityBox.madePopup !== null && priorityBox.madePopup.visible

    signal chosen(int value)

    function indexForValue(val) {
        for (let i = 0; i < priorityBox.options.length; ++i) {
            if (priorityBox.options[i].value === val)
                return i;
        }
        return -1;
    }

    readonly property var selected: priorityBox.currentIndex >= 0 && priorityBox.currentIndex < priorityBox.options.length
                                    ? priorityBox.options[priorityBox.currentIndex] : null

    objectName: "priorityBox"
    Layout.preferredHeight: 36
    implicitWidth: Math.max(180, contentText.implicitWidth + (iconHolder.width > 0 ? iconHolder.width : contentText.implicitWidth)
                                 + chevron.implicitWidth + 42)
    indicator: null
    textRole: "label"
    valueRole: "value"
    model: priorityBox.options
    popup: null

    // The box shows the model's policy: set at creation and at every change the model reports.
    Component.onCompleted: {
        priorityBox.currentIndex = priorityBox.indexForValue(priorityBox.policy);
        priorityBox.initialized = true;
    }
    onPolicyChanged: priorityBox.currentIndex = priorityBox.indexForValue(priorityBox.policy)

    // A press (of the pointer or a key) opens the popup on its release: it exists by then.
    onPressedChanged: {
        if (priorityBox.pressed && priorityBox.madePopup === null) {
            priorityBox.madePopup = optionPopupComponent.createObject(priorityBox, { parent: priorityBox });
            priorityBox.popup = priorityBox.madePopup;
        }
    }

    onActivated: function (index) {
        if (!priorityBox.initialized || index < 0 || index >= priorityBox.options.length)
            return;
        const value = priorityBox.options[index].value;
        // Back to the model's policy first: an accepted rule moves the box through the model, a
        // refused one leaves it where it was (the row may be gone once the choice is reported).
        priorityBox.currentIndex = priorityBox.indexForValue(priorityBox.policy);
        if (value !== priorityBox.policy)
            priorityBox.chosen(value);
    }

    HoverHandler {
        id: contentItemHover

        enabled: priorityBox.enabled
        cursorShape: Qt.PointingHandCursor
    }

    background: Rectangle {
        implicitWidth: 102
        height: priorityBox.height
        radius: 5
        color: priorityBox.popupShown || contentItemHover.hovered ? "#191D24" : "transparent"
    }

    // Placed by anchors rather than a layout: every row of the list makes one. Glyph, label and
    // chevron sit 10 apart inside margins of 10, the chevron 12 further from the label.
    contentItem: Item {
        implicitHeight: 20

        Item {
            id: iconHolder

            visible: priorityBox.currentIndex >= 0
            x: 10
            width: iconHolder.visible ? 20 : 0
            height: 20
            anchors.verticalCenter: parent.verticalCenter

            Rectangle {
                id: iconCircleOutside

                anchors.fill: parent
                radius: width / 2
                opacity: 0.1
                color: priorityBox.selected ? priorityBox.selected.color : "transparent"
            }

            Text {
                id: contentIcon

                anchors.centerIn: parent
                text: priorityBox.selected ? priorityBox.selected.icon : ""
                color: priorityBox.selected ? priorityBox.selected.color : "#EBECED"
                font.family: priorityBox.selected && priorityBox.selected.customIcon ? main.fontAwesomeCustomVelquor : main.fontAwesome
                font.pixelSize: 10
            }
        }

        Text {
            id: contentText

            objectName: "contentText"
            anchors.left: parent.left
            anchors.leftMargin: iconHolder.visible ? 40 : 10
            anchors.right: chevron.left
            anchors.rightMargin: 32
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            text: priorityBox.displayText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: Font.Medium
        }

        Text {
            id: chevron

            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            text: "\uf078"
            color: "#E0E1E2"
            font.family: main.fontAwesome
            font.pixelSize: 12
            rotation: priorityBox.popupShown ? 180 : 0
        }
    }

    delegate: ItemDelegate {
        id: optionDelegate

        required property int index
        required property var modelData

        objectName: "priorityOption_" + index
        width: priorityBox.implicitWidth
        height: 48
        highlighted: priorityBox.highlightedIndex === index

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: 4
            color: optionDelegate.highlighted ? "#242933" : "#191D24"
        }

        contentItem: RowLayout {
            spacing: 10

            VQBadgeIcon {
                Layout.leftMargin: 4
                Layout.preferredWidth: 20
                Layout.preferredHeight: 20
                icon: optionDelegate.modelData.icon
                color: optionDelegate.modelData.color
                fontFamily: optionDelegate.modelData.customIcon ? main.fontAwesomeCustomVelquor : main.fontAwesome
            }

            Text {
                text: optionDelegate.modelData.label
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: Font.Medium
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                visible: optionDelegate.modelData.value === priorityBox.policy
                text: "\uf00c"
                color: "#E0E1E2"
                font.family: main.fontAwesome
                font.pixelSize: 16
            }
        }
    }

    Component {
        id: optionPopupComponent

        Popup {
            id: optionPopup

            y: priorityBox.height + 8
            width: priorityBox.implicitWidth
            padding: 0
            implicitHeight: optionListLoader.implicitHeight

            background: Rectangle {
                radius: 5
                color: "#191D24"
                clip: true
            }

            // The options exist only while the popup shows.
            contentItem: Loader {
                id: optionListLoader

                active: optionPopup.visible

                sourceComponent: ListView {
                    clip: true
                    interactive: true
                    implicitHeight: contentHeight
                    model: priorityBox.delegateModel
                    currentIndex: priorityBox.highlightedIndex
                    ScrollIndicator.vertical: ScrollIndicator {}
                }
            }
        }
    }
}
