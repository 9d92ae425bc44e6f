import QtQuick
import QtQuick.Layouts
import velquor

// The title row of a result card: the title, elided to one line, a help icon with its tooltip, and
// a category pill that stays hidden.
Item {
    id: root

    required property string cardTitle
    required property string cardCategory
    required property string tooltipTitle
    required property string tooltipInfoText
    property string tooltipExtraText: ""

    Layout.fillWidth: true
    Layout.preferredHeight: 20 * resizeAspectRatio

    RowLayout {
        id: row

        anchors.fill: parent

        Text {
            id: titleText

            objectName: "cardTitleText"
            text: root.cardTitle
            textFormat: Text.PlainText
            color: "#EBECED"
            font.family: "Ubuntu"
            font.weight: 700
            font.pixelSize: Math.max(16 * resizeAspectRatio, 14)
            elide: Text.ElideRight
            maximumLineCount: 1
            Layout.minimumWidth: 1
            Layout.maximumWidth: row.width - categoryRect.width - cardInfoText.width - 32 * resizeAspectRatio
        }

        VQHelpTooltip {
            id: cardInfoText

            objectName: "cardInfoText"
            tooltip: root.tooltipTitle
            description: root.tooltipInfoText
            extraInfo: root.tooltipExtraText
            font.pixelSize: Math.max(18 * resizeAspectRatio, 16)
            Layout.leftMargin: 8
        }

        Item {
            Layout.fillWidth: true
        }

        Rectangle {
            id: categoryRect

            objectName: "categoryRect"
            visible: false
            radius: height / 2
            color: "transparent"
            border.width: 1
            border.color: "#313741"
            Layout.preferredWidth: categoryText.width + 32 * resizeAspectRatio
            Layout.preferredHeight: 24 * resizeAspectRatio

            Text {
                id: categoryText

                anchors.centerIn: parent
                text: root.cardCategory
                textFormat: Text.PlainText
                color: "#555c68"
                font.family: "Ubuntu"
                font.weight: 500
                font.pixelSize: Math.max(14 * resizeAspectRatio, 12)
            }
        }
    }
}
