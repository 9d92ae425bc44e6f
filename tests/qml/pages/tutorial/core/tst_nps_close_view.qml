import QtQuick
import QtTest
import velquor
import VelquorTest

// The close-time recommendation survey: what it emits for each way out, the feedback limit, and
// service texts shown as they are.
TestCase {
    id: tc

    name: "NpsCloseView"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    SignalSpy {
        id: dismissedSpy

        signalName: "dismissed"
    }

    SignalSpy {
        id: submittedSpy

        signalName: "submitted"
    }

    SignalSpy {
        id: scoreSpy

        signalName: "trackScoreSelected"
    }

    SignalSpy {
        id: feedbackSpy

        signalName: "trackFeedbackStarted"
    }

    property var view: null

    function init() {
        view = harness.create("qrc:/qt/qml/velquor/content/views/Shared/NpsCloseView.qml", {
            surveyId: 31, surveySlug: "nps-close", questionText: "How likely are you to recommend us?",
            submitText: "Send", dontShowAgainText: "Don't ask again", commentPlaceholder: "Tell us more"
        });
        verify(view !== null);
        dismissedSpy.target = view;
        submittedSpy.target = view;
        scoreSpy.target = view;
        feedbackSpy.target = view;
        dismissedSpy.clear();
        submittedSpy.clear();
        scoreSpy.clear();
        feedbackSpy.clear();
        view.show();
        verify(view.visible);
    }

    function cleanup() {
        view.destroy();
        view = null;
    }

    function item(name) {
        return findChild(view, name);
    }

    function chooseScore(score) {
        item("npsRating").scoreSelected(score);
    }

    // Each row: what the user does, then what the view emits.
    function test_ways_out_data() {
        return [
            { tag: "hide right after show", steps: ["hide"], dismissed: [[31, false]], submitted: 0 },
            { tag: "hide twice", steps: ["hide", "hide"], dismissed: [[31, false]], submitted: 0 },
            { tag: "close then hide", steps: ["close", "hide"], dismissed: [[31, false]], submitted: 0 },
            { tag: "close with the box ticked", steps: ["tick", "close"], dismissed: [[31, true]], submitted: 0 },
            { tag: "close twice", steps: ["close", "close"], dismissed: [[31, false], [31, false]], submitted: 0 },
            { tag: "submit then hide", steps: ["score", "submit", "hide"], dismissed: [], submitted: 1 },
            { tag: "submit twice", steps: ["score", "submit", "submit"], dismissed: [], submitted: 1 },
            { tag: "submit without a score", steps: ["submit"], dismissed: [], submitted: 0 }
        ];
    }

    function test_ways_out(data) {
        for (var i = 0; i < data.steps.length; ++i) {
            switch (data.steps[i]) {
            case "hide": view.hide(); break;
            case "close": mouseClick(item("npsCloseButton")); break;
            case "tick": mouseClick(item("npsDontAskAgainLabel")); break;
            case "score": chooseScore(8); break;
            case "submit": mouseClick(item("npsSubmit")); break;
            }
        }
        compare(dismissedSpy.count, data.dismissed.length);
        for (var d = 0; d < data.dismissed.length; ++d)
            compare([dismissedSpy.signalArguments[d][0], dismissedSpy.signalArguments[d][1]], data.dismissed[d]);
        compare(submittedSpy.count, data.submitted);
    }

    function test_score_opens_the_feedback_and_submits_trimmed_text() {
        chooseScore(3);
        chooseScore(9);
        compare(scoreSpy.count, 2);
        compare(scoreSpy.signalArguments[1][1], 9);
        verify(view.surveyState.isExpanded);
        var area = item("npsFeedback");
        area.text = "  fine,\nthanks \n ";
        compare(feedbackSpy.count, 1);
        compare(feedbackSpy.signalArguments[0][1], 9);
        area.text = "";
        area.text = "again";
        compare(feedbackSpy.count, 1, "once per showing");
        area.text = "  fine,\nthanks \n ";
        mouseClick(item("npsDontAskAgainLabel"));
        mouseClick(item("npsSubmit"));
        compare(submittedSpy.count, 1);
        compare(submittedSpy.signalArguments[0][0], 31);
        compare(submittedSpy.signalArguments[0][1], 9);
        compare(submittedSpy.signalArguments[0][2], "fine,\nthanks");
        compare(submittedSpy.signalArguments[0][3], true);
        verify(!item("npsSubmit").enabled, "one answer per showing");
    }

    function test_show_again_starts_over() {
        chooseScore(5);
        item("npsFeedback").text = "text";
        mouseClick(item("npsDontAskAgainLabel"));
        view.show();
        compare(view.surveyState.selectedScore, -1);
        compare(item("npsRating").selectedScore, -1);
        compare(item("npsFeedback").text, "");
        verify(!item("npsDontAskAgain").checked);
        verify(!view.surveyState.isExpanded);
        verify(!item("npsSubmit").enabled);
    }

    // Each row: the limit, what is pasted, and what the box keeps.
    function test_feedback_limit_data() {
        var pair = "\uD83D\uDE00";
        return [
            { tag: "1,200 pasted", limit: 1000, paste: "x".repeat(1200), kept: 1000, tooLong: true },
            { tag: "a surrogate pair at the cut", limit: 5, paste: "abcd" + pair + "e", kept: 4, tooLong: false },
            { tag: "a pair just inside", limit: 6, paste: "abcd" + pair + "e", kept: 6, tooLong: true },
            { tag: "limit 0", limit: 0, paste: "typed", kept: 0, tooLong: true },
            { tag: "under the limit", limit: 10, paste: "short", kept: 5, tooLong: false }
        ];
    }

    function test_feedback_limit(data) {
        view.maxFeedbackLength = data.limit;
        chooseScore(7);
        var area = item("npsFeedback");
        area.text = data.paste;
        compare(area.text.length, data.kept);
        compare(area.text, data.paste.substring(0, data.kept));
        compare(item("npsTooLong").visible, data.tooLong);
        compare(item("npsCounter").visible, !data.tooLong);
        compare(feedbackSpy.count, data.kept > 0 ? 1 : 0);
        verify(item("npsSubmit").enabled, "a text at the limit is accepted");
    }

    function test_counter_text() {
        view.maxFeedbackLength = 1000;
        chooseScore(7);
        item("npsFeedback").text = "x".repeat(999);
        compare(item("npsCounter").text, "999/1000 characters");
        item("npsFeedback").text = "x".repeat(1000);
        compare(item("npsTooLong").text, "Too long - Max 1000 characters");
    }

    // Service texts that look like markup are shown as written.
    function test_service_texts_are_plain_data() {
        return [
            { tag: "picture", text: "<img src=\"file:///etc/hostname\">Rate us" },
            { tag: "script link", text: "<a href=\"javascript:alert(1)\">click</a>" },
            { tag: "bold", text: "<b>bold</b> &amp; more" }
        ];
    }

    function test_service_texts_are_plain(data) {
        view.questionText = data.text;
        view.questionHelp = data.text;
        view.dontShowAgainText = data.text;
        view.submitText = data.text;
        var names = ["npsQuestion", "npsHelp", "npsDontAskAgainLabel"];
        for (var i = 0; i < names.length; ++i) {
            compare(item(names[i]).textFormat, Text.PlainText, names[i]);
            compare(item(names[i]).text, data.text);
        }
        compare(item("npsSubmit").contentItem.textFormat, Text.PlainText);
        compare(item("npsFeedback").textFormat, TextEdit.PlainText);
    }

    function test_content_width_follows_the_window_data() {
        return [{ tag: "wide", width: 1440, content: 612 }, { tag: "narrow", width: 500, content: 452 }];
    }

    function test_content_width_follows_the_window(data) {
        harness.width = data.width;
        tryCompare(item("npsContentArea"), "width", data.content, 5000);
        harness.width = 1440;
    }

    function test_help_line_shows_only_with_text() {
        view.questionHelp = "";
        verify(!item("npsHelp").visible);
        view.questionHelp = "0 is not at all likely";
        verify(item("npsHelp").visible);
    }

    function test_escape_leaves_the_view_open() {
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        verify(view.visible);
        compare(dismissedSpy.count, 0);
    }
}
