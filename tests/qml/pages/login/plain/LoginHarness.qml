import QtQuick
import QtQuick.Window
import Velquor.Fonts

// What the login screens read from the main window, for suites without the shell: a test
// document's root is a LoginHarness with the id `main`, so that the screens reach these names
// through their scope; `pagesLoader` records the navigations.
Item {
    id: harness

    property real resizeAspectRatio: 1
    readonly property string fontAwesome: solid.name
    readonly property string fontAwesomeClassicRegular: regular.name
    property int radiusWindow: 20
    property bool overlay: false
    property bool isLogged: true
    property bool autoLoginEnabled: false
    property bool needsUpdate: false
    property string webSiteUrl: "https://www.velquor.test"
    property int systemMoves: 0
    property int minimizeCalls: 0
    property int closeCalls: 0
    property QtObject pagesLoader: QtObject {
        property var navigations: []

        function navigate(pageSource, pageName, data, popLast) {
            var list = navigations.slice();
            list.push({ pageSource: pageSource, pageName: pageName, data: data });
            navigations = list;
        }
    }

    function startSystemMove() {
        harness.systemMoves += 1;
    }

    function showMinimized() {
        harness.minimizeCalls += 1;
    }

    function close() {
        harness.closeCalls += 1;
    }

    width: 1440
    height: 810

    ShippedFont {
        id: solid

        source: "qrc:/qt/qml/Velquor/DesignTokens/fonts/fa-solid-900.ttf"
    }

    ShippedFont {
        id: regular

        source: "qrc:/qt/qml/velquor/content/assets/fonts/fa-regular-400.ttf"
    }
}
