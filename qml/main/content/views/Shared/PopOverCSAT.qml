import QtQuick

// Placeholder of the satisfaction pop-over: it closes at once without an answer.
Item {
    id: popOver

    property int appId: 0
    property string appName: ""
    property var connectionId
    property Item blurSource: null
    property var mainContext: null

    signal submitted(int score)
    signal closed()

    Component.onCompleted: Qt.callLater(popOver.closed)
}
