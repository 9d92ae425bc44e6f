import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The home page's "For you" card: the service's banners that match the user's audience (or a
// built-in list when the service has none), one picture a page, with arrows, a page counter and
// the banner's button on a footer bar. Pages advance by themselves; a picture that fails twice
// takes its page out until the next rebuild.
Item {
    id: root

    property var bannersData: ({})
    property var currentBanner: null
    readonly property var bannerLocale: HomeCards.bannerLocale(root.currentRecord ? root.currentRecord.available_locales : undefined,
                                                               root.localeName)
    readonly property string localeName: AppController.applicationLanguage
    property bool isBannerLoading: false
    readonly property int isDataEmpty: filteredCarouselModel.count === 0 ? 1 : 0
    property bool isErrorMode: false
    // How long a page stays before the next one shows, and the clock of the audience rules
    // (milliseconds since the epoch); properties so that tests can shorten and fix them.
    property int autoSwipeInterval: 5000
    property var now: function () { return Date.now(); }

    readonly property var currentRecord: root.currentBanner ? root.bannersData[root.currentBanner.slug] : undefined
    readonly property real ratio: main.resizeAspectRatio
    property bool hoverPaused: false
    // Set by the page while it is covered: pages stay where they are until the cover goes.
    property bool paused: false
    property int rowKeys: 0

    function audienceContext() {
        return {
            isAffiliate: ProfileController.affiliateId !== "0",
            country: ProfileController.country,
            onboardingDone: OnBoardingController.isOnboardingCompleted,
            plan: ProfileController.plan,
            previousPlan: ProfileController.previousPlan,
            billingCycle: ProfileController.billingCycle,
            productType: ProfileController.productType,
            nowTimestamp: Math.floor(root.now() / 1000)
        };
    }

    function updateModel() {
        root.isBannerLoading = true;
        var devMode = LoginController.isDevMode();
        filteredCarouselModel.clear();
        root.bannersData = {};
        root.currentBanner = null;
        var context = root.audienceContext();
        var list = HomeCards.bannerList(AppController.remoteBannersJson, _internal.banners, devMode,
                                        function (metadata) { return VisibilityUtils.isVisible(metadata, context); });
        if (list.info !== "")
            console.info(list.info);
        if (list.error !== "")
            console.error(list.error);
        for (var i = 0; i < list.rows.length; ++i)
            filteredCarouselModel.append({ slug: list.rows[i].slug, rowKey: ++root.rowKeys });
        root.bannersData = list.bySlug;
        root.isBannerLoading = false;
        if (!main.userClosedBanner)
            main.bannerCarouselVisible = filteredCarouselModel.count > 0;
        if (filteredCarouselModel.count > 0) {
            swipeView.currentIndex = 0;
            root.currentBanner = root.rowAt(0);
        }
    }

    function rowAt(index) {
        if (index < 0 || index >= filteredCarouselModel.count)
            return null;
        var row = filteredCarouselModel.get(index);
        return { slug: row.slug, rowKey: row.rowKey };
    }

    // The picture of the page showing banner `slug`, with the interface's locale or, after one
    // failure, "en_US"; empty when the banner names no address the picture cache may be asked for.
    function pictureOf(slug, retried) {
        var record = root.bannersData[slug];
        var locale = retried ? "en_US" : root.bannerLocale;
        return HomeCards.cachedPicture(HomeCards.bannerContent(record, locale).body_image_url);
    }

    // The heading a built-in banner's page writes over its picture; empty for the service's.
    function headingOf(slug) {
        var record = root.bannersData[slug];
        return HomeCards.isObject(record) ? HomeCards.text(record.local_heading) : "";
    }

    function removeRow(rowKey) {
        for (var i = 0; i < filteredCarouselModel.count; ++i) {
            if (filteredCarouselModel.get(i).rowKey === rowKey) {
                filteredCarouselModel.remove(i);
                break;
            }
        }
        root.currentBanner = root.rowAt(swipeView.currentIndex);
    }

    function actionClicked() {
        var record = root.currentRecord;
        if (!HomeCards.isObject(record))
            return;
        TrackManager.track(TrackReasons.HOME_BANNER_CLICKED, {
            "rcm_content_slug": String(record.slug),
            "rcm_content_id": record.id === undefined || record.id === null ? "" : String(record.id),
            "rcm_section_slug": "banner-home"
        });
        Scripts.handleUserMessagesAction(record.primary_button_action);
    }

    function previous() {
        if (swipeView.currentIndex > 0 && indicator.isEnabled) {
            swipeView.currentIndex = swipeView.currentIndex - 1;
            autoSwipeTimer.restart();
        }
    }

    function next() {
        if (swipeView.currentIndex < swipeView.count - 1 && indicator.isEnabled) {
            swipeView.currentIndex = swipeView.currentIndex + 1;
            autoSwipeTimer.restart();
        }
    }

    Component.onCompleted: root.updateModel()

    Connections {
        target: AppController

        function onRemoteBannersJsonChanged() {
            root.updateModel();
        }
    }

    QtObject {
        id: _internal

        onBannersChanged: root.updateModel()

        readonly property string images: "qrc:/qt/qml/velquor/content/assets/images/banners/"
        // Shown when the service has no banner for the user. A change of language retranslates
        // them, and the carousel takes them anew at once.
        readonly property var banners: [
            {
                slug: "local-guided-tour",
                id: "local-1",
                // The built-in pictures leave their heading to the page, in the interface's
                // language; the service's pictures carry their own.
                local_heading: qsTr("Your first optimized match starts here"),
                available_locales: {
                    "en_US": { primary_action_text: qsTr("Start the tour"), body_image_url: _internal.images + "guided-tour.png" }
                },
                default_locale: { primary_action_text: qsTr("Start the tour"), body_image_url: _internal.images + "guided-tour.png" },
                primary_button_action: { type: "start_tutorial", tutorial: "main" }
            },
            {
                slug: "local-network-analyzer",
                id: "local-2",
                local_heading: qsTr("Find what slows your connection down"),
                available_locales: {
                    "en_US": { primary_action_text: qsTr("Analyze my network"), body_image_url: _internal.images + "network-analyzer.png" }
                },
                default_locale: { primary_action_text: qsTr("Analyze my network"), body_image_url: _internal.images + "network-analyzer.png" },
                primary_button_action: { type: "switch_page", page: "Diagnostics" }
            }
        ]
    }

    ListModel {
        id: filteredCarouselModel
    }

    Timer {
        id: autoSwipeTimer

        objectName: "autoSwipeTimer"
        interval: root.autoSwipeInterval
        repeat: true
        // Nobody there (UserPresence): no page turns, each of which would redraw the window.
        running: swipeView.count > 1 && !root.hoverPaused && !root.paused && UserPresence.drawingAllowed
        onTriggered: {
            if (swipeView.count > 0)
                swipeView.currentIndex = (swipeView.currentIndex + 1) % swipeView.count;
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 24

        Text {
            id: labelTitle

            text: qsTr("For you")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        Item {
            id: swipeViewContainer

            Layout.fillWidth: true
            Layout.fillHeight: true

            SwipeView {
                id: swipeView

                objectName: "swipeView"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: root.isDataEmpty === 0 ? 250 * root.ratio : 0
                interactive: false
                spacing: 0
                clip: true
                visible: !root.isErrorMode || (root.isDataEmpty === 0 && main.bannerCarouselVisible)

                onCurrentIndexChanged: {
                    root.currentBanner = root.rowAt(swipeView.currentIndex);
                    slide.follow();
                }

                Repeater {
                    id: bannerRepeater

                    model: filteredCarouselModel

                    Rectangle {
                        id: delegateRoot

                        required property int index
                        required property string slug
                        required property int rowKey

                        // Whether any of the page stands in the view, which shows one page
                        // at rest and two while they slide.
                        readonly property bool inView: delegateRoot.parent !== null
                            && delegateRoot.x + delegateRoot.parent.x < swipeView.width
                            && delegateRoot.x + delegateRoot.parent.x + delegateRoot.width > 0

                        objectName: "bannerPage"
                        radius: 8
                        color: "#000000"
                        // A page out of the view keeps its shimmer still: each step asks for a
                        // frame, of a window where nothing of it shows.
                        gradient: ResultsLoadingAnimation {
                            shown: delegateRoot.visible && delegateRoot.inView
                            enabled: root.isBannerLoading || !bannerImageLoader.item
                                     || bannerImageLoader.item.status !== Image.Ready
                        }

                        Loader {
                            id: bannerImageLoader

                            anchors.top: parent.top
                            width: delegateRoot.width
                            // Made once the view has given its page a width, which the
                            // picture is decoded at.
                            active: !root.isBannerLoading && delegateRoot.width > 0
                            visible: !root.isBannerLoading

                            // The picture keeps its proportions at the page's width and is cut to
                            // the view's rounded corners wherever its page stands, also while
                            // the pages slide.
                            sourceComponent: RoundedPicture {
                                id: bannerImage

                                property bool firstImageLoadFailed: false
                                readonly property string wanted: root.pictureOf(delegateRoot.slug, bannerImage.firstImageLoadFailed)
                                // Where the picture stands in the view: its page's place in the
                                // list, less how far the list has scrolled.
                                readonly property point place: delegateRoot.parent
                                    ? Qt.point(delegateRoot.x + delegateRoot.parent.x + swipeView.contentItem.x,
                                               delegateRoot.y + delegateRoot.parent.y + swipeView.contentItem.y)
                                    : Qt.point(0, 0)

                                // The first failure retries with the "en_US" content; a second one,
                                // or a retry that would ask for the same picture again, takes the
                                // page out.
                                function failed() {
                                    if (!bannerImage.firstImageLoadFailed) {
                                        var before = bannerImage.wanted;
                                        bannerImage.firstImageLoadFailed = true;
                                        if (bannerImage.wanted !== before && bannerImage.wanted !== "")
                                            return;
                                    }
                                    var key = delegateRoot.rowKey;
                                    Qt.callLater(function () { root.removeRow(key); });
                                }

                                objectName: "bannerImage"
                                width: delegateRoot.width
                                height: bannerImage.implicitWidth > 0
                                        ? bannerImage.width * bannerImage.implicitHeight / bannerImage.implicitWidth : 0
                                source: bannerImage.wanted
                                asynchronous: true
                                // The service's pictures come larger than the page shows them.
                                decodedAtWidth: true
                                radius: 8
                                frame: Qt.rect(-bannerImage.place.x, -bannerImage.place.y, swipeView.width, swipeView.height)
                                onStatusChanged: {
                                    if (bannerImage.status === Image.Error)
                                        bannerImage.failed();
                                }
                                onWantedChanged: {
                                    if (bannerImage.wanted === "")
                                        bannerImage.failed();
                                }
                                Component.onCompleted: {
                                    if (bannerImage.wanted === "")
                                        bannerImage.failed();
                                }

                                HoverHandler {
                                    id: imageHoverHandler

                                    onHoveredChanged: root.hoverPaused = imageHoverHandler.hovered
                                }
                            }
                        }

                        // A built-in banner's heading, where its picture (1120 wide) leaves room
                        // for it: at (64, 56), 48 pixels high, on the left half, at the page's
                        // scale.
                        Text {
                            readonly property real scale1120: delegateRoot.width / 1120

                            objectName: "bannerHeading"
                            x: 64 * scale1120
                            y: 56 * scale1120
                            width: 0.48 * delegateRoot.width
                            visible: text !== "" && !!bannerImageLoader.item
                                     && bannerImageLoader.item.status === Image.Ready
                            text: root.headingOf(delegateRoot.slug)
                            textFormat: Text.PlainText
                            color: "#F5F5F6"
                            font.family: "Ubuntu"
                            font.weight: Font.Bold
                            font.pixelSize: Math.max(1, Math.round(48 * scale1120))
                            wrapMode: Text.WordWrap
                            maximumLineCount: 3
                            elide: Text.ElideRight
                        }
                    }
                }
            }

            // The slide from page to page. The view's list keeps its highlight in the view, and
            // the style has the list move the highlight to the current page by a smoothed move,
            // which stops only some tens of milliseconds after the page is in place: each step of
            // them a frame of the whole window with nothing moved. Here the list leaves its
            // highlight alone and the carousel moves it by a plain animation of the same length
            // and easing (the smoothed move speeds up and slows down evenly), which ends with the
            // slide.
            Binding {
                target: swipeView.contentItem
                property: "highlightFollowsCurrentItem"
                value: false
            }

            QtObject {
                id: slide

                // The index of the page the highlight goes to or stands at.
                property int shownIndex: -1
                // The list's highlight item (a property of type Item here stops Qt 6.4's QML compiler).
                readonly property var highlight: swipeView.contentItem ? swipeView.contentItem.highlightItem : null
                // Where the current page stands in the list.
                readonly property real restX: swipeView.currentItem ? swipeView.currentItem.x : 0

                // Slides the highlight to a new current page; to a page that moved or was resized
                // (the view's width), it goes at once.
                function follow() {
                    var highlight = slide.highlight;
                    if (!highlight || !swipeView.currentItem) {
                        slide.shownIndex = -1;
                        return;
                    }
                    highlight.width = swipeView.currentItem.width;
                    highlight.height = swipeView.currentItem.height;
                    var turned = swipeView.currentIndex !== slide.shownIndex && slide.shownIndex >= 0;
                    slide.shownIndex = swipeView.currentIndex;
                    if (!turned && !slideMove.running) {
                        highlight.x = slide.restX;
                        return;
                    }
                    slideMove.stop();
                    slideMove.from = highlight.x;
                    slideMove.to = slide.restX;
                    slideMove.start();
                }

                // A new highlight (the list made one for its first page) goes there at once.
                onHighlightChanged: {
                    slide.shownIndex = -1;
                    slide.follow();
                }
                onRestXChanged: slide.follow()
            }

            NumberAnimation {
                id: slideMove

                target: slide.highlight
                property: "x"
                duration: 250
                easing.type: Easing.InOutQuad
            }

            Item {
                id: bannerFooter

                objectName: "bannerFooter"
                anchors.left: swipeView.left
                anchors.bottom: swipeView.bottom
                width: swipeView.width
                height: root.ratio < 1 ? 62 : 72
                visible: swipeView.visible && root.isDataEmpty === 0

                // Rounded at the bottom only: a rounded rectangle whose top corners a square
                // strip covers.
                Rectangle {
                    anchors.fill: parent
                    radius: 8
                    color: "#111317"
                }
                Rectangle {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    height: parent.height / 2
                    color: "#111317"
                }

                Item {
                    id: indicator

                    readonly property int count: swipeView.count
                    readonly property int currentIndex: swipeView.currentIndex
                    readonly property bool canSwipe: swipeView.count > 1
                    readonly property bool isEnabled: !root.isBannerLoading

                    anchors.left: parent.left
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 26
                    visible: swipeView.count >= 1 && !root.isErrorMode

                    RowLayout {
                        id: footerContent

                        property int indicatorSize: 32

                        anchors.left: parent.left
                        anchors.leftMargin: 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: swipeView.width - 24
                        spacing: 24

                        Rectangle {
                            objectName: "previousArrow"
                            visible: indicator.canSwipe
                            color: "#111317"
                            Layout.preferredWidth: footerContent.indicatorSize
                            Layout.preferredHeight: footerContent.indicatorSize

                            Text {
                                anchors.centerIn: parent
                                text: LayoutMirroring.enabled ? "\u276f" : "\u276e"
                                font.pixelSize: 20
                                color: indicator.currentIndex > 0 && indicator.isEnabled ? "#FFFFFF" : "#4A4D52"
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: indicator.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: root.previous()
                            }
                        }

                        Text {
                            objectName: "pageCounter"
                            visible: indicator.canSwipe
                            text: qsTr("%1 of %2").arg(indicator.currentIndex + 1).arg(indicator.count)
                            font.pixelSize: 16
                            color: indicator.isEnabled ? "#E0E1E2" : "#4A4D52"
                        }

                        Rectangle {
                            objectName: "nextArrow"
                            visible: indicator.canSwipe
                            color: "#111317"
                            Layout.preferredWidth: footerContent.indicatorSize
                            Layout.preferredHeight: footerContent.indicatorSize

                            Text {
                                anchors.centerIn: parent
                                text: LayoutMirroring.enabled ? "\u276e" : "\u276f"
                                font.pixelSize: 20
                                color: indicator.currentIndex < indicator.count - 1 && indicator.isEnabled
                                       ? "#FFFFFF" : "#4A4D52"
                            }

                            MouseArea {
                                anchors.fill: parent
                                cursorShape: indicator.isEnabled ? Qt.PointingHandCursor : Qt.ArrowCursor
                                onClicked: root.next()
                            }
                        }

                        Item {
                            Layout.fillWidth: true
                        }

                        Rectangle {
                            id: buttonAction

                            objectName: "buttonAction"
                            visible: buttonActionText.text !== ""
                            radius: 4
                            color: buttonActionHoverHandler.hovered ? "#313741" : "transparent"
                            border.color: "#313741"
                            Layout.preferredWidth: buttonActionText.implicitWidth + 35
                            Layout.preferredHeight: 44
                            Layout.rightMargin: 48

                            Text {
                                id: buttonActionText

                                anchors.centerIn: parent
                                text: HomeCards.text(HomeCards.bannerContent(root.currentRecord, root.bannerLocale).primary_action_text)
                                textFormat: Text.PlainText
                                color: "#EBECED"
                                font.family: "Ubuntu"
                                font.pixelSize: 16
                                font.weight: 600
                            }

                            HoverHandler {
                                id: buttonActionHoverHandler

                                cursorShape: Qt.PointingHandCursor
                                onHoveredChanged: root.hoverPaused = buttonActionHoverHandler.hovered
                            }

                            MouseArea {
                                anchors.fill: parent
                                onClicked: root.actionClicked()
                            }
                        }
                    }
                }
            }

            Error {
                objectName: "bannerError"
                anchors.fill: parent
                visible: root.isErrorMode
            }
        }
    }
}
