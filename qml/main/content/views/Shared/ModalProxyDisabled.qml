import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// Asked when routes are applied while the proxy is off: "Enable and Apply Routes" starts the
// proxy, applies the game page's routes and, once the controller has routed the game (it may
// first measure the choice's routes, which the button then says), opens the connections page,
// confirming with a snackbar or, after the tutorial's last step, with the tutorial's completion
// modal. A proxy that does not start (its start path shows why) or routes that do not apply
// leave the page as it is, with its change still waiting.
// Held by the game page's loader, which mirrors `opened` into the window's dimming.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false
    property bool openFtueCompletionModalAfterSuccess: false
    // The Apply the dialog handed to the controller, until it ends: {fromTutorial, wasPending}.
    property var applyUnderWay: null

    function confirm() {
        if (dialog.applyUnderWay)
            return;
        var fromTutorial = dialog.openFtueCompletionModalAfterSuccess;
        var wasPending = main.resetRouteSettings;
        main.overlay = false;
        main.resetRouteSettings = false;
        if (!AppController.startProxy()) {
            main.resetRouteSettings = wasPending;
            main.pendingFtueCompletionModalAfterApplySuccess = false;
            dialog.close();
            return;
        }
        // Set before the call: the controller may answer within it.
        dialog.applyUnderWay = { fromTutorial: fromTutorial, wasPending: wasPending };
        if (!GamePageController.applyRoutes())
            dialog.finishApply(false);
    }

    function finishApply(applied) {
        const apply = dialog.applyUnderWay;
        if (!apply)
            return;
        dialog.applyUnderWay = null;
        if (!applied) {
            // The game page keeps its change waiting to be applied.
            main.resetRouteSettings = apply.wasPending;
            Snackbar.show("proxy-disabled-routes-not-applied", Snackbar.warning,
                          qsTr("Routes could not be applied"),
                          qsTr("The proxy is on; try applying the routes again."));
            main.pendingFtueCompletionModalAfterApplySuccess = false;
            dialog.close();
            return;
        }
        if (apply.fromTutorial)
            main.shouldShowFtueCompletionModal = true;
        pagesLoader.navigate("views/ConnectionPage/ConnectionPage.qml", "ConnectionPage");
        if (!apply.fromTutorial)
            Snackbar.show("proxy-disabled-routes-applied", Snackbar.success,
                          qsTr("Routes applied successfully!"),
                          qsTr("Start the game and enjoy a stable connection."));
        main.pendingFtueCompletionModalAfterApplySuccess = false;
        dialog.close();
    }

    implicitWidth: 500
    implicitHeight: 387
    parent: Overlay.overlay
    anchors.centerIn: parent
    // Once the routes are handed over the dialog waits for their outcome.
    closePolicy: dialog.applyUnderWay ? Popup.NoAutoClose : Popup.CloseOnEscape
    padding: 0

    onClosed: main.pendingFtueCompletionModalAfterApplySuccess = false

    Connections {
        target: GamePageController

        function onRoutesApplyFinished(applied) {
            dialog.finishApply(applied);
        }
    }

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
            width: parent.width
            height: 1
            color: "#242933"
            anchors.verticalCenter: parent.bottom
        }
    }

    contentItem: Item {
        ColumnLayout {
            spacing: 0
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.topMargin: 25
            anchors.bottomMargin: 25

            AnimatedImage {
                id: animation

                objectName: "proxyOffAnimation"
                source: "qrc:/qt/qml/velquor/content/assets/images/modalProxyDisabled/proxyoff.gif"
                playing: true
                paused: !UserPresence.drawingAllowed
                Layout.preferredWidth: dialog.width - 48
                Layout.preferredHeight: 139
            }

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
            width: parent.width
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

                objectName: "proxyDisabledCancel"
                enabled: !dialog.applyUnderWay
                focus: dialog.isLeftButtonFocused
                padding: 0
                Layout.preferredWidth: cancelText.width + 28
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                onClicked: {
                    main.pendingFtueCompletionModalAfterApplySuccess = false;
                    dialog.close();
                }

                HoverHandler {
                    id: leftHover

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    color: leftHover.hovered ? "#242933" : "transparent"
                    border.width: 0
                }

                contentItem: Item {
                    Text {
                        id: cancelText

                        anchors.centerIn: parent
                        text: qsTr("Cancel")
                        color: leftHover.hovered ? "#EBECED" : "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.bold: true
                    }
                }
            }

            Button {
                id: rightButton

                objectName: "proxyDisabledConfirm"
                enabled: !dialog.applyUnderWay
                focus: !dialog.isLeftButtonFocused
                padding: 0
                Layout.preferredWidth: applyRoutes.width + applyRoutesText.width + 28 + 8
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                onClicked: dialog.confirm()

                HoverHandler {
                    id: rightHover

                    cursorShape: Qt.PointingHandCursor
                }

                background: Rectangle {
                    radius: 4
                    color: rightHover.hovered ? "#EC4046" : "#F52929"
                    border.width: 1
                    border.color: dialog.isLeftButtonFocused ? "#212630" : "transparent"
                }

                contentItem: Item {
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        spacing: 8

                        Text {
                            id: applyRoutes

                            text: "\uf04b"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            Layout.alignment: Qt.AlignCenter
                        }

                        Text {
                            id: applyRoutesText

                            objectName: "proxyDisabledConfirmText"
                            text: dialog.applyUnderWay ? qsTr("Measuring routes…") : qsTr("Enable and Apply Routes")
                            color: "#EBECED"
                            font.family: "Ubuntu"
                            font.pixelSize: 16
                            font.bold: true
                            Layout.alignment: Qt.AlignCenter
                        }
                    }
                }
            }
        }
    }
}
