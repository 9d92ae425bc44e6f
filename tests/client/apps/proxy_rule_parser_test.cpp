#include <gtest/gtest.h>

#include <QString>

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "client/apps/proxy_rule_parser.h"
#include "client/apps/rule_tokenizer.h"
#include "libvelquor/network_map/ip_group.h"
#include "tests/client/apps/rule_description.h"

namespace {

std::shared_ptr<DatacenterTable> datacenters_with(std::initializer_list<uint32_t> ids) {
  auto table = std::make_shared<DatacenterTable>();
  for (uint32_t id : ids) {
    auto dc = std::make_shared<Datacenter>();
    dc->id = libvelquor::DatacenterID(id);
    (*table)[dc->id] = dc;
  }
  return table;
}

std::shared_ptr<IpGroupTable> ip_groups_with(std::initializer_list<uint32_t> ids) {
  auto table = std::make_shared<IpGroupTable>();
  for (uint32_t id : ids) {
    auto group = std::make_shared<libvelquor::IpGroup>();
    group->id = libvelquor::IpGroupID(id);
    (*table)[group->id] = group;
  }
  return table;
}

ProxyRuleList parse(const std::string& text, ParseDiagnostics* diagnostics = nullptr) {
  return parse_proxy_rules(QString::fromStdString(text), datacenters_with({7, 8}),
                           ip_groups_with({3}), diagnostics);
}

struct ParsedCase {
  const char* text;
  const char* rules;
};

class ParsedRules : public testing::TestWithParam<ParsedCase> {};

TEST_P(ParsedRules, ExportsTheRecords) {
  EXPECT_EQ(describe_rules(*parse(GetParam().text)), GetParam().rules) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Grammar, ParsedRules,
    testing::Values(
        ParsedCase{"", ""}, ParsedCase{"   \n\t\r\n// only a comment", ""},
        ParsedCase{"[launcher enabled] proxify tcp via 2 tcp and 1 udp { file: game.exe, "
                   "game_launcher.exe; remote_port: 27015-27030 except 27020, from 30000; } // "
                   "main traffic",
                   "proxify tcp [launcher enabled] bridges(tcp2,udp1) "
                   "files[game.exe,game_launcher.exe] rport[27015-27030!27020,30000-65535]"},
        ParsedCase{"define { lan: 10.0.0.0/8, 192.168.0.0/16; } default { tcp_bridges: 2; "
                   "udp_bridges: 1; semi_auto_fs: true; } drop udp ipv4 { remote_ip: $lan; } "
                   "logconnection { duration: 10m; }",
                   "define | default defaults(tcpb=2 udpb=1 semi=true ) | drop udp ipv4 "
                   "ips[10.0.0.0/8,192.168.0.0/16] | log_conn duration=600"},
        ParsedCase{"[dns] redirect login.gameserver to 10.1.2.3;",
                   "redirect [dns] redirect(login.gameserver->10.1.2.3)"},
        ParsedCase{"[launcher]\nproxify\n{\nfile:\ngame.exe\n;\n}\n",
                   "proxify [launcher] files[game.exe]"},
        // No case distinction: everything reaches the records in lower case.
        ParsedCase{"PROXIFY UDP IPV6 { FILE: Game.EXE; }", "proxify udp ipv6 files[game.exe]"},
        // A comment runs to the line feed; the tokens around it are glued.
        ParsedCase{"proxify { file: a// comment\nc; }", "proxify files[ac]"},
        ParsedCase{"proxify { file: a/b; }", "proxify files[a/b]"},
        ParsedCase{"proxify { file: my\\ game.exe; }", "proxify files[my game.exe]"},
        ParsedCase{"proxify { file: my game.exe; }", "proxify files[mygame.exe]"},
        ParsedCase{"proxify { file: ,a; }", "proxify files[,a]"},
        ParsedCase{"proxify { file: a,; }", "proxify files[a,]"},
        // A lone backslash is an escaped space too.
        ParsedCase{"proxify { file: c:\\games\\*, *\\launcher.exe; }",
                   "proxify files[c: games *,* launcher.exe]"},
        ParsedCase{"proxify { file: a!b, caf\xc3\x89.exe; }", "proxify files[a!b,caf\xc3\xa9.exe]"},
        ParsedCase{"proxify { file: a.exe; file: b.exe; }", "proxify files[b.exe]"},
        // A value without its semicolon takes the brace and everything up to the next one.
        ParsedCase{"proxify { file: a.exe } pass { file: b; }", "proxify files[a.exe}pass{file:b]"},
        // Variables: defined before use; text after one joins its last value, text before is lost.
        ParsedCase{"define { base: game; } proxify { file: $base.exe; }",
                   "define | proxify files[game.exe]"},
        ParsedCase{"define { base: game; } proxify { file: x$base.exe; }",
                   "define | proxify files[game.exe]"},
        ParsedCase{"define { x 1; } proxify { file: $x; }", "define | proxify files[1]"},
        ParsedCase{"define { x: a; x: b; } proxify { domain_name: $x, c; }",
                   "define | proxify domains[a,b,c]"},
        ParsedCase{"define { x: a, $x; x: b, $x; } proxify { file: $x; }",
                   "define | proxify files[a,a,b,a,a,b]"},
        ParsedCase{"define { e: a; } proxify { file: $e; }", "define | proxify files[a]"},
        // Ports.
        ParsedCase{"proxify { remote_port: 27015, 27020-27030, from 5000, to 100; }",
                   "proxify rport[27015-27015,27020-27030,5000-65535,0-100]"},
        ParsedCase{"proxify { remote_port: 1000-2000 except 1500, 3000-4000 except (3100, 3200); }",
                   "proxify rport[1000-2000!1500,3000-4000!3100!3200]"},
        ParsedCase{"pass { local_port: 5000; remote_port: 1; remote_port: 2; local_port: 6-7; }",
                   "pass rport[1-1,2-2] lport[5000-5000,6-7]"},
        ParsedCase{"pass { remote_port: 80-80; }", "pass rport[80-80]"},
        // Kept as written, high to low: such a range covers no port.
        ParsedCase{"pass { remote_port: 30-20, 40-10 except 15; }", "pass rport[30-20,40-10!15]"},
        // Headers.
        ParsedCase{"proxify tcp via 2 tcp { }", "proxify tcp bridges(tcp2)"},
        ParsedCase{"proxify via 2 { }", "proxify"},
        ParsedCase{"proxify via 2 tcp and 3 udp and 1 icmp {}", "proxify bridges(tcp2,udp3,icmp1)"},
        ParsedCase{"pass tcp ipv4 {} drop {} logerror udp {} forceregion ipv6 {}",
                   "pass tcp ipv4 | drop | log_err udp | unknown(forceregion) ipv6"},
        // Counts, routes, flags.
        ParsedCase{"default { tcp_connection_routes: 2 tcp, 1 udp; udp_connection_routes: 1 udp; "
                   "icmp_bridges: 1; icmp_bridges: 2; semi_auto_fs: true false; }",
                   "default defaults(tcpr=2+1 udpr=0+1 icmpb=2 semi=false )"},
        ParsedCase{"logconnection { duration: 90s; } logconnection tcp { duration: 2h; }",
                   "log_conn duration=90 | log_conn tcp duration=7200"},
        // Datacenters and IP groups by id; unknown ids are skipped.
        ParsedCase{"proxify { remote_dc: 5, all, 7; }", "proxify dc[all 7]"},
        ParsedCase{"proxify { remote_dc: 7; remote_dc: 8; }", "proxify dc[ 8]"},
        ParsedCase{"define { g: 3, 4; } proxify { ip_groups: $g; }", "define | proxify ipg[ 3]"},
        ParsedCase{"proxify { ip_group: ALL, 3; }", "proxify ipg[all]"},
        ParsedCase{"proxify { remote_ip: 10.0.0.0/8, 10.1.2.3/8, 2001:db8::/32, ::1; }",
                   "proxify ips[10.0.0.0/8,v6/128,v6/32]"},
        ParsedCase{"forceregion udp { name: eu\\ west; alias: euw, x; remote_ip: 1.2.3.0/24; }",
                   "unknown(forceregion) udp ips[1.2.3.0/24] name=eu west alias=euw"},
        // Attributes, unknown keys and rules.
        ParsedCase{"[cdn] [dns] redirect a to b;", "redirect [cdn] [dns] redirect(a->b)"},
        ParsedCase{"[off] [off] pass {}", "pass [off]"}, ParsedCase{"[] pass {}", "pass"},
        ParsedCase{"proxify { foo: bar baz; }", "proxify error(Unknown key: foo)"},
        ParsedCase{"[off] bar { x: y; } pass {}", "unknown error(Unknown rule: bar) | pass"},
        ParsedCase{"pass {} [off]", "pass | unknown [off] error(Attribute without a rule)"},
        ParsedCase{"redirect  a.b   to   c.d ;", "redirect redirect(a.b->c.d)"}));

struct FailedCase {
  const char* text;
  const std::type_info* kind;
  const char* message;
};

class FailedRules : public testing::TestWithParam<FailedCase> {};

TEST_P(FailedRules, ThrowsTheError) {
  try {
    parse(GetParam().text);
    ADD_FAILURE() << "parsed: " << GetParam().text;
  } catch (const std::exception& e) {
    EXPECT_EQ(typeid(e), *GetParam().kind) << GetParam().text;
    EXPECT_EQ(std::string(e.what()), GetParam().message) << GetParam().text;
  }
}

const std::type_info* const kInvalid = &typeid(std::invalid_argument);
const std::type_info* const kRuntime = &typeid(std::runtime_error);
const std::type_info* const kLogic = &typeid(std::logic_error);

INSTANTIATE_TEST_SUITE_P(
    Errors, FailedRules,
    testing::Values(
        FailedCase{";", kInvalid, "Cannot parse token: ;"},
        FailedCase{"pass {} }", kInvalid, "Cannot parse token: }"},
        FailedCase{"pass via {}", kInvalid, "Cannot parse token: via"},
        FailedCase{"proxify ! {}", kInvalid, "Cannot parse token: !"},
        FailedCase{"proxify { remote_port: 80 }", kInvalid, "Cannot parse token: }"},
        FailedCase{"proxify { remote_port: ; }", kInvalid, "Cannot parse token: ;"},
        FailedCase{"proxify { remote_port: $p; }", kInvalid, "Cannot parse token: $p"},
        FailedCase{"logconnection { duration: 10; }", kInvalid, "Cannot parse token: 10"},
        FailedCase{"[cdn dns] redirect a to b;", kInvalid, "Cannot parse token: dns"},
        FailedCase{"define { x:: a; }", kInvalid, "Cannot parse token: :"},
        FailedCase{"proxify { file }", kInvalid, "Cannot parse token: }"},
        FailedCase{"proxify via 2 tcp via 3 udp {}", kInvalid,
                   "Number of bridges has been already defined"},
        FailedCase{"proxify via 2 smtp {}", kInvalid, "Unknown bridge protocol: smtp"},
        FailedCase{"proxify via 300 tcp {}", kInvalid, "Cannot convert to 8-bit unsigned"},
        FailedCase{"proxify tcp udp {}", kInvalid, "Protocol has been already defined"},
        FailedCase{"pass ipv4 ipv6 {}", kInvalid, "IP version has been already defined"},
        FailedCase{"redirect ;", kInvalid, "Source domain name is not defined"},
        FailedCase{"redirect a ;", kInvalid, "Destination domain name is not defined"},
        // A line break before "to" makes the word part of the source.
        FailedCase{"redirect a.b\nto c.d;", kInvalid, "Destination domain name is not defined"},
        FailedCase{"default { tcp_bridges: ; }", kInvalid,
                   "Number of bridges has not been defined"},
        FailedCase{"default { udp_bridges: 1 2; }", kInvalid,
                   "Number of bridge has been already defined"},
        FailedCase{"default { tcp_connection_routes: tcp; }", kInvalid,
                   "Number of bridges has not been defined"},
        FailedCase{"default { tcp_connection_routes: 1 2 tcp; }", kInvalid,
                   "Number of bridges has been already defined"},
        FailedCase{"default { tcp_connection_routes: 2 sctp; }", kInvalid, "Unknown protocol"},
        FailedCase{"default { semi_auto_fs: yes; }", kInvalid, "Invalid boolean value: yes"},
        FailedCase{"logconnection { duration: 99999999999s; }", kInvalid,
                   "Cannot convert to 32-bit unsigned"},
        FailedCase{"proxify { remote_dc: x; }", kInvalid, "Bad datacenter ID: x"},
        FailedCase{"proxify { ip_group: 1.5; }", kInvalid, "Cannot parse token: ."},
        FailedCase{"proxify { ip_group: abc; }", kInvalid, "Bad ip_group ID: abc"},
        FailedCase{"proxify { remote_ip: 10.0.0.0/33; }", kInvalid, "Bad IP-range: 10.0.0.0/33"},
        // A prefix length that is not a number never covers every address.
        FailedCase{"proxify { remote_ip: 10.0.0.0/x; }", kInvalid, "Bad IP-range: 10.0.0.0/x"},
        FailedCase{"proxify { remote_ip: 10.0.0.0/8x; }", kInvalid, "Bad IP-range: 10.0.0.0/8x"},
        FailedCase{"define { r: 1.2.3.4/5/6; } pass { remote_ip: $r; }", kInvalid,
                   "Bad IP-range: 1.2.3.4/5/6"},
        FailedCase{"proxify { remote_port: 70000; }", kInvalid,
                   "Cannot convert port to 16-bit unsigned"},
        FailedCase{"proxify { file: $nope; }", kRuntime, "Variable `$nope` is undefined"},
        FailedCase{"proxify { file: $1; }", kRuntime, "Variable `$` is undefined"},
        FailedCase{"logconnection { }", kInvalid, "Rule logconnection must have duration"},
        FailedCase{"logconnection { duration: ; }", kLogic, "No duration to export"},
        FailedCase{"[cdn] [cdn] redirect a to b;", kLogic, "The rule already has attribute `cdn`"},
        FailedCase{"[launcher] [launcher enabled] pass {}", kLogic,
                   "The rule already has attribute `launcher`"},
        FailedCase{"default { tcp_bridges: 1; tcp_bridges: 2; }", kLogic,
                   "Allow only one default value for number of TCP bridges"},
        FailedCase{"default { udp_bridges: 1; udp_bridges: 2; }", kLogic,
                   "Allow only one default value for number of UDP bridges"},
        FailedCase{"default { tcp_connection_routes: 2 tcp; tcp_connection_routes: 1 udp; }",
                   kLogic, "TCP connection routes has been already defined"},
        FailedCase{"default { udp_connection_routes: 1 tcp; udp_connection_routes: 1 udp; }",
                   kLogic, "UDP connection routes has been already defined"},
        FailedCase{"default { udp_connection_routes: 2; }", kLogic, "No connection routes defined"},
        FailedCase{"proxify { file: a*b*; }", kLogic,
                   "Multiple asterisk (*) is not supported: a*b*"}));

TEST(ProxyRuleParser, DatacenterIdWithoutTableIsALogicError) {
  try {
    parse_proxy_rules("proxify { remote_dc: 1; }", nullptr, nullptr);
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "Datacenterts is undefined");
  }
  // "all" needs no table, and an absent IP-group table reads as an empty one.
  const auto rules =
      parse_proxy_rules("proxify { remote_dc: all; ip_group: 9; }", nullptr, nullptr);
  EXPECT_EQ(describe_rules(*rules), "proxify dc[all]");
}

TEST(ProxyRuleParser, RuleOpenAtTheEndIsLeftOutAndNoted) {
  struct Case {
    const char* text;
    const char* rules;
    const char* warning;
  };
  const Case cases[] = {
      {"pass {} proxify {", "pass",
       "Rule `proxify` at line 1, column 9 is not closed at the end of the text and was left out"},
      {"pass {}\n  proxify { file: a.exe }", "pass",
       "Rule `proxify` at line 2, column 3 is not closed at the end of the text and was left out"},
      {"proxify", "",
       "Rule `proxify` at line 1, column 1 is not closed at the end of the text and was left out"},
      {"define { x: a }", "",
       "Rule `define` at line 1, column 1 is not closed at the end of the text and was left out"},
      {"pass {} [cdn", "pass",
       "Rule `[` at line 1, column 9 is not closed at the end of the text and was left out"},
  };
  for (const Case& c : cases) {
    ParseDiagnostics diagnostics;
    EXPECT_EQ(describe_rules(*parse(c.text, &diagnostics)), c.rules) << c.text;
    ASSERT_EQ(diagnostics.warnings.size(), 1u) << c.text;
    EXPECT_EQ(diagnostics.warnings[0], c.warning);
  }
}

TEST(ProxyRuleParser, FailurePositionIsNoted) {
  ParseDiagnostics diagnostics;
  EXPECT_THROW(parse("pass {}\npass { remote_port: 1-; }", &diagnostics), std::invalid_argument);
  EXPECT_EQ(diagnostics.failure_line, 2u);
  EXPECT_EQ(diagnostics.failure_column, 23u);
}

TEST(ProxyRuleParser, VariablesThatDoubleEachOtherAreBounded) {
  // Each definition doubles the list; 40 of them would hold 2^40 values.
  std::string text = "define { x: a; ";
  for (int i = 0; i < 40; ++i) text += "x: $x; ";
  text += "}";
  try {
    parse(text);
    FAIL();
  } catch (const std::invalid_argument& e) {
    EXPECT_NE(std::string(e.what()).find("Variable `$x` expands to more than"), std::string::npos);
  }
  // A chain through several names is charged the same way.
  text = "define { a: 0123456789; ";
  for (int i = 0; i < 40; ++i) {
    text += "v" + std::to_string(i + 1) + ": $" + (i ? "v" + std::to_string(i) : std::string("a")) +
            ", $" + (i ? "v" + std::to_string(i) : std::string("a")) + "; ";
  }
  text += "}";
  EXPECT_THROW(parse(text), std::invalid_argument);
}

TEST(RuleTokenizer, LongestMatchWithLowestClassOnTies) {
  struct Case {
    const char* text;
    const char* tokens;  // "id:text" separated by spaces
  };
  const Case cases[] = {
      {"10s", "22:10s"},
      {"10", "23:10"},
      {"abc_1", "20:abc_1"},
      {"2tcp", "23:2 20:tcp"},
      {"192.168.0.0/16", "23:192 4:. 23:168 4:. 23:0 4:. 23:0 8:/ 23:16"},
      {"db8", "20:db8"},
      {"*.a", "7:* 4:. 20:a"},
      {"a / b", "20:a 15:  8:/ 15:  20:b"},
      {"//x", "18:// 20:x"},
      {"$", "21:$"},
      {"$1", "21:$ 23:1"},
      {"$a_1.", "21:$a_1 4:."},
      {"\\", "16:\\"},
      {"\\ x", "16:\\  20:x"},
      {"\\\\", "16:\\ 16:\\"},
      {"_", "6:_"},
      {"a\nb", "20:a 19:\n 20:b"},
      {"12h5", "22:12h 23:5"},
      {"1hh", "22:1h 20:h"},
      {"x!", "20:x 24:!"},
      {"proxify", "20:proxify"},
  };
  for (const Case& c : cases) {
    const std::u16string text = lower_rule_text(QString::fromUtf8(c.text));
    RuleTokenizer tokenizer(text);
    Token token;
    std::string got;
    while (tokenizer.next(token)) {
      if (!got.empty()) got += ' ';
      got += std::to_string(int(token.id)) + ":" + utf16_to_utf8(token.text);
    }
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

TEST(RuleTokenizer, LongTokensTakeOnePassEach) {
  // Tokens of 100 000 units: a quadratic scanner would need 10^10 steps.
  const std::u16string text = std::u16string(100000, u'a') + u' ' + std::u16string(100000, u'7');
  RuleTokenizer tokenizer(text);
  Token token;
  std::vector<std::size_t> lengths;
  while (tokenizer.next(token)) lengths.push_back(token.text.size());
  EXPECT_EQ(lengths, (std::vector<std::size_t>{100000, 1, 100000}));
}

}  // namespace
