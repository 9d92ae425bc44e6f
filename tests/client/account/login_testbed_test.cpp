// The login road against velquor-testbed: typed, refused and automatic logins, the saved
// credentials each kind leaves, progress, and the attempts that cannot run.
#include <QSignalSpy>
#include <QSqlQuery>

#include "client/netmap/datacenter.h"
#include "client/platform/sim/sim_machine_identity.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/platform/sim/sim_secret_store.h"
#include "libvelquor/api/api.h"
#include "libvelquor/network_map/network_map.h"
#include "libvelquor/network_map/remote_pings.h"
#include "tests/client/account/login_fixture.h"

namespace login_test {
namespace {

using Reason = LoginController::LoginFailureReason;

// The plain successful login, checked from all sides: the signals, the data handed to the core,
// the account record, the analytics event, the log and the requests the testbed recorded.
TEST_F(LoginTest, PasswordLoginSucceedsWithTheCatalogueAndTheAccount) {
  // Set before the login starts, so that the whole attempt runs on a metered connection. The cast
  // relies on the fixture's platform being the simulated one.
  static_cast<SimNetworkInformation&>(*platform.network_information).set_metered(true);
  QSignalSpy started(controller.get(), &LoginController::loginStarted);
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  // A true result from log_in() means that the attempt ran to its end, not that it was accepted: a
  // refused login returns true as well. The outcome has to be read from the spies.
  ASSERT_TRUE(log_in());
  EXPECT_EQ(started.count(), 1);
  ASSERT_EQ(succeeded.count(), 1);
  EXPECT_EQ(failed.count(), 0);
  ASSERT_NE(core.initial_data, nullptr);
  EXPECT_FALSE(core.initial_data->apps.empty());
  EXPECT_FALSE(core.initial_data->bridges.empty());
  // Both sides are addresses: the signal's argument and the core's pointer must refer to the same
  // catalogue object, not to two equal copies.
  EXPECT_EQ(succeeded.at(0).at(0).value<QSharedPointer<InitialData>>().data(),
            core.initial_data.get());
  EXPECT_FALSE(core.session_id.isEmpty());
  ASSERT_NE(core.account, nullptr);
  EXPECT_EQ(core.account, controller->account());
  EXPECT_NE(core.account->user_id, 0u);
  EXPECT_EQ(core.account->hwid.size(), 64u);
  EXPECT_FALSE(core.account->token.isEmpty());
  // The account document's own token, which the program's web-API requests carry, is not the
  // session's.
  EXPECT_FALSE(core.account->api_token.isEmpty());
  // Two tokens with different uses must not be mixed up. If one were copied into both fields, both
  // checks for a non-empty value would still pass and this one would catch it.
  EXPECT_NE(core.account->api_token, core.account->token);
  EXPECT_EQ(core.account->client_id, 90042);
  // Where the service locates the connection.
  EXPECT_EQ(core.account->ip_address, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(core.account->state, QStringLiteral("Berlin"));
  EXPECT_EQ(core.account->country_code, QStringLiteral("DE"));
  EXPECT_EQ(core.account->country_name, QStringLiteral("Germany"));
  EXPECT_EQ(core.account->city, QStringLiteral("Berlin"));
  EXPECT_EQ(core.account->isp_asn, QStringLiteral("AS64500"));
  EXPECT_EQ(core.account->isp_name, QStringLiteral("Loopback Networks"));
  EXPECT_FALSE(core.endpoints.empty());
  ASSERT_EQ(core.events.size(), 1u);
  EXPECT_EQ(core.events[0].first, QStringLiteral("SIGN_IN_SUCCESS"));
  EXPECT_EQ(core.events[0].second.value(QStringLiteral("auth_method")).toString(),
            QStringLiteral("password"));
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "Mobile ISP"));
  // countContaining gives a number, so EXPECT_FALSE demands zero matching lines. The e-mail is
  // checked at Info alone, while the password and both tokens are checked at five levels below.
  EXPECT_FALSE(log.writer->countContaining(LogLevel::Info, kEmail))
      << "the e-mail is not written to the log";
  // Nor, at any level, the password or the session's token.
  for (const LogLevel level :
       {LogLevel::Debug, LogLevel::Info, LogLevel::Notice, LogLevel::Warning, LogLevel::Error}) {
    EXPECT_FALSE(log.writer->countContaining(level, kPassword));
    EXPECT_FALSE(log.writer->countContaining(level, core.account->token.toStdString()));
    EXPECT_FALSE(log.writer->countContaining(level, core.account->api_token.toStdString()));
  }
  EXPECT_FALSE(controller->isLoginInProgress());
  // The continent is filled in after loginSuccessful, so 0 stands for "not known yet" here. The
  // value is waited for; reading it straight after log_in() would be a race.
  EXPECT_TRUE(settle([this] { return core.account->continent != 0; }))
      << "the user's continent arrives after the login";

  // The login sent the identifier and the metered flag.
  bool recorded = false;
  // Entries without accepted credentials are skipped. Each match overwrites the flag, so the last
  // accepted login decides, and it must contain the account's hardware identifier.
  for (const auto& entry : testbed().recorded_requests()) {
    if (entry.find("\"credentials_ok\":true") == std::string::npos) continue;
    recorded = entry.find(core.account->hwid) != std::string::npos;
  }
  EXPECT_TRUE(recorded);
}

// A login finishes the first-start onboarding however it was left: one left through "Create
// account" (its answers stored, the state still "not shown") goes on to report its answers, one
// with nothing to report is done; a later state stays as it is. A refused login changes nothing.
TEST_F(LoginTest, ALoginFinishesTheOnboarding) {
  // One starting point of the onboarding: the stored state and survey answers before the login,
  // and the state expected after it. The survey text itself must come through unchanged.
  struct Case {
    const char* name;
    int state;
    const char* survey;
    int after;
  };
  // State 0 moves to 1 when there are answers to report and to 2 when the survey is empty. States
  // 1 and 2 stay, so the third case ends at 1 and the fourth at 2.
  for (const Case& c : {Case{"left through Create account", 0, R"({"highPing":true})", 1},
                        Case{"never answered", 0, "", 2},
                        Case{"answered, not yet reported", 1, R"({"lowFPS":true})", 1},
                        Case{"reported", 2, "", 2}}) {
    SCOPED_TRACE(c.name);
    // Both settings are written again for each case, because the login of the case before may have
    // moved the state.
    storage.state.general_onboarding_state.set_value(c.state);
    storage.state.general_onboarding_survey.set_value(QString::fromUtf8(c.survey));
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    // The refused attempt comes first, on the fresh state. After a successful login, a state of 0
    // would already have moved on and the check that a refusal changes nothing would prove
    // nothing.
    ASSERT_TRUE(log_in(kEmail, "not the password"));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(storage.state.general_onboarding_state.value(), c.state);
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    ASSERT_TRUE(log_in());
    ASSERT_EQ(succeeded.count(), 1);
    EXPECT_EQ(storage.state.general_onboarding_state.value(), c.after);
    EXPECT_EQ(storage.state.general_onboarding_survey.value(), QString::fromUtf8(c.survey));
  }
}

// Runs a table of refusals through the controller and checks the reason and the message that
// loginFailed carries for each. The first two cases are decided by the testbed's own check, the
// others by a scripted refusal text.
TEST_F(LoginTest, ServiceRefusalsGiveTheirReasons) {
  struct Case {
    const char* email;
    const char* password;
    std::string refusal;  // empty: the testbed's own check decides
    Reason reason;
    // The default null lets most rows leave the message out; they then expect the service's text
    // to arrive whole.
    const char* message = nullptr;  // null: the refusal text itself
  };
  const char* const kUnknownToken = "{34C75CAC-9264-465F-AE51-531B95177E64}";
  // Most rows are told apart by the identifier in braces. The last two have none: "error code:
  // 1015" is recognised as rate limiting, and a free text such as "Your account has been blocked"
  // falls to Other.
  const Case cases[] = {
      {kEmail, "not-the-password", "", LoginController::TokenNotFound, kUnknownToken},
      {"no-at-sign", kPassword, "", LoginController::TokenNotFound, kUnknownToken},
      {kEmail, kPassword, "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}",
       LoginController::EmailNotApproved},
      {kEmail, kPassword, "{3F0724D0-5062-4E98-A036-1F2008FDAA87}",
       LoginController::EmailConfirmationRequired},
      {kEmail, kPassword, "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}",
       LoginController::SocialAccountEmailRequired},
      {kEmail, kPassword, "{2f2bc2cb-a80e-48a0-b56a-35dab33e968d};discord_signin;",
       LoginController::SocialAccountEmailAlreadyLinked, "discord"},
      {kEmail, kPassword, "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}",
       LoginController::AuthServerChanged},
      {kEmail, kPassword, "{1423f340-b495-4aa2-98af-30d8251a1335}",
       LoginController::PasswordExpired},
      {kEmail, kPassword, "{8c573b11-3a63-4acd-b961-e766f1dbc6e1}",
       LoginController::TwoFactorAuthRequired},
      {kEmail, kPassword, "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R62",
       LoginController::RecaptchaRequiredClick},
      {kEmail, kPassword, "{e2383ac2-7e4e-486e-9ad8-a099dc2665be}",
       LoginController::RecaptchaInvalid},
      {kEmail, kPassword, "{48BFC8B8-6140-4A37-A95D-84F015460584}", LoginController::InvalidEmail},
      {kEmail, kPassword, "Your account has been blocked", LoginController::Other},
      {kEmail, kPassword, "error code: 1015", LoginController::RateLimited},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.refusal.empty() ? c.password : c.refusal.c_str());
    // The refusal is set up anew for each attempt and is used up by it, which is why the plain
    // login after the loop succeeds.
    if (!c.refusal.empty()) refuse_next_login(c.refusal);
    // The spies are made inside the loop, so each case counts from zero and at(0) is that case's
    // own signal.
    QSignalSpy failed(controller.get(), &LoginController::loginFailed);
    QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
    ASSERT_TRUE(log_in(c.email, c.password));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(succeeded.count(), 0);
    EXPECT_EQ(failed.at(0).at(0).value<Reason>(), c.reason);
    // What follows the braces is treated by kind: the text ending in ";R62" is passed on in full,
    // while ";discord_signin;" is cut down to the provider's name, "discord".
    EXPECT_EQ(failed.at(0).at(1).toString(),
              c.message ? QString::fromLatin1(c.message) : QString::fromStdString(c.refusal));
  }
  // Has to stand before the next login, because a successful login adds a SIGN_IN_SUCCESS event.
  // The refused attempts above must have left none.
  EXPECT_TRUE(core.events.empty());
  EXPECT_TRUE(log_in()) << "a refused attempt leaves the controller ready for the next";
  EXPECT_NE(core.initial_data, nullptr);
}

// The start ends only after the games' ping regions have been fetched with the login's token.
TEST_F(LoginTest, LoginBringsThePingRegionsOfItsGames) {
  ASSERT_TRUE(log_in());
  ASSERT_NE(core.initial_data, nullptr);
  // Points into the vector held by core.initial_data, so it must not be used after a later login
  // has replaced that data.
  const AppDescriptor* game = nullptr;
  for (const AppDescriptor& app : core.initial_data->apps) {
    if (app.id.value() == 5000) game = &app;
  }
  ASSERT_NE(game, nullptr);
  EXPECT_TRUE(game->library_flags.game_ping) << "the service's record permits game pings";
  // An ASSERT, because the indexing below would run past the end of a shorter vector.
  ASSERT_EQ(game->ping_regions.size(), 2u);
  EXPECT_EQ(game->ping_regions[0].name, QStringLiteral("Europe West"));
  EXPECT_EQ(game->ping_regions[0].continent, 4);
  EXPECT_EQ(game->ping_regions[1].name, QStringLiteral("US East"));
  EXPECT_EQ(game->ping_regions[1].datacenters.size(), 3u);

  // Without the regions the login fails with the fetch's own text.
  testbed().add_fault(R"({"path":"/v2/ping_for_games_feature_data","kind":"status","status":503})");
  // New spies for the second login; the first login's success does not count in them.
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(log_in());
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(succeeded.count(), 0);
  // The credentials are accepted here and the failure comes from fetching the ping regions, so it
  // is reported as an internal error and not as a refusal by the service.
  EXPECT_EQ(failed.at(0).at(0).value<Reason>(), LoginController::InternalError);
  EXPECT_TRUE(failed.at(0).at(1).toString().startsWith(QStringLiteral("Received HTTP 503")))
      << failed.at(0).at(1).toString().toStdString();
}

// The start hands its datacenters and IP groups to the core as soon as they are complete, and the
// service's remote pings give the datacenters their final-server tables, also after the login.
TEST_F(LoginTest, CatalogueTablesAreHandedOverAndFollowTheRemotePings) {
  using libvelquor::DatacenterID;
  using libvelquor::FinalServerID;
  using Table = Datacenter::FinalServerTable;
  ASSERT_TRUE(log_in());
  ASSERT_NE(core.initial_data, nullptr);
  // Held until the end of the test. While this pointer keeps the first login's table alive, its
  // address cannot be reused, so the later comparison with the second login's table is reliable.
  const auto datacenters = core.catalogue->datacenters();
  // The catalogue shares the table of the initial data; it does not hold a copy. Equal addresses
  // prove that.
  EXPECT_EQ(datacenters.get(), core.initial_data->datacenters.get());
  EXPECT_EQ(core.catalogue->ip_groups().get(), core.initial_data->ip_groups.get());
  EXPECT_EQ(core.catalogue->ip_groups()->size(), 1u);

  // The network map's first remote pings, from the data set.
  const auto final_servers_of = [this](uint32_t id) {
    // Looks the datacenter up again on each call, so it sees the table that is current at that
    // moment.
    const auto record = core.catalogue->find_datacenter(DatacenterID(id));
    // An unknown datacenter gives a table with the made-up entry 0 → -1. That differs from each
    // table expected below, including the empty one, so a missing record cannot pass as "not
    // measured".
    return record ? *record->final_servers() : Table{{FinalServerID(0), -1}};
  };
  EXPECT_EQ(final_servers_of(10), (Table{{FinalServerID(100), 2}}));
  EXPECT_EQ(final_servers_of(11), Table{}) << "not measured";

  // Pings the library applies later replace the tables whole; a reader keeps what it took.
  const auto taken = core.catalogue->find_datacenter(DatacenterID(10))->final_servers();
  // An update that changes datacenter 10 from one entry to two, gives datacenter 11 its first
  // entry and says nothing about datacenter 12.
  auto later = std::make_shared<libvelquor::RemotePings>();
  later->m_datacenter_to_final.map[DatacenterID(10)][FinalServerID(100)] = 6;
  later->m_datacenter_to_final.map[DatacenterID(10)][FinalServerID(101)] = 40;
  later->m_datacenter_to_final.map[DatacenterID(11)][FinalServerID(101)] = 3;
  later->m_datacenter_to_final.map[DatacenterID(77)][FinalServerID(100)] = 1;
  // The listener is called on the host, and the test waits for it before reading the results. A
  // failed ASSERT in here leaves only the lambda; the test body goes on.
  core.host->run_and_wait([api = core.host->api, later] {
    const auto map = api->get_nullable_network_map();
    ASSERT_NE(map, nullptr);
    ASSERT_TRUE(map->remote_pings_listener);
    map->remote_pings_listener(later);
    // Entries the library holds for writing are not read, and nothing escapes into the library.
    auto writing = later->m_datacenter_to_final.cell.borrow_mut();
    // The same pings are applied again while the write borrow is held. This call must log an error
    // and leave the tables of the first call in place; the borrow ends with the lambda.
    map->remote_pings_listener(later);
  });
  // Final server 100 goes from 2 to 6 and 101 joins with 40, as the update gave them.
  EXPECT_EQ(final_servers_of(10), (Table{{FinalServerID(100), 6}, {FinalServerID(101), 40}}));
  EXPECT_EQ(final_servers_of(11), (Table{{FinalServerID(101), 3}}));
  EXPECT_EQ(final_servers_of(12), Table{}) << "still not measured";
  // The table taken before the update still holds 2. An update puts a new table in place and does
  // not write into the one a reader may be using.
  EXPECT_EQ(*taken, (Table{{FinalServerID(100), 2}}));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "Cannot apply remote pings: Mutable reference "
                                   "has been already taken."));

  // The next login's tables replace these whole.
  ASSERT_TRUE(log_in());
  EXPECT_EQ(core.catalogue->datacenters().get(), core.initial_data->datacenters.get());
  EXPECT_NE(core.catalogue->datacenters().get(), datacenters.get());
  // The second login starts from the data set again: datacenter 10 goes back from {100: 6, 101:
  // 40} to {100: 2}, and datacenter 11 loses the entry that the later pings gave it.
  EXPECT_EQ(final_servers_of(10), (Table{{FinalServerID(100), 2}}));
  EXPECT_EQ(final_servers_of(11), Table{});
}

// The fault hits the initial-data request, so there is no refusal text to translate. The wording
// is left open; only a non-empty message is required.
TEST_F(LoginTest, StartErrorWithoutRefusalIsAnInternalError) {
  testbed().add_fault(R"({"path":"/v2/client/initial-data/*","kind":"status","status":500})");
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  ASSERT_TRUE(log_in());
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(0).value<Reason>(), LoginController::InternalError);
  EXPECT_FALSE(failed.at(0).at(1).toString().isEmpty()) << "the start's own text";
  EXPECT_EQ(core.failures.size(), 1u);
}

TEST_F(LoginTest, AttemptsThatCannotStart) {
  // This one spy covers the attempt without a password, the running login and the two requests
  // refused beside it. Its count of 1 later shows that just the running login announced a start.
  QSignalSpy started(controller.get(), &LoginController::loginStarted);
  // An empty password is turned down inside startLogin: it returns false, and progress and status
  // keep their idle values.
  EXPECT_FALSE(controller->startLogin(QString::fromLatin1(kEmail), QString(), true));
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Error, "[Login] Refusing to start login without credentials"));
  EXPECT_EQ(controller->loginProgress(), 0);
  EXPECT_TRUE(controller->loginStatus().isEmpty());

  // A second login while one runs is refused and changes nothing of the first.
  ASSERT_TRUE(
      controller->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), true));
  EXPECT_TRUE(controller->isLoginInProgress());
  // The refused request asks not to save. Had its arguments been taken over, the running login
  // would have ended by erasing the credentials, and the checks on the stored e-mail and password
  // below would fail.
  EXPECT_FALSE(controller->startLogin(QString::fromLatin1(kEmail), QStringLiteral("x"), false));
  EXPECT_FALSE(controller->startAutoLogin());
  ASSERT_TRUE(finished());
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(storage.user.email.value(), QString::fromLatin1(kEmail))
      << "the refused request did not change what the running one saves";
  EXPECT_FALSE(storage.user.auth_token_enc2.value().isEmpty());

  // No host: no attempt.
  core.host->stop();
  // With the host pointer gone, startLogin returns false at once. A host that is stopped but still
  // present is a different case, covered by the next test.
  core.host.reset();
  EXPECT_FALSE(
      controller->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
}

// With a stopped host that still exists, startLogin returns true and the trouble arrives later
// through loginFailed. The attempt must come to an end, or the controller would turn down later
// logins as already in progress.
TEST_F(LoginTest, LoginOnAStoppingHostEndsAsAFailure) {
  core.host->stop();
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  ASSERT_TRUE(
      controller->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  ASSERT_TRUE(finished()) << "the attempt does not stay in progress";
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(0).value<Reason>(), LoginController::InternalError);

  // Brings up a running host for the same controller, so the next login shows that no state of the
  // failed attempt is left behind.
  start_host();
  EXPECT_TRUE(log_in()) << "later logins are not refused";
  EXPECT_NE(core.initial_data, nullptr);
}

// Part of the machine's data may be missing. The identifier keeps its 64 characters when the
// serial and the signature are empty, and the user sees no error dialog.
TEST_F(LoginTest, MachineWithoutSerialOrProcessorWordsStillLogsIn) {
  SimMachineIdentity& machine = static_cast<SimMachineIdentity&>(*platform.machine_identity);
  machine.serial.clear();
  machine.signature.clear();
  ASSERT_TRUE(log_in());
  EXPECT_EQ(core.account->hwid.size(), 64u);
  EXPECT_FALSE(errors.isDialogShown());
}

// A machine that answers none of the identifier's queries: the login does not start, the user is
// told, and the service is never asked; answered again, the same credentials log in.
TEST_F(LoginTest, MachineThatAnswersNothingIsToldAndNotLoggedIn) {
  SimMachineIdentity& machine = static_cast<SimMachineIdentity&>(*platform.machine_identity);
  machine.answers_nothing = true;
  QSignalSpy dialogs(&errors, &ErrorInterface::displayDialog);
  QSignalSpy started(controller.get(), &LoginController::loginStarted);
  // The count is remembered and compared after the attempt, so the check does not depend on how
  // many starts came before.
  const int starts = core.starts;
  EXPECT_FALSE(
      controller->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
  EXPECT_FALSE(controller->isLoginInProgress());
  EXPECT_TRUE(started.isEmpty());
  EXPECT_EQ(core.starts, starts) << "the service is not asked";
  // An ASSERT, since the argument checks below read the first dialog. Argument 0 is the dialog's
  // identifier and argument 2 the text shown.
  ASSERT_FALSE(dialogs.isEmpty());
  EXPECT_EQ(dialogs.at(0).at(0).toString(), QStringLiteral("login-hardware-unknown"));
  EXPECT_EQ(dialogs.at(0).at(2).toString(), QStringLiteral("Unable to get hardware information."));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Unable to get hardware information"));

  machine.answers_nothing = false;
  // The dialog is closed before the next login, so that the second attempt begins with no error on
  // screen.
  errors.dismissed();
  ASSERT_TRUE(log_in());
  // The exact value is compared, not just its length. A change in how the identifier is formed, or
  // in what the simulated machine answers, shows up here.
  EXPECT_EQ(core.account->hwid, "517271272454ABB3436A6ED904FFB40F7E6012E7133695F24A30E169E61AA0A4")
      << "the identifier of a machine that answers is the one stored before";
}

// Progress has two sources. The login itself stays at 79 or below, and the application's loading
// steps, fed in through onApplicationStatusChanged, take it to 80 and 90.
TEST_F(LoginTest, ProgressIsPublishedCappedAndTheLoadingStepsFollow) {
  QSignalSpy progress(controller.get(), &LoginController::loginProgressChanged);
  QSignalSpy status(controller.get(), &LoginController::loginStatusChanged);
  ASSERT_TRUE(log_in());
  // The cap keeps the bar from running backwards: the first loading step sets 80, which must lie
  // above anything the login has published.
  for (const auto& arguments : progress) EXPECT_LE(arguments.at(0).toInt(), 79);
  EXPECT_GE(status.count(), 1);
  EXPECT_EQ(status.at(0).at(0).toString(), QStringLiteral("Logging in"));
  controller->onApplicationStatusChanged(3);
  EXPECT_EQ(controller->loginProgress(), 80);
  EXPECT_EQ(controller->loginStatus(), QStringLiteral("Loading apps"));
  controller->onApplicationStatusChanged(6);
  EXPECT_EQ(controller->loginProgress(), 90);
  EXPECT_EQ(controller->loginStatus(), QStringLiteral("Loading configuration"));
  // Status 7 has no progress step of its own, so the value reached with status 6 stays.
  controller->onApplicationStatusChanged(7);
  EXPECT_EQ(controller->loginProgress(), 90);
}

// A login whose start the service holds back while the controller polls its progress on pool
// threads.
class HeldLoginTest : public LoginTest {
 protected:
  // Returns once a first "Login status: " line is logged, so the tests act while polls are
  // running. The delay has a count of 1 and leaves later logins alone. A failed ASSERT here ends
  // this helper, not the calling test.
  void start_held_login() {
    testbed().add_fault(R"({"path":"/v2/client/login","kind":"delay","ms":1500,"count":1})");
    ASSERT_TRUE(
        controller->startLogin(QString::fromLatin1(kEmail), QString::fromLatin1(kPassword), false));
    ASSERT_TRUE(settle([this] {
      return log.writer->countContaining(LogLevel::Debug, "Login status: ") > 0;
    })) << "the progress is being polled";
  }
  // The start's end on the host: handed to the controller, or dropped when it is gone.
  bool start_ended() {
    // Watches the log and not the signals, because a test may have destroyed the controller.
    // Either line ends the wait: the first when the outcome is posted to the controller, the
    // second when the controller is gone.
    return settle([this] {
      return log.writer->contains(LogLevel::Debug, "Post start completion to the GUI thread...") ||
             log.writer->contains(LogLevel::Error, "Initiator of the start does not exist");
    });
  }
};

// A logout ends the attempt and its polls; the start's late outcome changes nothing.
TEST_F(HeldLoginTest, ALogoutEndsTheRunningLogin) {
  start_held_login();
  // Made after the login has started and before the logout, so any signal caused by the late
  // outcome would be counted.
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  controller->onApplicationLogout();
  EXPECT_FALSE(controller->isLoginInProgress());
  EXPECT_TRUE(
      log.writer->contains(LogLevel::Info, "[Login] The logout ends the login in progress"));
  ASSERT_TRUE(start_ended());
  // start_ended() shows only that the outcome was posted. The queued events must run before the
  // counts are read, or a wrongly delivered signal would still be waiting unseen.
  drain_events();
  EXPECT_EQ(succeeded.count() + failed.count(), 0);
  EXPECT_TRUE(core.session_id.isEmpty());
  EXPECT_TRUE(log_in()) << "the next login is not refused";
  EXPECT_FALSE(core.session_id.isEmpty());
}

// The controller goes while it polls; the start ends without it and its outcome goes nowhere.
TEST_F(HeldLoginTest, TheControllerGoingEndsItsPolls) {
  start_held_login();
  // Destroyed while the delayed login is still open, so both the polls and the start outlive their
  // initiator for a moment and must cope with its absence.
  controller.reset();
  ASSERT_TRUE(start_ended());
  drain_events();
  EXPECT_TRUE(core.session_id.isEmpty());
}

// The contract counts as updated when its name differs from the stored one. The stored name
// carries over from one row to the next, so the order of the rows matters.
TEST_F(LoginTest, IspContractIsMarkedUpdatedWhenItsNameChanges) {
  struct Case {
    const char* name;
    const char* image;
    bool present;
    bool updated;
    const char* stored;
  };
  // Traced: "Alpha" is new and is stored; a new image alone is no update; an empty name means no
  // contract but keeps "Alpha" stored; so "Alpha" coming back is no update; "alpha" differs by
  // case, is marked updated and is stored.
  const Case cases[] = {{"Alpha", "https://img/a.png", true, true, "Alpha"},
                        {"Alpha", "https://img/new.png", true, false, "Alpha"},
                        {"", "", false, false, "Alpha"},
                        {"Alpha", "", true, false, "Alpha"},
                        {"alpha", "", true, true, "alpha"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The contract is set in the testbed before the login, because the account gets it as part of
    // that login.
    testbed().request("POST", "/testbed/isp-contract",
                      std::string(R"({"name":")") + c.name + R"(","image":")" + c.image + "\"}");
    ASSERT_TRUE(log_in());
    // An ASSERT, because the optional is dereferenced below when a contract is expected.
    ASSERT_EQ(core.account->isp_contract.has_value(), c.present);
    if (c.present) {
      EXPECT_EQ(core.account->isp_contract->updated, c.updated);
      EXPECT_EQ(core.account->isp_contract->image_url, QString::fromLatin1(c.image));
    }
    EXPECT_EQ(storage.isp_contract.name.value(), QString::fromLatin1(c.stored));
  }
  // An empty name leaves the testbed without a contract again, as in the third row.
  testbed().request("POST", "/testbed/isp-contract", R"({"name":""})");
}

// The account back end's document comes with the login's answer: a temporary password is
// marked there.
TEST_F(LoginTest, AccountDocumentMarksATemporaryPassword) {
  // The posted document replaces the testbed's usual one: the client id becomes 42, where the
  // first test sees 90042.
  testbed().request("POST", "/testbed/account-document",
                    R"({"requirePasswordChange":true,"user":{"clientId":42}})");
  ASSERT_TRUE(log_in());
  EXPECT_TRUE(core.account->password_change_required);
  EXPECT_EQ(core.account->client_id, 42);
  // An empty body takes the posted document back, and the next login's account is no longer
  // marked. The mark follows each answer and does not stick from an earlier login.
  testbed().request("POST", "/testbed/account-document", "");
  ASSERT_TRUE(log_in());
  EXPECT_FALSE(core.account->password_change_required);
}

// Which settings each kind of login leaves.
TEST_F(LoginTest, SavedCredentialsAndAutomaticLogin) {
  EXPECT_FALSE(controller->hasSavedCredentials());
  EXPECT_FALSE(controller->startAutoLogin());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "cannot autologin: email not set"));

  // A saved password login stores the e-mail and the encrypted password. The token setting stays
  // empty, since it belongs to token logins.
  ASSERT_TRUE(log_in(kEmail, kPassword, true));
  EXPECT_EQ(storage.user.email.value(), QString::fromLatin1(kEmail));
  EXPECT_FALSE(storage.user.auth_token_enc2.value().isEmpty());
  EXPECT_TRUE(storage.user.jwt_token.value().isEmpty());
  EXPECT_TRUE(controller->hasSavedCredentials());

  // The next start logs in with the stored encrypted password and leaves the settings.
  const QByteArray blob = storage.user.auth_token_enc2.value();
  // A fresh controller over the same storage stands for the next program start. The spy is made
  // after it, because one tied to the old controller would see nothing.
  make_controller();
  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(controller->startAutoLogin());
  ASSERT_TRUE(finished());
  ASSERT_EQ(succeeded.count(), 1);
  // The last event is read, because the password login before it has already added one of its own.
  EXPECT_EQ(core.events.back().second.value(QStringLiteral("auth_method")).toString(),
            QStringLiteral("auto_login"));
  // Byte for byte the same: an automatic login uses the stored password without encrypting and
  // saving it again.
  EXPECT_EQ(storage.user.auth_token_enc2.value(), blob);

  // A login without "save" erases all three.
  ASSERT_TRUE(log_in(kEmail, kPassword, false));
  EXPECT_TRUE(storage.user.email.value().isEmpty());
  EXPECT_TRUE(storage.user.auth_token_enc2.value().isEmpty());
  EXPECT_TRUE(storage.user.jwt_token.value().isEmpty());
  EXPECT_FALSE(controller->hasSavedCredentials());
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "cannot autologin: email not set") ||
              !controller->startAutoLogin());
}

TEST_F(LoginTest, TokenLoginUsesTheTokenFirstAndStoresTheReturnedOne) {
  // Saves the e-mail and the encrypted password. With the token added below, both kinds of
  // credentials are present and the order of preference can be seen.
  ASSERT_TRUE(log_in(kEmail, kPassword, true));
  // What a single sign-on keeps: the account's API token.
  const QString token = core.account->api_token;
  storage.user.jwt_token.set_value(token);
  EXPECT_TRUE(controller->hasSavedCredentials());

  QSignalSpy succeeded(controller.get(), &LoginController::loginSuccessful);
  ASSERT_TRUE(controller->startAutoLogin());
  // Has to be checked before finished() lets the attempt run on, since the answer then fills in
  // the e-mail.
  EXPECT_TRUE(core.account->email.isEmpty()) << "a token login starts without an e-mail";
  ASSERT_TRUE(finished());
  ASSERT_EQ(succeeded.count(), 1);
  EXPECT_EQ(core.account->email, QString::fromLatin1(kEmail)) << "taken from the answer";
  const QString stored = storage.user.jwt_token.value();
  EXPECT_FALSE(stored.isEmpty());
  EXPECT_EQ(stored, core.account->api_token) << "the new login's API token";
  // A login brings a new API token, and the stored one must be replaced by it. Comparing with the
  // old value shows that the setting was really written.
  EXPECT_NE(stored, token);
  EXPECT_NE(stored, core.account->token) << "never the session's";
  EXPECT_EQ(storage.user.email.value(), QString::fromLatin1(kEmail)) << "left as it was";
  {
    // The service took it as the account's token.
    std::string last_login;
    // Earlier logins are in the record too. Each match overwrites the last, so the token login
    // made just above is the one examined.
    for (const auto& entry : testbed().recorded_requests()) {
      if (entry.find("\"token_kind\"") != std::string::npos) last_login = entry;
    }
    EXPECT_NE(last_login.find("\"token_kind\":\"account\""), std::string::npos) << last_login;
  }

  // An unknown token is refused; nothing is erased by the failure.
  storage.user.jwt_token.set_value(QStringLiteral("not-a-token"));
  QSignalSpy failed(controller.get(), &LoginController::loginFailed);
  ASSERT_TRUE(controller->startAutoLogin());
  ASSERT_TRUE(finished());
  ASSERT_EQ(failed.count(), 1);
  EXPECT_EQ(failed.at(0).at(0).value<Reason>(), LoginController::TokenNotFound);
  // The refused token stays stored: clearing credentials is not part of handling a failed login.
  EXPECT_EQ(storage.user.jwt_token.value(), QStringLiteral("not-a-token"));
}

TEST_F(LoginTest, SecretsAreNeverStoredInClearAndForeignOnesAreDropped) {
  ASSERT_TRUE(log_in(kEmail, kPassword, true));
  const QString token = core.account->token;
  storage.user.jwt_token.set_value(token);
  {
    // Reads the raw column past the settings object, which would open the sealed value. The
    // surrounding braces end the query and then the database lock before the settings are used
    // again.
    auto database = storage.database.lock();
    QSqlQuery query(*database);
    ASSERT_TRUE(query.exec(QStringLiteral("SELECT value FROM user_text WHERE name='jwt_token'")));
    ASSERT_TRUE(query.next());
    EXPECT_FALSE(query.value(0).toString().contains(token)) << "sealed, not in clear";
  }
  // Values sealed by another installation never open here: they are dropped with a notice and
  // never sent as they stand.
  auto foreign = std::make_shared<SimSecretStore>();
  // Another store cannot open what the first one sealed. Both values get it, because a readable
  // token or a readable password would each be enough for an automatic login.
  storage.user.jwt_token.stored().set_protection(foreign);
  storage.user.auth_token_enc2.stored().set_protection(foreign);
  const int starts = core.starts;
  EXPECT_FALSE(controller->startAutoLogin());
  EXPECT_EQ(core.starts, starts);
  // The e-mail was not given the foreign store and is still readable, so the attempt gets past the
  // e-mail check and stops at the missing password.
  EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "cannot autologin: password not set"));
  EXPECT_TRUE(errors.isDialogShown());
  EXPECT_FALSE(controller->hasSavedCredentials());
  // A second try gives the same answer and still asks nothing of the service: the dropped values
  // do not come back.
  EXPECT_FALSE(controller->startAutoLogin());
  EXPECT_EQ(core.starts, starts);
}

}  // namespace
}  // namespace login_test
