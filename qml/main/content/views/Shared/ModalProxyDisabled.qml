import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// Asked when routes are applied while the proxy is off: "Enable and Apply Routes" starts the
// proxy, applies the game page's routes once it runs and, once the controller has routed the
// game (it may first measure the choice's routes, which the button then says), opens the
// connections page, confirming with a snackbar or, after the tutorial's last step, with the
// tutorial's completion modal. A start already under way when the Apply is confirmed (the
// tutorial's or the login's) is waited for as one of its own. A start that waits for the
// administrator's password says so, and
// success is told only once routing has started. While it waits the window stays covered and
// Cancel (or Escape) ends the wait: the start, the Apply. A proxy that does not start (its start
// path shows why) or routes that do not apply leave the page as it is, with its change still
// waiting; the dialog closes on every end of its Apply.
// Held by the game page's loader, which mirrors `opened` into the window's dimming.
Dialog {
    id: dialog

    property bool isLeftButtonFocused: false
    property bool openFtueCompletionModalAfterSuccess: false
    // The Apply the dialog took on, until it ends: {fromTutorial, wasPending, ownStart}; ownStart
    // is false where it waits for a start that was under way already (the login's, the
    // tutorial's), which its Cancel leaves going.
    property var applyUnderWay: null
    // Where it stands: "" idle, "starting" while the proxy's start goes on, "applying" while the
    // controller measures the routes.
    property string stage: ""

    function confirm() {
        if (dialog.stage !== "")
            return;
        // A start already under way (the tutorial's or the login's, which may wait for the
        // administrator's password): the Apply waits for that one, as for a start of its own.
        const joined = AppController.proxyStarting && !AppController.proxyRunning;
        dialog.applyUnderWay = { fromTutorial: dialog.openFtueCompletionModalAfterSuccess,
                                 wasPending: main.resetRouteSettings, ownStart: !joined };
        main.resetRouteSettings = false;
        dialog.stage = "starting";
        if (joined)
            return;
        if (!AppController.startProxy()) {
            // Refused as the proxy came up meanwhile: the routes go to it.
            if (AppController.proxyRunning) {
                dialog.applyNow();
                return;
            }
            dialog.finishApply(false, dialog.startFailure());
            return;
        }
        if (AppController.proxyRunning)
            dialog.applyNow();
    }

    // Routing runs: the routes are handed to the controller.
    function applyNow() {
        dialog.stage = "applying";
        if (!GamePageController.applyRoutes())
            dialog.finishApply(false, GamePageController.applyRoutesRefusal());
    }

    // Why routing did not start, as its start path names it.
    function startFailure() {
        const why = AppController.proxyStartFailure();
        return why !== "" ? why : qsTr("Routing did not start.");
    }

    // Cancel and Escape: the Apply under way ends, with the start it began (a start that was
    // under way before it goes on), and the dialog with it; the end the user asked for is not
    // told back to them.
    function callOff() {
        const stage = dialog.stage;
        const ownStart = dialog.applyUnderWay !== null && dialog.applyUnderWay.ownStart;
        dialog.finishApply(false, "");
        if (stage === "starting" && ownStart)
            AppController.cancelProxyStart();
        else if (stage === "applying")
            GamePageController.cancelApplyRoutes();
        main.pendingFtueCompletionModalAfterApplySuccess = false;
        dialog.close();
    }

    function finishApply(applied, reason) {
        const apply = dialog.applyUnderWay;
        if (!apply)
            return;
        dialog.applyUnderWay = null;
        dialog.stage = "";
        main.pendingFtueCompletionModalAfterApplySuccess = false;
        // The cover kept while the Apply waited goes with it (before a navigation takes the page,
        // and this dialog with it, ahead of the close).
        main.overlay = false;
        if (!applied) {
            // The game page keeps its change waiting to be applied.
            main.resetRouteSettings = apply.wasPending;
            if (reason !== "")
                Snackbar.show("proxy-disabled-routes-not-applied", Snackbar.warning,
                              qsTr("Routes could not be applied"), reason);
            dialog.close();
            return;
        }
        if (reason !== "") {
            Snackbar.show("proxy-disabled-routes-not-routed", Snackbar.warning,
                          qsTr("Routes saved, but games are not routed now"), reason);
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
        dialog.close();
    }

    implicitWidth: 500
    implicitHeight: 387
    parent: Overlay.overlay
    anchors.centerIn: parent
    closePolicy: Popup.CloseOnEscape
    padding: 0

    // Every close ends what the dialog waits for (Escape included).
    onClosed: {
        if (dialog.stage !== "")
            dialog.callOff();
        main.pendingFtueCompletionModalAfterApplySuccess = false;
    }

    Connections {
        target: AppController

        function onProxyRunningChanged(running) {
            if (running && dialog.stage === "starting")
                dialog.applyNow();
        }

        // The start ended without the proxy: its cause is shown as a start's failure is.
        function onProxyStartingChanged(starting) {
            if (!starting && dialog.stage === "starting" && !AppController.proxyRunning)
                dialog.finishApply(false, dialog.startFailure());
        }
    }

    Connections {
        target: GamePageController

        function onRoutesApplyFinished(applied, reason) {
            if (dialog.stage === "applying")
                dialog.finishApply(applied, reason);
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

                text: dialog.stage === "starting" && AppController.proxyStartWaiting !== ""
                      ? AppController.proxyStartWaiting
                      : qsTr("To optimize this connection, the Velquor proxy must be enabled.")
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
                focus: dialog.isLeftButtonFocused
                padding: 0
                Layout.preferredWidth: cancelText.width + 28
                Layout.preferredHeight: 44
                Layout.alignment: Qt.AlignVCenter
                onClicked: dialog.callOff()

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
                enabled: dialog.stage === ""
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
                            text: dialog.stage === "applying" ? qsTr("Measuring routes…")
                                  : dialog.stage !== "" && AppController.proxyStartWaiting !== "" ? qsTr("Waiting for the password…")
                                  : dialog.stage !== "" ? qsTr("Starting routing…")
                                  : qsTr("Enable and Apply Routes")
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
