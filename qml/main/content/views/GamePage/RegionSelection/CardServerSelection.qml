import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// A route type on the region selection page as a selectable card: the selection ring, a status
// badge ("Recommended" for an available automatic type, "Not Available" for any type the game
// does not offer), the title and the description. A click only reports; the page selects.
Rectangle {
    id: cardServerSelection

    property string type: ""
    property string cardTitle: ""
    property string cardAuxText: ""
    // The card's own flag: the page blocks clicks through it, not through the item's enabled.
    property bool enabled: false
    property bool selected: false

    readonly property bool isAutomatic: cardServerSelection.type === "automatic"

    // One whole sentence a type, so that each translates as a sentence.
    function unavailableText() {
        switch (cardServerSelection.type) {
        case "automatic":
            return qsTr("This Game does not have automatic server selection.");
        case "manual":
            return qsTr("This Game does not have manual server selection.");
        case "community":
            return qsTr("This Game does not have community server selection.");
        }
        return qsTr("This Game does not have this server selection.");
    }

    signal mouseAreaClicked()

    implicitHeight: 162
    Layout.fillWidth: true
    Layout.preferredHeight: 162
    radius: 4
    color: "#111317"
    border.width: 1
    border.color: main.isTutorialRunning ? "transparent"
                                         : cardServerSelection.selected ? "#22EBA3" : "transparent"

    MouseArea {
        id: cardArea

        objectName: "cardArea"
        anchors.fill: parent
        enabled: cardServerSelection.enabled
        cursorShape: cardArea.enabled ? Qt.PointingHandCursor : Qt.ArrowCursor
        onClicked: cardServerSelection.mouseAreaClicked()
    }

    ColumnLayout {
        id: contentLayout

        anchors.fill: parent

        RowLayout {
            spacing: 0
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: contentLayout.width

            Rectangle {
                id: indicator

                objectName: "indicator"
                Layout.preferredWidth: 15
                Layout.preferredHeight: 15
                Layout.topMargin: 24
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignTop | Qt.AlignLeft
                radius: 30
                border.width: 1
                color: cardServerSelection.selected ? "#22EBA3"
                                                    : cardServerSelection.enabled ? "transparent" : "#191D24"
                border.color: cardServerSelection.selected ? "transparent"
                                                           : cardServerSelection.enabled ? "#D0D5DD" : "#313741"

                Rectangle {
                    objectName: "dot"
                    anchors.centerIn: parent
                    width: indicator.width / 2
                    height: width
                    radius: indicator.radius / 2
                    color: "#0B0C0F"
                    visible: cardServerSelection.selected
                }
            }

            Item {
                Layout.fillWidth: true
            }

            Rectangle {
                id: badge

                objectName: "badge"
                visible: cardServerSelection.isAutomatic || !cardServerSelection.enabled
                Layout.preferredHeight: 26
                Layout.preferredWidth: recTextAuto.width + 15
                Layout.topMargin: 15
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                radius: 4
                color: cardServerSelection.enabled && cardServerSelection.isAutomatic ? "#132925" : "#202225"

                Label {
                    id: recTextAuto

                    anchors.centerIn: parent
                    wrapMode: Text.Wrap
                    text: cardServerSelection.enabled && cardServerSelection.isAutomatic
                          ? qsTr("Recommended") : qsTr("Not Available")
                    color: cardServerSelection.enabled && cardServerSelection.isAutomatic ? "#22EBA3" : "#878D97"
                    font.weight: 700
                    font.pixelSize: 12
                }
            }
        }

        Label {
            objectName: "cardTitle"
            text: cardServerSelection.cardTitle
            textFormat: Text.PlainText
            color: cardServerSelection.enabled ? "#EBECED" : "#555C68"
            font.weight: 700
            font.pixelSize: 15
            // A title wider than a narrow card wraps instead of running over its edge.
            wrapMode: Text.Wrap
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 5
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.maximumWidth: contentLayout.width - 48
        }

        Label {
            objectName: "cardText"
            text: cardServerSelection.enabled
                  ? cardServerSelection.cardAuxText
                  : cardServerSelection.unavailableText()
            textFormat: Text.PlainText
            color: cardServerSelection.enabled ? "#878D97" : "#313741"
            font.family: "Ubuntu"
            font.weight: 400
            font.pixelSize: 14
            wrapMode: Text.Wrap
            Layout.alignment: Qt.AlignTop
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 20
            Layout.preferredWidth: 0.87 * contentLayout.width
        }
    }
}
