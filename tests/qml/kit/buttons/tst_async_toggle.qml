import QtQuick
import QtQuick.Controls.Basic
import QtTest
import velquor
import KitTest
import ".."

// The toggle switch in plain and controller mode, and the asynchronous change handler against
// a controller whose setters the test holds on the worker.
KitHarness {
    id: main

    Component {
        id: plainSwitch

        ToggleSwitch {}
    }

    Component {
        id: controllerComponent

        TestController {}
    }

    Component {
        id: boundSwitch

        ToggleSwitch {
            propertyAsyncHandler: "flag"
        }
    }

    Component {
        id: plainCombo

        ComboBox {
            model: ["Low", "Medium", "High"]
        }
    }

    Component {
        id: handlerComponent

        AsyncChangeHandler {}
    }

    Component {
        id: rectangleWithHandler

        Rectangle {
            property alias handler: handler

            width: 100
            height: 40

            AsyncChangeHandler {
                id: handler

                anchors.fill: parent
            }
        }
    }

    TestCase {
        id: testCase

        name: "AsyncToggle"
        when: windowShown

        SignalSpy {
            id: changeSpy

            signalName: "change"
        }

        function makeController(props) {
            const controller = createTemporaryObject(controllerComponent, testCase, props || {});
            verify(controller);
            return controller;
        }

        function makeBound(controller, props) {
            const p = props || {};
            p.controller = controller;
            if (p.x === undefined)
                p.x = 20;
            if (p.y === undefined)
                p.y = 20;
            const control = createTemporaryObject(boundSwitch, main, p);
            verify(control);
            changeSpy.clear();
            changeSpy.target = control;
            return control;
        }

        function handlerOf(control) {
            return findChild(control, "AsyncChangeHandler");
        }

        function init() {
            main.resizeAspectRatio = 1;
            main.overlay = false;
        }

        // --- Plain mode ---

        function test_plainClickTogglesAndReports() {
            const control = createTemporaryObject(plainSwitch, main, { x: 20, y: 20, isChecked: false });
            changeSpy.clear();
            changeSpy.target = control;
            mouseClick(control);
            verify(control.checked);
            compare(control.isChecked, false, "isChecked is the owner's, not written");
            compare(changeSpy.count, 1);
            compare(handlerOf(control), null, "no handler made for a plain switch");
        }

        function test_plainDisableAutoToggleFollowsOwner() {
            const control = createTemporaryObject(plainSwitch, main,
                                                  { x: 20, y: 20, isChecked: false, disableAutoToggle: true });
            changeSpy.clear();
            changeSpy.target = control;
            mouseClick(control);
            verify(!control.checked, "the click is undone");
            compare(changeSpy.count, 1);
            control.isChecked = true;
            verify(control.checked, "the switch follows the owner");
        }

        function test_testEmitsToggledWithoutFlipping() {
            const control = createTemporaryObject(plainSwitch, main, { isChecked: true });
            changeSpy.clear();
            changeSpy.target = control;
            control.test();
            verify(control.checked);
            compare(changeSpy.count, 1);
        }

        function test_fontFollowsScaleWithFloor_data() {
            return [{ tag: "scale 1", ratio: 1, size: 14 }, { tag: "scale 0.75", ratio: 0.75, size: 12 }];
        }

        function test_fontFollowsScaleWithFloor(data) {
            main.resizeAspectRatio = data.ratio;
            const control = createTemporaryObject(plainSwitch, main, { message: "Auto start" });
            compare(control.font.pixelSize, data.size);
            main.resizeAspectRatio = 1;
        }

        function test_controllerWithoutSetterIsPlain() {
            const fake = { flag: true };
            const control = createTemporaryObject(plainSwitch, main,
                                                  { x: 20, y: 20, controller: fake, propertyAsyncHandler: "flag", isChecked: false });
            verify(!control.isAsync);
            const before = control.checked;
            mouseClick(control);
            compare(control.checked, !before, "toggles by itself");
        }

        // --- Controller mode ---

        function test_clickRequestsOppositeAndFlipsOnChange() {
            const controller = makeController();
            const control = makeBound(controller);
            verify(control.isAsync);
            verify(!control.checked);
            mouseClick(control);
            compare(changeSpy.count, 1, "change fires at once");
            tryCompare(controller, "flag", true);
            tryVerify(() => control.checked, 2000, "the switch follows the controller");
            tryCompare(controller, "pendingWrites", 0);
            verify(!handlerOf(control).loadIndicator.visible);
        }

        function test_slowWriteShowsIndicatorUntilEnd() {
            const controller = makeController({ holdWrites: true });
            const control = makeBound(controller);
            mouseClick(control);
            verify(!control.checked, "the switch keeps its state while the write runs");
            const indicator = handlerOf(control).loadIndicator;
            tryVerify(() => indicator.visible, 2000, "indicator after 200 ms");
            compare(control.indicator.height, 0, "the track collapses");
            controller.releaseWrites();
            tryVerify(() => !indicator.visible);
            verify(control.checked);
            compare(control.indicator.height, 20);
        }

        function test_fastWriteNeverShowsIndicator() {
            const controller = makeController();
            const control = makeBound(controller);
            const handler = handlerOf(control);
            const timer = findChild(handler, "timerHandler");
            mouseClick(control);
            tryCompare(controller, "pendingWrites", 0);
            verify(handler.operationCompleted);
            timer.triggered();
            verify(!handler.loadIndicator.visible);
        }

        // A write that changes nothing never leaves the indicator behind.
        function test_failedWriteClearsIndicator_data() {
            return [{ tag: "write ends after 200 ms", hold: true },
                    { tag: "write ends before 200 ms", hold: false }];
        }

        function test_failedWriteClearsIndicator(data) {
            const controller = makeController({ holdWrites: data.hold });
            const control = makeBound(controller, { propertyAsyncHandler: "rejected" });
            const handler = handlerOf(control);
            mouseClick(control);
            if (data.hold) {
                tryVerify(() => handler.loadIndicator.visible, 2000);
                controller.releaseWrites();
            }
            tryCompare(controller, "pendingWrites", 0);
            findChild(handler, "timerHandler").triggered();
            verify(!handler.loadIndicator.visible);
            verify(!control.checked, "the switch keeps its old state");
            compare(controller.writeLog, ["rejected=true"]);
        }

        // Every control is restored when its own write ends, whatever else is pending.
        function test_twoSwitchesOnOneController() {
            const controller = makeController({ holdWrites: true });
            const first = makeBound(controller, { propertyAsyncHandler: "flag" });
            const second = makeBound(controller, { propertyAsyncHandler: "other", y: 80 });
            mouseClick(first);
            mouseClick(second);
            tryVerify(() => handlerOf(first).loadIndicator.visible && handlerOf(second).loadIndicator.visible);
            controller.releaseOne();
            tryCompare(controller, "pendingWrites", 1);
            const restored = controller.flag ? first : second;
            const waiting = controller.flag ? second : first;
            tryVerify(() => !handlerOf(restored).loadIndicator.visible, 2000,
                      "the switch whose write ended is restored although another write runs");
            verify(handlerOf(waiting).loadIndicator.visible);
            controller.releaseWrites();
            tryVerify(() => !handlerOf(waiting).loadIndicator.visible);
            verify(first.checked && second.checked);
        }

        // Writes of one property apply one after another, so the last request wins; a request
        // overtaken by a later one before it started is skipped.
        function test_writesOfOnePropertyKeepTheirOrder() {
            const controller = makeController({ holdWrites: true });
            controller.asyncSetProperty("choice", "a", null);
            controller.asyncSetProperty("choice", "b", null);
            controller.asyncSetProperty("choice", "c", null);
            compare(controller.pendingWrites, 2, "b is overtaken by c before it started");
            controller.releaseOne();
            tryCompare(controller, "writeLog", ["choice=a"]);
            wait(50);
            compare(controller.writeLog, ["choice=a"], "the later write waits for the first");
            controller.releaseWrites();
            tryCompare(controller, "pendingWrites", 0);
            compare(controller.writeLog, ["choice=a", "choice=c"]);
            compare(controller.choice, "c");
        }

        function test_writesOfDifferentPropertiesRunSideBySide() {
            const controller = makeController({ holdWrites: true });
            controller.asyncSetProperty("flag", true, null);
            controller.asyncSetProperty("other", true, null);
            controller.releaseOne();
            controller.releaseOne();
            tryCompare(controller, "pendingWrites", 0);
            verify(controller.flag && controller.other);
        }

        function test_controlDestroyedDuringWrite() {
            const controller = makeController({ holdWrites: true });
            const control = boundSwitch.createObject(main, { controller: controller });
            mouseClick(control);
            control.destroy();
            wait(0);
            controller.releaseWrites();
            tryCompare(controller, "pendingWrites", 0);
            verify(controller.flag);
        }

        function test_secondClickKeepsRunningTimer() {
            const controller = makeController({ holdWrites: true });
            const control = makeBound(controller);
            const timer = findChild(handlerOf(control), "timerHandler");
            mouseClick(control);
            verify(timer.running);
            mouseClick(control);
            verify(timer.running);
            compare(controller.pendingWrites, 2);
            controller.releaseWrites();
            tryCompare(controller, "pendingWrites", 0);
            compare(controller.writeLog, ["flag=true", "flag=true"], "both clicks asked for the opposite of the shown state");
        }

        function test_disabledSwitchShowsOff() {
            const controller = makeController();
            controller.flag = true;
            const control = makeBound(controller);
            verify(control.checked);
            control.enabled = false;
            verify(!control.checked);
            mouseClick(control);
            compare(changeSpy.count, 0, "takes no clicks");
            compare(controller.pendingWrites, 0);
            control.enabled = true;
            verify(control.checked);
        }

        function test_emptyPropertyNameTakesClicksButChangesNothing() {
            const controller = makeController();
            const control = makeBound(controller, { propertyAsyncHandler: "" });
            const before = control.checked;
            mouseClick(control);
            compare(changeSpy.count, 1);
            tryCompare(controller, "pendingWrites", 0);
            compare(control.checked, before);
        }

        // --- Confirmation dialog ---

        function makeConfirming(controller) {
            return makeBound(controller, {
                confirmationHeaderText: "Enable game mode",
                confirmationMessage: "This restarts your connections.",
                confirmationSubMessage: "You can turn it off later.",
                confirmationRightButtonText: "Enable"
            });
        }

        function test_confirmationOpensDialogAndRequestsNothing() {
            const controller = makeController();
            const control = makeConfirming(controller);
            const dialog = findChild(control, "confirmationDialog");
            mouseClick(control);
            tryVerify(() => dialog.opened);
            verify(main.overlay, "the window is dimmed");
            compare(changeSpy.count, 0);
            compare(controller.pendingWrites, 0);
            keyClick(Qt.Key_Escape);
            verify(dialog.opened, "Escape does not close it");
            mouseClick(findChild(dialog, "leftButton"));
            tryVerify(() => !dialog.opened);
            verify(!main.overlay);
            compare(controller.writeLog, []);
        }

        function test_confirmationRightButtonRequests() {
            const controller = makeController();
            const control = makeConfirming(controller);
            const dialog = findChild(control, "confirmationDialog");
            mouseClick(control);
            tryVerify(() => dialog.opened);
            mouseClick(findChild(dialog, "rightButton"));
            compare(changeSpy.count, 1);
            tryVerify(() => !dialog.opened);
            tryCompare(controller, "flag", true);
            tryVerify(() => control.checked);
        }

        // A confirmation that comes and goes with the switch's state (a card asks only before
        // turning its tweak off): each click follows the message of the moment, whether the
        // switch had one when it was made or not.
        function test_confirmationFollowsItsMessage_data() {
            return [{ tag: "message from the start", first: "This restarts your connections." },
                    { tag: "message given later", first: "" }];
        }

        function test_confirmationFollowsItsMessage(data) {
            const controller = makeController();
            const control = makeBound(controller, { confirmationMessage: data.first,
                                                    confirmationRightButtonText: "Enable" });
            control.confirmationMessage = "This restarts your connections.";
            mouseClick(control);
            const dialog = findChild(control, "confirmationDialog");
            verify(dialog, "a dialog once there is something to confirm");
            tryVerify(() => dialog.opened);
            compare(controller.pendingWrites, 0, "nothing asked before the confirmation");
            mouseClick(findChild(dialog, "rightButton"));
            tryVerify(() => !dialog.opened);
            tryCompare(controller, "flag", true);
            tryCompare(controller, "pendingWrites", 0);
            tryVerify(() => control.checked);
            control.confirmationMessage = "";
            mouseClick(control);
            verify(!dialog.opened, "no confirmation without a message");
            compare(changeSpy.count, 2);
            tryCompare(controller, "flag", false);
            verify(!main.overlay);
        }

        // --- Other parents ---

        function test_comboBoxParentFollowsAndWrites() {
            const controller = makeController();
            controller.choice = "Medium";
            const combo = createTemporaryObject(plainCombo, main, { x: 20, y: 20 });
            // The handler installs its bindings on completion, so it is created with both set.
            const handler = handlerComponent.createObject(combo, { controller: controller, propertyVar: "choice" });
            verify(handler);
            compare(combo.currentIndex, 1, "the entry of the controller's value is current");
            verify(!handler.enabled, "a combo box keeps its own mouse handling");
            controller.choice = "High";
            compare(combo.currentIndex, 2);
            tryVerify(() => controller.writeLog.indexOf("choice=High") >= 0, 2000, "the text is written back");
            tryCompare(controller, "pendingWrites", 0);
            verify(!handler.loadIndicator.visible, "no indicator for a combo box");
            controller.choice = "Ultra";
            compare(combo.currentIndex, -1, "a value no entry has");
        }

        function test_otherParentInstallsNothing() {
            const rect = createTemporaryObject(rectangleWithHandler, main, { x: 20, y: 20 });
            verify(!rect.handler.enabled);
            verify(!rect.handler.loadIndicator.visible);
        }
    }
}
