import QtQuick
import QtTest
import VelquorFrames
import velquor

// The two-factor panel with plain values: typing and pasting over the six fields, Backspace,
// Submit's rules, every answer of the controller worded, the resend and its countdown on a
// shortened second, the code kept while a resend waits, the masked address and the support link.
LoginHarness {
    id: main

    Component {
        id: panelComponent

        TwoFactorAuthRect {
            width: 380
            height: 560
            countdownInterval: 5
            successMessageDuration: 40
        }
    }

    TestCase {
        id: tc

        name: "TwoFactorPanel"
        when: windowShown

        property var panel: null

        function field(index) {
            return findChild(tc.panel, "digitInput" + index);
        }

        function codes() {
            return tc.panel.getAllCodes();
        }

        function submit() {
            return findChild(tc.panel, "submitButton");
        }

        function message() {
            var box = findChild(tc.panel, "twoFactorMessageBox");
            return box.visible ? findChild(tc.panel, "twoFactorMessage").text : "";
        }

        function init() {
            LoginController.clearCalls();
            AppController.clearCalls();
            AppController.applicationLanguage = "pt_BR";
            tc.panel = createTemporaryObject(panelComponent, main);
            verify(tc.panel !== null);
            Frames.waitForFrame(tc.panel);
        }

        function test_pasting_data() {
            return [
                { tag: "six in the first field", index: 0, text: "123456", code: "123456", focus: 5 },
                { tag: "grouped with a space", index: 0, text: "123 456", code: "123456", focus: 5 },
                { tag: "grouped with a hyphen", index: 0, text: "123-456", code: "123456", focus: 5 },
                { tag: "letters count like digits", index: 0, text: "ab c1-2z", code: "abc12z", focus: 5 },
                { tag: "three into field 4", index: 4, text: "789", code: "78", focus: 5 },
                { tag: "longer than six", index: 0, text: "12345678", code: "123456", focus: 5 },
                { tag: "only separators", index: 2, text: " -", code: "", focus: 2 }
            ];
        }

        function test_pasting(data) {
            field(data.index).forceActiveFocus();
            field(data.index).text = data.text;
            compare(codes(), data.code);
            verify(field(data.focus).activeFocus, "focus on field " + data.focus);
            for (var i = 0; i < 6; ++i)
                verify(field(i).text.length <= 1, "one character a field");
        }

        function test_typingMovesRight() {
            field(0).forceActiveFocus();
            keyClick(Qt.Key_4);
            verify(field(1).activeFocus);
            for (var i = 1; i < 6; ++i)
                keyClick(Qt.Key_1 + i);
            compare(codes(), "423456");
            verify(field(5).activeFocus, "the last field keeps the focus");
            verify(submit().enabled);
        }

        function test_backspace() {
            field(0).text = "123";
            field(3).forceActiveFocus();
            keyClick(Qt.Key_Backspace);
            verify(field(2).activeFocus);
            compare(field(2).text, "", "the field on the left is emptied");
            compare(codes(), "12");
            tc.panel.isError = true;
            tc.panel.errorMessage = "x";
            field(0).forceActiveFocus();
            field(0).text = "";
            verify(!tc.panel.isError);
            tc.panel.isError = true;
            keyClick(Qt.Key_Backspace);
            verify(field(0).activeFocus, "nothing left of field 0");
            verify(!tc.panel.isError, "Backspace clears an error");
        }

        function test_submit() {
            verify(!submit().enabled, "fewer than six characters");
            field(0).text = "12345";
            verify(!submit().enabled);
            field(5).text = "6";
            verify(submit().enabled);
            mouseClick(submit());
            compare(LoginController.callsOf("verifyTwoFactor"), [["123456"]]);
            verify(tc.panel.isLoading);
            compare(findChild(tc.panel, "submitLabel").text, "Verifying code...");
            verify(!field(0).enabled, "the fields wait");
            verify(!findChild(tc.panel, "mouseAreaResend").enabled);
        }

        function test_loginAnswers_data() {
            return [
                { tag: "code mailed", reason: LoginController.TwoFactorAuthRequired,
                  message: "{8c573b11-3a63-4acd-b961-e766f1dbc6e1} sent", text: "A code has been sent.", error: false, expired: false },
                { tag: "demanded without the mark", reason: LoginController.TwoFactorAuthRequired,
                  message: "{07721a4f-69fb-4d24-b2ce-9e192d6f6dec}", text: "", error: false, expired: false },
                { tag: "wrong code", reason: LoginController.TwoFactorCodeInvalid, message: "",
                  text: "The verification code entered is incorrect. Please try again.", error: true, expired: false },
                { tag: "expired", reason: LoginController.TwoFactorChallengeExpired, message: "",
                  text: "The verification code is invalid or has expired. Please try again.", error: true, expired: true },
                { tag: "anything else", reason: LoginController.InternalError, message: "Could not restart login flow",
                  text: "Something went wrong. Please try again.", error: true, expired: false }
            ];
        }

        function test_loginAnswers(data) {
            field(0).text = "123456";
            mouseClick(submit());
            LoginController.loginFailed(data.reason, data.message);
            verify(!tc.panel.isLoading);
            compare(message(), data.text);
            compare(tc.panel.isError, data.error);
            compare(tc.panel.isExpired, data.expired);
            compare(submit().enabled, !data.expired, "an expired challenge keeps Submit off");
            if (data.expired) {
                field(5).text = "7";
                verify(!tc.panel.isExpired, "an edit ends it");
                verify(submit().enabled);
            }
        }

        function test_successMessageExpires() {
            LoginController.twoFactorResendResult(true, LoginController.None);
            compare(message(), "A new code has been sent.");
            tryCompare(tc.panel, "isSuccess", false);
            compare(message(), "");
        }

        function test_resendAndItsCountdown() {
            var link = findChild(tc.panel, "resendLink");
            compare(link.text, "Resend code");
            tc.panel.countdownInterval = 100000;
            mouseClick(link);
            compare(LoginController.count("resendTwoFactorCode"), 1);
            compare(link.text, "Resend code (60s)");
            verify(!findChild(tc.panel, "mouseAreaResend").enabled);
            mouseClick(link);
            compare(LoginController.count("resendTwoFactorCode"), 1, "one request a minute");
            tc.panel.countdownInterval = 5;
            tryCompare(tc.panel, "resendTimerValue", 0);
            compare(link.text, "Resend code");
            verify(findChild(tc.panel, "mouseAreaResend").enabled);
        }

        function test_resendAnswers_data() {
            return [
                { tag: "sent", success: true, error: LoginController.None, text: "A new code has been sent.", counting: true },
                { tag: "cooldown", success: false, error: LoginController.OnCooldown, text: "Please wait before requesting another code.", counting: true },
                { tag: "send failed", success: false, error: LoginController.SendFailed, text: "Failed to resend the code. Please try again.", counting: true },
                { tag: "code invalid", success: false, error: LoginController.CodeInvalid, text: "The verification code is invalid or has expired. Please try again.", counting: true },
                { tag: "challenge expired", success: false, error: LoginController.ChallengeExpired, text: "Something went wrong. Please try again. (Error: 2FA-RESEND-CHL-EXP)", counting: true },
                { tag: "request failed", success: false, error: LoginController.InternalFailure, text: "Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)", counting: true },
                { tag: "unknown", success: false, error: LoginController.Unknown, text: "Something went wrong. Please try again. (Error: 2FA-RESEND-UNK)", counting: true }
            ];
        }

        function test_resendAnswers(data) {
            tc.panel.countdownInterval = 100000;
            tc.panel.successMessageDuration = 100000;
            mouseClick(findChild(tc.panel, "resendLink"));
            LoginController.twoFactorResendResult(data.success, data.error);
            compare(message(), data.text);
            compare(tc.panel.resendTimerValue > 0, data.counting);
            compare(tc.panel.isExpired, false, "a resend never marks the challenge expired");
        }

        // A code submitted while a new one is on its way waits, verifying, and goes to the
        // controller once the resend has its answer; a login failure in between drops it.
        function test_aCodeWaitsForAPendingResend() {
            tc.panel.countdownInterval = 100000;
            field(0).text = "123456";
            mouseClick(findChild(tc.panel, "resendLink"));
            verify(tc.panel.resendPending);
            verify(submit().enabled, "six characters are all Submit asks for");
            mouseClick(submit());
            verify(tc.panel.isLoading);
            compare(LoginController.count("verifyTwoFactor"), 0, "the controller takes no code meanwhile");
            LoginController.twoFactorResendResult(false, LoginController.SendFailed);
            verify(!tc.panel.resendPending);
            compare(LoginController.callsOf("verifyTwoFactor"), [["123456"]]);
            verify(tc.panel.isLoading, "verifying the code that waited");
            LoginController.loginFailed(LoginController.TwoFactorCodeInvalid, "");
            verify(!tc.panel.isLoading);

            tc.panel.resendTimerValue = 0;
            mouseClick(findChild(tc.panel, "resendLink"));
            mouseClick(submit());
            LoginController.loginFailed(LoginController.InternalError, "");
            LoginController.twoFactorResendResult(true, LoginController.None);
            compare(LoginController.count("verifyTwoFactor"), 1, "the dropped code does not go");
            verify(!tc.panel.isLoading);
        }

        function test_maskedAddress_data() {
            return [
                { tag: "long local part", email: "player@velquor.test", shown: "p******r@velquor.test" },
                { tag: "three characters", email: "abc@x.io", shown: "a******c@x.io" },
                { tag: "two characters", email: "ab@x.io", shown: "ab@x.io" },
                { tag: "one character", email: "a@x.io", shown: "a@x.io" },
                { tag: "phone number", email: "+55.1199999999", shown: "+55.1199999999" },
                { tag: "second at sign", email: "ab@cd@x.io", shown: "ab@cd" },
                { tag: "empty", email: "", shown: "" }
            ];
        }

        function test_maskedAddress(data) {
            tc.panel.email = data.email;
            compare(findChild(tc.panel, "twoFactorInstruction").text,
                    "Please enter the 6-digit code sent to your email (" + data.shown + ")");
        }

        function test_supportLink() {
            var text = findChild(tc.panel, "supportText");
            text.linkActivated("elsewhere");
            compare(AppController.count("openUrl"), 0);
            text.linkActivated("support");
            compare(AppController.callsOf("openUrl"), [["https://www.velquor.test/pt/knowledgebase/3"]]);
            tc.panel.isLoading = true;
            text.linkActivated("support");
            compare(AppController.count("openUrl"), 1, "nothing while verifying");
        }

        function test_loginSuccessIsReported() {
            var reported = 0;
            tc.panel.loginSuccess.connect(function () { reported += 1; });
            tc.panel.isLoading = true;
            LoginController.loginSuccessful({});
            compare(reported, 1);
            verify(tc.panel.isLoading, "the page goes on loading");
        }

        function test_resetState() {
            field(0).text = "123456";
            tc.panel.isError = true;
            tc.panel.isExpired = true;
            tc.panel.resetState();
            compare(codes(), "");
            verify(!tc.panel.isError && !tc.panel.isExpired);
            verify(field(0).activeFocus);
        }
    }
}
