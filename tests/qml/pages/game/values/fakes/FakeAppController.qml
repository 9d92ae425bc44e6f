pragma Singleton
import QtQuick

// The application controller as the pages use it: the proxy state and the one link opener.
QtObject {
    id: fake

    property bool proxyRunning: true
    property string applicationLanguage: "en_US"
    property var openedUrls: []
    property int proxyStarts: 0

    function reset() {
        fake.proxyRunning = true;
        fake.applicationLanguage = "en_US";
        fake.openedUrls = [];
        fake.proxyStarts = 0;
    }

    function startProxy() {
        fake.proxyStarts += 1;
        fake.proxyRunning = true;
        return true;
    }

    function openUrl(url) {
        fake.openedUrls.push(String(url));
    }
}
