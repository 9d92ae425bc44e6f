import velquor

// Placeholder of the profile page.
PlaceholderPage {
    title: qsTr("Profile")
    headerImage: "Profile.png"
}
