// The onboarding record and the profile's view of the signed-in account.
#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

#include "client/account/account.h"
#include "client/account/onboarding_controller.h"
#include "client/account/profile_controller.h"
#include "client/platform/make_platform.h"
#include "client/platform/platform.h"
#include "client/platform/sim/sim_network_information.h"
#include "client/settings/disk_storage.h"
#include "tests/client/account/login_fixture.h"

namespace login_test {
namespace {

// Tests the onboarding controller on a DiskStorage in a temporary folder, and the profile
// controller on the logins of the LoginTest fixture. The onboarding record is one JSON string in
// the storage, so tests seed it and compare it as text. For the profile, the address lookup is
// replaced by a fake that keeps each callback until the test answers it. The account document is
// set through the testbed before a login, since the profile takes the new values when the login
// succeeds.
class OnBoardingTest : public ::testing::Test {
 protected:
  OnBoardingTest() {
    QString error;
    storage.open(QDir(folder.path()), error, platform.secret_store);
  }
  ScopedCapturedLog log;
  QTemporaryDir folder;
  Platform platform = make_platform(PlatformKind::sim, {});
  // Declared after the folder and the platform it is opened with, so it is destroyed before them.
  DiskStorage storage;
  std::vector<QString> events;
};

TEST_F(OnBoardingTest, FirstRunDefaultsAndCompactRecord) {
  OnBoardingController controller(storage, nullptr);
  EXPECT_EQ(controller.step(), 0);
  EXPECT_TRUE(controller.firstOnboardingCarouselUsage());
  EXPECT_FALSE(controller.isOnboardingInProgress());
  EXPECT_FALSE(controller.isOnboardingCompleted());
  EXPECT_FALSE(controller.isGuidedTourFinalized());
  controller.setStep(3);
  // The record holds just the key that was set; values still at their defaults are not written.
  EXPECT_EQ(storage.state.on_boarding.value(), QStringLiteral(R"({"step":3})"));
}

TEST_F(OnBoardingTest, MilestonesAreReportedOnceAndTheTourIsALatch) {
  OnBoardingController controller(
      storage, [this](const QString& event, const QVariantMap&) { events.push_back(event); });
  QSignalSpy completed(&controller, &OnBoardingController::isOnboardingCompletedChanged);
  controller.setIsOnboardingCompleted(true);
  controller.setIsOnboardingCompleted(true);
  // The setter signals on each call, even for an unchanged value, while the milestone itself is
  // logged once.
  EXPECT_EQ(completed.count(), 2);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "Notify about onboarding completion"), 1u);

  QSignalSpy tour(&controller, &OnBoardingController::isGuidedTourFinalizedChanged);
  controller.setIsGuidedTourFinalized(false);
  EXPECT_EQ(tour.count(), 1) << "false over false is saved and signalled";
  controller.setIsGuidedTourFinalized(true);
  // Once true, the flag ignores both a false and its own reset: neither signals, so the count
  // stays at the two earlier calls. Only the full reset below clears it.
  controller.setIsGuidedTourFinalized(false);
  controller.resetIsGuidedTourFinalized();
  EXPECT_EQ(tour.count(), 2);
  EXPECT_TRUE(controller.isGuidedTourFinalized());
  EXPECT_EQ(events, (std::vector<QString>{QStringLiteral("HOME_ONBOARDING_COMPLETED"),
                                          QStringLiteral("APP_GUIDED_TOUR_FINISH_USED")}));

  controller.reset();
  EXPECT_FALSE(controller.isGuidedTourFinalized());
  EXPECT_EQ(tour.count(), 2) << "reset announces only the first four";
  controller.setIsOnboardingCompleted(true);
  EXPECT_EQ(events.size(), 3u) << "a second completion after a reset is reported again";
}

TEST_F(OnBoardingTest, ForeignKeysStayAndBadRecordsReadAsEmpty) {
  storage.state.on_boarding.set_value(QStringLiteral(R"({"other":1,"step":"x"})"));
  {
    OnBoardingController controller(storage, nullptr);
    // A step of the wrong type reads as the default 0, but the stored text is not repaired: the
    // write below keeps "x" and the unknown key.
    EXPECT_EQ(controller.step(), 0);
    controller.setfirstOnboardingCarouselUsage(false);
    EXPECT_EQ(storage.state.on_boarding.value(),
              QStringLiteral(R"({"firstOnboardingCarouselUsage":false,"other":1,"step":"x"})"));
    QSignalSpy carousel(&controller, &OnBoardingController::firstOnboardingCarouselUsageChanged);
    controller.resetfirstOnboardingCarouselUsage();
    controller.resetfirstOnboardingCarouselUsage();
    EXPECT_EQ(carousel.count(), 1);
  }
  // Valid JSON that is an array instead of an object has to read like an empty record.
  storage.state.on_boarding.set_value(QStringLiteral("[1,2]"));
  OnBoardingController controller(storage, nullptr);
  EXPECT_TRUE(controller.firstOnboardingCarouselUsage());
  // This flag has its own stored value outside the JSON record.
  controller.setSkipShowOnboardingCarousel(true);
  EXPECT_TRUE(storage.state.skip_diagnostics_onboarding.value());
}

// The profile over a real login: the account after the login, lookups on network changes.
class ProfileTest : public LoginTest {
 protected:
  // The fake only counts and stores the callback, so a test decides when and in which order
  // lookups finish. pending[n] belongs to the lookup numbered n from 0.
  ProfileController::Lookup counting_lookup() {
    return {[this](QObject*, std::function<void(bool, const QStringList&)> done) {
      ++lookups;
      pending.push_back(std::move(done));
      return true;
    }};
  }
  SimNetworkInformation& network() {
    // The cast is unchecked and holds only while the fixture's platform is the simulated one.
    return static_cast<SimNetworkInformation&>(*platform.network_information);
  }

  int lookups = 0;
  std::vector<std::function<void(bool, const QStringList&)>> pending;
};

// A handler of the login's success that came first (the login form's) reads the new account's
// flags, not the last login's.
TEST_F(ProfileTest, CurrentForEveryHandlerOfTheLoginsSuccess) {
  testbed().request("POST", "/testbed/account-document", R"({"requirePasswordChange":true})");
  // Left empty, it tells a handler that never ran from one that read false.
  std::optional<bool> seen;
  std::unique_ptr<ProfileController> profile;
  // Connected before the profile exists, because Qt calls slots in the order of connection: this
  // handler runs ahead of any the profile connects. It captures the still empty pointer by
  // reference, which is filled before the login.
  QObject::connect(controller.get(), &LoginController::loginSuccessful, controller.get(),
                   [&] { seen = profile->passwordChangeRequired(); });
  profile = std::make_unique<ProfileController>(*controller, nullptr, counting_lookup());
  EXPECT_FALSE(profile->passwordChangeRequired());
  ASSERT_TRUE(log_in());
  testbed().request("POST", "/testbed/account-document", "");
  ASSERT_TRUE(seen.has_value());
  EXPECT_TRUE(*seen);
  ASSERT_TRUE(log_in());
  EXPECT_FALSE(profile->passwordChangeRequired());
}

TEST_F(ProfileTest, BeforeLoginAndAfterIt) {
  ProfileController profile(*controller, &network(), counting_lookup());
  EXPECT_EQ(lookups, 1) << "one lookup at start";
  EXPECT_EQ(profile.affiliateId(), QStringLiteral("0"));
  EXPECT_EQ(profile.clientId(), QStringLiteral("0"));
  EXPECT_TRUE(profile.userId().isEmpty());
  EXPECT_TRUE(profile.email().isEmpty());
  EXPECT_EQ(profile.trialEndTimestamp(), 0);
  // The first entry is the address and the last the provider, as the checks after the later lookup
  // show.
  pending[0](true, {"1.2.3.4", "R", "DE", "Germany", "Berlin", "AS1", "Isp"});
  EXPECT_TRUE(profile.ipAddress().isEmpty()) << "no account yet: the result is dropped";

  QSignalSpy email(&profile, &ProfileController::emailChanged);
  QSignalSpy client(&profile, &ProfileController::clientIdChanged);
  ASSERT_TRUE(log_in());
  EXPECT_EQ(email.count(), 1);
  EXPECT_EQ(client.count(), 1);
  EXPECT_EQ(profile.email(), QString::fromLatin1(kEmail));
  EXPECT_FALSE(profile.userId().isEmpty());

  network().set_reachability(NetworkInformation::Reachability::Local);
  // Local reachability starts no lookup; going online and changing the medium start one each,
  // which takes the count from 1 to 3.
  EXPECT_EQ(lookups, 1);
  network().set_reachability(NetworkInformation::Reachability::Online);
  network().change_transport_medium();
  EXPECT_EQ(lookups, 3);
  QSignalSpy ip(&profile, &ProfileController::ipAddressChanged);
  pending[2](true, {"5.6.7.8", "Bavaria", "DE", "Germany", "Munich", "AS2", "Other ISP"});
  ASSERT_EQ(ip.count(), 1);
  EXPECT_EQ(ip.at(0).at(0).toString(), QStringLiteral("5.6.7.8"));
  EXPECT_EQ(profile.internetProvider(), QStringLiteral("Other ISP"));
  // The older lookup is answered after the newer one, and its failure must not announce a change.
  pending[1](false, {});
  EXPECT_EQ(ip.count(), 1) << "a failed lookup announces nothing";
}

// The trial's end comes from the login's account document, also as the QML property the survey
// pop-over reads.
TEST_F(ProfileTest, TrialEndComesFromTheAccountDocument) {
  testbed().request(
      "POST", "/testbed/account-document",
      R"({"user":{"subscription":{"billingCycle":"Trial","trialEndTimestamp":4102444800}}})");
  ProfileController profile(*controller, nullptr, counting_lookup());
  QSignalSpy trial(&profile, &ProfileController::trialEndTimestampChanged);
  ASSERT_TRUE(log_in());
  testbed().request("POST", "/testbed/account-document", "");
  EXPECT_EQ(trial.count(), 1);
  // The value is above the 32-bit signed limit of 2147483647, hence the 64-bit read through the
  // property.
  EXPECT_EQ(profile.property("trialEndTimestamp").toLongLong(), 4102444800);
  ASSERT_TRUE(log_in());
  // The second login must replace the earlier end with 0, not keep it.
  EXPECT_EQ(profile.trialEndTimestamp(), 0) << "a document without a trial end";
}

TEST_F(ProfileTest, IspContractFlagIsWrittenOnlyWithAContract) {
  ProfileController profile(*controller, nullptr, counting_lookup());
  EXPECT_EQ(lookups, 0) << "no network information, no lookups";
  ASSERT_TRUE(log_in());
  QSignalSpy updated(&profile, &ProfileController::ispContractUpdatedChanged);
  profile.setIspContractUpdated(true);
  EXPECT_EQ(updated.count(), 0);
  // Without a contract the setter above did nothing. With one in the shared account, the first
  // call changes false to true and signals, and the second finds it already true.
  core.account->isp_contract = IspContract{false, QStringLiteral("Alpha"), QString()};
  profile.setIspContractUpdated(true);
  profile.setIspContractUpdated(true);
  EXPECT_EQ(updated.count(), 1);
  EXPECT_TRUE(core.account->isp_contract->updated) << "written into the shared record";
}

}  // namespace
}  // namespace login_test
