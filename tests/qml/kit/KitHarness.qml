import QtQuick
import Velquor.Fonts

// What the kit reads from the application window, until the shell lands: a test document's root
// is a KitHarness with the id `main`, so that components reach these names through their scope.
Item {
    id: harness

    property real resizeAspectRatio: 1
    property real resizeAspectRatioDiagram: 1
    readonly property string fontAwesome: awesome.name
    readonly property string fontAwesomeCustomVelquor: custom.name
    property bool overlay: false
    property bool blur: false
    property bool isToastAutoHideVisible: false
    property bool isAnyServerUnavailable: false
    property bool isTutorialRunning: false
    property int visibility: Window.Windowed
    property int minimizeCalls: 0
    property int closeCalls: 0
    // Calls in order, so that tests can check what happened first.
    property var calls: []

    function showMinimized() {
        harness.minimizeCalls += 1;
        harness.calls.push("showMinimized");
    }

    function close() {
        harness.closeCalls += 1;
        harness.calls.push("close");
    }

    width: 1000
    height: 700

    ShippedFont {
        id: awesome

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }

    ShippedFont {
        id: custom

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/Velquor Icons-Regular-400.otf"
    }
}
