#include "client/app/command_line.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace opt = command_line_option;

const std::vector<const char*> kAllOptions = {opt::help,
                                              opt::version,
                                              opt::logging,
                                              opt::print_memory_usage,
                                              opt::minimized,
                                              opt::skip_update,
                                              opt::bs_to_use,
                                              opt::use_server_git_branch,
                                              opt::add_server_git_branch,
                                              opt::dont_ignore_19216800,
                                              opt::dev,
                                              opt::ws,
                                              opt::eventservice,
                                              opt::portalapi,
                                              opt::web_portal,
                                              opt::web_site,
                                              opt::verify_proxy_rule,
                                              opt::verify_proxy_rules_from_ws,
                                              opt::log_to_console,
                                              opt::proxify_tools,
                                              opt::diagnostics,
                                              opt::enable_ping_monitoring,
                                              opt::debug_banners,
                                              opt::debug_report,
                                              opt::enable_shortcuts,
                                              opt::no_nlm,
                                              opt::debug_overlay,
                                              opt::platform_layer,
                                              opt::packet_divert,
                                              opt::bridge_iv,
                                              opt::sim_demo_game,
                                              opt::speedtest,
                                              opt::dns_resolvers,
                                              opt::monitoring_cloud,
                                              opt::gateway_probe,
                                              opt::connectivity_probe};

std::unique_ptr<CommandLineInterface> parse(std::vector<std::string> args) {
  args.insert(args.begin(), "Velquor");
  std::vector<const char*> argv;
  for (const auto& arg : args) argv.push_back(arg.c_str());
  return std::make_unique<CommandLineInterface>(static_cast<int>(argv.size()), argv.data());
}

std::set<std::string> given_options() {
  std::set<std::string> given;
  for (const char* name : kAllOptions) {
    if (has_command_line_option(name)) given.insert(name);
  }
  return given;
}

std::map<std::string, std::string> members(const CommandLineInterface& cli) {
  std::map<std::string, std::string> values = {
      {"bs_to_use", cli.bs_to_use},
      {"ws", cli.ws},
      {"eventservice", cli.eventservice},
      {"portalapi", cli.portalapi},
      {"web_portal", cli.web_portal},
      {"web_site", cli.web_site},
      {"verify_proxy_rule", cli.verify_proxy_rule},
      {"proxify_tools", cli.proxify_tools},
      {"diagnostics", cli.diagnostics},
      {"use_server_git_branch", cli.use_server_git_branch},
      {"add_server_git_branch", cli.add_server_git_branch},
      {"platform_layer", cli.platform_layer},
      {"bridge_iv", cli.bridge_iv},
      {"sim_demo_game", cli.sim_demo_game},
      {"speedtest", cli.speedtest},
      {"monitoring_cloud", cli.monitoring_cloud},
      {"gateway_probe", cli.gateway_probe},
      {"connectivity_probe_port", cli.connectivity_probe_port}};
  const auto join = [&values](const char* member, const std::vector<std::string>& items) {
    for (const std::string& item : items) {
      values[member] += (values[member].empty() ? "" : ",") + item;
    }
  };
  join("packet_divert", cli.packet_divert);
  join("dns_resolvers", cli.dns_resolvers);
  join("connectivity_probe", cli.connectivity_probe);
  std::erase_if(values, [](const auto& entry) { return entry.second.empty(); });
  return values;
}

struct ParseCase {
  const char* name;
  std::vector<std::string> args;
  std::set<std::string> given;
  std::map<std::string, std::string> values;
};

class CommandLineParses : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParses, OptionsAndMembers) {
  const ParseCase& c = GetParam();
  auto cli = parse(c.args);
  EXPECT_EQ(given_options(), c.given);
  EXPECT_EQ(members(*cli), c.values);
  EXPECT_EQ(cli->logging(), c.given.count("logging") > 0);
}

const ParseCase kParseCases[] = {
    {"NoArguments", {}, {}, {}},
    {"Switches", {"--logging", "--log-to-console"}, {"logging", "log-to-console"}, {}},
    {"DevIsCountedButDoesNothing", {"--dev"}, {"dev"}, {}},
    {"UnknownOptionIsIgnored", {"--no-such-option", "--logging"}, {"logging"}, {}},
    {"UnknownOptionWithValueIsIgnored", {"--colour=blue"}, {}, {}},
    {"BareArgumentIsIgnored", {"stray", "--minimized"}, {"minimized"}, {}},
    {"DiagnosticsWithoutValue", {"--diagnostics"}, {"diagnostics"}, {}},
    {"DiagnosticsWithValue",
     {"--diagnostics=127.0.0.1:10450"},
     {"diagnostics"},
     {{"diagnostics", "127.0.0.1:10450"}}},
    // An implicit value is only taken after "="; the next argument stays an argument of its own.
    {"DiagnosticsDoesNotTakeTheNextArgument",
     {"--diagnostics", "--logging"},
     {"diagnostics", "logging"},
     {}},
    {"ValueAfterEqualsOrAsNextArgument",
     {"--ws=ws.example.test", "--bs-to-use", "1,2,3", "--eventservice", "127.0.0.1:8080",
      "--portalapi=portal.test", "--proxify-tools", "Frankfurt", "--verify-proxy-rule",
      "rules.txt"},
     {"ws", "bs-to-use", "eventservice", "portalapi", "proxify-tools", "verify-proxy-rule"},
     {{"ws", "ws.example.test"},
      {"bs_to_use", "1,2,3"},
      {"eventservice", "127.0.0.1:8080"},
      {"portalapi", "portal.test"},
      {"proxify_tools", "Frankfurt"},
      {"verify_proxy_rule", "rules.txt"}}},
    {"WebAddresses",
     {"--web-portal=my.example.test:8443", "--web-site", "www.example.test"},
     {"web-portal", "web-site"},
     {{"web_portal", "my.example.test:8443"}, {"web_site", "www.example.test"}}},
    {"BothGitBranchOptionsAreAccepted",
     {"--use-server-git-branch=feature-a", "--add-server-git-branch", "fix-b"},
     {"use-server-git-branch", "add-server-git-branch"},
     {{"use_server_git_branch", "feature-a"}, {"add_server_git_branch", "fix-b"}}},
    {"UnambiguousAbbreviation",
     {"--skip", "--enable-p"},
     {"skip-update", "enable-ping-monitoring"},
     {}},
    {"ExactNameBeatsLongerNames",
     {"--verify-proxy-rule=a.txt", "--dev"},
     {"verify-proxy-rule", "dev"},
     {{"verify_proxy_rule", "a.txt"}}},
    {"SimulatedPlatformLayer",
     {"--platform-layer=sim"},
     {"platform-layer"},
     {{"platform_layer", "sim"}}},
    {"SystemPlatformLayer",
     {"--platform-layer", "system"},
     {"platform-layer"},
     {{"platform_layer", "system"}}},
    {"PacketDivertAdaptersAddUp",
     {"--packet-divert=vqt0:vqw0", "--packet-divert", "tap1:eth1"},
     {"packet-divert"},
     {{"packet_divert", "vqt0:vqw0,tap1:eth1"}}},
    {"BridgeIv",
     {"--bridge-iv", "5e0a7c3f91d24b68A0F7E2C41B9D3586"},
     {"bridge-iv"},
     {{"bridge_iv", "5e0a7c3f91d24b68A0F7E2C41B9D3586"}}},
    {"DemoGameOnTheSimulatedPlatform",
     {"--platform-layer=sim", "--sim-demo-game=203.0.113.5=127.0.0.2:7777:7778"},
     {"platform-layer", "sim-demo-game"},
     {{"platform_layer", "sim"}, {"sim_demo_game", "203.0.113.5=127.0.0.2:7777:7778"}}},
    {"BuiltInAddressesPointedElsewhere",
     {"--speedtest=127.0.0.1:8080", "--monitoring-cloud", "localhost", "--gateway-probe=127.0.0.3",
      "--dns-resolvers=127.0.0.4,,127.0.0.5"},
     {"speedtest", "monitoring-cloud", "gateway-probe", "dns-resolvers"},
     {{"speedtest", "127.0.0.1:8080"},
      {"monitoring_cloud", "localhost"},
      {"gateway_probe", "127.0.0.3"},
      {"dns_resolvers", "127.0.0.4,127.0.0.5"}}},
    // The port follows the last address and belongs to both.
    {"ConnectivityProbesWithAPort",
     {"--connectivity-probe=127.0.0.6,127.0.0.7:8443"},
     {"connectivity-probe"},
     {{"connectivity_probe", "127.0.0.6,127.0.0.7"}, {"connectivity_probe_port", "8443"}}},
    {"ConnectivityProbeWithoutAPort",
     {"--connectivity-probe", "127.0.0.6"},
     {"connectivity-probe"},
     {{"connectivity_probe", "127.0.0.6"}}},
    {"EveryOtherSwitch",
     {"--print-memory-usage", "--dont-ignore-19216800", "--verify-proxy-rules-from-ws",
      "--debug-banners", "--debug-report", "--enable-shortcuts", "--no-nlm", "--debug-overlay"},
     {"print-memory-usage", "dont-ignore-19216800", "verify-proxy-rules-from-ws", "debug-banners",
      "debug-report", "enable-shortcuts", "no-nlm", "debug-overlay"},
     {}},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandLineParses, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, BridgeIvDigitsGiveItsBytesInOrder) {
  auto cli = parse({"--bridge-iv=5e0a7c3f91d24b68A0F7E2C41B9D3586"});
  ASSERT_TRUE(cli->bridge_credentials_iv);
  const std::array<std::uint8_t, 16> expected = {0x5e, 0x0a, 0x7c, 0x3f, 0x91, 0xd2, 0x4b, 0x68,
                                                 0xa0, 0xf7, 0xe2, 0xc4, 0x1b, 0x9d, 0x35, 0x86};
  EXPECT_EQ(*cli->bridge_credentials_iv, expected);
  EXPECT_FALSE(parse({})->bridge_credentials_iv);
}

struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  const char* reason_part;
};

class CommandLineFails : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CommandLineFails, WithTheParseMessage) {
  const FailureCase& c = GetParam();
  try {
    parse(c.args);
    FAIL() << "expected a parse failure";
  } catch (const std::runtime_error& error) {
    const std::string text = error.what();
    EXPECT_EQ(text.rfind("Failed to parse command-line arguments: ", 0), 0u) << text;
    EXPECT_NE(text.find(c.reason_part), std::string::npos) << text;
  }
}

const FailureCase kFailureCases[] = {
    {"MissingValue", {"--logging", "--ws"}, "ws"},
    {"RepeatedSwitch", {"--logging", "--logging"}, "logging"},
    {"RepeatedValueOption", {"--ws=a", "--ws=b"}, "ws"},
    {"AmbiguousAbbreviation", {"--debug"}, "debug"},
    // What the user typed is no placeholder of the message.
    {"AmbiguousAbbreviationWithAPlaceholder", {"--b=%canonical_option%"}, "%25canonical_option%25"},
    {"AmbiguousAbbreviationWithAToken", {"--debug=%original_token%"}, "%25original_token%25"},
    // The parse error wins over "--version": nothing is printed and the process goes on.
    {"ParseErrorBeforeVersion", {"--version", "--logging", "--logging"}, "logging"},
    {"SwitchWithValue", {"--logging=yes"}, "logging"},
    {"UnknownPlatformLayer", {"--platform-layer=simulated"}, "platform-layer"},
    {"EmptyPlatformLayer", {"--platform-layer="}, "platform-layer"},
    {"PacketDivertWithoutWire", {"--packet-divert=vqt0"}, "packet-divert"},
    {"BridgeIvTooShort", {"--bridge-iv=5e0a7c3f91d24b68a0f7e2c41b9d358"}, "bridge-iv"},
    {"BridgeIvNotHex", {"--bridge-iv=5e0a7c3f91d24b68a0f7e2c41b9d358g"}, "bridge-iv"},
    {"PacketDivertWithoutTap", {"--packet-divert=:eth0"}, "packet-divert"},
    {"PacketDivertEmptyWire", {"--packet-divert=vqt0:"}, "packet-divert"},
    {"WsPortOutOfRange", {"--ws", "127.0.0.1:99999"}, "('127.0.0.1:99999') for option '--ws'"},
    {"WsPortZero", {"--ws=127.0.0.1:0"}, "from 1 to 65535"},
    {"WsEmptyPort", {"--ws=127.0.0.1:"}, "from 1 to 65535"},
    {"WsPortNotANumber", {"--ws=localhost:https"}, "from 1 to 65535"},
    {"WsHostEmpty", {"--ws=:443"}, "host name or an IPv4 address"},
    {"PortalApiColonsOnly", {"--portalapi", "::"}, "for option '--portalapi' is invalid"},
    {"PortalApiWithAPath", {"--portalapi=portal.test/x"}, "portalapi"},
    {"EventServiceSpaces", {"--eventservice=event service"}, "eventservice"},
    {"BsToUseLetters", {"--bs-to-use", "abc"}, "for option '--bs-to-use' is invalid"},
    {"BsToUseEmptyPart", {"--bs-to-use=1,,2"}, "bs-to-use"},
    {"BsToUseZero", {"--bs-to-use=0"}, "bs-to-use"},
    {"BsToUseTooLarge", {"--bs-to-use=2147483648"}, "bs-to-use"},
    {"DemoGameOffTheSimulatedPlatform",
     {"--sim-demo-game=127.0.0.1:7777:7778"},
     "it plays on the simulated platform only"},
    {"DemoGameReachedOutsideTheLoopback",
     {"--platform-layer=sim", "--sim-demo-game=203.0.113.5:7777:7778"},
     "sim-demo-game"},
    {"DemoGameWithoutTcpPort",
     {"--platform-layer=sim", "--sim-demo-game=127.0.0.1:7777"},
     "sim-demo-game"},
    {"DemoGamePortZero",
     {"--platform-layer=sim", "--sim-demo-game=127.0.0.1:0:7778"},
     "sim-demo-game"},
    {"SpeedtestPortOutOfRange", {"--speedtest=127.0.0.1:65536"}, "from 1 to 65535"},
    {"MonitoringCloudWithAPath", {"--monitoring-cloud=cloud.test/x"}, "monitoring-cloud"},
    {"GatewayProbeEmpty", {"--gateway-probe="}, "gateway-probe"},
    {"DnsResolversByName", {"--dns-resolvers=127.0.0.4,dns.test"}, "use IPv4[,IPv4...]"},
    {"DnsResolversOnlyCommas", {"--dns-resolvers=,,"}, "dns-resolvers"},
    {"ConnectivityProbesThree",
     {"--connectivity-probe=127.0.0.6,127.0.0.7,127.0.0.8"},
     "use IPv4[,IPv4][:port]"},
    {"ConnectivityProbePortZero", {"--connectivity-probe=127.0.0.6:0"}, "connectivity-probe"},
    {"ConnectivityProbeByName", {"--connectivity-probe=probe.test"}, "connectivity-probe"},
};

INSTANTIATE_TEST_SUITE_P(Table, CommandLineFails, ::testing::ValuesIn(kFailureCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLine, SoundAddressesAndIdsPass) {
  auto cli = parse({"--ws=ws.example-1.test:8443", "--portalapi=192.0.2.7", "--eventservice",
                    "events.test:1", "--bs-to-use=7,2147483647"});
  EXPECT_EQ(cli->ws, "ws.example-1.test:8443");
  EXPECT_EQ(cli->bs_to_use, "7,2147483647");
}

// A device that is not there is named with how to make it: the TAP device first, and the wire
// side as an interface without addresses.
TEST(CommandLine, PacketDivertDevicesMustExist) {
  auto cli = parse({"--packet-divert=vqt0:eth0", "--packet-divert=vqt1:eth9"});
  const struct {
    const char* missing;
    const char* text;
  } cases[] = {
      {"eth9",
       "Failed to parse command-line arguments: the argument ('vqt1:eth9') for option "
       "'--packet-divert' is invalid: there is no network device eth9: the wire side is an "
       "existing interface without addresses, such as one end of a veth pair (ip link add eth9 "
       "type veth peer name eth9-peer)"},
      {"vqt1",
       "Failed to parse command-line arguments: the argument ('vqt1:eth9') for option "
       "'--packet-divert' is invalid: there is no network device vqt1: make the TAP device first "
       "(ip tuntap add dev vqt1 mode tap)"},
  };
  for (const auto& c : cases) {
    const std::string missing = c.missing;
    try {
      check_packet_divert_devices(*cli, [&](const std::string& name) { return name != missing; });
      ADD_FAILURE() << "expected a failure for " << missing;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), c.text);
    }
  }
  EXPECT_NO_THROW(check_packet_divert_devices(*cli, [](const std::string&) { return true; }));
  // The help says it too.
  std::ostringstream help;
  help << cli->options();
  std::istringstream words(help.str());
  std::string word, text;
  while (words >> word) text += word + " ";
  EXPECT_NE(text.find("ip tuntap add dev TAP mode tap"), std::string::npos) << help.str();
}

TEST(CommandLine, FailedParseLeavesNoOptionsBehind) {
  parse({"--logging"});
  EXPECT_THROW(parse({"--minimized", "--ws"}), std::runtime_error);
  EXPECT_FALSE(has_command_line_option(opt::minimized));
}

TEST(CommandLine, NamesOutsideTheTableAreNotGiven) {
  parse({"--logging"});
  EXPECT_FALSE(has_command_line_option("no-such-option"));
  EXPECT_FALSE(has_command_line_option(""));
  EXPECT_FALSE(has_command_line_option(nullptr));
}

TEST(CommandLine, TableIsDeclaredInOrderWithItsCaption) {
  auto cli = parse({});
  std::vector<std::string> names;
  for (const auto& option : cli->options().options()) names.push_back(option->long_name());
  std::vector<std::string> expected(kAllOptions.begin(), kAllOptions.end());
  EXPECT_EQ(names, expected);
  std::ostringstream help;
  help << cli->options();
  EXPECT_EQ(help.str().rfind("Allowed options:", 0), 0u);
}

void parse_with_version() {
  const char* argv[] = {"Velquor", "--logging", "--version"};
  CommandLineInterface cli(3, argv);
  std::exit(3);
}

TEST(CommandLineDeathTest, VersionPrintsAndExitsWithZero) {
  EXPECT_EXIT(parse_with_version(), ::testing::ExitedWithCode(0), "");
}

void parse_with_help() {
  const char* argv[] = {"Velquor", "--logging", "--help"};
  CommandLineInterface cli(3, argv);
  std::exit(3);
}

// The table itself is checked on the real program's output.
TEST(CommandLineDeathTest, HelpPrintsAndExitsWithZero) {
  EXPECT_EXIT(parse_with_help(), ::testing::ExitedWithCode(0), "");
}

// Long options outside the table are named for the warnings; Qt's single-dash options and bare
// arguments are not.
TEST(CommandLine, UnknownLongOptionsAreCollectedInOrder) {
  struct Case {
    std::vector<std::string> args;
    std::vector<std::string> unknown;
  };
  const Case cases[] = {
      {{}, {}},
      {{"--logging"}, {}},
      {{"--loging"}, {"--loging"}},
      {{"--colour=blue", "--logging", "--no-such-option"}, {"--colour", "--no-such-option"}},
      {{"-style", "fusion", "stray"}, {}},
      {{"--skip"}, {}},  // an abbreviation of --skip-update
  };
  for (const Case& c : cases) {
    auto cli = parse(c.args);
    EXPECT_EQ(cli->unknown_options(), c.unknown) << ::testing::PrintToString(c.args);
  }
  EXPECT_EQ(unknown_option_warning("--loging"), "Unknown command-line option ignored: --loging");
}

}  // namespace
