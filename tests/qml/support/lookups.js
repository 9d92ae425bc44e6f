// Lookups over an item tree, for the suites' own script libraries.

.pragma library

// Every object below `item` (children and non-visual data alike) with this objectName, in tree
// order.
function findAll(item, name, out) {
    var found = out || [];
    if (!item)
        return found;
    if (item.objectName === name)
        found.push(item);
    var children = item.data || item.children || [];
    for (var i = 0; i < children.length; ++i)
        findAll(children[i], name, found);
    return found;
}

// The same, also below a popup's content and background items, which hang outside its data.
function findAllInPopups(item, name, out) {
    var found = out || [];
    if (!item)
        return found;
    if (item.objectName === name)
        found.push(item);
    var children = item.data || item.children || [];
    for (var i = 0; i < children.length; ++i)
        findAllInPopups(children[i], name, found);
    var parts = [item.contentItem, item.background];
    for (var p = 0; p < parts.length; ++p) {
        if (parts[p] && typeof parts[p] === "object" && Array.prototype.indexOf.call(children, parts[p]) < 0)
            findAllInPopups(parts[p], name, found);
    }
    return found;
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
