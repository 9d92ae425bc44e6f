import QtQuick
import QtTest
import velquor
import VelquorTest
import "../../support"

// The start-up and login path of the real shell: the controllers QML reaches, the login page,
// the loading screen of the first network map and the home page with both bars.
TestCase {
    id: tc

    name: "LoginFlow"
    when: windowShown

    ShellHarness {
        id: shell

        testCase: tc
    }

    function initTestCase() {
        shell.start();
    }

    function cleanupTestCase() {
        shell.stop();
    }

    function test_1_controllersResolve() {
        verify(LoginController !== null, "LoginController");
        verify(ProfileController !== null, "ProfileController");
        verify(OnBoardingController !== null, "OnBoardingController");
        compare(shell.pagesLoader.pageStack.length, 1);
        compare(shell.pagesLoader.pageStack[0].pageName, "Login");
        verify(!shell.main.isUiVisible);
    }

    function test_2_loginReachesHomeWithBars() {
        shell.login();
        var stack = shell.pagesLoader.pageStack.map(function (entry) { return entry.pageName; });
        compare(stack, ["Login", "LoadingScreen", "HomePage"]);
        verify(shell.main.isLogged);
        verify(shell.main.isNetworkmapFinished);
        verify(shell.main.isSidebarNavbarVisible);
        verify(shell.main.navbarLoaderItem.item !== null, "the navigation bar is loaded");
        verify(shell.main.sidebarItem.visible);
        compare(shell.main.minimumWidth, 810);
        verify(ProfileController.plan !== undefined);
    }
}
