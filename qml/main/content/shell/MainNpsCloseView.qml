import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's close-time survey. Loaded by its Loader in Main only when shown; it reads the
// window's ids by name.
NpsCloseView {
    surveyId: npsCloseModalLoader.surveyId
    surveySlug: npsCloseModalLoader.surveySlug
    questionId: npsCloseModalLoader.questionId
    questionText: npsCloseModalLoader.questionText
    questionHelp: npsCloseModalLoader.questionHelp
    minScore: npsCloseModalLoader.minScore
    maxScore: npsCloseModalLoader.maxScore
    maxFeedbackLength: npsCloseModalLoader.maxFeedbackLength
    textFieldVisible: npsCloseModalLoader.textFieldVisible
    dontShowAgainVisible: npsCloseModalLoader.dontShowAgainVisible
    dontShowAgainText: npsCloseModalLoader.dontShowAgainText
    submitText: npsCloseModalLoader.submitText
    commentPlaceholder: npsCloseModalLoader.commentPlaceholder
    closeButtonFontFamily: main.fontAwesome
}
