import QtQuick
import QtQuick.Controls.Basic
import velquor

// One outlined option of the what's-the-difference dialog. It never selects itself: the
// container sets `isSelected`; a click only emits buttonClicked().
Button {
    id: faqButton

    property string buttonText: ""
    property bool isSelected: false

    signal buttonClicked()

    topPadding: 12
    bottomPadding: 12
    leftPadding: 14
    rightPadding: 14
    onClicked: faqButton.buttonClicked()

    background: Rectangle {
        objectName: "faqButtonBackground"
        radius: 4
        color: "transparent"
        border.width: 1
        border.color: faqButton.isSelected ? "#22EBA3" : "transparent"
    }

    contentItem: Text {
        objectName: "faqButtonText"
        // The whole button, not only the area inside the paddings.
        x: -faqButton.leftPadding
        y: -faqButton.topPadding
        width: faqButton.width
        height: faqButton.height
        text: faqButton.buttonText
        color: faqButton.isSelected ? "#EBECED" : "#878D97"
        font.family: "Ubuntu"
        font.weight: 600
        font.pixelSize: 16
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.NoWrap
        elide: Text.ElideNone
    }

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
        cursorShape: Qt.PointingHandCursor
        onClicked: faqButton.clicked()
    }
}
