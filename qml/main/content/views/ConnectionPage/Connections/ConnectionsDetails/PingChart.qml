import QtQuick
import QtCharts
import velquor

// The connection's ping over time: its actual ping, the average of it and one line per route
// that is established on the chosen network interface; the lines but the actual ping start hidden,
// and their series are made when the legend first shows them. The lines are made anew whenever
// the routes model announces new sources, gains a route that is drawn, resets or loses rows.
PingDetailsRttChart {
    id: chart

    property var routesModel: detailsModel.routes
    property var chartPalette: ["#89832E", "#1F35A2", "#892F2F", "#2C8184", "#8F3079", "#87502D", "#552F8B",
        "#2E895A", "#68653C", "#586296", "#9F5D5D", "#5B9799", "#925784", "#9A745D", "#705793", "#569273"]
    property int routeCount: 0

    function reloadRoutes() {
        chart.routeCount = 0;
        chart.removeAllSeries();
        const actual = chart.createSeries(ChartView.SeriesTypeLine, qsTr("Actual ping"), chart.routesModel.pingSeries);
        actual.color = "#22EBA3";
        actual.width = 1;
        chart.addHiddenLine(qsTr("Average ping"), chart.routesModel.smaPingSeries,
                            { "color": "#EBECED", "width": 1, "style": Qt.DashLine });
        const numRoutes = chart.routesModel.rowCount();
        for (let i = 0; i < numRoutes; ++i)
            chart.addRouteIfActive(i);
    }

    function addRouteIfActive(route_pos) {
        if (chart.routesModel.chartRoutesIndexes.indexOf(route_pos) < 0)
            return;
        const name = chart.routesModel.getRouteName(route_pos);
        const generator = chart.routesModel.getRouteSeries(route_pos);
        if (name === "" || !generator)
            return;
        // Past the palette's 16 colours the route lines take them again from the start.
        chart.addHiddenLine(name, generator,
                            { "color": chart.chartPalette[chart.routeCount % chart.chartPalette.length] });
        chart.routeCount += 1;
    }

    function addNewRoutes(first, last) {
        if (first === 0 && last === 0) {
            if (chart.routesModel.chartRoutesIndexes.indexOf(0) >= 0)
                chart.reloadRoutes();
            return;
        }
        chart.reloadRoutes();
    }

    objectName: "pingChart"

    Component.onCompleted: chart.reloadRoutes()

    Connections {
        target: chart.routesModel

        function onModelReset() {
            chart.reloadRoutes();
        }
        function onPingSeriesChanged() {
            chart.reloadRoutes();
        }
        function onRowsInserted(parent, first, last) {
            chart.addNewRoutes(first, last);
        }
        function onRowsRemoved() {
            chart.reloadRoutes();
        }
    }
}
