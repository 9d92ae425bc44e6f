import QtQuick
import velquor
import "../../tests/qml/pages/home/cards"

// The home bench's window content, of the program's window size: the home suite's harness (the
// main window's names and fonts) with a loader for the page or card under measure, which the
// bench moves across the window as the page loader slides a new page in.
HomeHarness {
    id: main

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

    function place(x) {
        loader.x = x;
    }

    width: 1440
    height: 810

    Rectangle {
        anchors.fill: parent
        color: "#0B0C0F"
    }

    Loader {
        id: loader

        width: main.width
        height: main.height
    }
}
