import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import AppsModel
import Velquor.LayeringSystem
import velquor

// The top bar: the routing power switch, the no-internet mark, the inbox bell and the global game
// search, the window buttons at the right edge, a drag area under everything and, while the
// first-use tutorial runs, a cover over everything. Reads `main`, `pagesLoader` and `sidebar` by
// name; the inbox drawer is its child.
Rectangle {
    id: navbarComponent

    property bool isProxyRunning: AppController.proxyRunning
    // The proxy runs but routes nothing now (its helper is gone), and why; empty otherwise.
    readonly property string routingInterruption: AppController.routingInterruption
    property string searchedText: ""
    property bool gameIsNotFound: false
    property alias searchField: textFieldSearchNavbar
    property alias searchPopup: popupSearchGame
    property alias inbox: inboxPopup
    // The longest text the search field keeps, in UTF-16 code units.
    readonly property int maxSearchLength: 50

    function openInboxPopup() {
        inboxPopup.open();
    }

    function closeInboxPopup() {
        inboxPopup.close();
    }

    // The first `limit` code units of `text`, one less where the cut would split a surrogate pair.
    function cutSearchText(text, limit) {
        if (text.length <= limit)
            return text;
        var end = limit;
        var last = text.charCodeAt(end - 1);
        if (last >= 0xD800 && last <= 0xDBFF)
            end -= 1;
        return text.substring(0, end);
    }

    // Text typed by the user inside the not-found sentence, which renders markup.
    function escapeMarkup(text) {
        return Scripts.escapeMarkup(text);
    }

    function openGame(appId, gameName, gameIcon, category) {
        pagesLoader.navigate("../content/views/GamePage/GamePage", "GamePage", {
            appId: appId,
            gameName: gameName,
            gameIcon: gameIcon,
            category: Scripts.getCategories(category)
        });
    }

    visible: main.isUiVisible
    // The bar's fill is drawn by the rounded fill below its children, opaque but along its edges:
    // the window's background under the bar is not drawn at each frame.
    color: "transparent"
    radius: main.radiusWindow

    RoundedFill {
        anchors.fill: parent
        color: main.isUiVisible ? "#111317" : "transparent"
        radius: navbarComponent.radius
    }

    AppsModel {
        id: appsModel
    }

    MouseArea {
        id: dragArea

        anchors.fill: parent
        onClicked: dragArea.forceActiveFocus()

        DragHandler {
            id: dragMainWindow

            target: null
            onActiveChanged: if (active)
                main.startSystemMove()
        }
    }

    WindowButtons {
        id: actionButtons

        anchors.right: parent.right
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
    }

    RowLayout {
        id: rootLayout

        x: 0
        y: 0
        width: navbarComponent.width - actionButtons.width
        height: navbarComponent.height
        spacing: 16 * resizeAspectRatio

        RowLayout {
            visible: main.isUiVisible
            spacing: 0
            Layout.rightMargin: 16
            Layout.preferredWidth: implicitWidth
            Layout.fillWidth: true
            Layout.fillHeight: true

            // On while routing runs or its start goes on; a click while it starts calls the start
            // off, with the system's password question. While the helper is gone it stays on and
            // says that nothing is routed; a click switches routing off, which always works.
            ToggleSwitch {
                id: powerSwitch

                objectName: "powerSwitch"
                disableAutoToggle: true
                isChecked: navbarComponent.isProxyRunning || AppController.proxyStarting
                message: AppController.proxyStarting ? qsTr("Velquor starting…")
                         : navbarComponent.routingInterruption !== "" ? qsTr("Not routed")
                         : powerSwitch.checked ? qsTr("Velquor ON") : qsTr("Velquor OFF")
                Layout.leftMargin: 25
                Layout.rightMargin: navbarComponent.routingInterruption !== "" ? 4 : 25
                onChange: function (action, value) {
                    if (AppController.proxyStarting) {
                        AppController.cancelProxyStart();
                    } else if (!navbarComponent.isProxyRunning) {
                        AppController.startProxy();
                    } else if (pagesLoader.currentPage === "RegionSelection") {
                        AppController.stopProxy();
                        pagesLoader.goBack();
                    } else {
                        AppController.stopProxy();
                    }
                }
            }

            Item {
                id: routingLostIndicator

                objectName: "routingLostIndicator"
                visible: navbarComponent.routingInterruption !== ""
                implicitHeight: 24
                implicitWidth: visible ? 24 : 0
                Layout.rightMargin: visible ? 21 : 0
                Layout.alignment: Qt.AlignVCenter

                Text {
                    anchors.centerIn: parent
                    text: "\uf071"
                    color: "#EB8322"
                    font.pixelSize: 16
                    font.family: main.fontAwesome
                }

                MouseArea {
                    id: routingLostIndicatorArea

                    anchors.fill: parent
                    hoverEnabled: true
                }

                VelquorToolTip {
                    objectName: "routingLostToolTip"
                    width: 360
                    title: qsTr("Games are not routed")
                    description: navbarComponent.routingInterruption
                    visible: routingLostIndicatorArea.containsMouse
                }
            }

            Item {
                id: noInternetIndicator

                objectName: "noInternetIndicator"
                visible: !AppController.hasInternetConnection
                implicitHeight: 24
                implicitWidth: visible ? 24 : 0
                Layout.rightMargin: visible ? 4 : 0
                Layout.alignment: Qt.AlignVCenter

                Text {
                    anchors.centerIn: parent
                    text: "\uf6ac"
                    color: "#EB8322"
                    font.pixelSize: 16
                    font.family: main.fontAwesome
                }

                MouseArea {
                    id: noInternetIndicatorArea

                    anchors.fill: parent
                    hoverEnabled: true
                    cursorShape: Qt.PointingHandCursor
                }

                VelquorToolTip {
                    width: 320
                    height: 94
                    title: qsTr("No internet connection detected.")
                    description: qsTr("Check your connection or contact your internet provider. If your internet is working, please reach out to our support team.")
                    visible: noInternetIndicatorArea.containsMouse
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Item {
                id: bellButtonContainer

                objectName: "bellButtonContainer"
                Layout.preferredWidth: 40 * resizeAspectRatio
                Layout.preferredHeight: parent.height
                Layout.rightMargin: 4
                Layout.alignment: Qt.AlignVCenter

                Text {
                    id: bellIcon

                    objectName: "bellIcon"
                    anchors.centerIn: parent
                    text: "\ue62c"
                    font.family: main.fontAwesome
                    font.pixelSize: 18 * resizeAspectRatio
                    color: inboxPopup.opened || bellHover.hovered ? "#EBECED" : "#878D97"

                    HoverHandler {
                        id: bellHover
                    }

                    MouseArea {
                        id: bellMouseArea

                        property bool wasOpen: false

                        objectName: "bellMouseArea"
                        anchors.fill: parent
                        anchors.margins: -8
                        cursorShape: Qt.PointingHandCursor
                        onPressed: bellMouseArea.wasOpen = inboxPopup.opened
                        onClicked: {
                            if (bellMouseArea.wasOpen)
                                inboxPopup.close();
                            else
                                inboxPopup.open();
                        }
                    }

                    Rectangle {
                        objectName: "unreadDot"
                        width: 10
                        height: 10
                        radius: 5
                        color: "#EC4046"
                        anchors.top: parent.top
                        anchors.right: parent.right
                        anchors.topMargin: -2
                        anchors.rightMargin: -2
                        visible: inboxPopup.unreadCount > 0
                    }
                }
            }

            ColumnLayout {
                id: columnPopupSearch

                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.rightMargin: resizeAspectRatio !== 1 ? 5 : (sidebar.state === "open" ? 10 : 30 * resizeAspectRatio)

                TextField {
                    id: textFieldSearchNavbar

                    objectName: "searchField"
                    Layout.preferredWidth: 300 * resizeAspectRatio
                    Layout.preferredHeight: 40 * resizeAspectRatio
                    Layout.alignment: Qt.AlignVCenter
                    color: "#ffffff"
                    placeholderText: qsTr("Search")
                    placeholderTextColor: "#555C68"
                    font.family: "Ubuntu"
                    font.styleName: "Regular"
                    font.pixelSize: 14
                    verticalAlignment: TextInput.AlignVCenter
                    hoverEnabled: true
                    leftPadding: searchIconButton.width + 5
                    rightPadding: closeIconButton.width + 10

                    Behavior on Layout.preferredWidth {
                        NumberAnimation {
                            duration: 500
                            easing.type: Easing.InOutQuad
                        }
                    }

                    onTextChanged: {
                        var text = textFieldSearchNavbar.text;
                        if (text.length > navbarComponent.maxSearchLength) {
                            textFieldSearchNavbar.text = navbarComponent.cutSearchText(text, navbarComponent.maxSearchLength);
                            return;
                        }
                        navbarComponent.searchedText = text;
                        appsModel.filter = navbarComponent.searchedText;
                        navbarComponent.gameIsNotFound = appsModel.rowCount() === 0;
                        if (text.trim() === "") {
                            popupSearchGame.close();
                            closeIconButton.visible = false;
                        } else {
                            popupSearchGame.open();
                            popupSearchGame.y = textFieldSearchNavbar.height + 10;
                            closeIconButton.visible = true;
                        }
                    }

                    onActiveFocusChanged: {
                        if (!textFieldSearchNavbar.activeFocus) {
                            closeIconButton.visible = false;
                            textFieldSearchNavbar.text = "";
                        }
                    }

                    onAccepted: TrackManager.track(TrackReasons.TOPBAR_SEARCH_SUBMIT)

                    background: Rectangle {
                        id: textFieldSearchNavbarRectangle

                        radius: 6
                        implicitWidth: 100
                        implicitHeight: 24
                        color: "#191D24"
                        border.color: "#191D24"
                    }

                    Text {
                        id: searchIconButton

                        text: "\uf002"
                        font.family: main.fontAwesome
                        color: "#EBECED"
                        width: 40
                        height: 40
                        font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                        x: 10 * resizeAspectRatio
                        y: 10 * resizeAspectRatio

                        MouseArea {
                            id: iconSearchMouseArea

                            anchors.fill: parent
                            hoverEnabled: false
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                closeIconButton.visible = true;
                                textFieldSearchNavbar.forceActiveFocus();
                            }
                        }
                    }

                    Text {
                        id: closeIconButton

                        objectName: "closeIconButton"
                        text: "\uf00d"
                        font.family: main.fontAwesome
                        color: "#EBECED"
                        font.pixelSize: Math.max(20 * resizeAspectRatio, 16)
                        anchors.right: parent.right
                        anchors.rightMargin: 10 * resizeAspectRatio
                        y: 10 * resizeAspectRatio
                        visible: textFieldSearchNavbar.activeFocus || navbarComponent.searchedText !== ""

                        MouseArea {
                            id: closeIconBtnMouseArea

                            function clearSearch() {
                                closeIconButton.visible = false;
                                textFieldSearchNavbar.text = "";
                                textFieldSearchNavbar.focus = false;
                            }

                            anchors.fill: parent
                            hoverEnabled: false
                            cursorShape: Qt.PointingHandCursor
                            onClicked: closeIconBtnMouseArea.clearSearch()
                        }
                    }
                }

                Popup {
                    id: popupSearchGame

                    objectName: "searchPopup"
                    x: 0
                    width: columnPopupSearch.width
                    height: 250
                    modal: false
                    focus: false
                    closePolicy: Popup.CloseOnPressOutsideParent
                    padding: 0
                    onClosed: closeIconBtnMouseArea.clearSearch()

                    background: Rectangle {
                        radius: 6
                        color: "#191D24"
                    }

                    contentItem: Rectangle {
                        id: rectanglePopup

                        color: "transparent"

                        ListView {
                            id: listView

                            objectName: "searchResults"
                            anchors.top: parent.top
                            width: rectanglePopup.width
                            height: rectanglePopup.height - (navbarComponent.gameIsNotFound ? 36 * resizeAspectRatio : 0)
                            clip: true
                            model: appsModel
                            onCountChanged: {
                                if (appsModel.rowCount() > 0)
                                    listView.positionViewAtIndex(0, ListView.Beginning);
                            }

                            ScrollBar.vertical: CustomScrollBar {
                                id: verticalScrollBar

                                policy: listView.count > 4 * resizeAspectRatio ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
                                snapMode: ScrollBar.SnapAlways
                            }

                            delegate: Rectangle {
                                id: resultRow

                                readonly property int appId: model.id
                                readonly property string name: model.name
                                readonly property string icon: model.icon
                                readonly property string category: model.category

                                width: listView.width
                                height: 48
                                color: navGameSearchMouseArea.containsMouse ? "#212630" : "transparent"

                                MouseArea {
                                    id: navGameSearchMouseArea

                                    property int appId: resultRow.appId
                                    property string gameName: resultRow.name
                                    property string gameIcon: resultRow.icon
                                    property string gameCategory: resultRow.category

                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    onClicked: {
                                        if (main.resetRouteSettings) {
                                            // Kept by the bar: the row goes with the popup.
                                            navbarComponent.confirmGame = {
                                                appId: navGameSearchMouseArea.appId,
                                                gameName: navGameSearchMouseArea.gameName,
                                                gameIcon: navGameSearchMouseArea.gameIcon,
                                                category: navGameSearchMouseArea.gameCategory
                                            };
                                            dialogConfirmationLoader.active = true;
                                        } else {
                                            navbarComponent.openGame(navGameSearchMouseArea.appId,
                                                                     navGameSearchMouseArea.gameName,
                                                                     navGameSearchMouseArea.gameIcon,
                                                                     navGameSearchMouseArea.gameCategory);
                                        }
                                        popupSearchGame.close();
                                    }
                                }

                                AppIcon {
                                    id: appGameIcon

                                    iconSource: resultRow.icon
                                    width: 20
                                    height: 20
                                    anchors.left: parent.left
                                    anchors.leftMargin: 14
                                    y: 14
                                    visible: !navbarComponent.gameIsNotFound
                                }

                                Text {
                                    id: listViewText

                                    text: resultRow.name
                                    textFormat: Text.PlainText
                                    color: "#E0E1E2"
                                    font.pixelSize: 14
                                    horizontalAlignment: Text.AlignLeft
                                    verticalAlignment: Text.AlignVCenter
                                    elide: Text.ElideRight
                                    anchors.left: appGameIcon.right
                                    anchors.leftMargin: 8
                                    y: 14
                                    width: (resizeAspectRatio < 1 ? resultRow.width * 0.75 : resultRow.width)
                                           - appGameIcon.x - appGameIcon.width - 8
                                    visible: !navbarComponent.gameIsNotFound
                                }
                            }
                        }

                        ColumnLayout {
                            objectName: "notFoundColumn"
                            anchors.centerIn: parent
                            spacing: 4
                            visible: navbarComponent.gameIsNotFound
                            z: 1

                            Rectangle {
                                width: 40
                                height: 40
                                radius: 30
                                color: "transparent"
                                border.width: 1
                                border.color: "#313741"
                                Layout.alignment: Qt.AlignHCenter

                                Text {
                                    anchors.centerIn: parent
                                    text: "\u2715"
                                    color: "#878D97"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 20
                                    font.weight: 600
                                }
                            }

                            Item {
                                Layout.preferredHeight: 8
                            }

                            Text {
                                text: qsTr("No results")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 600
                                Layout.alignment: Qt.AlignHCenter
                            }

                            Text {
                                objectName: "notFoundText"
                                text: qsTr("We could not find \"%1\".").arg(navbarComponent.escapeMarkup(navbarComponent.searchedText))
                                textFormat: Text.StyledText
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 14
                                font.weight: 500
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WrapAnywhere
                                Layout.preferredWidth: popupSearchGame.width * 0.85
                                Layout.alignment: Qt.AlignHCenter
                            }

                            Item {
                                Layout.preferredHeight: 20
                            }

                            Text {
                                text: qsTr("Didn't find what you were looking for?")
                                color: "#718096"
                                font.family: "Ubuntu"
                                font.pixelSize: 12
                                font.weight: 500
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.WordWrap
                                Layout.preferredWidth: popupSearchGame.width * 0.85
                                Layout.alignment: Qt.AlignHCenter
                            }

                            Item {
                                Layout.preferredHeight: 9
                            }

                            Rectangle {
                                id: requestGameButton

                                objectName: "requestGameButton"
                                width: requestApplicationText.width + 24
                                height: 44
                                radius: 4
                                border.width: 1
                                border.color: "#313741"
                                color: requestApplicationMouseArea.containsMouse ? "#313741" : "transparent"
                                Layout.preferredWidth: requestApplicationText.width + 24
                                Layout.preferredHeight: 44
                                Layout.alignment: Qt.AlignHCenter

                                Text {
                                    id: requestApplicationText

                                    anchors.centerIn: parent
                                    text: qsTr("Request application")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 14
                                    font.weight: 600
                                }

                                MouseArea {
                                    id: requestApplicationMouseArea

                                    anchors.fill: parent
                                    hoverEnabled: true
                                    cursorShape: Qt.PointingHandCursor
                                    propagateComposedEvents: false
                                    onClicked: {
                                        if (Scripts.getCurrentPage() === "library")
                                            pagesLoader.item.requestGamePopup.active = true;
                                        else
                                            pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary", "GamesLibrary",
                                                                 { shouldOpenRequestPopup: true });
                                        popupSearchGame.close();
                                    }
                                }
                            }
                        }
                    }
                }
            }

            Item {
                Layout.preferredWidth: 30
                visible: resizeAspectRatio !== 1 && sidebar.state === "open" && AppController.applicationLanguage === "ru_RU"
            }
        }
    }

    // The game a result row chose while route settings were unsaved; the confirmation outlives the
    // closed popup and its rows.
    property var confirmGame: null

    Loader {
        id: dialogConfirmationLoader

        active: false
        sourceComponent: ModalComponentSetRoutesConfirmation {
            id: dialogConfirmation

            Component.onCompleted: open()
            onLeftButtonClicked: close()
            onRightButtonSetRoutesClicked: {
                main.resetRouteSettings = false;
                GamePageController.continentSet = false;
                close();
                var game = navbarComponent.confirmGame;
                if (game)
                    navbarComponent.openGame(game.appId, game.gameName, game.gameIcon, game.category);
            }
            onClosed: dialogConfirmationLoader.active = false
        }
    }

    InboxPopup {
        id: inboxPopup
    }

    // Routing back after its helper was gone is said wherever the user is.
    Connections {
        target: AppController

        function onRoutingResumed(text) {
            // The text says what came back and how; a success, it leaves in its time.
            Snackbar.show("routing-resumed", Snackbar.success, qsTr("Games are routed again"), text);
        }
    }

    Rectangle {
        id: sidebarBackground

        anchors.fill: parent
        radius: main.radiusWindow
        color: "#0B0C0F"
        opacity: 0.85
        visible: main.isTutorialStarted && main.isTutorialRunning

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            onClicked: function (mouse) { mouse.accepted = true; }
        }
    }
}
