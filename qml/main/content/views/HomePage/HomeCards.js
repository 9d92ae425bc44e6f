.pragma library

// The home cards' decisions that depend only on their inputs: which texts the service's feeds
// give, which addresses may be opened or asked of the picture cache, the gauge colours and the
// memory figures. The cards show what these return and log what they report.

function isObject(value) {
    return value !== null && typeof value === "object" && !Array.isArray(value);
}

// Picture addresses the cached image provider is asked for: secure web addresses and the
// program's own resources. Anything else would be fetched or read as the service says, so it
// gets no request and the card's background shows.
function isPictureAddress(url) {
    if (typeof url !== "string")
        return false;
    return /^https:\/\/[^\/\\\s]/i.test(url) || url.indexOf("qrc:/") === 0;
}

function cachedPicture(url) {
    return isPictureAddress(url) ? "image://cache/" + url : "";
}

// The parsed JSON text, or `fallback` when it is empty or not JSON; `error` of the result
// carries the parser's message.
function parseJson(text, fallback) {
    if (typeof text !== "string" || text === "")
        return { value: fallback, error: "" };
    try {
        return { value: JSON.parse(text), error: "" };
    } catch (e) {
        return { value: fallback, error: String(e.message || e) };
    }
}

// --- News card ---

// The posts of the feed text: the objects of its array, in order. Empty (with a reason for the
// log) for empty text, text that is not JSON or JSON that is not an array.
function newsPosts(text) {
    var parsed = parseJson(text, null);
    if (parsed.error !== "")
        return { posts: [], problem: "the feed is not JSON: " + parsed.error };
    if (parsed.value === null)
        return { posts: [], problem: text === "" ? "" : "the feed is null" };
    if (!Array.isArray(parsed.value))
        return { posts: [], problem: "the feed is not a list" };
    var posts = [];
    for (var i = 0; i < parsed.value.length; ++i) {
        if (isObject(parsed.value[i]))
            posts.push(parsed.value[i]);
    }
    return { posts: posts, problem: posts.length === parsed.value.length ? "" : "entries that are not posts skipped" };
}

function text(value) {
    return typeof value === "string" ? value : "";
}

// A post's path on the web site: it must begin with exactly one "/", so that the address stays
// on the site ("//host", "@host", "\\host" and full addresses are refused). Empty when refused.
function postPath(linkTo) {
    if (typeof linkTo !== "string" || linkTo.length < 1 || linkTo.charAt(0) !== "/")
        return "";
    var second = linkTo.charAt(1);
    if (second === "/" || second === "\\")
        return "";
    if (/[\s\u0000-\u001f]/.test(linkTo))
        return "";
    return linkTo;
}

var blogQuery = "?utm_source=Software_V5&utm_medium=General&utm_campaign=stay_in_blog_post&utm_content=alwayson";

function postAddress(base, linkTo) {
    var path = postPath(linkTo);
    return path === "" ? "" : base + path + blogQuery;
}

// --- About card ---

// The statistics object of the text; `keep` when the text is not JSON (the tiles keep what they
// showed), null for empty text or JSON null.
function statistics(text, keep) {
    var parsed = parseJson(text, null);
    if (parsed.error !== "")
        return { data: keep, problem: "the statistics are not JSON: " + parsed.error };
    return { data: parsed.value, problem: "" };
}

// A tile's text: "" without statistics; otherwise the formatted field, where a field that is
// missing, of another type than a number or a numeric text, or not finite gives what the
// formatter gives for nothing ("0").
function statisticValue(data, key, format) {
    if (!data)
        return "";
    var value = isObject(data) ? data[key] : undefined;
    if (typeof value === "string" && value.trim() !== "" && isFinite(Number(value)))
        return format(value);
    if (typeof value === "number" && isFinite(value))
        return format(value);
    return format(undefined);
}

// --- Hardware cards ---

function usageColor(usage, type) {
    if (type === "CPU" || type === "GPU")
        return usage <= 40 ? "#22EBA3" : (usage <= 70 ? "#FF800B" : "#EC4046");
    if (type === "RAM")
        return usage <= 30 ? "#22EBA3" : (usage <= 50 ? "#FF800B" : "#EC4046");
    return "transparent";
}

function oneDecimal(value) {
    return (Math.round(value * 10) / 10).toFixed(1);
}

// The memory card's numbers from the total in MiB and the load in percent: the total in whole
// GB (halves up) and the used and available shares of it with one decimal and a full stop.
function ramFigures(totalMiB, usage) {
    var total = Math.round(Number(totalMiB) / 1024);
    if (!isFinite(total))
        total = 0;
    var u = Number(usage);
    if (!isFinite(u))
        u = 0;
    return {
        totalGB: String(total),
        usedGB: oneDecimal(total * u / 100),
        availableGB: oneDecimal(total * (100 - u) / 100),
        usedPercent: String(u),
        availablePercent: String(100 - u)
    };
}

// --- Banner carousel ---

// The locale key for a banner's `available_locales`: the interface language, else "en_US", else
// the first key; "" without locales.
function bannerLocale(locales, language) {
    if (!isObject(locales))
        return "";
    var keys = Object.keys(locales);
    if (keys.length === 0)
        return "";
    if (keys.indexOf(language) >= 0)
        return language;
    if (keys.indexOf("en_US") >= 0)
        return "en_US";
    return keys[0];
}

// The content object of a banner record for a locale: that locale's entry when the record has
// it, else its default content; an empty object when neither is an object.
function bannerContent(record, locale) {
    if (!isObject(record))
        return {};
    var locales = record.available_locales;
    if (isObject(locales) && locale !== "" && isObject(locales[locale]))
        return locales[locale];
    return isObject(record.default_locale) ? record.default_locale : {};
}

// The banners to show: the remote list when it holds banners, else the built-in one; the
// banners whose audience rules do not match are left out. `visible(metadata)` applies the rules
// (it may throw; such a banner is left out too). Returns the rows in order, the records by slug
// and what to log.
function bannerList(remoteText, builtIn, devMode, visible) {
    var result = { rows: [], bySlug: {}, info: "", error: "" };
    var candidates = builtIn;
    var parsed = parseJson(remoteText, null);
    if (parsed.error !== "" || parsed.value === null) {
        result.error = "Invalid remote banners: " + (parsed.error !== "" ? parsed.error : "null");
    } else if (!Array.isArray(parsed.value)) {
        result.error = "Invalid remote banners: not a list";
    } else if (parsed.value.length > 0) {
        candidates = parsed.value;
    } else {
        result.info = "No remote banners defined, falling back to local ones";
    }
    var skipped = 0;
    for (var i = 0; i < candidates.length; ++i) {
        var banner = candidates[i];
        if (!isObject(banner) || typeof banner.slug !== "string" || banner.slug === "") {
            ++skipped;
            continue;
        }
        if (isObject(banner.metadata) && !devMode) {
            var shown = false;
            try {
                shown = visible(banner.metadata) === true;
            } catch (e) {
                shown = false;
            }
            if (!shown)
                continue;
        }
        result.bySlug[banner.slug] = banner;
        result.rows.push({ slug: banner.slug });
    }
    if (skipped > 0 && result.error === "")
        result.error = "Invalid remote banners: " + skipped + " entries without a slug skipped";
    return result;
}
