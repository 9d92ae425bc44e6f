import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's satisfaction request after a connection. Loaded by its Loader in Main only
// when shown; it reads the window's ids by name.
PopOverCSAT {
    appId: popOverCSAT.appId
    appName: popOverCSAT.appName === undefined ? "" : popOverCSAT.appName
    connectionId: popOverCSAT.connectionId
    blurSource: pageFrame
    mainContext: main
    onClosed: popOverCSAT.openCSAT = false
    onSubmitted: function (score) {
        popOverCSAT.answered = true;
        popOverCSAT.chosenRating = score;
        popOverCSAT.openCSAT = false;
        Snackbar.show("csat-feedback-sent", Snackbar.success, qsTr("Feedback sent!"),
                      qsTr("Thank you for your feedback."));
    }
}
