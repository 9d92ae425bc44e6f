import QtQuick
import QtTest
import VelquorFrames
import AppsModel
import velquor
import HomeTest

// The home page with the controllers as doubles: the monitor's lifetime, the hardware section,
// the settings link, the tutorial's start modal, the window sizes and the games list's order.
HomeHarness {
    id: main

    Component {
        id: pageComponent

        HomePage {
            width: 1200
            height: 800
        }
    }

    // The item the page loader moves while it slides a new page in.
    Component {
        id: standComponent

        Item {
            width: 1200
            height: 800
        }
    }

    Component {
        id: gamesComponent

        AppsModel {}
    }

    TestCase {
        id: tc

        name: "HomePage"
        when: windowShown

        function init() {
            main.clear();
            SysMonController.clear();
            AppController.reset();
            ProfileController.reset();
            OnBoardingController.clear();
        }

        function makePage() {
            var page = createTemporaryObject(pageComponent, main);
            verify(page !== null, "the page was made");
            Frames.waitForFrame(page);
            return page;
        }

        function test_gamesRolesReadByName() {
            var games = createTemporaryObject(gamesComponent, main);
            var roles = ["Id", "Name", "Category", "Tags", "Icon", "CreatedAt", "Installed", "Enabled", "GamePing"];
            for (var i = 0; i < roles.length; ++i)
                compare(AppsModel[roles[i]], 257 + i, roles[i]);
            compare(games.sortRole, AppsModel.Name);
        }

        function test_gamesNewestFirst() {
            var page = makePage();
            HomeTest.fillApps(page.games, [
                { id: 1, name: "Older", category: "Game", createdAt: 999 },
                { id: 2, name: "Newest", category: "Game", createdAt: 1700000000 },
                { id: 3, name: "Middle", category: "Game", createdAt: 1000 }
            ]);
            compare(page.games.sortRole, AppsModel.CreatedAt);
            compare(page.games.sortAscending, false);
            var names = [];
            for (var row = 0; row < page.games.rowCount(); ++row)
                names.push(page.games.data(page.games.index(row, 0), AppsModel.Name));
            compare(names, ["Newest", "Middle", "Older"]);
        }

        function test_monitorFollowsThePage_data() {
            return [
                { tag: "enabled", enabled: true, available: true, starts: 1, shown: true },
                { tag: "disabled", enabled: false, available: true, starts: 0, shown: false },
                { tag: "not available", enabled: true, available: false, starts: 1, shown: false }
            ];
        }

        function test_monitorFollowsThePage(data) {
            SysMonController.enabled = data.enabled;
            SysMonController.available = data.available;
            var page = makePage();
            compare(SysMonController.starts, data.starts);
            compare(findChild(page, "yourComputer").visible, data.shown);
            page.destroy();
            tryCompare(SysMonController, "stops", 1);
            compare(SysMonController.users, 0);
        }

        function test_tenVisitsLeaveNoUser() {
            for (var i = 0; i < 10; ++i) {
                var page = createTemporaryObject(pageComponent, main);
                compare(SysMonController.users, 1);
                page.destroy();
                wait(0);
            }
            compare(SysMonController.starts, 10);
            compare(SysMonController.stops, 10);
            compare(SysMonController.users, 0);
        }

        function test_hardwareCardsShowTheMonitor() {
            var page = makePage();
            var cpu = findChild(page, "cpuInfoCard");
            var gpu = findChild(page, "gpuInfoCard");
            var ram = findChild(page, "ramInfoCard");
            compare(cpu.hardwareName, "Test CPU 8-Core");
            compare(cpu.hardwareFrequency, "3600");
            compare(cpu.hardwareUsage, 23);
            compare(gpu.hardwareUsage, 64, "the whole system's GPU load");
            compare(ram.hardwareTotal, 16303);
            SysMonController.cpuUsage = 88;
            compare(cpu.hardwareUsage, 88);
            var strip = findChild(page, "flickableHardwareInfo");
            fuzzyCompare(cpu.width, 0.34 * strip.width, 1);
            compare(strip.interactive, false);
        }

        function test_generalSettingsLinkAndChevron_data() {
            return [{ tag: "link", target: "generalSettingsLink" }, { tag: "chevron", target: "generalSettingsChevron" }];
        }

        function test_generalSettingsLinkAndChevron(data) {
            var page = makePage();
            mouseClick(findChild(page, data.target));
            compare(Recorder.events.length, 1);
            compare(Recorder.events[0].event, TrackReasons.HOME_GOTO_SETTINGS_CLICKED);
            compare(Recorder.calls[Recorder.calls.length - 1], "navigate:GeneralSettings");
            var navigation = main.pagesLoader.navigations[0];
            compare(navigation.pageSource, "views/GeneralSettings/GeneralSettings");
            compare(navigation.data, null);
            compare(navigation.popLast, true);
        }

        function test_compactSizes_data() {
            return [
                { tag: "large", ratio: 1, top: 0, height: 350, bottom: 34, news: 420, chevron: 16 },
                { tag: "small", ratio: 0.75, top: 24, height: 290, bottom: 0, news: 330, chevron: 12 },
                { tag: "animating", ratio: 0.95, top: 24, height: 290, bottom: 0, news: 330, chevron: 15 }
            ];
        }

        function test_compactSizes(data) {
            main.resizeAspectRatio = data.ratio;
            var page = makePage();
            var recent = findChild(page, "recentApps");
            var row = findChild(page, "bannerRow");
            var hardware = findChild(page, "yourComputer");
            compare(row.y - (recent.y + recent.height), data.top);
            compare(row.height, data.height);
            compare(hardware.y - (row.y + row.height), data.bottom);
            compare(findChild(page, "news").height, data.news);
            compare(findChild(page, "generalSettingsChevron").font.pixelSize, data.chevron);
        }

        function test_bannerCarouselHiddenWithoutBanners() {
            var page = makePage();
            var carousel = findChild(page, "bannerCarousel");
            var session = findChild(page, "lastSessionData");
            verify(carousel.visible, "the built-in banners show");
            // Every banner of a remote list that is meant for another country.
            AppController.remoteBannersJson = JSON.stringify([{ slug: "elsewhere", available_locales: {},
                                                                default_locale: {}, metadata: { country: ["XX"] } }]);
            tryCompare(carousel, "isDataEmpty", 1);
            verify(!carousel.visible);
            Frames.waitForFrame(page);
            fuzzyCompare(session.width, findChild(page, "bannerRow").width, 1);
        }

        function test_tutorialStartModal() {
            var page = makePage();
            var loader = findChild(page, "ftueStartModal");
            compare(loader.active, false);
            page.showInitialTutorialModal();
            tryVerify(function () { return loader.item !== null && loader.item.opened; });
            var first = loader.item;
            page.showInitialTutorialModal();
            compare(loader.item, first, "no second modal");
            first.close();
            tryCompare(loader, "active", false);
            page.showInitialTutorialModal();
            tryVerify(function () { return loader.item !== null && loader.item.opened; });
            loader.item.close();
            tryCompare(loader, "active", false);
        }

        function test_tutorialUnderWayResumes() {
            main.isTutorialStarted = true;
            var page = makePage();
            page.showInitialTutorialModal();
            compare(findChild(page, "ftueStartModal").active, false);
            compare(Recorder.calls, ["startTutorial:"]);
        }

        // A banner's tour inside the page goes through the page's start modal, which offers the
        // tour or skipping it; nothing starts before the user chooses.
        function test_bannerTutorialOpensThePagesStartModal() {
            AppController.remoteBannersJson = JSON.stringify([{
                slug: "tour", id: 1, available_locales: {},
                default_locale: { primary_action_text: "Take the tour", body_image_url: "https://pictures.test/tour.png" },
                primary_button_action: { type: "start_tutorial", tutorial: "main" }
            }]);
            var page = makePage();
            var button = findChild(page, "buttonAction");
            tryVerify(function () { return button.width > 0; });
            mouseClick(button);
            tryVerify(function () { return findChild(page, "ftueStartModal").active; });
            compare(Recorder.calls.filter(function (c) { return c.indexOf("startTutorial") === 0; }), [],
                    "the page's own start, not the tutorial at once");
            findChild(page, "ftueStartModal").item.close();
        }

        // The developer row: shown in developer mode only; its buttons open the debug stack's
        // messages and reset what the receiver counts as read.
        function test_developerRow_data() {
            return [{ tag: "developer mode", devMode: true }, { tag: "ordinary run", devMode: false }];
        }

        function test_developerRow(data) {
            LoginController.devMode = data.devMode;
            try {
                var page = makePage();
                var row = findChild(page, "developerRow");
                verify(row !== null, "the page has its developer row");
                compare(row.visible, data.devMode);
                var stack = findChild(page, "fullscreenModalDebugStack");
                compare(stack.active, data.devMode);
                if (!data.devMode)
                    return;
                var modalButton = findChild(row, "debugModalButton");
                var resetButton = findChild(row, "debugResetReadButton");
                compare(findChild(modalButton, "debugModalLabel").text, "Debug: Fullscreen Modal");
                compare(findChild(resetButton, "debugResetReadLabel").text, "Debug: Reset Unread");
                Frames.waitForFrame(page);
                mouseClick(resetButton);
                compare(Recorder.calls.filter(function (c) { return c === "triggerDebugReset:"; }).length, 1);
                mouseClick(modalButton);
                tryVerify(function () { return stack.item.currentItem !== null; }, 5000, "the debug messages show");
                compare(stack.item.totalCount, 3);
                stack.item.closeStack();
            } finally {
                LoginController.devMode = false;
            }
        }

        function test_ispModalOpensWhileTheOfferIsNew() {
            ProfileController.ispContractUpdated = true;
            var page = makePage();
            var modal = findChild(page, "ispModal");
            verify(modal.opened);
            modal.reveal();
            var claim = findChild(modal.contentItem, "ispClaim");
            verify(claim, "the claim button");
            claim.clicked();
            compare(ProfileController.ispContractUpdated, false);
            tryCompare(modal, "visible", false);
            var again = makePage();
            verify(!findChild(again, "ispModal").opened, "no offer, no modal");
        }

        // The partner offer's pictures are decoded while its modal shows, and only then: a page
        // without an offer holds none of them, and the modal lets them go once it has closed.
        function test_ispPicturesOnlyWhileTheModalShows_data() {
            return [{ tag: "new offer", offer: true }, { tag: "no offer", offer: false }];
        }

        function test_ispPicturesOnlyWhileTheModalShows(data) {
            ProfileController.ispContractUpdated = data.offer;
            var page = makePage();
            var modal = findChild(page, "ispModal");
            var badge = findChild(modal.contentItem, "ispInitialBadge");
            var pictures = [modal.background.children[0], badge, badge.children[0],
                            findChild(modal.contentItem, "ispBadge")];
            compare(modal.visible, data.offer);
            for (var i = 0; i < pictures.length; ++i) {
                compare(pictures[i].status, data.offer ? Image.Ready : Image.Null, "picture " + i);
                if (data.offer)
                    verify(pictures[i].implicitWidth > 0, "picture " + i + " has its size");
            }
            if (!data.offer)
                return;
            compare(badge.implicitWidth, 154);
            modal.close();
            tryCompare(modal, "visible", false);
            for (var j = 0; j < pictures.length; ++j)
                tryCompare(pictures[j], "status", Image.Null, 5000, "picture " + j + " let go");
        }

        // Nobody at the program: the page's looping animations rest, the optimize button's sweep
        // standing where it is and the banners no longer turning, and no animation asks the
        // window for a frame; the next input starts them again, the sweep from where it stood.
        // Nobody is there once the idle interval (a short one here) has passed without input, and
        // for whoever is there while another program is in front or the window is minimised.
        function test_loopsRestWhileNobodyIsThere_data() {
            return [
                { tag: "no input for the idle interval",
                  away: function () {
                      UserPresence.idleInterval = 200;
                      tryVerify(function () { return !UserPresence.present; }, 5000, "nobody there");
                  },
                  back: function () { mouseMove(main, main.width / 2, 3); } },
                { tag: "another program in front",
                  away: function () { HomeTest.setApplicationActive(false); },
                  back: function () { HomeTest.setApplicationActive(true); } },
                { tag: "the window minimised",
                  away: function () {
                      HomeTest.watchWindow(main.Window.window);
                      main.Window.window.showMinimized();
                  },
                  back: function () {
                      main.Window.window.showNormal();
                      main.Window.window.requestActivate();
                  } }
            ];
        }

        function test_loopsRestWhileNobodyIsThere(data) {
            mouseMove(main, main.width - 1, main.height - 1);
            var page = makePage();
            var button = findChild(page, "optimizeButton");
            var ticks = findChild(button, "sweepTimer");
            var turns = findChild(page, "autoSwipeTimer");
            tryVerify(function () { return ticks.running && turns.running; }, 5000, "the sweep and the banners play");
            try {
                data.away();
                tryVerify(function () { return !UserPresence.drawingAllowed; }, 5000, "drawing stops");
                verify(!ticks.running, "the sweep stands still");
                verify(!turns.running, "the banners wait");
                var stood = button.sweepPositions;
                tryVerify(function () { return Frames.runningAnimations() === 0; }, 5000,
                          "animations asking for frames: " + Frames.runningAnimations());
                data.back();
                tryVerify(function () { return UserPresence.drawingAllowed; }, 5000, "drawing comes back");
                verify(ticks.running, "the sweep goes on");
                verify(turns.running, "the banners turn again");
                compare(button.sweepPositions, stood, "from where it stood");
            } finally {
                UserPresence.idleInterval = 0;
                HomeTest.setApplicationActive(true);
                if (main.Window.window.visibility === Window.Minimized)
                    main.Window.window.showNormal();
                HomeTest.watchWindow(null);
            }
        }

        // The teaser's glow rests with the other loops while nobody is there, where it stands, and
        // blinks on with the next input.
        function test_ispTeaserBlinkRestsWhileNobodyIsThere() {
            mouseMove(main, main.width - 1, main.height - 1);
            ProfileController.ispContractUpdated = true;
            var page = makePage();
            var modal = findChild(page, "ispModal");
            tryVerify(function () { return modal.opened; });
            var blink = findChild(modal, "ispBlink");
            verify(blink.running && !blink.paused, "the glow blinks");
            try {
                UserPresence.idleInterval = 200;
                tryVerify(function () { return blink.paused; }, 5000, "the blink rests once nobody is there");
                verify(blink.running, "paused where it stands, not stopped");
                mouseMove(main, main.width / 2, 3);
                verify(!blink.paused, "the next input brings it back");
            } finally {
                UserPresence.idleInterval = 0;
                modal.close();
            }
        }

        // The teaser's glow blinks for as long as the teaser shows it, past its third blink as
        // well; revealing the reward hides the glow, and the blink stops with it.
        function test_ispTeaserBlinksWhileItShows() {
            mouseMove(main, main.width - 1, main.height - 1);
            ProfileController.ispContractUpdated = true;
            var page = makePage();
            var modal = findChild(page, "ispModal");
            tryVerify(function () { return modal.opened; });
            var blink = findChild(modal, "ispBlink");
            var badge = findChild(modal.contentItem, "ispInitialBadge");
            var glow = badge.children[0];
            var blinks = 0;
            var dark = false;
            var count = function () {
                if (glow.opacity === 0 && !dark)
                    ++blinks;
                dark = glow.opacity === 0;
            };
            glow.opacityChanged.connect(count);
            try {
                tryVerify(function () { return blinks >= 4; }, 30000, "the glow blinks past its third blink");
                verify(blink.running);
            } finally {
                glow.opacityChanged.disconnect(count);
            }
            mouseClick(findChild(modal.contentItem, "ispFindOut"));
            tryVerify(function () { return !glow.visible; }, 5000, "the reward shows");
            verify(!blink.running, "no blink behind the revealed reward");
            modal.close();
        }

        // The page's own modals dim the window with their own backdrop: while one is open the
        // page counts as covered (the optimize button's sweep stops, the page is drawn from its
        // layer), and the button that closes it gives the page back.
        function test_ownModalsCoverThePage_data() {
            return [
                { tag: "partner offer", offer: true,
                  modal: function (page) { return findChild(page, "ispModal"); },
                  close: function (modal) {
                      mouseClick(findChild(modal.contentItem, "ispFindOut"));
                      var claim = findChild(modal.contentItem, "ispClaim");
                      tryVerify(function () { return claim.visible && claim.opacity === 1; });
                      mouseClick(claim);
                  } },
                { tag: "tutorial start", offer: false,
                  modal: function (page) {
                      page.showInitialTutorialModal();
                      return findChild(page, "ftueStartModal").item;
                  },
                  close: function (modal) { mouseClick(findChild(modal.contentItem, "ftueStartClose")); } }
            ];
        }

        function test_ownModalsCoverThePage(data) {
            ProfileController.ispContractUpdated = data.offer;
            var page = makePage();
            var sweep = findChild(page, "optimizeButton");
            var modal = data.modal(page);
            tryVerify(function () { return modal.opened; });
            verify(page.covered, "the page counts as covered");
            verify(page.layer.enabled);
            verify(!sweep.movingGradientAnimation, "no sweep behind the modal");
            data.close(modal);
            tryVerify(function () { return !page.covered; }, 5000, "the page is given back");
            verify(sweep.movingGradientAnimation);
            verify(!page.layer.enabled);
        }

        // Sliding in, the page is drawn from its texture, moved by whole pixels, and the sweep
        // rests; at its place the page is drawn directly again and the sweep goes on.
        function test_slidingInDrawsThePageOnce_data() {
            return [
                { tag: "at the side", x: 1200, sliding: true },
                { tag: "between pixels", x: 412.5, sliding: true },
                { tag: "a pixel away", x: 1, sliding: true },
                { tag: "at its place", x: 0, sliding: false }
            ];
        }

        function test_slidingInDrawsThePageOnce(data) {
            // Made before its stand, so that it also goes first.
            var page = createTemporaryObject(pageComponent, main);
            verify(page !== null, "the page was made");
            var stand = createTemporaryObject(standComponent, main);
            page.parent = stand;
            var sweep = findChild(page, "optimizeButton");
            stand.x = data.x;
            Frames.waitForFrame(page);
            compare(page.sliding, data.sliding);
            compare(page.layer.enabled, data.sliding);
            compare(sweep.movingGradientAnimation, !data.sliding);
            if (data.sliding)
                verify(!page.layer.smooth, "moved by whole pixels");
            stand.x = 0;
            Frames.waitForFrame(page);
            verify(!page.layer.enabled, "drawn directly at its place");
            verify(sweep.movingGradientAnimation, "the sweep goes on at its place");
        }

        // The optimize button's ring sweeps for as long as it shows, sweep after sweep (past the
        // third as well): each sweep of 177 steps ends where it started. It stops while the page
        // cannot show it (a modal over the page, the page sliding in), so that the window draws
        // nothing for it, and goes on when the page is shown again.
        function test_optimizeSweepRunsWhileTheButtonShows_data() {
            return [
                { tag: "a modal over the page", pause: function (page, stand, button) {
                    page.showInitialTutorialModal();
                    var modal = findChild(page, "ftueStartModal").item;
                    tryVerify(function () { return modal.opened; });
                    return function () {
                        mouseClick(findChild(modal.contentItem, "ftueStartClose"));
                        tryVerify(function () { return !page.covered; }, 5000, "the page is given back");
                    };
                } },
                { tag: "sliding in", pause: function (page, stand, button) {
                    stand.x = 600;
                    Frames.waitForFrame(page);
                    return function () {
                        stand.x = 0;
                        Frames.waitForFrame(page);
                    };
                } }
            ];
        }

        function test_optimizeSweepRunsWhileTheButtonShows(data) {
            mouseMove(main, main.width - 1, main.height - 1);
            var page = createTemporaryObject(pageComponent, main);
            verify(page !== null, "the page was made");
            var stand = createTemporaryObject(standComponent, main);
            page.parent = stand;
            Frames.waitForFrame(page);
            var button = findChild(page, "optimizeButton");
            var ticks = findChild(button, "sweepTimer");
            verify(ticks.running, "the sweep plays as the button shows");
            // Four sweeps stepped through: each ends where it started, and the timer still runs.
            for (var lead = 0; lead < 400 && button.sweepPositions[1] !== -0.5; ++lead)
                button.advanceSweep();
            for (var sweep = 0; sweep < 4; ++sweep) {
                for (var step = 0; step < 177; ++step)
                    button.advanceSweep();
                compare(button.sweepPositions, [-0.5, -0.5, 0], "sweep " + sweep + " ends where it started");
                verify(ticks.running, "the sweep goes on after sweep " + sweep);
            }
            var resume = data.pause(page, stand, button);
            verify(!ticks.running, "no sweep while the page cannot show it");
            resume();
            verify(ticks.running, "the sweep goes on");
        }

        function test_noDeveloperStack() {
            var page = makePage();
            var stack = findChild(page, "fullscreenModalDebugStack");
            compare(stack.active, false);
            compare(stack.item, null);
        }
    }
}
