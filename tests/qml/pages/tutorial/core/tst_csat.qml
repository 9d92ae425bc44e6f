import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import VelquorTest
import TutorialTest

// The satisfaction pop-over: which survey of a feed it takes and with which texts and labels,
// the escaped question, and its three ways out through the real application controller.
TestCase {
    id: tc

    name: "PopOverCSAT"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    SignalSpy {
        id: closedSpy

        signalName: "closed"
    }

    SignalSpy {
        id: submittedSpy

        signalName: "submitted"
    }

    SignalSpy {
        id: reportSubmittedSpy

        target: AppController
        signalName: "csatReportSubmitted"
    }

    SignalSpy {
        id: reportFailedSpy

        target: AppController
        signalName: "csatReportFailed"
    }

    property var popOver: null

    function survey(id, overrides) {
        var s = {
            id: id, slug: "csat-" + id, slug_type: "csat", metadata: {},
            questions: [{
                id: 7,
                available_locales: [
                    { locale: "en_US", question_title: "How was {{game_name}}?", key_schema_fill: { body_text: "Body " + id, submit: "Send" } },
                    { locale: "pt_BR", question_title: "Como foi {{game_name}}?", key_schema_fill: { body_text: "Corpo" } }
                ],
                default_locale: { locale: "en_US", question_title: "Default {{game_name}}", key_schema_fill: {} }
            }],
            settings: [{ data_type: "scale_labels", trigger: [1, 2],
                         locales: [{ locale: "en_US", values: [{ score: 5, label: "Great" }, { score: 1, label: "Bad" }, { score: 3, label: "Okay" }] },
                                   { locale: "es_ES", values: [{ score: 1, label: "Malo" }] }] }]
        };
        for (var key in overrides || {})
            s[key] = overrides[key];
        return s;
    }

    function feed(surveys) {
        return JSON.stringify({ data: { results: surveys } });
    }

    function init() {
        AppController.applicationLanguage = "en_US";
        popOver = harness.create("qrc:/qt/qml/velquor/content/views/Shared/PopOverCSAT.qml",
                                 { appId: 12, appName: "Orbit <League>", connectionId: "c-1", mainContext: harness });
        verify(popOver !== null);
        closedSpy.target = popOver;
        submittedSpy.target = popOver;
        closedSpy.clear();
        submittedSpy.clear();
        reportSubmittedSpy.clear();
        reportFailedSpy.clear();
    }

    function cleanup() {
        popOver.destroy();
        popOver = null;
    }

    // Each row: a feed and the survey the pop-over takes from it (-1: none), with its labels.
    function test_survey_selection_data() {
        return [
            { tag: "two visible: the first", feed: [survey(1), survey(2)], id: 1, labels: ["Bad", "Okay", "Great"] },
            { tag: "audience excluded", feed: [survey(1, { metadata: { country: ["XX"] } }), survey(2)], id: 2, labels: ["Bad", "Okay", "Great"] },
            { tag: "not a csat survey", feed: [survey(1, { slug_type: "nps" }), survey(3)], id: 3, labels: ["Bad", "Okay", "Great"] },
            // A rule of another shape than its own places no condition, as for the close-time
            // survey and the banners: the survey is for everybody.
            { tag: "a null rule", feed: [survey(1, { metadata: { plan: null } }), survey(4)], id: 1, labels: ["Bad", "Okay", "Great"] },
            { tag: "an object rule", feed: [survey(1, { metadata: { country: { a: 1 } } }), survey(5)], id: 1, labels: ["Bad", "Okay", "Great"] },
            { tag: "one country as a text", feed: [survey(1, { metadata: { country: "XX" } }), survey(5)], id: 1, labels: ["Bad", "Okay", "Great"] },
            { tag: "a flag as a text", feed: [survey(1, { metadata: { onboarding_done: "yes" } }), survey(5)], id: 1, labels: ["Bad", "Okay", "Great"] },
            { tag: "no csat survey", feed: [survey(1, { slug_type: "nps" })], id: -1, labels: [] },
            { tag: "not JSON", text: "{data: [", id: -1, labels: [] },
            { tag: "no results", text: "{\"data\": {}}", id: -1, labels: [] }
        ];
    }

    function test_survey_selection(data) {
        if (data.text === "{data: [")
            ignoreWarning(new RegExp("\\[PopOverCSAT\\] survey feed is not JSON"));
        popOver.survey.parseFeed(data.text !== undefined ? data.text : feed(data.feed));
        compare(popOver.survey.surveyId, data.id);
        compare(popOver.survey.scoreLabels, data.labels);
        if (data.feed) {
            // The window's close-time survey reads the same rules the same way.
            var chosen = data.feed.filter(function (s) { return s.id === data.id; })[0];
            if (chosen)
                verify(VisibilityUtils.isVisible(chosen.metadata, { country: "BR", onboardingDone: false }), data.tag);
        }
    }

    // The scale's values as the service may send them: a value without its label gets a button
    // without words, a null value none; the parse goes through to its viewed report either way.
    function test_scale_values_as_sent_data() {
        return [
            { tag: "a value without its label", values: [{ score: 2 }, { score: 1, label: "Bad" }, { score: 3, label: "Good" }],
              labels: ["Bad", "", "Good"] },
            { tag: "a null value", values: [{ score: 2, label: "Okay" }, null, { score: 1, label: "Bad" }],
              labels: ["Bad", "Okay"] },
            { tag: "a label that is no text", values: [{ score: 1, label: 7 }, { score: 2, label: null }],
              labels: ["7", ""] }
        ];
    }

    function test_scale_values_as_sent(data) {
        TutorialTest.clear();
        var s = survey(9);
        s.settings = [{ data_type: "scale_labels", trigger: [], locales: [{ locale: "en_US", values: data.values }] }];
        popOver.survey.parseFeed(feed([s]));
        compare(popOver.survey.scoreLabels, data.labels);
        var viewed = TutorialTest.trackedEvents(TrackReasons.RCM_SURVEY_MODAL_CONTENT_VIEWED);
        compare(viewed.length, 1, "the viewed report");
        compare(viewed[0].survey_id, 9);
        wait(50);
        verify(VelquorTest.visibleTexts(harness).indexOf("undefined") < 0, "no button reads undefined");
    }

    // Each row: the language and the texts it gets.
    function test_locale_fallback_data() {
        return [
            { tag: "own language", language: "pt_BR", title: "Como foi {{game_name}}?", body: "Corpo", labels: ["Bad", "Okay", "Great"] },
            { tag: "default locale", language: "vi_VN", title: "Default {{game_name}}", body: "", labels: ["Bad", "Okay", "Great"] },
            { tag: "own labels", language: "es_ES", title: "Default {{game_name}}", body: "", labels: ["Malo"] }
        ];
    }

    function test_locale_fallback(data) {
        AppController.applicationLanguage = data.language;
        popOver.survey.parseFeed(feed([survey(1)]));
        compare(popOver.survey.questionTemplate, data.title);
        compare(popOver.survey.bodyText, data.body);
        compare(popOver.survey.scoreLabels, data.labels);
    }

    function test_locale_resolution_without_titles() {
        compare(SurveyLocale.resolveLocaleData(null, "en_US"), null);
        compare(SurveyLocale.resolveLocaleData({ available_locales: [{ locale: "en_US", question_title: "" }] }, "en_US"), null);
        compare(SurveyLocale.resolveLocaleData({ available_locales: [{ locale: "ru_RU", question_title: "T" }], default_locale: null }, "en_US").locale, "ru_RU");
    }

    // The service's title and the game name are shown as written; only the name is bold.
    function test_question_is_escaped_and_only_the_name_bold() {
        var hostile = survey(1);
        hostile.questions[0].available_locales[0].question_title = "<img src=\"file:///etc/hostname\"><a href=\"javascript:x\">Rate</a> {{game_name}} {{game_name}}";
        popOver.survey.parseFeed(feed([hostile]));
        compare(popOver.survey.questionText,
                "&lt;img src=&quot;file:///etc/hostname&quot;&gt;&lt;a href=&quot;javascript:x&quot;&gt;Rate&lt;/a&gt; <b>Orbit &lt;League&gt;</b> {{game_name}}");
        compare(findChild(popOver, "csatTitle").textFormat, Text.StyledText);
        compare(findChild(popOver, "csatBody").textFormat, Text.PlainText);
    }

    function test_required_comment_scores_hold_submit() {
        popOver.survey.parseFeed(feed([survey(1)]));
        popOver.survey.feedbackVisible = true;
        var submit = findChild(popOver, "csatSubmit");
        verify(!submit.enabled);
        findChild(popOver, "csatRating").scoreSelected(2);
        verify(popOver.survey.requiresComment);
        verify(!submit.enabled);
        findChild(popOver, "csatFeedback").text = "   ";
        verify(!submit.enabled);
        findChild(popOver, "csatFeedback").text = " ok ";
        verify(submit.enabled);
        findChild(popOver, "csatRating").scoreSelected(3);
        findChild(popOver, "csatFeedback").text = "";
        verify(submit.enabled, "score 3 needs no comment");
    }

    function test_submit_reaches_the_controller() {
        popOver.survey.parseFeed(feed([survey(1)]));
        findChild(popOver, "csatRating").scoreSelected(3);
        popOver.survey.submit();
        compare(reportSubmittedSpy.count + reportFailedSpy.count, 1, "the controller answered inside the call");
        if (reportSubmittedSpy.count === 1) {
            compare(submittedSpy.count, 1);
            compare(submittedSpy.signalArguments[0][0], 3);
            compare(closedSpy.count, 1);
        } else {
            compare(closedSpy.count, 0);
            verify(!popOver.survey.isSubmitting);
        }
    }

    function test_close_skips_or_dismisses_data() {
        return [{ tag: "dismiss", tick: false }, { tag: "don't show again", tick: true }];
    }

    function test_close_skips_or_dismisses(data) {
        popOver.survey.parseFeed(feed([survey(1)]));
        if (data.tick)
            mouseClick(findChild(popOver, "csatDontShowAgainLabel"));
        compare(findChild(popOver, "csatDontShowAgain").checked, data.tick);
        mouseClick(findChild(popOver, "csatClose"));
        compare(closedSpy.count, 1);
        compare(submittedSpy.count, 0);
    }

    function snackbarShown(name) {
        var data = Snackbar.data;
        for (var i = 0; i < data.length; ++i) {
            if (data[i].entries !== undefined)
                return data[i].entries[name] !== undefined;
        }
        return false;
    }

    function snackbarEntry(name) {
        var data = Snackbar.data;
        for (var i = 0; i < data.length; ++i) {
            if (data[i].entries !== undefined)
                return data[i].entries[name];
        }
        return undefined;
    }

    function test_failed_report_warns_and_enables_the_button() {
        popOver.survey.parseFeed(feed([survey(1)]));
        findChild(popOver, "csatRating").scoreSelected(4);
        popOver.survey.isSubmitting = true;
        AppController.csatReportFailed("HTTP 503: survey events paused");
        verify(!popOver.survey.isSubmitting);
        verify(findChild(popOver, "csatSubmit").enabled);
        verify(snackbarShown("csat-feedback-failed"));
        // The service's words, after the page's own.
        var entry = tc.snackbarEntry("csat-feedback-failed");
        compare(entry.title, "Feedback not sent");
        compare(entry.supportText, "Your answer could not be sent: HTTP 503: survey events paused");
        compare(closedSpy.count, 0);
    }

    function test_height_is_clamped_data() {
        return [{ tag: "loading", loading: true, height: 130 }, { tag: "content", loading: false, height: -1 }];
    }

    function test_height_is_clamped(data) {
        popOver.survey.parseFeed(feed([survey(1)]));
        popOver.survey.isLoading = data.loading;
        var item = findChild(popOver, "csatPopover");
        if (data.height > 0) {
            tryCompare(item, "height", data.height, 5000);
        } else {
            tryVerify(function () { return item.height >= 130 && item.height <= 432; }, 5000);
        }
    }
}
