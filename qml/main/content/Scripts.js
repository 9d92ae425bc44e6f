// The shell's shared helpers: byte, rate, count, duration and timestamp texts for the
// application's language, the screen name of the current page, category and ordinal labels,
// signed-in portal links and the actions that remote messages attach to their buttons.
// Imported without the library pragma: `main` and `pagesLoader` resolve in the importing
// component's context. Every table is built at each call so that translations follow a change
// of language.

function _pad2(n) {
    var text = String(n);
    return text.length < 2 ? "0" + text : text;
}

function formatBytesWithSpeed(totalBytes, bytesPerSecond, singleLine) {
    var units = [qsTranslate("Scripts", "B"), qsTranslate("Scripts", "KB"),
                 qsTranslate("Scripts", "MB"), qsTranslate("Scripts", "GB"),
                 qsTranslate("Scripts", "TB"), qsTranslate("Scripts", "PB")];

    function formatBytes(bytes) {
        if (bytes === 0)
            return { value: 0, unit: units[0] };
        var index = Math.floor(Math.log(bytes) / Math.log(1024));
        if (!(index >= 0))
            index = 0;
        if (index > units.length - 1)
            index = units.length - 1;
        return { value: Number((bytes / Math.pow(1024, index)).toFixed(2)), unit: units[index] };
    }

    var total = Number(totalBytes);
    if (isNaN(total))
        total = 0;
    var size = formatBytes(total);
    var text = size.value + " " + size.unit;
    if (bytesPerSecond !== undefined) {
        var rate = formatBytes(Number(bytesPerSecond));
        text += (singleLine === true ? ", " : "\n") + rate.value + " " + rate.unit + "/s";
    }
    return text;
}

// `text` as rich text that shows it literally: its markup characters escaped, inside a span so
// that it is read as rich text (for texts that render markup, such as tooltip titles).
function literalRichText(text) {
    var escaped = String(text === undefined || text === null ? "" : text)
            .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
            .replace(/"/g, "&quot;").replace(/'/g, "&#39;");
    return "<span>" + escaped + "</span>";
}

function formatLargeNumbers(number) {
    var steps = [[1000000000000, "T+"], [1000000000, "B+"], [1000000, "M+"], [1000, "K+"], [1, ""]];
    for (var i = 0; i < steps.length; ++i) {
        if (steps[i][0] <= number)
            return Math.floor(number / steps[i][0]) + steps[i][1];
    }
    return "0";
}

function formatTime(seconds) {
    var hours = Math.floor(seconds / 3600);
    var minutes = Math.floor((seconds % 3600) / 60);
    var rest = seconds % 60;
    return _pad2(hours) + " : " + _pad2(minutes) + " : " + _pad2(rest);
}

function formatTimestampWithLocale(timestamp, localeName, includeSeconds) {
    var moment = new Date(timestamp * 1000);
    var yyyy = String(moment.getFullYear());
    var month = moment.getMonth() + 1;
    var day = moment.getDate();
    var time = _pad2(moment.getHours()) + ":" + _pad2(moment.getMinutes());
    if (includeSeconds === true)
        time += ":" + _pad2(moment.getSeconds());

    switch (localeName) {
    case "pt_BR":
    case "ru_RU":
        return moment.toLocaleDateString(Qt.locale(localeName), Locale.ShortFormat) + " - " + time;
    case "es_ES":
        return _pad2(day) + "/" + _pad2(month) + "/" + yyyy + " - " + time;
    case "zh_CN":
        return yyyy + " \u5e74 " + month + " \u6708 " + day + " \u65e5 - " + time;
    case "zh_TW":
        return yyyy + "\u5e74" + month + "\u6708" + day + "\u65e5 - " + time;
    case "vi_VN":
        return time + ", ng\u00e0y " + _pad2(day) + " th\u00e1ng " + _pad2(month) + " n\u0103m " + yyyy + " ";
    default:
        return moment.toLocaleDateString(Qt.locale("en_US"), Locale.ShortFormat) + " - " + time;
    }
}

// Outside text (the service's, the user's, the system's) for a text that renders markup, such
// as a tooltip title: shown as the characters it holds.
function escapeMarkup(text) {
    return String(text === undefined || text === null ? "" : text).replace(/&/g, "&amp;")
            .replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

function getCategories(category) {
    var labels = {
        "Game": qsTranslate("Scripts", "Game"),
        "Browser": qsTranslate("Scripts", "Browser"),
        "Voice": qsTranslate("Scripts", "Voice"),
        "Launcher": qsTranslate("Scripts", "Launcher"),
        "Streaming": qsTranslate("Scripts", "Streaming"),
        "Emulator": qsTranslate("Scripts", "Emulator")
    };
    return labels.hasOwnProperty(category) ? labels[category] : undefined;
}

function getCurrentDateTime() {
    var now = new Date();
    return _pad2(now.getDate()) + "/" + _pad2(now.getMonth() + 1) + "/" + now.getFullYear() + " - "
            + _pad2(now.getHours()) + ":" + _pad2(now.getMinutes()) + ":" + _pad2(now.getSeconds());
}

function getCurrentPage() {
    var names = {
        "HomePage": "home",
        "ConnectionPage": "connections",
        "GamesLibrary": "library",
        "Diagnostics": "diagnostics",
        "GamePage": "game_page",
        "ZODAveva": "fps_boost",
        "MultiInternet": "multi_internet",
        "TrafficShaper": "traffic_shaper",
        "GeneralSettings": "settings",
        "RegionSelection": "region_selection",
        "Help": "help",
        "CommunityServers": "CommunityServers",
        "Profile": "profile"
    };
    var current = pagesLoader.currentPage;
    return names.hasOwnProperty(current) ? names[current] : undefined;
}

// Each argument is URI-component encoded, so that an "&", "#" or "?" in a value cannot end the
// portal's path parameter early or add a parameter of its own.
function getDynamicPath(dynamicPath, source, medium, campaign, includePricingLoaded, promoCode) {
    function enc(value) {
        return encodeURIComponent(value === undefined || value === null ? "" : String(value));
    }
    var path = "/auth/sso?path=" + enc(dynamicPath) + "%3Futm_source%3D" + enc(source)
            + "%26utm_medium%3D" + enc(medium) + "%26utm_campaign%3D" + enc(campaign);
    if (promoCode)
        path += "%26promocode%3D" + enc(promoCode);
    if (includePricingLoaded)
        path += "%26pricing_loaded%3D1";
    return path;
}

function getLocalizedOrdinalLabel(n) {
    var number = Number(n);
    if (!number)
        return "";
    if (AppController.applicationLanguage === "en_US") {
        var hundreds = number % 100;
        if (hundreds === 11 || hundreds === 12 || hundreds === 13)
            return number + "th";
        switch (number % 10) {
        case 1:
            return number + "st";
        case 2:
            return number + "nd";
        case 3:
            return number + "rd";
        default:
            return number + "th";
        }
    }
    return qsTranslate("Scripts", "interface_order_%1").arg(number);
}

function _isPlainObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value);
}

// The pages a remote message may open and the inputs each takes: anything else a message names
// is dropped, so service data cannot load an arbitrary file or set a page's other properties.
function _switchPageTargets() {
    return {
        "HomePage": { source: "views/HomePage/HomePage.qml", inputs: {} },
        "ConnectionPage": { source: "views/ConnectionPage/ConnectionPage.qml", inputs: {} },
        "GamesLibrary": { source: "views/GamesLibrary/GamesLibrary.qml",
                          inputs: { shouldOpenRequestPopup: "boolean" } },
        "CommunityServers": { source: "views/CommunityServers/CommunityServers.qml", inputs: {} },
        "Diagnostics": { source: "views/ConnectionDiagnostics/Diagnostics.qml", inputs: {} },
        "PerformanceBoost": { source: "views/PerformanceBoost/PerformanceBoost.qml",
                              inputs: { currentTabIndex: "number" } },
        "MultiInternet": { source: "views/MultiInternet/MultiInternet.qml", inputs: {} },
        "TrafficShaper": { source: "views/TrafficShaper/TrafficShaper.qml", inputs: {} },
        "GeneralSettings": { source: "views/GeneralSettings/GeneralSettings.qml", inputs: {} },
        "Help": { source: "views/Help/Help.qml", inputs: {} },
        "Profile": { source: "views/Profile/Profile.qml", inputs: {} },
        "GamePage": { source: "views/GamePage/GamePage.qml", inputs: {} }
    };
}

// The parameters of a switch_page action, or null when the action cannot be carried out.
function _switchPageParameters(page, target, params) {
    var given = _isPlainObject(params) ? params : {};
    if (page === "GamePage") {
        var appId = Number(given.appId);
        if (!isFinite(appId) || Math.floor(appId) !== appId) {
            console.warn("[Scripts] switch_page: GamePage without a numeric appId");
            return null;
        }
        var info = AppController.getAppInfoById(appId);
        if (!info || info.appId === undefined) {
            console.warn("[Scripts] switch_page: unknown app " + appId);
            return null;
        }
        var label = getCategories(info.category);
        return { appId: info.appId, gameName: info.gameName, gameIcon: info.gameIcon,
                 category: label === undefined ? String(info.category) : label };
    }
    var kept = {};
    for (var key in target.inputs) {
        if (given.hasOwnProperty(key) && typeof given[key] === target.inputs[key])
            kept[key] = given[key];
    }
    return kept;
}

function handleUserMessagesAction(action) {
    if (!_isPlainObject(action)) {
        console.warn("[Scripts] Ignoring a message action that is not an object");
        return;
    }
    // Every action the receiver builds names an event, most of them none (an empty id).
    if (action.hasOwnProperty("event") && typeof action.event === "string" && action.event !== "") {
        var eventParams = _isPlainObject(action.event_params) ? action.event_params : {};
        TrackManager.trackServerEvent(String(action.event), eventParams);
    }
    switch (action.type) {
    case "open_url": {
        var url = typeof action.url === "string" ? action.url : "";
        var authPath = typeof action.authenticated_path === "string" ? action.authenticated_path : "";
        if (authPath !== "" && authPath !== "external") {
            var query = url.indexOf("?");
            var path = query >= 0 ? authPath + encodeURIComponent(url.substring(query)) : authPath;
            openAuthenticatedUrl(path, url);
        } else {
            AppController.openUrl(url);
        }
        break;
    }
    case "start_tutorial":
        if (action.tutorial !== "main")
            break;
        // A page that offers its own start is reached through the caller's context: the home
        // page's start modal, which offers the tour or skipping it (or goes on with the tour
        // under way). Elsewhere the tour starts at once, the banner named as its origin.
        if (typeof showInitialTutorialModal === "function")
            showInitialTutorialModal();
        else
            main.startTutorial("home_banner");
        break;
    case "switch_page": {
        var targets = _switchPageTargets();
        var page = action.page;
        if (typeof page !== "string" || !targets.hasOwnProperty(page)) {
            console.warn("[Scripts] switch_page: unknown page " + page);
            break;
        }
        var parameters = _switchPageParameters(page, targets[page], action.page_params);
        if (parameters !== null)
            pagesLoader.navigate(targets[page].source, page, parameters);
        break;
    }
    case "no_action":
        break;
    default:
        console.warn("Unknown action type: " + action.type);
        break;
    }
}

function localizedImage(baseName) {
    return "qrc:/qt/qml/velquor/content/assets/images/modals/" + baseName + "_"
            + AppController.applicationLanguage + ".png";
}

function openAuthenticatedUrl(authPath, fallBack) {
    main.showAuthSnackBar();
    AppController.openAuthenticatedUrl(authPath, fallBack);
}

// Outside text (a search, a game's or a server's name) as rich text shows it: its markup
// characters written as entities.
function escapeHtml(text) {
    return String(text === undefined || text === null ? "" : text)
            .replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");
}

// Outside text (a game's, a server's or an interface's name) for a text item that reads rich
// text, such as a tooltip's title: shown literally, markup characters included.
function richTextOf(text) {
    if (text === undefined || text === null || String(text) === "")
        return "";
    return "<span>" + escapeHtml(text) + "</span>";
}

// Opens an address from the service in the browser when it is an http or https address with a
// host; anything else (another scheme, no host, an empty text) opens nothing. False then.
function openWebsite(url) {
    var text = String(url === undefined || url === null ? "" : url).trim();
    if (!/^https?:\/\/[^\/?#\s@]+/i.test(text))
        return false;
    AppController.openUrl(text);
    return true;
}
