// The pure rules of the login: refusal texts to reasons and messages, credential records to the
// library's login methods and the analytics names.
#include <gtest/gtest.h>

#include <QMetaEnum>

#include <variant>

#include "client/account/login_controller.h"
#include "client/account/login_method.h"

namespace {

using Reason = LoginController::LoginFailureReason;

struct ReasonCase {
  const char* text;
  Reason reason;
  const char* message;  // for texts whose message is not the text itself
};

TEST(LoginRulesTest, RefusalTextsGiveTheirReasonAndMessage) {
  const ReasonCase cases[] = {
      {"{0421372F-9B40-4D30-B169-C62D30E34E46}", LoginController::TokenNotFound, nullptr},
      {"{34C75CAC-9264-465F-AE51-531B95177E64}", LoginController::TokenNotFound, nullptr},
      {"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R63", LoginController::TokenNotFound, nullptr},
      {"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61", LoginController::RecaptchaRequired, nullptr},
      {"{fd40e9ec-4626-43cd-a173-d1340f59f29b};R62", LoginController::RecaptchaRequiredClick,
       nullptr},
      {"{e2383ac2-7e4e-486e-9ad8-a099dc2665be}", LoginController::RecaptchaInvalid, nullptr},
      {"{829961b2-e497-44c7-8c2f-870a48d44cb3}", LoginController::RecaptchaExpired, nullptr},
      {"{8c573b11-3a63-4acd-b961-e766f1dbc6e1};email", LoginController::TwoFactorAuthRequired,
       nullptr},
      {"{07721a4f-69fb-4d24-b2ce-9e192d6f6dec}", LoginController::TwoFactorAuthRequired, nullptr},
      {"  {4C7E3A1A-25EB-40AA-9694-F03D2DA19795} ", LoginController::EmailNotApproved,
       "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}"},
      {"{3F0724D0-5062-4E98-A036-1F2008FDAA87}", LoginController::EmailConfirmationRequired,
       nullptr},
      {"{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}", LoginController::SocialAccountEmailRequired,
       nullptr},
      {"{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}", LoginController::AuthServerChanged, nullptr},
      {"{48BFC8B8-6140-4A37-A95D-84F015460584}", LoginController::InvalidEmail, nullptr},
      {"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d};google_signin;x",
       LoginController::SocialAccountEmailAlreadyLinked, "google"},
      {"{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}", LoginController::SocialAccountEmailAlreadyLinked,
       ""},
      {"prefix {1423f340-b495-4aa2-98af-30d8251a1335} suffix", LoginController::PasswordExpired,
       nullptr},
      {"Blocked: ERROR CODE: 1015", LoginController::RateLimited, nullptr},
      // The closed test's refusal has words of its own, not the service's identifier.
      {"{64016CC4-2950-4AC1-BB76-2418671A2A18}", LoginController::CbtNotAllowed, nullptr},
      {"Your account is blocked", LoginController::Other, nullptr},
      // Case matters for the identifiers.
      {"{4c7e3a1a-25eb-40aa-9694-f03d2da19795}", LoginController::Other, nullptr},
  };
  for (const ReasonCase& c : cases) {
    const QString text = QString::fromLatin1(c.text);
    const Reason reason = LoginController::failureReasonOf(text);
    EXPECT_EQ(reason, c.reason) << c.text;
    const QString expected =
        c.message ? QString::fromLatin1(c.message) : QString::fromLatin1(c.text).trimmed();
    EXPECT_EQ(LoginController::failureMessageOf(reason, text, QString()), expected) << c.text;
  }
}

TEST(LoginRulesTest, NoRefusalTextIsAnInternalErrorWithTheStartsOwnText) {
  EXPECT_EQ(LoginController::failureReasonOf(QString()), LoginController::InternalError);
  EXPECT_EQ(LoginController::failureReasonOf(QStringLiteral("   ")),
            LoginController::InternalError);
  EXPECT_EQ(LoginController::failureMessageOf(LoginController::InternalError, QString(),
                                              QStringLiteral("Cannot connect")),
            QStringLiteral("Cannot connect"));
}

// QML reads both enumerations' values by their names alone (LoginController.OnCooldown): a name
// in both would stand for two numbers.
TEST(LoginRulesTest, TheTwoEnumerationsShareNoName) {
  const QMetaObject& meta = LoginController::staticMetaObject;
  const QMetaEnum reasons = meta.enumerator(meta.indexOfEnumerator("LoginFailureReason"));
  const QMetaEnum resend = meta.enumerator(meta.indexOfEnumerator("TwoFactorResendError"));
  ASSERT_TRUE(reasons.isValid());
  ASSERT_TRUE(resend.isValid());
  for (int i = 0; i < reasons.keyCount(); ++i) {
    EXPECT_EQ(resend.keyToValue(reasons.key(i)), -1) << reasons.key(i);
  }
}

TEST(LoginRulesTest, TheFirstNonEmptyFieldDecidesTheMethod) {
  struct Case {
    UserPassword record;
    std::size_t alternative;
    const char* name;
  };
  auto make = [](auto fill) {
    UserPassword record;
    fill(record);
    return record;
  };
  const Case cases[] = {
      {make([](UserPassword& r) {
         r.password = "p";
         r.authentication_token = "t";
       }),
       1, "password"},
      {make([](UserPassword& r) {
         r.encrypted_password = "e";
         r.access_token = "a";
       }),
       2, "auto_login"},
      {make([](UserPassword& r) {
         r.access_token = "a";
         r.provider = 1;
       }),
       3, "google"},
      {make([](UserPassword& r) { r.access_token = "a"; }), 6, "discord"},
      {make([](UserPassword& r) {
         r.access_token = "a";
         r.provider = 7;
         r.authentication_token = "t";
       }),
       0, "unknown"},
      {make([](UserPassword& r) { r.authentication_token = "t"; }), 5, "auto_login"},
      {make([](UserPassword& r) { r.captcha_token = "c"; }), 0, "unknown"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(to_login_method(c.record).index(), c.alternative) << c.name;
    EXPECT_STREQ(auth_method_name(c.record), c.name);
  }
  UserPassword google;
  google.access_token = "token-text";
  google.provider = 1;
  EXPECT_EQ(std::get<libvelquor::GoogleCredential>(to_login_method(google)).credential,
            "token-text");
}

}  // namespace
