pragma Singleton
import QtQuick

QtObject {
    property bool devMode: false

    function isDevMode() {
        return devMode;
    }
}
