import QtQuick
import QtQuick.Layouts
import QtTest
import VelquorFrames
import velquor

// The login form's fields: the e-mail pattern and whitespace rule, the checks as the user types
// and at submission, the login button, the keys that submit, the password toggle, the check box
// and the two links, and the login name in either mode of the first field.
LoginHarness {
    id: main

    Component {
        id: screenComponent

        Login {
        }
    }

    TestCase {
        id: tc

        name: "LoginFields"
        when: windowShown

        property var screen: null
        property var form: null

        function item(name) {
            var found = findChild(tc.screen, name);
            verify(found !== null, name);
            return found;
        }

        function init() {
            LoginController.clearCalls();
            AppController.clearCalls();
            LoginController.acceptLogins = true;
            main.resizeAspectRatio = 1;
            tc.screen = createTemporaryObject(screenComponent, main);
            verify(tc.screen !== null);
            tc.form = item("loginFormRect");
            Frames.waitForFrame(tc.screen);
        }

        function type(field, text) {
            field.forceActiveFocus();
            field.text = text;
        }

        function test_emailPattern_data() {
            return [
                { tag: "plain", email: "player@velquor.test", ok: true },
                { tag: "upper case anywhere", email: "Player.One@Velquor.TEST", ok: true },
                { tag: "plus and percent inside", email: "a+b%c@x.io", ok: true },
                { tag: "local part ends in _", email: "ab_@x.io", ok: true },
                { tag: "local part ends in -", email: "ab-@x.io", ok: true },
                { tag: "one-character local part", email: "a@x.io", ok: true },
                { tag: "numeric domain label", email: "a@123.io", ok: true },
                { tag: "several labels", email: "a@mail.eu.x.io", ok: true },
                { tag: "two dots in the local part", email: "a..b@x.io", ok: false },
                { tag: "two dots in the domain", email: "a@x..io", ok: false },
                { tag: "leading dot", email: ".a@x.io", ok: false },
                { tag: "leading -", email: "-a@x.io", ok: false },
                { tag: "leading %", email: "%a@x.io", ok: false },
                { tag: "ends in .", email: "a.@x.io", ok: false },
                { tag: "ends in %", email: "ab%@x.io", ok: false },
                { tag: "ends in +", email: "ab+@x.io", ok: false },
                { tag: "label starts with -", email: "a@-x.io", ok: false },
                { tag: "label ends with -", email: "a@x-.io", ok: false },
                { tag: "_ in the domain", email: "a@x_y.io", ok: false },
                { tag: "one-letter top-level domain", email: "a@x.i", ok: false },
                { tag: "digit in the top-level domain", email: "a@x.i0", ok: false },
                { tag: "no dot after @", email: "a@xio", ok: false },
                { tag: "trailing dot", email: "a@x.io.", ok: false },
                { tag: "two @", email: "a@b@x.io", ok: false },
                { tag: "non-ASCII letter", email: "jos\u00e9@x.io", ok: false },
                { tag: "empty", email: "", ok: false }
            ];
        }

        function test_emailPattern(data) {
            compare(tc.form.validateEmail(data.email), data.ok);
        }

        function test_whitespaceNeverStays_data() {
            return [
                { tag: "typed inside", text: "pla yer@velquor.test" },
                { tag: "leading and trailing", text: "  player@velquor.test\t" },
                { tag: "line breaks of a paste", text: "player@\nvelquor.\r\ntest\n" },
                { tag: "no-break space", text: "player@velquor.test\u00a0" }
            ];
        }

        function test_whitespaceNeverStays(data) {
            var email = item("textFieldEmail");
            type(email, data.text);
            compare(email.text, "player@velquor.test");
        }

        function test_aLongPasteIsKept() {
            var email = item("textFieldEmail");
            var paste = "";
            for (var i = 0; i < 10240; ++i)
                paste += "a";
            type(email, paste + " @x.io");
            compare(email.text.length, 10240 + 5);
            type(item("textFieldPassword"), "pw");
            verify(item("buttonLogin").enabled, "a long local part is still an address");
        }

        function test_checksOnLeavingAField() {
            var email = item("textFieldEmail");
            var password = item("textFieldPassword");
            email.forceActiveFocus();
            password.forceActiveFocus();
            compare(item("errorLabelEmail").text, "Email cannot be empty");
            verify(item("errorLabelEmail").visible);
            compare(String(item("textFieldEmailRectangle").border.color), "#ec4046");

            type(email, "not-an-address");
            password.forceActiveFocus();
            compare(item("errorLabelEmail").text, "Please enter a valid Email");

            type(email, "");
            email.forceActiveFocus();
            keyClick(Qt.Key_Tab);
            verify(password.activeFocus, "Tab leads to the password");
            email.forceActiveFocus();
            password.forceActiveFocus();
            item("labelForgotPassword").forceActiveFocus();
            compare(item("errorLabelPassword").text, "Password cannot be empty");
            compare(String(item("textFieldPasswordRectangle").border.color), "#ec4046");
        }

        function test_typingClearsTheErrorsAtOnce() {
            var email = item("textFieldEmail");
            var password = item("textFieldPassword");
            email.forceActiveFocus();
            password.forceActiveFocus();
            compare(item("errorLabelEmail").text, "Email cannot be empty");
            type(password, "secret");
            type(email, "player@velquor.test");
            compare(item("errorLabelEmail").text, "");
            verify(!item("errorLabelEmail").visible);
            compare(String(item("textFieldEmailRectangle").border.color), "#191d24");
        }

        function test_aFailingEmailLeavesThePasswordCheckUnrun() {
            var email = item("textFieldEmail");
            var password = item("textFieldPassword");
            password.forceActiveFocus();
            email.forceActiveFocus();
            compare(item("errorLabelPassword").text, "Password cannot be empty");
            type(email, "bad");
            type(password, "typed now");
            compare(item("errorLabelPassword").text, "Password cannot be empty",
                    "the password's check waits while the e-mail fails");
            tc.form.submitLogin();
            compare(item("errorLabelPassword").text, "Password cannot be empty");
            compare(LoginController.count("startLogin"), 0);
        }

        function test_aSingleSpaceIsAPassword() {
            type(item("textFieldEmail"), "player@velquor.test");
            type(item("textFieldPassword"), " ");
            verify(item("buttonLogin").enabled);
        }

        function test_buttonLooks() {
            var button = item("buttonLogin");
            var background = item("buttonLoginRectangle");
            var label = item("buttonLoginLabel");
            verify(!button.enabled);
            tryCompare(background, "color", Qt.color("#242933"));
            compare(label.opacity, 0.4);
            type(item("textFieldEmail"), "player@velquor.test");
            verify(!button.enabled, "both fields must hold text");
            compare(item("errorLabelPassword").text, "", "no check runs while a field is empty");
            type(item("textFieldPassword"), "secret");
            verify(button.enabled);
            tryCompare(background, "color", Qt.color("#F52929"));
            compare(label.opacity, 1);
        }

        function test_submitKeys_data() {
            return [
                { tag: "Return in the password", key: Qt.Key_Return, fromPassword: true },
                { tag: "keypad Enter in the password", key: Qt.Key_Enter, fromPassword: true },
                { tag: "Return in the e-mail", key: Qt.Key_Return, fromPassword: false }
            ];
        }

        function test_submitKeys(data) {
            type(item("textFieldEmail"), "player@velquor.test");
            type(item("textFieldPassword"), "  spaced pass  ");
            item("rememberCredentials").checked = false;
            (data.fromPassword ? item("textFieldPassword") : item("textFieldEmail")).forceActiveFocus();
            keyClick(data.key);
            compare(LoginController.callsOf("startLogin"), [["player@velquor.test", "  spaced pass  ", false]]);
            verify(tc.screen.isLoading, "the accepted login hides the form before the call returns");
        }

        function test_returnWithABadEmailSendsNothing() {
            type(item("textFieldEmail"), "bad@");
            type(item("textFieldPassword"), "secret");
            item("textFieldPassword").forceActiveFocus();
            keyClick(Qt.Key_Return);
            compare(LoginController.count("startLogin"), 0);
            compare(item("errorLabelEmail").text, "Please enter a valid Email");
        }

        function test_buttonClickSubmitsOnce() {
            type(item("textFieldEmail"), "player@velquor.test");
            type(item("textFieldPassword"), "secret");
            mouseClick(item("buttonLogin"));
            compare(LoginController.callsOf("startLogin"), [["player@velquor.test", "secret", true]]);
        }

        // The login name by the field's mode: the e-mail as typed, or in phone mode the picked
        // dialling code, a full stop and the typed digits. The picker is made for the phone mode.
        function test_loginNameByMode_data() {
            return [
                { tag: "e-mail", phone: false, typed: "player@velquor.test", name: "player@velquor.test" },
                { tag: "phone, first code", phone: true, typed: "55 5123-4567", name: "+1.5551234567" }
            ];
        }

        function test_loginNameByMode(data) {
            item("textFieldEmail").isPhone = data.phone;
            var picker = findChild(tc.screen, "comboBoxDDI");
            if (data.phone) {
                verify(picker !== null, "the phone mode shows the dialling-code picker");
                tryCompare(picker, "width", 102);
                verify(picker.visible);
            } else {
                compare(picker, null, "no picker in the e-mail mode");
            }
            type(item("textFieldEmail"), data.typed);
            type(item("textFieldPassword"), "secret");
            mouseClick(item("buttonLogin"));
            compare(LoginController.callsOf("startLogin"), [[data.name, "secret", true]]);
        }

        function test_refusedStartChangesNothing() {
            LoginController.acceptLogins = false;
            type(item("textFieldEmail"), "player@velquor.test");
            type(item("textFieldPassword"), "secret");
            mouseClick(item("buttonLogin"));
            compare(LoginController.count("startLogin"), 1);
            verify(!tc.screen.isLoading);
            verify(tc.form.visible);
        }

        function test_passwordToggleShowsAndHides() {
            var password = item("textFieldPassword");
            var toggle = item("showHideToolButton");
            type(password, "secret");
            compare(password.echoMode, TextInput.Password);
            compare(toggle.text, "\uf070");
            mouseClick(toggle);
            compare(password.echoMode, TextInput.Normal);
            compare(toggle.text, "\uf06e");
            compare(password.text, "secret");
            verify(!toggle.activeFocus);
        }

        function test_checkBoxAndItsWords() {
            var box = item("rememberCredentials");
            verify(box.checked, "checked at start");
            mouseClick(box);
            verify(!box.checked);
            mouseClick(box);
            verify(box.checked);
        }

        function test_linksOpenTheSitePages() {
            mouseClick(item("labelForgotPassword"));
            mouseClick(item("labelCreateAccount"));
            compare(AppController.callsOf("openUrl"), [
                ["https://www.velquor.test/password/reset?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_password&utm_content=alwayson"],
                ["https://www.velquor.test/register?utm_source=Software_V5&utm_medium=Login&utm_campaign=button_register&utm_content=alwayson"]
            ]);
            compare(item("errorLabelEmail").text, "", "a link validates nothing");
        }

        function test_smallWindowSizes() {
            main.resizeAspectRatio = 0.75;
            compare(tc.form.Layout.preferredWidth, 330);
            tryCompare(tc.form, "width", 330);
            compare(item("textFieldEmail").font.pixelSize, 12);
            compare(item("textFieldPassword").font.pixelSize, 12);
            main.resizeAspectRatio = 0.9;
            compare(tc.form.Layout.preferredWidth, 330, "any factor but 1 is the small card");
            main.resizeAspectRatio = 1;
            compare(tc.form.Layout.preferredWidth, 380);
        }
    }
}
