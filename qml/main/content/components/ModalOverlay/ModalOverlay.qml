import QtQuick
import velquor

// Dimming layer behind a hand-built modal window: it fills its parent and swallows every press
// and wheel turn, so nothing beneath can be clicked or scrolled.
Rectangle {
    property real overlayOpacity: 0.7

    color: Qt.rgba(0, 0, 0, overlayOpacity)
    antialiasing: false
    anchors.fill: parent

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        onWheel: function(wheel) {
            wheel.accepted = true;
        }
    }
}
