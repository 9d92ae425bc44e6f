import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import velquor

// The game picker: the games that support ping measurement, installed and enabled ones first,
// narrowed by a search over names and tags and by a category, as a grid of tiles. A click on a
// tile opens the region page for that game, or, inside the region page, changes its game.
Rectangle {
    id: gamesRepeaterComponent

    property bool searchNotFound: false
    property bool noPingGamesAvailable: false
    property alias model: appsModelGames

    function searchStatus() {
        titlesNumber.numTitles = appsModelGames.rowCount();
        gamesRepeaterComponent.searchNotFound = titlesNumber.numTitles === 0
                && textFieldSearchLibrary.text !== "";
    }

    function chooseGame(appId, name, icon) {
        TrackManager.trackApp(TrackReasons.OPTIMIZATION_PFG_SELECTED_GAME_CLICKED, appId,
                              { screen_name: Scripts.getCurrentPage() });
        TrackManager.trackApp(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_GAME_SELECT_CONFIG, appId);
        if (pagesLoader.currentPage === "Diagnostics") {
            pagesLoader.navigate("../content/views/ConnectionDiagnostics/PingMonitoringTab/ContinentSelection",
                                 "ContinentSelection", { appId: appId, gameName: name, gameIcon: icon });
        } else {
            continentSelection.appId = appId;
            continentSelection.gameName = name;
            continentSelection.gameIcon = icon;
        }
        gamesRepeaterComponent.removeSheet();
        main.overlay = false;
    }

    // Removes the sheet at once, without its exit slide. A popup that its loader destroys while
    // open stays in the window's overlay until its deferred deletion and takes the next press
    // there (the host's button under it then needs a second click), so it is closed first.
    function removeSheet() {
        var sheet = libraryPopup.item;
        if (sheet && sheet.visible) {
            sheet.exit = null;
            sheet.close();
        }
        libraryPopup.active = false;
    }

    color: "#111317"

    Component.onCompleted: {
        // Once, as the picker opens: the list has no change signal of its size.
        gamesRepeaterComponent.noPingGamesAvailable = appsModelGames.rowCount() === 0;
        titlesNumber.numTitles = appsModelGames.rowCount();
    }

    AppsModel {
        id: appsModelGames

        gamePingOnly: true
        sortRole: AppsModel.Enabled
    }

    Connections {
        target: appsModelGames

        function onFilterChanged(val) {
            gamesRepeaterComponent.searchStatus();
        }

        function onCategoryChanged(val) {
            if (val === "")
                textFieldSearchLibrary.text = "";
            gamesRepeaterComponent.searchStatus();
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 17

        RowLayout {
            id: headerLibraryRowLayout

            Text {
                text: qsTr("Library")
                color: "#EBECED"
                font.weight: 600
                font.pixelSize: 18
            }

            Label {
                id: titlesNumber

                property int numTitles: 0

                objectName: "libraryResultCount"
                // One game found is one result.
                text: titlesNumber.numTitles === 1 ? qsTr("%1 result").arg(titlesNumber.numTitles)
                                                   : qsTr("%1 results").arg(titlesNumber.numTitles)
                leftPadding: 16
                color: "#878D97"
                font.weight: 600
                font.pixelSize: 14
                visible: !gamesRepeaterComponent.searchNotFound
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: closeIconButton

                objectName: "libraryCloseButton"
                width: 40
                height: 40
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.topMargin: 10
                text: "\uf00d"
                font.family: main.fontAwesome
                font.pixelSize: 20
                color: "#EBECED"

                MouseArea {
                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    onClicked: {
                        TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_LIBRARY_DISMISS_CLICKED);
                        gamesRepeaterComponent.removeSheet();
                        main.overlay = false;
                    }
                }
            }
        }

        RowLayout {
            id: searchLibraryRowLayout

            spacing: 16

            TextField {
                id: textFieldSearchLibrary

                objectName: "librarySearchField"
                Layout.fillWidth: true
                Layout.preferredHeight: 44
                placeholderText: qsTr("Search for a game")
                placeholderTextColor: "#555C68"
                color: "#ffffff"
                font.family: "Ubuntu"
                font.styleName: "Regular"
                font.pixelSize: 14
                leftPadding: searchIconText.width * 1.5
                verticalAlignment: TextInput.AlignVCenter
                enabled: !gamesRepeaterComponent.noPingGamesAvailable

                background: Rectangle {
                    id: textFieldSearchLibraryRectangle

                    radius: 6
                    color: "#191D24"
                    border.color: "#191D24"
                }

                Behavior on implicitWidth {
                    NumberAnimation {
                        duration: 130
                        easing.type: Easing.InOutQuad
                    }
                }

                Timer {
                    id: librarySearchDebounce

                    objectName: "librarySearchDebounce"
                    interval: 400
                    repeat: false
                    onTriggered: TrackManager.track(TrackReasons.NETWORK_ANALYZER_PING_FOR_GAMES_LIBRARY_SEARCH_SUBMIT)
                }

                Text {
                    id: searchIconText

                    text: "\uf002"
                    font.family: main.fontAwesome
                    font.pixelSize: 18
                    color: "#EBECED"
                    width: 24
                    height: textFieldSearchLibrary.height
                    anchors.left: parent.left
                    anchors.leftMargin: 10
                    anchors.top: parent.top
                    anchors.topMargin: 13
                }

                onTextChanged: {
                    if (textFieldSearchLibrary.text.length > SearchText.maxLength) {
                        textFieldSearchLibrary.text = SearchText.cut(textFieldSearchLibrary.text, SearchText.maxLength);
                        return;
                    }
                    appsModelGames.filter = textFieldSearchLibrary.text;
                    appsModelGames.filterSearchTags = true;
                    if (textFieldSearchLibrary.text !== "")
                        librarySearchDebounce.restart();
                    else
                        librarySearchDebounce.stop();
                }
            }

            Rectangle {
                id: divider

                width: 1
                height: 22
                color: "#242933"
            }

            Rectangle {
                id: sortButton

                objectName: "libraryCategoryButton"
                width: 52
                height: 44
                Layout.preferredWidth: 52
                Layout.preferredHeight: 44
                radius: 4
                border.color: "#313741"
                color: popupFilters.visible ? "#313741" : filterMouseArea.containsMouse ? "#191D24" : "transparent"

                Text {
                    anchors.centerIn: parent
                    text: "\uf0dc"
                    font.family: main.fontAwesome
                    font.pixelSize: 14
                    color: "#EBECED"
                }

                MouseArea {
                    id: filterMouseArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                    enabled: !gamesRepeaterComponent.noPingGamesAvailable
                    onClicked: popupFilters.open()
                }
            }
        }

        Rectangle {
            objectName: "libraryGridFrame"
            radius: 6
            color: "transparent"
            border.width: 1
            border.color: "#242933"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 7
            Layout.bottomMargin: 12

            GridView {
                id: gamesRepeater

                objectName: "libraryGrid"
                anchors.fill: parent
                anchors.margins: 20
                model: appsModelGames
                cellWidth: 130
                cellHeight: 130
                clip: true

                ScrollBar.vertical: CustomScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                delegate: Rectangle {
                    id: gameModelImageColumn

                    required property var model

                    objectName: "libraryTile"
                    width: 121
                    height: 118
                    radius: 6
                    color: appMouseArea.containsMouse ? "#212630" : "transparent"

                    AppIcon {
                        id: gameImage

                        width: 54
                        height: gameImage.width
                        iconSource: gameModelImageColumn.model.icon
                        anchors.top: parent.top
                        anchors.topMargin: 8
                        anchors.horizontalCenter: parent.horizontalCenter
                    }

                    Text {
                        id: modelNameText

                        objectName: "libraryTileName"
                        text: gameModelImageColumn.model.name
                        textFormat: Text.PlainText
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 500
                        anchors.left: parent.left
                        anchors.right: parent.right
                        anchors.leftMargin: 12
                        anchors.rightMargin: 12
                        anchors.top: gameImage.bottom
                        anchors.topMargin: 16
                        height: 32
                        wrapMode: Text.WordWrap
                        maximumLineCount: 2
                        elide: Text.ElideRight
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignTop

                        VelquorToolTip {
                            title: AnalyzerText.forAutoText(modelNameText.text)
                            visible: modelNameText.truncated && appMouseArea.containsMouse
                        }
                    }

                    MouseArea {
                        id: appMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: gamesRepeaterComponent.chooseGame(gameModelImageColumn.model.id,
                                                                     gameModelImageColumn.model.name,
                                                                     gameModelImageColumn.model.icon)
                    }
                }
            }

            Rectangle {
                color: "transparent"
                width: parent.width
                height: main.resizeAspectRatio >= 1 ? 220 : 200
                anchors.centerIn: parent

                EmptyStateComponent {
                    objectName: "libraryNotFound"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    visible: gamesRepeaterComponent.searchNotFound
                    iconSource: "\uf002"
                    noResultText: qsTr("No results")
                    textNotFound: qsTr("We could not find \"%1\". The game may not be available for ping measurement right now.")
                                  .arg(AnalyzerText.forAutoText(textFieldSearchLibrary.text))
                    auxTextNotFound: ""
                }

                EmptyStateComponent {
                    objectName: "libraryUnavailable"
                    width: parent.width
                    height: parent.height * 0.6
                    anchors.centerIn: parent
                    visible: gamesRepeaterComponent.noPingGamesAvailable
                    iconSource: "\ue36a"
                    noResultText: qsTr("Ping measurement unavailable")
                    textNotFound: qsTr("It could be a server issue or a temporary error. Please try again later.")
                    auxTextNotFound: ""
                }
            }
        }
    }

    Rectangle {
        id: popupAnchor

        visible: false
        width: 1
        height: 1
        x: sortButton.x + sortButton.width - popupFiltersRectangle.width
    }

    Popup {
        id: popupFilters

        property real finalWidth: 0

        objectName: "libraryCategoryPopup"
        x: popupAnchor.x
        y: sortButton.y + 125

        background: Rectangle {
            id: popupFiltersRectangle

            width: popupFilters.finalWidth + 30
            height: 336
            radius: 6
            color: "#191D24"

            ListView {
                id: listView

                objectName: "libraryCategoryList"
                anchors.fill: parent
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: [
                    { option: qsTr("All programs"), key: "" },
                    { option: qsTr("Games"), key: "game" },
                    { option: qsTr("Browser"), key: "browser" },
                    { option: qsTr("Voice"), key: "voice" },
                    { option: qsTr("Launcher"), key: "launcher" },
                    { option: qsTr("Streaming"), key: "streaming" },
                    { option: qsTr("Emulator"), key: "emulator" }
                ]

                ScrollBar.vertical: CustomScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                delegate: Rectangle {
                    id: categoryRow

                    required property int index
                    required property var modelData

                    objectName: "libraryCategoryOption"
                    width: popupFilters.finalWidth + 30
                    height: 48
                    radius: 6
                    color: nameMouseArea.containsMouse ? "#242933" : "#191D24"

                    Text {
                        id: modelDataName

                        text: categoryRow.modelData.option
                        color: "#EBECED"
                        font.weight: 500
                        font.pixelSize: 14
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

                        objectName: "libraryCategoryCheck"
                        text: "\uf00c"
                        font.family: main.fontAwesome
                        font.pixelSize: 14
                        color: "#EBECED"
                        anchors.right: parent.right
                        anchors.rightMargin: 10
                        anchors.verticalCenter: parent.verticalCenter
                        visible: categoryRow.index === listView.currentIndex
                    }

                    MouseArea {
                        id: nameMouseArea

                        anchors.fill: parent
                        hoverEnabled: true
                        cursorShape: Qt.PointingHandCursor
                        onClicked: {
                            listView.currentIndex = categoryRow.index;
                            appsModelGames.category = categoryRow.modelData.key;
                            if (appsModelGames.category === "")
                                appsModelGames.filter = "";
                        }
                    }
                }
            }
        }
    }
}
