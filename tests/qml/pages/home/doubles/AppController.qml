pragma Singleton
import QtQuick
import HomeTest

// The application controller as the home cards and the help page read it.
QtObject {
    property string applicationLanguage: "en_US"
    property string remoteBannersJson: "[]"
    property string homepageNewsblogJson: ""
    property string velquorStatsJson: ""
    property bool hasInternetConnection: true
    property bool proxyRunning: true
    property var lastSessionData: null
    property int applicationWindowSize: 0
    // id -> {appId, gameName, gameIcon, category}
    property var appInfo: ({})

    function openUrl(url) {
        Recorder.call("openUrl", url);
    }

    function openAuthenticatedUrl(path, fallback) {
        Recorder.call("openAuthenticatedUrl", path + " | " + fallback);
    }

    function getAppInfoById(id) {
        return appInfo[id] || {};
    }

    function startProxy() {
        Recorder.call("startProxy");
        proxyRunning = true;
        return true;
    }

    function reset() {
        applicationLanguage = "en_US";
        remoteBannersJson = "[]";
        homepageNewsblogJson = "";
        velquorStatsJson = "";
        hasInternetConnection = true;
        proxyRunning = true;
        lastSessionData = null;
        appInfo = {};
    }
}
