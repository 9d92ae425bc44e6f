import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel 1.0
import velquor

// The library of every game and application the program can optimize: a tile grid narrowed by
// a search text, a category menu and a letter index, each tile opening its game's page or, from
// its menu, turning the game off; and the form that asks for a missing game. Each page has its
// own view of the catalogue; nothing of the search, the category or the marked letter outlives it.
Velquor_Page {
    id: gamesLibraryScreen

    property bool searchNotFound: false
    property bool shouldOpenRequestPopup: false
    property alias requestGamePopup: requestGamePopup

    // The first-use tutorial listens to this (a tile click while it runs).
    signal ftueEvent(var payload)

    // A search that finds nothing shows the empty state. A category without games, with nothing
    // searched, is an empty grid beside its letter index, and the catalogue before it has loaded
    // is no search either.
    function searchStatus() {
        gamesLibraryScreen.searchNotFound = appsModel.rowCount() === 0 && textFieldSearchLibrary.text !== "";
        if (gamesLibraryScreen.searchNotFound)
            emptyStateLoader.active = true;
    }

    // The game page's inputs for a row of the catalogue.
    function navigationPayload(row) {
        return {
            appId: row.id,
            gameName: row.name,
            gameIcon: row.icon,
            category: Scripts.getCategories(row.category)
        };
    }

    function openGamePage(payload) {
        pagesLoader.navigate("../content/views/GamePage/GamePage", "GamePage", payload);
    }

    // Switches a game off by its id: the row a callback captured may have moved (the order puts
    // enabled games first) or its tile may be gone by the time the user confirms.
    function disableApp(appId) {
        for (let row = 0; row < appsModel.rowCount(); ++row) {
            const index = appsModel.index(row, 0);
            if (appsModel.data(index, AppsModel.Id) === appId) {
                appsModel.setData(index, false, AppsModel.Enabled);
                return;
            }
        }
    }

    function onSearchTextChanged() {
        const text = textFieldSearchLibrary.text;
        if (text.length > SearchText.maxLength) {
            textFieldSearchLibrary.text = SearchText.cut(text, SearchText.maxLength);
            return;
        }
        appsModel.filter = text;
        appsModel.filterSearchTags = true;
        appsModel.updateAlphabeticalIndexes();
    }

    // After a category click the grid goes back to the letter the index marks.
    function returnToMarkedLetter() {
        const marked = alphabeticalIndexListView.currentIndex;
        if (marked < 0)
            return;
        const position = appsModel.getAlphabeticalIndex(alphabeticalIndexListView.letters[marked]);
        gamesRepeater.positionViewAtIndex(position, GridView.Beginning);
    }

    function openRequestPopup() {
        requestGamePopup.active = true;
    }

    title: qsTr("Library")
    headerImage: "Library.png"
    scrollEnabled: false

    headerButtons: Button {
        id: buttonRequest

        objectName: "buttonRequest"
        width: requestButtonText.implicitWidth + 28
        height: 44
        anchors.right: parent ? parent.right : undefined

        contentItem: Text {
            id: requestButtonText

            text: qsTr("Request game")
            color: "#EBECED"
            font.family: "Ubuntu"
            font.pixelSize: 16
            font.weight: 600
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }

        background: Rectangle {
            id: buttonRequestRectangle

            radius: 4
            color: requestGameButtonHoverHandler.hovered ? "#242933" : "#191D24"
            border.width: 1
            border.color: "transparent"
        }

        HoverHandler {
            id: requestGameButtonHoverHandler

            cursorShape: Qt.PointingHandCursor
        }

        onClicked: {
            TrackManager.track(TrackReasons.GAMES_LIBRARY_GAME_REQUEST_CLICKED);
            gamesLibraryScreen.openRequestPopup();
        }
    }

    content: [
        ColumnLayout {
            id: gamesLibraryContent

            width: parent ? parent.width : 0
            // The page does not scroll: the content takes the frame's height below the title.
            height: gamesLibraryScreen.height - gamesLibraryScreen.reservedHeaderHeight - 24
            spacing: 0

            RowLayout {
                id: rootLibraryContainerRow

                spacing: 32 * resizeAspectRatio
                Layout.fillWidth: true
                Layout.fillHeight: true

                ColumnLayout {
                    spacing: 40 * resizeAspectRatio
                    Layout.minimumWidth: 170 * resizeAspectRatio
                    Layout.maximumWidth: 170 * resizeAspectRatio
                    Layout.fillHeight: true

                    SideMenu {
                        id: sideMenuLibrary

                        objectName: "sideMenuLibrary"
                        Layout.fillWidth: true
                        onCategoryChanged: gamesLibraryScreen.returnToMarkedLetter()
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                    }
                }

                ColumnLayout {
                    objectName: "step1"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.alignment: Qt.AlignTop

                    RowLayout {
                        spacing: 14
                        Layout.fillWidth: true

                        TextField {
                            id: textFieldSearchLibrary

                            objectName: "textFieldSearchLibrary"
                            Layout.preferredHeight: 44
                            Layout.fillWidth: true
                            color: "#ffffff"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.styleName: "Regular"
                            verticalAlignment: TextInput.AlignVCenter
                            placeholderText: qsTr("Search")
                            placeholderTextColor: "#555C68"
                            leftPadding: 1.5 * searchIconText.width
                            onTextChanged: gamesLibraryScreen.onSearchTextChanged()

                            Behavior on implicitWidth {
                                NumberAnimation {
                                    duration: 130
                                    easing.type: Easing.InOutQuad
                                }
                            }

                            background: Rectangle {
                                id: textFieldSearchLibraryRectangle

                                radius: 6
                                color: "#191D24"
                                border.color: "#191D24"
                            }

                            Text {
                                id: searchIconText

                                text: "\uf002"
                                font.family: main.fontAwesome
                                font.pixelSize: 18
                                color: "#EBECED"
                                width: 24
                                height: textFieldSearchLibrary.height
                                y: 13
                                x: 10 * resizeAspectRatio
                            }
                        }
                    }

                    Rectangle {
                        id: emptyStatePanel

                        objectName: "emptyStatePanel"
                        radius: 10
                        color: "#111317"
                        visible: gamesLibraryScreen.searchNotFound
                        // As wide as the search field above it: both fill the column.
                        Layout.fillWidth: true
                        Layout.preferredHeight: resizeAspectRatio < 1 ? 200 : 220

                        // Made the first time a search finds nothing, and kept.
                        Loader {
                            id: emptyStateLoader

                            anchors.centerIn: parent
                            width: emptyStatePanel.width
                            height: emptyStatePanel.height * 0.6
                            active: false

                            sourceComponent: EmptyStateComponent {
                                objectName: "libraryEmptyState"
                                visible: emptyStatePanel.visible
                                iconSource: "\uf002"
                                noResultText: qsTr("No results")
                                // The search text is the user's: escaped before it joins the rich text.
                                textNotFound: qsTr("We could not find \"%1\".").arg(Scripts.richTextOf(textFieldSearchLibrary.text))
                                auxTextNotFound: qsTr("Did not find what you wanted? <a href=\"#\"> Request Game </a>")
                                onLinkActivatedAction: {
                                    if (!main.isTutorialRunning)
                                        gamesLibraryScreen.openRequestPopup();
                                }
                            }
                        }
                    }

                    RowLayout {
                        spacing: 0
                        Layout.topMargin: 16 * resizeAspectRatio
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        GridView {
                            id: gamesRepeater

                            // The last letter the tiles' letter tracking sent to the index.
                            property string lastLoadedLetter: ""

                            objectName: "gamesRepeater"
                            model: appsModel
                            cellWidth: 130
                            cellHeight: 130
                            clip: true
                            // A search moves other games into view at every keystroke: their tiles
                            // take the pooled ones' place instead of being made anew.
                            reuseItems: true
                            // Tiles for the rows in view only: tiles made ahead of the view are
                            // made while the page's first frame is drawn, and each tile reads the
                            // grid's position at every scroll step; a row scrolled into view takes
                            // a pooled tile.
                            cacheBuffer: 0
                            Layout.fillWidth: true
                            Layout.fillHeight: true

                            ScrollBar.vertical: CustomScrollBar {
                                policy: ScrollBar.AsNeeded
                            }

                            Component.onCompleted: appsModel.updateAlphabeticalIndexes()

                            delegate: GameTile {
                                grid: gamesRepeater
                                letterIndex: alphabeticalIndexListView
                                tutorialRunning: main.isTutorialRunning
                                fontAwesome: main.fontAwesome
                                onOpenRequested: function (payload) {
                                    gamesLibraryScreen.openGamePage(payload);
                                }
                                onFtueRequested: function (payload) {
                                    gamesLibraryScreen.ftueEvent({ type: "gameSelected", game: payload });
                                }
                                onDisableRequested: function (appId, appName) {
                                    if (main.isAppActive(appName)) {
                                        modalDisconnectionWarningDialog.active = true;
                                        modalDisconnectionWarningDialog.item.appName = appName;
                                        modalDisconnectionWarningDialog.item.acceptCb = function () {
                                            gamesLibraryScreen.disableApp(appId);
                                        };
                                    } else {
                                        gamesLibraryScreen.disableApp(appId);
                                    }
                                }
                            }
                        }

                        ColumnLayout {
                            Layout.preferredWidth: 12
                            Layout.fillHeight: true

                            Item {
                                Layout.fillHeight: true
                            }

                            ListView {
                                id: alphabeticalIndexListView

                                readonly property var letters: ["#", "A", "B", "C", "D", "E", "F", "G", "H", "I",
                                    "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z"]
                                // The entry under the pointer, -1 for none (the gaps between entries
                                // included).
                                readonly property int hoveredIndex: letterPointer.containsMouse
                                                                    ? alphabeticalIndexListView.entryAt(letterPointer.mouseX, letterPointer.mouseY)
                                                                    : -1

                                // The entry at a point of the view, -1 for none.
                                function entryAt(x, y) {
                                    return alphabeticalIndexListView.indexAt(x + alphabeticalIndexListView.contentX,
                                                                             y + alphabeticalIndexListView.contentY);
                                }

                                // Marks `letter`: "#" for anything before "A", nothing for what is
                                // not one of the entries.
                                function updateCurrentLetterIndex(letter) {
                                    if (letter < "A")
                                        alphabeticalIndexListView.currentIndex = 0;
                                    else
                                        alphabeticalIndexListView.currentIndex = alphabeticalIndexListView.letters.indexOf(letter);
                                }

                                objectName: "alphabeticalIndexListView"
                                model: alphabeticalIndexListView.letters
                                spacing: 2 * resizeAspectRatio
                                cacheBuffer: 0
                                interactive: false
                                currentIndex: 0
                                visible: !gamesLibraryScreen.searchNotFound
                                Layout.preferredWidth: 20
                                Layout.minimumHeight: alphabeticalIndexListView.contentHeight
                                Layout.maximumHeight: alphabeticalIndexListView.contentHeight
                                Layout.alignment: Qt.AlignHCenter

                                highlight: Rectangle {
                                    color: "#555C68"
                                    radius: alphabeticalIndexListView.width / 2
                                }

                                delegate: Text {
                                    id: letterEntry

                                    required property string modelData
                                    required property int index
                                    readonly property bool marked: ListView.isCurrentItem

                                    width: ListView.view ? ListView.view.width : 0
                                    height: (letterEntry.font.pixelSize + 4) * resizeAspectRatio
                                    text: letterEntry.modelData
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                    font.pixelSize: letterEntry.marked ? 18 * resizeAspectRatio : Math.max(14 * resizeAspectRatio, 12)
                                    color: alphabeticalIndexListView.hoveredIndex === letterEntry.index ? "#EC4046"
                                                                                                     : letterEntry.marked ? "#EBECED" : "#555C68"
                                }

                                // One pointer area over all entries rather than one in each: the page
                                // makes the 27 entries for its first frame.
                                MouseArea {
                                    id: letterPointer

                                    parent: alphabeticalIndexListView
                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: alphabeticalIndexListView.hoveredIndex >= 0 ? Qt.PointingHandCursor : Qt.ArrowCursor
                                    onClicked: function (mouse) {
                                        const entry = alphabeticalIndexListView.entryAt(mouse.x, mouse.y);
                                        if (entry < 0)
                                            return;
                                        alphabeticalIndexListView.currentIndex = entry;
                                        const position = appsModel.getAlphabeticalIndex(alphabeticalIndexListView.letters[entry]);
                                        gamesRepeater.positionViewAtIndex(position, GridView.Beginning);
                                    }
                                }
                            }

                            Item {
                                Layout.fillHeight: true
                            }
                        }
                    }
                }
            }
        }
    ]

    AppsModel {
        id: appsModel

        sortRole: AppsModel.Enabled
    }

    Loader {
        id: requestGamePopup

        objectName: "requestGamePopup"
        active: false
        width: gamesLibraryScreen.width
        height: gamesLibraryScreen.height
        visible: requestGamePopup.active

        sourceComponent: RequestGamePopup {
            Component.onCompleted: {
                main.overlay = true;
                open();
            }
            onOpened: GameRequestController.startMonitor()
            onClosed: {
                requestGamePopup.active = false;
                main.overlay = false;
                GameRequestController.stopMonitor();
            }
        }
    }

    Connections {
        target: AppController

        function onInstalledGamesDiscovered() {
            appsModel.updateAlphabeticalIndexes();
        }
    }

    Connections {
        target: appsModel

        function onCategoryChanged(val) {
            if (val === "")
                textFieldSearchLibrary.text = "";
            gamesLibraryScreen.searchStatus();
        }

        function onFilterChanged(val) {
            gamesLibraryScreen.searchStatus();
        }

        // The grid lets go of the tiles of the games a search hides before it takes tiles for
        // the games it shows, so that these reuse those.
        function onRowsHidden() {
            gamesRepeater.forceLayout();
        }
    }

    Component.onCompleted: {
        if (gamesLibraryScreen.shouldOpenRequestPopup) {
            gamesLibraryScreen.shouldOpenRequestPopup = false;
            gamesLibraryScreen.openRequestPopup();
        }
        AppController.discoverInstalledApps();
    }
}
