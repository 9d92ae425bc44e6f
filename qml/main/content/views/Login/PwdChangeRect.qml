import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// Replaces a temporary password: the new password twice, five rules that turn met as the user
// types, and a button that hands both passwords to the login controller. A successful change
// starts the network map with the data of the login that led here, without a second login. The
// login form shows it after such a login; it works inside the login screen only (`loginScreen`,
// `loginFormRect`, `main` by id, and `pwdChangeRect`, its place in the screen's row, which sizes
// it and which it hides and shows).
Rectangle {
    id: formRectangle

    // The rules, in the order the rows show them.
    readonly property string newPassword: textFieldNewPassword.text
    readonly property bool hasLength: formRectangle.newPassword.length >= 8
    readonly property bool hasNumber: /[0-9]/.test(formRectangle.newPassword)
    readonly property bool hasSymbol: /[\u0021-\u002F\u003A-\u0040\u005B-\u005F\u007B-\u007D]/.test(formRectangle.newPassword)
    readonly property bool hasLowercase: /[a-z]/.test(formRectangle.newPassword)
    readonly property bool hasUppercase: /[A-Z]/.test(formRectangle.newPassword)
    readonly property bool canSubmit: formRectangle.hasLength && formRectangle.hasNumber && formRectangle.hasSymbol
                                      && formRectangle.hasLowercase && formRectangle.hasUppercase
                                      && formRectangle.newPassword === textFieldConfirmNewPassword.text

    function submit() {
        // Never the passwords themselves.
        console.log("Requesting password change");
        passwordRequirementsColumn.visible = false;
        var oldPassword = loginFormRect.oldPassword;
        var newPassword = textFieldNewPassword.text;
        pwdChangeRect.visible = false;
        loginScreen.isLoading = true;
        LoginController.changePassword(oldPassword, newPassword, loginFormRect.email, loginFormRect.rememberCredentials);
    }

    color: "#0B0C0F"
    radius: 6

    Connections {
        target: LoginController

        function onPasswordChangeFailed() {
            loginScreen.isLoading = false;
            pwdChangeRect.visible = true;
            errorRectangleItem.visible = true;
        }

        function onPasswordChangeSucceeded() {
            loginFormRect.clearError();
            loginScreen.isLoading = true;
            NetworkMapController.startNetworkMap(true, loginFormRect.networkMapInitialData);
            // The typed password has served its purpose.
            loginFormRect.oldPassword = "";
        }
    }

    component PasswordField: TextField {
        id: field

        property alias toggle: toggle

        placeholderTextColor: "#555C68"
        color: "white"
        verticalAlignment: TextInput.AlignVCenter
        echoMode: toggle.checked ? TextInput.Normal : TextInput.Password
        rightPadding: toggle.width + 32 * resizeAspectRatio
        font.family: "Ubuntu"
        font.styleName: "Regular"
        font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
        Layout.fillWidth: true
        Layout.minimumHeight: 48 * resizeAspectRatio

        background: Rectangle {
            radius: 6
            color: "#191D24"
            border.color: "#191D24"
        }

        Text {
            id: toggle

            property bool checked: false

            anchors.right: parent.right
            anchors.rightMargin: 16 * resizeAspectRatio
            anchors.verticalCenter: parent.verticalCenter
            text: toggle.checked ? "\uf06e" : "\uf070"
            color: "#EBECED"
            font.family: main.fontAwesome
            // The solid face: the regular one of the same family lacks most glyphs.
            font.weight: Font.Black
            font.pixelSize: 16 * resizeAspectRatio

            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: toggle.checked = !toggle.checked
            }
        }
    }

    component RuleRow: RowLayout {
        id: rule

        required property string label
        required property bool met

        Layout.fillWidth: true
        Layout.preferredHeight: 16 * resizeAspectRatio

        // Met: a check mark. Not yet: the crossed ring, which the program's own icon font draws
        // for the solid family.
        Text {
            objectName: "ruleMark"
            text: rule.met ? "\uf00c" : "\ue59b"
            color: rule.met ? "#22EBA3" : "#EB8322"
            font.family: main.fontAwesome
            font.weight: rule.met ? Font.Black : Font.Normal
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
        }

        Text {
            text: rule.label
            textFormat: Text.PlainText
            color: "#FFFFFF"
            font.family: "Ubuntu"
            font.pixelSize: 12
            font.bold: true
        }
    }

    ColumnLayout {
        id: form

        anchors.fill: parent
        anchors.margins: 35 * resizeAspectRatio
        spacing: 16 * resizeAspectRatio

        Image {
            id: imageLogo

            source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
            fillMode: Image.PreserveAspectCrop
            sourceSize.width: 134 * resizeAspectRatio
            sourceSize.height: 28 * resizeAspectRatio
            Layout.alignment: Qt.AlignHCenter
        }

        Text {
            text: qsTr("Reset your password")
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.bold: true
            font.pixelSize: 18 * resizeAspectRatio
            Layout.topMargin: 16 * resizeAspectRatio
        }

        Text {
            text: qsTr("The password you received is temporary. We ask that you reset it now.")
            textFormat: Text.PlainText
            color: "#95999D"
            font.family: "Ubuntu"
            font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }

        PasswordField {
            id: textFieldNewPassword

            objectName: "textFieldNewPassword"
            placeholderText: qsTr("New password")
        }

        PasswordField {
            id: textFieldConfirmNewPassword

            objectName: "textFieldConfirmNewPassword"
            placeholderText: qsTr("Confirm new password")
        }

        ColumnLayout {
            id: passwordRequirementsColumn

            objectName: "passwordRequirementsColumn"
            spacing: 6
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                text: qsTr("Your password must include:")
                textFormat: Text.PlainText
                color: "#95999D"
                font.family: "Ubuntu"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }

            RuleRow {
                objectName: "ruleLength"
                label: qsTr("At least 8 characters")
                met: formRectangle.hasLength
                Layout.topMargin: 6
                Layout.preferredHeight: 16
            }

            RuleRow {
                objectName: "ruleNumber"
                label: qsTr("At least a number")
                met: formRectangle.hasNumber
            }

            RuleRow {
                objectName: "ruleSymbol"
                label: qsTr("At least a symbol")
                met: formRectangle.hasSymbol
            }

            RuleRow {
                objectName: "ruleLowercase"
                label: qsTr("At least a lowercase letter")
                met: formRectangle.hasLowercase
            }

            RuleRow {
                objectName: "ruleUppercase"
                label: qsTr("At least an uppercase letter")
                met: formRectangle.hasUppercase
            }
        }

        Item {
            id: errorRectangleItem

            objectName: "errorRectangleItem"
            visible: false
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            Rectangle {
                id: errorRectangle

                anchors.fill: parent
                radius: 4
                color: Qt.rgba(235 / 255, 131 / 255, 34 / 255, 0.1)
            }

            RowLayout {
                anchors.fill: errorRectangle
                anchors.margins: 16
                spacing: 12

                Text {
                    text: "\uf06a"
                    color: "#EB8322"
                    font.family: main.fontAwesome
                    font.weight: Font.Black
                    font.pixelSize: 16
                    Layout.alignment: Qt.AlignVCenter
                }

                Text {
                    text: qsTr("<b>Oops, something went wrong!</b> Please try again, and if the issue persists, contact support.")
                    textFormat: Text.RichText
                    color: "#EB8322"
                    font.family: "Ubuntu"
                    font.pixelSize: 14
                    font.weight: 400
                    wrapMode: Text.WordWrap
                    verticalAlignment: Text.AlignVCenter
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignVCenter
                }
            }
        }

        Button {
            id: buttonLogin

            objectName: "buttonConfirmPassword"
            hoverEnabled: true
            enabled: formRectangle.canSubmit
            Layout.fillWidth: true
            Layout.minimumHeight: 40 * resizeAspectRatio
            Layout.bottomMargin: 20 * resizeAspectRatio
            onClicked: formRectangle.submit()

            background: Rectangle {
                id: buttonLoginRectangle

                radius: 6
                color: buttonLogin.enabled ? "#F52929" : "#242933"
            }

            contentItem: Text {
                text: qsTr("Confirm and Login")
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
                color: buttonLogin.enabled ? "#FFFFFF" : "#EBECED"
                opacity: buttonLogin.enabled ? 1 : 0.4
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }

        ColumnLayout {
            id: animRoot

            visible: loginScreen.isLoading
            Layout.fillWidth: true
            Layout.fillHeight: true

            Item {
                Layout.fillHeight: true
            }

            LoginProgress {
                progress: LoginController.loginProgress
                status: LoginController.loginStatus
                needsUpdate: loginScreen.needsUpdate
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.topMargin: 10
            }

            Item {
                Layout.fillHeight: true
            }
        }
    }
}
