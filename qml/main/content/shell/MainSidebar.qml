import QtQuick
import velquor

// The main window's side bar, made once the window has shown its first frame; its entries open
// their pages in the window's page loader.
Sidebar {
    onIconClicked: function (qmlDocument, nameInEvent, stackPage) {
        pagesLoader.navigate(qmlDocument, stackPage, undefined, true);
    }
}
