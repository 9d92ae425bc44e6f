import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The three route types explained side by side, for the compact window: a row of three options,
// the chosen type's title and texts, and a link to the knowledge base. It keeps its choice for
// as long as it lives, and closes from its cross or a press outside it (not from Escape).
Dialog {
    id: dialog

    property var faqTexts
    property string selectedFaqOption: "auto"

    readonly property var selectedEntry: dialog.faqTexts ? dialog.faqTexts[dialog.selectedFaqOption] : undefined

    parent: Overlay.overlay
    anchors.centerIn: parent
    implicitWidth: 383
    implicitHeight: 385
    closePolicy: Popup.CloseOnPressOutside

    background: Rectangle {
        color: "#191D24"
        radius: 6
    }

    header: Rectangle {
        id: headerRectangle

        width: dialog.width
        height: 56
        color: "#191D24"
        radius: 4

        RowLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                id: whatsDifferenceText

                text: qsTr("What's the difference?")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 600
                Layout.leftMargin: 24
                Layout.alignment: Qt.AlignLeft | Qt.AlignVCenter
            }

            Item {
                Layout.fillWidth: true
            }

            Text {
                id: closeButton

                objectName: "closeButton"
                text: "\uf00d"
                color: "#EBECED"
                font.family: main.fontAwesome
                font.pixelSize: 20
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.rightMargin: 24
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter

                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: dialog.close()
                }
            }
        }

        Rectangle {
            width: headerRectangle.width
            height: 1
            color: "#242933"
            anchors.bottom: parent.bottom
        }
    }

    contentItem: Item {
        ColumnLayout {
            anchors.fill: parent
            anchors.topMargin: 8
            anchors.leftMargin: 13
            anchors.rightMargin: 13
            anchors.bottomMargin: 13
            spacing: 0

            RowLayout {
                id: optionRow

                Layout.preferredWidth: parent.width
                Layout.alignment: Qt.AlignHCenter

                FAQButton {
                    id: faqButtonAutomatic

                    objectName: "faqButtonAutomatic"
                    buttonText: qsTr("Automatic")
                    isSelected: true
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    onButtonClicked: dialog.choose(faqButtonAutomatic, "auto")
                }

                FAQButton {
                    id: faqButtonManual

                    objectName: "faqButtonManual"
                    buttonText: qsTr("Manual")
                    isSelected: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    onButtonClicked: dialog.choose(faqButtonManual, "manual")
                }

                FAQButton {
                    id: faqButtonCommunity

                    objectName: "faqButtonCommunity"
                    buttonText: qsTr("Community")
                    isSelected: false
                    Layout.fillWidth: true
                    Layout.preferredHeight: 44
                    onButtonClicked: dialog.choose(faqButtonCommunity, "community")
                }
            }

            Rectangle {
                Layout.preferredWidth: 333
                Layout.preferredHeight: 200
                Layout.topMargin: 16
                color: "transparent"
                radius: 4
                border.width: 1
                border.color: "#242933"

                ColumnLayout {
                    id: columnLayoutFAQ

                    anchors.fill: parent
                    anchors.topMargin: 14
                    anchors.leftMargin: 18
                    anchors.rightMargin: 10
                    anchors.bottomMargin: 52

                    Label {
                        objectName: "faqTitle"
                        text: dialog.selectedEntry ? dialog.selectedEntry.title : ""
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 500
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: 0.91 * columnLayoutFAQ.width
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    }

                    Label {
                        objectName: "faqPrimary"
                        text: dialog.selectedEntry ? dialog.selectedEntry.primaryText : ""
                        color: "#878D97"
                        font.family: "Ubuntu"
                        font.pixelSize: 14
                        font.weight: 400
                        wrapMode: Text.WordWrap
                        Layout.preferredWidth: 0.93 * columnLayoutFAQ.width
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    }

                    Text {
                        id: questionIcon

                        text: "\uf059"
                        color: "#878D97"
                        font.family: main.fontAwesome
                        font.pixelSize: 18
                        antialiasing: true
                        Layout.alignment: Qt.AlignLeft | Qt.AlignTop

                        Label {
                            objectName: "faqSecondary"
                            width: 0.87 * columnLayoutFAQ.width
                            anchors.left: parent.right
                            anchors.leftMargin: 5
                            anchors.top: parent.top
                            text: dialog.selectedEntry ? dialog.selectedEntry.secondaryText : ""
                            color: "#878D97"
                            font.family: "Ubuntu"
                            font.pixelSize: 14
                            font.weight: 400
                            wrapMode: Text.WordWrap
                        }
                    }
                }
            }
        }
    }

    footer: Rectangle {
        id: footerRectangle

        width: parent ? parent.width : dialog.width
        height: 35
        color: "transparent"
        radius: 4

        Label {
            id: labelFindOutMore

            objectName: "labelFindOutMore"
            anchors.left: parent.left
            anchors.leftMargin: 24
            anchors.top: parent.top
            width: footerRectangle.width
            text: qsTr("Find out more ") + "<font color='#EBECED'>" + "\n" + "<a href=\"" + main.webSiteUrl
                  + "/knowledgebase\">" + qsTr("FAQ") + "</a>.</font>"
            color: "#555C68"
            font.family: "Ubuntu"
            font.pixelSize: 14
            font.weight: 400
            font.bold: true
            wrapMode: Text.WordWrap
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

    // An option button was clicked: it toggles its own highlight, the others lose theirs, and the
    // body shows its texts.
    function choose(button, key) {
        button.isSelected = !button.isSelected;
        for (const other of [faqButtonAutomatic, faqButtonManual, faqButtonCommunity]) {
            if (other !== button)
                other.isSelected = false;
        }
        dialog.selectedFaqOption = key;
    }
}
