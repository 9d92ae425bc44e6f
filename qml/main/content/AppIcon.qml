import QtQuick
import velquor

// A game's or application's icon: the icon controller sets the real one at once when the cache
// has it, the built-in default shows until then, and an address that fails to load falls back to
// the default.
Image {
    id: icon

    required property string iconSource
    readonly property string defaulAppIcon: "qrc:/qt/qml/velquor/content/assets/images/default-game-icon.png"
    property bool componentLoaded: false
    property bool loadIconAfterComponentLoad: false

    width: 92
    fillMode: Image.PreserveAspectFit
    sourceSize.width: icon.width
    sourceSize.height: icon.width

    // A new app icon that the cache does not have yet shows the default until its download ends,
    // not the icon of the source before (a tile that the library's grid takes for another game).
    onIconSourceChanged: {
        if (!icon.componentLoaded) {
            icon.loadIconAfterComponentLoad = true;
            return;
        }
        AppIconsController.load(icon.iconSource, icon);
        if (icon.iconSource.startsWith("image://appicon/") && String(icon.source) !== icon.iconSource)
            icon.source = icon.defaulAppIcon;
    }

    onStatusChanged: {
        if (icon.status === Image.Error)
            icon.source = icon.defaulAppIcon;
    }

    // The default is read only for an icon that the controller does not set at once: a grid of
    // icons from the cache would load each picture twice.
    Component.onCompleted: {
        icon.componentLoaded = true;
        if (icon.loadIconAfterComponentLoad)
            AppIconsController.load(icon.iconSource, icon);
        if (String(icon.source) === "")
            icon.source = icon.defaulAppIcon;
    }
}
