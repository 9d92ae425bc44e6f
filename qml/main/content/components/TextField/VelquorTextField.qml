import QtQuick
import QtQuick.Controls.Basic
import velquor

// Single-line input with a floating label, an optional unit at the right, validation of the
// trimmed text (a regular expression, or `required`) after a debounce, and a one-line error text
// under the field whose whole message a tooltip shows when the line is cut.
TextField {
    id: root

    required property string labelText
    property color bgDefault: "#191D24"
    property color bgHover: "#242933"
    property color bgDisabled: "#313741"
    property int debounceMs: 400
    property var validatorRegex: null
    property bool required: false
    property bool valid: false
    property bool error: false
    property string errorMessage: ""
    property real errorTextWidth: root.width
    property string unity: ""

    readonly property bool _raised: root.activeFocus || root.text.length > 0

    signal validationChanged(bool valid)

    function validateNow() {
        const trimmed = root.text.trim();
        if (root.validatorRegex) {
            root.valid = root.validatorRegex.test(trimmed);
            root.error = !root.valid;
        } else {
            root.valid = root.required ? trimmed.length > 0 : true;
            root.error = root.required && !root.valid;
        }
        root.validationChanged(root.valid);
    }

    implicitWidth: 200
    implicitHeight: 48
    font.family: "Ubuntu"
    font.pixelSize: 14
    color: root.enabled ? "#EBECED" : "#6B7280"
    verticalAlignment: TextInput.AlignVCenter
    topPadding: root._raised ? 16 : 0
    rightPadding: unityLabel.visible ? unityLabel.width + 24 : 12

    onTextChanged: validateTimer.restart()
    onEditingFinished: root.validateNow()

    background: Rectangle {
        radius: 6
        color: !root.enabled ? root.bgDisabled
                             : root.activeFocus ? root.bgDefault
                                                : hoverHandler.hovered ? root.bgHover : root.bgDefault
        border.width: root.activeFocus || root.error ? 1 : 0
        border.color: root.error ? "#EB8322" : root.activeFocus ? "#555C68" : "transparent"

        Text {
            objectName: "floatingLabel"
            text: root.labelText
            font.family: "Ubuntu"
            font.pixelSize: root._raised ? 10 : 14
            color: !root.enabled ? "#555C68"
                                 : root.activeFocus ? "#9AA3AF"
                                                    : root.text.length > 0 ? "#555C68" : "#6B7280"
            anchors.left: parent.left
            anchors.leftMargin: 12
            anchors.top: parent.top
            anchors.topMargin: root._raised ? 6 : Math.max(0, (root.height - 14) / 2)

            Behavior on anchors.topMargin {
                NumberAnimation {
                    duration: 120
                }
            }

            Behavior on font.pixelSize {
                NumberAnimation {
                    duration: 120
                }
            }

            Behavior on color {
                ColorAnimation {
                    duration: 120
                }
            }
        }

        Text {
            id: unityLabel

            objectName: "unityLabel"
            text: root.unity
            visible: root.unity !== ""
            font.family: "Ubuntu"
            font.pixelSize: 12
            color: root.enabled ? "#9AA3AF" : "#6B7280"
            anchors.right: parent.right
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
        }

        HoverHandler {
            id: hoverHandler

            cursorShape: root.enabled ? Qt.IBeamCursor : Qt.ArrowCursor
        }
    }

    Timer {
        id: validateTimer

        objectName: "validateTimer"
        interval: root.debounceMs
        repeat: false
        onTriggered: root.validateNow()
    }

    Text {
        id: errorText

        objectName: "errorText"
        anchors.top: root.bottom
        anchors.topMargin: 4
        width: root.errorTextWidth
        text: root.errorMessage
        visible: root.error
        color: "#EB8322"
        font.pixelSize: 12
        leftPadding: 0
        elide: Text.ElideRight

        HoverHandler {
            id: errorHover
        }

        VelquorToolTip {
            objectName: "errorToolTip"
            title: errorText.text
            visible: errorHover.hovered && errorText.truncated
        }
    }
}
