import QtQuick
import QtTest
import VelquorFrames
import velquor
import HomeTest

// The carousel's page shows its picture as the picture is decoded, inside the view's rounded
// corners: under OpenGL through the corner shader, and under Qt Quick's software renderer (the
// suite's second run), which draws no shaders, as a plain picture cut to the view.
HomeHarness {
    id: main

    Component {
        id: carouselComponent

        BannerCarousel {
            width: 560
            height: 300
            autoSwipeInterval: 100000
        }
    }

    // The picture at the size the page decodes it at, drawn as it is.
    Component {
        id: plainComponent

        Image {
            asynchronous: false
        }
    }

    TestCase {
        name: "BannerPictures"
        when: windowShown

        function init() {
            main.clear();
            AppController.reset();
            ProfileController.reset();
            OnBoardingController.clear();
            LoginController.devMode = false;
        }

        function test_builtInBannerPictureIsDrawn() {
            AppController.remoteBannersJson = "[]";
            const carousel = createTemporaryObject(carouselComponent, main);
            verify(carousel);
            const page = findChild(carousel, "swipeView").itemAt(0);
            let picture = null;
            tryVerify(function () {
                picture = findChild(page, "bannerImage");
                return picture && picture.status === Image.Ready;
            });
            const plain = createTemporaryObject(plainComponent, main, {
                x: 600, y: 0, width: picture.width, height: picture.height,
                source: picture.source, sourceSize: Qt.size(picture.implicitWidth, 0)
            });
            verify(plain);
            tryCompare(plain, "status", Image.Ready);
            Frames.waitForFrame(carousel);
            // What the view shows of the picture, against the plain picture at the same place, in
            // one grab of the window (a grab of an item reads its place in its parent as a place
            // in the window).
            const view = findChild(carousel, "swipeView");
            const window = grabImage(main);
            const viewAt = view.mapToItem(main, 0, 0);
            const at = picture.mapToItem(view, 0, 0);
            const right = Math.min(view.width, at.x + picture.width);
            // Above the page's footer, which lies over the picture.
            const footer = findChild(carousel, "bannerFooter");
            const bottom = Math.min(view.height - footer.height, at.y + picture.height);
            verify(right - at.x > 100 && bottom - at.y > 100, "the picture fills the view");
            // The built-in banner's heading, which the page writes over its picture.
            const heading = findChild(page, "bannerHeading");
            verify(heading && heading.visible && heading.text !== "", "the page writes the heading");
            const headingAt = heading.mapToItem(view, 0, 0);
            const inHeading = (x, y) => x >= headingAt.x - 4 && x <= headingAt.x + heading.width + 4
                                        && y >= headingAt.y - 4 && y <= headingAt.y + heading.height + 4;
            // Away from the corners, which only the shader rounds.
            const margin = 16;
            let apart = 0;
            let first = "";
            for (let y = Math.max(0, at.y) + margin; y < bottom - margin; y += 2) {
                for (let x = Math.max(0, at.x) + margin; x < right - margin; x += 2) {
                    if (inHeading(x, y))
                        continue;
                    const a = window.pixel(viewAt.x + x, viewAt.y + y);
                    const b = window.pixel(plain.x + x - at.x, plain.y + y - at.y);
                    if (Math.abs(a.r - b.r) > 3 / 255 || Math.abs(a.g - b.g) > 3 / 255
                            || Math.abs(a.b - b.b) > 3 / 255) {
                        if (apart === 0)
                            first = x + "," + y + ": " + a + " against " + b;
                        ++apart;
                    }
                }
            }
            compare(apart, 0, "pixels apart from the plain picture, the first at " + first);
        }
    }
}
