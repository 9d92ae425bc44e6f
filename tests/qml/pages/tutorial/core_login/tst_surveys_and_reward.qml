import QtQuick
import QtTest
import velquor
import VelquorTest
import TutorialTest
import "../../../support"
import "../core"

// Over the program's core logged in to the testbed: the recommendation survey as the service
// sends it, shown with its texts as written, and the partner-provider reward of the account's
// contract, shown once and cleared by "Claim".
TestCase {
    id: tc

    name: "SurveysAndReward"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    TutorialHarness {
        id: harness
    }

    readonly property string hostileQuestion: '<img src="file:///etc/hostname"><a href="javascript:alert(1)">Rate</a> us'

    function initTestCase() {
        var feed = { data: { page: 1, page_size: 10, row_count: 1, results: [{
            id: 41, client_id: 1, slug: "nps-close", slug_type: "nps", first_published_at: 1700000000, metadata: {},
            questions: [{ id: 3, available_locales: [{ locale: "en_US", question_title: tc.hostileQuestion,
                                                       key_schema_fill: { submit: "Send <b>now</b>", dont_show_again: "Never ask" } }] }],
            settings: [{ key: "response_text_field_char_limit", value: 300 }]
        }] } };
        compare(TutorialTest.testbedPost("/testbed/surveys", JSON.stringify(feed)), 200);
        compare(TutorialTest.testbedPost("/testbed/isp-contract",
                                         JSON.stringify({ name: "FiberNet", image: "https://localhost:9/fibernet.png" })), 200);
        shell.start();
        shell.login();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_nps_view_from_the_service_survey() {
        verify(TutorialTest.refetchSurveys());
        tryVerify(function () { return AppController.getSurveyByType("nps").id === 41; }, 30000, "the survey arrived");
        var survey = AppController.getSurveyByType("nps");
        var locale = SurveyLocale.resolveLocaleData(survey.questions[0], AppController.applicationLanguage);
        verify(locale !== null);
        var settings = AppController.getSurveyResponseSettings(survey.id);
        var view = harness.create("qrc:/qt/qml/velquor/content/views/Shared/NpsCloseView.qml", {
            surveyId: survey.id, surveySlug: survey.slug, questionId: survey.questions[0].id,
            questionText: locale.question_title, submitText: locale.key_schema_fill.submit,
            dontShowAgainText: locale.key_schema_fill.dont_show_again,
            maxFeedbackLength: settings.responseTextFieldCharLimit
        });
        view.show();
        var question = findChild(view, "npsQuestion");
        compare(question.text, tc.hostileQuestion);
        compare(question.textFormat, Text.PlainText);
        compare(findChild(view, "npsSubmit").contentItem.text, "Send <b>now</b>");
        compare(view.maxFeedbackLength, 300);
        view.destroy();
    }

    // The contract of the login is new: the reward opens once; "Claim" clears it, and a later
    // home page shows nothing.
    function test_reward_shown_once_per_new_contract() {
        tryVerify(function () { return ProfileController.ispContractUpdated; }, 30000, "the login reported a new contract");
        compare(ProfileController.ispContractImageUrl, "https://localhost:9/fibernet.png");
        var modal = harness.create("qrc:/qt/qml/velquor/content/views/Shared/ISPModal.qml", { controller: ProfileController });
        tryVerify(function () { return modal.opened; }, 5000);
        compare(modal.logoSource, "image://cache/https://localhost:9/fibernet.png");
        mouseClick(findChild(modal.contentItem, "ispFindOut"));
        var claim = findChild(modal.contentItem, "ispClaim");
        tryCompare(claim, "opacity", 1, 5000);
        mouseClick(claim);
        verify(!ProfileController.ispContractUpdated);
        tryVerify(function () { return !modal.opened; }, 5000);
        modal.destroy();
        var again = harness.create("qrc:/qt/qml/velquor/content/views/Shared/ISPModal.qml", { controller: ProfileController });
        wait(100);
        verify(!again.opened);
        again.destroy();
    }

    // Ctrl+Shift+N shows the close-time survey while nothing is closing: answered or closed, it
    // leaves the program as it was, signed in on its page.
    function test_shortcut_shows_the_close_survey_and_closes_nothing() {
        verify(TutorialTest.refetchSurveys());
        tryVerify(function () { return shell.main.npsCloseSurvey && shell.main.npsCloseSurvey.id === 41; }, 30000,
                  "the survey arrived");
        // On a page without the home page's partner offer, which may open over it.
        shell.navigate("views/Profile/Profile", "Profile", undefined, true);
        var page = shell.pagesLoader.currentPage;
        VelquorTest.keyClick(shell.main, Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier);
        var loader = shell.find("npsCloseModalLoader");
        tryVerify(function () { return loader.item && loader.item.visible; }, shell.patience, "the survey shows");
        verify(shell.main.blur);
        var close = shell.findByObjectName(loader.item, "npsCloseButton");
        tryVerify(function () { return close.visible && close.width > 0; });
        shell.waitForIdle();
        mouseClick(close);
        tryVerify(function () { return !loader.active; }, shell.patience, "the survey goes");
        wait(300);
        verify(shell.main.isLogged, "still signed in");
        compare(shell.pagesLoader.currentPage, page);
        verify(!shell.main.blur);
        verify(!shell.main.overlay, "no closing cover");
        verify(shell.main.visible);
    }
}
