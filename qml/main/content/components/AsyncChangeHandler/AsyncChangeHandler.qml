import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import velquor

// Ties the control it sits in to a controller that applies property changes on a worker
// (AsyncController). Inside a Switch it binds the switch to the controller's property, turns a
// click into a request for the opposite value (optionally after a confirmation dialog) and shows
// a small load indicator when the change has not arrived 200 ms after the request. Inside a
// ComboBox it keeps the current entry bound to the property and writes every change back. Inside
// any other item it only holds the load indicator. The controller finds this item by its object
// name to hide the indicator and to end `writePending` when the write has finished.
MouseArea {
    id: handler

    // The control it serves: its parent unless a holder between them (a loader) names it.
    property Item owner: handler.parent
    property var controller
    property string propertyVar: ""
    property var modalRef
    property bool operationCompleted: false
    // True from a request until the controller reports that the control's writes have ended.
    // The indicator shows only while a write is still running, so a write that ended without
    // changing the property (failed, or the value was already there) never leaves it behind.
    property bool writePending: false
    property alias loadIndicator: loadIndicator
    // Whether the load indicator shows.
    readonly property bool loading: loadIndicator.visible

    function handleDialogConfirmation() {
        timerHandler.start();
        handler.writePending = true;
        handler.controller.asyncSetProperty(handler.propertyVar, !handler.owner.checked,
                                            handler.owner);
    }

    objectName: "AsyncChangeHandler"
    enabled: handler.owner instanceof Switch

    onClicked: {
        loadIndicator.visible = false;
        handler.operationCompleted = false;
        if (handler.modalRef) {
            handler.modalRef.open();
            return;
        }
        handler.handleDialogConfirmation();
    }

    Component.onCompleted: {
        if (!handler.owner || handler.controller === null || handler.controller === undefined
                || handler.propertyVar === "")
            return;
        const control = handler.owner;
        if (control instanceof Switch) {
            control.checked = Qt.binding(function() {
                const value = handler.controller ? handler.controller[handler.propertyVar]
                                                 : undefined;
                // A controller without the property shows the switch off.
                if (value === undefined)
                    return false;
                handler.operationCompleted = true;
                return control.enabled ? value : false;
            });
        } else if (control instanceof ComboBox) {
            control.currentTextChanged.connect(function() {
                handler.controller.asyncSetProperty(handler.propertyVar, control.currentText,
                                                    control);
            });
            control.currentIndex = Qt.binding(function() {
                return control.model.indexOf(handler.controller[handler.propertyVar]);
            });
        }
    }

    Timer {
        id: timerHandler

        objectName: "timerHandler"
        interval: 200
        repeat: false
        onTriggered: {
            if (!handler.operationCompleted && handler.writePending)
                loadIndicator.visible = true;
        }
    }

    // The ring is made while it shows (the controller hides it when the write ends): few
    // controls ever wait long enough to show it.
    Loader {
        id: loadIndicator

        visible: false
        active: loadIndicator.visible
        anchors.centerIn: handler

        sourceComponent: LoadComponent {
            imageWidth: 30
            imageHeight: 30
        }
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }
}
