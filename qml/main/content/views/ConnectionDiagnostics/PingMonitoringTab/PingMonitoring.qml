import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import PingForGames
import velquor

// The "Ping for games" tab: a header that opens the game picker, and the last result of the
// games-ping controller as a table (servers grouped by region on the left, one column of best
// pings per network interface on the right) with a city search and a sort menu, or an empty
// state while there is no result. The controller's display model outlives the tab; each new tab
// starts it unfiltered and sorted best first.
ColumnLayout {
    id: pingMonitoringRoot

    property alias interfacesTable: interfacesTable

    spacing: 0

    onVisibleChanged: {
        if (pingMonitoringRoot.visible)
            TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_TAB_VIEWED);
    }

    QtObject {
        id: impl

        readonly property var model: GamesPingController.pingForGamesModel
        readonly property bool isEmptyState: !impl.model || impl.model.interfaces.length === 0
        readonly property int collapserColumnWidth: 44
        readonly property int headersRowHeight: 48
        readonly property int serverColumnHeight: 56
        readonly property int interfaceColumnMinWidth: 137
        readonly property int interfaceColumnPreferredWidth: 220
        readonly property int interfaceColumnWidth: interfacesRepeater.count > 4
                                                    ? impl.interfaceColumnMinWidth
                                                    : impl.interfaceColumnPreferredWidth
        readonly property int interfaceTableWidth: interfacesRepeater.count * impl.interfaceColumnWidth
                                                   + impl.collapserColumnWidth
        readonly property int serverColumnMinWidth: main.resizeAspectRatio === 1 ? 238 : 197
        readonly property int serverColumnWidth: Math.trunc(Math.max(impl.serverColumnMinWidth,
                                                                     tableContent.width - impl.interfaceTableWidth))

        function getPingDotColor(pingValue) {
            if (pingValue <= 25)
                return "#22EBDF";
            if (pingValue <= 60)
                return "#22EBA3";
            if (pingValue <= 160)
                return "#EED80E";
            return "#EB8322";
        }

        function openPicker() {
            main.overlay = true;
            libraryPopup.active = true;
        }

        Component.onCompleted: {
            if (!impl.model)
                return;
            impl.model.setCitySearchFilter("");
            impl.model.setSortingRule(PingForGamesModel.BestPingFirst);
            impl.model.rebuildDisplayData();
        }
    }

    TapHandler {
        onTapped: textFieldSearchLibrary.focus = false
    }

    Rectangle {
        radius: 8
        color: "#111317"
        Layout.fillWidth: true
        Layout.preferredHeight: 92

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: pingMonitoringText

                text: qsTr("Run ping test for a game")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 500
                Layout.leftMargin: 24
            }

            Item {
                Layout.fillWidth: true
            }

            Button {
                id: openLibraryButton

                objectName: "openLibraryButton"
                contentItem: null
                Layout.preferredWidth: openLibraryButtonText.contentWidth + 28
                Layout.preferredHeight: 44
                Layout.rightMargin: 24

                background: Rectangle {
                    radius: 4
                    color: !openLibraryButton.enabled ? "#242933"
                                                      : hoverHandler.hovered ? "#EC4046" : "#F52929"
                    opacity: enabled && openLibraryButton.pressed ? 0.6 : 1

                    Text {
                        id: openLibraryButtonText

                        anchors.centerIn: parent
                        text: qsTr("Choose a game to ping")
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        color: openLibraryButton.enabled ? "#EBECED" : "#313741"
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }
                }

                HoverHandler {
                    id: hoverHandler

                    cursorShape: Qt.PointingHandCursor
                }

                onClicked: {
                    TrackManager.track(TrackReasons.OPTIMIZATION_PFG_CHOOSE_GAME_CLICKED);
                    TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_MODAL_LIBRARY_VIEWED);
                    impl.openPicker();
                }
            }
        }
    }

    Item {
        Layout.preferredHeight: 24
    }

    RowLayout {
        objectName: "pingResultRow"
        spacing: 24
        visible: !impl.isEmptyState
        Layout.fillWidth: true
        Layout.fillHeight: true

        Rectangle {
            id: lastResultTreeView

            objectName: "lastResultTreeView"
            radius: 8
            color: "#111317"
            clip: true
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: lastResultTreeView.childrenRect.height

            ColumnLayout {
                width: lastResultTreeView.width
                spacing: 0

                RowLayout {
                    spacing: 10
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    Layout.topMargin: 15
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24

                    Text {
                        text: qsTr("Last average ping result")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 500
                    }

                    Rectangle {
                        width: 1
                        height: 22
                        color: "#242933"
                        Layout.leftMargin: 6
                        Layout.rightMargin: 6
                    }

                    AppIcon {
                        id: gameImage

                        objectName: "resultGameIcon"
                        iconSource: "image://appicon/" + (impl.model ? impl.model.appId : 0)
                        Layout.preferredWidth: 24
                        Layout.preferredHeight: 24

                        HoverHandler {
                            id: gameImageHoverHandler

                            cursorShape: gameNameText.visible ? Qt.ArrowCursor : Qt.PointingHandCursor
                        }

                        VelquorToolTip {
                            objectName: "resultGameTooltip"
                            title: AnalyzerText.forAutoText(gameNameText.text)
                            visible: !gameNameText.visible && gameImageHoverHandler.hovered
                        }
                    }

                    Text {
                        id: gameNameText

                        objectName: "resultGameName"
                        text: impl.model ? impl.model.appName : ""
                        textFormat: Text.PlainText
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 600
                        visible: main.resizeAspectRatio === 1
                    }

                    Text {
                        objectName: "resultTime"
                        text: impl.model ? Scripts.formatTimestampWithLocale(impl.model.timestamp,
                                                                           AppController.applicationLanguage)
                                         : ""
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 400
                        maximumLineCount: 1
                        elide: Text.ElideRight
                        Layout.fillWidth: true
                        Layout.maximumWidth: 240
                    }

                    Item {
                        Layout.fillWidth: true
                    }

                    RowLayout {
                        spacing: 16

                        TextField {
                            id: textFieldSearchLibrary

                            objectName: "resultsSearchField"
                            Layout.preferredWidth: 296
                            Layout.preferredHeight: 44
                            color: "#ffffff"
                            placeholderText: qsTr("Search")
                            placeholderTextColor: "#555C68"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.styleName: "Regular"
                            verticalAlignment: TextInput.AlignVCenter
                            leftPadding: searchIconText.width * 1.5

                            background: Rectangle {
                                id: textFieldSearchLibraryRectangle

                                radius: 6
                                color: textFieldSearchLibrary.hovered ? "#242933" : "#191D24"
                                border.width: 1
                                border.color: textFieldSearchLibrary.activeFocus ? "#555C68" : "#191D24"
                            }

                            Behavior on implicitWidth {
                                NumberAnimation {
                                    duration: 130
                                    easing.type: Easing.InOutQuad
                                }
                            }

                            Text {
                                id: searchIconText

                                text: "\uf002"
                                color: "#EBECED"
                                font.pixelSize: 18
                                font.family: main.fontAwesome
                                width: 24
                                height: textFieldSearchLibrary.height
                                anchors.left: parent.left
                                anchors.leftMargin: 10
                                anchors.top: parent.top
                                anchors.topMargin: 13
                            }

                            Timer {
                                id: resultsSearchDebounce

                                objectName: "resultsSearchDebounce"
                                interval: 400
                                repeat: false
                                onTriggered: TrackManager.track(
                                                 TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_RESULTS_SEARCH_SUBMIT)
                            }

                            onTextChanged: {
                                if (textFieldSearchLibrary.text.length > SearchText.maxLength) {
                                    textFieldSearchLibrary.text = SearchText.cut(textFieldSearchLibrary.text, SearchText.maxLength);
                                    return;
                                }
                                impl.model.setCitySearchFilter(textFieldSearchLibrary.text);
                                impl.model.rebuildDisplayData();
                                if (textFieldSearchLibrary.text !== "")
                                    resultsSearchDebounce.restart();
                                else
                                    resultsSearchDebounce.stop();
                            }
                        }

                        Rectangle {
                            id: sortButton

                            objectName: "resultsSortButton"
                            Layout.preferredWidth: 52
                            Layout.preferredHeight: 44
                            radius: 4
                            color: popupFilters.visible ? "#191D24"
                                                        : filterMouseArea.containsMouse ? "#313741" : "transparent"
                            border.width: 1
                            border.color: popupFilters.visible ? "#191D24" : "#313741"

                            Text {
                                anchors.centerIn: parent
                                text: "\uf884"
                                color: "#EBECED"
                                font.pixelSize: 14
                                font.family: main.fontAwesome
                            }

                            MouseArea {
                                id: filterMouseArea

                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onClicked: {
                                    if (popupFilters.visible) {
                                        popupFilters.close();
                                    } else {
                                        textFieldSearchLibrary.focus = false;
                                        popupFilters.open();
                                    }
                                }
                            }

                            Popup {
                                id: popupFilters

                                property real finalWidth: 0

                                objectName: "resultsSortPopup"
                                x: -0.43 * sortButton.x
                                y: sortButton.y + sortButton.height + 8
                                padding: 0

                                background: Rectangle {
                                    id: popupFiltersRectangle

                                    width: popupFilters.finalWidth + 30
                                    height: 192
                                    radius: 6
                                    color: "#191D24"

                                    ListView {
                                        id: listView

                                        objectName: "resultsSortList"
                                        anchors.fill: parent
                                        clip: true
                                        boundsBehavior: Flickable.StopAtBounds
                                        model: [
                                            { option: qsTr("Best servers"), key: "best",
                                              rule: PingForGamesModel.BestPingFirst },
                                            { option: qsTr("Worst servers"), key: "worst",
                                              rule: PingForGamesModel.BestPingLast },
                                            { option: qsTr("Server region (A-Z)"), key: "asc",
                                              rule: PingForGamesModel.ServerRegionAsc },
                                            { option: qsTr("Server region (Z-A)"), key: "desc",
                                              rule: PingForGamesModel.ServerRegionDesc }
                                        ]

                                        ScrollBar.vertical: CustomScrollBar {
                                            policy: ScrollBar.AsNeeded
                                        }

                                        delegate: Rectangle {
                                            id: sortRow

                                            required property int index
                                            required property var modelData

                                            objectName: "resultsSortOption"
                                            width: popupFilters.finalWidth + 30
                                            height: 48
                                            radius: 6
                                            color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                                            Text {
                                                id: modelDataName

                                                text: sortRow.modelData.option
                                                color: "#EBECED"
                                                font.pixelSize: 14
                                                font.weight: 500
                                                anchors.left: parent.left
                                                anchors.right: parent.right
                                                anchors.leftMargin: 14
                                                anchors.rightMargin: 14
                                                anchors.verticalCenter: parent.verticalCenter

                                                Component.onCompleted: {
                                                    if (modelDataName.implicitWidth + 40 > popupFilters.finalWidth)
                                                        popupFilters.finalWidth = modelDataName.implicitWidth + 40;
                                                }
                                            }

                                            Text {
                                                id: checkIcon

                                                objectName: "resultsSortCheck"
                                                text: "\uf00c"
                                                color: "#EBECED"
                                                font.pixelSize: 14
                                                font.family: main.fontAwesome
                                                anchors.right: parent.right
                                                anchors.rightMargin: 10
                                                anchors.verticalCenter: parent.verticalCenter
                                                visible: sortRow.index === listView.currentIndex
                                            }

                                            MouseArea {
                                                id: nameMouseArea

                                                anchors.fill: parent
                                                hoverEnabled: true
                                                cursorShape: Qt.PointingHandCursor
                                                onClicked: {
                                                    impl.model.setSortingRule(sortRow.modelData.rule);
                                                    impl.model.rebuildDisplayData();
                                                    listView.currentIndex = sortRow.index;
                                                    popupFilters.close();
                                                    TrackManager.track(
                                                        TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_RESULTS_SORT_CLICKED,
                                                        { sort_by: sortRow.modelData.key });
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                Item {
                    id: tableContent

                    objectName: "pingTableContent"
                    height: serversColumn.implicitHeight
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    Layout.preferredHeight: tableContent.height

                    // The table's rows come from Repeaters whose models a new result, sort or search
                    // replaces: their parents are positioners, not layouts, since a layout that
                    // loses a Repeater's item in the middle of arranging can read it after it is
                    // gone.
                    Column {
                        id: serversColumn

                        objectName: "serversColumn"
                        width: tableContent.width
                        spacing: 0
                        z: 1

                        Item {
                            width: impl.serverColumnWidth
                            height: impl.headersRowHeight

                            Text {
                                anchors.fill: parent
                                anchors.leftMargin: 16
                                text: qsTr("Servers")
                                color: "#878D97"
                                font.family: "Ubuntu"
                                font.weight: 600
                                font.pixelSize: 14
                                verticalAlignment: Text.AlignVCenter
                                elide: Text.ElideRight
                            }
                        }

                        Repeater {
                            model: impl.model ? impl.model.groupedServers : null

                            delegate: ColumnLayout {
                                id: serverColumnInternal

                                required property var group
                                required property string region
                                readonly property string continent: LocationHelper.codeToContinentName(serverColumnInternal.region)
                                readonly property bool expanded: !!(serverColumnInternal.group
                                                                    && serverColumnInternal.group.expanded)
                                readonly property var servers: serverColumnInternal.group
                                                               && serverColumnInternal.group.servers
                                                               ? serverColumnInternal.group.servers : []
                                readonly property bool unresponsive: !!(serverColumnInternal.group
                                                                        && serverColumnInternal.group.unresponsive)

                                objectName: "regionBlock"
                                spacing: 0
                                width: serversColumn.width

                                Item {
                                    objectName: "regionHeader"
                                    Layout.preferredHeight: 40
                                    Layout.fillWidth: true
                                    Layout.bottomMargin: serverColumnInternal.expanded ? 0 : 8

                                    Rectangle {
                                        anchors.fill: parent
                                        radius: 6
                                        color: "#191D24"
                                    }

                                    RowLayout {
                                        id: continentRow

                                        anchors.left: parent.left
                                        anchors.leftMargin: 16
                                        width: impl.serverColumnWidth - 32
                                        height: parent.height
                                        spacing: 16

                                        Text {
                                            objectName: "regionName"
                                            text: serverColumnInternal.continent
                                            textFormat: Text.PlainText
                                            color: "#E0E1E2"
                                            font.weight: 600
                                            font.pixelSize: 14
                                            elide: Text.ElideRight
                                            Layout.preferredWidth: implicitWidth
                                            Layout.maximumWidth: continentRow.width - badge.width - continentRow.spacing
                                            Layout.alignment: Qt.AlignVCenter
                                        }

                                        Rectangle {
                                            id: badge

                                            width: 22
                                            height: 22
                                            radius: 6
                                            color: "#111317"
                                            border.color: "#242933"
                                            Layout.preferredWidth: 22
                                            Layout.preferredHeight: 22
                                            Layout.alignment: Qt.AlignVCenter

                                            Text {
                                                objectName: "regionCount"
                                                anchors.centerIn: parent
                                                text: serverColumnInternal.servers.length
                                                color: "#EBECED"
                                                font.weight: 600
                                                font.pixelSize: 10
                                            }
                                        }

                                        Item {
                                            Layout.fillWidth: true
                                        }
                                    }

                                    Text {
                                        objectName: "regionChevron"
                                        text: serverColumnInternal.expanded ? "\uf077" : "\uf078"
                                        font.family: main.fontAwesome
                                        font.pixelSize: 20
                                        color: "#E0E1E2"
                                        anchors.right: parent.right
                                        anchors.rightMargin: 24
                                        anchors.verticalCenter: parent.verticalCenter
                                    }

                                    MouseArea {
                                        objectName: "regionHeaderArea"
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: {
                                            if (serverColumnInternal.group)
                                                serverColumnInternal.group.toggleExpanded();
                                        }
                                    }
                                }

                                Column {
                                    id: regionServers

                                    spacing: 0
                                    visible: serverColumnInternal.expanded
                                    Layout.preferredWidth: impl.serverColumnWidth
                                    Layout.maximumWidth: impl.serverColumnWidth
                                    Layout.preferredHeight: implicitHeight

                                    Repeater {
                                        model: serverColumnInternal.servers

                                        delegate: Item {
                                            id: serverRow

                                            required property var modelData

                                            objectName: "serverRow"
                                            width: regionServers.width
                                            height: impl.serverColumnHeight

                                            Image {
                                                objectName: "serverFlag"
                                                width: 16
                                                height: 16
                                                sourceSize.width: 16
                                                sourceSize.height: 16
                                                anchors.right: serverNameContainer.left
                                                anchors.rightMargin: 8
                                                anchors.verticalCenter: parent.verticalCenter
                                                source: serverColumnInternal.unresponsive
                                                        ? "qrc:/qt/qml/velquor/content/assets/images/icons/circle-exclamation.svg"
                                                        : serverRow.modelData.country
                                                          ? "qrc:/qt/qml/velquor/content/assets/images/flags/"
                                                            + serverRow.modelData.country + ".png"
                                                          : ""
                                            }

                                            ColumnLayout {
                                                id: serverNameContainer

                                                anchors.fill: parent
                                                anchors.leftMargin: 40
                                                anchors.rightMargin: 16
                                                anchors.topMargin: 10
                                                anchors.bottomMargin: 10
                                                spacing: 2

                                                Text {
                                                    objectName: "serverCity"
                                                    text: serverColumnInternal.unresponsive
                                                          ? qsTr("Server unresponsive")
                                                          : (serverRow.modelData.city || "")
                                                    textFormat: Text.PlainText
                                                    font.pixelSize: 14
                                                    color: "#EBECED"
                                                    elide: Text.ElideRight
                                                    Layout.preferredHeight: 18
                                                    Layout.fillWidth: true
                                                }

                                                Text {
                                                    objectName: "serverAlias"
                                                    text: serverColumnInternal.unresponsive
                                                          ? qsTr("Connection failed")
                                                          : (serverRow.modelData.alias || "")
                                                    textFormat: Text.PlainText
                                                    font.pixelSize: 12
                                                    color: "#878D97"
                                                    elide: Text.ElideRight
                                                    Layout.preferredHeight: 16
                                                    Layout.fillWidth: true
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Flickable {
                        id: interfacesTable

                        objectName: "interfacesTable"
                        width: tableContent.width - impl.serverColumnWidth
                        anchors.right: tableContent.right
                        anchors.top: tableContent.top
                        height: interfacesTableContent.implicitHeight
                        contentWidth: interfacesTableContent.width
                        flickableDirection: Flickable.HorizontalFlick
                        boundsBehavior: Flickable.StopAtBounds
                        clip: true

                        WheelHandler {
                            acceptedModifiers: Qt.ShiftModifier
                            onWheel: function (event) {
                                interfacesTable.flick(8 * event.angleDelta.y, 0);
                            }
                        }

                        ColumnLayout {
                            id: interfacesTableContent

                            width: interfacesTopRow.implicitWidth
                            spacing: 0

                            Row {
                                id: interfacesTopRow

                                spacing: 0
                                Layout.preferredHeight: impl.headersRowHeight

                                Repeater {
                                    id: interfacesRepeater

                                    model: impl.model ? impl.model.interfaces : []

                                    delegate: Item {
                                        required property var modelData

                                        width: impl.interfaceColumnWidth
                                        height: impl.headersRowHeight

                                        Text {
                                            objectName: "interfaceHeader"
                                            anchors.fill: parent
                                            text: parent.modelData && parent.modelData.name ? parent.modelData.name : ""
                                            textFormat: Text.PlainText
                                            color: "#878D97"
                                            font.family: "Ubuntu"
                                            font.weight: 600
                                            font.pixelSize: 14
                                            verticalAlignment: Text.AlignVCenter
                                            elide: Text.ElideRight
                                        }
                                    }
                                }
                            }

                            Column {
                                id: pingsColumn

                                spacing: 0
                                Layout.fillWidth: true
                                Layout.preferredHeight: implicitHeight

                                Repeater {
                                    model: impl.model ? impl.model.groupedServers : null

                                    delegate: Column {
                                        id: pingsPerRegionColumn

                                        required property var group
                                        readonly property bool expanded: !!(pingsPerRegionColumn.group
                                                                            && pingsPerRegionColumn.group.expanded)
                                        readonly property var servers: pingsPerRegionColumn.group
                                                                       && pingsPerRegionColumn.group.servers
                                                                       ? pingsPerRegionColumn.group.servers : []
                                        readonly property bool unresponsive: !!(pingsPerRegionColumn.group
                                                                                && pingsPerRegionColumn.group.unresponsive)

                                        spacing: 0
                                        clip: true
                                        width: pingsColumn.width
                                        topPadding: 40
                                        bottomPadding: pingsPerRegionColumn.expanded ? 0 : 8

                                        Repeater {
                                            model: pingsPerRegionColumn.servers

                                            delegate: Row {
                                                id: pingsRow

                                                required property var modelData

                                                objectName: "pingsRow"
                                                spacing: 0
                                                visible: pingsPerRegionColumn.expanded
                                                width: pingsPerRegionColumn.width
                                                height: impl.serverColumnHeight

                                                Repeater {
                                                    model: pingsRow.modelData.pingsPerInterface

                                                    delegate: Item {
                                                        id: pingDelegate

                                                        required property var modelData
                                                        readonly property int minPing: pingDelegate.modelData
                                                                                       ? pingDelegate.modelData.minPing : 0
                                                        readonly property bool pingIsValid: !pingsPerRegionColumn.unresponsive
                                                                                            && pingDelegate.minPing > 0

                                                        objectName: "pingCell"
                                                        width: impl.interfaceColumnWidth
                                                        height: pingsRow.height

                                                        Rectangle {
                                                            id: pingDot

                                                            objectName: "pingDot"
                                                            width: 8
                                                            height: 8
                                                            radius: 4
                                                            anchors.left: parent.left
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            color: pingDelegate.pingIsValid
                                                                   ? impl.getPingDotColor(pingDelegate.minPing)
                                                                   : "transparent"
                                                        }

                                                        Text {
                                                            objectName: "pingText"
                                                            anchors.left: pingDot.right
                                                            anchors.leftMargin: 8
                                                            anchors.right: parent.right
                                                            anchors.rightMargin: 16
                                                            anchors.verticalCenter: parent.verticalCenter
                                                            text: pingDelegate.pingIsValid
                                                                  ? qsTr("%1 ms").arg(pingDelegate.minPing) : "-"
                                                            color: "#EBECED"
                                                            font.family: "Ubuntu"
                                                            font.weight: 400
                                                            font.pixelSize: 14
                                                            elide: Text.ElideRight
                                                        }
                                                    }
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        id: emptyState

        objectName: "pingEmptyState"
        radius: 8
        color: "#111317"
        visible: impl.isEmptyState
        Layout.fillWidth: true
        Layout.preferredHeight: main.resizeAspectRatio < 1 ? 431 * 0.66 : 431

        EmptyStateComponent {
            id: emptyStatePingMonitoring

            objectName: "emptyStatePingMonitoring"
            anchors.centerIn: parent
            iconSource: "\uf8da"
            noResultText: qsTr("No ping checked yet")
            textNotFound: qsTr("Verify the game's latency without Velquor. Data will appear here.")
            auxTextNotFound: qsTr("Want to test performance? <a href=\"#\">Choose a game to ping</a>")

            onLinkActivatedAction: {
                impl.openPicker();
                TrackManager.track(TrackReasons.OPTIMIZATION_PFG_GAME_TABLE_CLICKED,
                                   { screen_name: Scripts.getCurrentPage() });
                TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_MODAL_LIBRARY_VIEWED);
            }
        }
    }

    Item {
        Layout.preferredHeight: 24
    }
}
