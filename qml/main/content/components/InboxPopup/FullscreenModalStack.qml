import QtQuick

// Placeholder of the full-screen message modals: no message is shown.
Item {
    property var currentItem: null
}
