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
        // An ended connection keeps no samples: its chart is empty rather than handed lines
        // without a source.
        if (!chart.routesModel || !chart.routesModel.pingSeries) {
            chart.removeAllSeries();
            return;
        }
        const actual = {
            "name": qsTr("Actual ping"),
            "generator": chart.routesModel.pingSeries,
            "look": { "color": "#22EBA3", "width": 1 }
        };
        const lines = [];
        if (chart.routesModel.smaPingSeries)
            lines.push({
                "name": qsTr("Average ping"),
                "generator": chart.routesModel.smaPingSeries,
                "look": { "color": "#EBECED", "width": 1, "style": Qt.DashLine }
            });
        const drawn = chart.routesModel.chartRoutesIndexes;
        const numRoutes = chart.routesModel.rowCount();
        for (let i = 0; i < numRoutes; ++i) {
            const line = chart.routeLine(i, drawn);
            if (line)
                lines.push(line);
        }
        chart.replaceLines(actual, lines);
    }

    // The hidden line of the route at `route_pos` if the chart draws it (`drawn`: the rows it
    // draws), else null.
    function routeLine(route_pos, drawn) {
        if (drawn.indexOf(route_pos) < 0)
            return null;
        const name = chart.routesModel.getRouteName(route_pos);
        const generator = chart.routesModel.getRouteSeries(route_pos);
        if (name === "" || !generator)
            return null;
        // Past the palette's 16 colours the route lines take them again from the start.
        const line = { "name": name, "generator": generator,
                       "look": { "color": chart.chartPalette[chart.routeCount % chart.chartPalette.length] } };
        chart.routeCount += 1;
        return line;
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
