import velquor

// Placeholder of the multi-internet page.
PlaceholderPage {
    title: qsTr("Multi internet")
    headerImage: "MultiInternet.png"
}
