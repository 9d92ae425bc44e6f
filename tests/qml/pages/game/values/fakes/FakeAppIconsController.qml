pragma Singleton
import QtQuick

// Game icons keep the default picture: there is no icon cache here.
QtObject {
    function load(source, icon) {}
}
