import QtQuick
import QtQuick.Controls.Basic

// Placeholder of the scan finish modal: what the analyzer page reads of it.
Popup {
}
