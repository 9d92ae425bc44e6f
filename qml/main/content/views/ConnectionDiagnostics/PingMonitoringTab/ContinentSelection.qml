import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The region page of the ping-for-games flow: the chosen game, its server regions (continents,
// or the game's own regions) with a check box each, "Change game", and Continue, which opens the
// test's modal and starts the run over the checked regions.
Velquor_Page {
    id: continentSelection

    property int appId: -1
    property string gameName: ""
    property string gameIcon: ""
    readonly property bool hasCustomRegions: GamesPingController.hasCustomRegions(continentSelection.appId)
    readonly property var availableContinents: continentSelection.hasCustomRegions
                                               ? GamesPingController.getCustomRegions(continentSelection.appId)
                                               : GamesPingController.getContinents(continentSelection.appId)
    readonly property int availableContinentsCount: regionsModel.count
    readonly property bool isEmptyStateContinents: regionsModel.count === 0
    property bool isAnyCheckBoxChecked: false
    property bool hasSucessfullyPing: true

    function buildRegionsModel() {
        regionsModel.clear();
        if (!continentSelection.availableContinents) {
            continentSelection.isAnyCheckBoxChecked = false;
            return;
        }
        var rows = [];
        var source = continentSelection.availableContinents;
        for (var i = 0; i < source.length; ++i) {
            var region = source[i];
            rows.push({
                regionId: region.id !== undefined && region.id !== null ? String(region.id) : String(region.continent),
                region: continentSelection.hasCustomRegions ? String(region.name || "")
                                                            : LocationHelper.codeToContinentName(region.continent),
                locations: region.cities ? region.cities.join(", ") : "",
                isChecked: false
            });
        }
        rows.sort(function (a, b) { return a.region.localeCompare(b.region); });
        for (var j = 0; j < rows.length; ++j)
            regionsModel.append(rows[j]);
        continentSelection.syncSelectAll();
    }

    function syncSelectAll() {
        var someChecked = false;
        var allChecked = regionsModel.count > 0;
        for (var i = 0; i < regionsModel.count; ++i) {
            if (regionsModel.get(i).isChecked)
                someChecked = true;
            else
                allChecked = false;
        }
        continentSelection.isAnyCheckBoxChecked = someChecked;
        selectAllCheckbox.checked = allChecked;
    }

    function startTest() {
        var selected = listView.getSelectedRegions();
        pingGameModal.active = true;
        var properties = { selected_region: selected.join(",") };
        TrackManager.track(TrackReasons.OPTIMIZATION_PFG_CONTINUE_CLICKED, properties);
        TrackManager.trackApp(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_START_USED,
                              continentSelection.appId, properties);
        if (continentSelection.hasCustomRegions) {
            continentSelection.hasSucessfullyPing = GamesPingController.pingCustomRegions(
                        continentSelection.appId, selected.map(function (id) { return parseInt(id, 10); }));
        } else {
            continentSelection.hasSucessfullyPing = GamesPingController.pingContinents(
                        continentSelection.appId, selected);
        }
    }

    // A closing surface lowers the shared cover; one still open under it raises it again.
    function restoreCover() {
        Qt.callLater(continentSelection._raiseCoverIfNeeded);
    }

    function _raiseCoverIfNeeded() {
        if (libraryPopup.active || pingGameModal.active)
            main.overlay = true;
    }

    title: qsTr("Where do you want to check the ping?")
    isSubpage: true
    scrollEnabled: false
    headerImage: "NetworkAnalyzer.png"

    onAvailableContinentsChanged: continentSelection.buildRegionsModel()
    onHasCustomRegionsChanged: continentSelection.buildRegionsModel()
    onBackButtonClicked: pagesLoader.goBack()
    Component.onCompleted: continentSelection.buildRegionsModel()

    ListModel {
        id: regionsModel
    }

    headerButtons: RowLayout {
        id: headerButtonsRowLayout

        anchors.fill: parent
        height: 44

        VQHelpTooltip {
            Layout.leftMargin: 12
            tooltip: qsTr("Where do you want to check the ping?")
            description: qsTr("Select which game and server to analyze. Uncheck any you don't need, or keep all selected to check all available servers.")
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: buttonContinue

            objectName: "buttonContinue"
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignRight
            implicitWidth: textContinue.width + 50
            leftPadding: 0
            rightPadding: 0
            enabled: continentSelection.isAnyCheckBoxChecked && !continentSelection.isEmptyStateContinents

            background: Rectangle {
                id: rectangleContinue

                radius: 4
                color: !buttonContinue.enabled ? "#242933" : hoverHandler.hovered ? "#EC4046" : "#F52929"
            }

            contentItem: Item {
                Text {
                    id: textContinue

                    text: qsTr("Continue")
                    color: "#EBECED"
                    font.weight: 600
                    font.pixelSize: 16
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: parent.left
                    anchors.leftMargin: 15
                    anchors.verticalCenter: parent.verticalCenter
                }

                Text {
                    text: LayoutMirroring.enabled ? "\uf060" : "\uf061"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    opacity: buttonContinue.enabled ? 1 : 0.5
                    anchors.left: textContinue.right
                    anchors.leftMargin: 10
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.verticalCenterOffset: 1.5
                }
            }

            HoverHandler {
                id: hoverHandler

                cursorShape: Qt.PointingHandCursor
            }

            onClicked: continentSelection.startTest()
        }
    }

    content: ColumnLayout {
        id: contentColumn

        width: parent ? parent.width : 0
        spacing: 24

        Rectangle {
            id: gameTitleRect

            radius: 8
            color: "#111317"
            Layout.fillWidth: true
            Layout.preferredHeight: 92

            RowLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                AppIcon {
                    id: countryIcon

                    iconSource: continentSelection.gameIcon
                    Layout.preferredWidth: 40
                    Layout.preferredHeight: 40
                }

                Text {
                    objectName: "selectedGameName"
                    text: continentSelection.gameName
                    textFormat: Text.PlainText
                    color: "#EBECED"
                    font.pixelSize: 18
                }

                Rectangle {
                    width: 1
                    height: 22
                    color: "#242933"
                }

                Text {
                    objectName: "regionCountText"
                    text: qsTr("%1 available server regions").arg(continentSelection.availableContinentsCount)
                    color: "#878D97"
                    font.weight: 500
                    font.pixelSize: 14
                    Layout.alignment: Qt.AlignVCenter
                }

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: buttonChangeGame

                    objectName: "buttonChangeGame"
                    implicitWidth: textChange.width + 40
                    Layout.preferredHeight: 44
                    Layout.alignment: Qt.AlignRight
                    leftPadding: 40
                    rightPadding: 20
                    palette.buttonText: "#EBECED"

                    background: Rectangle {
                        id: rectangleChangeGame

                        radius: 4
                        border.width: 1
                        border.color: "#313741"
                        color: buttonChangeGameMouseArea.containsMouse ? "#212630" : "transparent"

                        Text {
                            id: textChange

                            anchors.centerIn: parent
                            text: qsTr("Change game")
                            color: "#EBECED"
                            font.weight: 600
                            font.pixelSize: 16
                        }
                    }

                    MouseArea {
                        id: buttonChangeGameMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            libraryPopup.active = true;
                            TrackManager.track(TrackReasons.OPTIMIZATION_PFG_CHANGE_GAME_CLICKED);
                            TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_MODAL_LIBRARY_VIEWED);
                        }
                    }
                }
            }
        }

        Rectangle {
            id: regionsRect

            objectName: "regionsRect"
            color: "#111317"
            radius: 8
            visible: !continentSelection.isEmptyStateContinents
            Layout.preferredWidth: contentColumn.width
            Layout.preferredHeight: regionsModel.count < 3 ? 55 + 44 * regionsModel.count
                                                           : 40 + 44 * regionsModel.count
            Layout.maximumHeight: continentSelection.height - gameTitleRect.height
                                  - headerButtonsRowLayout.height - 120

            ColumnLayout {
                id: tableLayout

                anchors.fill: parent
                anchors.topMargin: 20
                anchors.leftMargin: 16
                anchors.rightMargin: 16
                spacing: 10

                Row {
                    spacing: 0
                    Layout.fillWidth: true

                    Rectangle {
                        color: "transparent"
                        width: parent.width / 2
                        height: serverLocationsHeading.implicitHeight

                        CheckBoxComponent {
                            id: selectAllCheckbox

                            objectName: "selectAllCheckbox"
                            x: 12
                            rectWidth: 16
                            rectHeight: 16
                            indicatorText.font.pixelSize: 11
                            checked: false

                            onClickedImpl: function (value) {
                                listView.setAllCheckBoxes(selectAllCheckbox.checked);
                            }

                            Text {
                                objectName: "selectAllLabel"
                                text: qsTr("Server region")
                                color: "#878D97"
                                font.pixelSize: 14
                                font.weight: 500
                                wrapMode: Text.WordWrap
                                anchors.left: parent.right
                                anchors.leftMargin: 36
                                anchors.verticalCenter: parent.verticalCenter

                                MouseArea {
                                    anchors.fill: parent
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        selectAllCheckbox.checked = !selectAllCheckbox.checked;
                                        selectAllCheckbox.clickedImpl(selectAllCheckbox.checked);
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        id: serverLocationsHeading

                        text: qsTr("Server locations")
                        color: "#878D97"
                        font.pixelSize: 14
                        font.weight: 500
                    }
                }

                MenuSeparatorCustom {
                    Layout.fillWidth: true
                    Layout.topMargin: 2
                }

                ListView {
                    id: listView

                    function getSelectedRegions() {
                        var selected = [];
                        for (var i = 0; i < regionsModel.count; ++i) {
                            var row = regionsModel.get(i);
                            if (row.isChecked)
                                selected.push(row.regionId);
                        }
                        return selected;
                    }

                    function setAllCheckBoxes(checked) {
                        for (var i = 0; i < regionsModel.count; ++i)
                            regionsModel.setProperty(i, "isChecked", checked);
                        continentSelection.syncSelectAll();
                    }

                    objectName: "regionList"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    clip: true
                    boundsBehavior: Flickable.StopAtBounds
                    model: regionsModel
                    spacing: 0

                    ScrollBar.vertical: CustomScrollBar {
                        objectName: "regionScrollBar"
                        policy: listView.contentHeight > listView.height ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                    }

                    delegate: Row {
                        id: regionRow

                        required property int index
                        required property string region
                        required property string locations
                        required property bool isChecked

                        function toggle(value) {
                            regionsModel.setProperty(regionRow.index, "isChecked", value);
                            continentSelection.syncSelectAll();
                            TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_REGIONS_CHANGE_CONFIG,
                                               { selected_region: regionRow.region,
                                                 is_enabled: value ? "true" : "false" });
                        }

                        objectName: "regionRow"
                        width: tableLayout.width
                        height: 36
                        spacing: 0

                        Rectangle {
                            color: "transparent"
                            width: regionRow.width / 2
                            height: regionRow.height

                            CheckBoxComponent {
                                id: continentCheckbox

                                objectName: "regionCheckbox"
                                x: 12
                                rectWidth: 16
                                rectHeight: 16
                                indicatorText.font.pixelSize: 11

                                Binding {
                                    target: continentCheckbox
                                    property: "checked"
                                    value: regionRow.isChecked
                                }

                                onClickedImpl: function (value) {
                                    regionRow.toggle(continentCheckbox.checked);
                                }

                                Text {
                                    objectName: "regionLabel"
                                    text: regionRow.region
                                    textFormat: Text.PlainText
                                    color: "#C6C8CB"
                                    font.pixelSize: 14
                                    font.weight: 400
                                    font.bold: true
                                    wrapMode: Text.WordWrap
                                    anchors.left: parent.right
                                    anchors.leftMargin: 36
                                    anchors.verticalCenter: parent.verticalCenter

                                    MouseArea {
                                        anchors.fill: parent
                                        cursorShape: Qt.PointingHandCursor
                                        onClicked: regionRow.toggle(!regionRow.isChecked)
                                    }
                                }
                            }
                        }

                        Text {
                            id: locationText

                            objectName: "regionLocations"
                            text: regionRow.locations
                            textFormat: Text.PlainText
                            width: regionRow.width / 2 * 0.95
                            elide: Text.ElideRight
                            color: "#C6C8CB"
                            font.pixelSize: 14
                            font.weight: 400
                            font.bold: true

                            HoverHandler {
                                id: locationHoveHandler

                                cursorShape: Qt.ArrowCursor
                            }

                            VelquorToolTip {
                                title: AnalyzerText.forAutoText(locationText.text)
                                visible: locationText.truncated && locationHoveHandler.hovered
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            id: root

            objectName: "regionsEmptyState"
            color: "#111317"
            radius: 4
            visible: continentSelection.isEmptyStateContinents
            Layout.topMargin: 20
            Layout.fillWidth: true
            Layout.preferredHeight: contentColumn.height * (resizeAspectRatio < 1 ? 0.63 : 0.74)

            EmptyStateComponent {
                anchors.centerIn: parent
                iconSource: "\ue36a"
                noResultText: qsTr("Ping measurement unavailable")
                textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                auxTextNotFound: ""
            }
        }

        Item {
            Layout.fillHeight: true
        }
    }

    Loader {
        id: libraryPopup

        objectName: "libraryPopup"
        width: continentSelection.width
        height: continentSelection.height
        active: false
        visible: active

        sourceComponent: LibraryPopup {
            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                libraryPopup.active = false;
                main.overlay = false;
                continentSelection.restoreCover();
            }
        }

        onActiveChanged: {
            if (!libraryPopup.active)
                continentSelection.restoreCover();
        }
    }

    Loader {
        id: pingGameModal

        objectName: "pingGameModal"
        anchors.fill: parent
        active: false
        visible: active

        sourceComponent: PingGameModal {
            gameIcon: continentSelection.gameIcon
            hasError: !continentSelection.hasSucessfullyPing
            failure: GamesPingController.failure

            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onClosed: {
                pingGameModal.active = false;
                main.overlay = false;
                continentSelection.restoreCover();
            }
        }

        onActiveChanged: {
            if (!pingGameModal.active)
                continentSelection.restoreCover();
        }
    }
}
