import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The main window's busy cover with its status text. Loaded by its Loader in Main only when shown;
// it reads the window's ids by name.
BlurComponent {
    statusText: blurComponent.statusText
    statusProgress: blurComponent.statusProgress
    isCompleted: blurComponent.isCompleted
    z: LayersManager.coverZ
    Component.onCompleted: open()
    Component.onDestruction: close()
    onOpenedChanged: {
        if (connectionsMessage.isDialogUp())
            main.blur = true;
        else
            main.blur = opened;
    }
}
