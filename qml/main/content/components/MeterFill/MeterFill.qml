import QtQuick

// A meter's fill over the track it is a child of: `fraction` (0 to 1) of the track's width, on
// whole pixels, from its left edge. A figure read every second (memory in use, a rate) moves by
// a pixel or less most of the time; the fill then takes the new width at once, so that the
// window draws one frame for it instead of every frame of a slide. A move of the figure by
// `slideFrom` pixels or more (a cleanup's freed memory, a download starting) slides over
// `duration`, and a move during a slide retargets it from where the fill stands. The track's own
// resizing (the window's, the layout's first pass) is followed at once.
Rectangle {
    id: fill

    property real fraction: 0
    property int duration: 400
    property int easingType: Easing.InOutQuad
    property real slideFrom: 4
    readonly property int targetWidth: parent
                                       ? Math.round(parent.width * Math.max(0, Math.min(fill.fraction, 1)))
                                       : 0
    readonly property alias sliding: slide.running

    // The track's width the fill last followed: a new width of the track is a resize.
    property real trackWidth: 0
    property bool placed: false

    anchors.left: parent ? parent.left : undefined
    onTargetWidthChanged: {
        if (!fill.placed)
            return;
        const track = fill.parent ? fill.parent.width : 0;
        const resized = track !== fill.trackWidth;
        fill.trackWidth = track;
        if (slide.running || (!resized && Math.abs(fill.targetWidth - fill.width) >= fill.slideFrom)) {
            slide.to = fill.targetWidth;
            slide.restart();
        } else {
            fill.width = fill.targetWidth;
        }
    }
    Component.onCompleted: {
        fill.trackWidth = fill.parent ? fill.parent.width : 0;
        fill.width = fill.targetWidth;
        fill.placed = true;
    }

    NumberAnimation {
        id: slide

        target: fill
        property: "width"
        duration: fill.duration
        easing.type: fill.easingType
    }
}
