import QtQuick
import velquor

// The list state of a user without an app enabled for routing: an invitation to add one and a
// link that starts the guided tour.
Rectangle {
    id: root

    objectName: "connectionsEmptyState"
    radius: 4
    color: "#111317"
    implicitWidth: parent ? parent.width : 0
    implicitHeight: parent ? parent.height : 0

    EmptyStateComponent {
        objectName: "emptyState"
        anchors.centerIn: parent
        width: root.width
        iconSource: FreeGlyphs.glyph(0xe099)
        noResultText: qsTr("No apps configured")
        textNotFound: qsTr("Add an app to configure an optimized route, improving stability and ping.")
        auxTextNotFound: qsTr("Need help? Run <a href=\"#\"> Quick Setup </a>")
        onLinkActivatedAction: main.startTutorial("connections_empty_state")
    }
}
