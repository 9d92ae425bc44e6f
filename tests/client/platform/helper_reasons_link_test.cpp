// The helper's reason for turning a change down, as the user reads it: the program's real link to
// velquor-helper's real session (served in the test's process, with stand-ins of the adapters and
// of systemctl), its code put in the program's own words, and the helper's own words only as one
// plain line where the program has no words of its own for it. A helper that gives no reasons (an
// older one, as the stand-in helper answers) leaves the texts as they were. The link trusts only
// root's socket: the cases with a helper need root (CI runs as root) and skip elsewhere.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/linux/ethtool_adapter_eee.h"
#include "client/platform/linux/helper_link.h"
#include "client/platform/linux/helper_requests.h"
#include "tests/support/helper_session_host.h"
#include "tests/support/helper_stand_in.h"
#include "tests/support/systemctl_stand_in.h"
#include "tools/helper/adapter_eee_changes.h"

namespace {

namespace vh = velquor_helper;

bool reason_text_has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The devices of the program's namespace as the kernel lists them to the program and to the
// helper: one physical adapter with EEE on, and a veth.
std::vector<vh::NetworkDevice> reasons_devices() {
  vh::NetworkDevice physical;
  physical.index = 7;
  physical.name = "eth7";
  physical.ethernet = true;
  physical.has_hardware_address = true;
  vh::NetworkDevice veth = physical;
  veth.index = 8;
  veth.name = "veth8";
  veth.kind = "veth";
  return {physical, veth};
}

// The program's EEE over `ask`, where the kernel refuses the user every change.
struct ReasonsUsersEee {
  explicit ReasonsUsersEee(HelperRequest ask)
      : eee(
            [] {
              EthtoolAdapterEee::Kernel kernel;
              kernel.devices = [](std::vector<vh::NetworkDevice>& listed) {
                listed = reasons_devices();
                return 0;
              };
              kernel.write = [](const std::string&, bool) { return EPERM; };
              return kernel;
            }(),
            std::move(ask)) {}

  std::string set(int index, const std::string& name, bool enable) {
    AdapterEee::Adapter adapter;
    adapter.index = index;
    adapter.name = name;
    std::string error;
    eee.set_enabled(adapter, enable, SystemWait{}, error);
    return error;
  }

  EthtoolAdapterEee eee;
};

class HelperReasonsLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char folder[] = "/tmp/vq-reasons-link-XXXXXX";
    ASSERT_NE(::mkdtemp(folder), nullptr);
    dir = folder;
    systemctl = std::make_unique<velquor_test::SystemctlStandIn>(dir / "tool");
    systemctl->set("enabled", true);
    vh::AdapterEeeChanges::System system;
    system.list = [](std::vector<vh::NetworkDevice>& listed) {
      listed = reasons_devices();
      return 0;
    };
    system.read = [this](const std::string& name, vh::EeeSettings& settings) {
      if (name != "eth7") return EOPNOTSUPP;
      settings.supported = 0x28;
      settings.enabled = eee_on;
      return 0;
    };
    system.write = [this](const std::string&, bool enable) {
      eee_on = enable;
      return 0;
    };
    // The helper's clock stands still: every change falls within one minute.
    system.now = [] { return std::chrono::steady_clock::time_point{}; };
    changes = std::make_unique<vh::AdapterEeeChanges>(system);
    vh::SessionSetup setup;
    setup.uid = ::getuid();
    setup.prefetch = {systemctl->tool(), (dir / "state").string()};
    setup.eee_changes = changes.get();
    std::string error;
    host = velquor_test::HelperSessionHost::start(setup, error);
    if (!host) GTEST_SKIP() << error;
    HelperLink::Options options;
    options.socket_path = host->socket_path();
    link = std::make_shared<HelperLink>(options);
    ASSERT_EQ(link->connect_to_running(), "");
  }

  void TearDown() override {
    link.reset();
    host.reset();
    if (!dir.empty()) std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  std::unique_ptr<velquor_test::SystemctlStandIn> systemctl;
  bool eee_on = true;
  std::unique_ptr<vh::AdapterEeeChanges> changes;
  std::unique_ptr<velquor_test::HelperSessionHost> host;
  std::shared_ptr<HelperLink> link;
};

HelperAsk reasons_prefetch_give_back() {
  vh::PrefetchBody body;
  body.action = static_cast<std::uint8_t>(vh::PrefetchAction::give_back);
  HelperAsk ask;
  ask.command = vh::Command::prefetch_service;
  ask.feature = vh::kFeaturePrefetch;
  ask.body.assign(vh::bytes_of(body).begin(), vh::bytes_of(body).end());
  ask.needed = QStringLiteral("Switching the prefetch service needs administrator rights");
  return ask;
}

// The helper was reached, so what it lacked was never the user's rights: the text names the
// helper's own reason.
TEST_F(HelperReasonsLinkTest, TheHelpersReasonReachesTheUserInTheProgramsWords) {
  EXPECT_NE(link->helper_features() & vh::kFeatureReasons, 0u);
  ReasonsUsersEee users(helper_requests(link));
  for (int i = 0; i < 4; ++i) ASSERT_EQ(users.set(7, "eth7", !eee_on), "") << i;

  const struct Case {
    const char* name;
    std::function<std::string()> refusal;
    const char* says;
  } cases[] = {
      {"a fifth change of the adapter within the minute",
       [&] { return users.set(7, "eth7", !eee_on); },
       "Energy-Efficient Ethernet of eth7 was not switched: The adapter's Energy-Efficient "
       "Ethernet was switched as often as the helper allows (4 changes within 60 seconds), since "
       "each switch may renegotiate the link for every user of this computer: try again later."},
      {"a link software made", [&] { return users.set(8, "veth8", false); },
       "Energy-Efficient Ethernet of veth8 was not switched: The interface is no physical network "
       "adapter but a device that software made (a virtual Ethernet pair, a bridge, a tunnel): the "
       "helper changes only the machine's own adapters."},
      {"a give-back of the prefetch service with nothing to give back",
       [&] { return ask_helper(link.get(), reasons_prefetch_give_back()); },
       "Velquor's helper did not make the change: The prefetch service was not switched off "
       "through Velquor's helper, so there is nothing to give back: it stays as it is."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string said = c.refusal();
    EXPECT_EQ(said, c.says);
    EXPECT_FALSE(reason_text_has(said, "administrator rights")) << said;
  }
  EXPECT_EQ(systemctl->state(), "enabled active");
  EXPECT_TRUE(link->connected());
}

// An older helper, which names no reasons among its features, is never asked for them and its
// answers read as they always did.
TEST(HelperReasonsOlderHelper, AHelperWithoutReasonsKeepsTheTextsOfBefore) {
  std::string error;
  auto helper = velquor_test::HelperStandIn::start(error);
  if (!helper) GTEST_SKIP() << error;
  HelperLink::Options options;
  options.socket_path = helper->socket_path();
  auto link = std::make_shared<HelperLink>(options);
  ASSERT_EQ(link->connect_to_running(), "");
  EXPECT_EQ(link->helper_features() & vh::kFeatureReasons, 0u);
  helper->answer(vh::Command::set_eee, vh::Status::refused, EAGAIN);
  ReasonsUsersEee users(helper_requests(link));
  EXPECT_EQ(users.set(7, "eth7", false),
            "Switching Energy-Efficient Ethernet of eth7 needs administrator rights "
            "(CAP_NET_ADMIN): Velquor's helper did not make the change: The helper refused the "
            "request.");
  EXPECT_TRUE(link->connected());
}

// What the program says of a result, by its reason: its own sentence for a code it knows, with the
// figures the helper gave; for one it does not know (a newer helper's), the status's sentence and
// the helper's words as one plain line, markup and all as it stands.
TEST(HelperLinkExplain, AReasonIsSaidInTheProgramsWordsAndTheHelpersOnlyAsPlainText) {
  using vh::ReasonCode;
  using vh::Status;
  const struct Case {
    const char* name;
    Status status;
    bool answered;
    vh::Reason reason;
    const char* said;
  } cases[] = {
      {"a code the program knows, its figures in its own words", Status::refused, true,
       vh::Reason(ReasonCode::rate_bound, {3, 600}, "at most 3 drop_caches in 10 minutes"),
       "The helper does this at most 3 times within 600 seconds, since it changes the computer "
       "for every user: try again later."},
      {"a newer helper's code, its words as one plain line", Status::refused, true,
       vh::Reason(static_cast<ReasonCode>(999), {}, "card0 <b>refused</b>\n\x1b[31m it"),
       "The helper refused the request. The helper says: card0 <b>refused</b> [31m it"},
      {"a failure in words alone", Status::failed, true,
       vh::Reason(ReasonCode::none, {}, "EEE of eth10 not read: Input/output error"),
       "The kernel refused: Input/output error. The helper says: EEE of eth10 not read: "
       "Input/output error"},
      {"no reason", Status::not_ours, true, vh::Reason(),
       "The helper did not make what the request names."},
      {"no answer came, whatever the result holds", Status::failed, false,
       vh::Reason(ReasonCode::process_gone, {42}, "stale"),
       "The helper did not answer in time: it may hang."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HelperLink::Result result;
    result.status = c.status;
    result.answered = c.answered;
    result.detail = c.answered ? EIO : ETIMEDOUT;
    result.reason = c.reason;
    EXPECT_EQ(HelperLink::explain(result), c.said);
  }
}

}  // namespace
