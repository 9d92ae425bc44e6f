import QtQuick
import QtTest
import velquor
import GamePageTest

GamePageHarness {
    id: main

    Component { id: page; GamePage { width: 1300; height: 900; appId: 7; gameName: "Demo Arena" } }
    Component { id: region; RegionSelection { width: 1300; height: 900; appId: 7; gameName: "Demo Arena" } }

    TestCase {
        name: "Smoke"
        when: windowShown
        function test_page() {
            const p = createTemporaryObject(page, main);
            verify(p);
            wait(100);
            TestSupport.saveWindowImage(p, "smoke.png");
        }
        function test_region() {
            const p = createTemporaryObject(region, main);
            verify(p);
            wait(100);
            TestSupport.saveWindowImage(p, "smoke-region.png");
        }
    }
}
