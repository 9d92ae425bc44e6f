import QtQuick
import velquor
import "../../Widgets"

// Test-only page: the toasts, fed as the main window feeds them.
Rectangle {
    id: page

    width: 1500
    height: column.implicitHeight + 32
    color: "#0B0C0F"

    QtObject {
        id: toastMessage

        property string message: "Connection restored"
        property string auxMessage: "All routes are up again"
        property string buttonMessage: "Details"
        property string iconSource: "\uf00c"
    }

    QtObject {
        id: toastMessageAutoHide

        property int autohideTimeoutSec: 0
        property string message: "Settings saved"
        property string auxMessage: "They apply from the next connection"
        property string buttonMessage: ""
        property string iconSource: "\uf05a"
        property string severity: "info"
    }

    QtObject {
        id: pagesLoader

        property string currentPage: "Home"
    }

    Column {
        id: column

        x: 16
        y: 16
        width: page.width - 32
        spacing: 18

        GalleryRow {
            title: "ToastMessageComponent"
            GalleryCell { caption: "success"; ToastMessageComponent { width: 700; height: implicitHeight; color: "#0C211D"; borderColor: "#22EBA3"; iconColor: "#22EBA3" } }
            GalleryCell { caption: "no internet"; ToastMessageComponent { width: 700; height: implicitHeight; color: "#211810"; borderColor: "#EB8322"; iconColor: "#EB8322"; isNoInternetToast: true; message: "No internet connection"; iconSource: "\uf057"; buttonMessage: "Help" } }
        }

        GalleryRow {
            title: "ToastMessageAutoHideComponent"
            GalleryCell { caption: "info"; ToastMessageAutoHideComponent { width: 700; color: "#101826"; borderColor: "#4083FF"; iconColor: "#4083FF" } }
            GalleryCell { caption: "warning with action and bar"; ToastMessageAutoHideComponent { objectName: "countingToast"; width: 700; color: "#22180F"; borderColor: "#EB8322"; iconColor: "#EB8322"; severity: "warning"; message: "Restart the game to apply the route"; iconSource: "\uf06a"; buttonMessage: "Restart"; autohideTimeoutSec: 600 } }
        }

        GalleryRow {
            title: "EmptyStateComponent / OfflineAnimation"
            GalleryCell { caption: "empty, glyph and link"; Item { width: 320; height: 200; EmptyStateComponent { width: 320; iconSource: "\uf002"; noResultText: "No results"; textNotFound: "Nothing matched your search."; auxTextNotFound: "Try <a href=\"#\">another word</a>" } } }
            GalleryCell { caption: "empty, image"; Item { width: 320; height: 200; EmptyStateComponent { width: 320; imageSource: "qrc:/qt/qml/velquor/content/assets/images/icons/logo.svg"; noResultText: "No test yet"; textNotFound: "<a href=\"#\">Run the test</a> to see your results." } } }
            GalleryCell { caption: "offline"; Item { width: 320; height: 300; OfflineAnimation {} } }
        }
    }
}
