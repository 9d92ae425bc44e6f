import QtQuick
import QtQuick.Layouts
import BuildInfo
import velquor

// The navigation rail at the window's left edge: the logo, one entry per page, the Profile entry
// and the version. A click reports its usage event and emits `iconClicked`; the main window
// navigates. While the first-use tutorial runs a dark layer swallows every click.
Rectangle {
    id: sideBarItem

    signal iconClicked(string qmlDocument, string nameInEvent, string stackPage)

    // The page entries; recomputed (and the entries rebuilt) when a translation or a flag changes.
    readonly property var entries: [
        { image: "\uf015", text: qsTr("Home"), qmlDocument: "views/HomePage/HomePage.qml", stackPage: "HomePage",
          subPages: ["HomePage"], nameInEvent: "home", visible: true, isNewFeature: false,
          trackEvent: TrackReasons.SIDEBAR_HOME_CLICKED },
        { image: "\uf8dd", text: qsTr("Connections"), qmlDocument: "views/ConnectionPage/ConnectionPage.qml",
          stackPage: "ConnectionPage", subPages: ["ConnectionPage", "GamePage", "RegionSelection", "ConnectionDetails"],
          nameInEvent: "connections", visible: true, isNewFeature: false,
          trackEvent: TrackReasons.SIDEBAR_CONNECTIONS_CLICKED },
        { image: "\ue196", text: qsTr("Library"), qmlDocument: "views/GamesLibrary/GamesLibrary.qml",
          stackPage: "GamesLibrary", subPages: ["GamesLibrary"], nameInEvent: "library", visible: true,
          isNewFeature: false, trackEvent: TrackReasons.SIDEBAR_LIBRARY_CLICKED },
        { image: "\ue007", text: qsTr("Community servers"), qmlDocument: "views/CommunityServers/CommunityServers.qml",
          stackPage: "CommunityServers", subPages: ["CommunityServers"], nameInEvent: "community_servers",
          visible: AppController.numCommunityServers > 0, isNewFeature: false,
          trackEvent: TrackReasons.SIDEBAR_COMMUNITY_SERVERS_CLICKED },
        { image: "\uf8da", text: qsTr("Network Analyzer"), qmlDocument: "views/ConnectionDiagnostics/Diagnostics.qml",
          stackPage: "Diagnostics", subPages: ["Diagnostics"], nameInEvent: "diagnostics", visible: true,
          isNewFeature: false, trackEvent: TrackReasons.SIDEBAR_NETWORK_ANALYZER_CLICKED },
        { image: "\ue0fe", text: qsTr("PC Boost"), qmlDocument: "views/PerformanceBoost/PerformanceBoost.qml",
          stackPage: "PerformanceBoost", subPages: ["PerformanceBoost"], nameInEvent: "performance_boost",
          visible: true, isNewFeature: false, newFeatureKey: "pc_boost_sidebar",
          trackEvent: TrackReasons.SIDEBAR_PC_BOOST_CLICKED },
        { image: "\ue685", text: qsTr("Multi internet"), qmlDocument: "views/MultiInternet/MultiInternet.qml",
          stackPage: "MultiInternet", subPages: ["MultiInternet"], nameInEvent: "multi_internet", visible: true,
          isNewFeature: false, trackEvent: TrackReasons.SIDEBAR_MULTI_INTERNET_CLICKED },
        { image: "\uf883", text: qsTr("Traffic Shaper"), qmlDocument: "views/TrafficShaper/TrafficShaper.qml",
          stackPage: "TrafficShaper", subPages: ["TrafficShaper"], nameInEvent: "traffic_shaper", visible: true,
          isNewFeature: TrafficShaperController.newFeatureAvailable,
          trackEvent: TrackReasons.SIDEBAR_TRAFFIC_SHAPER_CLICKED },
        { image: "\uf013", text: qsTr("General Settings"), qmlDocument: "views/GeneralSettings/GeneralSettings.qml",
          stackPage: "GeneralSettings", subPages: ["GeneralSettings"], nameInEvent: "settings", visible: true,
          isNewFeature: GeneralSettingsController.newFeatureAvailable,
          trackEvent: TrackReasons.SIDEBAR_SETTINGS_CLICKED },
        { image: "\uf059", text: qsTr("Help Center"), qmlDocument: "views/Help/Help.qml", stackPage: "Help",
          subPages: ["Help"], nameInEvent: "help", visible: true, isNewFeature: false,
          trackEvent: TrackReasons.SIDEBAR_HELP_CENTER_CLICKED }
    ]

    function entryClicked(entry) {
        if (entry.newFeatureKey)
            ZodAvevaController.markNewFeatureSeen(entry.newFeatureKey);
        TrackManager.track(entry.trackEvent);
        sideBarItem.iconClicked(entry.qmlDocument, entry.nameInEvent, entry.stackPage);
    }

    state: "close"
    // The bar's fill is drawn by the rounded fill below its children, opaque but along its edges:
    // the window's background under the bar is not drawn at each frame.
    color: "transparent"
    radius: main.radiusWindow
    z: LayersManager.sidebarNavbarZ

    RoundedFill {
        anchors.fill: parent
        color: "#111317"
        radius: sideBarItem.radius
    }

    states: [
        State {
            name: "close"
        },
        State {
            name: "open"
        }
    ]

    // Entering either state switches the first eight entries one after another.
    onStateChanged: {
        sideBarItem.cascadeIndex = 0;
        timerSidebar.restart();
    }

    // The position of the next page entry that the state cascade switches.
    property int cascadeIndex: 0

    Timer {
        id: timerSidebar

        interval: 9
        repeat: false
        onTriggered: {
            var entry = columnItems.itemAt(sideBarItem.cascadeIndex);
            // Written by name: qmlcachegen 6.4 crashes on a typed store into the delegate's state.
            if (entry)
                entry["state"] = sideBarItem.state === "open" ? "left" : "middle";
            sideBarItem.cascadeIndex += 1;
            if (sideBarItem.cascadeIndex < 8)
                timerSidebar.restart();
        }
    }

    ColumnLayout {
        id: buttonColumn

        anchors.fill: parent
        spacing: 0

        RowLayout {
            id: logoRow

            Layout.preferredHeight: 70 * resizeAspectRatio
            Layout.fillWidth: true

            SidebarModelDelegate {
                id: logo

                text: ""
                image: "../../assets/images/icons/logo.svg"
                leftMargin: 10
                hovered: false
                width: 50
                height: 50
                Layout.preferredWidth: 50
                Layout.preferredHeight: 50
                Layout.alignment: Qt.AlignHCenter
            }
        }

        Item {
            Layout.preferredHeight: 10 * resizeAspectRatio
        }

        // The entries stand in a positioner: they are rebuilt when a flag changes (community
        // servers arriving with the login), and a layout arranging repeated items that go can
        // keep a deleted one (Qt 6.4).
        Column {
            spacing: 3
            bottomPadding: 3
            Layout.fillWidth: true

            Repeater {
                id: columnItems

                model: sideBarItem.entries

                SidebarModelDelegate {
                    required property var modelData

                    objectName: "sidebarEntry_" + modelData.stackPage
                    image: modelData.image
                    text: modelData.text
                    subPages: modelData.subPages
                    visible: modelData.visible
                    leftMargin: 10
                    isNewFeature: modelData.newFeatureKey
                                  ? ZodAvevaController.seenNewFeatures.indexOf(modelData.newFeatureKey) < 0
                                  : modelData.isNewFeature
                    state: sideBarItem.state === "open" ? "left" : "middle"
                    // What the entry's states give a layout cell, given to the column's child.
                    x: state === "left" ? leftMargin : Math.ceil((sideBarItem.width - 50) / 2)
                    width: state === "left" ? 0.91 * sideBarItem.width : 50
                    height: 50 * resizeAspectRatio
                    onClicked: sideBarItem.entryClicked(modelData)
                }
            }
        }

        Item {
            Layout.fillHeight: true
        }

        SidebarModelDelegate {
            objectName: "sidebarEntry_Profile"
            text: qsTr("Profile")
            image: "\uf007"
            subPages: ["Profile"]
            leftMargin: 10
            state: "middle"
            Layout.preferredHeight: 50 * resizeAspectRatio
            Layout.bottomMargin: resizeAspectRatio === 1 ? 20 : 0
            Layout.alignment: Qt.AlignLeft
            onClicked: {
                TrackManager.track(TrackReasons.SIDEBAR_PROFILE_CLICKED);
                sideBarItem.iconClicked("views/Profile/Profile.qml", "profile", "Profile");
            }
        }

        Text {
            id: title

            text: "v%1".arg(BuildInfo.getVelquorVersion())
            color: "#878D97"
            font.family: "Ubuntu"
            font.pixelSize: 13 * resizeAspectRatio
            textFormat: Text.PlainText
            Layout.alignment: Qt.AlignLeft
            Layout.leftMargin: 18 * resizeAspectRatio
            Layout.rightMargin: 18 * resizeAspectRatio
            Layout.bottomMargin: 40
        }
    }

    Rectangle {
        id: sidebarBackground

        anchors.fill: buttonColumn
        color: "#0B0C0F"
        opacity: 0.85
        radius: main.radiusWindow
        visible: main.isTutorialStarted && main.isTutorialRunning

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: function (mouse) { mouse.accepted = true; }
        }
    }
}
