import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Basic
import QtQuick.Layouts
import QtQuick.Window
import Velquor.LayeringSystem
import velquor

// The cover the main window shows while the network map runs after the login. Loaded by its Loader
// in Main once the pages show.
LoadingScreen {
    isLogin: false
}
