// The diagnostics channel against the testbed's receiver on a loopback port: its frames, the
// queue bound and its sequence gaps, each handshake failure, write failures and a stop that a
// stalled receiver cannot hold.
#include <QApplication>
#include <QJsonObject>
#include <QMessageBox>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "client/diagnostics/diagnostics.h"
#include "client/platform/linux/sock_diag_peer_owners.h"
#include "tests/client/diagnostics/testbed_peers.h"
#include "tests/client/support/event_loop.h"

using namespace std::chrono_literals;

namespace {

using Frame = DiagnosticsTestbed::Frame;

// The testbed's receiver in one mode; what it recorded of the test's connection (its only one).
class Receiver {
 public:
  explicit Receiver(const std::string& mode) { testbed_.setDiagnosticsMode(mode); }
  const std::string& error() const { return testbed_.error(); }
  std::string address() const { return testbed_.diagnosticsAddress(); }
  void resumeReading() { testbed_.setDiagnosticsReading(true); }
  DiagnosticsTestbed::DiagnosticsConnection connection() const {
    const auto all = testbed_.diagnosticsConnections();
    return all.empty() ? DiagnosticsTestbed::DiagnosticsConnection{} : all.back();
  }
  std::vector<Frame> frames() const { return connection().frames; }

 private:
  DiagnosticsTestbed testbed_;
};

class TestDialogs : public DiagnosticsDialogs {
 public:
  bool waitWithProgress(const std::function<bool()>& finished) override {
    while (!finished()) {
      if (cancel) return false;
      std::this_thread::sleep_for(5ms);
    }
    return true;
  }
  void showError(const QString& text) override { errors.push_back(text); }
  bool cancel = false;
  std::vector<QString> errors;
};

template <typename Pred>
bool eventually(Pred done, std::chrono::milliseconds limit = 20s) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

// A sender that asks the kernel whose the receiver is, as the program's does (the testbed runs as
// the test's own user).
std::shared_ptr<Diagnostics> sender_of_this_user(
    std::shared_ptr<Diagnostics> sender = Diagnostics::makeForTesting()) {
  sender->setPeerOwners(std::make_shared<SockDiagPeerOwners>());
  return sender;
}

// Writes to a receiver that has gone until the channel notices.
bool write_until_it_fails(Diagnostics& sender) {
  return eventually([&] {
    sender.send("log", std::string(4096, 'x'));
    std::this_thread::sleep_for(5ms);
    return !sender.isConnected();
  });
}

}  // namespace

TEST(DiagnosticsChannel, SendsFramedRecordsInOrder) {
  Receiver receiver("good");
  ASSERT_EQ(receiver.error(), "");
  auto sender = sender_of_this_user();
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  EXPECT_TRUE(dialogs.errors.empty());
  sender->write(LogLevel::Info, "abc");
  sender->send("dns_cache_clear", "");
  sender->send("status", "a|b\nc \xc3\xa9");
  sender->write(static_cast<LogLevel>(9), "x");
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() == 4; }));
  const auto connection = receiver.connection();
  EXPECT_EQ(connection.answer, "OK\n");
  EXPECT_EQ(connection.bad, "");  // every frame had its length and its four bars
  const auto& frames = connection.frames;
  const Frame& first = frames[0];
  EXPECT_EQ(first.sequence, 0);
  EXPECT_EQ(first.type, "log");
  EXPECT_EQ(first.payload, "I|abc");
  EXPECT_GT(first.time, 1'600'000'000'000LL);
  EXPECT_EQ(frames[1].type, "dns_cache_clear");
  EXPECT_EQ(frames[1].payloadSize, 0);
  EXPECT_EQ(frames[2].payload, "a|b\nc \xc3\xa9");
  EXPECT_EQ(frames[2].sequence, 2);
  EXPECT_EQ(frames[3].payload, "?|x");
}

TEST(DiagnosticsChannel, RecordsBeforeTheConnectionAreDroppedWithoutNumbers) {
  Receiver receiver("good");
  ASSERT_EQ(receiver.error(), "");
  auto sender = sender_of_this_user();
  sender->send("status", "early");
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  sender->send("status", "later");
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() == 1; }));
  EXPECT_EQ(receiver.frames()[0].sequence, 0);
  EXPECT_EQ(receiver.frames()[0].payload, "later");
}

TEST(DiagnosticsChannel, HandshakeFailuresAreReportedToTheUser) {
  struct Case {
    const char* mode;
    const char* error;   // a prefix of the text shown
    const char* answer;  // what the receiver read from the sender
  };
  for (const Case& c :
       {Case{"wrong_version", "A protocol error has occurred. Ensure to use a compatible server",
             "KO\n"},
        Case{"no_line_feed", "", ""},
        Case{"silent", "The diagnostics server sent no greeting in time", ""},
        Case{"closes_early", "", ""}}) {
    SCOPED_TRACE(c.mode);
    Receiver receiver(c.mode);
    ASSERT_EQ(receiver.error(), "");
    auto sender = sender_of_this_user();
    sender->setLimits(500ms, 5s);
    TestDialogs dialogs;
    EXPECT_FALSE(sender->connect(receiver.address(), &dialogs));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QString::fromLatin1(c.error)))
        << dialogs.errors[0].toStdString();
    EXPECT_FALSE(dialogs.errors[0].isEmpty());
    // The refused connection ends on the sender's side too, having said no more than its answer.
    EXPECT_TRUE(eventually([&] { return receiver.connection().closed; }));
    EXPECT_EQ(receiver.connection().answer, c.answer);
    EXPECT_TRUE(receiver.frames().empty());
  }
}

TEST(DiagnosticsChannel, OnlyThisMachineMayReceive) {
  auto sender = sender_of_this_user();
  TestDialogs dialogs;
  EXPECT_FALSE(sender->connect("192.0.2.1:10450", &dialogs));
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0],
            "The diagnostics server must run on this machine (a loopback address)");
}

TEST(DiagnosticsChannel, AFullQueueDropsRecordsAndTheReceiverSeesTheGap) {
  Receiver receiver("stops_reading");
  ASSERT_EQ(receiver.error(), "");
  auto sender = sender_of_this_user();
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  const std::string payload(16384, 'p');
  for (int i = 0; i < 3000; ++i) sender->send("log", payload);
  receiver.resumeReading();
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() >= 512; }));
  // Wait until the queue has drained, then one more record.
  std::size_t seen = 0;
  ASSERT_TRUE(eventually([&] {
    const std::size_t now = receiver.frames().size();
    const bool still = now == seen;
    seen = now;
    std::this_thread::sleep_for(100ms);
    return still && now > 0;
  }));
  sender->send("status", "after");
  ASSERT_TRUE(eventually([&] {
    const auto frames = receiver.frames();
    return !frames.empty() && frames.back().payload == "after";
  }));
  const auto frames = receiver.frames();
  std::vector<int64_t> numbers;
  for (const auto& f : frames) numbers.push_back(f.sequence);
  EXPECT_LT(frames.size(), 3001u);  // some were dropped
  bool gap = false;
  for (std::size_t i = 1; i < numbers.size(); ++i) {
    EXPECT_LT(numbers[i - 1], numbers[i]);
    gap = gap || numbers[i] != numbers[i - 1] + 1;
  }
  EXPECT_TRUE(gap);
  EXPECT_EQ(numbers.back(), 3000);  // the record after the drain takes the following number
}

TEST(DiagnosticsChannel, AStalledReceiverDoesNotHoldTheStop) {
  Receiver receiver("stops_reading");
  ASSERT_EQ(receiver.error(), "");
  auto sender = sender_of_this_user();
  sender->setLimits(5s, 600s);
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  const std::string payload(65536, 'p');
  for (int i = 0; i < 600; ++i) sender->send("log", payload);
  std::this_thread::sleep_for(200ms);
  const auto start = std::chrono::steady_clock::now();
  sender.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 30s);
}

TEST(DiagnosticsChannel, AWriteFailureIsReportedOnceAndEndsTheChannel) {
  Receiver receiver("closes");
  ASSERT_EQ(receiver.error(), "");
  auto sender = sender_of_this_user();
  std::atomic<int> failures{0};
  sender->setFailureHandler([&](const std::string&) { ++failures; });
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  ASSERT_TRUE(write_until_it_fails(*sender));
  for (int i = 0; i < 20; ++i) sender->send("log", "more");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(failures.load(), 1);
}

// The program's own reaction to a failed write: the window shows "Diagnostics server error"
// with the failure, once.
TEST(DiagnosticsChannel, AFailedWriteShowsTheServerErrorInTheWindow) {
  Receiver receiver("closes");
  ASSERT_EQ(receiver.error(), "");
  auto sender = sender_of_this_user();
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  ASSERT_TRUE(write_until_it_fails(*sender));
  const auto boxes = [] {
    QList<QMessageBox*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      auto* box = qobject_cast<QMessageBox*>(widget);
      if (box && box->windowTitle() == QStringLiteral("Diagnostics server error")) found << box;
    }
    return found;
  };
  ASSERT_TRUE(wait_for([&] { return !boxes().isEmpty(); }));
  drain_events();
  const QList<QMessageBox*> shown = boxes();
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown[0]->icon(), QMessageBox::Critical);
  EXPECT_FALSE(shown[0]->text().isEmpty());
  EXPECT_TRUE(shown[0]->isModal());
  shown[0]->close();
  drain_events();
  EXPECT_TRUE(boxes().isEmpty());
}

TEST(DiagnosticsChannel, AddressesSplitAtTheLastColon) {
  using P = std::pair<std::string, std::string>;
  for (const auto& [address, expected] : std::vector<std::pair<std::string, P>>{
           {"", {"localhost", "10450"}},
           {"9000", {"localhost", "9000"}},
           {"host:", {"host", "10450"}},
           {":9000", {"localhost", "9000"}},
           {"::1:9000", {"::1", "9000"}},
       }) {
    EXPECT_EQ(Diagnostics::splitAddress(address), expected) << address;
  }
}

TEST(DiagnosticsChannel, AccountRecordsLeaveTheEmailOut) {
  // Without a process-wide sender the send functions do nothing at all.
  EXPECT_FALSE(diagnostics_enabled());
  diagnostics_send_json("user_account", QJsonObject{{"email", "a@b.c"}});
  Receiver receiver("good");
  ASSERT_EQ(receiver.error(), "");
  TestDialogs dialogs;
  ASSERT_TRUE(sender_of_this_user(Diagnostics::instance())->connect(receiver.address(), &dialogs));
  EXPECT_TRUE(diagnostics_enabled());
  diagnostics_send_json("user_account", QJsonObject{{"email", "a@b.c"}, {"city", "Lyon"}});
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() == 1; }));
  EXPECT_EQ(receiver.frames()[0].payload, "{\"city\":\"Lyon\"}");
}
