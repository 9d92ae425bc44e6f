pragma Singleton
import QtQuick

QtObject {
    property var recentApps: []

    function removeApp(id) {
        return false;
    }
}
