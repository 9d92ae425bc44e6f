import QtQuick
import velquor
import "../../tests/qml/pages/home/cards"

// The home bench's window content: the home suite's harness (the main window's names and fonts)
// with a loader for the page or card under measure and the page loader's 200 ms slide-in.
HomeHarness {
    id: main

    readonly property bool sliding: slide.running

    function controller(name) {
        switch (name) {
        case "AppController":
            return AppController;
        case "SysMonController":
            return SysMonController;
        case "ProfileController":
            return ProfileController;
        default:
            return null;
        }
    }

    function show(source, properties) {
        loader.setSource(source, properties);
        return loader.item;
    }

    function hide() {
        loader.source = "";
    }

    function slideIn() {
        slide.restart();
    }

    width: 1440
    height: 900

    Rectangle {
        anchors.fill: parent
        color: "#0B0C0F"
    }

    Loader {
        id: loader

        width: main.width
        height: main.height
    }

    NumberAnimation {
        id: slide

        target: loader
        property: "x"
        from: main.width
        to: 0
        duration: 200
        easing.type: Easing.OutCubic
    }
}
