import QtQuick
import velquor

// A game's or application's icon: the built-in default shows at once, the icon controller sets
// the real one when the cache has it, and an address that fails to load falls back to the default.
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
    source: icon.defaulAppIcon

    onIconSourceChanged: {
        if (icon.componentLoaded)
            AppIconsController.load(icon.iconSource, icon);
        else
            icon.loadIconAfterComponentLoad = true;
    }

    onStatusChanged: {
        if (icon.status === Image.Error)
            icon.source = icon.defaulAppIcon;
    }

    Component.onCompleted: {
        icon.componentLoaded = true;
        if (icon.loadIconAfterComponentLoad)
            AppIconsController.load(icon.iconSource, icon);
    }
}
