import velquor

// Placeholder of the community servers page.
PlaceholderPage {
    title: qsTr("Community servers")
    headerImage: "CommunityServers.png"
}
