import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The selection panel of one route type on the region selection page: a search field, a header
// row, a no-results block and three list pages (0: continents, custom regions or community
// servers; 1: the final servers of a continent; 2: the automatic regions of a continent or of a
// search). A click on an entry reports the choice with serverSelectionChanged(); the page applies
// it. Everything shown by name comes from the service and is drawn as plain text.
Item {
    id: root

    property string serverType: ""
    property var controller: GamePageController.fsSelectionController
    property var continents: root.availableFsRegionsContinents !== undefined
                             ? (root.continentFiltered || [])
                             : (root.controller && root.controller.continents ? root.controller.continents : [])
    property var availableFsRegionsContinents
    property var continentFiltered
    property var customRegions: GamePageController.availableFsRegions ? GamePageController.availableFsRegions : []
    property var customRegionsFiltered: root.customRegions
    readonly property bool showCustomRegions: root.serverType === "auto"
                                              && GamePageController.regionSelectionAvailable
                                              && !!GamePageController.availableFsRegions
                                              && GamePageController.availableFsRegions.length > 0
                                              && !GamePageController.groupRegionsByContinent
    property var modelFilterRegions
    property bool isSearchingMode: false
    property bool isEmptyState: false
    readonly property int maxSearchLength: 50
    property alias searchField: textFieldSearchRoutes
    property alias stack: stack

    signal serverSelectionChanged(var serverName, var serverId, var isUpdatePingClicked)
    signal hoverStateChanged(bool isHovered, string regionCode)

    implicitWidth: root.childrenRect.width

    // A text that was typed or that came from the service, for a rich-text label.
    function escapeMarkup(text) {
        return String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                           .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
    }

    function lower(text) {
        return text === undefined || text === null ? "" : String(text).toLowerCase();
    }

    function getRegionName(name, regionCode) {
        var result = (!name || GamePageController.groupRegionsByContinent)
                ? LocationHelper.codeToContinentName(regionCode) : name;
        return result ? String(result) : "";
    }

    function getRegionText() {
        if (GamePageController.regionSelectionAvailable && GamePageController.availableFsRegions
                && GamePageController.availableFsRegions.length > 0 && root.serverType === "auto")
            return qsTr("CUSTOM REGIONS");
        if (root.serverType === "auto")
            return qsTr("REGIONS");
        return qsTr("SERVERS");
    }

    function goToContinents() {
        if (!root.controller)
            return;
        root.controller.selectedContinent = "";
        stack.currentIndex = 0;
    }

    function resetSearchForAServer() {
        if (!root.controller) {
            root.isSearchingMode = false;
            root.isEmptyState = false;
            return;
        }
        root.controller.serversFilter = "";
        stack.currentIndex = 0;
        root.controller.selectedContinent = "";
        root.isSearchingMode = false;
        root.isEmptyState = false;
        root.customRegionsFiltered = root.customRegions;
    }

    // A row of the continent list was chosen (after the row's own work): open its servers or its
    // regions.
    function chooseContinent(entry) {
        if (!root.controller) {
            console.warn("ServersDropdown: controller is null, cannot navigate");
            return;
        }
        const regionCode = entry && entry.regionCode !== undefined ? String(entry.regionCode) : "";
        const code = regionCode === "WD" ? "" : regionCode;
        if (root.availableFsRegionsContinents !== undefined && root.serverType === "auto") {
            root.controller.selectedContinent = code;
            root.modelFilterRegions = (root.availableFsRegionsContinents || []).filter(function (region) {
                return region && region.regionCode !== undefined && String(region.regionCode).indexOf(regionCode) >= 0;
            });
            stack.currentIndex = 2;
        } else {
            root.controller.selectedContinent = code;
            stack.currentIndex = 1;
        }
    }

    function continentClicked(entry) {
        if (root.serverType === "community") {
            GamePageController.communityServerId = entry.id;
            root.serverSelectionChanged(entry.name, entry.id, false);
            return;
        }
        GamePageController.communityServerId = 0;
        const id = entry.id === "WD" ? "" : entry.id;
        // An entry without a name on the ungrouped automatic panel meets both rules of a choice;
        // they give the same values, so it is reported once.
        if (!GamePageController.groupRegionsByContinent && root.availableFsRegionsContinents !== undefined
                && root.serverType === "auto") {
            root.serverSelectionChanged(entry.name, id, !!entry.isUpdatePingButton);
        } else if (!entry.name && root.serverType === "auto") {
            root.serverSelectionChanged("", id, false);
        }
        root.chooseContinent(entry);
    }

    function searchChanged() {
        const text = textFieldSearchRoutes.text;
        if (text.length > root.maxSearchLength) {
            // Never cut a character in two: a pair of UTF-16 units stays whole.
            var cut = root.maxSearchLength;
            const last = text.charCodeAt(cut - 1);
            if (last >= 0xD800 && last <= 0xDBFF)
                cut -= 1;
            textFieldSearchRoutes.text = text.substring(0, cut);
            return;
        }
        if (text === "")
            root.resetToDefault();
        else
            root.handleSearch(text);
    }

    function handleSearch(text) {
        const q = root.lower(text);
        root.isSearchingMode = true;
        if (root.serverType === "community") {
            root.continents = (GamePageController.communityServers || []).filter(function (server) {
                return root.lower(server.name).indexOf(q) >= 0;
            });
            root.isEmptyState = root.continents.length === 0;
        } else if (root.serverType === "auto") {
            if (root.showCustomRegions) {
                root.customRegionsFiltered = (root.customRegions || []).filter(function (region) {
                    return root.lower(region.name).indexOf(q) >= 0;
                });
                root.isEmptyState = root.customRegionsFiltered.length === 0;
            }
            if (GamePageController.groupRegionsByContinent) {
                root.modelFilterRegions = (root.availableFsRegionsContinents || []).filter(function (region) {
                    return root.lower(region.name).indexOf(q) >= 0;
                });
                stack.currentIndex = 2;
                root.isEmptyState = root.modelFilterRegions.length === 0;
            } else {
                root.continents = (root.continentFiltered || []).filter(function (entry) {
                    return root.lower(root.getRegionName("", entry.regionCode)).indexOf(q) >= 0;
                });
                if (!root.showCustomRegions)
                    root.isEmptyState = root.continents.length === 0;
            }
        } else if (root.serverType === "manual") {
            if (!root.controller)
                return;
            root.controller.serversFilter = text;
            stack.currentIndex = 1;
            root.modelFilterRegions = [];
            root.isEmptyState = !root.controller.servers || root.controller.servers.rowCount() === 0;
        }
    }

    function resetToDefault() {
        if (root.serverType === "community") {
            root.continents = GamePageController.communityServers || [];
            root.resetSearchForAServer();
        } else if (root.serverType === "auto" && root.showCustomRegions) {
            root.customRegionsFiltered = root.customRegions;
            root.isEmptyState = false;
            root.isSearchingMode = false;
            stack.currentIndex = 0;
            if (root.controller)
                root.controller.selectedContinent = "";
        } else if (root.serverType === "auto") {
            root.continents = root.continentFiltered || [];
            root.resetSearchForAServer();
        } else {
            root.resetSearchForAServer();
        }
    }

    // The ping column of a row. A region's entry without a measurement holds a ping of 0; a
    // server's row holds its estimate as digits, or "-" without one, so that a server measured at
    // 0 ms reads "0 ms".
    function pingText(entry, server) {
        if (!entry)
            return "-";
        if (entry.isUpdatePingButton)
            return qsTr("Update ping");
        const ping = entry.ping;
        if (ping === undefined || ping === null || ping === "-" || ping === "")
            return "-";
        if (!server && Number(ping) === 0)
            return "-";
        return qsTr("%1 ms").arg(String(ping));
    }

    function flagSource(code) {
        return code ? "qrc:/qt/qml/velquor/content/assets/images/flags/" + code + ".png" : "";
    }

    onVisibleChanged: root.resetSearchForAServer()

    // New lists (a ping update) while a search is shown: the search runs again over them, so that
    // its rows stay the search's, with their new pings.
    function searchShown() {
        return root.serverType === "auto" && root.isSearchingMode && textFieldSearchRoutes.text !== "";
    }

    onContinentFilteredChanged: {
        if (root.searchShown())
            root.handleSearch(textFieldSearchRoutes.text);
    }

    onAvailableFsRegionsContinentsChanged: {
        if (root.searchShown()) {
            root.handleSearch(textFieldSearchRoutes.text);
            return;
        }
        if (root.availableFsRegionsContinents !== undefined && root.serverType === "auto" && root.controller) {
            const selected = String(root.controller.selectedContinent || "");
            root.modelFilterRegions = (root.availableFsRegionsContinents || []).filter(function (region) {
                return region && String(region.regionCode).indexOf(selected) >= 0;
            });
        }
    }

    Connections {
        target: GamePageController

        function onAvailableFsRegionsChanged() {
            if (!root.showCustomRegions)
                return;
            const q = root.lower(textFieldSearchRoutes.text);
            root.customRegionsFiltered = (GamePageController.availableFsRegions || []).filter(function (region) {
                return root.lower(region.name).indexOf(q) >= 0;
            });
        }
    }

    Rectangle {
        id: serversRectangleRoot

        objectName: "step4"
        height: root.height
        width: main.isTutorialRunning ? (resizeAspectRatio < 1 ? 620 : 605) : root.width
        color: "#111317"
        radius: 6

        ColumnLayout {
            id: column

            anchors.fill: parent

            TextField {
                id: textFieldSearchRoutes

                objectName: "textFieldSearchRoutes"
                Layout.fillWidth: true
                Layout.margins: 12
                implicitHeight: 44
                leftPadding: searchIconButton.width
                verticalAlignment: TextInput.AlignVCenter
                color: "#ffffff"
                placeholderTextColor: "#555C68"
                placeholderText: root.serverType !== "auto" ? qsTr("Search for a server")
                                 : GamePageController.regionSelectionAvailable && GamePageController.availableFsRegions
                                   && GamePageController.availableFsRegions.length > 0
                                   ? qsTr("Search for a custom region") : qsTr("Search for a region")
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                selectByMouse: true
                onTextChanged: root.searchChanged()

                Behavior on implicitWidth {
                    NumberAnimation {
                        duration: 130
                        easing.type: Easing.InOutQuad
                    }
                }

                background: Rectangle {
                    id: textFieldSearchRoutesRectangle

                    color: "#191D24"
                    border.color: "#191D24"
                    radius: 6
                }

                Text {
                    id: searchIconButton

                    width: 40
                    height: 40
                    x: 10 * resizeAspectRatio
                    y: 12
                    text: "\uf002"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: 16
                }
            }

            Item {
                objectName: "headerRow"
                Layout.preferredHeight: 48
                Layout.fillWidth: true
                Layout.bottomMargin: -10

                RowLayout {
                    id: headerRowLayout

                    anchors.fill: parent
                    spacing: 0

                    Text {
                        id: chevronTextIcon

                        objectName: "chevronTextIcon"
                        visible: stack.currentIndex > 0 && !root.isSearchingMode
                        text: LayoutMirroring.enabled ? "\uf054" : "\uf053"
                        color: "#EBECED"
                        font.family: main.fontAwesome
                        font.pixelSize: Math.max(18 * resizeAspectRatio, 14)
                        Layout.leftMargin: 20
                    }

                    Label {
                        objectName: "sectionLabel"
                        visible: !root.isSearchingMode
                        text: stack.currentIndex > 0 && root.controller
                              ? LocationHelper.codeToContinentName(root.controller.selectedContinent)
                              : root.getRegionText()
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        Layout.preferredWidth: headerRowLayout.width - (chevronTextIcon.width + 10)
                        Layout.leftMargin: 16
                        Layout.bottomMargin: 5
                        Layout.alignment: Qt.AlignVCenter
                    }

                    Label {
                        objectName: "resultsLabel"
                        visible: root.isSearchingMode
                        text: qsTr("RESULTS")
                        color: "#878D97"
                        font.pixelSize: 11
                        font.capitalization: Font.AllUppercase
                        Layout.preferredWidth: headerRowLayout.width - (chevronTextIcon.width + 10)
                        Layout.leftMargin: 20
                        Layout.bottomMargin: 5
                        Layout.alignment: Qt.AlignVCenter
                    }
                }

                MouseArea {
                    objectName: "headerArea"
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: root.goToContinents()
                }
            }

            // Why no entry of the list can be measured, when this machine keeps the pings from
            // going out.
            Text {
                objectName: "pingsBlockedNotice"
                visible: text !== "" && !root.isSearchingMode
                text: GamePageController.pingsBlockedReason
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                color: "#EB8322"
                font.pixelSize: 12
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 12
            }

            EmptyStateComponent {
                objectName: "noResults"
                visible: root.isEmptyState && root.isSearchingMode
                noResultText: qsTr("No results")
                textNotFound: qsTr("We could not find \"%1\".").arg(root.escapeMarkup(textFieldSearchRoutes.text))
                iconSource: "\uf002"
                auxTextNotFound: qsTr("Not what you hoped for? <a href=\"#\"> Help Center </a>")
                Layout.preferredWidth: column.width
                Layout.preferredHeight: 125
                Layout.alignment: Qt.AlignHCenter
                onLinkActivatedAction: pagesLoader.navigate("views/Help/Help", "Help")
            }

            StackLayout {
                id: stack

                objectName: "stack"
                currentIndex: 0
                Layout.fillWidth: true
                Layout.fillHeight: true

                Item {
                    id: regionsRootContainer

                    clip: true

                    ListView {
                        id: continentsListView

                        objectName: "continentsListView"
                        anchors.fill: parent
                        visible: !root.showCustomRegions
                        clip: true
                        model: root.continents
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: CustomScrollBar {
                            visible: size < 1
                            policy: continentsListView.contentHeight > continentsListView.height
                                    ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        }

                        delegate: Rectangle {
                            id: rectContinent

                            required property var modelData

                            readonly property bool community: root.serverType === "community"
                            readonly property bool world: rectContinent.modelData.regionCode === "WD"

                            objectName: "rectContinent"
                            width: serversRectangleRoot.width
                            height: 45
                            color: mouseareaContinent.containsMouse ? "#212630" : "transparent"

                            RowLayout {
                                id: continentRowLayout

                                anchors.fill: parent
                                anchors.leftMargin: rectContinent.community ? 16 : 0

                                Label {
                                    id: labelContinent

                                    objectName: "labelContinent"
                                    text: rectContinent.community ? String(rectContinent.modelData.name || "")
                                                                  : root.getRegionName(rectContinent.modelData.name,
                                                                                       rectContinent.modelData.regionCode)
                                    textFormat: Text.PlainText
                                    color: "#E0E1E2"
                                    font.pixelSize: 14
                                    font.weight: 400
                                    Layout.leftMargin: rectContinent.community ? 38 : 16
                                    Layout.bottomMargin: 2
                                    Layout.preferredWidth: rectContinent.world
                                                           ? labelContinent.implicitWidth + 10
                                                           : continentRowLayout.width * (resizeAspectRatio < 1 ? 0.22 : 0.17)

                                    Loader {
                                        id: providerImageLoader

                                        objectName: "providerImageLoader"
                                        active: rectContinent.community && !!rectContinent.modelData.providerImage
                                        width: 30
                                        height: 30
                                        anchors.right: parent.left
                                        anchors.rightMargin: 8
                                        anchors.verticalCenter: parent.verticalCenter

                                        sourceComponent: Image {
                                            source: String(rectContinent.modelData.providerImage)
                                            sourceSize.width: 30
                                            sourceSize.height: 30
                                            fillMode: Image.PreserveAspectFit
                                        }
                                    }

                                    Loader {
                                        objectName: "recommendedLoader"
                                        active: rectContinent.world
                                        anchors.left: parent.right
                                        anchors.verticalCenter: parent.verticalCenter

                                        sourceComponent: Label {
                                            id: labelRecommended

                                            text: qsTr("(Recommended)")
                                            color: "#878D97"
                                            font.pixelSize: 14
                                            font.weight: 400
                                        }
                                    }
                                }

                                Item {
                                    Layout.fillWidth: true
                                }

                                Loader {
                                    objectName: "communityPingLoader"
                                    active: rectContinent.community && rectContinent.modelData.ping !== undefined
                                            && rectContinent.modelData.ping !== null && Number(rectContinent.modelData.ping) !== 0
                                    visible: active
                                    Layout.alignment: Qt.AlignRight
                                    Layout.rightMargin: 16

                                    sourceComponent: Label {
                                        text: String(rectContinent.modelData.ping) + " ms"
                                        textFormat: Text.PlainText
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 12
                                        font.weight: 400
                                    }
                                }

                                Loader {
                                    objectName: "chevronLoader"
                                    active: root.serverType === "manual"
                                            || (!!rectContinent.modelData.name && GamePageController.groupRegionsByContinent
                                                && root.serverType !== "community")
                                    visible: active

                                    sourceComponent: Text {
                                        id: chevronContinent

                                        text: LayoutMirroring.enabled ? "\uf053" : "\uf054"
                                        color: "#EBECED"
                                        font.family: main.fontAwesome
                                        font.pixelSize: Math.max(18 * resizeAspectRatio, 14)
                                        rightPadding: 20
                                    }
                                }
                            }

                            MouseArea {
                                id: mouseareaContinent

                                objectName: "mouseareaContinent"
                                anchors.fill: parent
                                anchors.bottomMargin: 2
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onContainsMouseChanged: root.hoverStateChanged(mouseareaContinent.containsMouse,
                                                                               rectContinent.modelData.regionCode)
                                onClicked: root.continentClicked(rectContinent.modelData)
                            }
                        }
                    }

                    ListView {
                        id: customRegionsRootListView

                        objectName: "customRegionsRootListView"
                        anchors.fill: parent
                        visible: root.showCustomRegions
                        clip: true
                        model: root.customRegionsFiltered
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: CustomScrollBar {
                            visible: size < 1
                            policy: customRegionsRootListView.contentHeight > customRegionsRootListView.height
                                    ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                        }

                        delegate: Rectangle {
                            id: rectCustomRegion

                            required property var modelData

                            objectName: "rectCustomRegion"
                            width: serversRectangleRoot.width
                            height: 48
                            color: mouseareaCustom.containsMouse ? "#212630" : "transparent"

                            RowLayout {
                                anchors.fill: parent
                                spacing: 8

                                Loader {
                                    id: flagLoader

                                    objectName: "flagLoader"
                                    active: rectCustomRegion.modelData.countryCode !== undefined
                                    visible: active
                                    Layout.preferredWidth: 17
                                    Layout.preferredHeight: 17
                                    Layout.leftMargin: 20

                                    sourceComponent: FlagImage {
                                        code: String(rectCustomRegion.modelData.countryCode || "")
                                    }
                                }

                                Label {
                                    objectName: "labelCustomRegion"
                                    text: String(rectCustomRegion.modelData.name || "")
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    color: "#E0E1E2"
                                    font.pixelSize: 14
                                    font.weight: 400
                                    Layout.fillWidth: true
                                    Layout.leftMargin: flagLoader.active ? 0 : 20
                                }

                                PingLabel {
                                    objectName: "labelCustomPing"
                                    entry: rectCustomRegion.modelData
                                    wide: 60
                                }
                            }

                            MouseArea {
                                id: mouseareaCustom

                                anchors.fill: parent
                                hoverEnabled: true
                                cursorShape: Qt.PointingHandCursor
                                onContainsMouseChanged: root.hoverStateChanged(mouseareaCustom.containsMouse,
                                                                               rectCustomRegion.modelData.regionCode
                                                                               ? String(rectCustomRegion.modelData.regionCode) : "")
                                onClicked: {
                                    GamePageController.communityServerId = 0;
                                    root.serverSelectionChanged(rectCustomRegion.modelData.name, rectCustomRegion.modelData.id,
                                                                !!rectCustomRegion.modelData.isUpdatePingButton);
                                }
                            }
                        }
                    }
                }

                ListView {
                    id: serversListView

                    objectName: "serversListView"
                    clip: true
                    model: root.controller ? root.controller.servers : null
                    boundsBehavior: Flickable.StopAtBounds
                    onCountChanged: root.isEmptyState = root.isSearchingMode && serversListView.count === 0
                    ScrollBar.vertical: CustomScrollBar {
                        id: verticalScrollBar

                        // The handle would fill the whole track: nothing to scroll.
                        visible: verticalScrollBar.size < 1
                        policy: serversListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    delegate: Rectangle {
                        id: serverRow

                        required property var model

                        objectName: "serverRow"
                        width: serversRectangleRoot.width
                        height: 48
                        color: "transparent"

                        RowLayout {
                            width: serversListView.width
                            height: 48
                            spacing: 8

                            FlagImage {
                                code: String(serverRow.model.countryCode || "")
                                Layout.preferredWidth: 17
                                Layout.preferredHeight: 17
                                Layout.leftMargin: 20
                            }

                            Label {
                                objectName: "labelServers"
                                text: String(serverRow.model.display || "")
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: "#E0E1E2"
                                font.pixelSize: 14
                                font.weight: 400
                                Layout.fillWidth: true
                            }

                            PingLabel {
                                objectName: "labelPing"
                                entry: ({ ping: serverRow.model.ping, isUpdatePingButton: serverRow.model.isUpdatePingButton })
                                server: true
                                wide: 50
                                Layout.leftMargin: 5
                            }
                        }

                        MouseArea {
                            id: mouseAreaServers

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: mouseAreaServers.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onEntered: serverRow.color = "#212630"
                            onExited: serverRow.color = "transparent"
                            onClicked: root.serverSelectionChanged(serverRow.model.display, serverRow.model.id,
                                                                   !!serverRow.model.isUpdatePingButton)
                        }
                    }
                }

                ListView {
                    id: availableFsRegionsContinentsListView

                    objectName: "availableFsRegionsContinentsListView"
                    clip: true
                    model: root.modelFilterRegions || []
                    boundsBehavior: Flickable.StopAtBounds
                    onCountChanged: root.isEmptyState = root.isSearchingMode && availableFsRegionsContinentsListView.count === 0
                    ScrollBar.vertical: CustomScrollBar {
                        visible: size < 1
                        policy: availableFsRegionsContinentsListView.count > 5 ? ScrollBar.AlwaysOn : ScrollBar.AsNeeded
                    }

                    delegate: Rectangle {
                        id: regionRow

                        required property var modelData

                        objectName: "regionRow"
                        width: serversRectangleRoot.width
                        height: 48
                        color: "transparent"

                        RowLayout {
                            width: availableFsRegionsContinentsListView.width
                            height: 48
                            spacing: 8

                            Label {
                                objectName: "labelRegionName"
                                text: regionRow.modelData ? String(regionRow.modelData.name || "") : ""
                                textFormat: Text.PlainText
                                elide: Text.ElideRight
                                color: "#E0E1E2"
                                font.pixelSize: 14
                                font.weight: 400
                                Layout.fillWidth: true
                                Layout.leftMargin: 20
                            }

                            PingLabel {
                                objectName: "labelRegionPing"
                                entry: regionRow.modelData
                                wide: 60
                            }
                        }

                        MouseArea {
                            id: regionArea

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: regionArea.enabled ? Qt.PointingHandCursor : Qt.ForbiddenCursor
                            onEntered: regionRow.color = "#212630"
                            onExited: regionRow.color = "transparent"
                            onClicked: root.serverSelectionChanged(regionRow.modelData.name, regionRow.modelData.id,
                                                                   !!regionRow.modelData.isUpdatePingButton)
                        }
                    }
                }
            }
        }
    }

    // A row's flag at 17 x 17, round-cornered; an empty code shows none.
    component FlagImage: Rectangle {
        property string code: ""

        color: "transparent"
        radius: 50
        clip: true

        Image {
            anchors.fill: parent
            source: root.flagSource(parent.code)
            sourceSize.width: 17
            sourceSize.height: 17
        }
    }

    // The ping column of a row: "Update ping" underlined for an entry without a measurement.
    component PingLabel: Label {
        property var entry
        property int wide: 60
        property bool server: false
        readonly property bool updatePing: !!(entry && entry.isUpdatePingButton)

        text: root.pingText(entry, server)
        textFormat: Text.PlainText
        color: "#878D97"
        font.pixelSize: 12
        font.weight: 400
        font.underline: updatePing
        horizontalAlignment: Text.AlignRight
        Layout.alignment: Qt.AlignRight
        Layout.preferredWidth: updatePing ? 85 : wide
        Layout.rightMargin: updatePing && AppController.applicationLanguage === "ru_RU" ? 30 : 0
    }
}
