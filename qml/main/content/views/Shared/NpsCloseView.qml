import QtQuick

// Placeholder of the recommendation survey on closing. No survey resolves yet, so the window never
// shows it; `show()` dismisses it at once, so a close that reaches it still goes on.
Item {
    id: view

    property int surveyId: -1
    property string surveySlug: ""
    property int questionId: 1
    property string questionText: ""
    property string questionHelp: ""
    property int minScore: 1
    property int maxScore: 10
    property int maxFeedbackLength: 1000
    property bool textFieldVisible: true
    property bool dontShowAgainVisible: true
    property string dontShowAgainText: ""
    property string submitText: ""
    property string commentPlaceholder: ""
    property string closeButtonFontFamily: ""

    signal submitted(int surveyId, int score, string feedback, bool dontAskAgain)
    signal dismissed(int surveyId, bool dontAskAgain)
    signal trackScoreSelected(int surveyId, int score)
    signal trackFeedbackStarted(int surveyId, int score)

    function show() {
        Qt.callLater(function () {
            view.dismissed(view.surveyId, false);
        });
    }
}
