import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import velquor

// The home page's news card: the posts of the service's blog feed (remote configuration) as a
// row of cards with their pictures, two arrows that step the row by one card width, and a link
// to the whole blog. A post opens on the web site; the feed is read once, when the card is made.
ColumnLayout {
    id: news

    property bool isErrorMode: false
    readonly property real ratio: main.resizeAspectRatio
    property int itemDelegateWidth: 284 * news.ratio
    property int itemDelegateHeight: 316 * news.ratio
    property var newsData: []
    property bool readyToLoadImages: !main.isAnimationRunning
    // The web site the posts and the blog live on.
    readonly property string webSiteUrl: main.webSiteUrl

    readonly property bool canStepLeft: carousel.contentX > 0
    readonly property bool canStepRight: carousel.contentX < carousel.contentWidth - carousel.width

    function viewMoreClicked() {
        TrackManager.track(TrackReasons.HOME_BLOG_VIEW_MORE_CLICKED);
        AppController.openUrl(news.webSiteUrl + "/blog/" + HomeCards.blogQuery);
    }

    function postClicked(post) {
        var address = HomeCards.postAddress(news.webSiteUrl, post ? post.linkTo : undefined);
        if (address === "") {
            console.warn("[News] A post without a path on the web site is not opened");
            return;
        }
        TrackManager.track(TrackReasons.HOME_CARD_BLOG_POST_CLICKED, { "target_url": address });
        AppController.openUrl(address);
    }

    function stepLeft() {
        if (news.canStepLeft)
            carousel.contentX = Math.max(0, carousel.contentX - news.itemDelegateWidth);
    }

    function stepRight() {
        if (news.canStepRight)
            carousel.contentX = Math.min(carousel.contentWidth - carousel.width,
                                         carousel.contentX + news.itemDelegateWidth);
    }

    spacing: 0

    Component.onCompleted: {
        var feed = HomeCards.newsPosts(AppController.homepageNewsblogJson);
        if (feed.problem !== "")
            console.warn("[News] " + feed.problem);
        news.newsData = feed.posts;
    }

    RowLayout {
        Layout.preferredHeight: 40
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        Text {
            text: qsTr("Stay in")
            color: "#E0E1E2"
            font.family: "Ubuntu"
            font.styleName: "Bold"
            font.weight: 600
            font.pixelSize: 24
        }

        Item {
            Layout.fillWidth: true
        }

        Button {
            id: viewAllPostsButton

            objectName: "viewAllPostsButton"
            Layout.preferredHeight: 44
            Layout.alignment: Qt.AlignVCenter
            onClicked: news.viewMoreClicked()

            background: Rectangle {
                radius: 6
                color: viewAllPostsButton.hovered ? "#191D24" : "transparent"
            }

            contentItem: RowLayout {
                spacing: 8

                Text {
                    text: qsTr("View all posts")
                    color: "#EBECED"
                    font.weight: 600
                    font.pixelSize: 16
                    Layout.leftMargin: 6
                    Layout.alignment: Qt.AlignLeft
                }

                Text {
                    text: LayoutMirroring.enabled ? "\uf053" : "\uf054"
                    color: "#EBECED"
                    font.family: main.fontAwesome
                    font.pixelSize: Math.max(16 * news.ratio, 12)
                    Layout.topMargin: 3
                    Layout.rightMargin: 6
                    Layout.alignment: Qt.AlignRight
                }
            }

            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }

    RowLayout {
        spacing: 10
        visible: !news.isErrorMode
        Layout.preferredWidth: news.width
        Layout.fillHeight: true

        ListView {
            id: carousel

            objectName: "carousel"
            orientation: ListView.Horizontal
            model: news.newsData
            spacing: 20 * news.ratio
            clip: true
            cacheBuffer: 10000
            Layout.topMargin: 20 * news.ratio
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollBar.horizontal: CustomScrollBar {
                policy: ScrollBar.AlwaysOff
            }

            delegate: Rectangle {
                id: postCard

                required property var modelData

                objectName: "postCard"
                width: news.itemDelegateWidth
                height: news.itemDelegateHeight
                radius: 6
                color: "#111317"

                Rectangle {
                    id: content

                    anchors.fill: parent
                    anchors.leftMargin: 15 * news.ratio
                    anchors.topMargin: 15 * news.ratio
                    anchors.bottomMargin: 15 * news.ratio
                    anchors.rightMargin: 10 * news.ratio
                    color: "transparent"

                    MouseArea {
                        objectName: "postArea"
                        anchors.fill: parent
                        onClicked: news.postClicked(postCard.modelData)

                        HoverHandler {
                            acceptedDevices: PointerDevice.Mouse
                            cursorShape: Qt.PointingHandCursor
                        }
                    }

                    ColumnLayout {
                        anchors.left: parent.left
                        anchors.top: parent.top
                        spacing: 0

                        Image {
                            id: picture

                            objectName: "postPicture"
                            fillMode: Image.Stretch
                            asynchronous: true
                            source: news.readyToLoadImages ? HomeCards.cachedPicture(postCard.modelData.imageUrl) : ""
                            Layout.preferredWidth: 250 * news.ratio
                            Layout.preferredHeight: 144 * news.ratio
                            Component.onCompleted: picture.sourceSize.width = 279 * news.ratio
                        }

                        Text {
                            objectName: "postTitle"
                            text: HomeCards.text(postCard.modelData.title)
                            textFormat: Text.PlainText
                            color: "#F5F5F6"
                            font.weight: 600
                            font.pixelSize: 18
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            Layout.topMargin: 20 * news.ratio
                            Layout.preferredWidth: 0.9 * content.width * news.ratio
                            Layout.preferredHeight: 50 * news.ratio
                            Layout.alignment: Qt.AlignVCenter
                        }

                        Text {
                            objectName: "postExcerpt"
                            text: HomeCards.text(postCard.modelData.excerpt) !== "" ? postCard.modelData.excerpt
                                                                                   : qsTr("Check it out!")
                            textFormat: Text.PlainText
                            color: "#C6C8CB"
                            font.weight: 400
                            font.pixelSize: 12
                            wrapMode: Text.WordWrap
                            elide: Text.ElideRight
                            Layout.topMargin: 5
                            Layout.preferredWidth: 0.9 * content.width
                            Layout.preferredHeight: 0.1 * content.height
                            Layout.minimumHeight: 60 * news.ratio
                            Layout.alignment: Qt.AlignTop
                        }
                    }
                }
            }
        }
    }

    RowLayout {
        Layout.preferredHeight: 30
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignTop

        Text {
            objectName: "arrowLeft"
            text: LayoutMirroring.enabled ? "\uf178" : "\uf177"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(16 * news.ratio, 14)
            color: news.canStepLeft ? "#EBECED" : "#242933"

            MouseArea {
                anchors.fill: parent
                enabled: news.canStepLeft
                cursorShape: Qt.PointingHandCursor
                onClicked: news.stepLeft()
            }
        }

        Item {
            Layout.fillWidth: true
        }

        Text {
            objectName: "arrowRight"
            text: LayoutMirroring.enabled ? "\uf177" : "\uf178"
            font.family: main.fontAwesome
            font.pixelSize: Math.max(16 * news.ratio, 14)
            color: news.canStepRight ? "#EBECED" : "#242933"

            MouseArea {
                anchors.fill: parent
                enabled: news.canStepRight
                cursorShape: Qt.PointingHandCursor
                onClicked: news.stepRight()
            }
        }
    }

    Error {
        objectName: "newsError"
        visible: news.isErrorMode
        Layout.preferredWidth: news.width
        Layout.preferredHeight: news.height
        Layout.alignment: Qt.AlignCenter
    }
}
