import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The first-use tutorial: walks the user through the real pages (choose a game, open the route
// selection, pick a route type and a server, look at the advanced options, apply the routes). For
// each step it opens the step's page through the page loader, finds the item named after the step
// on it, frames it, darkens the rest and explains the step in a dialog beside it, until the page
// reports the user's action through its ftueEvent signal. It pauses while a network-map run is in
// progress. Created by the page loader (it reads `main`, `pagesLoader` and `settings` by name); it
// starts at once and destroys itself when the run ends.
Item {
    id: topItem

    objectName: "ftueTutorial"

    property var items: ftueSteps.ftueStepsElements
    property int currentIndex: 0
    property string currentScreenUrl: ""
    property Item currentObject: null
    property int currentRetryAttempt: 0
    // The search for a step's target waits a step longer each time (200, 400, 600 ms ...) and
    // goes on until the target is there; a page load or a step change counts again from zero.
    property int retryDelay: 200
    // Set once a search that had already waited (a retry) did not find the current step's target,
    // until a target is found: the dialog then stands in the middle of the window, not beside the
    // previous step's target or beside the empty mark off the window's edge.
    property bool waitsForTarget: false
    // Starts retried while the page loader is missing, at most this many times: a window that
    // never gets its page loader leaves the tutorial unstarted instead of busy for ever.
    property int maxRetryAttempts: 10
    property int startRetryAttempt: 0
    property var actionPayload: ({})
    property bool isStepWithAutoNext: currentIndex === 4
    property int autoNextSeconds: 20
    property int autoNextRemaining: autoNextSeconds
    // The fifth step's waits: entered through the fourth step's action, and declared.
    property int stepFiveShortInterval: 5000
    property int stepFiveInterval: 20000
    property int stepFiveMinimumResume: 500
    property int countdownInterval: 1000
    property bool stepFiveTimerWasRunning: false
    property bool isPausedByNetworkMap: false
    property bool shouldAllowTutorialScroll: !main.isTutorialRunning || isPausedByNetworkMap
                                             || pagesLoader.currentPage === "RegionSelection"
                                             || pagesLoader.currentPage === "GamesLibrary"
    property int dialogMinWidth: 220
    property int dialogMaxWidth: 460
    property int dialogWidthPadding: 48
    property int dialogContentExtraWidth: 8
    property int dialogVerticalSpacing: 18
    property int lowResStepFiveYOffset: -24
    property alias mark: markRectangle
    property alias dialog: messageDialog
    property alias exitConfirmation: exitTutorialConfirmationModal
    property alias stepFiveTimer: stepFiveTimer
    property alias countdownTimer: countdownTimer
    property alias retryTimer: retryTimer
    property alias startRetryTimer: startRetryTimer

    anchors.fill: parent
    z: parent ? parent.z + 1 : 1

    // --- controller ---------------------------------------------------------------------------

    function currentStep() {
        if (!items || currentIndex < 0 || currentIndex >= items.length)
            return null;
        return items[currentIndex];
    }

    function currentStepObjectName() {
        var step = currentStep();
        return step && step.object ? step.object : "";
    }

    function hasGameData(payload) {
        return !!payload && !!payload.appId;
    }

    function gameProperties(payload) {
        return {
            appId: payload.appId,
            gameName: payload.gameName,
            gameIcon: payload.gameIcon,
            category: payload.category
        };
    }

    function loadedTypeName() {
        var item = pagesLoader ? pagesLoader.item : null;
        if (!item)
            return "";
        var name = String(item);
        var cut = name.indexOf("(");
        if (cut >= 0)
            name = name.substring(0, cut);
        return name.replace(/_QMLTYPE_[0-9]+$/, "").replace(/_QML_[0-9]+$/, "");
    }

    function startTutorial() {
        if (!items || items.length === 0) {
            console.warn("FTUE: No tutorial steps available");
            return;
        }
        currentIndex = 0;
        OnBoardingController.step = 0;
        console.log("FTUE: Tutorial started with", items.length, "steps");
        console.log("FTUE: Starting from step 0");
        if (typeof pagesLoader === "undefined" || !pagesLoader) {
            // Waits of the search's first delay, at most maxRetryAttempts of them.
            if (startRetryAttempt >= maxRetryAttempts) {
                console.warn("FTUE: pagesLoader not available, tutorial not started");
                return;
            }
            console.warn("FTUE: pagesLoader not available, retrying...");
            startRetryAttempt += 1;
            startRetryTimer.start();
            return;
        }
        startRetryAttempt = 0;
        main.isTutorialRunning = true;
        OnBoardingController.isOnboardingInProgress = true;
        currentScreenUrl = items[currentIndex].screenUrl;
        console.log("FTUE: Navigating to screen:", currentScreenUrl);
        if (!AppController.proxyRunning)
            AppController.startProxy();
        var props = {};
        if (hasGameData(actionPayload)) {
            props = gameProperties(actionPayload);
            console.log("FTUE: Initial navigation with game data:", props.gameName);
        } else {
            console.log("FTUE: Initial navigation without game data (will be set when game is selected)");
        }
        navigateToScreen(currentScreenUrl, props);
        messageDialog.open();
        Qt.callLater(function () {
            console.log("FTUE: Attempting to locate element for step", topItem.currentIndex);
            topItem.resetSearchCount();
            topItem.locateCurrentStep();
        });
    }

    function resetSearchCount() {
        currentRetryAttempt = 0;
    }

    function noteMissingTarget() {
        if (currentRetryAttempt > 0)
            waitsForTarget = true;
    }

    function scheduleRetry() {
        if (!retryTimer.running)
            retryTimer.start();
    }

    function locateCurrentStep() {
        if (!main.isTutorialRunning)
            return;
        if (typeof pagesLoader === "undefined" || !pagesLoader) {
            console.log("FTUE: pagesLoader not available, retrying...");
            scheduleRetry();
            return;
        }
        if (!pagesLoader.item) {
            console.log("FTUE: pagesLoader.item not ready (page not loaded yet)");
            noteMissingTarget();
            scheduleRetry();
            return;
        }
        var name = currentStepObjectName();
        if (name === "") {
            console.warn("FTUE: No objectName for step", currentIndex);
            return;
        }
        var step = currentStep();
        console.log("FTUE: Searching for element:", name, "- Expected screen:",
                    step && step.screenUrl ? step.screenUrl : "unknown",
                    "- Loaded item type:", loadedTypeName());
        var found = findElementByName(pagesLoader.item, name);
        if (!found) {
            console.log("FTUE: Element not found:", name, "- Retry attempt", currentRetryAttempt + 1);
            noteMissingTarget();
            scheduleRetry();
            return;
        }
        resetSearchCount();
        waitsForTarget = false;
        currentObject = found;
        console.log("FTUE: Element located successfully:", name);
    }

    // Depth-first, pre-order over the visual children; the first hit wins whether it shows or not.
    function findElementByName(parentItem, objectName) {
        if (!parentItem)
            return null;
        if (parentItem.objectName === objectName)
            return parentItem;
        if (!parentItem.children)
            return null;
        for (var i = 0; i < parentItem.children.length; ++i) {
            var hit = findElementByName(parentItem.children[i], objectName);
            if (hit)
                return hit;
        }
        return null;
    }

    function placeMark() {
        var target = currentObject;
        if (!target || !target.parent || !pagesLoader || !pagesLoader.item)
            return;
        var p = pagesLoader.item.mapFromItem(target.parent, target.x, target.y);
        var spacing = settings.spacing;
        markRectangle.x = Math.max(0, p.x - spacing / 2);
        markRectangle.y = Math.max(0, p.y - spacing / 2);
        markRectangle.width = target.width + spacing;
        markRectangle.height = target.height + spacing;
        console.log("FTUE: Highlight updated for", currentStepObjectName(), "at", markRectangle.x,
                    markRectangle.y);
    }

    function handleFtueEvent(event) {
        if (!main.isTutorialRunning || isPausedByNetworkMap || !event)
            return;
        console.log("FTUE: Received event from application:");
        console.log("  Type:", event.type);
        if (event.game) {
            actionPayload = event.game;
            console.log("  Payload captured:");
            console.log("    - appId:", event.game.appId);
            console.log("    - gameName:", event.game.gameName);
            console.log("    - gameIcon:", event.game.gameIcon);
            console.log("    - category:", event.game.category);
        }
        executeStepAction(event.type);
    }

    function executeStepAction(actionName) {
        var step = currentStep();
        if (!step) {
            console.warn("FTUE: No current step");
            return;
        }
        if (!step.actions || step.actions.length === 0) {
            console.log("FTUE: Step", currentIndex, "has no actions");
            return;
        }
        for (var i = 0; i < step.actions.length; ++i) {
            var action = step.actions[i];
            if (action.name === actionName) {
                console.log("FTUE: Action matched:", action.name, "\u2192 Next step:", action.next);
                advanceToStep(action.next);
                return;
            }
        }
        console.log("FTUE: No action matched for:", actionName);
    }

    function advanceToStep(stepIndex) {
        if (stepIndex === 4) {
            stepFiveTimer.interval = stepFiveShortInterval;
            stepFiveTimer.restart();
        } else {
            stepFiveTimer.stop();
        }
        if (stepIndex === -1) {
            console.log("FTUE: Final action received \u2014 finishing tutorial");
            finishTutorial();
            return;
        }
        if (!items || stepIndex < 0 || stepIndex >= items.length) {
            console.warn("FTUE: Invalid step index:", stepIndex);
            return;
        }
        if (stepIndex === currentIndex) {
            console.log("FTUE: Already on step", stepIndex);
            return;
        }
        var step = items[stepIndex];
        currentIndex = stepIndex;
        OnBoardingController.step = currentIndex;
        console.log("FTUE: Advanced to step", currentIndex, "- Object name:", step.object,
                    "- Screen:", step.screenUrl);
        resetSearchCount();
        if (step.screenUrl === currentScreenUrl) {
            Qt.callLater(topItem.locateCurrentStep);
            return;
        }
        currentScreenUrl = step.screenUrl;
        console.log("FTUE: Navigating to screen:", currentScreenUrl);
        var props = {};
        if (hasGameData(actionPayload)) {
            props = gameProperties(actionPayload);
            console.log("FTUE: Passing game data to next screen:");
            console.log("  - appId:", props.appId);
            console.log("  - gameName:", props.gameName);
            console.log("  - gameIcon:", props.gameIcon);
            console.log("  - category:", props.category);
        } else {
            console.log("FTUE: No game data to pass (actionPayload not set or missing appId)");
        }
        var pageName = getPageNameFromScreenUrl(currentScreenUrl);
        var stack = pagesLoader.pageStack ? pagesLoader.pageStack : [];
        var n = stack.length;
        if (n >= 2) {
            var previous = stack[n - 2];
            if (previous.pageName === pageName
                    && (!props.appId || (previous.data && previous.data.appId === props.appId))) {
                console.log("FTUE: Using goBack() to return to", pageName);
                pagesLoader.goBack();
                return;
            }
        }
        navigateToScreen(currentScreenUrl, props);
    }

    function normalizeScreenUrl(screenUrl) {
        if (!screenUrl)
            return screenUrl;
        if (String(screenUrl).indexOf("../content/") === 0)
            return String(screenUrl).replace("../content/", "");
        return screenUrl;
    }

    function getPageNameFromScreenUrl(screenUrl) {
        var normalized = normalizeScreenUrl(screenUrl);
        if (!normalized)
            return "";
        var parts = String(normalized).split("/");
        return parts[parts.length - 1].split(".")[0];
    }

    function navigateToScreen(screenUrl, props) {
        pagesLoader.navigate(normalizeScreenUrl(screenUrl), getPageNameFromScreenUrl(screenUrl), props);
    }

    function suspendForNetworkMap() {
        if (!main.isTutorialRunning || isPausedByNetworkMap)
            return;
        console.log("FTUE: Suspending for NetworkMap (step:", currentIndex, ", autoNextRemaining:",
                    autoNextRemaining, ")");
        isPausedByNetworkMap = true;
        stepFiveTimerWasRunning = stepFiveTimer.running;
        stepFiveTimer.stop();
        countdownTimer.stop();
        retryTimer.stop();
    }

    function resumeFromNetworkMap() {
        if (!main.isTutorialRunning || !isPausedByNetworkMap)
            return;
        console.log("FTUE: Resuming from NetworkMap (step:", currentIndex, ", autoNextRemaining:",
                    autoNextRemaining, ")");
        isPausedByNetworkMap = false;
        var kept = currentObject;
        currentObject = null;
        Qt.callLater(function () {
            topItem.reconcileAfterPause(kept);
        });
        if (stepFiveTimerWasRunning) {
            stepFiveTimerWasRunning = false;
            stepFiveTimer.interval = Math.max(stepFiveMinimumResume, autoNextRemaining * 1000);
            stepFiveTimer.start();
            countdownTimer.start();
        }
    }

    function reconcileAfterPause(kept) {
        if (!main.isTutorialRunning)
            return;
        var step = currentStep();
        var shown = pagesLoader.currentPage;
        if (step) {
            var expected = getPageNameFromScreenUrl(step.screenUrl);
            if (expected !== shown) {
                console.log("FTUE: Page mismatch after resume \u2014 expected:", expected, "got:", shown,
                            "\u2014 searching for forward-matching step");
                for (var i = currentIndex + 1; i < items.length; ++i) {
                    if (getPageNameFromScreenUrl(items[i].screenUrl) === shown) {
                        console.log("FTUE: Auto-advancing to step", i, "to match page", shown);
                        currentIndex = i;
                        OnBoardingController.step = i;
                        currentScreenUrl = items[i].screenUrl;
                        resetSearchCount();
                        locateCurrentStep();
                        return;
                    }
                }
                console.warn("FTUE: No step found matching page", shown,
                             "\u2014 keeping current step and retrying");
            }
        }
        if (kept) {
            currentObject = kept;
        } else {
            resetSearchCount();
            locateCurrentStep();
        }
    }

    function restartTutorial() {
        console.log("FTUE: Restarting tutorial");
        resetControllerState();
        resetTransientUiState();
        currentIndex = 0;
        OnBoardingController.step = 0;
        actionPayload = {};
        isPausedByNetworkMap = false;
        stepFiveTimerWasRunning = false;
        stepFiveTimer.stop();
        currentScreenUrl = items[0].screenUrl;
        navigateToScreen(currentScreenUrl, {});
        messageDialog.open();
        Qt.callLater(function () {
            topItem.resetSearchCount();
            topItem.locateCurrentStep();
        });
    }

    function finishTutorial() {
        console.log("FTUE: Tutorial finished");
        TrackManager.track(TrackReasons.ONBOARDING_FINISH_USED, {});
        main.isTutorialRunning = false;
        OnBoardingController.isOnboardingCompleted = true;
        OnBoardingController.isOnboardingInProgress = false;
        OnBoardingController.isGuidedTourFinalized = true;
        messageDialog.close();
        currentObject = null;
        topItem.destroy();
    }

    function skipTutorial() {
        console.log("FTUE: Tutorial skipped by user");
        TrackManager.track(TrackReasons.APP_GUIDED_TOUR_SKIP_CLICKED,
                           { "step_name": currentStepObjectName() });
        resetControllerState();
        main.isTutorialRunning = false;
        OnBoardingController.isOnboardingCompleted = false;
        OnBoardingController.isOnboardingInProgress = false;
        messageDialog.close();
        currentObject = null;
        Qt.callLater(topItem.destroy);
    }

    function resetControllerState() {
        main.resetRouteSettings = false;
        main.finalServerId = -1;
        main.shouldShowFtueCompletionModal = false;
        main.pendingFtueCompletionModalAfterApplySuccess = false;
    }

    function resetTransientUiState() {
        currentObject = null;
        waitsForTarget = false;
        resetSearchCount();
        countdownTimer.stop();
        autoNextRemaining = autoNextSeconds;
    }

    onCurrentIndexChanged: {
        if (currentIndex === 4) {
            autoNextRemaining = autoNextSeconds;
            countdownTimer.start();
            stepFiveTimer.restart();
        } else {
            countdownTimer.stop();
            stepFiveTimer.stop();
        }
    }

    // A target located on a page just loaded may not be laid out yet: its layouts arrange it for
    // the frame that first shows it, and a mark placed before frames an empty rectangle while the
    // cover swallows every click on the target. The mark is placed again once that frame is made.
    property Item markAwaitsFrame: null

    function placeMarkAfterFrame() {
        var target = markAwaitsFrame;
        markAwaitsFrame = null;
        if (target && target === currentObject)
            placeMark();
    }

    onCurrentObjectChanged: {
        if (!currentObject || !currentObject.parent) {
            markAwaitsFrame = null;
            return;
        }
        markAwaitsFrame = currentObject;
        Qt.callLater(topItem.placeMark);
    }

    Connections {
        target: topItem.Window.window
        enabled: topItem.markAwaitsFrame !== null

        // Emitted before the frame's layouts run; the next turn sees them done.
        function onAfterAnimating() {
            Qt.callLater(topItem.placeMarkAfterFrame);
        }
    }

    Component.onCompleted: startTutorial()

    Timer {
        id: startRetryTimer

        interval: topItem.retryDelay
        repeat: false
        onTriggered: topItem.startTutorial()
    }

    Timer {
        id: stepFiveTimer

        interval: topItem.stepFiveInterval
        repeat: false
        running: topItem.isStepWithAutoNext
        onTriggered: {
            interval = topItem.stepFiveInterval;
            console.log("FTUE: Step5 timeout \u2192 advancing");
            topItem.advanceToStep(5);
        }
    }

    Timer {
        id: retryTimer

        interval: topItem.retryDelay * (topItem.currentRetryAttempt + 1)
        repeat: false
        onTriggered: {
            topItem.currentRetryAttempt += 1;
            topItem.locateCurrentStep();
        }
    }

    Timer {
        id: countdownTimer

        interval: topItem.countdownInterval
        repeat: true
        onTriggered: {
            if (topItem.autoNextRemaining > 1)
                topItem.autoNextRemaining -= 1;
            else
                stop();
        }
    }

    WheelHandler {
        objectName: "ftueWheelBlocker"
        target: null
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        blocking: true
        enabled: main.isTutorialRunning && !topItem.isPausedByNetworkMap && !topItem.shouldAllowTutorialScroll
        onWheel: event => event.accepted = true
    }

    FTUESteps {
        id: ftueSteps
    }

    Connections {
        target: NetworkMapController

        function onNetworkMapStarted() {
            topItem.suspendForNetworkMap();
        }

        function onNetworkMapCompleted(success) {
            topItem.resumeFromNetworkMap();
        }
    }

    Connections {
        target: pagesLoader

        function onLoaded() {
            console.log("FTUE: Page loaded, attempting to locate element for step", topItem.currentIndex);
            topItem.resetSearchCount();
            Qt.callLater(topItem.locateCurrentStep);
        }
    }

    Connections {
        target: pagesLoader ? pagesLoader.item : null
        ignoreUnknownSignals: true

        function onFtueEvent(event) {
            topItem.handleFtueEvent(event);
        }
    }

    // --- step dialog --------------------------------------------------------------------------

    readonly property bool isCompact: main.resizeAspectRatio < 1
    readonly property bool showsFrame: !isPausedByNetworkMap

    function currentStepText() {
        var step = currentStep();
        if (!step)
            return "";
        var name = actionPayload && actionPayload.gameName ? actionPayload.gameName : qsTr("the app");
        return String(step.text).indexOf("%1") >= 0 ? String(step.text).arg(name) : step.text;
    }

    function currentStepContent() {
        var step = currentStep();
        if (!step || !step.content)
            return [];
        var servers = GamePageController.communityServers;
        if (servers && servers.length > 0)
            return step.content;
        return step.content.filter(function (block) {
            return !block || block.tag !== "community";
        });
    }

    function currentStepDialogWidth() {
        var step = currentStep();
        if (step && step.styles && step.styles.width !== undefined)
            return step.styles.width;
        return 220;
    }

    function computeStepDialogWidth() {
        var stepTerm = currentStepDialogWidth() + dialogWidthPadding;
        var contentTerm = messageDialog.contentItem
                ? buttonRowWidth() + messageDialog.leftPadding + messageDialog.rightPadding
                  + dialogContentExtraWidth
                : 0;
        var wanted = Math.max(stepTerm, contentTerm);
        if (currentIndex === 0 && isCompact)
            return 220;
        return Math.min(dialogMaxWidth, Math.max(dialogMinWidth, wanted));
    }

    // The button row is the one part of the dialog's content that cannot wrap, so it is what the
    // content asks of the width; counted from the rules that show the buttons.
    function buttonRowWidth() {
        var parts = [];
        if (currentIndex >= 1)
            parts.push(restartButton.implicitWidth);
        if (currentIndex === 3)
            parts.push(backButton.implicitWidth);
        if (isStepWithAutoNext)
            parts.push(nextControl.implicitWidth);
        var total = 0;
        for (var i = 0; i < parts.length; ++i)
            total += parts[i];
        return total + Math.max(0, parts.length - 1) * buttonRow.spacing;
    }

    function computeStepDialogYOffset() {
        return currentIndex === 4 && isCompact ? lowResStepFiveYOffset : 0;
    }

    function currentStepPosition() {
        var step = currentStep();
        if (!step)
            return "bottom";
        if (currentIndex === 4)
            return main.resizeAspectRatio >= 1 ? "bottom" : step.position;
        return step.position ? step.position : "bottom";
    }

    // Where a dialog of `w` by `h` goes beside mark `m` on `side`, shifted down by `shift`.
    function dialogPlacement(side, m, w, h, shift) {
        switch (side) {
        case "left":
            return Qt.point(m.x - w - 10, m.y + shift);
        case "right":
            return Qt.point(m.x + m.width + 10, m.y + shift);
        case "top":
            return Qt.point(m.x, m.y - h - dialogVerticalSpacing + shift);
        case "bottom":
            return Qt.point(m.x, m.y + m.height + dialogVerticalSpacing + shift);
        default:
            return Qt.point(m.x, m.y + shift);
        }
    }

    readonly property point dialogPosition: waitsForTarget
        ? Qt.point((width - messageDialog.width) / 2, (height - messageDialog.height) / 2)
        : dialogPlacement(currentStepPosition(),
                          Qt.rect(markRectangle.x, markRectangle.y, markRectangle.width, markRectangle.height),
                          messageDialog.width, messageDialog.height, computeStepDialogYOffset())

    Rectangle {
        id: markRectangle

        objectName: "ftueMark"
        radius: 8
        color: "transparent"
        border.width: 1
        border.color: "#EBECED"
        z: LayersManager.alertZ
        visible: topItem.showsFrame
        x: 0
        y: 0
        width: 0
        height: 0
    }

    FTUEEffect {
        id: highlightMask

        objectName: "ftueMask"
        targetItem: markRectangle
        visible: main.isTutorialRunning && !topItem.isPausedByNetworkMap
    }

    Dialog {
        id: messageDialog

        objectName: "ftueStepDialog"
        modal: false
        width: topItem.computeStepDialogWidth()
        x: topItem.dialogPosition.x
        y: topItem.dialogPosition.y
        topPadding: 16
        rightPadding: 16
        bottomPadding: 18
        leftPadding: 16
        closePolicy: Popup.NoAutoClose
        opacity: topItem.isPausedByNetworkMap ? 0 : 1
        enabled: !topItem.isPausedByNetworkMap

        Behavior on x {
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }
        Behavior on y {
            NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
        }

        onOpened: topItem.locateCurrentStep()
        onClosed: {
            if (main.isTutorialRunning)
                topItem.finishTutorial();
        }

        background: Rectangle {
            radius: 8
            color: "#111317"
            border.width: 1
            border.color: "#242933"
        }

        contentItem: ColumnLayout {
            spacing: 10

            RowLayout {
                spacing: 10
                Layout.fillWidth: true

                Text {
                    objectName: "ftueStepTitle"
                    text: topItem.currentStepText()
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 600
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                }

                Text {
                    id: closeIconButton

                    objectName: "ftueCloseButton"
                    text: "\uf00d"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                    Layout.alignment: Qt.AlignTop

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            if (main.isTutorialRunning)
                                exitTutorialConfirmationModal.open();
                            else
                                topItem.skipTutorial();
                        }
                    }
                }
            }

            FTUETextRenderer {
                objectName: "ftueStepContent"
                blocks: topItem.currentStepContent()
                Layout.fillWidth: true
            }

            Rectangle {
                id: progressTrack

                objectName: "ftueProgressTrack"
                height: 8
                radius: 8
                color: "#191D24"
                Layout.fillWidth: true
                Layout.preferredHeight: 8

                Rectangle {
                    objectName: "ftueProgressFill"
                    anchors.left: parent.left
                    height: parent.height
                    radius: 8
                    color: "#F52929"
                    width: topItem.items && topItem.items.length > 0
                           ? progressTrack.width * (topItem.currentIndex + 1) / topItem.items.length : 0

                    Behavior on width {
                        NumberAnimation { duration: 300; easing.type: Easing.OutCubic }
                    }
                }
            }

            RowLayout {
                id: buttonRow

                spacing: 10
                Layout.fillWidth: true

                FtueDialogButton {
                    id: restartButton

                    objectName: "ftueRestartButton"
                    glyph: "\ue7ed"
                    label: qsTr("Restart tutorial")
                    visible: topItem.currentIndex >= 1
                    onClicked: topItem.restartTutorial()
                }

                Item {
                    Layout.fillWidth: true
                }

                FtueDialogButton {
                    id: backButton

                    objectName: "ftueBackButton"
                    glyph: LayoutMirroring.enabled ? "\uf061" : "\uf060"
                    label: qsTr("Back")
                    visible: topItem.currentIndex === 3
                    onClicked: topItem.advanceToStep(topItem.currentIndex - 1)
                }

                RowLayout {
                    id: nextControl

                    objectName: "ftueNextControl"
                    spacing: 6
                    visible: topItem.isStepWithAutoNext

                    function next() {
                        countdownTimer.stop();
                        stepFiveTimer.stop();
                        topItem.advanceToStep(topItem.currentIndex + 1);
                    }

                    Text {
                        id: nextText

                        objectName: "ftueNextText"
                        text: qsTr("Next") + " (" + topItem.autoNextRemaining + ")"
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: nextText.parent.next()
                        }
                    }

                    Text {
                        id: nextArrow

                        text: LayoutMirroring.enabled ? "\uf060" : "\uf061"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: 14

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: nextArrow.parent.next()
                        }
                    }
                }
            }
        }
    }

    component FtueDialogButton: Button {
        id: control

        property string glyph: ""
        property string label: ""

        topPadding: 6
        rightPadding: 10
        bottomPadding: 6
        leftPadding: 10

        HoverHandler {
            id: hover

            cursorShape: Qt.PointingHandCursor
        }

        background: Rectangle {
            radius: 4
            color: hover.hovered ? "#191D24" : "transparent"
        }

        contentItem: Row {
            spacing: 6

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.glyph
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 14
            }

            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: control.label
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }
        }
    }

    ModalComponent {
        id: exitTutorialConfirmationModal

        objectName: "ftueExitConfirmation"
        headerText: qsTr("Exit tutorial")
        bodyText: qsTr("If you exit now, your progress won\u2019t be saved.")
        subBodyText: qsTr("Do you want to continue?")
        buttonLeftText: qsTr("Continue tutorial")
        buttonRightText: qsTr("Yes, Exit tutorial")
        dialogWidth: 500
        isLeftButtonFocused: true
        isRightButtonFocused: false
        closePolicy: Popup.NoAutoClose
        onOpenedChanged: main.overlay = exitTutorialConfirmationModal.opened
        onLeftButtonClicked: exitTutorialConfirmationModal.close()
        onRightButtonClicked: {
            exitTutorialConfirmationModal.close();
            topItem.skipTutorial();
        }
    }
}
