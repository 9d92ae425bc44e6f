import QtQuick
import QtQuick.Controls.Basic

// Placeholder of the scan-progress modal: what the analyzer page reads of it.
Dialog {
    signal viewResultsClicked()

    closePolicy: Popup.NoAutoClose
}
