pragma Singleton
import QtQuick

// The hardware monitor's two flags the game page reads and writes.
QtObject {
    property bool available: true
    property bool enabled: false
}
