// Single sign-on against the testbed's identity provider: the authorization URL is followed by
// a URL handler in place of a browser.
#include <QDesktopServices>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpServer>
#include <QUrlQuery>

#include "client/account/sso_flow.h"
#include "tests/client/account/login_fixture.h"
#include "tests/client/account/test_browser.h"
#include "tests/support/later_listen_port.h"

namespace login_test {
namespace {

// One GET that does not follow redirects; the redirect's target, or empty.
QUrl get_location(const QUrl& url, int* status = nullptr) {
  // The manager is local to the call, so everything needed is read from the reply before it goes.
  // The reply finishes only while events run, which is why the wait is in settle and not a plain
  // loop.
  QNetworkAccessManager manager;
  QNetworkRequest request(url);
  // Qt 6 follows redirects by default. The first request would then go on to the callback by
  // itself, and the Location header that follow_authorization needs would never be seen.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                       QNetworkRequest::ManualRedirectPolicy);
  QNetworkReply* reply = manager.get(request);
  settle([reply] { return reply->isFinished(); });
  // With no HTTP answer the attribute is an invalid QVariant, so the status becomes 0, which
  // differs from every real code.
  if (status) *status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  const QUrl location = reply->header(QNetworkRequest::LocationHeader).toUrl();
  delete reply;
  return location;
}

// Fixture for the sign-on tests: settings point at the testbed, and the browser only records
// addresses. A test starts a sign-on through the controller, then calls follow_authorization to
// play the user, then settles until the controller's signals arrive.
class SsoTest : public LoginTest {
 protected:
  SsoTest() {
    // The handler is registered for the whole process and calls the slot by name, so the
    // destructor has to remove it before the browser member is destroyed.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &browser, "openUrl");
    port = velquor_test::later_listen_port();
    const QString base = core.http.endpoints.front();
    DiskStorage::Sso& sso = storage.sso;
    sso.callback_port.set_value(port);
    // Google and Discord share the same two testbed endpoints. What tells them apart in the tests
    // is the start method called and the auth_method of the resulting event.
    sso.google_authorization_url.set_value(base + QStringLiteral("/oauth2/authorize"));
    sso.google_token_url.set_value(base + QStringLiteral("/oauth2/token"));
    sso.discord_authorization_url.set_value(base + QStringLiteral("/oauth2/authorize"));
    sso.discord_token_url.set_value(base + QStringLiteral("/oauth2/token"));
    // Names under .invalid never resolve. That is enough here, because the portal's pages are only
    // recorded and compared, not fetched.
    sso.portal_url.set_value(QStringLiteral("https://portal.testbed.invalid"));
  }
  ~SsoTest() override {
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    // The mode is held by the testbed, not by this object, so a test that changed it must not
    // leave it for the next one.
    mode("grant");
  }

  // Sets how the provider answers from now on: mode("deny") posts {"mode":"deny"}. The name goes
  // into the JSON unescaped, so it must hold no quotes or backslashes. A failed ASSERT leaves this
  // function only, not the calling test.
  void mode(const char* name) {
    const auto answer =
        testbed().request("POST", "/testbed/oauth", std::string(R"({"mode":")") + name + R"("})");
    ASSERT_EQ(answer.status, 200) << answer.body;
  }

  // The user's part in the browser: the provider's page redirects to the program's listener.
  // A refused answer ends the attempt (and closes the listener) before the page is answered.
  void follow_authorization(bool answered = true) {
    ASSERT_FALSE(browser.opened.empty());
    // The newest address is used, so the sign-on to be followed must be the last one that opened a
    // page. This request goes to the provider, the next one to the program's own listener.
    const QUrl callback = get_location(browser.opened.back());
    ASSERT_TRUE(callback.isValid()) << "the provider redirected";
    int status = 0;
    get_location(callback, &status);
    if (answered) {
      EXPECT_EQ(status, 200);
    }
  }

  SsoTestBrowser browser;
  quint16 port = 0;
};

TEST_F(SsoTest, GoogleSignOnLogsInAndKeepsTheServiceToken) {
  // An old address is stored first so that the checks below mean something: the account must take
  // its email from the service, and the stored one must be emptied by the login.
  storage.user.email.set_value(QStringLiteral("old@velquor.test"));
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(controller->startGoogleAuth());
  ASSERT_EQ(browser.opened.size(), 1u);
  const QUrlQuery query(browser.opened[0]);
  EXPECT_EQ(query.queryItemValue(QStringLiteral("code_challenge_method")), QStringLiteral("S256"));
  // A SHA-256 digest has 32 bytes, or 256 bits. At 6 bits a character, Base64 without padding
  // needs 43.
  EXPECT_EQ(query.queryItemValue(QStringLiteral("code_challenge")).size(), 43);
  EXPECT_FALSE(query.queryItemValue(QStringLiteral("state")).isEmpty());
  EXPECT_TRUE(query.queryItemValue(QStringLiteral("redirect_uri"))
                  .contains(QStringLiteral(":%1/callback").arg(port)));

  follow_authorization();
  ASSERT_TRUE(settle([&] { return succeeded.count() == 1 && !controller->isLoginInProgress(); }));
  EXPECT_FALSE(controller->ssoFlow()->isRunning());
  EXPECT_EQ(core.account->email, QString::fromLatin1(kEmail)) << "from the service's answer";
  EXPECT_EQ(core.events.back().second.value(QStringLiteral("auth_method")).toString(),
            QStringLiteral("google"));
  EXPECT_FALSE(storage.user.jwt_token.value().isEmpty());
  EXPECT_TRUE(storage.user.email.value().isEmpty());
  EXPECT_TRUE(storage.user.auth_token_enc2.value().isEmpty());

  bool verified = false;
  // There is no early exit, so the last token request recorded decides, and an older one cannot
  // stand in for it. Without any such request, verified stays false.
  for (const auto& entry : testbed().recorded_requests()) {
    if (entry.find("\"oauth_token\"") != std::string::npos) {
      verified = entry.find("\"verifier_ok\":true") != std::string::npos;
    }
  }
  EXPECT_TRUE(verified) << "the token request carried the PKCE verifier";

  // The successful login forgot the Google token, so linking opens the portal's login page.
  controller->startLinkSSOAccount();
  EXPECT_EQ(browser.opened.back(), QUrl(QStringLiteral("https://portal.testbed.invalid/login")));
}

TEST_F(SsoTest, RefusedGoogleLoginKeepsTheTokenForLinking) {
  refuse_next_login("{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}");
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  ASSERT_TRUE(controller->startGoogleAuth());
  follow_authorization();
  ASSERT_TRUE(settle([&] { return failed.count() == 1 && !controller->isLoginInProgress(); }));
  EXPECT_EQ(failed.at(0).at(0).value<LoginController::LoginFailureReason>(),
            LoginController::SocialAccountEmailRequired);
  controller->startLinkSSOAccount();
  // Only the start is compared, since the part after "sso-" is not fixed by the test. The prefix
  // is enough to tell this page from the plain login page.
  EXPECT_TRUE(browser.opened.back().toString().startsWith(
      QStringLiteral("https://portal.testbed.invalid/google/link/init/sso-")));
  // Stopping the flow also drops the kept token, so the same call now leads to the plain login
  // page.
  controller->stopOAuth2Flow();
  controller->startLinkSSOAccount();
  EXPECT_EQ(browser.opened.back(), QUrl(QStringLiteral("https://portal.testbed.invalid/login")));
}

TEST_F(SsoTest, DiscordSignOn) {
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(controller->startDiscordAuth());
  follow_authorization();
  ASSERT_TRUE(settle([&] { return succeeded.count() == 1 && !controller->isLoginInProgress(); }));
  EXPECT_EQ(core.events.back().second.value(QStringLiteral("auth_method")).toString(),
            QStringLiteral("discord"));
  // Fails only if the start succeeds and a login is already in progress right after it: starting a
  // sign-on must not by itself begin a login. The stop below ends whatever this call started.
  EXPECT_FALSE(controller->startGoogleAuth() && controller->isLoginInProgress());
  controller->stopOAuth2Flow();
}

// Each way a sign-on can end without a token: its end with the reason in words (the log keeps the
// provider's code), no login, the port free again.
TEST_F(SsoTest, SignOnsThatEndWithoutAToken) {
  struct Case {
    const char* mode;
    const char* code;
    const char* says;
    bool follow;
  };
  // Keeps the silent case short, and its expected text "within 1 seconds" is built from this
  // value. The other cases run under the same limit, so their answers must arrive within that
  // second.
  storage.sso.timeout_seconds.set_value(1);
  const Case cases[] = {
      {"deny", "access_denied", "Google refused the sign-in: access_denied", true},
      {"wrong_state", "state_mismatch", "did not belong to this sign-in", true},
      {"token_error", "token_request_failed", "Google did not give Velquor the sign-in's token",
       true},
      {"silent", "timeout", "not completed in the browser within 1 seconds", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    mode(c.mode);
    // The spies are made anew for each case, so every count starts at 0 and the first entry
    // belongs to this case.
    QSignalSpy ended(controller.get(), &LoginController::ssoEnded);
    QSignalSpy finished(controller->ssoFlow(), &SsoFlow::finished);
    QSignalSpy started(controller.get(), &LoginController::loginStarted);
    ASSERT_TRUE(controller->startGoogleAuth());
    if (c.follow) follow_authorization(false);
    ASSERT_TRUE(settle([&] { return finished.count() == 1; }));
    EXPECT_TRUE(finished.at(0).at(1).toString().isEmpty());
    // Only finished is waited for, so ssoEnded must have been emitted by then, and exactly once.
    ASSERT_EQ(ended.count(), 1);
    EXPECT_TRUE(ended.at(0).at(0).toString().contains(QString::fromUtf8(c.says)))
        << ended.at(0).at(0).toString().toStdString();
    // The log may still hold lines of earlier cases, but the four codes differ, so one case cannot
    // pass on another's line.
    EXPECT_GE(
        log.writer->countContaining(LogLevel::Error, std::string("[OAuth2] Error: ") + c.code), 1u);
    EXPECT_EQ(started.count(), 0);
    EXPECT_FALSE(controller->ssoFlow()->isRunning());
  }
  // The listener was closed each time: the port can be held again.
  QTcpServer again;
  EXPECT_TRUE(again.listen(QHostAddress::LocalHost, port));
}

// A sign-on that cannot begin ends at once, with its reason: the port of the answer is taken, or
// a login is under way.
TEST_F(SsoTest, ASignOnThatCannotBeginSaysWhy) {
  QTcpServer holder;
  ASSERT_TRUE(holder.listen(QHostAddress::LocalHost, port));
  QSignalSpy ended(controller.get(), &LoginController::ssoEnded);
  EXPECT_FALSE(controller->startDiscordAuth());
  ASSERT_EQ(ended.count(), 1);
  EXPECT_TRUE(ended.at(0).at(0).toString().contains(QString::number(port)));
  EXPECT_TRUE(browser.opened.empty()) << "no browser for a sign-on that cannot end";
  EXPECT_FALSE(controller->ssoFlow()->isRunning());
  // Frees the port, so that the next refusal can come only from the login under way.
  holder.close();

  ASSERT_TRUE(
      controller->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  ASSERT_TRUE(controller->isLoginInProgress());
  EXPECT_FALSE(controller->startGoogleAuth());
  // The spy has counted since the start of the test: entry 0 is the taken port, entry 1 this
  // refusal.
  ASSERT_EQ(ended.count(), 2);
  EXPECT_TRUE(ended.at(1).at(0).toString().contains(QStringLiteral("already under way")));
  EXPECT_FALSE(controller->ssoFlow()->isRunning());
  ASSERT_TRUE(settle([&] { return !controller->isLoginInProgress(); }));
}

// No browser opens the provider's page: the flow hands the address on, and keeps listening, so
// that the page opened by hand elsewhere still signs in.
TEST_F(SsoTest, ASignOnWithoutABrowserGivesItsAddressAndStillSignsIn) {
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  QSignalSpy ended(controller.get(), &LoginController::ssoEnded);
  QSignalSpy refused(controller->ssoFlow(), &SsoFlow::browserNotOpened);
  QSignalSpy handed(controller.get(), &LoginController::ssoBrowserNotOpened);
  browser.serve(QStringLiteral("https"), false);
  // The result is kept and asserted only after the browser is back, so that a failed start does
  // not end the test with the handler still missing.
  const bool started = controller->startGoogleAuth();
  browser.serve(QStringLiteral("https"));
  ASSERT_TRUE(started);
  ASSERT_EQ(refused.count(), 1);
  const QUrl address = refused.at(0).at(0).toUrl();
  EXPECT_TRUE(browser.opened.empty());
  EXPECT_TRUE(address.toString().startsWith(core.http.endpoints.front() +
                                            QStringLiteral("/oauth2/authorize?")))
      << address.toString().toStdString();
  ASSERT_EQ(handed.count(), 1);
  EXPECT_EQ(QUrl(handed.at(0).at(0).toString()), address) << "the controller gives the same page";
  EXPECT_TRUE(controller->ssoFlow()->isRunning()) << "the sign-on still waits for the answer";
  EXPECT_EQ(ended.count(), 0);
  EXPECT_GE(log.writer->countContaining(LogLevel::Warning, "[OAuth2] No web browser was opened"),
            1u);

  // Plays the user pasting the address elsewhere: follow_authorization takes the last opened page,
  // and the program itself opened none.
  browser.opened.push_back(address);
  follow_authorization();
  ASSERT_TRUE(settle([&] { return succeeded.count() == 1 && !controller->isLoginInProgress(); }));
  EXPECT_EQ(ended.count(), 0);

  // The account-linking page, likewise: the user is told, with the address.
  QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);
  browser.serve(QStringLiteral("https"), false);
  controller->startLinkSSOAccount();
  browser.serve(QStringLiteral("https"));
  ASSERT_EQ(dialogs.count(), 1);
  const QString message = dialogs.at(0).at(2).toString();
  EXPECT_TRUE(message.startsWith(QStringLiteral("No web browser was found")))
      << message.toStdString();
  // The login above has used up the Google token, so the address is the plain login page.
  EXPECT_TRUE(message.endsWith(QStringLiteral("https://portal.testbed.invalid/login")))
      << message.toStdString();
}

// The expected value contains a "-" and has no "=" at its end, so the ordinary Base64 alphabet or
// kept padding would fail here.
TEST_F(SsoTest, CodeChallengeIsTheBase64UrlOfTheVerifiersDigest) {
  // RFC 7636, appendix B.
  EXPECT_EQ(SsoFlow::codeChallenge("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"),
            QStringLiteral("E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"));
}

}  // namespace
}  // namespace login_test
