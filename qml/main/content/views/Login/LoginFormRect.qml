import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The login form: e-mail and password with their checks as the user types, "Keep me logged in",
// the password-reset and registration links, the notices that word a refused login, the login
// button and the single-sign-on buttons. It logs in through the login controller and follows the
// controller's signals until the main window shows the loading screen. It works inside the login
// screen only: it reaches `loginScreen`, `loginFormRect`, `pwdChangeRect` and `modalLoadingSSO`
// there, and `main` and `pagesLoader` of the main window, by id.
Rectangle {
    id: formRectangle

    readonly property var emailRegex: /^(?!.*\.\.)[a-z0-9_]([a-z0-9._%+-]*[a-z0-9_-])?@[a-z0-9]([a-z0-9-]*[a-z0-9])?(\.[a-z0-9]([a-z0-9-]*[a-z0-9])?)*\.[a-z]{2,}$/i
    property string lastBackendRawMessage: ""
    property var lastErrCode: null
    property string lastErrMsg: ""
    readonly property color warningBg: "#1AEB8322"
    readonly property color warningColor: "#EB8322"

    // A login asks for a code: the address it went to and the controller's words with the demand.
    signal twoFactorRequired(string email, string message)

    function validateEmail(email) {
        errorLoginRectangle.visible = false;
        if (email === "")
            return false;
        return formRectangle.emailRegex.test(email);
    }

    // The login name as the service takes it: the e-mail, or in phone mode the dialling code, a
    // full stop and the digits.
    function loginName() {
        if (textFieldEmail.isPhone)
            return comboBoxDDI.item.currentText + "." + textFieldEmail.text;
        return textFieldEmail.text;
    }

    function submitLogin() {
        if (!textFieldEmail.validateEmailField())
            return;
        if (!textFieldPassword.validatePasswordField())
            return;
        LoginController.startLogin(formRectangle.loginName(), textFieldPassword.text, rememberCredentials.checked);
    }

    // Text of the service shown inside the rich-text notice: shown as it reads, never as markup.
    function escapeMarkup(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
    }

    function failureMarkup(title, sentence) {
        return "<span style=\"font-weight:700;\">" + title + "</span> " + sentence;
    }

    function failureLink(key, words) {
        var style = key === "support-center" ? "color:#EB8322;" : "color:#EB8322; text-decoration:underline;";
        return "<a href='" + key + "' style='" + style + "'>" + words + "</a>";
    }

    // The host of the public web site, as the "Email not approved" sentence names it.
    function webSiteHost() {
        return String(main.webSiteUrl).replace(/^[a-z]+:\/\//i, "").replace(/\/.*$/, "");
    }

    function applyLoginFailure(errcode, message) {
        var raw = message === undefined || message === null ? "" : String(message);
        var rawMsg = raw.trim();
        loginScreen.isLoading = false;
        errorLoginRectangle.visible = true;
        ssoWarningRectangle.visible = false;
        formRectangle.lastBackendRawMessage = raw;
        textFieldEmailRectangle.border.color = "#191D24";
        textFieldPasswordRectangle.border.color = "#191D24";

        var phone = textFieldEmail.isPhone;
        var title = "";
        var sentence = "";
        switch (errcode) {
        case LoginController.TokenNotFound:
            title = qsTr("Login failed.");
            sentence = phone ? qsTr("Invalid phone number or password.") : qsTr("Email or password does not match.");
            break;
        case LoginController.EmailNotApproved:
            title = qsTr("Email not approved.");
            sentence = qsTr("Please login at %1 to activate your account.").arg(formRectangle.webSiteHost());
            break;
        case LoginController.EmailConfirmationRequired:
            title = phone ? qsTr("Phone number confirmation required.") : qsTr("Email confirmation required.");
            sentence = phone ? qsTr("Please confirm your phone number.") : qsTr("Please confirm your email.");
            break;
        case LoginController.SocialAccountEmailRequired:
            formRectangle.showSsoWarning(loginScreen.currentSSOService);
            return;
        case LoginController.SocialAccountEmailAlreadyLinked:
            switch (raw.toLowerCase()) {
            case "discord":
                title = qsTr("This email is already linked with Discord.");
                sentence = qsTr("Please sign in with your Discord account to continue.");
                break;
            case "google":
                title = qsTr("This email is already linked with Google.");
                sentence = qsTr("Please sign in with your Google account to continue.");
                break;
            case "apple":
                title = qsTr("This email is already linked with Apple.");
                sentence = qsTr("Please sign in with your e-mail and password to continue.");
                break;
            default:
                title = qsTr("There was a problem with this login method.");
                sentence = qsTr("Please try again using your e-mail and password.");
                break;
            }
            break;
        case LoginController.CbtNotAllowed:
            title = qsTr("Access Not Allowed.");
            sentence = qsTr("You cannot participate in this closed beta test.");
            break;
        case LoginController.AuthServerChanged:
            title = qsTr("Authentication server changed.");
            sentence = qsTr("Please re-enter email and password.");
            break;
        case LoginController.PasswordExpired:
            title = qsTr("Your password has expired.");
            sentence = qsTr("For better account protection, we ask that you ")
                    + formRectangle.failureLink("password-reset", qsTr("reset it now")) + ".";
            break;
        case LoginController.TwoFactorAuthRequired:
            formRectangle.twoFactorRequired(textFieldEmail.text, raw);
            return;
        case LoginController.RecaptchaRequired:
            title = qsTr("Security check required.");
            sentence = qsTr("Please complete the security check to continue.");
            break;
        case LoginController.RecaptchaRequiredClick:
            title = qsTr("Your account requires a challenge to be solved,");
            sentence = formRectangle.failureLink("retry-recaptcha", qsTr("click here"));
            break;
        case LoginController.RecaptchaInvalid:
            title = qsTr("Security check failed.");
            sentence = qsTr("Recaptcha token is invalid. Please") + " "
                    + formRectangle.failureLink("retry-recaptcha", qsTr("try again"));
            break;
        case LoginController.RecaptchaExpired:
            title = qsTr("Security check failed.");
            sentence = qsTr("Please try again.");
            break;
        case LoginController.InvalidEmail:
            title = qsTr("Invalid email.");
            sentence = qsTr("Please enter a valid email address.");
            break;
        case LoginController.Other:
            if (rawMsg === "Email already taken") {
                formRectangle.showSsoWarning(loginScreen.currentSSOService);
                return;
            }
            title = qsTr("Warning.");
            sentence = rawMsg === "" ? qsTr("An unexpected error occurred.") : formRectangle.escapeMarkup(rawMsg);
            break;
        case LoginController.RateLimited:
            title = qsTr("Too many login attempts.");
            sentence = qsTr("Please try again in 3 minutes.");
            break;
        default:
            title = qsTr("Something went wrong!");
            sentence = qsTr("Please try again later. If the issue persists, contact our Support Center ")
                    + formRectangle.failureLink("support-center", qsTr("here")) + ".";
            // What the program knows of the cause (a library's or the network's words) comes first.
            if (errcode === LoginController.InternalError && rawMsg !== "") {
                const cause = formRectangle.escapeMarkup(rawMsg);
                sentence = cause + (/[.!?]$/.test(rawMsg) ? " " : ". ") + sentence;
            }
            break;
        }
        errorCombinedText.text = formRectangle.failureMarkup(title, sentence);
    }

    function clearError() {
        errorCombinedText.text = "";
        errorLoginRectangle.visible = false;
    }

    function showSsoWarning(provider) {
        errorLoginRectangle.visible = false;
        ssoWarningRectangle.visible = true;
        textFieldEmailRectangle.border.color = "#191D24";
        textFieldPasswordRectangle.border.color = "#191D24";
        var name = provider === "Google" ? "Google" : "Discord";
        infoSSOLoginText.text = qsTr("<font color='#4083FF'><style><b>Your %1 login requires confirmation!</b>").arg(name)
                + " <a href='link-account'>" + qsTr("Go to Velquor portal") + "</a></style></font>";
    }

    // A single sign-on that ended without a login: why, in the form's failure box. The text is
    // the controller's, with the provider's own words in it, and is shown as it reads.
    function showSsoFailure(reason) {
        formRectangle.lastErrCode = null;
        formRectangle.lastErrMsg = "";
        ssoWarningRectangle.visible = false;
        errorLoginRectangle.visible = true;
        errorCombinedText.text = formRectangle.failureMarkup(
                    qsTr("Signing in with %1 did not complete.").arg(loginScreen.currentSSOService),
                    formRectangle.escapeMarkup(reason));
    }

    function startSocialLogin(service) {
        loginScreen.currentSSOService = service;
        modalLoadingSSO.ssoAddress = "";
        modalLoadingSSO.active = true;
        if (service === "Google")
            LoginController.startGoogleAuth();
        else
            LoginController.startDiscordAuth();
    }

    function closeSsoDialog() {
        var dialog = modalLoadingSSO.item;
        if (dialog && typeof dialog.close === "function")
            dialog.close();
    }

    // A successful login goes on: into the change of an expired password typed here, else into
    // the network map.
    function takeLoginSuccess(initialData) {
        if (ProfileController.passwordChangeRequired && textFieldPassword.text !== "") {
            loginFormRect.rememberCredentials = rememberCredentials.checked;
            loginFormRect.email = formRectangle.loginName();
            loginFormRect.oldPassword = textFieldPassword.text;
            loginScreen.isLoading = false;
            loginFormRect.visible = false;
            pwdChangeRect.visible = true;
            loginFormRect.networkMapInitialData = initialData;
            return;
        }
        NetworkMapController.startNetworkMap(true, initialData);
    }

    // What the first login after a completed onboarding survey reports, once.
    function sendOnboardingSurvey() {
        if (AppController.generalOnboardingState !== AppController.SurveyDone)
            return;
        if (AppController.generalOnboardingCreateAccountClicked)
            TrackManager.track(TrackReasons.SIGN_UP_SUCCESS);
        var survey = null;
        try {
            survey = JSON.parse(AppController.generalOnboardingSurvey);
        } catch (error) {
            console.warn("[Login] The onboarding survey does not read as JSON; it is sent at a later login");
            return;
        }
        if (survey === null || typeof survey !== "object" || Array.isArray(survey)) {
            console.warn("[Login] The onboarding survey is not an object; it is sent at a later login");
            return;
        }
        TrackManager.track(TrackReasons.ONBOARDING_FORM_SURVEY_SUBMIT, survey);
        AppController.generalOnboardingSurvey = "";
        AppController.generalOnboardingState = AppController.SurveySent;
    }

    // The card's height without its error lines: the card stands where that height centres it, so
    // a line that comes or goes grows or shrinks it downwards instead of moving it. Worked out from
    // the lines' own heights rather than remembered from an earlier layout: the card's implicit
    // height lags behind a change of what it shows until its layout next runs, and a height
    // remembered then (as the form comes back from the loading panel with the failure box) was
    // that of the logo alone. A shown field error also narrows the gap under it from 16 to 8.
    readonly property real errorLinesHeight:
        (errorLabelEmail.visible ? errorLabelEmail.height + errorLabelEmail.Layout.topMargin
                                   - 8 * resizeAspectRatio : 0)
        + (errorLabelPassword.visible ? errorLabelPassword.height + errorLabelPassword.Layout.topMargin
                                        - 8 * resizeAspectRatio : 0)
        + (errorLoginRectangle.visible ? errorLoginRectangle.height + errorLoginRectangle.Layout.topMargin : 0)
    readonly property real restingHeight: formRectangle.implicitHeight - formRectangle.errorLinesHeight

    color: "#0B0C0F"
    radius: 6
    implicitHeight: form.implicitHeight + 2 * form.anchors.margins
    Layout.preferredWidth: resizeAspectRatio === 1 ? 380 : 330
    Layout.alignment: Qt.AlignRight | Qt.AlignTop
    // Centred on its resting height, never so low that the whole card does not fit.
    Layout.topMargin: formRectangle.parent
                      ? Math.max(0, Math.min((formRectangle.parent.height - formRectangle.restingHeight) / 2,
                                             formRectangle.parent.height - formRectangle.implicitHeight)) : 0
    Layout.rightMargin: 100

    Keys.onReturnPressed: formRectangle.submitLogin()
    // A login that ended while no login page stood in the page area (the onboarding takes its
    // place at a start, and an automatic login runs behind it) goes on from here, once the page
    // is made.
    Component.onCompleted: {
        if (pagesLoader.unclaimedLogin)
            Qt.callLater(function () {
                const login = pagesLoader.takeUnclaimedLogin();
                if (login)
                    formRectangle.takeLoginSuccess(login.initialData);
            });
    }
    Keys.onEnterPressed: formRectangle.submitLogin()

    Connections {
        target: AppController

        function onApplicationLanguageChanged() {
            // Visible means shown: hidden with the form or its column, the box is not rebuilt.
            if (errorLoginRectangle.visible && formRectangle.lastErrCode !== null)
                formRectangle.applyLoginFailure(formRectangle.lastErrCode, formRectangle.lastErrMsg);
        }
    }

    Connections {
        target: LoginController

        function onLoggedOut(credentials_flushed, about_to_quit) {
            if (about_to_quit)
                return;
            main.isLogged = false;
            // The typed password kept for a change of password goes with the session.
            loginFormRect.oldPassword = "";
            if (credentials_flushed) {
                textFieldEmail.clear();
                textFieldPassword.clear();
            }
        }

        function onLoginFailed(errcode, message) {
            formRectangle.lastErrCode = errcode;
            formRectangle.lastErrMsg = message;
            formRectangle.applyLoginFailure(errcode, message);
        }

        function onLoginStarted() {
            formRectangle.clearError();
            loginScreen.isLoading = true;
        }

        function onLoginSuccessful(initialData) {
            formRectangle.takeLoginSuccess(initialData);
        }

        function onStartNetworkMapAfterLogin() {
            pagesLoader.navigate("../content/views/LoadingScreen/LoadingScreen", "LoadingScreen", { isLogin: true });
            formRectangle.sendOnboardingSurvey();
        }
    }

    ColumnLayout {
        id: form

        objectName: "loginFormColumn"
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

        ColumnLayout {
            objectName: "fieldColumn"
            visible: !loginScreen.isLoading
            spacing: 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 20 * resizeAspectRatio

            RowLayout {
                spacing: -5
                Layout.fillWidth: true
                Layout.minimumHeight: 48 * resizeAspectRatio

                TextField {
                    id: textFieldEmail

                    property string errorMessage: ""
                    property bool isPhone: false

                    function validateEmailField() {
                        if (textFieldEmail.isPhone)
                            return true;
                        if (textFieldEmail.text === "") {
                            textFieldEmail.errorMessage = qsTr("Email cannot be empty");
                            textFieldEmailRectangle.border.color = "#EC4046";
                            return false;
                        }
                        if (!formRectangle.validateEmail(textFieldEmail.text)) {
                            textFieldEmail.errorMessage = qsTr("Please enter a valid Email");
                            textFieldEmailRectangle.border.color = "#EC4046";
                            return false;
                        }
                        textFieldEmail.errorMessage = "";
                        textFieldEmailRectangle.border.color = "#191D24";
                        return true;
                    }

                    objectName: "textFieldEmail"
                    placeholderText: qsTr("Enter email")
                    placeholderTextColor: "#555C68"
                    color: "white"
                    leftPadding: 15
                    rightPadding: comboBoxDDI.width + 15
                    verticalAlignment: TextInput.AlignVCenter
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    hoverEnabled: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48 * resizeAspectRatio
                    KeyNavigation.tab: textFieldPassword

                    background: Rectangle {
                        id: textFieldEmailRectangle

                        objectName: "textFieldEmailRectangle"
                        radius: 4
                        color: "#191D24"
                        border.color: "#191D24"
                    }

                    // Whitespace never stays in the field, typed or pasted, wherever it stands.
                    onTextChanged: {
                        var cleaned = textFieldEmail.text.trim().replace(/\s/g, "");
                        if (cleaned !== textFieldEmail.text) {
                            textFieldEmail.text = cleaned;
                            return;
                        }
                        if (!textFieldEmail.isPhone)
                            return;
                        textFieldEmailRectangle.border.color = "#191D24";
                        textFieldEmail.errorMessage = "";
                        var digits = textFieldEmail.text.replace(/\D/g, "");
                        if (digits !== textFieldEmail.text)
                            textFieldEmail.text = digits;
                    }
                    onEditingFinished: textFieldEmail.validateEmailField()
                    onIsPhoneChanged: {
                        if (textFieldEmail.isPhone)
                            comboBoxDDI.active = true;
                    }
                    Component.onCompleted: textFieldEmail.errorMessage = ""

                    // The dialling-code picker of the phone mode, made when the field first
                    // takes a phone number and kept from then on.
                    Loader {
                        id: comboBoxDDI

                        active: false
                        width: textFieldEmail.isPhone ? 102 : 0
                        height: textFieldEmail.height - 4
                        opacity: comboBoxDDI.width === 102 ? 1 : 0
                        visible: comboBoxDDI.width > 0
                        anchors.right: parent.right
                        anchors.rightMargin: 1
                        anchors.verticalCenter: parent.verticalCenter

                        sourceComponent: Component {
                            ComboBoxDDI {
                                objectName: "comboBoxDDI"
                                comboboxColor: "#191D24"
                                activeFocusOnTab: false
                            }
                        }
                    }
                }
            }

            Label {
                id: errorLabelEmail

                objectName: "errorLabelEmail"
                text: textFieldEmail.errorMessage
                textFormat: Text.PlainText
                visible: errorLabelEmail.text !== ""
                color: "#EC4046"
                font.pixelSize: 12
                Layout.preferredWidth: 240
                Layout.preferredHeight: 18
                Layout.topMargin: 4 * resizeAspectRatio
            }

            TextField {
                id: textFieldPassword

                property string errorMessage: ""

                function validatePasswordField() {
                    if (textFieldPassword.text === "") {
                        textFieldPassword.errorMessage = qsTr("Password cannot be empty");
                        textFieldPasswordRectangle.border.color = "#EC4046";
                        return false;
                    }
                    textFieldPassword.errorMessage = "";
                    textFieldPasswordRectangle.border.color = "#191D24";
                    return true;
                }

                objectName: "textFieldPassword"
                placeholderText: qsTr("Enter password")
                placeholderTextColor: "#555C68"
                color: "white"
                echoMode: showHideToolButton.checked ? TextInput.Normal : TextInput.Password
                leftPadding: 15
                // The eye's margin and width, and a gap before it: the dots stop short of it.
                rightPadding: showHideToolButton.width + 15 + 10
                verticalAlignment: TextInput.AlignVCenter
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                hoverEnabled: false
                Layout.fillWidth: true
                Layout.minimumHeight: 48 * resizeAspectRatio
                Layout.topMargin: (errorLabelEmail.visible ? 8 : 16) * resizeAspectRatio

                background: Rectangle {
                    id: textFieldPasswordRectangle

                    objectName: "textFieldPasswordRectangle"
                    radius: 4
                    color: "#191D24"
                    border.color: "#191D24"
                }

                onEditingFinished: textFieldPassword.validatePasswordField()

                // The field draws its text up to its own edges: a password longer than the field
                // scrolls, and its dots would show cut in the left margin and under the eye. The
                // margins are covered in the field's colour, inside its border.
                Rectangle {
                    objectName: "passwordLeftMargin"
                    x: textFieldPasswordRectangle.border.width
                    y: textFieldPasswordRectangle.border.width
                    width: textFieldPassword.leftPadding - x
                    height: textFieldPassword.height - 2 * y
                    radius: textFieldPasswordRectangle.radius
                    color: textFieldPasswordRectangle.color
                }

                Rectangle {
                    objectName: "passwordRightMargin"
                    x: textFieldPassword.width - textFieldPassword.rightPadding
                    y: textFieldPasswordRectangle.border.width
                    width: textFieldPassword.rightPadding - textFieldPasswordRectangle.border.width
                    height: textFieldPassword.height - 2 * y
                    radius: textFieldPasswordRectangle.radius
                    color: textFieldPasswordRectangle.color
                }

                Text {
                    id: showHideToolButton

                    property bool checked: false

                    objectName: "showHideToolButton"
                    anchors.right: parent.right
                    anchors.rightMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                    text: showHideToolButton.checked ? "\uf06e" : "\uf070"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    // The solid face: the regular one of the same family lacks most glyphs.
                    font.weight: Font.Black
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 10)

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: showHideToolButton.checked = !showHideToolButton.checked
                    }
                }
            }

            Label {
                id: errorLabelPassword

                objectName: "errorLabelPassword"
                text: textFieldPassword.errorMessage
                textFormat: Text.PlainText
                visible: errorLabelPassword.text !== ""
                color: "#EC4046"
                font.pixelSize: 12
                Layout.preferredWidth: 240 * resizeAspectRatio
                Layout.preferredHeight: 18 * resizeAspectRatio
                Layout.topMargin: 4 * resizeAspectRatio
            }

            RowLayout {
                spacing: 8 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.topMargin: (errorLabelPassword.visible ? 8 : 16) * resizeAspectRatio

                CheckBox {
                    id: rememberCredentials

                    objectName: "rememberCredentials"
                    checked: true
                    padding: 0
                    Layout.preferredWidth: 24 * resizeAspectRatio
                    Layout.preferredHeight: 24 * resizeAspectRatio
                    Layout.topMargin: resizeAspectRatio === 1 ? 3 : 2

                    indicator: Rectangle {
                        anchors.centerIn: parent
                        width: 18 * resizeAspectRatio
                        height: 18 * resizeAspectRatio
                        radius: 3 * resizeAspectRatio
                        border.width: 1
                        color: rememberCredentials.checked ? "#4EEFB5" : "transparent"
                        border.color: rememberCredentials.checked ? "#4EEFB5" : "#555c68"

                        Text {
                            anchors.centerIn: parent
                            visible: rememberCredentials.checked
                            text: "\uf00c"
                            color: "#000000"
                            font.family: main.fontAwesome
                            font.weight: Font.Black
                            font.pixelSize: 14 * resizeAspectRatio
                        }
                    }

                    contentItem: Item {
                    }

                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: rememberCredentials.checked = !rememberCredentials.checked
                    }
                }

                // The two texts keep one line each where they fit and share the row where they
                // do not (longer languages), each on more lines. Their one-line widths are taken
                // from hidden copies (which the row does not lay out), rounded up, since a text
                // given exactly its fractional width may still break: a wrapped text's own width
                // follows the room it was given.
                Text {
                    id: keepLoggedInLine

                    visible: false
                    text: keepLoggedInText.text
                    font: keepLoggedInText.font
                }

                Text {
                    id: forgotPasswordLine

                    visible: false
                    text: labelForgotPassword.text
                    font: labelForgotPassword.font
                }

                Text {
                    id: keepLoggedInText

                    objectName: "keepLoggedInText"
                    text: qsTr("Keep me logged in")
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.pixelSize: 12
                    font.bold: true
                    wrapMode: Text.WordWrap
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(keepLoggedInLine.implicitWidth)
                    Layout.maximumWidth: Math.ceil(keepLoggedInLine.implicitWidth)
                }

                Item {
                    Layout.fillWidth: true
                }

                Label {
                    id: labelForgotPassword

                    objectName: "labelForgotPassword"
                    text: qsTr("Forgot password?")
                    textFormat: Text.PlainText
                    color: mouseAreaForgotPassword.containsMouse ? "#EC4046" : "#878D97"
                    font.pixelSize: 12
                    font.bold: true
                    font.styleName: "Bold"
                    font.underline: true
                    font.capitalization: Font.MixedCase
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignRight
                    Layout.alignment: Qt.AlignRight
                    Layout.fillWidth: true
                    Layout.preferredWidth: Math.ceil(forgotPasswordLine.implicitWidth)
                    Layout.maximumWidth: Math.ceil(forgotPasswordLine.implicitWidth)

                    MouseArea {
                        id: mouseAreaForgotPassword

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: AppController.openUrl(main.webSiteUrl + "/password/reset?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson")
                    }
                }
            }

            Rectangle {
                id: errorLoginRectangle

                objectName: "errorLoginRectangle"
                visible: false
                color: formRectangle.warningBg
                radius: 4
                border.color: "transparent"
                implicitHeight: Math.max(44 * resizeAspectRatio, contentRow.implicitHeight + 32 * resizeAspectRatio)
                Layout.fillWidth: true
                Layout.topMargin: 16 * resizeAspectRatio

                RowLayout {
                    id: contentRow

                    anchors.fill: parent
                    anchors.margins: 16 * resizeAspectRatio
                    spacing: 8 * resizeAspectRatio

                    Text {
                        id: iconLoginError

                        text: "\uf06a"
                        color: formRectangle.warningColor
                        font.family: main.fontAwesome
                        font.weight: Font.Black
                        font.pixelSize: 14
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Text {
                        id: errorCombinedText

                        objectName: "errorCombinedText"
                        textFormat: Text.RichText
                        wrapMode: Text.WordWrap
                        color: formRectangle.warningColor
                        linkColor: formRectangle.warningColor
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        Layout.fillWidth: true
                        onLinkActivated: function (link) {
                            if (link === "support-center")
                                supportCenterModal.active = true;
                            else if (link === "password-reset")
                                AppController.openUrl(main.webSiteUrl + "/password/reset");
                            else if (link === "retry-recaptcha")
                                LoginController.startRecaptcha();
                        }

                        MouseArea {
                            anchors.fill: parent
                            hoverEnabled: true
                            acceptedButtons: Qt.NoButton
                            cursorShape: errorCombinedText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                        }
                    }
                }
            }

            Rectangle {
                id: ssoWarningRectangle

                objectName: "ssoWarningRectangle"
                visible: false
                color: "#1A4083FF"
                radius: 4
                border.width: 1
                border.color: "transparent"
                Layout.fillWidth: true
                Layout.preferredHeight: 72 * resizeAspectRatio
                Layout.topMargin: 16 * resizeAspectRatio

                Text {
                    id: iconLoginSSOInfo

                    anchors.left: parent.left
                    anchors.leftMargin: 16 * resizeAspectRatio
                    anchors.verticalCenter: parent.verticalCenter
                    text: "\uf05a"
                    color: "#4083FF"
                    font.family: main.fontAwesome
                    font.weight: Font.Black
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
                }

                Text {
                    id: infoSSOLoginText

                    objectName: "infoSSOLoginText"
                    width: parent.width * 0.85
                    anchors.left: iconLoginSSOInfo.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    lineHeight: 1.3
                    lineHeightMode: Text.ProportionalHeight
                    color: "#4083FF"
                    font.family: "Ubuntu"
                    font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
                    onLinkActivated: function (link) {
                        if (link === "link-account")
                            LoginController.startLinkSSOAccount();
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: infoSSOLoginText.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }

            Button {
                id: buttonLogin

                function validateFields() {
                    return textFieldEmail.validateEmailField() && textFieldPassword.validatePasswordField();
                }

                objectName: "buttonLogin"
                enabled: textFieldEmail.text !== "" && textFieldPassword.text !== "" && buttonLogin.validateFields()
                Layout.fillWidth: true
                Layout.topMargin: 24 * resizeAspectRatio
                Layout.minimumHeight: 44 * resizeAspectRatio
                onClicked: formRectangle.submitLogin()

                background: Rectangle {
                    id: buttonLoginRectangle

                    objectName: "buttonLoginRectangle"
                    radius: 4
                    color: !buttonLogin.enabled ? "#242933" : buttonLoginHover.hovered ? "#EC4046" : "#F52929"

                    Behavior on color {
                        ColorAnimation {
                            duration: 50
                            easing.type: Easing.Linear
                        }
                    }
                }

                contentItem: Text {
                    objectName: "buttonLoginLabel"
                    text: qsTr("Login")
                    textFormat: Text.PlainText
                    color: buttonLogin.enabled ? "#FFFFFF" : "#EBECED"
                    opacity: buttonLogin.enabled ? 1 : 0.4
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.pixelSize: 16 * resizeAspectRatio
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                }

                HoverHandler {
                    id: buttonLoginHover

                    cursorShape: Qt.PointingHandCursor
                }
            }

            ColumnLayout {
                spacing: 24 * resizeAspectRatio
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 12 * resizeAspectRatio

                Text {
                    text: qsTr("Or continue with")
                    textFormat: Text.PlainText
                    color: "#878D97"
                    font.family: "Ubuntu"
                    font.weight: 600
                    font.bold: true
                    font.pixelSize: 12
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 5 * resizeAspectRatio
                }

                RowLayout {
                    spacing: 32 * resizeAspectRatio
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: -6

                    SocialLoginButton {
                        objectName: "googleLoginButton"
                        text: qsTr("Google")
                        isDiscordAuth: false
                        iconSource: "qrc:/qt/qml/velquor/content/assets/images/login/google-icon.png"
                        onClicked: formRectangle.startSocialLogin("Google")
                    }

                    SocialLoginButton {
                        objectName: "discordLoginButton"
                        text: qsTr("Discord")
                        isDiscordAuth: true
                        iconSource: "qrc:/qt/qml/velquor/content/assets/images/login/discord-icon.png"
                        onClicked: formRectangle.startSocialLogin("Discord")
                    }

                    Connections {
                        target: LoginController
                        enabled: modalLoadingSSO.active

                        function onLoginFailed() {
                            formRectangle.closeSsoDialog();
                        }

                        function onLoginStarted() {
                            formRectangle.closeSsoDialog();
                        }

                        function onSsoEnded(reason) {
                            formRectangle.closeSsoDialog();
                            formRectangle.showSsoFailure(reason);
                        }
                    }
                }

                RowLayout {
                    spacing: 6 * resizeAspectRatio
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 32 * resizeAspectRatio

                    Label {
                        text: qsTr("Don't have an account?")
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 400
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Label {
                        id: labelCreateAccount

                        objectName: "labelCreateAccount"
                        text: qsTr("Register")
                        textFormat: Text.PlainText
                        color: mouseAreaCreateAccount.containsMouse ? "#EC4046" : "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 12
                        font.weight: 600
                        font.underline: true
                        Layout.alignment: Qt.AlignVCenter

                        MouseArea {
                            id: mouseAreaCreateAccount

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: AppController.openUrl(main.webSiteUrl + "/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson")
                        }
                    }
                }
            }
        }
    }

    Loader {
        id: supportCenterModal

        objectName: "supportCenterModal"
        anchors.fill: parent
        active: false
        visible: supportCenterModal.active

        source: "LoginSupportCenterModal.qml"
    }
}
