import QtQuick

// Placeholder of the first-use tutorial overlay: the tutorial ends at once and removes itself.
Item {
    id: ftue

    Component.onCompleted: Qt.callLater(ftue.destroy)
}
