import QtQuick
import QtQuick.Layouts
import QtTest
import velquor

// The password-change form with plain values: the five rules over a table of passwords, the
// confirmation, submission, and the controller's two answers.
LoginHarness {
    id: main

    Component {
        id: screenComponent

        Login {
        }
    }

    TestCase {
        id: tc

        name: "PasswordChangeForm"
        when: windowShown

        property var screen: null
        property var form: null

        function item(name) {
            var found = findChild(tc.form, name);
            verify(found !== null, name);
            return found;
        }

        function init() {
            LoginController.clearCalls();
            NetworkMapController.clearCalls();
            tc.screen = createTemporaryObject(screenComponent, main, { isLoading: false });
            verify(tc.screen !== null);
            tc.form = findChild(tc.screen, "pwdChangeRect");
            var handOver = findChild(tc.screen, "loginFormRect");
            handOver.email = "player@velquor.test";
            handOver.oldPassword = "temporary";
            handOver.rememberCredentials = true;
            handOver.networkMapInitialData = { tag: "held" };
            handOver.visible = false;
            tc.form.visible = true;
        }

        function rules() {
            var names = ["ruleLength", "ruleNumber", "ruleSymbol", "ruleLowercase", "ruleUppercase"];
            var met = "";
            for (var i = 0; i < names.length; ++i)
                met += item(names[i]).met ? "1" : "0";
            return met;
        }

        function type(first, second) {
            item("textFieldNewPassword").text = first;
            item("textFieldConfirmNewPassword").text = second === undefined ? first : second;
        }

        // Met rules as five flags: length, number, symbol, lower case, upper case.
        function test_rules_data() {
            return [
                { tag: "empty", password: "", met: "00000" },
                { tag: "all five", password: "Abcdef1!", met: "11111" },
                { tag: "seven units", password: "Abcde1!", met: "01111" },
                { tag: "seven and one outside the plane", password: "Abcde1!\ud83d\ude00", met: "11111" },
                { tag: "accented letters", password: "\u00e9\u00c4\u00e9\u00c4\u00e9\u00c4\u00e9\u00c4", met: "10000" },
                { tag: "non-ASCII digits", password: "\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668", met: "10000" },
                { tag: "space, backtick, tilde", password: "  ` ~  `~", met: "10000" },
                { tag: "backslash", password: "\\", met: "00100" },
                { tag: "double quote", password: "\"", met: "00100" },
                { tag: "apostrophe", password: "'", met: "00100" },
                { tag: "underscore and braces", password: "_{}|", met: "00100" },
                { tag: "at sign and brackets", password: "@[]^", met: "00100" },
                { tag: "digits only", password: "12345678", met: "11000" },
                { tag: "upper case only", password: "ABCDEFGH", met: "10001" }
            ];
        }

        function test_rules(data) {
            type(data.password);
            compare(rules(), data.met);
            compare(item("buttonConfirmPassword").enabled, data.met === "11111");
        }

        function test_markGlyphs() {
            type("abc");
            var row = item("ruleLowercase");
            var mark = findChild(row, "ruleMark");
            compare(mark.text, "\uf00c");
            compare(String(mark.color), "#22eba3");
            mark = findChild(item("ruleUppercase"), "ruleMark");
            compare(mark.text, "\ue59b");
            compare(String(mark.color), "#eb8322");
        }

        function test_confirmationMustMatch() {
            type("Abcdef1!", "Abcdef1?");
            compare(rules(), "11111");
            verify(!item("buttonConfirmPassword").enabled);
            item("textFieldConfirmNewPassword").text = "abcdef1!";
            verify(!item("buttonConfirmPassword").enabled, "case counts");
            item("textFieldNewPassword").text = "";
            item("textFieldConfirmNewPassword").text = "Abcdef1!";
            compare(rules(), "00000", "the confirmation changes no rule");
        }

        function test_submitAndFailure() {
            type(" Abcdef1! ");
            mouseClick(item("buttonConfirmPassword"));
            compare(LoginController.callsOf("changePassword"), [["temporary", " Abcdef1! ", "player@velquor.test", true]]);
            verify(!tc.form.visible);
            verify(tc.screen.isLoading);
            verify(!item("passwordRequirementsColumn").visible);

            LoginController.passwordChangeFailed();
            verify(tc.form.visible);
            verify(!tc.screen.isLoading);
            verify(item("errorRectangleItem").visible);
            compare(item("textFieldNewPassword").text, " Abcdef1! ");
            compare(NetworkMapController.count("startNetworkMap"), 0);

            mouseClick(item("buttonConfirmPassword"));
            compare(LoginController.count("changePassword"), 2, "a second try needs no reset");
        }

        function test_successStartsTheHeldNetworkMap() {
            type("Abcdef1!");
            var handOver = findChild(tc.screen, "loginFormRect");
            handOver.applyLoginFailure(LoginController.TokenNotFound, "");
            mouseClick(item("buttonConfirmPassword"));
            LoginController.passwordChangeSucceeded();
            verify(!tc.form.visible);
            verify(tc.screen.isLoading);
            var calls = NetworkMapController.callsOf("startNetworkMap");
            compare(calls.length, 1);
            compare(calls[0][0], true);
            compare(calls[0][1].tag, "held");
            compare(findChild(handOver, "errorCombinedText").text, "", "the form's notice is cleared");
            compare(handOver.oldPassword, "");
            compare(LoginController.count("startLogin"), 0);
        }

        function test_sizes() {
            main.resizeAspectRatio = 0.75;
            compare(tc.form.Layout.preferredWidth, 285);
            compare(tc.form.Layout.preferredHeight, 472);
            main.resizeAspectRatio = 0.9;
            compare(tc.form.Layout.preferredHeight, 472);
            main.resizeAspectRatio = 1;
            compare(tc.form.Layout.preferredWidth, 380);
            compare(tc.form.Layout.preferredHeight, 572);
        }
    }
}
