import QtQuick
import QtQuick.Layouts
import velquor

// The home page's recent games: the connections page's connection bar in its home form, which
// reports the home page's two events when a recent game or the optimize button is clicked (the
// bar then opens the game's page or the games library itself).
ConnectionBar {
    id: recentApps

    property bool isErrorMode: false
    // The home page's games; the bar's cards come from the recent-games list instead.
    property var listViewModel: []

    isHomePage: true
    spacing: 0
    Layout.fillWidth: true

    onConfigureRoutesClicked: function (appId) {
        TrackManager.trackApp(TrackReasons.HOME_CARD_CONNECTION_BAR_APP_CLICKED, appId);
    }
    onOptimizeClicked: TrackManager.track(TrackReasons.HOME_CONNECTION_BAR_OPTIMIZE_CLICKED)

    // The bar's height follows its content, this block included: a height of its own keeps the
    // two from growing each other.
    Error {
        objectName: "recentAppsError"
        visible: recentApps.isErrorMode
        Layout.preferredWidth: recentApps.width
        Layout.preferredHeight: 200
        Layout.alignment: Qt.AlignCenter
    }
}
