pragma Singleton
import QtQuick

// Shows plain sources as they are; game icons keep the default picture.
QtObject {
    function load(source, icon) {
        if (icon && source.indexOf("image://appicon/") !== 0 && source !== "")
            icon.source = source;
    }
}
