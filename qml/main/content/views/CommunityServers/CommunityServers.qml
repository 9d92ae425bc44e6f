import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import CommunityServersModel 1.0
import velquor

// The service's community servers as a grid of cards, searched by server or game name,
// narrowed by genre (and by region, through a filter that is declared hidden), sorted, marked as
// favourites, opened on their website and handed to the game page for optimization. The page's
// own view of the servers starts anew on each visit; the favourites are the list's.
Velquor_Page {
    id: communityServers

    readonly property var gameGenres: [
        { key: "All", text: qsTr("All") },
        { key: "Adventure", text: qsTr("Adventure") },
        { key: "Arcade", text: qsTr("Arcade") },
        { key: "ARPG", text: qsTr("ARPG") },
        { key: "BattleRoyale", text: qsTr("Battle Royale") },
        { key: "Card", text: qsTr("Card") },
        { key: "CoOp", text: qsTr("Co-Op") },
        { key: "FPS", text: qsTr("FPS") },
        { key: "Fight", text: qsTr("Fight") },
        { key: "HackAndSlash", text: qsTr("Hack and Slash") },
        { key: "Horror", text: qsTr("Horror") },
        { key: "MMORPG", text: qsTr("MMORPG") },
        { key: "Moba", text: qsTr("Moba") },
        { key: "Racing", text: qsTr("Racing") },
        { key: "RPG", text: qsTr("RPG") },
        { key: "RTS", text: qsTr("RTS") },
        { key: "Sandbox", text: qsTr("Sandbox") },
        { key: "Shooter", text: qsTr("Shooter") },
        { key: "Simulation", text: qsTr("Simulation") },
        { key: "Soulslike", text: qsTr("Soulslike") },
        { key: "Sport", text: qsTr("Sport") },
        { key: "Strategy", text: qsTr("Strategy") },
        { key: "Survivor", text: qsTr("Survivor") },
        { key: "TowerDefense", text: qsTr("Tower Defense") },
        { key: "TCG", text: qsTr("TCG") },
        { key: "TPS", text: qsTr("TPS") },
        { key: "Turn", text: qsTr("Turn") },
        { key: "VR", text: qsTr("VR") }
    ]
    property var serverRegions: []
    property bool isEmptyState: false

    function smoothScroll(delta) {
        const target = Math.min(Math.max(carousel.contentX + delta, 0), carousel.contentWidth - carousel.width);
        scrollAnimation.to = target;
        scrollAnimation.start();
    }

    // The distinct regions of the servers, in the order of their first row.
    function scanRegions() {
        const regions = [];
        for (let i = 0; i < communityServersModel.rowCount(); ++i) {
            const region = communityServersModel.data(communityServersModel.index(i, 0), CommunityServersModel.Region);
            if (!regions.includes(region))
                regions.push(region);
        }
        communityServers.serverRegions = regions;
    }

    // The service's page for listing a server: on the service's own web address, and only while
    // that is an https address with a host.
    function openListServerPage() {
        const base = String(main.webSiteUrl).replace(/\/+$/, "");
        if (/^https:\/\/[^\/?#\s@]+$/i.test(base))
            AppController.openUrl(base + "/community-network");
    }

    // "Optimize server" and "Configure" of a card: the usage event, then the game page of the
    // server's game, which preselects the server.
    function openServer(server, buttonState) {
        TrackManager.trackApp(TrackReasons.COMMUNITY_SERVERS_OPTIMIZE_CLICKED, server.appId,
                              { "server_name": server.name, "server_id": server.id, "button_state": buttonState });
        pagesLoader.navigate("../content/views/GamePage/GamePage", "GamePage", {
            appId: server.appId,
            gameName: server.appName,
            gameIcon: server.appIcon,
            category: server.appCategory,
            communityServerId: server.id
        });
    }

    objectName: "communityServersPage"
    title: qsTr("Community Servers")
    headerImage: "CommunityServers.png"
    isSubpage: false
    color: "#0B0C0F"
    radius: main.radiusWindow
    clip: true
    scrollEnabled: parent ? containerRoot.height > parent.height : false

    headerButtons: Button {
        id: wantYourServerHereButton

        objectName: "wantYourServerHereButton"
        height: 44
        width: wantContent.implicitWidth + 28
        anchors.right: parent ? parent.right : undefined
        onClicked: {
            TrackManager.track(TrackReasons.COMMUNITY_SERVERS_LIST_SERVER_CTA_CLICKED);
            communityServers.openListServerPage();
        }

        background: Rectangle {
            id: wantYourServerHereButtonBackground

            radius: 4
            border.width: 1
            border.color: "#313741"
            color: wantYourServerHereButtonHoverHandler.hovered ? "#191D24" : "transparent"
        }

        contentItem: RowLayout {
            id: wantContent

            spacing: 0

            Text {
                text: qsTr("Want your server here?")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.weight: 600
                font.pixelSize: 16
                Layout.leftMargin: 8
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            }

            Text {
                text: "\uf08e"
                font.family: main.fontAwesome
                color: "#EBECED"
                font.pixelSize: 16
                Layout.rightMargin: 8
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }
        }

        HoverHandler {
            id: wantYourServerHereButtonHoverHandler

            cursorShape: Qt.PointingHandCursor
        }
    }

    content: [
        ColumnLayout {
            id: containerRoot

            objectName: "containerRoot"
            width: parent ? parent.width : 0
            spacing: 24

            Rectangle {
                id: filterBar

                radius: 8
                color: "#111317"
                Layout.fillWidth: true
                Layout.preferredHeight: 92

                RowLayout {
                    anchors.fill: parent
                    anchors.margins: 24
                    spacing: 16

                    Text {
                        text: qsTr("Explore and play")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.weight: 600
                        font.pixelSize: 18
                    }

                    VQHelpTooltip {
                        tooltip: qsTr("Play on the best community servers with free Velquor optimization, ensuring better network performance for private games.")
                        font.pixelSize: 16
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }

                    TextField {
                        id: textFieldSearch

                        objectName: "textFieldSearch"
                        Layout.preferredWidth: 320
                        Layout.preferredHeight: 44
                        color: "#ffffff"
                        font.family: "Ubuntu"
                        font.styleName: "Regular"
                        font.pixelSize: 14
                        verticalAlignment: TextInput.AlignVCenter
                        placeholderText: qsTr("Search")
                        placeholderTextColor: "#555C68"
                        leftPadding: 1.5 * searchIconText.width
                        onTextChanged: communityServersModel.search = textFieldSearch.text
                        onFocusChanged: {
                            if (textFieldSearch.focus)
                                TrackManager.track(TrackReasons.COMMUNITY_SERVERS_GAME_SEARCH_SUBMIT);
                        }

                        Behavior on implicitWidth {
                            NumberAnimation {
                                duration: 130
                                easing.type: Easing.InOutQuad
                            }
                        }

                        background: Rectangle {
                            id: textFieldSearchRectangle

                            radius: 6
                            color: textFieldSearch.hovered ? "#242933" : "#191D24"
                            border.width: 1
                            border.color: textFieldSearch.focus ? "#555C68" : "#191D24"
                        }

                        Text {
                            id: searchIconText

                            text: "\uf002"
                            color: "#EBECED"
                            font.family: main.fontAwesome
                            font.pixelSize: 18
                            width: 24
                            height: textFieldSearch.height
                            x: 10
                            y: 13
                        }
                    }

                    Rectangle {
                        id: separator

                        Layout.preferredWidth: 1
                        Layout.preferredHeight: 22
                        color: "#242933"
                    }

                    Button {
                        id: filterButton

                        objectName: "filterButton"
                        // Declared hidden: the page shows no region filter.
                        visible: false
                        Layout.preferredWidth: filterButtonText.contentWidth + filterButtonIcon.contentWidth + 40
                        Layout.fillHeight: true
                        onClicked: filterPopup.visible ? filterPopup.close() : filterPopup.open()

                        background: Rectangle {
                            radius: 4
                            color: enabled && filterButton.hovered ? "#242933" : "#191D24"
                            opacity: enabled && filterButton.pressed ? 0.6 : 1

                            RowLayout {
                                id: filterButtonRowLayout

                                anchors.fill: parent
                                anchors.leftMargin: 20
                                anchors.rightMargin: 20
                                spacing: 8

                                Text {
                                    id: filterButtonIcon

                                    // A funnel: a glyph the shipped icon font draws.
                                    text: "\uf0b0"
                                    font.family: main.fontAwesome
                                    font.weight: 700
                                    font.pixelSize: 16
                                    color: "#EBECED"
                                    Layout.alignment: Qt.AlignCenter
                                }

                                Text {
                                    id: filterButtonText

                                    text: qsTr("Filter")
                                    font.family: "Ubuntu"
                                    font.weight: 700
                                    font.pixelSize: 16
                                    color: "#EBECED"
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.alignment: Qt.AlignCenter
                                }
                            }
                        }

                        Rectangle {
                            objectName: "regionBadge"
                            width: 16
                            height: 16
                            radius: height / 2
                            color: "#F52929"
                            anchors.top: parent.top
                            anchors.right: parent.right
                            anchors.topMargin: -6
                            anchors.rightMargin: -6
                            visible: communityServersModel.regions.length !== 0

                            Text {
                                anchors.centerIn: parent
                                color: "#EBECED"
                                font.pixelSize: 14
                                text: communityServersModel.regions.length !== 0 ? "1" : ""
                            }
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Popup {
                        id: filterPopup

                        objectName: "filterPopup"
                        x: filterButton.x
                        y: filterButton.y + filterButton.height + 8
                        width: 260
                        height: 330

                        background: Rectangle {
                            radius: 8
                            color: "#191D24"

                            ColumnLayout {
                                anchors.fill: parent
                                spacing: 0

                                Text {
                                    text: "Filter"
                                    color: "#EBECED"
                                    font.pixelSize: 16
                                    font.bold: true
                                    Layout.topMargin: 16
                                    Layout.leftMargin: 24
                                    Layout.bottomMargin: 16
                                }

                                MenuSeparatorCustom {
                                    Layout.fillWidth: true
                                }

                                Item {
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 30
                                    Layout.topMargin: 15
                                    Layout.leftMargin: 24

                                    Text {
                                        text: "Region"
                                        color: "#EBECED"
                                        font.weight: 600
                                        font.pixelSize: 14
                                    }
                                }

                                ColumnLayout {
                                    spacing: 0
                                    Layout.fillWidth: true
                                    Layout.alignment: Qt.AlignHCenter | Qt.AlignTop

                                    Flow {
                                        id: regionsFlow

                                        // The pending choice: the region of the chip clicked last.
                                        property string region: ""

                                        objectName: "regionsFlow"
                                        spacing: 8
                                        Layout.preferredWidth: 220
                                        Layout.leftMargin: 24
                                        Layout.preferredHeight: regionsFlow.childrenRect.height

                                        Repeater {
                                            model: communityServers.serverRegions

                                            delegate: ChipComponent {
                                                required property var modelData

                                                text: modelData
                                                multiSelect: false
                                                isSelected: regionsFlow.region === modelData
                                                onClicked: regionsFlow.region = modelData
                                            }
                                        }
                                    }
                                }

                                Item {
                                    Layout.preferredHeight: 20
                                }

                                MenuSeparatorCustom {
                                    Layout.fillWidth: true
                                }

                                RowLayout {
                                    id: filterActionButtons

                                    spacing: 16
                                    Layout.margins: 16
                                    Layout.fillWidth: true

                                    Item {
                                        Layout.fillWidth: true
                                    }

                                    Button {
                                        id: clearButton

                                        objectName: "clearButton"
                                        Layout.preferredWidth: clearButtonText.contentWidth + 40
                                        Layout.preferredHeight: 44
                                        onClicked: {
                                            regionsFlow.region = "";
                                            communityServersModel.regions = [];
                                            filterPopup.close();
                                        }

                                        background: Rectangle {
                                            radius: 4
                                            color: clearButton.hovered ? "#242933" : "transparent"

                                            Text {
                                                id: clearButtonText

                                                anchors.centerIn: parent
                                                text: qsTr("Clear")
                                                color: "#EBECED"
                                                font.weight: 600
                                                font.pixelSize: 16
                                            }
                                        }

                                        HoverHandler {
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }

                                    Button {
                                        id: doneButton

                                        objectName: "doneButton"
                                        Layout.preferredWidth: doneButtonText.contentWidth + 28
                                        Layout.preferredHeight: 44
                                        onClicked: {
                                            // No chip chosen is no region at all, as Clear gives.
                                            communityServersModel.regions = regionsFlow.region === "" ? [] : [regionsFlow.region];
                                            filterPopup.close();
                                        }

                                        background: Rectangle {
                                            radius: 4
                                            color: doneButtonHover.hovered ? "#EC4046" : "#F52929"
                                            opacity: doneButton.enabled && doneButton.pressed ? 0.6 : 1

                                            Text {
                                                id: doneButtonText

                                                anchors.centerIn: parent
                                                text: qsTr("Done")
                                                color: "#EBECED"
                                                font.family: "Ubuntu"
                                                font.weight: 600
                                                font.pixelSize: 16
                                                horizontalAlignment: Text.AlignHCenter
                                                verticalAlignment: Text.AlignVCenter
                                            }
                                        }

                                        HoverHandler {
                                            id: doneButtonHover

                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Button {
                        id: sortButton

                        property string selectedText: qsTr("Newest")

                        objectName: "sortButton"
                        Layout.preferredWidth: sortButtonText.contentWidth + 70
                        Layout.fillHeight: true
                        onClicked: sortFilterPopup.visible ? sortFilterPopup.close() : sortFilterPopup.open()

                        background: Rectangle {
                            radius: 4
                            color: enabled && sortButton.hovered ? "#242933" : "#191D24"
                            opacity: enabled && sortButton.pressed ? 0.6 : 1

                            RowLayout {
                                id: sortButtonRowLayout

                                anchors.fill: parent
                                anchors.leftMargin: 20
                                anchors.rightMargin: 20
                                spacing: 8

                                Text {
                                    id: sortButtonIcon

                                    text: "\uf884"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    font.weight: 700
                                    color: "#EBECED"
                                    Layout.alignment: Qt.AlignCenter
                                }

                                Text {
                                    id: sortButtonText

                                    objectName: "sortButtonText"
                                    text: sortButton.selectedText
                                    font.family: "Ubuntu"
                                    font.pixelSize: 16
                                    font.weight: 700
                                    color: "#EBECED"
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    Layout.alignment: Qt.AlignCenter
                                }
                            }
                        }

                        HoverHandler {
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    Popup {
                        id: sortFilterPopup

                        objectName: "sortFilterPopup"
                        x: sortButton.x
                        y: sortButton.y + sortButton.height + 8
                        width: sortButton.width
                        height: 240
                        padding: 0

                        background: Rectangle {
                            id: popupFiltersRectangle

                            radius: 4
                            color: "#191D24"
                            clip: true

                            ListView {
                                id: listView

                                anchors.fill: parent
                                clip: true

                                ScrollBar.vertical: CustomScrollBar {
                                    policy: ScrollBar.AsNeeded
                                }

                                model: [
                                    { id: "newest", name: qsTr("Newest"), role: CommunityServersModel.CreatedAt, ascending: false },
                                    { id: "recent", name: qsTr("Recent"), role: CommunityServersModel.CreatedAt, ascending: true },
                                    { id: "favorites", name: qsTr("Favorites"), role: CommunityServersModel.Favorite, ascending: false },
                                    { id: "a-z", name: qsTr("A-Z"), role: CommunityServersModel.Name, ascending: true },
                                    { id: "z-a", name: qsTr("Z-A"), role: CommunityServersModel.Name, ascending: false }
                                ]

                                delegate: Rectangle {
                                    id: delegateFilter

                                    required property var modelData

                                    objectName: "sortOption_" + delegateFilter.modelData.id
                                    width: sortFilterPopup.width
                                    height: 48
                                    radius: 4
                                    color: sortButtonMouseArea.containsMouse ? "#242933" : "#191D24"

                                    Text {
                                        id: modelDataName

                                        text: delegateFilter.modelData.name
                                        color: "#EBECED"
                                        font.pixelSize: 14
                                        font.weight: 600
                                        anchors.left: parent.left
                                        anchors.leftMargin: 14
                                        anchors.verticalCenter: parent.verticalCenter
                                    }

                                    Text {
                                        id: checkmarkIcon

                                        objectName: "checkmarkIcon"
                                        text: "\uf00c"
                                        color: "#EBECED"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 16
                                        anchors.right: parent.right
                                        anchors.rightMargin: 14
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: delegateFilter.modelData.name === sortButton.selectedText
                                    }

                                    MouseArea {
                                        id: sortButtonMouseArea

                                        anchors.fill: parent
                                        hoverEnabled: true
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            sortButton.selectedText = delegateFilter.modelData.name;
                                            communityServersModel.sortRole = delegateFilter.modelData.role;
                                            communityServersModel.sort(0, delegateFilter.modelData.ascending ? Qt.AscendingOrder : Qt.DescendingOrder);
                                            sortFilterPopup.close();
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            RowLayout {
                id: genderFilter

                Layout.fillWidth: true

                Text {
                    id: arrowText

                    objectName: "arrowLeft"
                    text: LayoutMirroring.enabled ? "\uf105" : "\uf104"
                    font.family: main.fontAwesome
                    font.pixelSize: 20 * main.resizeAspectRatio
                    color: "#878D97"
                    visible: carousel.contentX > 0
                    Layout.alignment: Qt.AlignCenter

                    MouseArea {
                        id: mouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: communityServers.smoothScroll(-450)
                    }
                }

                Flickable {
                    id: carousel

                    objectName: "carousel"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    contentWidth: chipRowLayout.width
                    contentHeight: 44
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    flickableDirection: Flickable.HorizontalFlick

                    NumberAnimation {
                        id: scrollAnimation

                        target: carousel
                        property: "contentX"
                        duration: 300
                        easing.type: Easing.InOutQuad
                    }

                    RowLayout {
                        id: chipRowLayout

                        spacing: 16
                        height: 36
                        anchors.verticalCenter: parent.verticalCenter

                        // A count, not the genres: they are made anew with the language, and a
                        // new list would remake the chips while the row lays them out (Qt 6.4's
                        // layouts then read a deleted chip). Each chip reads its genre in place.
                        Repeater {
                            model: communityServers.gameGenres.length

                            delegate: ChipComponent {
                                id: genreChip

                                required property int index
                                readonly property var modelData: communityServers.gameGenres[index]
                                readonly property string filterValue: genreChip.modelData.key === "All" ? "" : genreChip.modelData.key

                                objectName: "genreChip_" + genreChip.modelData.key
                                text: genreChip.modelData.text
                                isSelected: communityServersModel.genre === genreChip.filterValue
                                Layout.leftMargin: genreChip.index === 0 ? 20 : 0
                                onClicked: {
                                    communityServersModel.genre = genreChip.filterValue;
                                    TrackManager.track(TrackReasons.COMMUNITY_SERVERS_GENRE_FILTER_CLICKED,
                                                       { "app_gender": genreChip.modelData.key });
                                }
                            }
                        }
                    }
                }

                Text {
                    id: arrowTextright

                    objectName: "arrowRight"
                    text: LayoutMirroring.enabled ? "\uf104" : "\uf105"
                    font.family: main.fontAwesome
                    font.pixelSize: 20 * main.resizeAspectRatio
                    color: "#878D97"
                    visible: carousel.contentX + carousel.width < carousel.contentWidth
                    Layout.alignment: Qt.AlignCenter

                    MouseArea {
                        id: mouseArearight

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: communityServers.smoothScroll(450)
                    }
                }
            }

            Rectangle {
                id: emptyState

                readonly property real resizeAspectRatioEmptyState: main.resizeAspectRatio < 1 ? 0.535 : 1

                objectName: "emptyState"
                radius: 8
                color: "#111317"
                clip: true
                visible: communityServers.isEmptyState
                Layout.fillWidth: true
                Layout.minimumWidth: 1200 * emptyState.resizeAspectRatioEmptyState
                Layout.minimumHeight: 402 * emptyState.resizeAspectRatioEmptyState
                Layout.preferredHeight: 402 * emptyState.resizeAspectRatioEmptyState

                EmptyStateComponent {
                    objectName: "serversEmptyState"
                    anchors.centerIn: parent
                    width: emptyState.width
                    height: 165 * main.resizeAspectRatio
                    visible: emptyState.visible
                    iconSource: "\uf002"
                    noResultText: qsTr("No results")
                    textNotFound: qsTr("Nothing matched your search or filters.")
                    auxTextNotFound: qsTr("Explore other options. <a href=\"#\">View all games</a>")
                    onLinkActivatedAction: pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary", "GamesLibrary", null, true)
                }
            }

            // The cards in rows of as many as the width takes, 24 pixels apart. Only the rows in
            // the page's view (and one beyond each edge) have cards made: the grid covers the part
            // of the container in the view and moves down the container as the page scrolls,
            // showing the rows there.
            Item {
                id: cardContainer

                readonly property int cardWidth: 300
                readonly property int cardHeight: 374
                readonly property int cardSpacing: 24
                readonly property int columns: Math.max(1, Math.floor((cardContainer.width + cardContainer.cardSpacing)
                                                                       / (cardContainer.cardWidth + cardContainer.cardSpacing)))
                readonly property int rows: Math.ceil(cardRepeater.count / cardContainer.columns)
                // The container's top in the page's scrolled content, followed as the items above it
                // settle (a mapping is read once: taken while the page was laid out, it left out the
                // page's title), and how far the page's view has scrolled past it.
                readonly property real topInPage: {
                    let top = cardContainer.y;
                    for (let item = cardContainer.parent; item && item !== communityServers.flickable.contentItem; item = item.parent)
                        top += item.y;
                    return top;
                }
                readonly property real scrolledIn: Math.max(0, communityServers.flickable.contentY - cardContainer.topInPage)
                // How much of the view lies over the container below its top: all of the view once
                // the page has scrolled the container's top out of it.
                readonly property real inView: communityServers.flickable.height
                                               - Math.max(0, cardContainer.topInPage - communityServers.flickable.contentY)

                objectName: "cardContainer"
                visible: !communityServers.isEmptyState
                implicitHeight: cardContainer.rows > 0
                                ? cardContainer.rows * (cardContainer.cardHeight + cardContainer.cardSpacing) - cardContainer.cardSpacing
                                : 0
                Layout.fillWidth: true
                Layout.preferredHeight: cardContainer.implicitHeight

                GridView {
                    id: cardRepeater

                    objectName: "cardRepeater"
                    interactive: false
                    // The last column's spacing lies beyond the container's right edge.
                    width: cardContainer.width + cardContainer.cardSpacing
                    height: Math.max(0, Math.min(cardContainer.height, cardContainer.inView))
                    y: Math.min(cardContainer.scrolledIn, Math.max(0, cardContainer.height - cardRepeater.height))
                    contentY: cardRepeater.y
                    cellWidth: cardContainer.cardWidth + cardContainer.cardSpacing
                    cellHeight: cardContainer.cardHeight + cardContainer.cardSpacing
                    cacheBuffer: cardRepeater.cellHeight
                    boundsBehavior: Flickable.StopAtBounds
                    model: communityServersModel

                    delegate: CommunityServerCard {
                        serversModel: communityServersModel
                        fontAwesome: main.fontAwesome
                        fontAwesomeOutline: main.fontAwesomeClassicRegular
                        onWebsiteClicked: function (url) {
                            Scripts.openWebsite(url);
                        }
                        onOptimizeClicked: function (server) {
                            communityServers.openServer(server, "optimize");
                        }
                        onConfigureClicked: function (server) {
                            communityServers.openServer(server, "configure");
                        }
                    }
                }
            }
        }
    ]

    CommunityServersModel {
        id: communityServersModel

        function updateEmptyState() {
            communityServers.isEmptyState = communityServersModel.rowCount() === 0;
        }

        onRowsInserted: communityServersModel.updateEmptyState()
        onRowsRemoved: communityServersModel.updateEmptyState()
        // A new catalogue refills the list as a whole, without row signals.
        onModelReset: communityServersModel.updateEmptyState()

        Component.onCompleted: {
            communityServersModel.updateEmptyState();
            communityServersModel.sortRole = CommunityServersModel.CreatedAt;
            communityServersModel.sortAscending = false;
        }
    }

    Component.onCompleted: Qt.callLater(communityServers.scanRegions)
}
