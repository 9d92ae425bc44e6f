import QtQuick
import QtQuick.Controls
import velquor

// Placeholder of the partner-ISP offer until the shared modals bring theirs: opens when it is
// made while the controller has an offer to announce; only "Claim" closes it and clears the
// offer.
Popup {
    id: ispModal

    property var controller: null

    function claim() {
        if (ispModal.controller)
            ispModal.controller.ispContractUpdated = false;
        ispModal.close();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 480
    height: 220
    modal: true
    closePolicy: Popup.NoAutoClose

    background: Rectangle {
        radius: 12
        color: "#111317"
        border.width: 1
        border.color: "#313741"
    }

    Component.onCompleted: {
        if (ispModal.controller && ispModal.controller.ispContractUpdated)
            ispModal.open();
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Your internet provider has an offer for you")
            color: "#EBECED"
            font.pixelSize: 18
            font.weight: 600
        }

        Button {
            objectName: "claimButton"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Claim")
            onClicked: ispModal.claim()
        }
    }
}
