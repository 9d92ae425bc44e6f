// Lookups over the item tree of the analyzer suites.

.pragma library
.import "../../../support/lookups.js" as Lookups

var findAll = Lookups.findAll;
var visibleOnes = Lookups.visibleOnes;
var texts = Lookups.texts;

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
