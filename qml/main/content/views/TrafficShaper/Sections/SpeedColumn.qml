import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import TrafficShaperModel
import velquor

// One direction of an application row: the glyph, the usage bar or, on a non-optimized
// custom-limit row, the limit slider, and the current speed.
RowLayout {
    id: column

    required property string glyph
    required property color glyphColor
    required property string type
    required property var row

    readonly property bool isDownload: column.type === "download"
    readonly property real speed: column.isDownload ? column.row.downloadSpeed : column.row.uploadSpeed

    spacing: 8

    Text {
        Layout.alignment: Qt.AlignVCenter
        text: column.glyph
        color: column.glyphColor
        font.family: main.fontAwesome
        font.pixelSize: 14
    }

    // The usage bar, or the limit slider on a non-optimized custom-limit row. The bar is part of
    // every row, so it is made with the row; the slider only where it shows.
    Item {
        id: slot

        readonly property bool sliderShown: !column.row.optimized && column.row.policy === TrafficShaperModel.CustomLimit

        Layout.preferredWidth: 120
        Layout.preferredHeight: 12

        UsageMeter {
            objectName: "usageBar"
            visible: !slot.sliderShown
            width: slot.width
            height: slot.height
            color: "#2A2F3A"
            currentUsage: column.speed
            totalBandwidth: column.isDownload ? column.row.downloadBandwidth : column.row.uploadBandwidth
            fill: column.isDownload ? column.row.downloadUsageGradient : column.row.uploadUsageGradient
        }

        Loader {
            objectName: column.type + "Loader"
            active: slot.sliderShown
            width: slot.width
            height: slot.height
            sourceComponent: sliderComponent
        }
    }

    Text {
        objectName: column.type + "ValueText"
        Layout.preferredWidth: 70
        text: qsTr("%1 Mbps").arg(column.row.kbpsToMbps(column.speed))
        color: "#EBECED"
        font.family: "Ubuntu"
        font.pixelSize: 14
        font.weight: Font.Medium
    }

    Component {
        id: sliderComponent

        LimitSlider {
            objectName: column.isDownload ? "dlSlider" : "ulSlider"
            width: slot.width
            height: slot.height
            cap: column.isDownload ? column.row.downloadLimitCap : column.row.uploadLimitCap
            storedLimit: column.row.safeLimit(column.isDownload ? column.row.downloadLimit : column.row.uploadLimit)
            speed: column.speed
            gradStart: column.isDownload ? "#261D38" : "#2F1D31"
            gradEnd: column.isDownload ? "#5B2085" : "#80205E"
            kbpsToMbps: column.row.kbpsToMbps
            onReleasedAt: function (limit) {
                column.row.limitReleased(column.row, limit,
                                         column.isDownload ? TrafficShaperModel.DownloadLimit : TrafficShaperModel.UploadLimit);
            }
        }
    }
}
