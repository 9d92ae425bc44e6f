import QtQuick
import QtTest
import CommunityServersModel 1.0
import velquor
import VelquorTest
import LibraryTest
import "../../support"

// The games library's and the community servers' pictures over the library data set, each at
// both window scales: the library (whole, a category, nothing found, a tile's menu), the request
// form (official, private server with running processes, errors, sending, connections that
// cannot be watched) and the community servers (a favourite and an optimized server, the sort
// menu, a genre, nothing found). Saved
// under build/test-artifacts/pages/library/ and pages/community_servers/. It lives beside the
// library's suites because it needs their data set and pictures.
TestCase {
    id: tc

    name: "TourLibrary"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
        shell.login();
        var colours = ["#3366aa", "#aa6633", "#33aa66", "#6633aa", "#aa3366", "#66aa33"];
        for (var i = 0; i < 6; ++i)
            verify(LibraryTest.storePicture("thumb-" + i + ".png", colours[i]));
        verify(LibraryTest.storePicture("logo-0.png", "#dddddd", 48, 16));
        verify(LibraryTest.storePicture("logo-1.png", "#888888", 48, 16));
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function openLibrary() {
        shell.navigate("views/GamesLibrary/GamesLibrary", "GamesLibrary");
        tryVerify(function () { return shell.find("gamesRepeater").count > 40; }, 30000);
        shell.waitForIdle();
        return shell.pagesLoader.item;
    }

    function test_1_library() {
        openLibrary();
        shell.savePage("library", "full");
        mouseClick(shell.find("category_game"));
        shell.savePage("library", "category_chosen");
        mouseClick(shell.find("category_all"));
        shell.find("textFieldSearchLibrary").text = "no such <b>game</b>";
        shell.savePage("library", "not_found");
        shell.find("textFieldSearchLibrary").text = "";
        shell.waitForIdle();
        var tile = shell.find("gamesRepeater").itemAtIndex(0);
        mouseClick(shell.findByObjectName(tile, "rectThreeDotsMousearea"));
        var menu = tile.menuThreeDots;
        tryVerify(function () { return menu.opened; });
        shell.savePicture("library", "tile_menu_open_r100");
        menu.close();
    }

    function test_2_requestPopup() {
        verify(LibraryTest.useFlowFilter());
        // An earlier suite of this run may have left it running.
        verify(AppController.proxyRunning || AppController.startProxy(), "the capture runs, so the process monitor can");
        tryVerify(function () { return !shell.main.blur && !shell.main.overlay; }, 30000);
        verify(LibraryTest.setProcesses([
            { pid: 500, path: "/opt/games/arena/arena.exe", name: "arena.exe", product: "Arena Game" },
            { pid: 501, path: "/opt/games/arena/launcher", name: "launcher" },
            { pid: 502, path: "/opt/tools/voice-chat", name: "voice-chat", product: "Voice Chat" }
        ]));
        var page = openLibrary();
        // The capture's snackbar may lie over the header's button: its own press.
        shell.find("buttonRequest").clicked();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        var popup = page.requestGamePopup.item;
        shell.waitForIdle();
        shell.savePage("request", "official");

        mouseClick(shell.find("privateButton"));
        tryVerify(function () { return shell.find("processListView").count === 3; }, 10000);
        shell.find("tfOfficialName").text = "Arena";
        shell.find("tfPrivateServerName").text = "Arena EU";
        shell.find("tfWebsite").text = "https://arena.example.com";
        var row = shell.find("processListView").itemAtIndex(0);
        var flick = shell.find("bodyFlick");
        flick.contentY = Math.max(0, Math.min(row.mapToItem(flick.contentItem, 0, 0).y - 80, flick.contentHeight - flick.height));
        shell.waitForIdle();
        mouseClick(row);
        tryVerify(function () { return popup.requestEnabled; }, 5000);
        flick.contentY = 0;
        shell.savePage("request", "private_server_processes");

        shell.find("tfPrivateServerName").text = "";
        shell.find("tfWebsite").text = "arena.example";
        tryVerify(function () { return shell.find("tfWebsite").error; }, 5000);
        shell.savePage("request", "errors_shown");

        // Sending, as a pressed Request sets it; the picture needs no answer.
        shell.find("tfPrivateServerName").text = "Arena EU";
        shell.find("tfWebsite").text = "https://arena.example.com";
        tryVerify(function () { return popup.requestEnabled; }, 5000);
        popup.isRequestLoading = true;
        shell.savePage("request", "loading");
        popup.isRequestLoading = false;
        popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);

        // A system that does not let the program watch the processes' connections.
        verify(LibraryTest.refuseIpEvents("this system lets only a program with CAP_NET_RAW watch the packets of its connections (Operation not permitted)"));
        shell.find("buttonRequest").clicked();
        tryVerify(function () { return page.requestGamePopup.item && page.requestGamePopup.item.opened; });
        popup = page.requestGamePopup.item;
        mouseClick(shell.find("identifyRunningProcess"));
        tryVerify(function () { return shell.find("connectionsUnavailable").visible; });
        tryVerify(function () { return shell.find("processListView").count === 3; }, 10000);
        shell.waitForIdle();
        shell.savePage("request", "connections_unavailable");
        verify(LibraryTest.refuseIpEvents(""));
        popup.close();
        tryVerify(function () { return !page.requestGamePopup.active; }, 10000);
    }

    function test_3_communityServers() {
        compare(LibraryTest.enableGame(5001, 100, 2016), "");
        shell.navigate("views/CommunityServers/CommunityServers", "CommunityServers");
        var cards = shell.find("cardRepeater");
        tryVerify(function () { return cards.count > 200; }, 30000);
        var model = cards.model;
        // The optimized server (2016, "Hidden Harbor 16") among its namesakes, one of them a
        // favourite.
        shell.find("textFieldSearch").text = "Hidden Harbor";
        compare(model.rowCount(), 3);
        model.setData(model.index(1, 0), true, CommunityServersModel.Favorite);
        shell.waitForIdle();
        wait(1500);  // the thumbnails arrive from the testbed
        shell.savePage("community_servers", "grid_favourite_optimized");
        shell.find("textFieldSearch").text = "";
        wait(1000);
        shell.savePage("community_servers", "grid");

        // The capture's snackbar may lie over the header's right end: the button's own press.
        shell.find("sortButton").clicked();
        var popup = shell.find("sortFilterPopup");
        tryVerify(function () { return popup.opened; });
        shell.savePicture("community_servers", "sort_menu_open_r100");
        mouseClick(shell.find("sortOption_favorites"));
        tryVerify(function () { return !popup.opened; });

        mouseClick(shell.find("genreChip_FPS"));
        wait(1000);
        shell.savePage("community_servers", "genre_chosen");
        mouseClick(shell.find("genreChip_All"));

        shell.find("textFieldSearch").text = "no such server";
        shell.savePage("community_servers", "empty");
        shell.find("textFieldSearch").text = "";
        for (var r = 0; r < model.rowCount(); ++r)
            model.setData(model.index(r, 0), false, CommunityServersModel.Favorite);
        LibraryTest.disableGame(5001);
    }
}
