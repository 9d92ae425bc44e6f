pragma Singleton
import QtQuick

// The performance-counters tweak and the restart request, counted.
QtObject {
    id: fake

    property bool disableWinPerfCounters: false
    property int restartRequests: 0

    function restartComputer() { fake.restartRequests += 1; }
}
