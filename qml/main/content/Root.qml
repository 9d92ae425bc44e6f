import QtQuick
import velquor

// The program's root: the main window, the overlay window over games and, in runs with
// "debug-banners", the in-app console. Start-up finds the windows by their object names.
Item {
    id: root

    readonly property alias mainWindow: main
    readonly property alias hudWindow: hud
    readonly property var consoleWindow: consoleLoader.item

    Main {
        id: main

        objectName: "main"
    }

    OverlayHud {
        id: hud

        objectName: "hud"
    }

    Loader {
        id: consoleLoader

        active: AppController.debugBanners()
        visible: active
        source: "ConsoleLog.qml"
    }

    Component.onCompleted: {
        if (!main.startsMinimized()) {
            main.show();
            return;
        }
        // A start in the tray needs a tray to hide in.
        main.ensureTray();
        if (!main.trayAvailable)
            main.show();
    }
}
