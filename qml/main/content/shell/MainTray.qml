import QtQuick
import Qt.labs.platform as Platform
import velquor

// The tray icon with its menu. Loaded by its Loader in Main once the window has shown its first
// frame, or at once where the window needs it earlier (a start in the tray); it reads the
// window's ids by name. Its texts keep the translation context of the window they belong to.
Platform.SystemTrayIcon {
    // Shown once complete and given its icon: the icon is read only then, and a tray icon shown
    // without one is refused.
    visible: false
    tooltip: "Velquor"

    menu: Platform.Menu {
        Platform.MenuItem {
            text: qsTranslate("Main", "Restore Window")
            onTriggered: main.show()
        }
        Platform.MenuItem {
            text: qsTranslate("Main", "Quit")
            onTriggered: {
                main.show();
                main.requestClose(false);
            }
        }
    }

    Component.onCompleted: {
        icon.source = "qrc:/qt/qml/velquor/content/assets/images/icons/logo.svg";
        visible = true;
    }

    onActivated: function (reason) {
        if (reason === Platform.SystemTrayIcon.DoubleClick)
            main.show();
    }

    onMessageClicked: {
        main.show();
        main.raise();
        main.requestActivate();
        if (fullscreenModalStackLoader.item && fullscreenModalStackLoader.item.currentItem)
            return;
        if (navbarLoader.item)
            navbarLoader.item.openInboxPopup();
    }
}
