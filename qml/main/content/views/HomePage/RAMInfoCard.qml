import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The memory card of the home page's hardware strip: a thin load bar, the amounts in use and
// available (from the total and the load) with their shares, the total and the memory's name.
// The panel's width follows the strip `flickableHardwareInfo` of the page that holds the card.
Item {
    id: hardwareData

    property int hardwareUsage: 0
    property int hardwareTotal: 0
    property int hardwareUsed: 0
    property string hardwareName: ""
    property string hardwareType: ""
    property bool hideFrequency: false

    function updateDisplay() {
        var figures = HomeCards.ramFigures(hardwareData.hardwareTotal, hardwareData.hardwareUsage);
        usedGBText.text = qsTr("%1 GB").arg(figures.usedGB);
        availableGBText.text = qsTr("%1 GB").arg(figures.availableGB);
        inUseDisplay.text = qsTr("%1%").arg(figures.usedPercent);
        availableDisplay.text = qsTr("%1%").arg(figures.availablePercent);
        totalDisplay.text = qsTr("%1 GB").arg(figures.totalGB);
        progressBar.value = hardwareData.hardwareUsage / 100;
        hardwareData.updateProgressBar();
    }

    function updateProgressBar() {
        // Kept as a binding, so that the fill follows the bar's own width however it changes.
        progressFill.width = Qt.binding(function () { return progressBar.width * progressBar.value; });
    }

    onHardwareTotalChanged: hardwareData.updateDisplay()
    onHardwareUsageChanged: hardwareData.updateDisplay()
    onHardwareUsedChanged: hardwareData.updateDisplay()
    onWidthChanged: hardwareData.updateProgressBar()
    Component.onCompleted: hardwareData.updateDisplay()

    Rectangle {
        id: rectangleRootCircularComponent

        anchors.left: parent.left
        anchors.top: parent.top
        width: 0.315 * flickableHardwareInfo.width
        height: 200
        radius: 10
        color: "#111317"

        ColumnLayout {
            anchors.fill: parent
            anchors.margins: 10
            spacing: 0

            ProgressBar {
                id: progressBar

                objectName: "progressBar"
                from: 0
                to: 1
                value: hardwareData.hardwareUsage / 100
                padding: 0
                Layout.fillWidth: true
                Layout.leftMargin: 10
                Layout.rightMargin: 10
                Layout.topMargin: 10
                Layout.preferredHeight: 5

                background: Rectangle {
                    implicitHeight: 5
                    radius: height / 2
                    color: "#2D2F36"
                }

                contentItem: Item {
                    implicitHeight: 5

                    Rectangle {
                        id: progressFill

                        objectName: "progressFill"
                        height: parent.height
                        width: progressBar.width * progressBar.value
                        radius: height / 2
                        color: "#3A57BA"
                    }
                }
            }

            RowLayout {
                spacing: 0
                Layout.topMargin: 30
                Layout.fillWidth: true

                Column {
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignHCenter

                    Text {
                        id: usedGBText

                        objectName: "usedGBText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "#878D97"
                        font.pixelSize: 12
                    }
                    Text {
                        id: inUseDisplay

                        objectName: "inUseDisplay"
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 2
                        bottomPadding: 4
                        color: "#FFFFFF"
                        font.pixelSize: 24
                        font.weight: 700
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("In use")
                        color: "#878D97"
                        font.pixelSize: 12
                        font.weight: 600
                    }
                }

                Rectangle {
                    color: "#191D24"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 77
                    Layout.alignment: Qt.AlignVCenter
                }

                Column {
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignHCenter

                    Text {
                        id: availableGBText

                        objectName: "availableGBText"
                        anchors.horizontalCenter: parent.horizontalCenter
                        color: "#878D97"
                        font.pixelSize: 12
                    }
                    Text {
                        id: availableDisplay

                        objectName: "availableDisplay"
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 2
                        bottomPadding: 4
                        color: "#FFFFFF"
                        font.pixelSize: 24
                        font.weight: 700
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Available")
                        color: "#878D97"
                        font.pixelSize: 12
                        font.weight: 600
                    }
                }

                Rectangle {
                    color: "#191D24"
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 77
                    Layout.alignment: Qt.AlignVCenter
                }

                Column {
                    Layout.preferredWidth: 95
                    Layout.alignment: Qt.AlignHCenter

                    Text {
                        id: blankspace

                        anchors.horizontalCenter: parent.horizontalCenter
                        text: ""
                        color: "#878D97"
                        font.pixelSize: 12
                    }
                    Text {
                        id: totalDisplay

                        objectName: "totalDisplay"
                        anchors.horizontalCenter: parent.horizontalCenter
                        topPadding: 2
                        bottomPadding: 4
                        color: "#FFFFFF"
                        font.pixelSize: 24
                        font.weight: 700
                    }
                    Text {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: qsTr("Total")
                        color: "#878D97"
                        font.pixelSize: 12
                        font.weight: 600
                    }
                }
            }

            Text {
                objectName: "ramNameText"
                text: hardwareData.hardwareName
                textFormat: Text.PlainText
                color: "#C6C8CB"
                font.pixelSize: 14
                horizontalAlignment: Text.AlignHCenter
                // A reason in place of the name may take two lines of the card.
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.fillWidth: true
                Layout.topMargin: 11
                Layout.bottomMargin: 10
            }
        }
    }
}
