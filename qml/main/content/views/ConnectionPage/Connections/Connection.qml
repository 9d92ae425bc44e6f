import QtQuick
import QtQuick.Layouts
import velquor

// The three list states in one stack: the empty state whenever no app is enabled, the waiting
// state for enabled apps without a listed connection, the connections tree otherwise.
StackLayout {
    id: connectionsStackLayout

    property var model: connectionsModel

    currentIndex: !AppController.hasEnabledApps ? 0
                                                : (connectionsStackLayout.model.connectionsModelEmpty ? 1 : 2)

    ConnectionsEmptyState {
        Layout.alignment: Qt.AlignCenter
    }

    ConnectionsWaitingConnection {
        Layout.alignment: Qt.AlignCenter
    }

    ConnectionsClosed {
        Layout.alignment: Qt.AlignTop | Qt.AlignLeft
    }
}
