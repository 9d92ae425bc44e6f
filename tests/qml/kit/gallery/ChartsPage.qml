import QtQuick
import QtCharts
import velquor
import KitTest
import "../../Widgets"

// Test-only page: the latency charts with a few minutes of samples, and the speed gauges.
Rectangle {
    id: page

    readonly property double t0: Date.UTC(2024, 0, 1, 12, 0, 0)
    property alias rttChart: rttChart
    property alias pingChart: pingChart

    width: 1500
    height: column.implicitHeight + 32
    color: "#111317"

    QtObject {
        id: detailsModel

        property bool usesMultiInternet: true
        property int numActiveNetworkInterfaces: 2
        property QtObject routes: QtObject {
            property var networkInterfaces: ["All", "Ethernet", "Wi-Fi"]
            property int networkInterfaceListIndex: 0
        }

        // Each refresh of the figures, at which the chart draws its new points.
        signal refreshed()
    }

    Column {
        id: column

        x: 16
        y: 16
        width: page.width - 32
        spacing: 18

        GalleryRow {
            title: "RttChart (legend, last value, tooltip rows)"
            GalleryCell {
                caption: "two hosts"
                RttChart {
                    id: rttChart

                    width: 900
                    height: 280
                    titleText: "Frankfurt game server"
                    lastValueText: "31"
                    lastValueNum: 31
                    legendModel: [{ color: "#22EBA3", text: "Host 1" }, { color: "#4083FF", text: "Host 2" }]
                }
            }
        }

        GalleryRow {
            title: "PingDetailsRttChart (time frame, interface picker, legend)"
            GalleryCell {
                caption: "connection details"
                Item {
                    width: 900
                    height: 300

                    PingDetailsRttChart {
                        id: pingChart

                        property var chartPalette: ["#89832E", "#1F35A2"]

                        y: 50
                        width: 900
                        height: 250
                    }
                }
            }
        }

        GalleryRow {
            title: "GaugeChart"
            GalleryCell { caption: "testing, no value"; GaugeChart { gradStartColor: "#22EBA3"; gradEndColor: "#22EBDF"; gaugeText: "Download" } }
            GalleryCell { caption: "400 Mbps"; GaugeChart { currentValue: 400; gradStartColor: "#22EBA3"; gradEndColor: "#22EBDF"; gaugeText: "Download" } }
            GalleryCell { caption: "over full scale"; GaugeChart { currentValue: 950; isTestFinished: true; gradStartColor: "#4083FF"; gradEndColor: "#A455FF"; gaugeText: "Upload" } }
        }
    }
}
