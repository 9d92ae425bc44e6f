import velquor

// Placeholder of the network analyzer.
PlaceholderPage {
    title: qsTr("Network Analyzer")
    headerImage: "NetworkAnalyzer.png"
}
