import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The recommendation survey laid over the whole window when the program is closed: the question,
// a score bar, a feedback box that opens once a score is chosen, a don't-ask-again box and the
// submit button. It reports through its signals; the host records the answer and removes the view.
// Every text comes from the service and is shown as plain text.
Item {
    id: root

    property int surveyId: -1
    property string surveySlug: ""
    property int questionId: 1
    property string questionText: ""
    property string questionHelp: ""
    property int minScore: 1
    property int maxScore: 10
    property int maxFeedbackLength: 1000
    property bool textFieldVisible: true
    property string commentPlaceholder: ""
    property bool dontShowAgainVisible: true
    property string dontShowAgainText: ""
    property string submitText: ""
    property real cornerRadius: 20
    property string closeButtonIcon: "\u2715"
    property string closeButtonFontFamily: "Ubuntu"
    readonly property alias surveyState: impl

    signal dismissed(int surveyId, bool dontAskAgain)
    signal submitted(int surveyId, int score, string feedback, bool dontAskAgain)
    signal trackScoreSelected(int surveyId, int score)
    signal trackFeedbackStarted(int surveyId, int score)

    // The first `limit` UTF-16 units of `text`, one less when the cut would split a surrogate pair.
    function cutToLimit(text, limit) {
        if (limit <= 0)
            return "";
        if (text.length <= limit)
            return text;
        var end = limit;
        var last = text.charCodeAt(end - 1);
        if (last >= 0xD800 && last <= 0xDBFF)
            end -= 1;
        return text.substring(0, end);
    }

    function show() {
        root.visible = true;
        impl.feedbackStarted = false;
        impl.selectedScore = -1;
        impl.explicitActionTaken = false;
        impl.submitting = false;
        npsRating.selectedScore = -1;
        feedbackArea.text = "";
        dontAskAgainCheckbox.checked = false;
        impl.isExpanded = false;
        TrackManager.track(TrackReasons.RCM_SURVEY_MODAL_CONTENT_VIEWED, {
            "survey_id": root.surveyId,
            "survey_slug": root.surveySlug,
            "question_id": root.questionId
        });
    }

    function hide() {
        root.visible = false;
        if (!impl.explicitActionTaken) {
            impl.explicitActionTaken = true;
            root.dismissed(root.surveyId, dontAskAgainCheckbox.checked);
        }
    }

    function expandSection() {
        impl.isExpanded = true;
    }

    objectName: "npsCloseView"
    visible: false
    z: LayersManager.popupZ + 100
    anchors.fill: parent

    QtObject {
        id: impl

        readonly property color backgroundColor: "#0B0C0F"
        readonly property color textPrimaryColor: "#EBECED"
        readonly property color textSecondaryColor: "#878D97"
        readonly property color textMutedColor: "#878D97"
        readonly property color textErrorColor: "#EB8322"
        readonly property color feedbackTextColor: "#EBECED"
        readonly property color borderDefaultColor: "#313741"
        readonly property color borderFocusColor: "#555C68"
        readonly property color buttonHoverBackground: "#1A1D24"
        readonly property int buttonRadius: 4
        readonly property color submitEnabledColor: "#F52929"
        readonly property color submitHoverColor: "#EC4046"
        readonly property color submitDisabledColor: "#242933"
        readonly property int animationDurationMs: 300
        readonly property int expandAnimationDurationMs: 400
        property bool isExpanded: false
        property int selectedScore: -1
        property bool feedbackStarted: false
        property bool explicitActionTaken: false
        // Set by the first submission: one answer per showing.
        property bool submitting: false
    }

    Rectangle {
        anchors.fill: parent
        color: impl.backgroundColor
        radius: root.cornerRadius
    }

    Image {
        id: backgroundImage

        anchors.fill: parent
        source: "qrc:/qt/qml/velquor/content/assets/images/nps_background.png"
        fillMode: Image.PreserveAspectCrop
        opacity: 0.4
        visible: backgroundImage.status === Image.Ready
        layer.enabled: true
        layer.effect: OpacityMaskComponent {
            maskSource: Rectangle {
                width: backgroundImage.width
                height: backgroundImage.height
                radius: root.cornerRadius
            }
        }
    }

    Button {
        id: closeVelquorBtn

        objectName: "npsCloseButton"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 24
        anchors.rightMargin: 24
        text: qsTr("Close Velquor")
        topPadding: 10
        bottomPadding: 10
        leftPadding: 14
        rightPadding: 14
        onClicked: {
            impl.explicitActionTaken = true;
            root.dismissed(root.surveyId, dontAskAgainCheckbox.checked);
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }

        contentItem: RowLayout {
            spacing: 8

            Text {
                text: root.closeButtonIcon
                textFormat: Text.PlainText
                font.family: root.closeButtonFontFamily
                font.pixelSize: 16
                color: impl.textPrimaryColor
                verticalAlignment: Text.AlignVCenter
            }

            Text {
                text: closeVelquorBtn.text
                textFormat: Text.PlainText
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: Font.Medium
                color: impl.textPrimaryColor
                verticalAlignment: Text.AlignVCenter
            }
        }

        background: Rectangle {
            radius: impl.buttonRadius
            color: closeVelquorBtn.hovered ? impl.buttonHoverBackground : "transparent"
            border.width: 1
            border.color: closeVelquorBtn.hovered ? impl.borderFocusColor : impl.borderDefaultColor
        }
    }

    Item {
        id: contentArea

        objectName: "npsContentArea"
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 612)
        height: contentColumn.implicitHeight

        ColumnLayout {
            id: contentColumn

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            spacing: 36

            Label {
                objectName: "npsQuestion"
                text: root.questionText
                textFormat: Text.PlainText
                color: impl.textPrimaryColor
                font.family: "Ubuntu"
                font.pixelSize: 24
                font.weight: Font.Medium
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            Label {
                objectName: "npsHelp"
                text: root.questionHelp
                textFormat: Text.PlainText
                visible: root.questionHelp.length > 0
                color: impl.textSecondaryColor
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: Font.Normal
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            VQNPSRating {
                id: npsRating

                objectName: "npsRating"
                minScore: root.minScore
                maxScore: root.maxScore
                Layout.fillWidth: true
                onScoreSelected: score => {
                    impl.selectedScore = score;
                    root.trackScoreSelected(root.surveyId, score);
                    root.expandSection();
                }
            }

            ColumnLayout {
                id: expandableSection

                readonly property bool open: impl.isExpanded && root.textFieldVisible

                objectName: "npsFeedbackSection"
                spacing: 8
                clip: true
                visible: root.textFieldVisible
                opacity: open ? 1 : 0
                Layout.fillWidth: true
                Layout.preferredHeight: open ? implicitHeight : 0

                Behavior on Layout.preferredHeight {
                    NumberAnimation { duration: impl.expandAnimationDurationMs; easing.type: Easing.InOutCubic }
                }
                Behavior on opacity {
                    NumberAnimation { duration: impl.animationDurationMs; easing.type: Easing.InOutCubic }
                }

                Rectangle {
                    color: "transparent"
                    radius: 6
                    clip: true
                    border.width: 1
                    border.color: feedbackArea.activeFocus ? impl.borderFocusColor : impl.borderDefaultColor
                    Layout.fillWidth: true
                    Layout.preferredHeight: Math.max(88, Math.min(feedbackArea.contentHeight + 32, 400 * main.resizeAspectRatio))
                    Layout.maximumHeight: 400 * main.resizeAspectRatio

                    ScrollView {
                        id: feedbackScroll

                        anchors.fill: parent
                        anchors.margins: 8
                        clip: true

                        TextArea {
                            id: feedbackArea

                            objectName: "npsFeedback"
                            background: null
                            color: impl.feedbackTextColor
                            textFormat: TextEdit.PlainText
                            placeholderText: root.commentPlaceholder
                            placeholderTextColor: impl.textMutedColor
                            wrapMode: TextArea.Wrap
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            onTextChanged: {
                                if (feedbackArea.text.length > root.maxFeedbackLength) {
                                    var position = feedbackArea.cursorPosition;
                                    feedbackArea.text = root.cutToLimit(feedbackArea.text, root.maxFeedbackLength);
                                    feedbackArea.cursorPosition = Math.min(position, feedbackArea.text.length);
                                }
                                if (!impl.feedbackStarted && feedbackArea.text.length > 0) {
                                    impl.feedbackStarted = true;
                                    root.trackFeedbackStarted(root.surveyId, impl.selectedScore);
                                }
                            }
                        }
                    }
                }

                Label {
                    objectName: "npsCounter"
                    text: qsTr("%1/%2 characters").arg(feedbackArea.text.length).arg(root.maxFeedbackLength)
                    visible: feedbackArea.text.length < root.maxFeedbackLength
                    color: impl.textMutedColor
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    Layout.alignment: Qt.AlignLeft
                }

                Label {
                    objectName: "npsTooLong"
                    text: qsTr("Too long - Max %1 characters").arg(root.maxFeedbackLength)
                    visible: feedbackArea.text.length >= root.maxFeedbackLength
                    color: impl.textErrorColor
                    font.family: "Ubuntu"
                    font.pixelSize: 12
                    Layout.alignment: Qt.AlignLeft
                }
            }

            RowLayout {
                spacing: 0
                Layout.fillWidth: true

                RowLayout {
                    spacing: 8
                    visible: root.dontShowAgainVisible

                    CheckBoxComponent {
                        id: dontAskAgainCheckbox

                        objectName: "npsDontAskAgain"
                        rectWidth: 16
                        rectHeight: 16
                        autoToggle: true
                    }

                    Label {
                        objectName: "npsDontAskAgainLabel"
                        text: root.dontShowAgainText
                        textFormat: Text.PlainText
                        color: impl.textSecondaryColor
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: Font.Normal

                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: dontAskAgainCheckbox.checked = !dontAskAgainCheckbox.checked
                        }
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: submitButton

                    objectName: "npsSubmit"
                    text: root.submitText
                    topPadding: 10
                    bottomPadding: 10
                    leftPadding: 24
                    rightPadding: 24
                    enabled: !impl.submitting && impl.selectedScore >= 0
                             && feedbackArea.text.length <= root.maxFeedbackLength
                    onClicked: {
                        impl.explicitActionTaken = true;
                        impl.submitting = true;
                        root.submitted(root.surveyId, impl.selectedScore, feedbackArea.text.trim(),
                                       dontAskAgainCheckbox.checked);
                    }

                    HoverHandler {
                        id: submitButtonHover

                        cursorShape: Qt.PointingHandCursor
                    }

                    background: Rectangle {
                        radius: impl.buttonRadius
                        color: !submitButton.enabled ? impl.submitDisabledColor
                                                     : submitButtonHover.hovered ? impl.submitHoverColor : impl.submitEnabledColor
                    }

                    contentItem: Text {
                        text: submitButton.text
                        textFormat: Text.PlainText
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: Font.Medium
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: submitButton.enabled ? impl.textPrimaryColor : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                    }
                }
            }
        }
    }
}
