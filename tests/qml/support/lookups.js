// Lookups over an item tree, for the suites' own script libraries.

.pragma library

// Every object below `item` (children and non-visual data alike) with this objectName, in tree
// order.
function findAll(item, name, out) {
    return collect(item, name, out || [], false);
}

// The same, also below a popup's content and background items, which hang outside its data.
function findAllInPopups(item, name, out) {
    return collect(item, name, out || [], true);
}

function collect(item, name, found, intoPopups) {
    if (!item)
        return found;
    if (item.objectName === name)
        found.push(item);
    var children = item.data || item.children || [];
    for (var i = 0; i < children.length; ++i)
        collect(children[i], name, found, intoPopups);
    if (!intoPopups)
        return found;
    var parts = [item.contentItem, item.background];
    for (var p = 0; p < parts.length; ++p) {
        if (parts[p] && typeof parts[p] === "object" && Array.prototype.indexOf.call(children, parts[p]) < 0)
            collect(parts[p], name, found, true);
    }
    return found;
}

// `item` and every item below it (its visual children, theirs and so on), in tree order.
function itemsUnder(item) {
    var found = [];
    var pending = item ? [item] : [];
    while (pending.length > 0) {
        var next = pending.shift();
        found.push(next);
        for (var i = 0; i < next.children.length; ++i)
            pending.push(next.children[i]);
    }
    return found;
}

// The shader files that `item` and the items below it draw with (fragment and vertex), as URLs.
function shadersUnder(item) {
    var urls = [];
    itemsUnder(item).forEach(function (under) {
        [under.fragmentShader, under.vertexShader].forEach(function (shader) {
            var url = shader === undefined || shader === null ? "" : shader.toString();
            if (url !== "")
                urls.push(url);
        });
    });
    return urls;
}

// Those of them that show.
function visibleOnes(items) {
    var shown = [];
    for (var i = 0; i < items.length; ++i) {
        if (items[i].visible)
            shown.push(items[i]);
    }
    return shown;
}

// The texts of items, in their order.
function texts(items) {
    return items.map(function (item) { return String(item.text); });
}
