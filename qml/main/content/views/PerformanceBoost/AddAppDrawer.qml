import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Qt.labs.platform as Platform
import Velquor.LayeringSystem
import velquor

// The drawer that adds programs to the RAM cleaner's allow list: ticked running processes, or
// program files picked in a file dialog or dropped onto it. "Add to allow list" adds the
// selection of the shown tab and closes the drawer. A path reaches the allow list exactly as the
// process list reports the running program's file, so that a cleanup recognises it.
Popup {
    id: addAppDrawer

    property bool isRunningProcessTab: true
    property var selectedFilePaths: []
    property ListModel selectedFilesModel: ListModel {}
    // Paths written with backslashes only (the systems whose paths use them).
    property bool backslashPaths: Qt.platform.os === "windows"

    function normalizePath(path) {
        return addAppDrawer.backslashPaths ? String(path).replace(/\\/g, "/") : String(path);
    }

    // The path in the system's own separators: every separator a backslash where the system
    // writes them so, unchanged elsewhere (where a backslash is a character of a name).
    function toBackslash(path) {
        const normalized = addAppDrawer.normalizePath(path);
        return addAppDrawer.backslashPaths ? normalized.replace(/\//g, "\\") : normalized;
    }

    function baseName(path) {
        const normalized = addAppDrawer.normalizePath(path);
        const slash = normalized.lastIndexOf("/");
        return slash >= 0 ? normalized.substring(slash + 1) : normalized;
    }

    function updateSelectedFilePaths() {
        const paths = [];
        for (let i = 0; i < addAppDrawer.selectedFilesModel.count; ++i)
            paths.push(addAppDrawer.selectedFilesModel.get(i).filePath);
        addAppDrawer.selectedFilePaths = paths;
    }

    // Lists the picked or dropped files; a file that is no program cannot be kept, and the
    // drawer says so once for the lot (a file already listed is simply there).
    function addFileUrls(urls) {
        let refused = false;
        for (const url of urls) {
            if (!addAppDrawer.addFileUrl(url) && RamOptimizer.allowListPath(String(url)) === "")
                refused = true;
        }
        if (refused) {
            Snackbar.show("perf-allow-list-not-a-program", Snackbar.warning, qsTr("Not a program"),
                          addAppDrawer.backslashPaths ? qsTr("Only .exe files can be added to the allow list.")
                                                      : qsTr("Only program files can be added to the allow list."));
        }
    }

    // Lists a picked or dropped file once; false when it is no program file or already listed.
    function addFileUrl(url) {
        const path = RamOptimizer.allowListPath(String(url));
        if (path === "" || addAppDrawer.selectedFilePaths.indexOf(path) >= 0)
            return false;
        addAppDrawer.selectedFilesModel.append({ "filePath": path });
        addAppDrawer.updateSelectedFilePaths();
        return true;
    }

    function addSelection() {
        const source = addAppDrawer.isRunningProcessTab ? ProcessPicker.getSelectedProcesses()
                                                        : addAppDrawer.selectedFilePaths;
        const paths = source.map(path => addAppDrawer.toBackslash(path));
        if (paths.length > 0) {
            TrackManager.track(TrackReasons.PC_BOOST_RAM_CLEANER_ALLOWLIST_APP_ADD,
                               { "app_source": addAppDrawer.isRunningProcessTab ? "running_process" : "browser_file" });
            const before = RamOptimizer.exceptions.length;
            RamOptimizer.addExceptions(paths);
            const added = RamOptimizer.exceptions.length - before;
            const refusal = RamOptimizer.writeRefusal();
            if (refusal) {
                Snackbar.show("perf-allow-list-updated", Snackbar.warning, qsTr("Allow list not updated"), refusal);
            } else if (added > 0) {
                Snackbar.show("perf-allow-list-updated", Snackbar.success, qsTr("Allow list updated!"),
                              qsTr("%1 %2 added in allow list.").arg(added).arg(added === 1 ? qsTr("App") : qsTr("Apps")));
            } else {
                Snackbar.show("perf-allow-list-updated", Snackbar.info, qsTr("Already in the allow list"),
                              paths.length === 1 ? qsTr("This app is already in the allow list.")
                                                 : qsTr("These apps are already in the allow list."));
            }
        }
        addAppDrawer.close();
    }

    width: 688
    height: main.height
    x: parent ? parent.width - addAppDrawer.width : 0
    y: parent ? parent.y - navbarLoader.height : 0
    leftPadding: 0
    rightPadding: 0
    // Escape closes a popup only while it has the focus.
    focus: true

    Component.onCompleted: {
        const ignoreList = [];
        for (const entry of RamOptimizer.exceptions)
            ignoreList.push(entry.path);
        ProcessPicker.startMonitor(ignoreList);
    }
    Component.onDestruction: ProcessPicker.stopMonitor()

    onClosed: {
        if (main.overlay !== undefined)
            main.overlay = false;
        addAppDrawer.selectedFilePaths = [];
        addAppDrawer.selectedFilesModel.clear();
        searchField.text = "";
    }

    enter: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: addAppDrawer.parent ? addAppDrawer.parent.width : 0
            to: addAppDrawer.parent ? addAppDrawer.parent.width - addAppDrawer.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    exit: Transition {
        NumberAnimation {
            properties: "x, opacity"
            from: addAppDrawer.parent ? addAppDrawer.parent.width - addAppDrawer.width : 0
            to: addAppDrawer.parent ? addAppDrawer.parent.width : 0
            duration: 100
            easing.type: Easing.InOutQuad
        }
    }

    // Opaque but along its rounded edges: what the drawer covers (the dimmed page and the cover
    // over it) is not drawn under it at each frame.
    background: RoundedFill {
        radius: 8
        color: "#111317"
    }

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 24
            Layout.bottomMargin: 24
            spacing: 24

            Text {
                Layout.preferredWidth: implicitWidth
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Add app")
                color: "#EBECED"
                font.family: "Ubuntu"
                font.pixelSize: 18
                font.weight: 500
            }

            Text {
                Layout.preferredWidth: implicitWidth
                Layout.alignment: Qt.AlignVCenter
                text: qsTr("Keep your essential apps untouched")
                color: "#878D97"
                font.family: "Ubuntu"
                font.pixelSize: 14
            }

            Item {}
        }

        RowLayout {
            id: drawerTabs

            // Made anew with the language: the tabs are made by count and each reads its entry,
            // so that no tab is remade while the row lays them out.
            readonly property var tabs: [
                { label: qsTr("Running process"), running: true, name: "runningProcessTab" },
                { label: qsTr("Browse file"), running: false, name: "browseFileTab" }
            ]

            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.minimumHeight: 42
            Layout.maximumHeight: 42
            spacing: 16

            Repeater {
                model: drawerTabs.tabs.length

                delegate: Button {
                    id: tabButton

                    required property int index
                    readonly property var modelData: drawerTabs.tabs[index]

                    objectName: tabButton.modelData.name
                    Layout.preferredWidth: tabLabel.implicitWidth + 32
                    Layout.fillHeight: true
                    onClicked: addAppDrawer.isRunningProcessTab = tabButton.modelData.running

                    background: Rectangle {
                        radius: 4
                        color: "#191D24"
                        border.color: "#22EB9C"
                        border.width: addAppDrawer.isRunningProcessTab === tabButton.modelData.running ? 1 : 0
                    }

                    contentItem: Text {
                        id: tabLabel

                        text: tabButton.modelData.label
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 500
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }

            Item {
                Layout.fillWidth: true
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: 24

            StackLayout {
                anchors.fill: parent
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                anchors.bottomMargin: 24
                currentIndex: addAppDrawer.isRunningProcessTab ? 0 : 1

                ColumnLayout {
                    spacing: 24

                    Rectangle {
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        radius: 8
                        color: "transparent"
                        border.width: 1
                        border.color: "#242933"

                        ColumnLayout {
                            anchors.fill: parent
                            anchors.margins: 24
                            spacing: 24

                            Text {
                                Layout.fillWidth: true
                                Layout.preferredHeight: implicitHeight
                                text: qsTr("Choose from active processes")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 500
                                elide: Text.ElideRight
                            }

                            VQSearchTextField {
                                id: searchField

                                objectName: "searchField"
                                Layout.fillWidth: true
                                Layout.preferredHeight: implicitHeight
                                placeholderText: qsTr("Search")
                                onTextChanged: ProcessPicker.filter = searchField.text
                            }

                            ListView {
                                id: processListView

                                objectName: "processListView"
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                Layout.rightMargin: -4
                                clip: true
                                spacing: 16
                                model: ProcessPicker.model

                                ScrollBar.vertical: CustomScrollBar {
                                    policy: ScrollBar.AlwaysOn
                                    horizontalPadding: 13
                                    background: null

                                    contentItem: Rectangle {
                                        implicitWidth: 8
                                        radius: 20
                                        color: flickableScrollHover.hovered ? "#878D97" : "#191D24"

                                        Behavior on color {
                                            ColorAnimation {
                                                duration: 150
                                            }
                                        }

                                        HoverHandler {
                                            id: flickableScrollHover

                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }
                                }

                                delegate: RowLayout {
                                    id: processDelegate

                                    required property int index
                                    required property bool checkState
                                    required property string decoration
                                    required property string name
                                    required property string process

                                    function toggle() {
                                        const model = processListView.model;
                                        model.setData(model.index(processDelegate.index, 0),
                                                      !processDelegate.checkState, Qt.CheckStateRole);
                                    }

                                    objectName: "processRow"
                                    width: processListView.width
                                    height: 18
                                    spacing: 8

                                    CheckBox {
                                        id: checkbox

                                        objectName: "processCheckBox"
                                        Layout.preferredWidth: 16
                                        Layout.preferredHeight: 16
                                        checked: processDelegate.checkState
                                        contentItem: null
                                        onClicked: processDelegate.toggle()

                                        indicator: Rectangle {
                                            anchors.centerIn: parent
                                            width: checkbox.Layout.preferredWidth
                                            height: checkbox.Layout.preferredHeight
                                            radius: 4
                                            color: checkbox.checked ? "#4EEFB5" : "transparent"
                                            border.width: 1
                                            border.color: checkbox.checked ? "#4EEFB5" : "#555c68"

                                            Text {
                                                anchors.centerIn: parent
                                                text: "\uf00c"
                                                font.family: main.fontAwesome
                                                font.pixelSize: 12
                                                color: "#000000"
                                                visible: checkbox.checked
                                            }
                                        }

                                        HoverHandler {
                                            cursorShape: Qt.PointingHandCursor
                                        }
                                    }

                                    Item {
                                        Layout.preferredWidth: 8
                                        Layout.preferredHeight: 1
                                    }

                                    Image {
                                        id: processIcon

                                        Layout.preferredWidth: 16
                                        Layout.preferredHeight: 16
                                        source: processDelegate.decoration
                                        sourceSize.width: 16
                                        sourceSize.height: 16

                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: processDelegate.toggle()
                                        }
                                    }

                                    Text {
                                        id: processNameText

                                        objectName: "processName"
                                        text: processDelegate.name
                                        textFormat: Text.PlainText
                                        color: "#EBECED"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        font.weight: 500

                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: processDelegate.toggle()
                                        }
                                    }

                                    Text {
                                        objectName: "processFile"
                                        Layout.fillWidth: true
                                        Layout.rightMargin: 16
                                        text: "(" + processDelegate.process + ")"
                                        textFormat: Text.PlainText
                                        color: "#878D97"
                                        font.family: "Ubuntu"
                                        font.pixelSize: 14
                                        elide: Text.ElideRight
                                        horizontalAlignment: Text.AlignLeft

                                        MouseArea {
                                            anchors.fill: parent
                                            cursorShape: Qt.PointingHandCursor
                                            onClicked: processDelegate.toggle()
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    spacing: 24

                    Rectangle {
                        id: dropZone

                        objectName: "dropZone"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        radius: 4
                        color: "transparent"
                        border.width: 1
                        border.color: "#232529"

                        function setHighlighted(highlighted) {
                            dropZone.color = highlighted ? "#191D24" : "transparent";
                            dropZone.border.color = highlighted ? "#22EB9C" : "#232529";
                        }

                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 16

                            Rectangle {
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                Layout.alignment: Qt.AlignHCenter
                                radius: 20
                                color: "#191D24"

                                Text {
                                    anchors.centerIn: parent
                                    text: "\ue494"
                                    font.family: main.fontAwesome
                                    font.pixelSize: 16
                                    color: "#EBECED"
                                }
                            }

                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                horizontalAlignment: Text.AlignHCenter
                                text: addAppDrawer.backslashPaths ? qsTr("Select an .exe file or drag & drop it here")
                                                                  : qsTr("Select a program file or drag & drop it here")
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 500
                            }

                            Button {
                                id: browseButton

                                objectName: "browseButton"
                                Layout.topMargin: 8
                                Layout.preferredWidth: browseButtonContent.implicitWidth + 28
                                Layout.preferredHeight: 40
                                Layout.alignment: Qt.AlignHCenter
                                onClicked: fileDialog.open()

                                background: Rectangle {
                                    radius: 4
                                    border.width: 1
                                    border.color: "#242933"
                                    color: browseButtonHoverHandler.hovered ? "#191D24" : "transparent"
                                }

                                contentItem: Text {
                                    id: browseButtonContent

                                    text: qsTr("Browse file")
                                    color: "#EBECED"
                                    font.family: "Ubuntu"
                                    font.pixelSize: 16
                                    font.weight: 500
                                    horizontalAlignment: Text.AlignHCenter
                                    verticalAlignment: Text.AlignVCenter
                                }

                                HoverHandler {
                                    id: browseButtonHoverHandler

                                    cursorShape: Qt.PointingHandCursor
                                }
                            }

                            // The platform's dialog: the system's own, else the toolkit's widget dialog.
                            Platform.FileDialog {
                                id: fileDialog

                                objectName: "fileDialog"
                                title: addAppDrawer.backslashPaths ? "Select an .exe file" : qsTr("Select a program file")
                                nameFilters: addAppDrawer.backslashPaths ? ["*.exe"] : []
                                onAccepted: addAppDrawer.addFileUrls([fileDialog.file])
                            }
                        }

                        DropArea {
                            id: dropArea

                            objectName: "dropArea"
                            anchors.fill: parent
                            keys: ["text/uri-list"]
                            onEntered: drag => {
                                if (!drag.hasUrls)
                                    return;
                                for (const url of drag.urls) {
                                    if (RamOptimizer.allowListPath(String(url)) !== "") {
                                        drag.accept(Qt.CopyAction);
                                        dropZone.setHighlighted(true);
                                        return;
                                    }
                                }
                            }
                            onExited: dropZone.setHighlighted(false)
                            onDropped: drop => {
                                dropZone.setHighlighted(false);
                                if (!drop.hasUrls)
                                    return;
                                addAppDrawer.addFileUrls(drop.urls);
                                drop.acceptProposedAction();
                            }
                        }
                    }

                    Rectangle {
                        objectName: "selectedFilesList"
                        Layout.fillWidth: true
                        Layout.preferredHeight: selectedFilesColumn.implicitHeight
                        color: "transparent"
                        visible: addAppDrawer.selectedFilesModel.count > 0

                        Column {
                            id: selectedFilesColumn

                            width: parent.width
                            spacing: 8

                            Repeater {
                                model: addAppDrawer.selectedFilesModel

                                delegate: Rectangle {
                                    id: fileCard

                                    required property int index
                                    required property string filePath

                                    objectName: "selectedFileCard"
                                    width: selectedFilesColumn.width
                                    height: 80
                                    radius: 6
                                    color: "transparent"
                                    border.width: 1
                                    border.color: "#232529"

                                    RowLayout {
                                        anchors.fill: parent
                                        anchors.margins: 16
                                        spacing: 16

                                        Image {
                                            Layout.preferredWidth: 16
                                            Layout.preferredHeight: 16
                                            fillMode: Image.PreserveAspectFit
                                            source: fileCard.filePath !== "" ? "image://icon/" + fileCard.filePath : ""
                                            sourceSize.width: 16
                                            sourceSize.height: 16
                                        }

                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            spacing: 4

                                            Label {
                                                objectName: "fileName"
                                                Layout.fillWidth: true
                                                text: addAppDrawer.baseName(fileCard.filePath)
                                                textFormat: Text.PlainText
                                                color: "#EBECED"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                font.weight: 500
                                                elide: Text.ElideRight
                                            }

                                            Label {
                                                id: filePathText

                                                objectName: "filePath"
                                                Layout.fillWidth: true
                                                text: fileCard.filePath
                                                textFormat: Text.PlainText
                                                color: "#878D97"
                                                font.family: "Ubuntu"
                                                font.pixelSize: 14
                                                elide: Text.ElideRight

                                                HoverHandler {
                                                    id: filePathHoverHandler

                                                    cursorShape: Qt.PointingHandCursor
                                                }

                                                VelquorToolTip {
                                                    objectName: "filePathTooltip"
                                                    title: Scripts.literalRichText(fileCard.filePath)
                                                    visible: filePathHoverHandler.hovered && filePathText.truncated
                                                }
                                            }
                                        }

                                        Rectangle {
                                            Layout.preferredWidth: 24
                                            Layout.preferredHeight: 24
                                            color: "transparent"

                                            Text {
                                                anchors.centerIn: parent
                                                text: "\uf1f8"
                                                font.family: main.fontAwesome
                                                font.pixelSize: 16
                                                color: removeButtonMouseArea.containsMouse ? "#EBECED" : "#878D97"
                                            }

                                            MouseArea {
                                                id: removeButtonMouseArea

                                                objectName: "removeButton"
                                                anchors.fill: parent
                                                hoverEnabled: true
                                                cursorShape: Qt.PointingHandCursor
                                                onClicked: {
                                                    addAppDrawer.selectedFilesModel.remove(fileCard.index);
                                                    addAppDrawer.updateSelectedFilePaths();
                                                }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Item {
                        Layout.fillHeight: true
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: 1
            color: "#242933"
        }

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: 76

            RowLayout {
                anchors.fill: parent
                anchors.topMargin: 16
                anchors.bottomMargin: 16
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 16

                Item {
                    Layout.fillWidth: true
                }

                Button {
                    id: cancelButton

                    objectName: "cancelButton"
                    Layout.preferredWidth: cancelButtonContent.implicitWidth + 28
                    Layout.preferredHeight: 44
                    onClicked: addAppDrawer.close()

                    background: Rectangle {
                        radius: 4
                        color: cancelButtonHoverHandler.hovered ? "#191D24" : "transparent"
                    }

                    contentItem: Text {
                        id: cancelButtonContent

                        text: qsTr("Cancel")
                        color: "#EBECED"
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    HoverHandler {
                        id: cancelButtonHoverHandler

                        cursorShape: Qt.PointingHandCursor
                    }
                }

                Button {
                    id: addButton

                    objectName: "addButton"
                    Layout.preferredWidth: addButtonContent.implicitWidth + 28
                    Layout.preferredHeight: 44
                    enabled: addAppDrawer.isRunningProcessTab ? ProcessPicker.numSelected > 0
                                                              : addAppDrawer.selectedFilePaths.length > 0
                    onClicked: addAppDrawer.addSelection()

                    background: Rectangle {
                        radius: 4
                        color: !addButton.enabled ? "#242933" : addButton.hovered ? "#EC4046" : "#F52929"
                    }

                    contentItem: Text {
                        id: addButtonContent

                        text: qsTr("Add to allow list")
                        color: addButton.enabled ? "#EBECED" : Qt.rgba(235 / 255, 236 / 255, 237 / 255, 0.4)
                        font.family: "Ubuntu"
                        font.pixelSize: 16
                        font.weight: 700
                        font.bold: true
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                    }

                    HoverHandler {
                        cursorShape: Qt.PointingHandCursor
                    }
                }
            }
        }
    }
}
