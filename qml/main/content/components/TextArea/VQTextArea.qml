import QtQuick
import QtQuick.Controls.Basic
import velquor

// Multi-line input that grows from `baseLines` to `maxLines` visible lines, cuts its text at
// `maxCharsAllowed` UTF-16 code units, can count its characters, validates like the text field
// after a debounce, and can lay a blurred, tinted copy of `blurSource` behind itself.
Item {
    id: root

    required property string labelText
    property alias text: textArea.text
    property int baseLines: 3
    property int maxLines: 14
    property int maxCharsAllowed: 2000
    property bool showCharCount: false
    property string charCountSuffix: qsTr("characters")
    property var validatorRegex: null
    property bool required: false
    property int debounceMs: 400
    property Item blurSource: null
    property string errorMessage: ""
    property bool valid: false
    property bool error: false

    signal validationChanged(bool valid)

    function validateNow() {
        const trimmed = textArea.text.trim();
        if (root.validatorRegex) {
            root.valid = root.validatorRegex.test(trimmed);
            root.error = !root.valid;
        } else {
            root.valid = root.required ? trimmed.length > 0 : true;
            root.error = root.required && !root.valid;
        }
        root.validationChanged(root.valid);
    }

    // The length a cut to `limit` code units keeps: one less when the cut would split a
    // surrogate pair, so no half of a character outside the Basic Multilingual Plane is left.
    function _cutLength(text, limit) {
        if (limit <= 0)
            return 0;
        const last = text.charCodeAt(limit - 1);
        const next = text.charCodeAt(limit);
        if (last >= 0xD800 && last <= 0xDBFF && next >= 0xDC00 && next <= 0xDFFF)
            return limit - 1;
        return limit;
    }

    implicitWidth: 200
    implicitHeight: scrollView.height + (root.error ? errorText.implicitHeight + 4
                                                    : root.showCharCount ? charCountText.implicitHeight + 4 : 0)

    QtObject {
        id: impl

        readonly property color bgDefault: "#191D24"
        readonly property color bgHover: "#242933"
        readonly property color bgDisabled: "#313741"
    }

    Timer {
        id: validateTimer

        objectName: "validateTimer"
        repeat: false
        interval: root.debounceMs
        onTriggered: root.validateNow()
    }

    FontMetrics {
        id: metrics

        font: textArea.font
    }

    Item {
        id: blurWrapper

        objectName: "blurWrapper"
        anchors.left: root.left
        anchors.right: root.right
        anchors.top: root.top
        height: scrollView.height
        clip: true
        visible: root.blurSource !== null

        ShaderEffectSource {
            id: textAreaBlurSource

            visible: false
            anchors.fill: parent
            sourceItem: root.blurSource
            sourceRect: {
                const w = blurWrapper.width;
                const h = blurWrapper.height;
                if (!root.blurSource)
                    return Qt.rect(0, 0, w, h);
                const p = blurWrapper.mapToItem(root.blurSource, 0, 0);
                return Qt.rect(p.x, p.y, w, h);
            }
        }

        FastBlurComponent {
            id: blurEffect

            anchors.fill: parent
            source: textAreaBlurSource
            radius: 64
            // Where no blur is drawn, the page under the field is dimmed instead.
            plainColor: "#CC0B0C0F"
            plainRadius: 6
            layer.enabled: true
            layer.effect: OpacityMaskComponent {
                maskSource: textAreaBlurMask
            }

            Rectangle {
                id: textAreaBlurMask

                anchors.fill: parent
                radius: 6
                visible: false
                layer.enabled: true
                layer.smooth: true
            }
        }

        Rectangle {
            objectName: "tint"
            anchors.fill: parent
            radius: 6
            color: "#1A191D24"
            border.width: 1
            border.color: "#242933"
        }
    }

    ScrollView {
        id: scrollView

        objectName: "box"
        anchors.left: root.left
        anchors.right: root.right
        anchors.top: root.top
        height: {
            const h = metrics.height;
            const n = textArea.lineCount;
            if (n <= root.baseLines)
                return root.baseLines * h + 24;
            if (n <= root.maxLines)
                return n * h + 24;
            return root.maxLines * h + 24;
        }
        clip: true
        contentWidth: scrollView.availableWidth
        ScrollBar.vertical.policy: textArea.lineCount > root.maxLines ? ScrollBar.AsNeeded
                                                                      : ScrollBar.AlwaysOff

        background: Rectangle {
            objectName: "boxBackground"
            radius: 6
            color: root.blurSource ? "transparent"
                                   : !textArea.enabled ? impl.bgDisabled
                                                       : textArea.activeFocus ? impl.bgDefault
                                                                              : hoverHandler.hovered ? impl.bgHover
                                                                                                     : impl.bgDefault
            border.width: root.blurSource ? 0 : (textArea.activeFocus || root.error) ? 1 : 0
            border.color: root.blurSource ? "transparent"
                                          : root.error ? "#EB8322"
                                                       : textArea.activeFocus ? "#555C68" : "transparent"

            HoverHandler {
                id: hoverHandler

                cursorShape: Qt.IBeamCursor
            }
        }

        TextArea {
            id: textArea

            objectName: "textArea"
            width: scrollView.availableWidth
            wrapMode: TextArea.Wrap
            textFormat: TextEdit.PlainText
            topPadding: 12
            bottomPadding: 12
            leftPadding: 12
            rightPadding: 12
            selectByMouse: true
            placeholderText: root.labelText
            placeholderTextColor: "#6B7280"
            color: textArea.enabled ? "#EBECED" : "#6B7280"
            background: null
            font.family: "Ubuntu"
            font.pixelSize: 14

            onTextChanged: {
                if (textArea.length > root.maxCharsAllowed) {
                    const cursor = textArea.cursorPosition;
                    const keep = root._cutLength(textArea.text, root.maxCharsAllowed);
                    textArea.text = textArea.text.substring(0, keep);
                    textArea.cursorPosition = Math.min(cursor, textArea.length);
                }
                validateTimer.restart();
            }
        }
    }

    Text {
        id: errorText

        objectName: "errorText"
        anchors.top: scrollView.bottom
        anchors.topMargin: 4
        width: root.width
        wrapMode: Text.Wrap
        leftPadding: 4
        color: "#EB8322"
        font.pixelSize: 12
        text: root.errorMessage
        visible: root.error
    }

    Text {
        id: charCountText

        objectName: "charCount"
        anchors.top: scrollView.bottom
        anchors.topMargin: 4
        anchors.left: root.left
        leftPadding: 4
        font.family: "Ubuntu"
        font.pixelSize: 12
        text: "%1/%2 %3".arg(textArea.length).arg(root.maxCharsAllowed).arg(root.charCountSuffix)
        color: textArea.length >= root.maxCharsAllowed ? "#EB8322" : "#878D97"
        visible: root.showCharCount && !root.error
    }
}
