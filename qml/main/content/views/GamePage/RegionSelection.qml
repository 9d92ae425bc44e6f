import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The choice of how one game's routes are chosen: automatically (world, continent or region),
// manually (one final server) or through a community server. The cards of the route types the
// game offers, the selected type's drop-down, and the help column (or, on a compact window, the
// "What's the difference?" dialog). A choice in a drop-down is written to the game page
// controller and the main window, marked as not yet applied, and the page returns to the game.
Velquor_Page {
    id: regionSelection

    enum TypeSelectionEnum {
        Auto = 0,
        Manual = 1,
        Community = 2
    }

    property int appId: -1
    property string gameName: ""
    property string category: ""
    property string gameIcon: ""

    property var availableFsRegions: GamePageController.availableFsRegions
    property var communityServers: GamePageController.communityServers
    property var tabItems
    property var filteredFsRegions: []

    // One whole sentence a catalogue category, so that each translates as a sentence.
    function noAutomaticChoiceText() {
        switch (regionSelection.category.toLowerCase()) {
        case "game":
            return qsTr("This Game does not have automatic choice.");
        case "browser":
            return qsTr("This browser does not have automatic choice.");
        case "voice":
            return qsTr("This voice app does not have automatic choice.");
        case "launcher":
            return qsTr("This launcher does not have automatic choice.");
        case "streaming":
            return qsTr("This streaming app does not have automatic choice.");
        case "emulator":
            return qsTr("This emulator does not have automatic choice.");
        }
        return qsTr("This app does not have automatic choice.");
    }
    property var continentFiltered: []
    readonly property var regions: [
        { source: "world", regionName: qsTr("World"), regionCode: "" },
        { source: "africa", regionName: qsTr("Africa"), regionCode: "AF" },
        { source: "asia", regionName: qsTr("Asia"), regionCode: "AS" },
        { source: "northA", regionName: qsTr("North America"), regionCode: "NA" },
        { source: "southA", regionName: qsTr("South America"), regionCode: "SA" },
        { source: "europa", regionName: qsTr("Europe"), regionCode: "EU" },
        { source: "oceania", regionName: qsTr("Oceania"), regionCode: "OC" }
    ]
    readonly property string whenToUse: "<font color='#EBECED'><b>" + qsTr("When to use it?") + "</b></font> "
    readonly property var faqTexts: ({
        "auto": {
            title: qsTr("Automatic server selection"),
            primaryText: qsTr("Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the game region, either globally or continentally."),
            secondaryText: regionSelection.whenToUse + qsTr("For reduced latency and improved stability without needing to know the game server location.")
        },
        "manual": {
            title: qsTr("Manual server selection"),
            primaryText: qsTr("You select the Velquor server closest to the game server to optimize your connection and potentially reduce latency."),
            secondaryText: regionSelection.whenToUse + qsTr("For reduced latency and improved stability, or to force a specific region by selecting a nearby server.")
        },
        "community": {
            title: qsTr("Community server selection"),
            primaryText: qsTr("Velquor dynamically selects the most efficient routes for your connection, optimizing it based on the Community server region."),
            secondaryText: regionSelection.whenToUse + qsTr("For reduced latency and improved stability when connecting to a Community server.")
        }
    })
    // The community servers are measured once per page, and only for a game that has some.
    property bool communityPingRequested: false

    signal ftueEvent(var event)

    function getTabByType(type) {
        if (!regionSelection.tabItems)
            return null;
        for (const item of regionSelection.tabItems) {
            if (item.type === type)
                return item;
        }
        return null;
    }

    function isTabSelected(type) {
        const item = regionSelection.getTabByType(type);
        return item ? !!item.selected : false;
    }

    function isTabVisible(type) {
        const item = regionSelection.getTabByType(type);
        return item ? !!item.visible : false;
    }

    function getFirstAvailableTab(items) {
        for (const item of items || []) {
            if (item.enabled && item.visible)
                return item.type;
        }
        return null;
    }

    function initState() {
        const autoEnabled = GamePageController.continentSelectionAvailable
                || GamePageController.worldwideSelectionAvailable;
        const noCommunity = GamePageController.communityServerId === 0;
        const autoSelected = GamePageController.automaticFs && noCommunity && autoEnabled;
        const continents = GamePageController.fsSelectionController
                ? GamePageController.fsSelectionController.continents : [];
        const manualEnabled = !!continents && continents.length > 0;
        const manualSelected = manualEnabled && !GamePageController.automaticFs && noCommunity;
        const communityEnabled = !!regionSelection.communityServers && regionSelection.communityServers.length > 0;
        const communitySelected = GamePageController.communityServerId > 0 || (!autoSelected && !manualSelected);

        regionSelection.formatAvailableRegions();

        const items = [
            { index: 0, type: "automatic", title: qsTr("Automatic server selection"),
              auxText: qsTr("Choose the region you're going to play, and we will find our closest server."),
              enabled: autoEnabled, visible: true, selected: autoSelected },
            { index: 1, type: "manual", title: qsTr("Manual server selection"),
              auxText: qsTr("Select one of our servers close to the server you're going to play."),
              enabled: manualEnabled, visible: true, selected: manualSelected },
            { index: 2, type: "community", title: qsTr("Community server selection"),
              auxText: qsTr("Select one of those listed community servers that you want to connect."),
              enabled: communityEnabled, visible: communityEnabled, selected: communitySelected }
        ];
        regionSelection.tabItems = items;

        if (main.isTutorialRunning) {
            const usable = items.some(item => item.selected && item.enabled && item.visible);
            if (!usable) {
                const first = regionSelection.getFirstAvailableTab(items);
                for (const item of items)
                    item.selected = first !== null && item.type === first;
            }
        }
        regionSelection.sortTabItems();
    }

    function rebuildCards() {
        tabsRepeater.model = [];
        tabsRepeater.model = regionSelection.tabItems;
    }

    function sortTabItems() {
        const items = regionSelection.tabItems || [];
        items.sort(function (a, b) {
            if (a.enabled && !b.enabled)
                return -1;
            if (b.enabled && !a.enabled)
                return 1;
            return a.index - b.index;
        });
        regionSelection.tabItems = items;
        regionSelection.rebuildCards();
    }

    function setTabSelected(type, selected) {
        for (const item of regionSelection.tabItems || [])
            item.selected = item.type === type ? selected : false;
        regionSelection.rebuildCards();
        serversDropdownAuto.visible = regionSelection.isTabSelected("automatic");
        serversDropdown.visible = regionSelection.isTabSelected("manual");
        serversDropdownCommunity.visible = regionSelection.isTabSelected("community");
        if (selected)
            regionSelection.ftueEvent({ type: "routeTypeSelected", routeType: type });
    }

    function setFilteredFsRegions() {
        regionSelection.filteredFsRegions = (regionSelection.availableFsRegions || []).map(function (region) {
            return {
                regionCode: region.continent,
                id: region.id,
                name: region.name,
                isUpdatePingButton: region.isUpdatePingButton,
                ping: region.ping
            };
        });
    }

    function formatAvailableRegions() {
        if (GamePageController.regionSelectionAvailable && GamePageController.availableFsRegions
                && GamePageController.availableFsRegions.length > 0) {
            regionSelection.setFilteredFsRegions();
            const seen = {};
            regionSelection.continentFiltered = regionSelection.filteredFsRegions.filter(function (row) {
                if (seen[row.regionCode])
                    return false;
                seen[row.regionCode] = true;
                return true;
            });
            return;
        }
        const rows = [];
        for (const region of regionSelection.regions) {
            const world = region.regionCode === "";
            if (world && !GamePageController.worldwideSelectionAvailable)
                continue;
            rows.push({ regionCode: world ? "WD" : region.regionCode, id: world ? 0 : region.regionCode,
                        name: "", isUpdatePingButton: false, ping: 0 });
        }
        regionSelection.filteredFsRegions = rows;
        regionSelection.continentFiltered = rows.filter(function (row) {
            if (!GamePageController.continentSelectionAvailable)
                return row.regionCode === "WD";
            return GamePageController.isContinentAvailable(row.regionCode) || row.regionCode === "WD";
        });
    }

    function toggleDropdown(dropdownType) {
        const entries = [
            { entry: automaticDropdown, type: RegionSelection.TypeSelectionEnum.Auto },
            { entry: manualDropdown, type: RegionSelection.TypeSelectionEnum.Manual },
            { entry: communityDropdown, type: RegionSelection.TypeSelectionEnum.Community }
        ];
        for (const e of entries) {
            const body = e.entry.rectTextDropdown;
            body.visible = e.type === dropdownType ? !body.visible : false;
        }
    }

    function markChanged() {
        if (!main.resetRouteSettings)
            main.resetRouteSettings = true;
    }

    function requestCommunityPing() {
        if (regionSelection.communityPingRequested || !regionSelection.communityServers
                || regionSelection.communityServers.length === 0)
            return;
        regionSelection.communityPingRequested = true;
        GamePageController.updateCommunityServersPing();
    }

    title: qsTr("Select a route for %1").arg(regionSelection.gameName)
    headerImage: "Connections.png"
    isSubpage: true
    scrollEnabled: resizeAspectRatio < 1

    onBackButtonClicked: pagesLoader.goBack()
    onAvailableFsRegionsChanged: regionSelection.setFilteredFsRegions()
    onCommunityServersChanged: regionSelection.requestCommunityPing()
    Component.onCompleted: regionSelection.initState()

    Connections {
        target: GamePageController

        function onFsInfoLoaded() {
            regionSelection.initState();
        }
    }

    content: RowLayout {
        id: containerRoot

        width: parent ? parent.width : 0
        spacing: 24

        ColumnLayout {
            id: tabSelection

            objectName: "step3"
            spacing: 24
            Layout.preferredWidth: 320 * resizeAspectRatio
            Layout.fillWidth: false
            Layout.alignment: Qt.AlignTop | Qt.AlignHCenter

            // The cards stand in a column of their own: a Repeater whose delegates go while a
            // layout arranges them can leave the layout with a deleted item.
            Column {
                spacing: 24
                Layout.preferredWidth: tabSelection.width

                Repeater {
                    id: tabsRepeater

                    model: regionSelection.tabItems

                    delegate: CardServerSelection {
                        id: cardDelegate

                        required property var modelData

                        objectName: "card_" + cardDelegate.modelData.type
                        width: tabSelection.width
                        cardTitle: cardDelegate.modelData.title
                        cardAuxText: cardDelegate.modelData.auxText
                        enabled: cardDelegate.modelData.enabled
                        selected: cardDelegate.modelData.selected
                        visible: cardDelegate.modelData.visible
                        type: cardDelegate.modelData.type
                        onMouseAreaClicked: regionSelection.setTabSelected(cardDelegate.modelData.type, true)
                    }
                }
            }

            Rectangle {
                objectName: "warningOnlyManual"
                visible: !!regionSelection.tabItems && !regionSelection.isTabVisible("automatic")
                color: "#111317"
                radius: 4
                border.width: 1
                border.color: "transparent"
                Layout.preferredHeight: 60 * resizeAspectRatio
                Layout.preferredWidth: tabSelection.width

                RowLayout {
                    anchors.fill: parent
                    anchors.rightMargin: 20

                    Text {
                        text: "\uf06a"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(14 * resizeAspectRatio, 10)
                        Layout.leftMargin: 10
                        Layout.alignment: Qt.AlignLeft
                    }

                    Label {
                        id: warningOnlyManualLabel

                        text: regionSelection.noAutomaticChoiceText()
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.weight: 400
                        font.pixelSize: 14
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: 0.9 * parent.width
                    }
                }
            }
        }

        ColumnLayout {
            id: tabSelectionView

            property real resizeAspectRatioServersDropdown: resizeAspectRatio < 1 ? 0.685 : 1

            function goToGamePage() {
                const stack = pagesLoader.pageStack;
                const below = stack.length >= 2 ? stack[stack.length - 2] : null;
                if (below && below.pageName === "GamePage") {
                    pagesLoader.goBack();
                    return;
                }
                // The choice is to be applied on the game page: the way there must not ask to
                // give it up, so the pending mark is lifted for the navigation and set again.
                const pending = main.resetRouteSettings;
                main.resetRouteSettings = false;
                pagesLoader.navigate("../content/views/GamePage/GamePage", "GamePage", {
                    appId: regionSelection.appId,
                    gameName: regionSelection.gameName,
                    gameIcon: "image://appicon/" + regionSelection.appId,
                    category: regionSelection.category
                });
                main.resetRouteSettings = pending;
            }

            spacing: 10
            // The column that gives way when the frame is narrower than the three columns: the
            // help column beside it stays inside the frame's right margin.
            Layout.preferredWidth: 640 * resizeAspectRatio
            Layout.maximumWidth: 640 * resizeAspectRatio
            Layout.fillWidth: true
            Layout.preferredHeight: 591 * tabSelectionView.resizeAspectRatioServersDropdown
            Layout.alignment: Qt.AlignTop

            ServersDropdown {
                id: serversDropdownAuto

                objectName: "serversDropdownAuto"
                serverType: "auto"
                visible: regionSelection.isTabSelected("automatic")
                availableFsRegionsContinents: regionSelection.filteredFsRegions
                continentFiltered: GamePageController.regionSelectionAvailable
                                   && GamePageController.availableFsRegions.length > 0
                                   && !GamePageController.groupRegionsByContinent
                                   ? regionSelection.filteredFsRegions : regionSelection.continentFiltered
                Layout.preferredHeight: tabSelectionView.height
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                onServerSelectionChanged: function (serverName, serverId, isUpdatePingClicked) {
                    // A region found through the search is chosen on its row, without the click
                    // on a continent that drops a community server chosen before: the choice
                    // drops it, or the route would still be that server's.
                    GamePageController.communityServerId = 0;
                    GamePageController.automaticFs = true;
                    if (!GamePageController.regionSelectionAvailable)
                        GamePageController.autoFsContinent = serverId;
                    regionSelection.markChanged();
                    GamePageController.setSelectedStaticFs(-1);
                    GamePageController.continentSet = true;
                    if (GamePageController.regionSelectionAvailable)
                        GamePageController.setSelectedAutoFsRegion(serverId, isUpdatePingClicked);
                    if (isUpdatePingClicked)
                        return;
                    regionSelection.ftueEvent({ type: "routeSelected", serverName: serverName, serverId: serverId });
                    tabSelectionView.goToGamePage();
                }
            }

            ServersDropdown {
                id: serversDropdown

                objectName: "serversDropdown"
                serverType: "manual"
                visible: regionSelection.isTabSelected("manual")
                Layout.preferredHeight: tabSelectionView.height - attentionNote.height
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                onServerSelectionChanged: function (serverName, serverId, isUpdatePingClicked) {
                    // A server found through the search is chosen without the click on its
                    // continent that drops a community server chosen before: the choice drops it,
                    // or the route would still name that server.
                    GamePageController.communityServerId = 0;
                    main.finalServerId = serverId;
                    GamePageController.automaticFs = !regionSelection.isTabSelected("manual");
                    regionSelection.markChanged();
                    GamePageController.setSelectedStaticFs(serverId, isUpdatePingClicked);
                    GamePageController.autoFsContinent = "";
                    if (isUpdatePingClicked)
                        return;
                    regionSelection.ftueEvent({ type: "routeSelected", serverName: serverName, serverId: serverId });
                    tabSelectionView.goToGamePage();
                }

                Item {
                    id: attentionNote

                    objectName: "attentionNote"
                    y: serversDropdown.height + 8
                    width: serversDropdown.width
                    height: warningLabel.height + 27

                    Rectangle {
                        id: rectAttention

                        anchors.fill: parent
                        color: Qt.rgba(64 / 255, 131 / 255, 1, 0.1)
                        radius: 4
                    }

                    RowLayout {
                        anchors.fill: parent
                        spacing: 0

                        Text {
                            text: "\uf06a"
                            color: warningLabel.color
                            font.family: main.fontAwesome
                            font.pixelSize: 16
                            Layout.leftMargin: 16
                            Layout.topMargin: 16
                            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                        }

                        Label {
                            id: warningLabel

                            text: qsTr("<b>Attention.</b> To guarantee stability and reduce latency when manually selecting, you must choose the Velquor server closest to the game server, otherwise the service may lose efficiency.")
                            textFormat: Text.RichText
                            wrapMode: Text.WordWrap
                            color: "#4083FF"
                            font.pixelSize: 14
                            font.weight: 400
                            rightPadding: 16
                            lineHeight: 1.25
                            lineHeightMode: Text.ProportionalHeight
                            Layout.leftMargin: 16
                            Layout.fillWidth: true
                        }
                    }
                }
            }

            ServersDropdown {
                id: serversDropdownCommunity

                objectName: "serversDropdownCommunity"
                serverType: "community"
                visible: regionSelection.isTabSelected("community")
                continents: (regionSelection.communityServers || []).slice().sort(function (a, b) {
                    return a.ping - b.ping;
                })
                Layout.preferredHeight: 534
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop

                Component.onCompleted: regionSelection.requestCommunityPing()

                onServerSelectionChanged: function (serverName, serverId, isUpdatePingClicked) {
                    main.finalServerId = serverId;
                    GamePageController.autoFsContinent = String(serverId);
                    GamePageController.automaticFs = !regionSelection.isTabSelected("manual");
                    regionSelection.markChanged();
                    if (isUpdatePingClicked)
                        return;
                    regionSelection.ftueEvent({ type: "routeSelected", serverName: serverName, serverId: serverId });
                    tabSelectionView.goToGamePage();
                }
            }
        }

        Rectangle {
            id: rectangleFAQ

            objectName: "rectangleFAQ"
            visible: resizeAspectRatio === 1
            color: "#111317"
            radius: 4
            Layout.preferredWidth: 320
            Layout.preferredHeight: columnFAQ.implicitHeight + 60
            Layout.alignment: Qt.AlignTop

            ColumnLayout {
                id: columnFAQ

                anchors.fill: parent
                anchors.margins: 24 * resizeAspectRatio
                spacing: 0

                RowLayout {
                    spacing: 10
                    Layout.preferredHeight: 20
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop

                    Text {
                        text: "\uf059"
                        color: "#555C68"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                    }

                    Label {
                        id: labelWhatsDifference

                        text: qsTr("What's the difference?")
                        color: "#FFFFFF"
                        font.pixelSize: 16
                        font.weight: 500
                        wrapMode: Text.WordWrap
                        Layout.fillWidth: true
                    }
                }

                DropDownFAQ {
                    id: automaticDropdown

                    objectName: "automaticDropdown"
                    title: qsTr("Automatic")
                    primaryText: regionSelection.faqTexts.auto.primaryText
                    secondaryText: regionSelection.faqTexts.auto.secondaryText
                    Layout.topMargin: 20
                    Layout.preferredWidth: 272
                    Layout.alignment: Qt.AlignTop
                    onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Auto)
                }

                DropDownFAQ {
                    id: manualDropdown

                    objectName: "manualDropdown"
                    title: qsTr("Manual")
                    primaryText: regionSelection.faqTexts.manual.primaryText
                    secondaryText: regionSelection.faqTexts.manual.secondaryText
                    Layout.topMargin: 20
                    Layout.preferredWidth: 272
                    Layout.alignment: Qt.AlignTop
                    onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Manual)
                }

                DropDownFAQ {
                    id: communityDropdown

                    objectName: "communityDropdown"
                    visible: !!regionSelection.communityServers && regionSelection.communityServers.length > 0
                    title: qsTr("Community")
                    primaryText: regionSelection.faqTexts.community.primaryText
                    secondaryText: regionSelection.faqTexts.community.secondaryText
                    Layout.topMargin: 20
                    Layout.preferredWidth: 272
                    Layout.alignment: Qt.AlignTop
                    onOpenInfo: regionSelection.toggleDropdown(RegionSelection.TypeSelectionEnum.Community)
                }

                Label {
                    id: labelFindOutMore

                    objectName: "labelFindOutMore"
                    text: qsTr("Find out more ") + "<font color='#EBECED'>" + "\n" + "<a href=\"" + main.webSiteUrl
                          + "/knowledgebase\">" + qsTr("FAQ") + "</a>.</font>"
                    textFormat: Text.AutoText
                    color: "#555C68"
                    font.pixelSize: 14
                    font.weight: 400
                    font.bold: true
                    wrapMode: Text.WordWrap
                    Layout.topMargin: 22
                    Layout.leftMargin: 2
                    Layout.preferredWidth: columnFAQ.width
                    Layout.alignment: Qt.AlignTop
                    onLinkActivated: function (link) {
                        if (ExternalLinks.isWebLink(link))
                            AppController.openUrl(link);
                    }

                    MouseArea {
                        anchors.fill: parent
                        acceptedButtons: Qt.NoButton
                        cursorShape: labelFindOutMore.hoveredLink !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor
                    }
                }
            }
        }
    }

    headerButtons: Rectangle {
        id: headerButton

        objectName: "whatsDifferenceButton"
        visible: resizeAspectRatio < 1
        width: whatsDifferenceLabel.width + 70
        height: whatsDifferenceLabel.height + 20
        anchors.top: parent ? parent.top : undefined
        anchors.right: parent ? parent.right : undefined
        anchors.rightMargin: 4
        radius: 4
        color: mouseArea.containsMouse ? "#191D24" : "transparent"

        RowLayout {
            anchors.centerIn: parent
            spacing: 8

            Label {
                id: whatsDifferenceLabel

                text: qsTr("What's the difference?")
                color: "#EBECED"
                font.pixelSize: 18
                font.weight: 600
            }

            Text {
                text: "\uf059"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 14
            }
        }

        MouseArea {
            id: mouseArea

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: whatsTheDifferenceDialog.open()
        }

        ModalWhatsTheDifference {
            id: whatsTheDifferenceDialog

            objectName: "whatsTheDifferenceDialog"
            faqTexts: regionSelection.faqTexts
            onOpenedChanged: {
                main.overlay = whatsTheDifferenceDialog.opened;
                if (!main.overlay)
                    main.isToastAutoHideVisible = false;
            }
        }
    }
}
