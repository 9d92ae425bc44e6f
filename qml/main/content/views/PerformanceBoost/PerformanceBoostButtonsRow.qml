import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The strip across the top of the System tweaks tab: the tab's title and the three performance
// modes, the active one marked. It only shows `activeMode` and reports the wish to switch to
// Default or High performance; "Custom" is an indicator that cannot be chosen.
RowLayout {
    id: root

    required property string activeMode

    signal defaultRequested()
    signal highPerformanceRequested()

    spacing: 0

    Text {
        id: title

        objectName: "systemPerformanceTitle"
        Layout.leftMargin: 30
        Layout.rightMargin: 24
        Layout.alignment: Qt.AlignLeft
        // The title gives way to the mode buttons where a language's names make them wide: it
        // elides (its tooltip says it whole) rather than push the buttons out of the card.
        Layout.fillWidth: true
        Layout.minimumWidth: 80
        Layout.preferredWidth: Math.min(implicitWidth, 400)
        Layout.maximumWidth: 400
        text: qsTr("System performance enhancements")
        color: "#EBECED"
        font.family: "Ubuntu"
        font.styleName: "Bold"
        font.weight: 600
        font.pixelSize: 18
        elide: Text.ElideRight

        VelquorToolTip {
            objectName: "titleTooltip"
            title: title.text
            visible: systemPerformanceHoverHandler.hovered && title.truncated
        }

        HoverHandler {
            id: systemPerformanceHoverHandler
        }
    }

    Text {
        id: systemPerformanceInfo

        Layout.alignment: Qt.AlignLeft
        visible: false
        text: " \uf059"
        color: systemPerformanceInfoHoverHandler.hovered ? "#EBECED" : "#313741"
        font.family: "Ubuntu"
        font.bold: true
        font.pixelSize: Math.max(18 * main.resizeAspectRatio, 16)

        VelquorToolTip {
            title: ""
            visible: systemPerformanceInfoHoverHandler.hovered
        }

        HoverHandler {
            id: systemPerformanceInfoHoverHandler

            cursorShape: Qt.PointingHandCursor
        }
    }

    Item {
        id: itemPerformance

        Layout.fillWidth: true
    }

    PerformanceBoostButton {
        id: defaultButton

        objectName: "defaultButton"
        buttonText: qsTr("Default")
        enabled: root.activeMode !== "default"
        isSelected: root.activeMode === "default"
        onButtonClicked: root.defaultRequested()
    }

    PerformanceBoostButton {
        id: highPerformanceButton

        objectName: "highPerformanceButton"
        Layout.leftMargin: 16
        buttonText: qsTr("High performance")
        enabled: root.activeMode !== "highPerformance"
        isSelected: root.activeMode === "highPerformance"
        onButtonClicked: root.highPerformanceRequested()
    }

    PerformanceBoostButton {
        id: customButton

        objectName: "customButton"
        Layout.leftMargin: 16
        Layout.rightMargin: 35
        buttonText: qsTr("Custom")
        enabled: root.activeMode === "custom"
        isSelected: root.activeMode === "custom"
    }
}
