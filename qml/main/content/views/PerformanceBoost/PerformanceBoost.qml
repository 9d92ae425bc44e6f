import velquor

// Placeholder of the PC boost page; `currentTabIndex` 1 is the RAM cleaner.
PlaceholderPage {
    property int currentTabIndex: 0

    title: qsTr("PC Boost")
    headerImage: "PerformanceBoost.png"
}
