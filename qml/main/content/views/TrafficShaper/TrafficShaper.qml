import velquor

// Placeholder of the traffic shaper page.
PlaceholderPage {
    title: qsTr("Traffic Shaper")
    headerImage: "TrafficShaper.png"
}
