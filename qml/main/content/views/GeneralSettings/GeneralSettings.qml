import velquor

// Placeholder of the general settings page and its two opening requests.
PlaceholderPage {
    property bool scrollToPacketsRedirection: false
    property bool openNdisInstallModal: false

    title: qsTr("General Settings")
    headerImage: "GeneralSettings.png"
}
