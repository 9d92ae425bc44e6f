#include "client/netenv/ip_info.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTcpServer>

#include <memory>

#include "client/http/tls_trust.h"
#include "client/netenv/network_environment.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/libvelquor/webservice/testbed_process.h"

namespace {

velquor_test::TestbedProcess& testbed() {
  static const std::unique_ptr<velquor_test::TestbedProcess> process = [] {
    auto started = std::make_unique<velquor_test::TestbedProcess>();
    trust_ssl_cert_file_from_environment();
    return started;
  }();
  return *process;
}

class IpInfoServiceAt : public NetworkEnvironment {
 public:
  IpInfoServiceAt(QString h, int p) : host(std::move(h)), port(p) {}
  bool webServiceHostPort(QString& h, int& p) const override {
    h = host;
    p = port;
    return true;
  }
  QString host;
  int port;
};

class IpInfoTest : public ::testing::Test {
 protected:
  void TearDown() override { testbed().clear_faults(); }

  // Runs one lookup to its end.
  std::unique_ptr<IpInfo> run(const QHostAddress& bind, bool& success,
                              const NetworkEnvironment* environment) {
    std::unique_ptr<IpInfo> lookup(IpInfo::create(nullptr, bind, environment));
    if (!lookup) return nullptr;
    QSignalSpy finished(lookup.get(), &IpInfo::finished);
    EXPECT_TRUE(wait_for([&] { return !finished.isEmpty(); }, 20000));
    EXPECT_EQ(finished.size(), 1);
    success = !finished.isEmpty() && finished.front().front().toBool();
    return lookup;
  }

  ScopedCapturedLog log;
};

TEST_F(IpInfoTest, TheServiceTellsTheAddressItSaw) {
  IpInfoServiceAt service(QStringLiteral("localhost"), testbed().https_ports().front());
  struct Case {
    const char* bind;
    const char* tag;
  };
  for (const Case& c : {Case{"", "*"}, Case{"127.0.0.1", "127.0.0.1"}}) {
    bool success = false;
    auto lookup = run(QHostAddress(QString::fromLatin1(c.bind)), success, &service);
    ASSERT_TRUE(lookup) << c.tag;
    EXPECT_TRUE(success) << c.tag;
    EXPECT_EQ(lookup->ip, QStringLiteral("127.0.0.1")) << c.tag;
    EXPECT_EQ(lookup->isp, QStringLiteral("Testbed ISP")) << c.tag;
    EXPECT_EQ(lookup->asn, QStringLiteral("AS64500")) << c.tag;
    EXPECT_EQ(lookup->countryCode, QStringLiteral("TB")) << c.tag;
    EXPECT_FALSE(lookup->ipv6) << c.tag;
    const std::string tag = c.tag;
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[IpInfo][" + tag + "] Connecting..."));
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[IpInfo][" + tag + "] Done (success=1)"));
  }
  bool found = false;
  for (const std::string& line : testbed().recorded_requests()) {
    if (line.find("/public_ip") == std::string::npos) continue;
    found = true;
    EXPECT_NE(line.find("\"peer\":\"127.0.0.1\""), std::string::npos) << line;
    EXPECT_NE(line.find("application/json"), std::string::npos) << line;
  }
  EXPECT_TRUE(found);
}

TEST_F(IpInfoTest, AnswersThatAreNoAddress) {
  IpInfoServiceAt service(QStringLiteral("localhost"), testbed().https_ports().front());
  struct Case {
    const char* name;
    const char* fault;
    const char* line;
  };
  const Case cases[] = {
      {"empty body", R"({"path":"/public_ip","kind":"wrong_content","value":" "})",
       "[IpInfo][*] Invalid response"},
      {"empty object", R"({"path":"/public_ip","kind":"wrong_content","value":"{}"})",
       "[IpInfo][*] Parsed successfully"},
      {"server error", R"({"path":"/public_ip","kind":"status","status":500})",
       "[IpInfo][*] Request failed"},
  };
  for (const Case& c : cases) {
    testbed().add_fault(c.fault);
    bool success = true;
    auto lookup = run(QHostAddress(), success, &service);
    ASSERT_TRUE(lookup) << c.name;
    EXPECT_FALSE(success) << c.name;
    EXPECT_TRUE(lookup->ip.isEmpty()) << c.name;
    EXPECT_TRUE(log.writer->countContaining(LogLevel::Debug, c.line) +
                log.writer->countContaining(LogLevel::Error, c.line) +
                log.writer->countContaining(LogLevel::Warning, c.line))
        << c.name;
    EXPECT_TRUE(log.writer->contains(LogLevel::Debug, "[IpInfo][*] Done (success=0)")) << c.name;
  }
}

TEST_F(IpInfoTest, ANumberWhereTextIsExpectedReadsEmpty) {
  IpInfoServiceAt service(QStringLiteral("localhost"), testbed().https_ports().front());
  testbed().add_fault(
      R"({"path":"/public_ip","kind":"wrong_content","value":"{\"ip\":\"2001:db8::9\",\"asn\":64500,\"isp\":\"X\"}"})");
  bool success = false;
  auto lookup = run(QHostAddress(), success, &service);
  ASSERT_TRUE(lookup);
  EXPECT_TRUE(success);
  EXPECT_TRUE(lookup->asn.isEmpty());
  EXPECT_EQ(lookup->isp, QStringLiteral("X"));
  // Unbound: the family of the answer decides.
  EXPECT_TRUE(lookup->ipv6);
}

TEST_F(IpInfoTest, AnAddressThatCannotBeBoundStartsNoLookup) {
  EXPECT_EQ(IpInfo::create(nullptr, QHostAddress(QStringLiteral("192.0.2.77")), nullptr), nullptr);
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[IpInfo][192.0.2.77] Socket bind failed"));
  drain_events();
}

TEST_F(IpInfoTest, OnlyALookupBoundToIPv6WithAKnownLabelIsRetriedOnce) {
  QTcpServer closed;
  closed.listen(QHostAddress::LocalHost, 0);
  const int refused = closed.serverPort();
  closed.close();
  struct Case {
    const char* name;
    const char* host;
    const char* bind;
    int requests;
  };
  const Case cases[] = {
      {"IPv6, primary label", "wsedge1.localhost", "::1", 2},
      {"IPv6, second pair", "wsapi01.localhost", "::1", 2},
      {"IPv6, other label", "elsewhere.localhost", "::1", 1},
      {"IPv4, primary label", "wsedge1.localhost", "127.0.0.1", 1},
  };
  for (const Case& c : cases) {
    IpInfoServiceAt service(QString::fromLatin1(c.host), refused);
    ScopedCapturedLog own;
    bool success = true;
    auto lookup = run(QHostAddress(QString::fromLatin1(c.bind)), success, &service);
    ASSERT_TRUE(lookup) << c.name;
    EXPECT_FALSE(success) << c.name;
    EXPECT_EQ(static_cast<int>(own.writer->countContaining(LogLevel::Debug, "] Connecting...")),
              c.requests)
        << c.name;
    EXPECT_EQ(static_cast<int>(own.writer->countContaining(LogLevel::Debug, "] Retry with host")),
              c.requests - 1)
        << c.name;
    if (c.requests == 2) {
      QString retried = QString::fromLatin1(c.host);
      retried[6] = QLatin1Char('6');
      EXPECT_EQ(lookup->host(), retried) << c.name;
    }
  }
}

}  // namespace
