import QtQuick
import QtTest
import velquor
import GamePageTest

// The advanced route settings: the route-count stepper, the pair rule that keeps a traffic
// kind's counts at 4 or fewer, the single-route warnings and the option rows.
GamePageHarness {
    id: main

    property var stepperChanges: 0

    Component {
        id: stepper

        ComboboxRoutes {
            minRoutes: 0
            maxRoutes: 3
            onCountRoutesChanged: main.stepperChanges += 1
        }
    }

    Component {
        id: popupComponent

        AdvancedConfigurationPopUp {}
    }

    function part(item, name) {
        const found = main.find(item, name);
        testCase.verify(found, "no " + name);
        return found;
    }

    function openPopup() {
        const popup = testCase.createTemporaryObject(popupComponent, main);
        popup.openClosePopUp();
        testCase.tryCompare(popup, "opened", true);
        testCase.waitForItemPolished(main.find(popup, "contentLayout"));
        GamePageController.calls = [];
        return popup;
    }

    function counts(popup) {
        return [part(popup, "tcpRoutesForUdp").countRoutes, part(popup, "udpRoutesForUdp").countRoutes,
                part(popup, "tcpRoutesForTcp").countRoutes, part(popup, "udpRoutesForTcp").countRoutes];
    }

    TestCase {
        id: testCase

        name: "AdvancedSettings"
        when: windowShown

        function init() {
            mouseMove(main, main.width - 1, main.height - 1);
            main.resetWindow();
            GamePageController.reset();
            main.stepperChanges = 0;
        }

        function test_stepper_moves_one_step_within_its_bounds_data() {
            return [
                { tag: "up", count: 1, min: 0, max: 3, arrow: "upArea", after: 2, changes: 1 },
                { tag: "up at the top", count: 3, min: 0, max: 3, arrow: "upArea", after: 3, changes: 0 },
                { tag: "down", count: 1, min: 0, max: 3, arrow: "downArea", after: 0, changes: 1 },
                { tag: "down at the bottom", count: 1, min: 1, max: 4, arrow: "downArea", after: 1, changes: 0 },
                { tag: "one value only", count: 2, min: 2, max: 2, arrow: "upArea", after: 2, changes: 0 },
                { tag: "above the range steps down", count: 6, min: 1, max: 4, arrow: "downArea", after: 5, changes: 1 },
                { tag: "below the range steps up", count: 0, min: 1, max: 4, arrow: "upArea", after: 1, changes: 1 }
            ];
        }

        function test_stepper_moves_one_step_within_its_bounds(data) {
            const item = createTemporaryObject(stepper, main, { countRoutes: data.count, minRoutes: data.min, maxRoutes: data.max });
            main.stepperChanges = 0;
            mouseClick(part(item, data.arrow));
            compare(item.countRoutes, data.after);
            compare(main.stepperChanges, data.changes);
            compare(part(item, "valueText").text, String(data.after));
        }

        function test_stepper_help_names_its_protocol_data() {
            return [
                { tag: "TCP", tcp: true, title: "TCP Protocol" },
                { tag: "UDP", tcp: false, title: "UDP Protocol" }
            ];
        }

        function test_stepper_help_names_its_protocol(data) {
            const item = createTemporaryObject(stepper, main, { isTCP: data.tcp });
            compare(part(item, "routesHelp").tooltip, data.title);
        }

        function test_stepper_scales_with_a_floor_data() {
            return [
                { tag: "full", ratio: 1, caption: 14, help: 14, up: 8, down: 8 },
                { tag: "compact", ratio: 0.75, caption: 11, help: 12, up: 6, down: 6 }
            ];
        }

        function test_stepper_scales_with_a_floor(data) {
            main.resizeAspectRatio = data.ratio;
            const item = createTemporaryObject(stepper, main);
            compare(part(item, "routesLabel").font.pixelSize, data.caption);
            compare(part(item, "routesHelp").font.pixelSize, data.help);
            compare(part(item, "upArrow").font.pixelSize, data.up);
            compare(part(item, "downArrow").font.pixelSize, data.down);
        }

        function test_an_arrow_ends_the_stepper_following_the_controller() {
            const item = createTemporaryObject(stepper, main, { countRoutes: Qt.binding(() => GamePageController.numTcpRoutesForUdp) });
            GamePageController.numTcpRoutesForUdp = 1;
            compare(item.countRoutes, 1);
            mouseClick(part(item, "upArea"));
            compare(item.countRoutes, 2);
            GamePageController.numTcpRoutesForUdp = 0;
            compare(item.countRoutes, 2);
        }

        // Each case: the pair's counts before, the click, the counts after and what the controller
        // received, in order.
        function test_a_pair_never_exceeds_four_routes_data() {
            return [
                { tag: "UDP traffic: TCP 2 to 3 with UDP 2", pair: "udp", before: [2, 2], click: ["tcpRoutesForUdp", "upArea"],
                  after: [3, 1], writes: ["numUdpRoutesForUdp=1", "numTcpRoutesForUdp=3"] },
                { tag: "UDP traffic: UDP 3 to 4 with TCP 1", pair: "udp", before: [1, 3], click: ["udpRoutesForUdp", "upArea"],
                  after: [0, 4], writes: ["numTcpRoutesForUdp=0", "numUdpRoutesForUdp=4"] },
                { tag: "UDP traffic: lowering keeps the other", pair: "udp", before: [1, 1], click: ["udpRoutesForUdp", "downArea"],
                  after: [1, 1], writes: [] },
                { tag: "UDP traffic: lowering to one route", pair: "udp", before: [1, 2], click: ["udpRoutesForUdp", "downArea"],
                  after: [1, 1], writes: ["numUdpRoutesForUdp=1"] },
                { tag: "TCP traffic: TCP 3 to 4 with UDP 1", pair: "tcp", before: [3, 1], click: ["tcpRoutesForTcp", "upArea"],
                  after: [4, 0], writes: ["numUdpRoutesForTcp=0", "numTcpRoutesForTcp=4"] },
                { tag: "TCP traffic: UDP 2 to 3 with TCP 2", pair: "tcp", before: [2, 2], click: ["udpRoutesForTcp", "upArea"],
                  after: [1, 3], writes: ["numTcpRoutesForTcp=1", "numUdpRoutesForTcp=3"] },
                { tag: "TCP traffic: at the maximum", pair: "tcp", before: [1, 3], click: ["udpRoutesForTcp", "upArea"],
                  after: [1, 3], writes: [] }
            ];
        }

        function test_a_pair_never_exceeds_four_routes(data) {
            if (data.pair === "udp") {
                GamePageController.numTcpRoutesForUdp = data.before[0];
                GamePageController.numUdpRoutesForUdp = data.before[1];
            } else {
                GamePageController.numTcpRoutesForTcp = data.before[0];
                GamePageController.numUdpRoutesForTcp = data.before[1];
            }
            const popup = openPopup();
            mouseClick(part(part(popup, data.click[0]), data.click[1]));
            const shown = counts(popup);
            compare(data.pair === "udp" ? shown.slice(0, 2) : shown.slice(2, 4), data.after);
            compare(GamePageController.calls, data.writes);
        }

        function test_single_route_warnings_data() {
            return [
                { tag: "TCP traffic on one route", udp: [0, 2], tcp: [1, 0], udpWarning: false, tcpWarning: true },
                { tag: "UDP traffic on one route", udp: [0, 1], tcp: [2, 0], udpWarning: true, tcpWarning: false },
                { tag: "two routes each", udp: [1, 1], tcp: [1, 1], udpWarning: false, tcpWarning: false },
                { tag: "one route each", udp: [0, 1], tcp: [1, 0], udpWarning: true, tcpWarning: true }
            ];
        }

        function test_single_route_warnings(data) {
            GamePageController.numTcpRoutesForUdp = data.udp[0];
            GamePageController.numUdpRoutesForUdp = data.udp[1];
            GamePageController.numTcpRoutesForTcp = data.tcp[0];
            GamePageController.numUdpRoutesForTcp = data.tcp[1];
            const popup = openPopup();
            compare(part(popup, "rectangleWarningOneUDPRoute").visible, data.udpWarning);
            compare(part(popup, "rectangleWarningOneTCPRoute").visible, data.tcpWarning);
            const udpBorder = data.udpWarning ? "#946b18" : "#00000000";
            const tcpBorder = data.tcpWarning ? "#946b18" : "#00000000";
            compare(String(part(part(popup, "tcpRoutesForUdp"), "box").border.color), udpBorder);
            compare(String(part(part(popup, "udpRoutesForUdp"), "box").border.color), udpBorder);
            compare(String(part(part(popup, "tcpRoutesForTcp"), "box").border.color), tcpBorder);
            compare(String(part(part(popup, "udpRoutesForTcp"), "box").border.color), tcpBorder);
            if (data.tcpWarning) {
                mouseClick(part(part(popup, "udpRoutesForTcp"), "upArea"));
                verify(!part(popup, "rectangleWarningOneTCPRoute").visible);
                compare(part(popup, "rectangleWarningOneUDPRoute").visible, data.udpWarning);
            }
        }

        function test_reset_takes_the_controllers_counts_again() {
            GamePageController.numTcpRoutesForUdp = 2;
            GamePageController.numUdpRoutesForUdp = 2;
            const popup = openPopup();
            mouseClick(part(part(popup, "tcpRoutesForUdp"), "upArea"));
            compare(counts(popup).slice(0, 2), [3, 1]);
            // The controller went back to 2 and 2 (a settings reset): the steppers keep showing
            // their own counts until they are reset.
            GamePageController.numTcpRoutesForUdp = 2;
            GamePageController.numUdpRoutesForUdp = 2;
            compare(counts(popup).slice(0, 2), [3, 1]);
            GamePageController.calls = [];
            popup.resetComboBoxValues();
            // UDP 2 first makes the pair 5, which lowers TCP to 2 at once; TCP's own reset then
            // changes nothing.
            compare(counts(popup), [2, 2, 2, 0]);
            compare(GamePageController.calls, []);
        }

        function test_sections_follow_what_the_game_allows_data() {
            return [
                { tag: "both", configurable: true, tcp: true, udp: true, tcpShown: true, udpShown: true },
                { tag: "no UDP traffic", configurable: true, tcp: true, udp: false, tcpShown: true, udpShown: false },
                { tag: "not configurable", configurable: false, tcp: true, udp: true, tcpShown: false, udpShown: false }
            ];
        }

        function test_sections_follow_what_the_game_allows(data) {
            GamePageController.routesConfigurable = data.configurable;
            GamePageController.supportsTcp = data.tcp;
            GamePageController.supportsUdp = data.udp;
            GamePageController.numTcpRoutesForTcp = 1;
            GamePageController.numUdpRoutesForTcp = 0;
            const popup = openPopup();
            compare(part(popup, "comboboxesUDP").visible, data.udpShown);
            compare(part(popup, "udpSectionTitle").visible, data.udpShown);
            compare(part(popup, "comboboxesTCP").visible, data.tcpShown);
            compare(part(popup, "tcpSectionTitle").visible, data.tcpShown);
            compare(part(popup, "rectangleWarningOneTCPRoute").visible, data.tcpShown);
            // Each section says in plain words what it sets: the routes through the bridges.
            compare(part(popup, "udpSectionTitle").text, "Routes through bridges");
            compare(part(popup, "tcpSectionTitle").text, "Routes through bridges");
        }

        function test_option_rows_data() {
            return [
                { tag: "everything", ipv6: true, cdn: true, servers: ["EU1 (Frankfurt)"], rows: [true, true, true, true] },
                { tag: "no IPv6", ipv6: false, cdn: false, servers: [], rows: [true, false, false, false] },
                { tag: "game servers only", ipv6: true, cdn: false, servers: ["EU1 (Frankfurt)", "US1 (Dallas)"],
                  rows: [true, true, false, true] }
            ];
        }

        function test_option_rows(data) {
            GamePageController.ipv6RoutesAvailable = data.ipv6;
            GamePageController.downloadFromVelquorCDNisAvailable = data.cdn;
            GamePageController.gameServers = data.servers;
            const popup = openPopup();
            compare(part(popup, "option_preferLocalRoutes").visible, data.rows[0]);
            compare(part(popup, "option_preferIPv6Routes").visible, data.rows[1]);
            compare(part(popup, "cdnRow").visible, data.rows[2]);
            if (data.rows[2])
                compare(part(popup, "cdnRow").height, 40);
            compare(part(popup, "specificServerRow").visible, data.rows[3]);
            compare(part(popup, "comboboxSpecificServer").visible, data.rows[3]);
        }

        function test_switches_write_the_controller() {
            GamePageController.gameServers = ["EU1 (Frankfurt)", "US1 (Dallas)"];
            GamePageController.downloadFromVelquorCDNisAvailable = true;
            const popup = openPopup();
            mouseClick(part(part(popup, "option_preferLocalRoutes"), "switch"));
            verify(GamePageController.preferLocalRoutes);
            mouseClick(part(popup, "cdnSwitch"));
            verify(GamePageController.downloadFromVelquorCDN);
            const servers = part(popup, "comboboxSpecificServer");
            verify(!servers.enabled);
            mouseClick(part(popup, "specificServerToggle"));
            verify(GamePageController.useSpecificGameServer);
            verify(servers.enabled);
            servers.currentIndex = 1;
            compare(GamePageController.selectedGameServerIndex, 1);
            // A change from elsewhere shows at once.
            GamePageController.preferLocalRoutes = false;
            verify(!part(part(popup, "option_preferLocalRoutes"), "switch").checked);
        }

        function test_open_close_and_size_data() {
            return [
                { tag: "full", ratio: 1, width: 360 },
                { tag: "compact", ratio: 0.75, width: 270 }
            ];
        }

        function test_open_close_and_size(data) {
            main.resizeAspectRatio = data.ratio;
            const popup = createTemporaryObject(popupComponent, main);
            popup.openClosePopUp();
            tryCompare(popup, "opened", true);
            compare(popup.width, data.width);
            fuzzyCompare(popup.height, part(popup, "contentLayout").height + 30 * data.ratio, 0.01);
            popup.openClosePopUp();
            tryCompare(popup, "opened", false);
        }
    }
}
