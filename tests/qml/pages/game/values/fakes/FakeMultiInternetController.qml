pragma Singleton
import QtQuick
import GamePageTest

// Multi-internet use and the diagram's interface choices.
QtObject {
    property bool enableMultiInternet: false
    property int numActiveInterfaces: 0
    property InterfacesModel gamePageNetworkInterfacesModel: InterfacesModel {}
}
