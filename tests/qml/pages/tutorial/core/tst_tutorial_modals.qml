import QtQuick
import QtTest
import velquor
import VelquorTest

// The tutorial's start modal, the partner-provider reward modal and the proxy-off modal over the
// real onboarding and application controllers; the start modal sits in the stand-in home page's
// loader as in the program.
TestCase {
    id: tc

    name: "TutorialModals"
    when: windowShown
    width: 1440
    height: 810

    TutorialHarness {
        id: harness
    }

    function init() {
        OnBoardingController.reset();
        harness.startOrigins = [];
        harness.carousel.updates = 0;
        harness.isTutorialRunning = false;
        harness.overlay = false;
    }

    function openStartModal() {
        harness.startModalLoader.active = true;
        var modal = harness.startModalLoader.item;
        verify(modal !== null);
        tryVerify(function () { return modal.opened; }, 5000, "the modal opens itself");
        return modal;
    }

    function test_start_modal_cross_clears_the_onboarding_record() {
        OnBoardingController.step = 3;
        OnBoardingController.isOnboardingInProgress = true;
        var modal = openStartModal();
        mouseClick(findChild(modal.contentItem, "ftueStartClose"));
        tryVerify(function () { return !harness.startModalLoader.active; }, 5000, "closing unloads it");
        compare(OnBoardingController.step, 0);
        verify(!OnBoardingController.isOnboardingInProgress);
        verify(!OnBoardingController.isOnboardingCompleted);
        compare(harness.startOrigins.length, 0);
        compare(harness.carousel.updates, 0);
    }

    function test_start_modal_skip_completes_the_onboarding() {
        harness.isTutorialRunning = true;
        OnBoardingController.isOnboardingInProgress = true;
        var modal = openStartModal();
        mouseClick(findChild(modal.contentItem, "ftueStartSkip"));
        tryVerify(function () { return !harness.startModalLoader.active; }, 5000);
        verify(OnBoardingController.isOnboardingCompleted);
        verify(!OnBoardingController.isOnboardingInProgress);
        verify(!harness.isTutorialRunning);
        compare(harness.carousel.updates, 1);
        compare(harness.startOrigins.length, 0);
    }

    function test_start_modal_start_starts_without_an_origin() {
        var modal = openStartModal();
        mouseClick(findChild(modal.contentItem, "ftueStartStart"));
        tryVerify(function () { return !harness.startModalLoader.active; }, 5000);
        compare(harness.startOrigins, ["unknown"]);
        verify(!OnBoardingController.isOnboardingCompleted);
    }

    function test_start_modal_stays_open_on_escape() {
        var modal = openStartModal();
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        mouseClick(harness.contentItem, 5, 5);
        verify(modal.opened);
        modal.close();
        tryVerify(function () { return !harness.startModalLoader.active; }, 5000);
    }

    function test_start_modal_sizes_data() {
        return [{ tag: "regular", ratio: 1, width: 615 }, { tag: "compact", ratio: 0.75, width: 461.25 }];
    }

    function test_start_modal_sizes(data) {
        harness.resizeAspectRatio = data.ratio;
        var modal = openStartModal();
        compare(modal.width, data.width);
        modal.close();
        tryVerify(function () { return !harness.startModalLoader.active; }, 5000);
        harness.resizeAspectRatio = 1;
    }

    // --- partner-provider reward ---------------------------------------------------------------

    Component {
        id: contractStandIn

        QtObject {
            property bool ispContractUpdated: true
            property string ispContractImageUrl: ""
        }
    }

    function ispModal(flag, address) {
        var controller = createTemporaryObject(contractStandIn, tc, { ispContractUpdated: flag, ispContractImageUrl: address });
        var modal = harness.create("qrc:/qt/qml/velquor/content/views/Shared/ISPModal.qml", { controller: controller });
        verify(modal !== null);
        return { modal: modal, controller: controller };
    }

    function test_reward_opens_only_for_a_new_contract() {
        var shown = ispModal(true, "");
        tryVerify(function () { return shown.modal.opened; }, 5000);
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        verify(shown.modal.opened, "only Claim closes it");
        shown.modal.destroy();
        var hidden = ispModal(false, "");
        wait(50);
        verify(!hidden.modal.opened);
        hidden.controller.ispContractUpdated = true;
        wait(50);
        verify(!hidden.modal.opened, "the flag is read once");
        hidden.modal.destroy();
    }

    // The logo comes through the image cache from https addresses only.
    function test_reward_logo_address_data() {
        return [
            { tag: "https", address: "https://localhost:9/logo.png", source: "image://cache/https://localhost:9/logo.png" },
            { tag: "plain http", address: "http://localhost:9/logo.png", source: "" },
            { tag: "local file", address: "file:///etc/passwd", source: "" },
            { tag: "empty", address: "", source: "" }
        ];
    }

    function test_reward_logo_address(data) {
        var made = ispModal(true, data.address);
        compare(made.modal.logoSource, data.source);
        made.modal.destroy();
    }

    function test_reward_reveal_then_claim() {
        var made = ispModal(true, "https://localhost:9/logo.png");
        var modal = made.modal;
        tryVerify(function () { return modal.opened; }, 5000);
        var findOut = findChild(modal.contentItem, "ispFindOut");
        mouseClick(findOut);
        mouseClick(findOut);
        tryVerify(function () { return findChild(modal.contentItem, "ispClaim").visible; }, 5000, "the reveal");
        verify(!findOut.visible);
        verify(!findChild(modal.contentItem, "ispInitialBadge").visible);
        verify(findChild(modal.contentItem, "ispBadge").visible);
        verify(findChild(modal.contentItem, "ispBodyLine").visible);
        var claim = findChild(modal.contentItem, "ispClaim");
        tryCompare(claim, "opacity", 1, 5000);
        mouseClick(claim);
        verify(!made.controller.ispContractUpdated);
        tryVerify(function () { return !modal.opened; }, 5000);
        modal.destroy();
    }

    // --- proxy off ------------------------------------------------------------------------------

    function proxyModal(fromTutorial) {
        harness.pendingFtueCompletionModalAfterApplySuccess = fromTutorial;
        var modal = harness.create("qrc:/qt/qml/velquor/content/views/Shared/ModalProxyDisabled.qml",
                                   { openFtueCompletionModalAfterSuccess: fromTutorial });
        verify(modal !== null);
        modal.open();
        tryVerify(function () { return modal.opened; }, 5000);
        return modal;
    }

    function test_proxy_modal_escape_changes_nothing() {
        var modal = proxyModal(true);
        harness.loader.reset();
        VelquorTest.keyClick(harness, Qt.Key_Escape);
        tryVerify(function () { return !modal.opened; }, 5000);
        verify(!harness.pendingFtueCompletionModalAfterApplySuccess);
        compare(harness.loader.calls.length, 0);
        modal.destroy();
    }

    function test_proxy_modal_cancel_drops_the_completion_request() {
        var modal = proxyModal(true);
        harness.loader.reset();
        mouseClick(findChild(modal.footer, "proxyDisabledCancel"));
        tryVerify(function () { return !modal.opened; }, 5000);
        verify(!harness.pendingFtueCompletionModalAfterApplySuccess);
        compare(harness.loader.calls.length, 0);
        modal.destroy();
    }

    // On the simulated platform without a packet driver the proxy does not start: the start path
    // reports it, and the dialog changes no route and opens no page.
    function test_proxy_modal_confirm_follows_the_start() {
        var modal = proxyModal(true);
        harness.loader.reset();
        harness.shouldShowFtueCompletionModal = false;
        harness.overlay = true;
        mouseClick(findChild(modal.footer, "proxyDisabledConfirm"));
        tryVerify(function () { return !modal.opened; }, 5000);
        verify(!harness.overlay);
        verify(!harness.pendingFtueCompletionModalAfterApplySuccess);
        if (!AppController.proxyRunning) {
            compare(harness.loader.calls.length, 0, "no page change after a failed start");
            verify(!harness.shouldShowFtueCompletionModal);
        } else {
            var opened = harness.loader.calls.length === 1;
            compare(harness.shouldShowFtueCompletionModal, opened, "the completion modal only after applied routes");
            if (opened)
                compare(harness.loader.calls[0].pageName, "ConnectionPage");
            AppController.stopProxy();
        }
        modal.destroy();
    }

    function test_proxy_animation_is_the_looping_picture() {
        var modal = proxyModal(false);
        var animation = findChild(modal.contentItem, "proxyOffAnimation");
        tryCompare(animation, "status", Image.Ready, 5000);
        compare(animation.frameCount, 53);
        compare(animation.sourceSize.width, 800);
        compare(animation.sourceSize.height, 242);
        verify(animation.playing);
        compare(modal.width, 500);
        compare(modal.height, 387);
        modal.close();
        modal.destroy();
    }
}
