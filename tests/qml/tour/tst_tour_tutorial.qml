import QtQuick
import QtTest
import VelquorFrames
import velquor
import VelquorTest
import "../pages/tutorial/core"

// Pictures of the tutorial, the onboarding, the guided tour, the shared modals and the two
// surveys, drawn in the stand-in main window of the tutorial suite over its stand-in pages, under
// build/test-artifacts/pages/<tutorial|onboarding|guidedTour|modals|surveys>/.
TestCase {
    id: tc

    name: "TourTutorial"
    when: windowShown

    TutorialHarness {
        id: harness
    }

    // The stand-in pages carry nothing to see: the pictures show where each step's target is.
    Component {
        id: backdrop

        Rectangle {
            anchors.fill: parent
            color: "#111317"
            z: -1

            Repeater {
                model: 12

                Rectangle {
                    required property int index

                    x: 60 + (index % 4) * 330
                    y: 80 + Math.floor(index / 4) * 230
                    width: 300
                    height: 200
                    radius: 8
                    color: "#191D24"
                    border.color: "#242933"
                }
            }
        }
    }

    function save(page, name) {
        Frames.waitForFrame(harness.contentItem);
        wait(450);
        var path = VelquorTest.artifactsDir("pages/" + page) + "/" + name + ".png";
        verify(VelquorTest.saveWindowImage(harness, path), "saved " + path);
    }

    function saveBoth(page, name, prepare) {
        var scales = [1, 0.75];
        for (var i = 0; i < scales.length; ++i) {
            harness.resizeAspectRatio = scales[i];
            harness.width = 1440 * scales[i];
            harness.height = 810 * scales[i];
            if (prepare)
                prepare();
            save(page, name + "_r" + Math.round(scales[i] * 100));
        }
        harness.resizeAspectRatio = 1;
        harness.width = 1440;
        harness.height = 810;
    }

    function init() {
        harness.loader.reset();
        harness.isTutorialRunning = false;
        OnBoardingController.reset();
    }

    function test_1_onboarding_pages() {
        harness.onboardingLoader.active = true;
        var modal = harness.onboardingLoader.item;
        for (var page = 0; page < 3; ++page) {
            saveBoth("onboarding", "page" + (page + 1), function () { modal.currentIndex = page; });
        }
        harness.onboardingLoader.active = false;
    }

    function test_2_tutorial_steps() {
        var ftue = harness.createTutorial({ stepFiveShortInterval: 600000, stepFiveInterval: 600000 });
        var events = [null, { type: "gameSelected", game: { appId: 42, gameName: "Orbit League", gameIcon: "", category: "Shooter" } },
                      { type: "routeSelectionClicked" }, { type: "routeTypeSelected", routeType: "manual" },
                      { type: "routeSelected", serverName: "Frankfurt", serverId: 3 }, { type: "advancedOptionsViewed" }];
        for (var i = 0; i < events.length; ++i) {
            if (events[i])
                harness.loader.item.ftueEvent(events[i]);
            var name = "step" + (i + 1);
            tryVerify(function () { return ftue.currentObject && ftue.currentObject.objectName === name; }, 10000);
            var decor = backdrop.createObject(harness.loader.item);
            tryVerify(function () { return ftue.mark.width > 0; }, 5000);
            save("tutorial", name);
            decor.destroy();
        }
        ftue.exitConfirmation.open();
        save("tutorial", "exit_confirmation");
        ftue.exitConfirmation.close();
        ftue.dialog.close();
        harness.isTutorialRunning = false;
        harness.ftue = null;
        harness.overlay = false;
    }

    function test_3_start_modal() {
        saveBoth("modals", "start_tutorial", function () {
            harness.startModalLoader.active = false;
            harness.startModalLoader.active = true;
            tryVerify(function () { return harness.startModalLoader.item && harness.startModalLoader.item.opened; }, 5000);
        });
        harness.startModalLoader.item.close();
    }

    Component {
        id: contract

        QtObject {
            property bool ispContractUpdated: true
            property string ispContractImageUrl: ""
        }
    }

    function test_4_reward_modal() {
        var controller = contract.createObject(tc);
        var modal = harness.create("qrc:/qt/qml/velquor/content/views/Shared/ISPModal.qml", { controller: controller });
        tryVerify(function () { return modal.opened; }, 5000);
        save("modals", "reward_teaser");
        mouseClick(findChild(modal.contentItem, "ispFindOut"));
        tryCompare(findChild(modal.contentItem, "ispClaim"), "opacity", 1, 5000);
        save("modals", "reward_reveal");
        modal.destroy();
        controller.destroy();
    }

    function test_5_proxy_disabled_modal() {
        var modal = harness.create("qrc:/qt/qml/velquor/content/views/Shared/ModalProxyDisabled.qml");
        modal.open();
        tryVerify(function () { return modal.opened; }, 5000);
        save("modals", "proxy_disabled");
        modal.close();
        modal.destroy();
    }

    function test_6_guided_tour() {
        var states = [
            { name: "welcome", properties: {} },
            { name: "carousel", properties: { showAnimation: true } },
            { name: "finish", properties: { isFinishVariant: true, titleText: "You configured your first application!",
                                            descriptionText: "Now, all you need is to open the game and enjoy the full experience of Velquor.",
                                            headerPrimaryText: "ALL SET,", headerSecondaryText: "ENJOY!",
                                            primaryButtonText: "Add another game", secondaryButtonText: "Enjoy now" } }
        ];
        for (var i = 0; i < states.length; ++i) {
            var modal = harness.create("qrc:/qt/qml/velquor/content/components/ModalGuidedTour/ModalGuidedTour.qml", states[i].properties);
            modal.open();
            tryVerify(function () { return modal.opened; }, 5000);
            wait(1200);
            save("guidedTour", states[i].name);
            modal.close();
            modal.destroy();
        }
        var icons = harness.create("qrc:/qt/qml/velquor/content/components/ModalGuidedTour/AnimationFallingIcons.qml");
        icons.anchors.centerIn = harness.contentItem;
        tryVerify(function () { return icons.running; }, 5000);
        wait(7000);
        save("guidedTour", "falling_icons");
        icons.destroy();
    }

    function test_7_nps() {
        var view = harness.create("qrc:/qt/qml/velquor/content/views/Shared/NpsCloseView.qml", {
            surveyId: 1, questionText: "How likely are you to recommend Velquor to a friend?",
            questionHelp: "0 means not at all likely, 10 extremely likely", submitText: "Submit",
            dontShowAgainText: "Don't ask me again", commentPlaceholder: "Tell us why", minScore: 0, maxScore: 10,
            closeButtonFontFamily: harness.fontAwesome, closeButtonIcon: "\uf00d"
        });
        view.show();
        save("surveys", "nps_empty");
        findChild(view, "npsRating").selectedScore = 9;
        findChild(view, "npsRating").scoreSelected(9);
        findChild(view, "npsFeedback").text = "Routes are steady in the evening.";
        wait(500);
        save("surveys", "nps_scored");
        view.maxFeedbackLength = 40;
        findChild(view, "npsFeedback").text = "x".repeat(60);
        save("surveys", "nps_limit");
        view.destroy();
    }

    function test_8_csat() {
        var feed = JSON.stringify({ data: { results: [{
            id: 5, slug: "csat", slug_type: "csat", metadata: {},
            questions: [{ id: 1, available_locales: [{ locale: "en_US", question_title: "How was your session of {{game_name}}?",
                                                       key_schema_fill: { body_text: "Your answer helps us choose better routes." } }] }],
            settings: [{ data_type: "scale_labels", trigger: [1, 2], locales: [{ locale: "en_US", values: [
                { score: 1, label: "Terrible" }, { score: 2, label: "Bad" }, { score: 3, label: "Okay" },
                { score: 4, label: "Good" }, { score: 5, label: "Great" }] }] }]
        }] } });
        var decor = backdrop.createObject(harness.contentItem);
        var blurTargets = [{ name: "", source: null }, { name: "_blur", source: decor }];
        for (var i = 0; i < blurTargets.length; ++i) {
            var pop = harness.create("qrc:/qt/qml/velquor/content/views/Shared/PopOverCSAT.qml",
                                     { appName: "Orbit League", mainContext: harness, blurSource: blurTargets[i].source });
            pop.x = (harness.width - 612) / 2;
            pop.y = Qt.binding(function () { return harness.height - 40 - pop.height; });
            pop.survey.parseFeed(feed);
            pop.survey.isLoading = true;
            save("surveys", "csat_loading" + blurTargets[i].name);
            pop.survey.isLoading = false;
            save("surveys", "csat_collapsed" + blurTargets[i].name);
            pop.survey.feedbackVisible = true;
            findChild(pop, "csatRating").scoreSelected(2);
            save("surveys", "csat_expanded" + blurTargets[i].name);
            pop.destroy();
        }
        decor.destroy();
    }
}
