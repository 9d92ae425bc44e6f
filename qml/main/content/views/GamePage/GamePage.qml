import QtQuick
import velquor

// The game page until its own lands: the game's header with its icon and a back arrow.
PlaceholderPage {
    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    property string category: ""
    // The community server to route the game through, when one hands the game over.
    property int communityServerId: 0

    title: gameName
    headerImage: "Connections.png"
    isSubpage: true
    subpageGameIcon: gameIcon
    note: category
    onBackButtonClicked: pagesLoader.goBack()
}
