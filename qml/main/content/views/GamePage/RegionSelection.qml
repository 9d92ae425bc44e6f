import QtQuick
import velquor

// Placeholder of a game's region and server selection.
PlaceholderPage {
    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""

    title: gameName
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    onBackButtonClicked: pagesLoader.goBack()
}
