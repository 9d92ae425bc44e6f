import QtQuick
import QtTest
import velquor 1.0
import AppsModel 1.0
import AppConnectionsModel 1.0
import BlurInterface 1.0
import BuildInfo 1.0
import CommunityServersModel 1.0
import ConnectionDetailsModel 1.0
import Mtr 1.0
import PingForGames 1.0
import Pinger 1.0
import RttChartController 1.0
import Speedtest 1.0

TestCase {
    id: root
    name: "Registration"

    function create(text) {
        return Qt.createQmlObject(text, root, "registration")
    }

    function refusal(text) {
        try {
            create(text)
        } catch (error) {
            return error.qmlErrors ? error.qmlErrors[0].message : String(error)
        }
        return ""
    }

    function test_singletons_are_one_object_each() {
        verify(AppController !== null)
        compare(AppController, AppController)
        compare(typeof AppController.applicationWindowSize, "number")
        verify(AppController.installedApps !== null)
        compare(AppController.NotShown, 0)
        compare(AppController.SurveySent, 2)
        verify(BlurInterface !== null)
        compare(typeof BuildInfo.getVelquorVersion(), "string")
        compare(AppIconsController, AppIconsController)
        compare(typeof AppIconsController.load, "function")
    }

    function test_creatable_per_type_modules() {
        const cases = [
            "import AppsModel 1.0; AppsModel {}",
            "import AppConnectionsModel 1.0; AppConnectionsModel {}",
            "import CommunityServersModel 1.0; CommunityServersModel {}",
            "import ConnectionDetailsModel 1.0; ConnectionDetailsModel {}",
            "import RttChartController 1.0; RttChartController {}"
        ]
        for (let i = 0; i < cases.length; ++i) {
            const object = create(cases[i])
            verify(object !== null, cases[i])
            object.destroy()
        }
        const apps = create("import AppsModel 1.0; AppsModel { filter: \"x\" }")
        compare(apps.filter, "x")
        compare(apps.sortAscending, true)
        apps.destroy()
        const details = create("import ConnectionDetailsModel 1.0; ConnectionDetailsModel {}")
        compare(details.connectionId, -1)
        verify(details.routes !== null)
        details.destroy()
    }

    function test_uncreatable_types_say_why() {
        const cases = [
            "import Speedtest 1.0; Speedtest {}",
            "import Mtr 1.0; Mtr {}",
            "import PingForGames 1.0; PingForGamesModel {}",
            "import Pinger 1.0; Pinger {}"
        ]
        for (let i = 0; i < cases.length; ++i) {
            verify(refusal(cases[i]).indexOf("This component cannot be created by QML") >= 0,
                   cases[i])
        }
        verify(refusal("import PingForGames 1.0; PingForGames {}") !== "",
               "the module has no type of its own name")
    }

    function test_track_reasons_lend_their_enum() {
        verify(TrackReasons.APP_SYSTEM_PORTAL_API_REQUEST_ERROR !== undefined)
        verify(refusal("import velquor 1.0; TrackReasons {}").indexOf("TrackReasons is not creatable")
               >= 0)
    }

    function test_installed_apps_reach_qml() {
        const view = create("import QtQuick; import velquor 1.0; Item { property var installed: AppController.installedApps; property int rows: installed.rowCount() }")
        compare(view.rows, 0)
        view.destroy()
    }
}
