import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The login page's captcha in a web view. Loaded by its Loader in Login only when asked for, so the
// login page's first frame does not load the web engine; it reads the page's ids by name.
RecaptchaModalWebView {
    recaptchaUrl: modalRecaptcha.recaptchaUrl
    Component.onCompleted: open()
    onClosed: {
        LoginController.stopRecaptcha();
        modalRecaptcha.active = false;
    }
}
