import velquor

// Placeholder of the connections page.
PlaceholderPage {
    title: qsTr("Connections")
    headerImage: "Connections.png"
}
