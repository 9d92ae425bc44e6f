import QtQuick
import Velquor.Widgets

// The notice under the navigation bar while routing's start waits for the user: the system asks
// for an administrator's password to start the helper, and says where. The window stays usable
// meanwhile; the notice goes when the start goes on or ends.
VQInlineMessage {
    required property string waitingFor

    type: VQInlineMessage.Type.Warning
    title: qsTr("Password needed")
    description: waitingFor
}
