import QtQuick

// Placeholder of the full-screen message modals: no message is shown. In debug mode the home
// page's developer row would fill it with sample messages through start().
Item {
    property var currentItem: null
    property bool isDebugModeModal: false

    function start() {
    }
}
