import QtQuick
import QtQuick.Controls.Basic

// Placeholder of the scanner's history drawer: what the analyzer page reads of it.
Popup {
    signal requestLoadHistory(int index)
}
