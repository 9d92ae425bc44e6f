import QtQuick
import QtQuick.Window
import QtQuick.Controls.Basic
import velquor

// The program's on/off switch. Plain mode: a click toggles it and `change` reports it. Controller
// mode (a controller with asyncSetProperty and a property name): the switch shows the
// controller's property and a click asks the controller to write the opposite value, optionally
// after a confirmation dialog; a load indicator takes the switch's place while a slow write runs.
Switch {
    id: control

    property bool isChecked: true
    property bool disableAutoToggle: false
    property string message: ""
    property var controller
    property string propertyAsyncHandler: ""
    property bool isAsync: !!(control.controller && control.controller.asyncSetProperty)
    property string confirmationHeaderText: ""
    property string confirmationMessage: ""
    property string confirmationSubMessage: ""
    property string confirmationRightButtonText: ""

    readonly property bool _loading: !!asyncHandlerLoader.item && asyncHandlerLoader.item.loading

    signal change(string action, bool value)

    // Runs the toggled handler as after a toggle, without flipping `checked`.
    function test() {
        control.toggled();
    }

    checked: control.isChecked
    text: qsTr("Keep me logged in.")
    font.weight: 600
    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)

    onIsCheckedChanged: {
        if (control.disableAutoToggle)
            control.checked = control.isChecked;
    }

    onToggled: function(action, value) {
        if (control.disableAutoToggle)
            control.checked = control.isChecked;
        if (!control.isAsync)
            control.change(action === undefined ? "" : action, !!value);
    }

    contentItem: Text {
        text: control.message
        font: control.font
        color: "#ffffff"
        leftPadding: control.indicator.width + control.spacing
        verticalAlignment: Text.AlignVCenter
    }

    indicator: Rectangle {
        objectName: "track"
        width: 36
        implicitWidth: 36
        implicitHeight: 20
        height: control._loading ? 0 : 20
        y: control.height / 2 - height / 2
        radius: 13
        color: !control.enabled ? "#555C68" : control.checked ? "#22EBA3" : "#242933"
        border.width: 1
        border.color: control.checked ? "#22EBA3" : "#313741"

        Rectangle {
            objectName: "knob"
            width: 16
            height: control._loading ? 0 : 16
            radius: height
            color: !control.enabled ? "#878D97" : control.down ? "#cccccc" : "#ffffff"
            x: control.checked ? parent.width - width - 2 : 2
            anchors.verticalCenter: parent.verticalCenter

            Behavior on x {
                NumberAnimation {
                    duration: 50
                }
            }
        }

        HoverHandler {
            cursorShape: Qt.PointingHandCursor
        }
    }

    // Made only in controller mode: a plain switch (a connection card's) has no use for the
    // handler, which would be the biggest part of what the switch costs to make.
    Loader {
        id: asyncHandlerLoader

        anchors.fill: parent
        active: control.isAsync

        sourceComponent: AsyncChangeHandler {
            owner: control
            controller: control.controller
            propertyVar: control.propertyAsyncHandler
            modalRef: control.confirmationMessage !== "" && confirmationLoader.item ? confirmationLoader.item.dialog
                                                                                    : null
            onClicked: {
                if (control.confirmationMessage === "")
                    control.change("", false);
            }
        }
    }

    // The confirmation dialog is made the first time the switch has a confirmation to ask for,
    // and kept: most switches never ask for one, and a dialog for each would be most of what a
    // switch costs to make. The holder item keeps the dialog among the switch's children.
    Loader {
        id: confirmationLoader

        active: control.confirmationMessage !== "" || confirmationLoader.status === Loader.Ready

        sourceComponent: Item {
            property alias dialog: dialogConfirmation

            ModalComponent {
                id: dialogConfirmation

                objectName: "confirmationDialog"
                width: 500
                headerText: control.confirmationHeaderText
                bodyText: control.confirmationMessage
                subBodyText: control.confirmationSubMessage
                buttonLeftText: qsTr("Cancel")
                buttonRightText: control.confirmationRightButtonText
                isLeftButtonFocused: false
                focus: true
                closePolicy: Popup.NoAutoClose
                onLeftButtonClicked: dialogConfirmation.close()
                onRightButtonClicked: {
                    if (asyncHandlerLoader.item)
                        asyncHandlerLoader.item.handleDialogConfirmation();
                    control.change("", false);
                    dialogConfirmation.close();
                }
                onOpenedChanged: main.overlay = dialogConfirmation.opened
            }
        }
    }
}
