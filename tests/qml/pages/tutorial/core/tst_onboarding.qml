import QtQuick
import QtTest
import VelquorFrames
import Velquor.LayeringSystem
import velquor
import TutorialTest

// The first-start onboarding over the real application controller: its two endings, the stored
// survey, the language picker and the pages' language rules.
TestCase {
    id: tc

    name: "Onboarding"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    property var modal: null

    function init() {
        AppController.generalOnboardingState = AppController.NotShown;
        AppController.generalOnboardingCreateAccountClicked = false;
        AppController.generalOnboardingSurvey = "";
        AppController.applicationLanguage = "en_US";
        TutorialTest.clear();
        harness.onboardingLoader.active = true;
        modal = harness.onboardingLoader.item;
        verify(modal !== null);
        Frames.waitForFrame(modal);
    }

    function cleanup() {
        harness.onboardingLoader.active = false;
        AppController.applicationLanguage = "en_US";
    }

    function item(name) {
        return findChild(modal, name);
    }

    // The later pages' pictures are not read while the modal is being made: the window's next
    // frame, or a later page asked for before it, lets them load.
    function test_later_pictures_wait_for_a_frame_or_their_page_data() {
        return [
            { tag: "first frame", index: 0, wantedAtOnce: false },
            { tag: "second page asked for", index: 1, wantedAtOnce: true },
            { tag: "third page asked for", index: 2, wantedAtOnce: true }
        ];
    }

    function test_later_pictures_wait_for_a_frame_or_their_page(data) {
        harness.onboardingLoader.active = false;
        harness.onboardingLoader.active = true;
        modal = harness.onboardingLoader.item;
        verify(modal !== null);
        compare(item("onboardingSecondPage").status, Image.Null);
        compare(item("onboardingThirdPage").status, Image.Null);
        modal.currentIndex = data.index;
        compare(modal.laterPagesWanted, data.wantedAtOnce);
        tryVerify(function () {
            return item("onboardingSecondPage").status === Image.Ready && item("onboardingThirdPage").status === Image.Ready;
        }, 30000, "both pictures read");
        verify(String(item("onboardingSecondPage").source).indexOf("secondPage.png") >= 0);
        verify(String(item("onboardingThirdPage").source).indexOf("thirdPage.png") >= 0);
    }

    // What a first start shows first: the first page's whole picture is there as the modal is
    // made, every time it is made (the first time from the picture decoded ahead), so that the
    // window's first frame shows it and nothing pops in after.
    function test_first_picture_is_there_as_the_modal_is_made() {
        for (let round = 0; round < 3; ++round) {
            harness.onboardingLoader.active = false;
            harness.onboardingLoader.active = true;
            modal = harness.onboardingLoader.item;
            verify(modal !== null);
            const page = item("onboardingFirstPage");
            compare(page.status, Image.Ready, "round " + round);
            compare(page.sourceSize, Qt.size(1440, 810), "round " + round);
        }
    }

    // The enumeration reads in both forms and stores the same value.
    function test_onboarding_state_reads_qualified_and_unqualified() {
        compare(AppController.OnboardingState.SurveyDone, AppController.SurveyDone);
        compare(AppController.OnboardingState.NotShown, 0);
        AppController.generalOnboardingState = AppController.OnboardingState.SurveySent;
        compare(AppController.generalOnboardingState, AppController.SurveySent);
    }

    function test_survey_answers_data() {
        return [
            { tag: "none", click: [], json: '{"lowFPS":false,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":false}' },
            { tag: "some", click: ["lowFPSButton", "highPingButton", "highPingButton", "unstableConnectionButton"],
              json: '{"lowFPS":true,"optimizeServerRoutes":false,"slowPerformance":false,"highPing":false,"lowestLatency":false,"unstableConnection":true}' },
            { tag: "all", click: ["lowFPSButton", "optimizeServerRoutesButton", "slowPerformanceButton", "highPingButton",
                                  "lowestLatencyButton", "unstableConnectionButton"],
              json: '{"lowFPS":true,"optimizeServerRoutes":true,"slowPerformance":true,"highPing":true,"lowestLatency":true,"unstableConnection":true}' }
        ];
    }

    // "Login" stores the answers and marks the onboarding done.
    function test_survey_answers(data) {
        mouseClick(item("onboardingNext"));
        mouseClick(item("onboardingNext"));
        compare(modal.currentIndex, 2);
        Frames.waitForFrame(modal);
        for (var i = 0; i < data.click.length; ++i)
            mouseClick(item(data.click[i]));
        mouseClick(item("onboardingNext"));
        compare(AppController.generalOnboardingSurvey, data.json);
        compare(AppController.generalOnboardingState, AppController.OnboardingState.SurveyDone);
        verify(!harness.onboardingLoader.active);
        compare(TutorialTest.openedUrls.length, 0);
    }

    function test_create_account_opens_the_registration_page_and_keeps_the_state() {
        mouseClick(item("onboardingDot2"));
        compare(modal.currentIndex, 2);
        Frames.waitForFrame(modal);
        verify(item("onboardingCreateAccount").visible);
        mouseClick(item("slowPerformanceButton"));
        mouseClick(item("onboardingCreateAccount"));
        compare(TutorialTest.openedUrls, ["https://www.velquor.test/register?utm_source=Software_V5&utm_medium=Login"
                                          + "&utm_campaign=onboarding_register&utm_content=alwayson"]);
        verify(AppController.generalOnboardingCreateAccountClicked);
        compare(AppController.generalOnboardingState, AppController.NotShown);
        verify(AppController.generalOnboardingSurvey.indexOf('"slowPerformance":true') > 0);
        verify(!harness.onboardingLoader.active);
    }

    function test_pages_and_dots() {
        verify(!item("onboardingCreateAccount").visible);
        mouseClick(item("onboardingDot1"));
        compare(modal.currentIndex, 1);
        mouseClick(item("onboardingDot1"));
        compare(modal.currentIndex, 1);
        mouseClick(item("onboardingDot0"));
        compare(modal.currentIndex, 0);
    }

    // A code the controller refuses is not announced; one it takes is. An entry left by an earlier
    // case is marked first, so only a new announcement changes it.
    function test_language_picker_announces_only_a_taken_language() {
        var picker = item("onboardingLanguage");
        compare(picker.selectedId, "en_US");
        var entry = snackbarEntry("onboarding-language-changed");
        if (entry)
            entry.title = "untouched";
        picker.selectedId = "xx_XX";
        compare(AppController.applicationLanguage, "en_US");
        entry = snackbarEntry("onboarding-language-changed");
        verify(entry === null || entry.title === "untouched");
        picker.selectedId = "vi_VN";
        compare(AppController.applicationLanguage, "vi_VN");
        entry = snackbarEntry("onboarding-language-changed");
        verify(entry !== null);
        compare(entry.title, "Language changed");
    }

    // The suite's catalogue translates two texts into Portuguese: the modal's texts change in
    // place, and the announcement reads in the new language.
    function test_language_change_retranslates_the_modal() {
        item("onboardingLanguage").selectedId = "pt_BR";
        compare(AppController.applicationLanguage, "pt_BR");
        tryVerify(function () { return tc.visibleText(modal, "Próximo"); }, 5000, "the button is translated");
        var entry = snackbarEntry("onboarding-language-changed");
        verify(entry !== null);
        compare(entry.title, "Idioma alterado");
    }

    function visibleText(item, text) {
        if (!item)
            return false;
        if (item.text === text && item.visible)
            return true;
        var children = item.children || [];
        for (var i = 0; i < children.length; ++i) {
            if (visibleText(children[i], text))
                return true;
        }
        return false;
    }

    function snackbarEntry(name) {
        var data = Snackbar.data;
        for (var i = 0; i < data.length; ++i) {
            if (data[i].entries !== undefined)
                return data[i].entries[name] || null;
        }
        return null;
    }

    // Each row: a language and what the headlines show.
    function test_language_rules_data() {
        return [
            { tag: "en_US", code: "en_US", gameplay: true, nextLevel: true, optimized: 120 },
            { tag: "ru_RU", code: "ru_RU", gameplay: false, nextLevel: true, optimized: 70 },
            { tag: "zh_CN", code: "zh_CN", gameplay: false, nextLevel: false, optimized: 120 },
            { tag: "zh_TW", code: "zh_TW", gameplay: false, nextLevel: false, optimized: 120 },
            { tag: "vi_VN", code: "vi_VN", gameplay: true, nextLevel: true, optimized: 120 }
        ];
    }

    function test_language_rules(data) {
        AppController.applicationLanguage = data.code;
        compare(item("onboardingGameplay").visible, data.gameplay);
        compare(item("onboardingExperience").visible, data.gameplay);
        compare(item("onboardingOptimized").font.pixelSize, data.optimized);
        mouseClick(item("onboardingDot1"));
        compare(item("onboardingNextLevel").visible, data.nextLevel);
    }

    function test_survey_grid_geometry_data() {
        return [
            { tag: "regular", ratio: 1, width: 320, height: 72 },
            { tag: "compact", ratio: 0.75, width: 240, height: 54 }
        ];
    }

    function test_survey_grid_geometry(data) {
        harness.resizeAspectRatio = data.ratio;
        mouseClick(item("onboardingDot2"));
        Frames.waitForFrame(modal);
        var button = item("lowFPSButton");
        compare(button.width, data.width);
        compare(button.height, data.height);
        harness.resizeAspectRatio = 1;
    }

    function test_drag_strip_moves_the_window() {
        var strip = item("onboardingDragStrip");
        var moves = harness.systemMoves;
        mouseDrag(strip, 400, 30, 80, 20);
        verify(harness.systemMoves > moves);
    }
}
