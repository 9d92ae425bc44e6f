import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The second step of a login that needs it: the six characters of the e-mailed code, one field
// each, handed to the login controller; a new code on request with a wait between requests; one
// success or error message at a time; a link to help for users who cannot read the mailbox. The
// outcome comes only from the controller's signals. The login screen makes it when a login first
// asks for a code, places it in its row and shows and hides it.
Rectangle {
    id: root

    property string email: ""
    property string errorMessage: ""
    property bool isError: false
    property bool isExpired: false
    property bool isLoading: false
    property bool isSuccess: false
    property int resendTimerValue: 0
    property string successMessage: ""
    property bool updating: false
    // A request for a new code has no answer yet: the controller takes no code meanwhile, so a
    // code submitted then waits here, verifying, and goes once the answer is in.
    property bool resendPending: false
    property string heldCode: ""
    // The countdown's second and the success message's life; shorter in tests.
    property int countdownInterval: 1000
    property int successMessageDuration: 4000
    readonly property string sentCodeMark: "{8c573b11-3a63-4acd-b961-e766f1dbc6e1}"

    signal loginSuccess()
    signal requestResend()

    function field(index) {
        return codeRepeater.itemAt(index);
    }

    function getAllCodes() {
        var code = "";
        for (var i = 0; i < codeRepeater.count; ++i) {
            var item = codeRepeater.itemAt(i);
            if (item)
                code += item.text;
        }
        return code;
    }

    function clearErrorState() {
        if (root.isError || root.isExpired) {
            root.isError = false;
            root.isExpired = false;
            root.errorMessage = "";
        }
    }

    function handleTextChanged(index, newText) {
        if (root.updating)
            return;
        root.updating = true;
        root.clearErrorState();
        if (newText.length > 1) {
            // A pasted code may come grouped ("123 456", "123-456"): the separators are dropped.
            var characters = newText.replace(/[\s-]/g, "").split("");
            for (var i = 0; i < characters.length; ++i) {
                if (index + i < 6)
                    root.field(index + i).text = characters[i];
            }
            if (characters.length === 0)
                root.field(index).text = "";
            root.field(Math.min(index + characters.length, 5)).forceActiveFocus();
        } else if (newText.length === 1 && index < 5) {
            root.field(index + 1).forceActiveFocus();
        }
        root.updating = false;
    }

    function handleBackspace(index) {
        var item = root.field(index);
        if (item.text === "" && index > 0) {
            var left = root.field(index - 1);
            left.forceActiveFocus();
            left.text = "";
        }
        root.clearErrorState();
    }

    function submitCode() {
        var code = root.getAllCodes();
        if (code.length !== 6)
            return;
        root.isError = false;
        root.errorMessage = "";
        root.isLoading = true;
        if (root.resendPending) {
            root.heldCode = code;
            return;
        }
        LoginController.verifyTwoFactor(code);
    }

    function handleResend() {
        if (root.resendTimerValue > 0)
            return;
        // The countdown runs while the value is above zero.
        root.resendTimerValue = 60;
        root.isError = false;
        root.errorMessage = "";
        root.isExpired = false;
        root.isSuccess = false;
        root.successMessage = "";
        root.resendPending = true;
        LoginController.resendTwoFactorCode();
    }

    // A refused login or code, as the controller words it.
    function handleLoginFailure(reason, message) {
        root.isLoading = false;
        // The form verifies nothing any more: a code that waited for a resend does not go.
        root.heldCode = "";
        if (reason === LoginController.TwoFactorAuthRequired) {
            root.isError = false;
            root.errorMessage = "";
            if (String(message).indexOf(root.sentCodeMark) === 0)
                root.showSuccess(qsTr("A code has been sent."));
        } else if (reason === LoginController.TwoFactorCodeInvalid) {
            root.isError = true;
            root.errorMessage = qsTr("The verification code entered is incorrect. Please try again.");
        } else if (reason === LoginController.TwoFactorChallengeExpired) {
            root.isError = true;
            root.isExpired = true;
            root.errorMessage = qsTr("The verification code is invalid or has expired. Please try again.");
        } else {
            root.isError = true;
            root.errorMessage = qsTr("Something went wrong. Please try again.");
        }
    }

    // The answer to a request for a new code, as the form words it.
    function showResendResult(success, error) {
        if (success) {
            root.isError = false;
            root.errorMessage = "";
            root.showSuccess(qsTr("A new code has been sent."));
            return;
        }
        root.isSuccess = false;
        root.successMessage = "";
        root.isError = true;
        if (error === LoginController.OnCooldown) {
            root.resendTimerValue = 60;
            root.errorMessage = qsTr("Please wait before requesting another code.");
        } else if (error === LoginController.SendFailed) {
            root.errorMessage = qsTr("Failed to resend the code. Please try again.");
        } else if (error === LoginController.CodeInvalid) {
            root.errorMessage = qsTr("The verification code is invalid or has expired. Please try again.");
        } else if (error === LoginController.ChallengeExpired) {
            root.errorMessage = qsTr("Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)");
        } else {
            root.errorMessage = qsTr("Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)");
        }
    }

    function showSuccess(text) {
        root.isSuccess = true;
        root.successMessage = text;
        successMessageTimer.start();
    }

    function maskEmail(emailStr) {
        var parts = String(emailStr).split("@");
        if (parts.length < 2)
            return emailStr;
        var name = parts[0];
        var domain = parts[1];
        if (name.length <= 2)
            return name + "@" + domain;
        return name.charAt(0) + "******" + name.charAt(name.length - 1) + "@" + domain;
    }

    function openSupport(link) {
        if (link !== "support" || root.isLoading)
            return;
        AppController.openUrl(main.webSiteUrl + "/" + String(AppController.applicationLanguage).substring(0, 2)
                              + "/knowledgebase/3");
    }

    function resetState() {
        root.isError = false;
        root.isExpired = false;
        root.errorMessage = "";
        for (var i = 0; i < codeRepeater.count; ++i)
            root.field(i).text = "";
        if (codeRepeater.count > 0)
            root.field(0).forceActiveFocus();
    }

    color: "#0B0C0F"
    radius: 6
    implicitHeight: contentLayout.implicitHeight + 2 * 35 * resizeAspectRatio

    // The first field takes the keyboard when the panel shows, not while it waits hidden behind
    // the login form: a hidden field holding the focus would take the form's keys and blink its
    // cursor, which redraws the window twice a second.
    Component.onCompleted: {
        if (root.visible && codeRepeater.count > 0)
            root.field(0).forceActiveFocus();
    }
    onVisibleChanged: {
        if (root.visible && codeRepeater.count > 0)
            root.field(0).forceActiveFocus();
    }

    Timer {
        id: resendCountdown

        interval: root.countdownInterval
        repeat: true
        running: root.resendTimerValue > 0
        onTriggered: root.resendTimerValue = Math.max(root.resendTimerValue - 1, 0)
    }

    Timer {
        id: successMessageTimer

        interval: root.successMessageDuration
        repeat: false
        onTriggered: {
            root.isSuccess = false;
            root.successMessage = "";
        }
    }

    Connections {
        target: LoginController

        function onLoginFailed(reason, message) {
            root.handleLoginFailure(reason, message);
        }

        function onLoginSuccessful(initialData) {
            root.loginSuccess();
        }

        function onTwoFactorResendResult(success, error) {
            root.resendPending = false;
            root.showResendResult(success, error);
            // The code submitted while the request was pending goes now; the form stays verifying.
            var code = root.heldCode;
            root.heldCode = "";
            if (code !== "")
                LoginController.verifyTwoFactor(code);
        }
    }

    ColumnLayout {
        id: contentLayout

        anchors.fill: parent
        anchors.margins: 35 * resizeAspectRatio
        spacing: 0

        Image {
            id: imageLogo

            source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 134 * resizeAspectRatio
            sourceSize.height: 28 * resizeAspectRatio
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("Verify it's you")
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 18 * resizeAspectRatio
            font.weight: 600
            Layout.fillWidth: true
            Layout.topMargin: 36 * resizeAspectRatio
        }

        Text {
            objectName: "twoFactorInstruction"
            text: qsTr("Please enter the 6-digit code sent to your email (%1)").arg(root.maskEmail(root.email))
            textFormat: Text.PlainText
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 14 * resizeAspectRatio
            font.weight: 500
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
            Layout.preferredHeight: 60 * resizeAspectRatio
            Layout.topMargin: 18 * resizeAspectRatio
        }

        RowLayout {
            spacing: 8 * resizeAspectRatio
            Layout.fillWidth: true
            Layout.preferredHeight: 48 * resizeAspectRatio
            Layout.topMargin: 36 * resizeAspectRatio

            Repeater {
                id: codeRepeater

                model: 6

                delegate: TextField {
                    id: digitInput

                    required property int index

                    objectName: "digitInput" + digitInput.index
                    horizontalAlignment: TextInput.AlignHCenter
                    verticalAlignment: TextInput.AlignVCenter
                    font.family: "Ubuntu"
                    font.pixelSize: 16 * resizeAspectRatio
                    color: root.isLoading ? "#878D97" : "white"
                    enabled: !root.isLoading
                    Layout.preferredWidth: 1
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48 * resizeAspectRatio

                    background: Rectangle {
                        radius: 4
                        color: "#191D24"
                        border.width: 1
                        border.color: root.isError || root.isExpired ? "#EB8322"
                                                                     : (digitInput.activeFocus && !root.isLoading ? "#555C68" : "#191D24")
                    }

                    onTextChanged: root.handleTextChanged(digitInput.index, digitInput.text)
                    Keys.onPressed: function (event) {
                        if (event.key === Qt.Key_Backspace)
                            root.handleBackspace(digitInput.index);
                        event.accepted = false;
                    }
                }
            }
        }

        Rectangle {
            objectName: "twoFactorMessageBox"
            visible: root.isSuccess || (root.errorMessage !== "" && !root.isLoading)
            radius: 4
            color: root.isSuccess ? "#1A25AE88" : "#1AEB8322"
            implicitHeight: msgRow.implicitHeight + 20 * resizeAspectRatio
            Layout.fillWidth: true
            Layout.topMargin: 16 * resizeAspectRatio

            RowLayout {
                id: msgRow

                anchors.left: parent.left
                anchors.leftMargin: 16 * resizeAspectRatio
                anchors.right: parent.right
                anchors.rightMargin: 10 * resizeAspectRatio
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                Text {
                    text: root.isSuccess ? "\uf058" : "\uf057"
                    color: root.isSuccess ? "#25AE88" : "#EB8322"
                    font.family: main.fontAwesome
                    // The solid face: the regular one of the same family lacks most glyphs.
                    font.weight: Font.Black
                    font.pixelSize: 16 * resizeAspectRatio
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    id: messageText

                    objectName: "twoFactorMessage"
                    text: root.isSuccess ? root.successMessage : root.errorMessage
                    textFormat: Text.PlainText
                    color: root.isSuccess ? "#25AE88" : "#EB8322"
                    font.family: "Ubuntu"
                    font.pixelSize: 14 * resizeAspectRatio
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.leftMargin: 16 * resizeAspectRatio
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }

        Text {
            objectName: "resendLink"
            text: root.resendTimerValue > 0 ? qsTr("Resend code (%1s)").arg(root.resendTimerValue) : qsTr("Resend code")
            textFormat: Text.PlainText
            color: root.isLoading ? "#555C68"
                                  : (mouseAreaResend.containsMouse && mouseAreaResend.enabled) ? "#EC4046"
                                  : root.resendTimerValue > 0 ? "#555C68" : "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 12 * resizeAspectRatio
            font.underline: true
            Layout.alignment: Qt.AlignLeft
            Layout.topMargin: 16 * resizeAspectRatio

            MouseArea {
                id: mouseAreaResend

                objectName: "mouseAreaResend"
                anchors.fill: parent
                hoverEnabled: true
                enabled: root.resendTimerValue === 0 && !root.isLoading
                cursorShape: root.resendTimerValue > 0 || root.isLoading ? Qt.ArrowCursor : Qt.PointingHandCursor
                onClicked: root.handleResend()
            }
        }

        // The button and the pointer tracking over it: a disabled button tracks no pointer, and
        // its tool tip says why it is disabled.
        Item {
            id: submitArea

            Layout.fillWidth: true
            Layout.minimumHeight: 44 * resizeAspectRatio
            Layout.preferredHeight: 44 * resizeAspectRatio
            Layout.topMargin: 24 * resizeAspectRatio

            Button {
                id: submitButton

                objectName: "submitButton"
                anchors.fill: parent
                enabled: !root.isExpired && !root.isLoading && codeRepeater.count === 6
                         && root.getAllCodes().length === 6
                onClicked: root.submitCode()

                background: Rectangle {
                    radius: 4
                    color: root.isLoading ? "#181A1F"
                                          : submitButton.enabled ? (submitButtonHover.hovered ? "#EC4046" : "#F52929")
                                                                 : "#181A1F"
                }

                contentItem: Item {
                    implicitWidth: row.implicitWidth
                    implicitHeight: row.implicitHeight

                    RowLayout {
                        id: row

                        anchors.centerIn: parent
                        spacing: 8 * resizeAspectRatio

                        Image {
                            source: "qrc:/qt/qml/velquor/content/assets/images/loading-white-circle.svg"
                            smooth: true
                            mipmap: true
                            visible: root.isLoading
                            Layout.preferredWidth: 16 * resizeAspectRatio
                            Layout.preferredHeight: 16 * resizeAspectRatio

                            RotationAnimation on rotation {
                                from: 0
                                to: 360
                                duration: 1000
                                loops: Animation.Infinite
                                paused: running && !UserPresence.drawingAllowed
                                running: root.isLoading
                            }
                        }

                        Text {
                            objectName: "submitLabel"
                            text: root.isLoading ? qsTr("Verifying code...") : qsTr("Submit")
                            textFormat: Text.PlainText
                            color: submitButton.enabled ? "#FFFFFF" : "#555C68"
                            font.family: "Ubuntu"
                            font.pixelSize: 14 * resizeAspectRatio
                            font.weight: 500
                        }
                    }
                }

                HoverHandler {
                    id: submitButtonHover

                    enabled: submitButton.enabled
                    cursorShape: Qt.PointingHandCursor
                }
            }

            MouseArea {
                id: submitButtonMouseArea

                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.NoButton
                cursorShape: !submitButton.enabled && !root.isLoading ? Qt.ForbiddenCursor : Qt.PointingHandCursor
            }

            ToolTip {
                id: disabledToolTip

                objectName: "disabledToolTip"
                text: qsTr("Please fill out all fields.")
                delay: 100
                timeout: 3000
                visible: submitButtonMouseArea.containsMouse && !submitButton.enabled && !root.isLoading && !root.isExpired

                contentItem: Text {
                    text: disabledToolTip.text
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: 12 * resizeAspectRatio
                }

                background: Rectangle {
                    radius: 4
                    color: "#2B2D31"
                    border.width: 0
                }
            }
        }

        Text {
            objectName: "supportText"
            text: qsTr("Don't have access to this email? <font color='#EBECED'><a href='support' style='text-decoration: underline; color: #EBECED;'> Talk with our Support</a></font>")
            textFormat: Text.RichText
            color: "#555C68"
            linkColor: "#EBECED"
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            font.pixelSize: 12 * resizeAspectRatio
            opacity: root.isLoading ? 0.5 : 1
            Layout.fillWidth: true
            Layout.preferredHeight: 36 * resizeAspectRatio
            Layout.topMargin: 16 * resizeAspectRatio
            onLinkActivated: function (link) {
                root.openSupport(link);
            }

            HoverHandler {
                cursorShape: parent.hoveredLink !== "" && !root.isLoading ? Qt.PointingHandCursor : Qt.ArrowCursor
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }
}
