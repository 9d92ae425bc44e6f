import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Stands over the login screen while a single sign-on runs in the user's browser: names the
// provider, turns a spinner and offers "Cancel", which ends the browser flow. Neither Escape nor a
// press outside closes it; the login form closes it when a login starts or fails. Where no browser
// opened the provider's page, it says so and gives the page's address to open by hand: the sign-on
// still waits for that page's answer.
Dialog {
    id: loadingDialog

    property string serviceName
    // The provider's page that no browser opened; empty while the browser has it.
    property string manualAddress: ""

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 511
    height: loadingDialog.manualAddress === "" ? 248 : Math.max(248, column.implicitHeight + 48)
    focus: true
    modal: false
    dim: false
    closePolicy: Popup.NoAutoClose
    padding: 0
    header: null
    footer: null

    background: Rectangle {
        radius: 6
        color: "#111317"
    }

    ColumnLayout {
        id: column

        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 8

        VQSpinner {
            id: spinner

            objectName: "ssoSpinner"
            running: spinner.visible
            Layout.preferredWidth: 48
            Layout.preferredHeight: 48
            Layout.topMargin: 10
            Layout.bottomMargin: 20
            Layout.alignment: Qt.AlignHCenter
        }

        Label {
            objectName: "ssoTitle"
            text: qsTr("Connecting your %1 account...").arg(loadingDialog.serviceName)
            textFormat: Text.PlainText
            color: "#EBECED"
            font.pixelSize: 18
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        Label {
            objectName: "ssoInstruction"
            text: loadingDialog.manualAddress === ""
                  ? qsTr("Please continue on your browser to login.")
                  : qsTr("No web browser was found to open the page with. Open this address in a browser by hand:")
            textFormat: Text.PlainText
            color: "#878D97"
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        // Selectable, so that it can be copied into a browser elsewhere.
        TextEdit {
            id: addressText

            objectName: "ssoAddress"
            visible: loadingDialog.manualAddress !== ""
            text: loadingDialog.manualAddress
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            selectByKeyboard: true
            color: "#EBECED"
            selectionColor: "#4083FF"
            font.pixelSize: 12
            wrapMode: TextEdit.WrapAnywhere
            Layout.fillWidth: true
            Accessible.name: addressText.text
        }

        Label {
            id: labelCopy

            objectName: "ssoCopyAddress"
            visible: loadingDialog.manualAddress !== ""
            text: qsTr("Copy address")
            textFormat: Text.PlainText
            color: mouseAreaCopy.containsMouse ? "#EC4046" : "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 12
            font.weight: 600
            font.underline: true
            Layout.alignment: Qt.AlignHCenter

            MouseArea {
                id: mouseAreaCopy

                anchors.fill: parent
                hoverEnabled: true
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    addressText.selectAll();
                    addressText.copy();
                }
            }
        }

        RowLayout {
            Layout.topMargin: 16
            Layout.alignment: Qt.AlignHCenter

            Label {
                text: qsTr("Didn\u2019t open?")
                textFormat: Text.PlainText
                color: "#878D97"
                Layout.alignment: Qt.AlignHCenter
            }

            Label {
                id: labelCancel

                objectName: "labelCancel"
                text: qsTr("Cancel")
                textFormat: Text.PlainText
                color: mouseAreaCancel.containsMouse ? "#EC4046" : "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 12
                font.weight: 600
                font.underline: true

                MouseArea {
                    id: mouseAreaCancel

                    objectName: "mouseAreaCancel"
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        LoginController.stopOAuth2Flow();
                        loadingDialog.close();
                    }
                }
            }
        }
    }
}
