import QtQuick
import QtTest
import Velquor.LayeringSystem
import velquor
import GamePageTest

// The route diagram: a server box, a route row with its ping labels, the diagram view built from
// the controller's routes, and the diagram panel with its refresh, estimated ping and interface
// choice.
GamePageHarness {
    id: main

    Component { id: serverBox; ServerComponent { width: 148 * resizeAspectRatioDiagram; height: 78 * resizeAspectRatioDiagram } }
    Component { id: routeRow; RouteComponent { width: 600; height: 1 } }
    Component { id: diagramView; Diagram { x: 200; y: 50; width: 700; height: 360 } }
    Component { id: diagramPanel; DiagramPage { width: 1200 } }

    function child(item, name) {
        return main.find(item, name);
    }

    function rows(view) {
        const column = child(view, "routesColumnLayout");
        const list = [];
        for (let i = 0; i < column.children.length; ++i) {
            if (column.children[i].hasOwnProperty("isMultiBridge"))
                list.push(column.children[i]);
        }
        return list;
    }

    property int snackbarsBefore: 0

    // The snackbars shown since the test began.
    function snackbars() {
        return TestSupport.snackbars(Snackbar).slice(main.snackbarsBefore);
    }

    TestCase {
        name: "Diagram"
        when: windowShown

        function init() {
            mouseMove(main, main.width - 1, main.height - 1);
            main.resetWindow();
            GamePageController.reset();
            TrackManager.reset();
            MultiInternetController.enableMultiInternet = false;
            MultiInternetController.numActiveInterfaces = 0;
            MultiInternetController.gamePageNetworkInterfacesModel.setNames([]);
            main.snackbarsBefore = TestSupport.snackbars(Snackbar).length;
        }

        function test_server_box_sizes_follow_the_diagram_scale_data() {
            return [
                { tag: "full", s: 1, name: 14, region: 12, glyph: 14, logo: 15, logoMargin: 8 },
                { tag: "compact", s: 0.85, name: 12, region: 10, glyph: 12, logo: 13, logoMargin: 6.8 }
            ];
        }

        function test_server_box_sizes_follow_the_diagram_scale(data) {
            main.resizeAspectRatioDiagram = data.s;
            const box = createTemporaryObject(serverBox, main, { bsName: "Frankfurt", bsRegion: "EU", bsRoute: "IPv4 route" });
            compare(child(box, "bsNameText").font.pixelSize, data.name);
            compare(child(box, "bsRouteText").font.pixelSize, data.name);
            compare(child(box, "bsRegionText").font.pixelSize, data.region);
            const logo = child(box, "logoLoader");
            compare(logo.width, data.logo);
            compare(logo.height, data.logo);
            fuzzyCompare(logo.parent.width - (logo.x + logo.width), data.logoMargin, 0.01);
            box.icon = "\uf233";
            compare(child(box, "glyphLoader").item.font.pixelSize, data.glyph);
            verify(!child(box, "logoLoader").active);
        }

        function test_server_box_shows_cut_texts_whole_in_tooltips_data() {
            return [
                { tag: "fits", name: "Rome", region: "EU", nameHover: false, regionHover: false, shownRegion: "EU" },
                { tag: "long name", name: "A very long relay server name in a far away datacenter", region: "EU",
                  nameHover: true, regionHover: false, shownRegion: "EU" },
                { tag: "long region", name: "Rome", region: "Europe West", nameHover: false, regionHover: true, shownRegion: "Eu" },
                { tag: "empty region", name: "Rome", region: "", nameHover: false, regionHover: false, shownRegion: "" }
            ];
        }

        function test_server_box_shows_cut_texts_whole_in_tooltips(data) {
            const box = createTemporaryObject(serverBox, main, { bsName: data.name, bsRegion: data.region, bsRoute: "IPv4 route" });
            const name = child(box, "bsNameText");
            const region = child(box, "bsRegionText");
            compare(name.truncated, data.nameHover);
            compare(region.text, data.region.slice(0, 2));
            mouseMove(name, 5, name.height / 2);
            tryCompare(child(box, "bsNameToolTip"), "visible", data.nameHover);
            mouseMove(region, 2, region.height / 2);
            tryCompare(child(box, "bsRegionToolTip"), "visible", data.regionHover);
            if (data.regionHover)
                compare(child(box, "bsRegionToolTip").title, data.region);
            mouseMove(box, -10, -10);
        }

        function test_one_relay_row_centres_its_box_data() {
            return [
                { tag: "short pings", fsPing: "88", width: 50 },
                { tag: "seven characters", fsPing: "timeout", width: 50 },
                { tag: "eight characters", fsPing: "12345678", width: 70 }
            ];
        }

        function test_one_relay_row_centres_its_box(data) {
            GamePageController.automaticFs = false;
            const row = createTemporaryObject(routeRow, main, { x: 100, y: 300, bsName: "Rome", bsPing: "23", fsPing: data.fsPing });
            const box = child(row, "serverComponent");
            compare(box.width, 148);
            compare(box.height, 78);
            compare(box.x, (600 - 148) / 2);
            const left = child(row, "pingLeftSide");
            const right = child(row, "pingRightSide");
            compare(left.width, data.width);
            compare(right.width, data.width);
            compare(left.x + left.width, box.x - 78);
            compare(right.x, box.x + box.width + 78);
            verify(!child(row, "pingMiddleBridgeLoader").active);
            verify(!child(row, "serverBridgeLoader").active);
            compare(child(left, "pingLabel").text, "23 ms");
        }

        function test_two_relay_row_keeps_its_group_around_the_centre() {
            GamePageController.automaticFs = false;
            const row = createTemporaryObject(routeRow, main, { x: 100, y: 300, bsName: "Rome", bsPing: "23",
                                                                   bs2Name: "Paris", bs2Ping: "7", fsPing: "40", isMultiBridge: true });
            const middle = child(row, "pingMiddleBridgeLoader");
            const first = child(row, "serverComponent");
            const second = child(row, "serverBridgeLoader");
            const left = child(row, "pingLeftSide");
            const right = child(row, "pingRightSide");
            compare(middle.x, (600 - 50) / 2);
            compare(first.x + first.width, middle.x - 30);
            compare(second.x, middle.x + middle.width + 30);
            compare(left.x + left.width, first.x - 30);
            compare(right.x, second.x + second.width + 30);
            compare((right.x + right.width) - left.x, 566);
            compare(second.item.bsName, "Paris");
            row.isMultiBridge = false;
            verify(!second.active);
            compare(first.x, (600 - 148) / 2);
        }

        function test_ping_labels_drop_the_unit_in_automatic_mode_data() {
            return [
                { tag: "manual", automatic: false, ping: "23", shown: "23 ms" },
                { tag: "manual, empty", automatic: false, ping: "", shown: " ms" },
                { tag: "automatic", automatic: true, ping: "Auto", shown: "Auto" },
                { tag: "automatic, empty", automatic: true, ping: "", shown: "" },
                // The tutorial's example gives its pings with their unit.
                { tag: "manual, with its unit", automatic: false, ping: "136 ms", shown: "136 ms" }
            ];
        }

        function test_ping_labels_drop_the_unit_in_automatic_mode(data) {
            GamePageController.automaticFs = data.automatic;
            const row = createTemporaryObject(routeRow, main, { bsPing: data.ping, fsPing: data.ping });
            compare(child(child(row, "pingLeftSide"), "pingLabel").text, data.shown);
            compare(child(child(row, "pingRightSide"), "pingLabel").text, data.shown);
        }

        function test_rows_follow_the_model_data() {
            const one = { bsName: "Rome", bsRoute: "IPv4 route", bsPing: "20", fsPing: "30" };
            const two = { bsName: "Rome", bsRoute: "IPv4 route", bsPing: "20", bs2Name: "Paris", bs2Region: "EU",
                          bs2Route: "IPv6 route", bs2Ping: "5", fsPing: "30" };
            return [
                { tag: "none", model: [], colours: [], outline: false, outlineHeight: 0 },
                { tag: "one", model: [one], colours: ["#00000000"], outline: false, outlineHeight: 0 },
                { tag: "two", model: [one, two], colours: ["#00000000", "#00000000"], outline: true, outlineHeight: 118.8 },
                { tag: "three", model: [one, two, one], colours: ["#00000000", "#313741", "#00000000"], outline: true,
                  outlineHeight: 214.5 },
                { tag: "four", model: [one, two, one, two], colours: ["#00000000", "#313741", "#313741", "#00000000"],
                  outline: true, outlineHeight: 334.4 }
            ];
        }

        function test_rows_follow_the_model(data) {
            const view = createTemporaryObject(diagramView, main, { model: data.model });
            const list = rows(view);
            compare(list.length, data.model.length);
            compare(child(view, "routesColumnLayout").height, 110 * data.model.length);
            compare(child(view, "borderRect").visible, data.outline);
            if (data.outline)
                fuzzyCompare(child(view, "borderRect").height, data.outlineHeight, 0.01);
            for (let i = 0; i < list.length; ++i) {
                compare(String(list[i].color), data.colours[i], "row " + i);
                compare(list[i].isMultiBridge, !!data.model[i].bs2Name, "row " + i);
                // Rows are 110 apart and symmetric about the view's centre.
                const centre = list[i].mapToItem(view, 0, 0.5).y;
                fuzzyCompare(centre, view.height / 2 + (i - (list.length - 1) / 2) * 110, 1);
            }
        }

        function test_entries_missing_fields_give_empty_texts() {
            const view = createTemporaryObject(diagramView, main, {
                model: [{ bsName: "Rome" }, { bsName: "Paris", bs2Name: "", bsRegion: null, fsPing: "12" }]
            });
            const list = rows(view);
            compare(list[0].bsPing, "");
            compare(list[0].fsPing, "");
            compare(list[0].bsRegion, "");
            compare(list[1].isMultiBridge, false);
            compare(list[1].bs2Name, "");
            compare(list[1].bsRegion, "");
        }

        function test_destination_names_the_route_target_data() {
            return [
                { tag: "named", routeText: "Frankfurt 3", automatic: false, shown: "Frankfurt 3" },
                { tag: "automatic", routeText: "", automatic: true, shown: "Auto" },
                { tag: "nothing", routeText: "", automatic: false, shown: "" }
            ];
        }

        function test_destination_names_the_route_target(data) {
            GamePageController.routeText = data.routeText;
            GamePageController.automaticFs = data.automatic;
            GamePageController.routeRegion = "EU";
            const view = createTemporaryObject(diagramView, main, { model: [] });
            const destination = child(view, "destination");
            compare(destination.bsName, data.shown);
            compare(destination.bsRegion, "EU");
            compare(destination.bsRoute, "Destination");
            compare(destination.x, view.width);
        }

        function test_location_reads_as_plain_text() {
            GamePageController.userLocation = "<b>lisbon</b> - PT";
            const view = createTemporaryObject(diagramView, main, { model: [] });
            const label = child(view, "locationLabel");
            compare(label.textFormat, Text.PlainText);
            compare(label.text, "<b>lisbon</b> - PT");
        }

        function test_panel_height_follows_the_routes_data() {
            const entry = { bsName: "Rome", bsRoute: "IPv4 route", bsPing: "20", fsPing: "30" };
            return [
                { tag: "none", routes: [], tutorial: false, diagram: 150 },
                { tag: "three", routes: [entry, entry, entry], tutorial: false, diagram: 360 },
                { tag: "tutorial", routes: [entry, entry, entry], tutorial: true, diagram: 290 }
            ];
        }

        function test_panel_height_follows_the_routes(data) {
            GamePageController.routes = data.routes;
            main.isTutorialRunning = data.tutorial;
            const panel = createTemporaryObject(diagramPanel, main);
            const view = child(panel, "diagramRect");
            compare(view.height, data.diagram);
            compare(panel.implicitHeight, 44 + data.diagram);
            compare(view.x, 150);
            if (data.tutorial) {
                compare(rows(view)[0].bsName, "Dallas95");
                compare(rows(view)[0].isMultiBridge, true);
                compare(rows(view)[1].isMultiBridge, false);
            }
        }

        function test_estimated_ping_box_data() {
            return [
                { tag: "estimate", ping: 42, automatic: false, shown: true, value: "42 ms" },
                { tag: "no estimate", ping: 0, automatic: false, shown: false, value: "-" },
                { tag: "automatic", ping: 42, automatic: true, shown: false, value: "42 ms" }
            ];
        }

        function test_estimated_ping_box(data) {
            GamePageController.lastEstimatedPing = data.ping;
            GamePageController.automaticFs = data.automatic;
            const panel = createTemporaryObject(diagramPanel, main);
            compare(child(panel, "estimatedPingBox").visible, data.shown);
            compare(child(panel, "estimatedPingValue").text, data.value);
            compare(child(panel, "estimatedPingLabel").text, "Estimated ping");
        }

        // A refresh says the diagram is updated only once its ping has answered: not when the
        // request is taken, not for a ping that fails, and not for a click the controller turns
        // away with no ping under way (nothing was measured for it).
        function test_refresh_reports_the_pings_outcome_data() {
            return [
                { tag: "the ping answers", answer: true, running: true, pinged: true,
                  name: "diagram-updated", title: "Diagram updated successfully.", type: 0 },
                { tag: "the ping fails", answer: true, running: true, pinged: false,
                  name: "diagram-update-failed", title: "Diagram updated failed. Try again", type: 2 },
                { tag: "turned away, nothing under way", answer: true, running: false, pinged: true, name: "" },
                { tag: "refused", answer: false, running: false,
                  name: "diagram-update-failed", title: "Diagram updated failed. Try again", type: 2 }
            ];
        }

        function test_refresh_reports_the_pings_outcome(data) {
            GamePageController.updatePingResult = data.answer;
            GamePageController.pingRunning = data.running;
            main.isToastAutoHideVisible = true;
            const panel = createTemporaryObject(diagramPanel, main);
            mouseClick(child(panel, "updateDiagramButton"));
            compare(GamePageController.calls, ["updateRoutesPing()"]);
            verify(!main.isToastAutoHideVisible);
            if (data.answer) {
                compare(snackbars().length, 0, "nothing is said before the ping's end");
                GamePageController.routesPingDone(data.pinged);
            }
            const shown = snackbars();
            if (data.name === "") {
                compare(shown.length, 0);
                return;
            }
            compare(shown.length, 1);
            compare(shown[0].name, data.name);
            compare(shown[0].title, data.title);
            compare(shown[0].type, data.type);
            // A later ping of the page's timer says nothing more.
            GamePageController.routesPingDone(true);
            compare(snackbars().length, 1);
        }

        function test_interface_selector_data() {
            return [
                { tag: "multi-internet off", multi: false, names: ["eth0", "wlan0"], automatic: false, shown: false },
                { tag: "automatic", multi: true, names: ["eth0", "wlan0"], automatic: true, shown: false },
                { tag: "no interface", multi: true, names: [], automatic: false, shown: false },
                { tag: "one interface", multi: true, names: ["eth0"], automatic: false, shown: true, enabled: false,
                  text: "eth0", heading: "Estimated ping (eth0)" },
                { tag: "two interfaces", multi: true, names: ["eth0", "wlan0"], automatic: false, shown: true, enabled: true,
                  text: "All", heading: "Estimated ping (All)" }
            ];
        }

        function test_interface_selector(data) {
            MultiInternetController.enableMultiInternet = data.multi;
            MultiInternetController.gamePageNetworkInterfacesModel.setNames(data.names);
            GamePageController.automaticFs = data.automatic;
            const panel = createTemporaryObject(diagramPanel, main);
            const row = child(panel, "interfaceSelectorRow");
            compare(row.visible, data.shown);
            if (!data.shown) {
                compare(panel.implicitHeight, 44 + 150);
                return;
            }
            compare(panel.implicitHeight, 104 + 150);
            const combo = child(panel, "comboBoxNetworkInterface");
            compare(combo.enabled, data.enabled);
            compare(child(panel, "currentSelectionText").text, data.text);
            compare(child(panel, "estimatedPingLabel").text, data.heading);
            verify(combo.width >= 154 && combo.width <= 284);
        }

        function test_choosing_an_interface_writes_its_row() {
            MultiInternetController.enableMultiInternet = true;
            MultiInternetController.gamePageNetworkInterfacesModel.setNames(["eth0", "wlan0"]);
            GamePageController.automaticFs = false;
            GamePageController.networkInterfaceListIndex = 2;
            GamePageController.calls = [];
            const panel = createTemporaryObject(diagramPanel, main);
            const combo = child(panel, "comboBoxNetworkInterface");
            compare(combo.currentIndex, 2);
            compare(combo.currentText, "wlan0");
            combo.activated(1);
            compare(GamePageController.networkInterfaceListIndex, 1);
            compare(GamePageController.calls, ["networkInterfaceListIndex=1"]);
            combo.activated(1);
            compare(GamePageController.calls, ["networkInterfaceListIndex=1"]);
        }

        function test_status_icon_tells_one_active_interface_data() {
            return [
                { tag: "one", active: 1, status: "inactive", title: "Multi internet inactive" },
                { tag: "two", active: 2, status: "active", title: "Multi internet enabled" },
                { tag: "none", active: 0, status: "active", title: "Multi internet enabled" }
            ];
        }

        function test_status_icon_tells_one_active_interface(data) {
            MultiInternetController.enableMultiInternet = true;
            MultiInternetController.numActiveInterfaces = data.active;
            MultiInternetController.gamePageNetworkInterfacesModel.setNames(["eth0", "wlan0"]);
            GamePageController.automaticFs = false;
            const panel = createTemporaryObject(diagramPanel, main);
            const image = child(panel, "multiInternetStatusImage");
            compare(image.multiInternetStatus, data.status);
            verify(String(image.source).endsWith("solid-globe-circle-" + data.status + ".svg"));
            compare(child(panel, "multiInternetToolTip").title, data.title);
        }
    }
}
