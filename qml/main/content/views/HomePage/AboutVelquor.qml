import QtQuick
import QtQuick.Layouts
import velquor

// The home page's panel of service statistics: four tiles (apps added last month, apps
// supported, connections this week, servers) from the statistics the program fetched after the
// first login; any tile opens the games library.
Item {
    id: aboutVelquor

    property bool isErrorMode: false
    property var aboutData: null
    readonly property real ratio: main.resizeAspectRatio
    readonly property var aboutModel: [
        { key: "games_added_last_month", title: qsTr("Apps added in the Last Month"),
          value: HomeCards.statisticValue(aboutVelquor.aboutData, "applicationCountOfAddedInLastMonth", Scripts.formatLargeNumbers) },
        { key: "total_games_supported", title: qsTr("Total apps Supported"),
          value: HomeCards.statisticValue(aboutVelquor.aboutData, "totalNumberOfApplications", Scripts.formatLargeNumbers) },
        { key: "total_connections_this_week", title: qsTr("Total Connections This Week"),
          value: HomeCards.statisticValue(aboutVelquor.aboutData, "connectionCountLastSevenDays", Scripts.formatLargeNumbers) },
        { key: "number_of_servers", title: qsTr("Number of Servers"),
          value: HomeCards.statisticValue(aboutVelquor.aboutData, "totalNumberOfServices", Scripts.formatLargeNumbers) }
    ]

    // Reads the statistics text again; text that is not JSON keeps what the tiles showed.
    function readStatistics() {
        var stats = HomeCards.statistics(AppController.velquorStatsJson, aboutVelquor.aboutData);
        if (stats.problem !== "")
            console.warn("[AboutVelquor] " + stats.problem);
        aboutVelquor.aboutData = stats.data;
    }

    function cardClicked(model) {
        TrackManager.track(TrackReasons.HOME_CARD_ABOUT_VELQUOR_CLICKED, { "clicked_item": model.key });
        pagesLoader.navigate("../content/views/GamesLibrary/GamesLibrary", "GamesLibrary", null, true);
    }

    Component.onCompleted: aboutVelquor.readStatistics()

    Connections {
        target: AppController

        function onVelquorStatsJsonChanged() {
            aboutVelquor.readStatistics();
        }
    }

    ColumnLayout {
        id: column

        anchors.fill: parent

        RowLayout {
            Layout.fillWidth: true

            Text {
                text: qsTr("About Velquor")
                color: "#E0E1E2"
                font.family: "Ubuntu"
                font.styleName: "Bold"
                font.weight: 600
                font.pixelSize: 24
            }

            Item {
                Layout.fillWidth: true
            }
        }

        RowLayout {
            visible: !aboutVelquor.isErrorMode
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter

            Rectangle {
                color: "transparent"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.alignment: Qt.AlignVCenter

                ListView {
                    id: tiles

                    objectName: "tiles"
                    anchors.fill: parent
                    anchors.topMargin: 20 * aboutVelquor.ratio
                    orientation: ListView.Horizontal
                    spacing: 14 * aboutVelquor.ratio
                    interactive: false
                    model: aboutVelquor.aboutModel

                    delegate: Rectangle {
                        id: tile

                        required property var modelData

                        objectName: "tile"
                        width: 0.242 * aboutVelquor.width
                        height: 193
                        radius: 16
                        color: "#111317"

                        Rectangle {
                            id: tileContent

                            anchors.fill: parent
                            anchors.margins: 24
                            color: "transparent"

                            ColumnLayout {
                                anchors.left: parent.left
                                anchors.top: parent.top

                                Text {
                                    objectName: "tileTitle"
                                    text: tile.modelData.title
                                    color: "#878D97"
                                    font.pixelSize: 18
                                    font.weight: 400
                                    wrapMode: Text.WordWrap
                                    Layout.preferredWidth: 0.9 * tileContent.width
                                    Layout.preferredHeight: tileContent.height / 2
                                }

                                Text {
                                    objectName: "tileValue"
                                    text: tile.modelData.value
                                    textFormat: Text.PlainText
                                    color: "#FFFFFF"
                                    font.pixelSize: 60
                                    font.weight: 700
                                    wrapMode: Text.WordWrap
                                    Layout.preferredHeight: 90 * aboutVelquor.ratio
                                    Layout.alignment: Qt.AlignVCenter
                                }
                            }
                        }

                        MouseArea {
                            objectName: "tileArea"
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: aboutVelquor.cardClicked(tile.modelData)
                        }
                    }
                }
            }
        }

        Error {
            objectName: "aboutError"
            visible: aboutVelquor.isErrorMode
            Layout.preferredWidth: column.width
            Layout.preferredHeight: column.height
            Layout.alignment: Qt.AlignCenter
        }
    }
}
