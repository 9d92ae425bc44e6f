import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The satisfaction survey after a game session: the service's survey for the user's audience and
// language asks for a rating of the game, an optional comment and "Don't show again", over a
// frosted copy of the window under it. Reports the answer, the skip or the dismissal to the
// application controller and tells the host through `submitted` and `closed`. The survey's texts
// come from the service: the question is escaped before the game name is set in bold into it.
Item {
    id: root

    property int appId: 0
    property string appName: ""
    property Item blurSource: null
    property var connectionId
    property var mainContext: null
    readonly property alias survey: impl

    signal closed()
    signal submitted(int score)

    implicitWidth: 612
    implicitHeight: popoverItem.height
    clip: true

    Component.onCompleted: impl.parseCsatSurveys()

    QtObject {
        id: impl

        property string bodyText: ""
        property int charLimit: 1000
        readonly property int collapsedHeight: 130
        property string commentPlaceholder: ""
        property var commentRequiredScores: []
        property bool csatShownFired: false
        property string dontShowAgainLabel: ""
        property bool dontShowAgainVisible: true
        property bool expanded: false
        property bool feedbackStarted: false
        property bool feedbackVisible: false
        property bool isLoading: false
        property bool isSubmitting: false
        readonly property int maxPopoverHeight: 432
        property int questionId: 1
        property string questionTemplate: ""
        readonly property string questionText: {
            if (impl.questionTemplate === "")
                return "";
            var template = SurveyLocale.escapeMarkup(impl.questionTemplate);
            return template.replace("{{game_name}}", function () {
                return "<b>" + SurveyLocale.escapeMarkup(root.appName) + "</b>";
            });
        }
        readonly property bool requiresComment: impl.commentRequiredScores.indexOf(impl.selectedScore) >= 0
        property var scoreLabels: []
        property int selectedScore: -1
        property string submitLabel: ""
        property int surveyId: -1
        property string surveySlug: ""
        readonly property bool canSubmit: impl.selectedScore !== -1
                                          && (!impl.feedbackVisible || !impl.requiresComment
                                              || feedbackField.text.trim().length > 0)
        readonly property var eventProperties: ({
            "survey_id": impl.surveyId,
            "survey_slug": impl.surveySlug,
            "question_id": impl.questionId,
            "connection_id": root.connectionId
        })

        function audience() {
            return {
                plan: ProfileController.plan,
                previousPlan: ProfileController.previousPlan,
                billingCycle: ProfileController.billingCycle,
                productType: ProfileController.productType,
                isAffiliate: ProfileController.affiliateId !== "0",
                country: ProfileController.country,
                trialEndTimestamp: ProfileController.trialEndTimestamp,
                onboardingDone: OnBoardingController.isOnboardingCompleted,
                nowTimestamp: Math.floor(Date.now() / 1000)
            };
        }

        function chooseSurvey(feedText) {
            var feed;
            try {
                feed = JSON.parse(feedText);
            } catch (error) {
                console.warn("[PopOverCSAT] survey feed is not JSON:", error.message);
                return null;
            }
            if (!feed || !feed.data || !Array.isArray(feed.data.results))
                return null;
            // The audience rules read as everywhere else (the close-time survey, the banners): a
            // rule of another shape than its own places no condition.
            var visible = VisibilityUtils.filterVisible(feed.data.results, impl.audience());
            for (var i = 0; i < visible.length; ++i) {
                if (visible[i] && visible[i].slug_type === "csat")
                    return visible[i];
            }
            return null;
        }

        function parseCsatSurveys() {
            impl.parseFeed(AppController.remoteNpsSurveysJson);
        }

        // Fills the survey's texts, labels and settings from the feed; what the feed does not
        // provide keeps its value.
        function parseFeed(text) {
            if (!text)
                return;
            var survey = impl.chooseSurvey(text);
            if (!survey)
                return;
            impl.surveyId = survey.id !== undefined && survey.id !== null ? survey.id : -1;
            impl.surveySlug = survey.slug ? String(survey.slug) : "";
            var question = Array.isArray(survey.questions) ? survey.questions[0] : undefined;
            if (!question)
                return;
            impl.questionId = question.id !== undefined && question.id !== null ? question.id : 1;
            var language = AppController.applicationLanguage;
            var locale = SurveyLocale.resolveLocaleData(question, language);
            if (locale) {
                var fill = locale.key_schema_fill && typeof locale.key_schema_fill === "object" ? locale.key_schema_fill : {};
                impl.questionTemplate = locale.question_title ? String(locale.question_title) : "";
                impl.bodyText = fill.body_text ? String(fill.body_text) : "";
                impl.submitLabel = fill.submit ? String(fill.submit) : "";
                impl.dontShowAgainLabel = fill.dont_show_again ? String(fill.dont_show_again) : "";
                impl.commentPlaceholder = fill.comment_placeholder ? String(fill.comment_placeholder) : "";
            }
            var settings = AppController.getSurveyResponseSettings(impl.surveyId);
            impl.feedbackVisible = settings.textFieldVisible;
            impl.charLimit = settings.responseTextFieldCharLimit;
            impl.dontShowAgainVisible = settings.dontShowAgainVisible;
            var entries = Array.isArray(survey.settings) ? survey.settings : [];
            for (var i = 0; i < entries.length; ++i) {
                var entry = entries[i];
                if (!entry || entry.data_type !== "scale_labels")
                    continue;
                impl.commentRequiredScores = Array.isArray(entry.trigger) ? entry.trigger : [];
                var locales = Array.isArray(entry.locales) ? entry.locales : [];
                var values = null;
                for (var j = 0; j < locales.length; ++j) {
                    if (locales[j] && locales[j].locale === language) {
                        values = locales[j].values;
                        break;
                    }
                }
                if (!values && locales.length > 0 && locales[0])
                    values = locales[0].values;
                if (Array.isArray(values)) {
                    // A value that is no object gets no button; one without a label a button
                    // without words.
                    impl.scoreLabels = values.filter(function (value) {
                        return value !== null && typeof value === "object";
                    }).sort(function (a, b) {
                        return Number(a.score) - Number(b.score);
                    }).map(function (value) {
                        return value.label === undefined || value.label === null ? "" : String(value.label);
                    });
                }
                break;
            }
            if (!impl.csatShownFired) {
                impl.csatShownFired = true;
                TrackManager.track(TrackReasons.RCM_SURVEY_MODAL_CONTENT_VIEWED, impl.eventProperties);
            }
        }

        function submit() {
            if (!impl.canSubmit)
                return;
            impl.isSubmitting = true;
            var comment = impl.feedbackVisible ? feedbackField.text.trim() : "";
            AppController.submitCsatResponse(impl.surveyId, impl.surveySlug, impl.questionId, impl.selectedScore,
                                             comment, root.appId, root.connectionId);
        }

        function dismiss() {
            if (dontShowAgainCheck.checked)
                AppController.skipCsatSurvey(impl.surveyId, impl.surveySlug, impl.questionId, root.appId, root.connectionId);
            else
                AppController.dismissCsatSurvey(impl.surveyId, impl.surveySlug, impl.questionId, root.appId, root.connectionId);
            root.closed();
        }
    }

    Connections {
        target: AppController

        function onRemoteNpsSurveysJsonChanged() {
            if (!impl.expanded)
                impl.parseCsatSurveys();
            impl.isLoading = false;
        }

        function onApplicationLanguageChanged() {
            if (impl.expanded)
                return;
            impl.isLoading = true;
            Qt.callLater(function () {
                impl.parseCsatSurveys();
                impl.isLoading = false;
            });
        }

        function onCsatReportSubmitted() {
            if (!impl.isSubmitting)
                return;
            root.submitted(impl.selectedScore);
            root.closed();
        }

        function onCsatReportFailed(reason) {
            if (!impl.isSubmitting)
                return;
            impl.isSubmitting = false;
            // The service's or the session's own words: the pop-over stays for another try.
            Snackbar.show("csat-feedback-failed", Snackbar.warning, qsTr("Feedback not sent"),
                          qsTr("Your answer could not be sent: %1").arg(reason));
        }
    }

    Item {
        id: popoverItem

        objectName: "csatPopover"
        width: root.implicitWidth
        height: !contentColumn.visible ? impl.collapsedHeight
                                       : Math.min(Math.max(contentColumn.implicitHeight + 32, impl.collapsedHeight), impl.maxPopoverHeight)

        Behavior on height {
            NumberAnimation { duration: 400; easing.type: Easing.OutBack }
        }

        Item {
            id: glassWrapper

            anchors.fill: parent
            clip: true

            CsatGlass {
                objectName: "csatGlass"
                anchors.fill: parent
                source: root.blurSource
                sourceRect: {
                    if (!root.blurSource)
                        return Qt.rect(0, 0, 0, 0);
                    var p = root.mapToItem(root.blurSource, 0, 0);
                    return Qt.rect(p.x, p.y, root.width, glassWrapper.height);
                }
                radius: 8
            }

            Rectangle {
                objectName: "csatTint"
                anchors.fill: parent
                radius: 8
                color: root.blurSource ? "#800B0C0F" : "#0B0C0F"
                border.width: 1
                border.color: "#242933"
            }
        }

        // The loading shimmer: a lighter band sweeping across once a second.
        Rectangle {
            objectName: "csatLoading"
            anchors.fill: parent
            radius: 8
            visible: impl.isLoading
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    color: "#111317"
                    NumberAnimation on position { from: -0.5; to: 1; duration: 1000; loops: Animation.Infinite; running: impl.isLoading; paused: running && !UserPresence.drawingAllowed }
                }
                GradientStop {
                    color: impl.isLoading ? "#313741" : "#111317"
                    NumberAnimation on position { from: -0.5; to: 1.5; duration: 1000; loops: Animation.Infinite; running: impl.isLoading; paused: running && !UserPresence.drawingAllowed }
                }
                GradientStop {
                    color: "#111317"
                    NumberAnimation on position { from: 0; to: 2; duration: 1000; loops: Animation.Infinite; running: impl.isLoading; paused: running && !UserPresence.drawingAllowed }
                }
            }
        }

        ColumnLayout {
            id: contentColumn

            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            visible: !impl.isLoading

            RowLayout {
                spacing: 12
                Layout.fillWidth: true

                Text {
                    objectName: "csatTitle"
                    text: impl.questionText
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    Layout.fillWidth: true
                    Layout.rightMargin: 8
                }

                Item {
                    Layout.preferredWidth: 28
                    Layout.preferredHeight: 28

                    Text {
                        anchors.centerIn: parent
                        text: "\uf00d"
                        font.family: root.mainContext ? root.mainContext.fontAwesome : ""
                        font.pixelSize: 16
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        color: closeMouseArea.containsMouse ? "#EBECED" : "#878D97"
                    }

                    MouseArea {
                        id: closeMouseArea

                        objectName: "csatClose"
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: impl.dismiss()
                    }
                }
            }

            Text {
                objectName: "csatBody"
                text: impl.bodyText
                textFormat: Text.PlainText
                visible: impl.bodyText.length > 0
                wrapMode: Text.Wrap
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 13
                Layout.fillWidth: true
            }

            VQCSATRating {
                id: csatRating

                objectName: "csatRating"
                labels: impl.scoreLabels
                Layout.fillWidth: true
                onScoreSelected: score => {
                    impl.selectedScore = score;
                    impl.expanded = true;
                    TrackManager.track(TrackReasons.RCM_SURVEY_SCORE_CLICKED, impl.eventProperties);
                }
            }

            VQTextArea {
                id: feedbackField

                objectName: "csatFeedback"
                visible: impl.expanded && impl.feedbackVisible
                labelText: impl.commentPlaceholder !== "" ? impl.commentPlaceholder : qsTr("Leave your comment here...")
                maxCharsAllowed: impl.charLimit
                required: impl.requiresComment
                showCharCount: true
                charCountSuffix: "characters"
                blurSource: root.blurSource
                Layout.fillWidth: true
                onTextChanged: {
                    if (!impl.feedbackStarted && feedbackField.text.length > 0) {
                        impl.feedbackStarted = true;
                        TrackManager.track(TrackReasons.RCM_SURVEY_RESPONSE_FIELD_USED, impl.eventProperties);
                    }
                }
            }

            RowLayout {
                spacing: 12
                Layout.fillWidth: true

                CheckBoxComponent {
                    id: dontShowAgainCheck

                    objectName: "csatDontShowAgain"
                    visible: impl.dontShowAgainVisible
                    rectWidth: 16
                    rectHeight: 16
                    autoToggle: true
                }

                Text {
                    objectName: "csatDontShowAgainLabel"
                    visible: impl.dontShowAgainVisible
                    text: impl.dontShowAgainLabel !== "" ? impl.dontShowAgainLabel : qsTr("Don't show again")
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    wrapMode: Text.WordWrap

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: dontShowAgainCheck.checked = !dontShowAgainCheck.checked
                    }
                }

                Item {
                    Layout.fillWidth: true
                }

                Item {
                    id: submitWrapper

                    implicitWidth: submitButton.implicitWidth
                    implicitHeight: submitButton.implicitHeight

                    VQPrimaryButton {
                        id: submitButton

                        objectName: "csatSubmit"
                        anchors.fill: parent
                        text: impl.submitLabel !== "" ? impl.submitLabel : qsTr("Submit")
                        loading: impl.isSubmitting
                        enabled: impl.canSubmit && !impl.isSubmitting
                        onClicked: impl.submit()
                    }

                    VelquorToolTip {
                        title: qsTr("Please type your comment in the field.")
                        hoverTarget: submitWrapper
                        showTooltip: !impl.canSubmit && impl.feedbackVisible && impl.requiresComment && !impl.isSubmitting
                    }
                }
            }
        }
    }

    // The frosted backdrop: the part of `source` under the pop-over, blurred and cut to rounded
    // corners. Kept in one place so that a later toolkit's blur effect can take its place.
    component CsatGlass: Item {
        id: glass

        property Item source: null
        property rect sourceRect: Qt.rect(0, 0, 0, 0)
        property real radius: 8

        ShaderEffectSource {
            id: blurBackground

            objectName: "csatBlurCapture"
            anchors.fill: parent
            visible: false
            sourceItem: glass.source
            sourceRect: glass.sourceRect
            // A blurred picture loses nothing at a quarter of the size, and costs a sixteenth.
            textureSize: Qt.size(Math.max(1, Math.ceil(glass.width / 4)), Math.max(1, Math.ceil(glass.height / 4)))
        }

        FastBlurComponent {
            objectName: "csatBlur"
            anchors.fill: parent
            source: blurBackground
            radius: 16
            // Where no blur is drawn, the page under the pop-over is dimmed instead.
            plainColor: "#CC0B0C0F"
            plainRadius: glass.radius
            visible: glass.source !== null
            layer.enabled: true
            layer.effect: OpacityMaskComponent {
                maskSource: Rectangle {
                    width: glass.width
                    height: glass.height
                    radius: glass.radius
                }
            }
        }
    }
}
