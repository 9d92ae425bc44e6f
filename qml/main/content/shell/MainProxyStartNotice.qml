import QtQuick
import QtQuick.Layouts
import Velquor.Widgets

// The notice under the navigation bar while routing's start, or the setting again of the network
// priority order, waits for the user: the system asks for an administrator's password to start
// the helper, and says where. The window stays usable meanwhile; "Call off" ends that wait (and
// the system's question with it, where nothing else waits for the helper). The notice goes when
// the wait goes on or ends.
RowLayout {
    id: notice

    required property string waitingFor
    readonly property alias title: message.title
    readonly property alias description: message.description

    signal callOff()

    spacing: 12

    VQInlineMessage {
        id: message

        objectName: "proxyStartMessage"
        type: VQInlineMessage.Type.Warning
        title: qsTr("Password needed")
        description: notice.waitingFor
        Layout.fillWidth: true
    }

    VQButtonOutlined {
        objectName: "proxyStartCallOff"
        text: qsTr("Call off")
        Layout.alignment: Qt.AlignVCenter
        onClicked: notice.callOff()
    }
}
