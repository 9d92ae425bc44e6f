import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Stands over the login screen while a single sign-on runs in the user's browser: names the
// provider, turns a spinner and offers "Cancel", which ends the browser flow. Neither Escape nor a
// press outside closes it; the login form closes it when a login starts or fails.
Dialog {
    id: loadingDialog

    property string serviceName

    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 511
    height: 248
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
            text: qsTr("Please continue on your browser to login.")
            textFormat: Text.PlainText
            color: "#878D97"
            font.pixelSize: 16
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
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
