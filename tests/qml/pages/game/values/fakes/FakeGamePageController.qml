pragma Singleton
import QtQuick
import GamePageTest

// The game page controller as the pages see it: plain properties the tests set, calls recorded
// in `calls` (with the order of route-count writes), and answers the tests choose.
QtObject {
    id: fake

    readonly property var defaults: ({
        appId: -1, appEnabled: false, appSessionTime: "", fsName: "", userLocation: "",
        lastEstimatedPing: 0, hasRoute: false, networkInterfaceListIndex: 0, routes: [],
        enableApplyRoutes: false, diagramVisible: false, showEmptyState: false, routeText: "",
        routeRegion: "", continentSet: false, worldwideSelectionAvailable: true,
        continentSelectionAvailable: true, regionSelectionAvailable: false,
        ipv6RoutesAvailable: true, proxifyLauncherAvailable: false, autoFsContinent: "",
        communityServerId: 0, automaticFs: true, serverUnavailable: false,
        availableFsRegions: [], communityServers: [], groupRegionsByContinent: false,
        preferIPv6Routes: false, preferLocalRoutes: false, proxifyLauncher: false,
        useSpecificGameServer: false, gameServers: [], selectedGameServerIndex: 0,
        downloadFromVelquorCDN: false, downloadFromVelquorCDNisAvailable: false,
        routesConfigurable: true, supportsTcp: true, supportsUdp: true,
        numTcpRoutesForTcp: 2, numUdpRoutesForTcp: 0, numTcpRoutesForUdp: 0, numUdpRoutesForUdp: 2,
        supportsOverlay: true, overlayEnabled: false,
        routesMeasuring: false, routesOptimizing: false,
        applyResult: true, applyAnswersLater: false, updatePingResult: true, pingRunning: true, availableContinents: ["EU", "NA"]
    })

    property int appId
    property bool appEnabled
    property string appSessionTime
    property string fsName
    property string userLocation
    property int lastEstimatedPing
    property bool hasRoute
    property int networkInterfaceListIndex
    property var routes: []
    property bool enableApplyRoutes
    property bool diagramVisible
    property bool showEmptyState
    property string routeText
    property string routeRegion
    property bool continentSet
    property bool worldwideSelectionAvailable
    property bool continentSelectionAvailable
    property bool regionSelectionAvailable
    property bool ipv6RoutesAvailable
    property bool proxifyLauncherAvailable
    property string autoFsContinent
    property int communityServerId
    property bool automaticFs
    property bool serverUnavailable
    property var availableFsRegions: []
    property var communityServers: []
    property bool groupRegionsByContinent
    property bool preferIPv6Routes
    property bool preferLocalRoutes
    property bool proxifyLauncher
    property bool useSpecificGameServer
    property var gameServers: []
    property int selectedGameServerIndex
    property bool downloadFromVelquorCDN
    property bool downloadFromVelquorCDNisAvailable
    property bool routesConfigurable
    property bool supportsTcp
    property bool supportsUdp
    property int numTcpRoutesForTcp
    property int numUdpRoutesForTcp
    property int numTcpRoutesForUdp
    property int numUdpRoutesForUdp
    readonly property int minTcpRoutesForTcp: 1
    readonly property int maxTcpRoutesForTcp: 4
    readonly property int minUdpRoutesForTcp: 0
    readonly property int maxUdpRoutesForTcp: 3
    readonly property int minTcpRoutesForUdp: 0
    readonly property int maxTcpRoutesForUdp: 3
    readonly property int minUdpRoutesForUdp: 1
    readonly property int maxUdpRoutesForUdp: 4
    property bool supportsOverlay
    property bool overlayEnabled
    property bool routesMeasuring
    property bool routesOptimizing
    property FsSelection fsSelectionController: FsSelection {}

    // What the next calls answer. An Apply taken (applyResult) ends at once, or, with
    // applyAnswersLater, measures its routes until the test calls finishApply().
    property bool applyResult
    property bool applyAnswersLater
    property bool updatePingResult
    // Whether a routes ping is under way after updateRoutesPing(); its end is the test's
    // routesPingDone(answered).
    property bool pingRunning
    property var availableContinents: []

    // Calls and writes in order: "applyRoutes()", "numTcpRoutesForUdp=3" ...
    property var calls: []
    property bool recording: false

    signal fsInfoLoaded()
    signal routesApplyFinished(bool applied, string reason)
    signal routesOptimized(bool found)
    signal routesOptimizationFailed(string reason)
    signal routesPingDone(bool answered)

    function reset() {
        fake.recording = false;
        for (const key in fake.defaults)
            fake[key] = fake.defaults[key];
        fake.fsSelectionController.load([]);
        fake.fsSelectionController.serversFilter = "";
        fake.fsSelectionController.selectedContinent = "";
        fake.calls = [];
        fake.recording = true;
    }

    function record(call) {
        if (fake.recording)
            fake.calls.push(call);
    }

    function applyRoutesRefusal() {
        return fake.applyResult ? "" : "The server you chose is not offered for this game: choose a server again.";
    }

    function applyRoutes() {
        fake.record("applyRoutes()");
        if (!fake.applyResult)
            return false;
        if (fake.applyAnswersLater)
            fake.routesMeasuring = true;
        else
            fake.routesApplyFinished(true, "");
        return true;
    }
    // Ends the Apply under way; `reason` as the controller gives it (empty by default).
    function finishApply(applied, reason) {
        fake.routesMeasuring = false;
        fake.routesApplyFinished(applied, reason === undefined ? "" : reason);
    }
    function cancelApplyRoutes() {
        fake.record("cancelApplyRoutes()");
        if (fake.routesMeasuring)
            fake.finishApply(false, "The Apply was called off.");
    }
    function toggleApp(enabled) { fake.record("toggleApp(" + enabled + ")"); fake.appEnabled = enabled && fake.hasRoute; }
    function optimizeRoutes() { fake.record("optimizeRoutes()"); fake.routesOptimizing = true; }
    // Ends the re-optimization under way: "found", "none" or "failed".
    function finishOptimization(end) {
        fake.routesOptimizing = false;
        if (end === "failed")
            fake.routesOptimizationFailed("The routing library is not ready to measure routes.");
        else
            fake.routesOptimized(end === "found");
    }
    function resetSettings() { fake.record("resetSettings()"); fake.fsInfoLoaded(); }
    function updateRoutesPing() { fake.record("updateRoutesPing()"); return fake.updatePingResult; }
    function routesPingRunning() { return fake.pingRunning; }
    function updateCommunityServersPing() { fake.record("updateCommunityServersPing()"); }
    function recheckIPv6Availability() { fake.record("recheckIPv6Availability()"); }
    function setSelectedStaticFs(id, updatePing) { fake.record("setSelectedStaticFs(" + id + "," + !!updatePing + ")"); }
    function setSelectedAutoFsRegion(id, updatePing) { fake.record("setSelectedAutoFsRegion(" + id + "," + !!updatePing + ")"); }
    function isContinentAvailable(code) { return fake.availableContinents.indexOf(code) >= 0; }

    onNumTcpRoutesForTcpChanged: fake.record("numTcpRoutesForTcp=" + fake.numTcpRoutesForTcp)
    onNumUdpRoutesForTcpChanged: fake.record("numUdpRoutesForTcp=" + fake.numUdpRoutesForTcp)
    onNumTcpRoutesForUdpChanged: fake.record("numTcpRoutesForUdp=" + fake.numTcpRoutesForUdp)
    onNumUdpRoutesForUdpChanged: fake.record("numUdpRoutesForUdp=" + fake.numUdpRoutesForUdp)
    onCommunityServerIdChanged: fake.record("communityServerId=" + fake.communityServerId)
    onAutomaticFsChanged: fake.record("automaticFs=" + fake.automaticFs)
    onAutoFsContinentChanged: fake.record("autoFsContinent=" + fake.autoFsContinent)
    onContinentSetChanged: fake.record("continentSet=" + fake.continentSet)
    onOverlayEnabledChanged: fake.record("overlayEnabled=" + fake.overlayEnabled)
    onProxifyLauncherChanged: fake.record("proxifyLauncher=" + fake.proxifyLauncher)
    onNetworkInterfaceListIndexChanged: fake.record("networkInterfaceListIndex=" + fake.networkInterfaceListIndex)

    Component.onCompleted: fake.reset()
}
