// The diagnostics channel against a receiver on a loopback port: its frames, the queue bound and
// its sequence gaps, each handshake failure, write failures and a stop that a stalled receiver
// cannot hold.
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>

#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "client/diagnostics/diagnostics.h"

namespace asio = boost::asio;
using asio::ip::tcp;
using namespace std::chrono_literals;

namespace {

enum class Mode { good, wrongVersion, noLineFeed, silent, stopsReading, closes, closesEarly };

// Accepts one connection and plays the receiver's part; records what it read after the greeting.
class Receiver {
 public:
  explicit Receiver(Mode mode) : mode_(mode), acceptor_(io_, tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {
    port_ = acceptor_.local_endpoint().port();
    thread_ = std::thread([this] { run(); });
  }
  ~Receiver() {
    stop_ = true;
    boost::system::error_code ignored;
    acceptor_.close(ignored);
    if (thread_.joinable()) thread_.join();
  }
  std::string address() const { return "127.0.0.1:" + std::to_string(port_); }
  void resumeReading() { reading_ = true; }
  std::string received() {
    std::lock_guard lock(mutex_);
    return data_;
  }
  // The frames read so far, split by their length fields.
  std::vector<std::string> frames() {
    const std::string all = received();
    std::vector<std::string> out;
    std::size_t at = all.find('\n');  // skip the "OK\n" answer
    at = at == std::string::npos ? all.size() : at + 1;
    while (at < all.size()) {
      const std::size_t bar = all.find('|', at);
      if (bar == std::string::npos) break;
      const std::size_t length = std::stoul(all.substr(at, bar - at));
      if (bar + length > all.size()) break;
      out.push_back(all.substr(bar, length));
      at = bar + length;
    }
    return out;
  }

 private:
  void run() {
    boost::system::error_code ec;
    tcp::socket socket(io_);
    acceptor_.accept(socket, ec);
    if (ec) return;
    const auto greet = [&](const std::string& text) { asio::write(socket, asio::buffer(text), ec); };
    switch (mode_) {
      case Mode::good:
      case Mode::stopsReading:
      case Mode::closes:
        greet("VQDIAG v1 receiver\n");
        break;
      case Mode::wrongVersion:
        greet("VQDIAG v2\n");
        break;
      case Mode::noLineFeed:
        greet(std::string(40, 'x'));
        break;
      case Mode::closesEarly:
        greet("VQDIAG");
        socket.close(ec);
        return;
      case Mode::silent:
        break;
    }
    if (mode_ == Mode::closes) {
      char answer[3];
      asio::read(socket, asio::buffer(answer), ec);
      record(std::string(answer, 3));
      socket.close(ec);
      return;
    }
    if (mode_ == Mode::stopsReading) reading_ = false;
    char buffer[65536];
    while (!stop_) {
      if (!reading_) {
        std::this_thread::sleep_for(10ms);
        continue;
      }
      socket.non_blocking(true);
      const std::size_t n = socket.read_some(asio::buffer(buffer), ec);
      if (ec == asio::error::would_block) {
        std::this_thread::sleep_for(2ms);
        continue;
      }
      if (ec) break;
      record(std::string(buffer, n));
    }
  }
  void record(const std::string& bytes) {
    std::lock_guard lock(mutex_);
    data_ += bytes;
  }

  Mode mode_;
  asio::io_context io_;
  tcp::acceptor acceptor_;
  unsigned short port_ = 0;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> reading_{true};
  std::mutex mutex_;
  std::string data_;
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

// "|time|sequence|type|payload" → its parts.
struct Frame {
  std::string time, sequence, type, payload;
};
Frame parse(const std::string& body) {
  Frame f;
  std::size_t a = body.find('|', 1), b = body.find('|', a + 1), c = body.find('|', b + 1);
  f.time = body.substr(1, a - 1);
  f.sequence = body.substr(a + 1, b - a - 1);
  f.type = body.substr(b + 1, c - b - 1);
  f.payload = body.substr(c + 1);
  return f;
}

}  // namespace

TEST(DiagnosticsChannel, SendsFramedRecordsInOrder) {
  Receiver receiver(Mode::good);
  auto sender = Diagnostics::makeForTesting();
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  EXPECT_TRUE(dialogs.errors.empty());
  sender->write(LogLevel::Info, "abc");
  sender->send("dns_cache_clear", "");
  sender->send("status", "a|b\nc \xc3\xa9");
  sender->write(static_cast<LogLevel>(9), "x");
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() == 4; }));
  const auto frames = receiver.frames();
  EXPECT_EQ(receiver.received().substr(0, 3), "OK\n");
  const Frame first = parse(frames[0]);
  EXPECT_EQ(first.sequence, "0");
  EXPECT_EQ(first.type, "log");
  EXPECT_EQ(first.payload, "I|abc");
  EXPECT_GT(std::stoll(first.time), 1'600'000'000'000LL);
  EXPECT_EQ(parse(frames[1]).payload, "");
  EXPECT_EQ(frames[1].back(), '|');
  EXPECT_EQ(parse(frames[2]).payload, "a|b\nc \xc3\xa9");
  EXPECT_EQ(parse(frames[2]).sequence, "2");
  EXPECT_EQ(parse(frames[3]).payload, "?|x");
}

TEST(DiagnosticsChannel, RecordsBeforeTheConnectionAreDroppedWithoutNumbers) {
  Receiver receiver(Mode::good);
  auto sender = Diagnostics::makeForTesting();
  sender->send("status", "early");
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  sender->send("status", "later");
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() == 1; }));
  EXPECT_EQ(parse(receiver.frames()[0]).sequence, "0");
  EXPECT_EQ(parse(receiver.frames()[0]).payload, "later");
}

TEST(DiagnosticsChannel, HandshakeFailuresAreReportedToTheUser) {
  struct Case {
    Mode mode;
    const char* error;  // a prefix of the text shown
  };
  for (const Case& c : {Case{Mode::wrongVersion, "A protocol error has occurred. Ensure to use a compatible server"},
                        Case{Mode::noLineFeed, ""},
                        Case{Mode::silent, "The diagnostics server sent no greeting in time"},
                        Case{Mode::closesEarly, ""}}) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Receiver receiver(c.mode);
    auto sender = Diagnostics::makeForTesting();
    sender->setLimits(500ms, 5s);
    TestDialogs dialogs;
    EXPECT_FALSE(sender->connect(receiver.address(), &dialogs));
    ASSERT_EQ(dialogs.errors.size(), 1u);
    EXPECT_TRUE(dialogs.errors[0].startsWith(QString::fromLatin1(c.error)))
        << dialogs.errors[0].toStdString();
    EXPECT_FALSE(dialogs.errors[0].isEmpty());
    if (c.mode == Mode::wrongVersion) {
      EXPECT_TRUE(eventually([&] { return receiver.received() == "KO\n"; }));
    }
  }
}

TEST(DiagnosticsChannel, OnlyThisMachineMayReceive) {
  auto sender = Diagnostics::makeForTesting();
  TestDialogs dialogs;
  EXPECT_FALSE(sender->connect("192.0.2.1:10450", &dialogs));
  ASSERT_EQ(dialogs.errors.size(), 1u);
  EXPECT_EQ(dialogs.errors[0], "The diagnostics server must run on this machine (a loopback address)");
}

TEST(DiagnosticsChannel, AFullQueueDropsRecordsAndTheReceiverSeesTheGap) {
  Receiver receiver(Mode::stopsReading);
  auto sender = Diagnostics::makeForTesting();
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
  ASSERT_TRUE(eventually([&] { return parse(receiver.frames().back()).payload == "after"; }));
  const auto frames = receiver.frames();
  std::vector<long> numbers;
  for (const auto& f : frames) numbers.push_back(std::stol(parse(f).sequence));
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
  Receiver receiver(Mode::stopsReading);
  auto sender = Diagnostics::makeForTesting();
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
  Receiver receiver(Mode::closes);
  auto sender = Diagnostics::makeForTesting();
  std::atomic<int> failures{0};
  sender->setFailureHandler([&](const std::string&) { ++failures; });
  TestDialogs dialogs;
  ASSERT_TRUE(sender->connect(receiver.address(), &dialogs));
  ASSERT_TRUE(eventually([&] {
    sender->send("log", std::string(4096, 'x'));
    std::this_thread::sleep_for(5ms);
    return !sender->isConnected();
  }));
  for (int i = 0; i < 20; ++i) sender->send("log", "more");
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(failures.load(), 1);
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
  Receiver receiver(Mode::good);
  TestDialogs dialogs;
  ASSERT_TRUE(Diagnostics::instance()->connect(receiver.address(), &dialogs));
  EXPECT_TRUE(diagnostics_enabled());
  diagnostics_send_json("user_account", QJsonObject{{"email", "a@b.c"}, {"city", "Lyon"}});
  ASSERT_TRUE(eventually([&] { return receiver.frames().size() == 1; }));
  EXPECT_EQ(parse(receiver.frames()[0]).payload, "{\"city\":\"Lyon\"}");
}
