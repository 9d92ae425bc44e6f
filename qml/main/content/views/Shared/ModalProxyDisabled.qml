import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// Asked when routes are to be applied while the local proxy is off: "Enable and Apply Routes"
// starts the proxy, applies the game page's choice and goes to the connections page; "Cancel"
// leaves everything as it was. When the controller declines the choice, the game page stays with
// its pending change and a warning. Every close drops a pending tutorial completion.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false
    property bool openFtueCompletionModalAfterSuccess: false

    function confirm() {
        const completion = dialog.openFtueCompletionModalAfterSuccess;
        const wasPending = main.resetRouteSettings;
        main.overlay = false;
        main.resetRouteSettings = false;
        AppController.startProxy();
        if (!GamePageController.applyRoutes()) {
            main.resetRouteSettings = wasPending;
            Snackbar.show("proxy-disabled-routes-not-applied", Snackbar.warning, qsTr("Routes could not be applied"), "");
            main.pendingFtueCompletionModalAfterApplySuccess = false;
            dialog.close();
            return;
        }
        if (completion)
            main.shouldShowFtueCompletionModal = true;
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage");
        if (!completion)
            Snackbar.show("proxy-disabled-routes-applied", Snackbar.success, qsTr("Routes applied successfully!"),
                          qsTr("Start the game and enjoy a stable connection."));
        main.pendingFtueCompletionModalAfterApplySuccess = false;
        dialog.close();
    }

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 500
    implicitHeight: 387
    closePolicy: Popup.CloseOnEscape
    onClosed: main.pendingFtueCompletionModalAfterApplySuccess = false

    background: Rectangle {
        radius: 4
        color: "#111317"
    }

    header: Rectangle {
        id: headerRectangle

        width: dialog.width
        height: 56
        radius: 4
        color: "#111317"

        Label {
            id: dialogHeaderText

            text: qsTr("Apply Routes")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18
            font.styleName: "Bold"
            padding: 10
            anchors.left: parent.left
            anchors.leftMargin: 13
            anchors.verticalCenter: parent.verticalCenter
        }

        Rectangle {
            width: headerRectangle.width
            height: 1
            color: "#242933"
            anchors.verticalCenter: parent.bottom
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 25
            anchors.bottomMargin: 25
            spacing: 0

            Text {
                id: dialogBodyText

                text: qsTr("The Velquor proxy is currently disabled")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 16
                font.weight: 500
                font.bold: true
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                Layout.topMargin: 20
                Layout.fillWidth: true
                Layout.fillHeight: true
            }

            Text {
                id: dialogInfoText

                text: qsTr("To optimize this connection, the Velquor proxy must be enabled.")
                color: "#555C68"
                font.family: "Ubuntu"
                font.pixelSize: 14
                font.weight: 400
                font.bold: true
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
                Layout.topMargin: 8
                Layout.fillWidth: true
                Layout.fillHeight: true
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle

        width: dialog.width
        height: 76
        radius: 4
        color: "#111317"

        Rectangle {
            width: footerRectangle.width
            height: 1
            color: "#242933"
            anchors.top: parent.top
        }

        RowLayout {
            id: rowLayoutFooter

            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 10

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: leftButton

                objectName: "leftButton"
                hoverEnabled: true
                focus: dialog.isLeftButtonFocused
                Layout.preferredWidth: cancelText.width + 28
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                onClicked: {
                    main.pendingFtueCompletionModalAfterApplySuccess = false;
                    dialog.close();
                }

                background: Rectangle {
                    radius: 4
                    border.width: 0
                    color: leftButton.hovered ? "#242933" : "transparent"
                }

                contentItem: Item {
                    Text {
                        id: cancelText

                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        color: leftButton.hovered ? "#EBECED" : "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.bold: true
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }

            Button {
                id: rightButton

                objectName: "rightButton"
                hoverEnabled: true
                focus: !dialog.isLeftButtonFocused
                Layout.preferredWidth: applyRoutes.width + applyRoutesText.width + 28 + 8
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                onClicked: dialog.confirm()

                background: Rectangle {
                    radius: 4
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? "#212630" : "transparent"
                    color: rightButton.hovered ? "#EC4046" : "#F52929"
                }

                contentItem: RowLayout {
                    spacing: 8

                    Text {
                        id: applyRoutes

                        text: "\uf04b"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: 16
                        Layout.leftMargin: 14
                        Layout.alignment: Qt.AlignCenter
                    }

                    Text {
                        id: applyRoutesText

                        text: qsTr("Enable and Apply Routes")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.bold: true
                        Layout.rightMargin: 14
                        Layout.alignment: Qt.AlignCenter
                    }
                }

                HoverHandler {
                    cursorShape: Qt.PointingHandCursor
                }
            }
        }
    }
}
