import QtQuick
import QtQuick.Controls.Basic
import velquor

// Horizontal strip of clickable legend entries, one per chart series, known only by position.
// A click checks or unchecks an entry and reports it through `toggled`. The entries live in a
// list model, so that adding one creates one entry: a chart that makes its series again adds
// them one after the other.
Rectangle {
    id: legend

    property var seriesColors: []
    readonly property int seriesCount: entries.count

    signal toggled(int seriesIndex, string seriesName, bool checked)

    function addSeries(seriesName) {
        legend.addEntries([seriesName]);
    }

    // Entries for several series in one insertion, which the row makes in one pass.
    function addEntries(seriesNames) {
        const actual = qsTr("Actual ping");
        entries.append(seriesNames.map(function (name) { return { "name": name, "checked": name === actual }; }));
    }

    // Makes the entries those of `seriesNames`, in their order, the actual ping's alone checked. The
    // entries there already take their new name and state in place and only the missing ones are
    // made: a chart that lists its lines again after a reload makes none of them anew.
    function setEntries(seriesNames) {
        const actual = qsTr("Actual ping");
        const kept = Math.min(entries.count, seriesNames.length);
        for (let i = 0; i < kept; ++i)
            entries.set(i, { "name": seriesNames[i], "checked": seriesNames[i] === actual });
        if (entries.count > seriesNames.length)
            entries.remove(seriesNames.length, entries.count - seriesNames.length);
        if (seriesNames.length > kept)
            legend.addEntries(seriesNames.slice(kept));
    }

    function removeAllSeries() {
        entries.clear();
    }

    ListModel {
        id: entries
    }

    color: "transparent"

    Flickable {
        id: horizontalScroll

        readonly property bool needsHorizontalScroll: horizontalScroll.contentWidth > horizontalScroll.width

        objectName: "horizontalScroll"
        anchors.fill: parent
        clip: true
        flickableDirection: Flickable.HorizontalFlick
        contentWidth: Math.max(legendRow.implicitWidth, horizontalScroll.width)

        ScrollBar.horizontal: CustomScrollBar {
            objectName: "legendScrollBar"
            policy: ScrollBar.AsNeeded
            visible: horizontalScroll.needsHorizontalScroll
        }

        Item {
            id: contentItem

            width: horizontalScroll.contentWidth
            height: parent.height

            Row {
                id: legendRow

                objectName: "legendRow"
                spacing: 10
                height: parent.height
                anchors.horizontalCenter: parent.horizontalCenter

                Repeater {
                    id: legendRepeater

                    model: entries

                    delegate: Rectangle {
                        id: rect

                        required property int index
                        required property string name
                        required property bool checked
                        readonly property int position: rect.index
                        property color markerColor: legend.seriesColors[rect.position] || "#000000"

                        objectName: "legendEntry"
                        radius: 4
                        border.width: 1
                        color: rect.checked ? "#191D24" : rectMousearea.containsMouse ? "#101215" : "transparent"
                        border.color: rect.checked ? "#191D24" : rectMousearea.containsMouse ? "#3A3F46" : "transparent"
                        implicitWidth: label.implicitWidth + marker.implicitWidth + 34
                        implicitHeight: label.implicitHeight + marker.implicitHeight + 10

                        Text {
                            id: label

                            objectName: "label"
                            text: rect.name
                            // Route lines are named after servers of the service: never markup.
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: 600
                            anchors.left: parent.left
                            anchors.leftMargin: 8
                            anchors.verticalCenter: parent.verticalCenter
                            color: rect.checked ? "#EBECED" : "#878D97"
                        }

                        Rectangle {
                            id: marker

                            objectName: "marker"
                            width: 8
                            height: 8
                            radius: 50
                            color: rect.markerColor
                            anchors.left: label.right
                            anchors.leftMargin: 10
                            anchors.verticalCenter: label.verticalCenter
                        }

                        MouseArea {
                            id: rectMousearea

                            anchors.fill: parent
                            hoverEnabled: true
                            cursorShape: Qt.PointingHandCursor
                            onClicked: {
                                const checked = !rect.checked;
                                entries.setProperty(rect.position, "checked", checked);
                                legend.toggled(rect.position, rect.name, checked);
                            }
                        }
                    }
                }
            }
        }
    }
}
