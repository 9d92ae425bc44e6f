import QtQuick
import velquor

// The list state while apps are enabled and no connection is listed yet: the falling-icons
// animation with its invitation to launch an optimized app.
Rectangle {
    id: root

    objectName: "connectionsWaitingConnection"
    radius: 4
    color: "#111317"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    AnimationFallingIcons {
        anchors.centerIn: parent
    }
}
