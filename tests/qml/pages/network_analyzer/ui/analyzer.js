// Lookups over the item tree of the analyzer suites.

.pragma library

// Every object below `item` (children and non-visual data alike) with this objectName.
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

// Those of them that show.
function visibleOnes(items) {
    var shown = [];
    for (var i = 0; i < items.length; ++i) {
        if (items[i].visible)
            shown.push(items[i]);
    }
    return shown;
}

// The texts of items, in tree order.
function texts(items) {
    return items.map(function (item) { return String(item.text); });
}

// Every object with this objectName on the page on top of the stack and in the open popups of
// the window: a page being replaced may still exist for a moment and holds the same names.
function onPageAndPopups(shell, name) {
    var found = findAll(shell.pagesLoader.item, name);
    var overlay = shell.main.contentItem.parent;
    var children = overlay ? overlay.children : [];
    for (var i = 0; i < children.length; ++i) {
        // The window's overlay layer is a sibling of its content item.
        if (children[i] !== shell.main.contentItem)
            findAll(children[i], name, found);
    }
    return found;
}
