pragma Singleton
import QtQuick

// Test stand-in of the shell's script library: the one helper the charts use.
QtObject {
    function formatTimestampWithLocale(timestamp, localeName, includeSeconds) {
        return Qt.formatDateTime(new Date(timestamp * 1000), includeSeconds ? "hh:mm:ss" : "hh:mm");
    }
}
