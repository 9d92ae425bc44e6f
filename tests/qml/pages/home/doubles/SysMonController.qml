pragma Singleton
import QtQuick
import HomeTest

// The system monitor with its users counted as the program's does.
QtObject {
    property bool enabled: true
    property bool available: true
    property int users: 0
    property int starts: 0
    property int stops: 0
    property string cpuName: "Test CPU 8-Core"
    property int cpuFreq: 3600
    property int cpuUsage: 23
    property string gpuName: "Test GPU"
    property int gpuFreq: 1500
    property int gpuUsage: 0
    property int systemGpuUsage: 64
    property string ramName: "Test DDR4 3200"
    property string ramNameUnavailableReason: ""
    property int ramTotal: 16303
    property int ramUsed: 10271
    property int ramUsage: 63

    function start() {
        ++starts;
        if (!available || !enabled)
            return;
        ++users;
    }

    function stop() {
        ++stops;
        if (users > 0)
            --users;
    }

    function clear() {
        enabled = true;
        available = true;
        users = 0;
        starts = 0;
        stops = 0;
    }
}
