import QtQuick
import QtCharts
import QtTest
import VelquorFrames
import velquor
import KitTest
import ".."

// Renders every widget of the kit in its states into PNGs under build/test-artifacts/kit, one
// picture per family page and one per dialog, so that a reviewer can check the looks at once.
KitHarness {
    id: main

    width: 1520
    height: 1060

    QtObject {
        id: pagesLoader

        property string currentPage: "Home"

        function navigate() {}
    }

    Component { id: controlsPage; ControlsPage {} }
    Component { id: feedbackPage; FeedbackPage {} }
    Component { id: toastsPage; ToastsPage {} }
    Component { id: chartsPage; ChartsPage {} }
    Component { id: controllerComponent; TestController { holdWrites: true } }
    Component { id: generatorComponent; SamplesGenerator {} }

    Component { id: modal; ModalComponent { headerText: "Turn off the optimization"; bodyText: "All active connections will be stopped."; subBodyText: "You can turn it on again at any time."; buttonLeftText: "Cancel"; buttonRightText: "Yes, turn off"; isCloseButtonVisible: true; focus: true } }
    Component { id: modalLoading; ModalComponent { headerText: "Reinstall the driver"; bodyText: "This takes a moment."; buttonLeftText: "Cancel"; buttonRightText: "Reinstall"; buttonRightIcon: "\uf08e"; isRightButtonLoading: true } }
    Component { id: confirmation; ModalComponentSetRoutesConfirmation {} }
    Component { id: regionRemoved; ModalRegionRemovedComponent { appName: "Shooter Game"; countryCode: "DE"; server: "Frankfurt 3" } }
    Component { id: supportCenter; ModalSupportCenter { errorDetailsText: "Login failed: the service answered 401 Unauthorized for the account request." } }
    Component { id: progress; BlurComponent { statusText: "Starting Proxy"; statusProgress: "Opening the packet filter" } }

    TestCase {
        id: testCase

        name: "Gallery"
        when: windowShown

        property int snapshots: 0

        function snapshot(cell) {
            const path = TestSupport.scratchDir + "/cell-" + (++snapshots) + ".png";
            verify(TestSupport.saveItemImage(cell.target, path), path);
            cell.snapshot = "file://" + path;
        }

        function cells(page) {
            const found = [];
            const walk = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i];
                    if (child.action !== undefined && child.caption !== undefined)
                        found.push(child);
                    else
                        walk(child);
                }
            };
            walk(page);
            return found;
        }

        function render(page, name) {
            verify(page.height <= main.height, name + " fits the window: " + page.height);
            Frames.waitForFrame(page);
            for (const cell of cells(page)) {
                const target = cell.target;
                const cx = target.width / 2;
                const cy = target.height / 2;
                if (cell.action === "hover") {
                    mouseMove(target, cx, cy);
                    wait(250);
                    snapshot(cell);
                } else if (cell.action === "press") {
                    mouseMove(target, cx, cy);
                    mousePress(target, cx, cy);
                    wait(250);
                    snapshot(cell);
                    mouseRelease(target, cx, cy);
                } else if (cell.action === "focus") {
                    mouseClick(target, 20, cy);
                    mouseMove(main, 1, 1);
                    wait(200);
                    snapshot(cell);
                }
                mouseMove(main, 1, 1);
            }
            main.forceActiveFocus();
            Frames.waitForFrame(page);
            const path = TestSupport.artifactsDir + "/" + name + ".png";
            grabImage(page).save(path);
        }

        function test_controls() {
            const controller = createTemporaryObject(controllerComponent, testCase);
            const page = createTemporaryObject(controlsPage, main, { controller: controller });
            const slow = findChild(page, "loadingSwitch");
            mouseClick(slow);
            tryVerify(() => findChild(slow, "AsyncChangeHandler").loadIndicator.visible);
            render(page, "gallery-controls");
            controller.releaseWrites();
        }

        function test_feedback() {
            render(createTemporaryObject(feedbackPage, main), "gallery-feedback");
        }

        function test_toasts() {
            render(createTemporaryObject(toastsPage, main), "gallery-toasts");
        }

        function test_charts() {
            const page = createTemporaryObject(chartsPage, main);
            TestSupport.pinChartClock(findChild(page.rttChart, "controller"), page.t0);
            TestSupport.pinChartClock(findChild(page.pingChart, "controller"), page.t0);
            const hosts = [];
            for (let h = 0; h < 2; ++h) {
                const g = createTemporaryObject(generatorComponent, testCase);
                for (let i = 0; i < 60; ++i)
                    TestSupport.addSample(g, page.t0 - (59 - i) * 1000,
                                          Math.round(28 + 8 * Math.sin(i / 5 + h * 2) + (i === 40 ? 30 : 0) + h * 12));
                const series = page.rttChart.createSeries(ChartView.SeriesTypeLine, "srv", g);
                series.color = h === 0 ? "#22EBA3" : "#4083FF";
                series.metric = "latency";
                hosts.push(series);
            }
            const lines = [["Actual ping", "#22EBA3", 24], ["Average ping", "#EBECED", 26], ["Route 1", "#89832E", 35]];
            for (const [name, colour, base] of lines) {
                const g = createTemporaryObject(generatorComponent, testCase);
                for (let i = 0; i < 60; ++i)
                    TestSupport.addSample(g, page.t0 - (59 - i) * 1000, Math.round(base + 5 * Math.cos(i / 4)));
                const series = page.pingChart.createSeries(ChartView.SeriesTypeLine, name, g);
                series.color = colour;
                if (name === "Average ping")
                    series.style = Qt.DashLine;
            }
            Frames.waitForFrame(page);
            const area = findChild(page.rttChart, "chartMouseArea");
            const at = findChild(page.rttChart, "chartView").mapToPosition(Qt.point(page.t0 - 20000, 30), hosts[0]);
            mouseMove(area, at.x, at.y);
            page.rttChart.tooltipItems = page.rttChart.nearestLineData(Qt.point(at.x, at.y));
            wait(100);
            render(page, "gallery-charts");
        }

        function test_dialogs_data() {
            return [
                { tag: "standard", component: modal, name: "dialog-standard" },
                { tag: "right button busy", component: modalLoading, name: "dialog-busy" },
                { tag: "unsaved changes", component: confirmation, name: "dialog-unsaved-changes" },
                { tag: "server unavailable", component: regionRemoved, name: "dialog-server-unavailable" },
                { tag: "support center", component: supportCenter, name: "dialog-support-center" },
                { tag: "progress", component: progress, name: "dialog-progress" }
            ];
        }

        function test_dialogs(data) {
            const dialog = createTemporaryObject(data.component, main);
            dialog.open();
            tryVerify(() => dialog.opened);
            Frames.waitForFrame(main);
            wait(100);
            const path = TestSupport.artifactsDir + "/" + data.name + ".png";
            verify(TestSupport.saveWindowImage(main, path), path);
            dialog.close();
            tryVerify(() => !dialog.visible);
        }
    }
}
