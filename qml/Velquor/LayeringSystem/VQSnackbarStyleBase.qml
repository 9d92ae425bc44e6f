import QtQuick
import Velquor.LayeringSystem

// The contract between the snackbar layer and a snackbar's visual: slide in and out, the closing
// flag, close requests and a cache of entry values that outlives the entry.
Item {
    id: root

    required property VQSnackbarEntry entry
    readonly property bool closing: priv.closing

    signal closeRequested(var response)
    signal enterFinished
    signal exitFinished

    function close(response) {
        closeRequested(response === null || response === undefined ? ({}) : response)
    }

    // Derived styles read entry values only through here, so they keep showing the last values
    // after the entry object is destroyed.
    function getEntryProperty(name) {
        if (entry) {
            const value = entry[name]
            priv.cache[name] = value
            return value
        }
        return priv.cache[name]
    }

    function resetTimer() {
        setClosingFlag(false)
    }

    function setClosingFlag(value) {
        if (priv.closing !== value)
            priv.closing = value
    }

    function startEnter() {
        setClosingFlag(false)
        slide.y = 100
        enterAnim.start()
    }

    function startExit() {
        setClosingFlag(true)
        enterAnim.stop()
        exitAnim.from = slide.y
        exitAnim.start()
    }

    anchors.bottom: parent ? parent.bottom : undefined
    anchors.right: parent ? parent.right : undefined
    anchors.margins: 24

    transform: Translate {
        id: slide
    }

    QtObject {
        id: priv

        property bool closing: false
        property var cache: ({})
    }

    NumberAnimation {
        id: enterAnim

        objectName: "enterAnim"
        target: slide
        property: "y"
        from: 100
        to: 0
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: root.enterFinished()
    }

    NumberAnimation {
        id: exitAnim

        objectName: "exitAnim"
        target: slide
        property: "y"
        from: 0
        to: 100
        duration: 300
        easing.type: Easing.OutCubic
        onFinished: root.exitFinished()
    }

    MouseArea {
        objectName: "bodyMouseArea"
        anchors.fill: parent
        onClicked: {
            if (root.entry)
                root.entry.bodyClickHandler()
            else
                root.close({})
        }
    }
}
