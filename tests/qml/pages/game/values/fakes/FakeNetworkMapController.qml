pragma Singleton
import QtQuick

// The end of a network-map run, raised by the tests.
QtObject {
    signal networkMapCompleted(bool success)
}
