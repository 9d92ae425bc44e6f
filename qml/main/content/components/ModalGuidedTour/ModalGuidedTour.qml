import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Placeholder of the guided-tour welcome modal: its texts and two buttons; "Start" (enabled with
// an internet connection) starts the tutorial.
Popup {
    id: modal

    property string headerPrimaryText: ""
    property string headerSecondaryText: ""
    property string titleText: ""
    property string descriptionText: ""
    property string primaryButtonText: ""
    property string secondaryButtonText: ""
    property bool startTutorialOnSecondaryAction: false
    property bool showAnimation: false
    property bool isFinishVariant: false
    property bool tourWillStart: false

    signal primaryAction()
    signal secondaryAction()

    parent: Overlay.overlay
    anchors.centerIn: parent
    modal: true
    width: 480
    padding: 32
    closePolicy: Popup.CloseOnEscape

    onOpenedChanged: main.overlay = modal.opened

    background: Rectangle {
        radius: 8
        color: "#111317"
    }

    contentItem: ColumnLayout {
        spacing: 16

        Text {
            objectName: "headerText"
            text: modal.headerPrimaryText + " " + modal.headerSecondaryText
            visible: modal.headerPrimaryText !== "" || modal.headerSecondaryText !== ""
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 28
            font.bold: true
            Layout.fillWidth: true
        }

        Text {
            text: modal.titleText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 22
            font.bold: true
            Layout.fillWidth: true
        }

        Text {
            text: modal.descriptionText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        RowLayout {
            spacing: 12
            Layout.alignment: Qt.AlignRight

            Button {
                objectName: "primaryButton"
                text: modal.primaryButtonText
                onClicked: {
                    modal.primaryAction();
                    modal.close();
                }
            }

            VQPrimaryButton {
                text: modal.secondaryButtonText
                enabled: !modal.startTutorialOnSecondaryAction || AppController.hasInternetConnection
                objectName: "secondaryButton"
                onClicked: {
                    modal.secondaryAction();
                    if (!modal.startTutorialOnSecondaryAction) {
                        modal.close();
                    } else {
                        modal.tourWillStart = true;
                        modal.close();
                        main.startTutorial("guided_tour_modal");
                    }
                }
            }
        }
    }
}
