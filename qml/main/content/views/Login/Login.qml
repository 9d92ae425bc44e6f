import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Velquor.LayeringSystem
import velquor

// The login screen: the first page of the main window and the one it returns to after a logout.
// Over a background clipped to the window's rounded corners stand a drag strip, the language
// picker, the window buttons, the promotional column and exactly one panel at the right: the
// login form, the two-factor panel, the password-change panel or the loading panel. The screen
// owns what decides the panel (`isLoading`, `isTwoFactor`), the single-sign-on provider in use
// and the loaders of its two modals; its panels read and set these by the screen's id. All panels
// but the form are made the first time they show and kept from then on: made at once, hidden,
// they would delay the screen's first frame (and most logins never need two of them).
Item {
    id: loginScreen

    property string currentSSOService: ""
    // Follows the window's automatic login until a handler first assigns it.
    property bool isLoading: main.autoLoginEnabled
    property bool isTwoFactor: false
    property bool needsUpdate: main.needsUpdate

    width: main.width
    height: main.height

    // The screen shows while nobody is logged in: the logout that brought it came while no form
    // existed to clear the flag.
    Component.onCompleted: {
        main.isLogged = false;
        if (loginScreen.isLoading)
            loadingRect.active = true;
    }
    onIsLoadingChanged: {
        if (loginScreen.isLoading)
            loadingRect.active = true;
    }
    onIsTwoFactorChanged: {
        if (loginScreen.isTwoFactor)
            twoFactorPanel.active = true;
    }
    // The password typed for a change of password goes with the screen.
    Component.onDestruction: loginFormRect.oldPassword = ""

    MouseArea {
        id: dragStrip

        // The press was the strip's own: the drag handler also sees presses that a control above
        // the strip took (the picker, the window buttons), and those move nothing.
        property bool pressedHere: false

        objectName: "dragStrip"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 70 * resizeAspectRatio
        onPressed: dragStrip.pressedHere = true
        onReleased: dragStrip.pressedHere = false
        onClicked: dragStrip.forceActiveFocus()

        DragHandler {
            id: dragMainWindow

            target: null
            onActiveChanged: {
                if (dragMainWindow.active && dragStrip.pressedHere)
                    main.startSystemMove();
                if (!dragMainWindow.active)
                    dragStrip.pressedHere = false;
            }
        }
    }

    Loader {
        id: modalLoadingSSO

        // The sign-on's page that no browser opened, for the dialog to give by hand.
        property string ssoAddress: ""

        objectName: "modalLoadingSSO"
        active: false
        focus: modalLoadingSSO.active

        source: "LoginSsoWaitModal.qml"
    }

    Loader {
        id: modalRecaptcha

        property string recaptchaUrl: ""

        objectName: "modalRecaptcha"
        active: false
        focus: true

        source: "LoginRecaptchaModal.qml"
    }

    Connections {
        target: LoginController

        function onLoginFailed(reason, message) {
            loginScreen.isLoading = false;
        }

        function onLoginStarted() {
            if (modalRecaptcha.item)
                modalRecaptcha.item.close();
            loginScreen.isTwoFactor = false;
            loginScreen.isLoading = true;
        }

        function onSsoBrowserNotOpened(address) {
            modalLoadingSSO.ssoAddress = address;
        }

        function onRecaptchaStarted(url) {
            modalRecaptcha.recaptchaUrl = url;
            modalRecaptcha.active = true;
        }
    }

    RoundedPicture {
        id: bgImageLogin

        objectName: "bgImageLogin"
        anchors.fill: parent
        // Decoded off the GUI thread: the first frame does not wait for the full-screen picture.
        asynchronous: true
        source: "qrc:/qt/qml/velquor/content/assets/images/login/bg-image-login.png"
        fillMode: Image.PreserveAspectCrop
        sourceSize: Qt.size(loginScreen.width, loginScreen.height)
        radius: main.radiusWindow
        clip: true

        Velquor_ComboBox {
            id: languageComboBox

            property bool initialized: false

            objectName: "languageComboBox"
            anchors.left: parent.left
            anchors.top: parent.top
            anchors.leftMargin: 100 * resizeAspectRatio
            anchors.topMargin: 60 * resizeAspectRatio
            width: 213
            height: 48
            backgroundColor: "#0B0C0F"
            iconText: "\uf1ab"
            valueRole: "acronym"
            textRole: "description"
            textWeight: Font.Medium
            model: LocationHelper.getLanguages()
            selectedId: AppController.applicationLanguage
            Component.onCompleted: languageComboBox.initialized = true
            onSelectedIdChanged: {
                if (!languageComboBox.initialized || languageComboBox.selectedId === AppController.applicationLanguage)
                    return;
                // The language first, so that the snackbar speaks the new one; only a language
                // that was installed is announced.
                AppController.applicationLanguage = languageComboBox.selectedId;
                if (AppController.applicationLanguage === languageComboBox.selectedId)
                    Snackbar.show("login-language-changed", Snackbar.success, qsTr("Language changed"), "");
            }
        }
    }

    WindowButtons {
        id: actionButtons

        objectName: "actionButtons"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.topMargin: 26 * resizeAspectRatio
        anchors.rightMargin: 15
    }

    RowLayout {
        anchors.fill: parent
        anchors.topMargin: 60 * resizeAspectRatio
        spacing: 15 * resizeAspectRatio

        ColumnLayout {
            id: leftColumn

            spacing: 10 * resizeAspectRatio
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 100 * resizeAspectRatio
            Layout.preferredWidth: 400 * resizeAspectRatio

            Image {
                id: bgInfosImage

                source: "qrc:/qt/qml/velquor/content/assets/images/login/login-button-bg.svg"
                sourceSize: Qt.size(256 * resizeAspectRatio, 55 * resizeAspectRatio)
                fillMode: Image.PreserveAspectFit
                Layout.topMargin: 20 * resizeAspectRatio
                Layout.preferredWidth: 256 * resizeAspectRatio
                Layout.preferredHeight: 55 * resizeAspectRatio
            }

            ColumnLayout {
                spacing: 0
                Layout.topMargin: 20 * resizeAspectRatio
                Layout.bottomMargin: 40 * resizeAspectRatio

                Text {
                    text: qsTr("AN AI-POWERED")
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 800
                    wrapMode: Text.WordWrap
                    Layout.preferredWidth: leftColumn.width
                    Layout.fillWidth: true
                }

                Text {
                    text: qsTr("GAME OPTIMIZATION")
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 800
                    wrapMode: Text.WordWrap
                }

                Text {
                    text: qsTr("PLATFORM")
                    textFormat: Text.PlainText
                    color: "#FFFFFF"
                    font.pixelSize: 48 * resizeAspectRatio
                    font.weight: 300
                    wrapMode: Text.WordWrap
                }
            }

            Image {
                id: bgInfosMultipath

                source: "qrc:/qt/qml/velquor/content/assets/images/login/login-multi-info-bg.svg"
                sourceSize: Qt.size(503 * resizeAspectRatio, 120 * resizeAspectRatio)
                fillMode: Image.PreserveAspectFit
                Layout.topMargin: 40 * resizeAspectRatio
                Layout.preferredWidth: 503 * resizeAspectRatio
                Layout.preferredHeight: 120 * resizeAspectRatio

                // The games count over the picture's first figure: the program's one figure,
                // the service's once it is known.
                Text {
                    objectName: "loginGamesCount"
                    x: 192 * resizeAspectRatio
                    y: 58 * resizeAspectRatio - baselineOffset
                    text: "<font color='#22EBA3'>+</font>"
                          + AppController.supportedGamesCount
                    textFormat: Text.StyledText
                    color: "#FFFFFF"
                    font.family: "Ubuntu"
                    font.pixelSize: 34 * resizeAspectRatio
                    font.weight: 700
                }
            }

            Image {
                id: bgInfosBottom

                source: "qrc:/qt/qml/velquor/content/assets/images/login/login-bottom-info-bg.svg"
                sourceSize: Qt.size(647 * resizeAspectRatio, 70 * resizeAspectRatio)
                fillMode: Image.PreserveAspectFit
                Layout.topMargin: 28 * resizeAspectRatio
                Layout.preferredWidth: 647 * resizeAspectRatio
                Layout.preferredHeight: 70 * resizeAspectRatio
            }
        }

        LoginFormRect {
            id: loginFormRect

            // What a login that must change its password hands to the password-change panel.
            property string email: ""
            property var networkMapInitialData
            property string oldPassword: ""
            property bool rememberCredentials: false

            objectName: "loginFormRect"
            visible: !loginScreen.isLoading && !loginScreen.isTwoFactor
            onTwoFactorRequired: function (email, message) {
                const made = twoFactorPanel.item === null;
                loginScreen.isTwoFactor = true;
                twoFactorPanel.item.email = email;
                // A panel made by this very demand missed the controller's signal that carried
                // it: it hears the demand from here.
                if (made)
                    twoFactorPanel.item.handleLoginFailure(LoginController.TwoFactorAuthRequired, message);
            }
        }

        // The two-factor panel's place in the row; the panel is made once a login asks for a code.
        Loader {
            id: twoFactorPanel

            objectName: "twoFactorPanel"
            active: false
            visible: loginScreen.isTwoFactor
            Layout.alignment: Qt.AlignRight
            Layout.preferredWidth: 380 * resizeAspectRatio
            Layout.rightMargin: 100

            sourceComponent: Component {
                TwoFactorAuthRect {
                    objectName: "twoFactorAuthRect"
                    onLoginSuccess: loginScreen.isTwoFactor = false
                }
            }
        }

        // The password-change panel's place in the row: the login form and the panel show and
        // hide it by this id; the panel is made the first time the place shows.
        Loader {
            id: pwdChangeRect

            objectName: "pwdChangeRect"
            active: false
            visible: false
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 100
            Layout.preferredWidth: 380 * resizeAspectRatio
            Layout.preferredHeight: resizeAspectRatio === 1 ? 572 : 472
            onVisibleChanged: {
                if (pwdChangeRect.visible)
                    pwdChangeRect.active = true;
            }

            sourceComponent: Component {
                PwdChangeRect {
                    objectName: "pwdChangeForm"
                }
            }
        }

        // The loading panel's place in the row; the panel is made the first time something runs
        // before the user can go on: at once during an automatic login, else at the first login.
        Loader {
            id: loadingRect

            objectName: "loadingRect"
            active: false
            visible: loginScreen.isLoading
            Layout.alignment: Qt.AlignRight
            Layout.rightMargin: 100
            Layout.preferredWidth: 380 * resizeAspectRatio
            Layout.preferredHeight: 422 * resizeAspectRatio

            sourceComponent: Component {
                LoadingRect {
                    objectName: "loadingPanel"
                }
            }
        }
    }
}
