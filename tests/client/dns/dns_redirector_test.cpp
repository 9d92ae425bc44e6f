#include "client/dns/dns_redirector.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "client/apps/app.h"
#include "tests/client/dns/dns_test_games.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/dns_messages.h"

namespace {

using testdns::Bytes;

std::uint32_t redirect_ipv4(const char* text) {
  std::uint32_t value = 0;
  inet_pton(AF_INET, text, &value);
  return value;
}

struct RewriteCase {
  const char* title;
  bool exact_rule_enabled;
  Bytes message;
  std::optional<UdpPacketVerdict> verdict;
  // The message after the call (unchanged when empty) and what `built` holds.
  Bytes after;
  Bytes built;
};

testdns::Message fake_answer_for(testdns::Message message, const char* address) {
  message.rcode = 0;
  message.answers = {testdns::a(address)};
  message.answers[0].ttl = 900;
  message.authority.clear();
  message.additional.clear();
  return message;
}

testdns::Message name_error_for(testdns::Message message) {
  message.rcode = 3;
  message.answers.clear();
  message.authority.clear();
  message.additional.clear();
  return message;
}

std::vector<RewriteCase> rewrite_cases() {
  using testdns::a;
  using testdns::build;
  using testdns::cname;
  using testdns::response;
  std::vector<RewriteCase> cases;

  {
    auto m = response("a.b.c", {a("198.51.100.1"), a("198.51.100.2")});
    m.additional = {a("198.51.100.3")};
    auto after = response("a.b.c", {a("10.0.0.1"), a("10.0.0.1")});
    after.additional = {a("198.51.100.3")};
    cases.push_back({"the template's rule while the exact rule's game is off",
                     false,
                     build(m),
                     UdpPacketVerdict::Modified,
                     build(after),
                     {}});
    auto after_exact = response("a.b.c", {a("10.0.0.2"), a("10.0.0.2")});
    after_exact.additional = {a("198.51.100.3")};
    cases.push_back({"the exact rule first when both games are on",
                     true,
                     build(m),
                     UdpPacketVerdict::Modified,
                     build(after_exact),
                     {}});
  }
  cases.push_back(
      {"a CNAME then an A answer: only the A record changes",
       false,
       build(response("x.b.c", {cname("edge.cdn.net"), a("198.51.100.1", "edge.cdn.net")})),
       UdpPacketVerdict::Modified,
       build(response("x.b.c", {cname("edge.cdn.net"), a("10.0.0.1", "edge.cdn.net")})),
       {}});
  cases.push_back(
      {"owner names written out",
       false,
       build(response("x.b.c", {cname("e.cdn.net", "x.b.c"), a("198.51.100.1", "e.cdn.net")})),
       UdpPacketVerdict::Modified,
       build(response("x.b.c", {cname("e.cdn.net", "x.b.c"), a("10.0.0.1", "e.cdn.net")})),
       {}});
  {
    auto m = response("x.b.c", {cname("edge.cdn.net")});
    m.authority = {a("198.51.100.9", "ns.cdn.net")};
    cases.push_back({"CNAMEs only: one fake A answer",
                     false,
                     build(m),
                     UdpPacketVerdict::Replaced,
                     {},
                     build(fake_answer_for(m, "10.0.0.1"))});
  }
  {
    auto m = response("x.b.c", {});
    m.rcode = 3;
    cases.push_back({"a name error becomes a fake answer",
                     false,
                     build(m),
                     UdpPacketVerdict::Replaced,
                     {},
                     build(fake_answer_for(m, "10.0.0.1"))});
  }
  cases.push_back({"an MX question without answers gets no fake A record",
                   false,
                   build(response("x.b.c", {}, 15)),
                   std::nullopt,
                   {},
                   {}});
  cases.push_back({"an MX question with MX answers only",
                   false,
                   build(response("x.b.c", {testdns::mx("mail.b.c")}, 15)),
                   std::nullopt,
                   {},
                   {}});
  {
    auto m = response("x.b.c", {testdns::aaaa("2001:db8::1")}, 28);
    m.additional = {a("198.51.100.3")};
    cases.push_back({"an AAAA question becomes a name error cut after the question",
                     false,
                     build(m),
                     UdpPacketVerdict::Replaced,
                     {},
                     build(name_error_for(m))});
  }
  {
    auto q = testdns::query("x.b.c");
    cases.push_back({"a query", false, build(q), std::nullopt, {}, {}});
  }
  {
    Bytes header = build(response("x.b.c", {a("198.51.100.1")}));
    header.resize(12);
    cases.push_back({"a bare header", false, header, std::nullopt, {}, {}});
    Bytes unterminated = build(response("x.b.c", {}));
    unterminated.resize(12 + 6);
    cases.push_back({"a name without its zero byte", false, unterminated, std::nullopt, {}, {}});
  }
  cases.push_back({"a name in upper case matches",
                   false,
                   build(response("X.B.C", {a("198.51.100.1")})),
                   UdpPacketVerdict::Modified,
                   build(response("X.B.C", {a("10.0.0.1")})),
                   {}});
  {
    testdns::Record long_a = a("198.51.100.1");
    long_a.rdata.resize(16);
    testdns::Record chaos = a("198.51.100.2");
    chaos.klass = 3;
    cases.push_back({"A records of another length or class are left alone",
                     false,
                     build(response("x.b.c", {long_a, chaos})),
                     std::nullopt,
                     {},
                     {}});
  }
  {
    Bytes cut = build(response("x.b.c", {a("198.51.100.1"), a("198.51.100.2")}));
    cut.pop_back();
    cases.push_back(
        {"a last record cut short: nothing is rewritten", false, cut, std::nullopt, {}, {}});
  }
  {
    auto m = response("x.b.c", {a("198.51.100.1")});
    m.ancount = 2;
    cases.push_back({"more answers counted than present", false, build(m), std::nullopt, {}, {}});
  }
  cases.push_back({"a name no rule matches",
                   false,
                   build(response("b.c", {a("198.51.100.1")})),
                   std::nullopt,
                   {},
                   {}});
  {
    auto m = response("x.b.c", {a("198.51.100.1")});
    m.qdcount = 2;
    cases.push_back({"two questions", false, build(m), std::nullopt, {}, {}});
  }
  return cases;
}

TEST(DnsRedirector, TableOfResponses) {
  for (const RewriteCase& c : rewrite_cases()) {
    SCOPED_TRACE(c.title);
    Games games;
    App* template_game = games.add(1, true);
    App* exact_game = games.add(2, c.exact_rule_enabled);
    DnsRedirector redirector;
    redirector.add_redirections(template_game, {{"*.b.c", redirect_ipv4("10.0.0.1")}});
    redirector.add_redirections(exact_game, {{"a.b.c", redirect_ipv4("10.0.0.2")}});

    Bytes message = c.message;
    std::vector<std::uint8_t> built;
    const auto verdict =
        redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr);
    EXPECT_EQ(verdict, c.verdict);
    EXPECT_EQ(message, c.after.empty() ? c.message : c.after);
    EXPECT_EQ(built, c.built);
  }
}

TEST(DnsRedirector, DisabledGamesAndRefusedTemplatesChangeNothing) {
  Games games;
  App* off = games.add(1, false);
  DnsRedirector redirector;
  ScopedCapturedLog log;
  redirector.add_redirections(
      off, {{"a.b.c", redirect_ipv4("10.0.0.1")}, {"a.*.c", redirect_ipv4("10.0.0.2")}});
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "Asterisk (*) in domain name template may be used only for subdomains"));
  Bytes message = testdns::build(testdns::response("a.b.c", {testdns::a("198.51.100.1")}));
  const Bytes before = message;
  std::vector<std::uint8_t> built;
  EXPECT_FALSE(redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr));
  off->enable();
  EXPECT_EQ(redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr),
            UdpPacketVerdict::Modified);
  redirector.clear();
  message = before;
  EXPECT_FALSE(redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr));
}

TEST(DnsRedirector, TheGameRegisteredLastOwnsASharedTemplate) {
  Games games;
  App* first = games.add(1, true);
  App* second = games.add(2, true);
  DnsRedirector redirector;
  redirector.add_redirections(first, {{"*.b.c", redirect_ipv4("10.0.0.1")}});
  redirector.add_redirections(second, {{"*.B.c", redirect_ipv4("10.0.0.2")}});
  Bytes message = testdns::build(testdns::response("a.b.c", {testdns::a("198.51.100.1")}));
  std::vector<std::uint8_t> built;
  redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr);
  EXPECT_EQ(testdns::answer_addresses(message), std::vector<std::string>{"10.0.0.2"});
  second->disable();
  message = testdns::build(testdns::response("a.b.c", {testdns::a("198.51.100.1")}));
  EXPECT_FALSE(redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr));
}

TEST(DnsRedirector, RewritesAreLoggedAtDebug) {
  Games games;
  App* game = games.add(1, true);
  DnsRedirector redirector;
  redirector.add_redirections(game, {{"a.b.c", redirect_ipv4("10.0.0.1")}});
  ScopedCapturedLog log;
  std::vector<std::uint8_t> built;
  Bytes message = testdns::build(testdns::response("a.b.c", {testdns::a("198.51.100.1")}));
  redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr);
  message = testdns::build(testdns::response("a.b.c", {}));
  redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr);
  message = testdns::build(testdns::response("a.b.c", {}, 28));
  redirector.rewrite_dns_response(message.data(), message.size(), built, nullptr);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "Overwrite address in DNS-answer for a.b.c: 198.51.100.1 -> 10.0.0.1"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "Created fake DNS-answer instead of non-existing: a.b.c -> 10.0.0.1"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "Create fake DNS-answer \"No such name\" for IPv6 for \"a.b.c\""));
}

TEST(DnsRedirectorCopy, TheCallersMessageStaysAndTheCopyDiffersOnlyInAddresses) {
  Games games;
  App* game = games.add(1, true);
  DnsRedirector redirector;
  redirector.add_redirections(game, {{"*.b.c", redirect_ipv4("10.0.0.1")}});
  std::vector<std::uint8_t> built;

  const auto rewrite = [&](const testdns::Message& m, const testdns::Message& expected) {
    Bytes message = testdns::build(m);
    const Bytes before = message;
    std::uint8_t* copy = nullptr;
    EXPECT_EQ(redirector.rewrite_dns_response(message.data(), message.size(), built, &copy),
              UdpPacketVerdict::Modified);
    EXPECT_EQ(message, before);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Bytes(copy, copy + message.size()), testdns::build(expected));
  };
  rewrite(testdns::response("a.b.c", {testdns::a("198.51.100.1")}),
          testdns::response("a.b.c", {testdns::a("10.0.0.1")}));
  // A longer answer enlarges the copy; a shorter one reuses it.
  rewrite(testdns::response("long.name.of.a.game.server.b.c",
                            {testdns::cname("x.y.z"), testdns::a("198.51.100.1", "x.y.z"),
                             testdns::a("198.51.100.2", "x.y.z")}),
          testdns::response("long.name.of.a.game.server.b.c",
                            {testdns::cname("x.y.z"), testdns::a("10.0.0.1", "x.y.z"),
                             testdns::a("10.0.0.1", "x.y.z")}));
  rewrite(testdns::response("s.b.c", {testdns::a("198.51.100.1")}),
          testdns::response("s.b.c", {testdns::a("10.0.0.1")}));

  // Without a change nothing of the caller's is written.
  Bytes other = testdns::build(testdns::response("a.b.c", {testdns::mx("m.b.c")}, 15));
  std::uint8_t* untouched = nullptr;
  EXPECT_FALSE(redirector.rewrite_dns_response(other.data(), other.size(), built, &untouched));
  EXPECT_EQ(untouched, nullptr);
}

TEST(DnsRedirectorCopy, ThreadsRewritingAtOnceKeepTheirOwnCopies) {
  Games games;
  App* game = games.add(1, true);
  DnsRedirector redirector;
  redirector.add_redirections(game, {{"*.b.c", redirect_ipv4("10.0.0.1")}});
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      // Each thread's answer has a length and name of its own.
      std::string name = "t" + std::to_string(t);
      for (int i = 0; i < t * 3; ++i) name += ".x";
      name += ".b.c";
      const Bytes original = testdns::build(testdns::response(name, {testdns::a("198.51.100.1")}));
      const Bytes expected = testdns::build(testdns::response(name, {testdns::a("10.0.0.1")}));
      std::vector<std::uint8_t> built;
      for (int i = 0; i < 2000; ++i) {
        Bytes message = original;
        std::uint8_t* copy = nullptr;
        redirector.rewrite_dns_response(message.data(), message.size(), built, &copy);
        if (!copy || Bytes(copy, copy + message.size()) != expected) ++wrong;
      }
    });
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(wrong.load(), 0);
}

}  // namespace
