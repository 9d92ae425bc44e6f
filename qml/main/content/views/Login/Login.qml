import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The login page until the login screens land: its page contract (`isLoading`, `needsUpdate`,
// the network map after a login, the loading screen) and a plain e-mail, password and "Keep me
// logged in" form. A refused login shows its reason as one line.
Rectangle {
    id: loginScreen

    property bool isLoading: main.autoLoginEnabled
    property bool needsUpdate: main.needsUpdate
    property string failureText: ""

    function submit() {
        loginScreen.failureText = "";
        if (!LoginController.startLogin(emailField.text, passwordField.text, keepLoggedIn.checked))
            loginScreen.failureText = qsTr("The login could not be started.");
    }

    color: "#0B0C0F"
    radius: main.radiusWindow

    Connections {
        target: LoginController

        function onLoginStarted() {
            loginScreen.failureText = "";
            loginScreen.isLoading = true;
        }

        function onLoginFailed(reason, message) {
            loginScreen.isLoading = false;
            loginScreen.failureText = message !== "" ? message : qsTr("The login failed (reason %1).").arg(reason);
        }

        function onLoginSuccessful(initialData) {
            NetworkMapController.startNetworkMap(true, initialData);
        }

        function onStartNetworkMapAfterLogin() {
            pagesLoader.navigate("../content/views/LoadingScreen/LoadingScreen", "LoadingScreen", { isLogin: true });
        }

        function onLoggedOut(credsFlushed, aboutToQuit) {
            if (!aboutToQuit)
                main.isLogged = false;
        }
    }

    MouseArea {
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70

        DragHandler {
            target: null
            onActiveChanged: if (active)
                main.startSystemMove()
        }
    }

    WindowButtons {
        z: LayersManager.appBorderZ
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 26 * main.resizeAspectRatio
        anchors.rightMargin: 15
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: 360 * main.resizeAspectRatio
        spacing: 16

        Image {
            source: "qrc:/qt/qml/velquor/content/assets/images/logo-velquor.png"
            fillMode: Image.PreserveAspectFit
            Layout.preferredHeight: 32
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 24
        }

        ColumnLayout {
            objectName: "loadingView"
            visible: loginScreen.isLoading
            spacing: 12
            Layout.alignment: Qt.AlignHCenter

            VQSpinner {
                Layout.alignment: Qt.AlignHCenter
                running: loginScreen.isLoading
            }

            Text {
                text: loginScreen.needsUpdate ? qsTr("Looking for updates... ") : LoginController.loginStatus
                textFormat: Text.PlainText
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 14
                Layout.alignment: Qt.AlignHCenter
            }
        }

        ColumnLayout {
            objectName: "loginForm"
            visible: !loginScreen.isLoading
            spacing: 12
            Layout.fillWidth: true

            Text {
                text: qsTr("Log in to Velquor")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 24
                font.bold: true
            }

            TextField {
                id: emailField

                objectName: "emailField"
                placeholderText: qsTr("E-mail")
                color: "#FFFFFF"
                placeholderTextColor: "#555C68"
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                background: Rectangle {
                    radius: 6
                    color: "#191D24"
                    border.color: emailField.activeFocus ? "#313741" : "#191D24"
                }
                onAccepted: passwordField.forceActiveFocus()
            }

            TextField {
                id: passwordField

                objectName: "passwordField"
                placeholderText: qsTr("Password")
                echoMode: TextInput.Password
                color: "#FFFFFF"
                placeholderTextColor: "#555C68"
                font.pixelSize: 14
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                background: Rectangle {
                    radius: 6
                    color: "#191D24"
                    border.color: passwordField.activeFocus ? "#313741" : "#191D24"
                }
                onAccepted: loginScreen.submit()
            }

            CheckBox {
                id: keepLoggedIn

                objectName: "keepLoggedIn"
                checked: true
                text: qsTr("Keep me logged in")
                contentItem: Text {
                    text: keepLoggedIn.text
                    color: "#EBECED"
                    font.pixelSize: 13
                    leftPadding: keepLoggedIn.indicator.width + 6
                    verticalAlignment: Text.AlignVCenter
                }
            }

            Text {
                objectName: "failureText"
                visible: loginScreen.failureText !== ""
                text: loginScreen.failureText
                textFormat: Text.PlainText
                color: "#EB8322"
                font.pixelSize: 13
                elide: Text.ElideRight
                maximumLineCount: 1
                Layout.fillWidth: true
            }

            VQPrimaryButton {
                objectName: "loginButton"
                text: qsTr("Log in")
                Layout.fillWidth: true
                onClicked: loginScreen.submit()
            }
        }
    }
}
