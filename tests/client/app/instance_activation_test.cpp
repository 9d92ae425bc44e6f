#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "client/app/instance_activation.h"
#include "client/platform/instance_lock.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

// An instance lock whose state the test sets: whether this process holds it, and how many more
// attempts find it taken by another instance.
class ScriptedLock : public InstanceLock {
 public:
  bool acquire(const std::string&) override {
    ++attempts;
    owned_ = taken_for == 0 || --taken_for == 0;
    return owned_;
  }
  bool owned() const override { return owned_; }
  bool held() const override { return owned_ && really_held; }
  void release() override { owned_ = false; }
  std::string server_path(const std::string&) const override { return {}; }

  int taken_for = 0;  // attempts that still fail; 0: free
  bool really_held = true;
  int attempts = 0;

 private:
  bool owned_ = false;
};

// A held lock, as the first instance has it.
ScriptedLock held_lock() {
  ScriptedLock lock;
  lock.acquire("test");
  return lock;
}

bool is_socket(const QString& path) {
  struct stat info {};
  return ::stat(path.toLocal8Bit().constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

TEST(AppActivationMessage, OnlyTheFourBytesMatch) {
  const std::vector<std::pair<QByteArray, bool>> cases = {{"show", true},
                                                          {"show\n", false},
                                                          {"SHOW", false},
                                                          {"sho", false},
                                                          {"", false},
                                                          {"showshow", false},
                                                          {QByteArray("show\0", 5), false}};
  for (const auto& [bytes, expected] : cases) {
    EXPECT_EQ(is_activation_message(bytes), expected) << bytes.toStdString();
  }
}

class AppInstanceServer : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    path = folder.filePath(QStringLiteral("VelquorInstanceServer"));
    server = start_instance_server(path, lock, &context, [this] { ++shows; });
    ASSERT_TRUE(server->isListening());
  }

  // A client that sends `parts` one after the other, each after the server has had a turn.
  void send(const std::vector<QByteArray>& parts) {
    QLocalSocket client;
    client.connectToServer(path);
    ASSERT_TRUE(client.waitForConnected(2000));
    for (const QByteArray& part : parts) {
      client.write(part);
      client.flush();
      client.waitForBytesWritten(2000);
      for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    wait_for([&] { return client.state() == QLocalSocket::UnconnectedState; });
  }

  QTemporaryDir folder;
  ScriptedLock lock = held_lock();
  QObject context;
  QString path;
  int shows = 0;
  std::unique_ptr<QLocalServer> server;
};

TEST_F(AppInstanceServer, ShowFromASecondInstanceActivates) {
  // The second instance's own routine, driven from a thread since it blocks.
  bool sent = false;
  std::thread second([&] { sent = send_activation_request(path) == ActivationRequest::answered; });
  ASSERT_TRUE(wait_for([&] { return shows == 1; }));
  second.join();
  EXPECT_TRUE(sent);
}

TEST_F(AppInstanceServer, OtherContentIsIgnored) {
  send({"show\n"});
  send({"SHOW"});
  send({"sh", "ow"});
  drain_events();
  EXPECT_EQ(shows, 0);
  send({"show"});
  EXPECT_TRUE(wait_for([&] { return shows == 1; }));
}

// What a stale socket file meets: removed by an instance that holds the lock, left alone by one
// that only counted a broken lock as held.
TEST(AppInstanceServerSetup, StaleServerFileIsRemovedOnlyUnderTheLock) {
  for (const bool really_held : {true, false}) {
    SCOPED_TRACE(really_held ? "lock held" : "broken lock");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("VelquorInstanceServer"));
    {
      QFile stale(path);
      ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
      stale.write("left behind");
    }
    ScriptedLock lock = held_lock();
    lock.really_held = really_held;
    ScopedCapturedLog log;
    QObject context;
    auto server = start_instance_server(path, lock, &context, [] {});
    EXPECT_EQ(server->isListening(), really_held);
    EXPECT_EQ(is_socket(path), really_held);
    if (!really_held) {
      QFile left(path);
      ASSERT_TRUE(left.open(QIODevice::ReadOnly));
      EXPECT_EQ(left.readAll(), "left behind");
      EXPECT_EQ(log.writer->count(LogLevel::Warning,
                                  "Failed to start IPC server for single instance activation"),
                1u);
    }
  }
}

TEST(AppInstanceServerSetup, NoServerMeansAReasonAndNoWait) {
  QTemporaryDir folder;
  QString reason;
  EXPECT_EQ(send_activation_request(folder.filePath(QStringLiteral("Nobody")), &reason),
            ActivationRequest::no_server);
  EXPECT_FALSE(reason.isEmpty());
}

TEST(AppInstanceServerSetup, ListenFailureIsLoggedAndTolerated) {
  for (const QString& path : {QDir::tempPath() + "/missing-folder/Server", QString()}) {
    SCOPED_TRACE(path.toStdString());
    ScopedCapturedLog log;
    ScriptedLock lock = held_lock();
    QObject context;
    // A path in a folder that does not exist, or no path at all, cannot be listened on.
    auto server = start_instance_server(path, lock, &context, [] {});
    ASSERT_NE(server, nullptr);
    EXPECT_FALSE(server->isListening());
    EXPECT_EQ(log.writer->count(LogLevel::Warning,
                                "Failed to start IPC server for single instance activation"),
              1u);
  }
}

// A later instance: shows the running one, takes over when it has ended, or says why not.
TEST(AppActivationHandOver, ShowsTakesOverOrReportsWhyNot) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("VelquorInstanceServer"));
  struct Case {
    const char* name;
    bool server;      // the running instance listens
    bool frozen;      // its socket accepts, but its event loop never runs
    int taken_for;    // attempts that find the lock taken
    bool empty_path;  // no private runtime folder
    ActivationHandOver expected;
    const char* reason;
  };
  const Case cases[] = {
      {"running instance answers", true, false, 1000, false, ActivationHandOver::shown, ""},
      {"running instance never listens", false, false, 1000, false, ActivationHandOver::failed, ""},
      {"running instance frozen", true, true, 1000, false, ActivationHandOver::failed,
       "did not answer within 0.3 s; it may be frozen"},
      {"running instance ends meanwhile", false, false, 3, false, ActivationHandOver::lock_won, ""},
      {"no folder for the socket", true, false, 1000, true, ActivationHandOver::failed,
       "no private runtime folder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedLock first = held_lock();
    QObject context;
    int shows = 0;
    std::unique_ptr<QLocalServer> server;
    if (c.server && !c.frozen) {
      server = start_instance_server(path, first, &context, [&shows] { ++shows; });
    }
    // A frozen instance: the system still accepts connections to its socket.
    QLocalServer frozen;
    if (c.frozen) {
      ASSERT_TRUE(frozen.listen(path));
    }

    ScriptedLock second;
    second.taken_for = c.taken_for;
    ASSERT_FALSE(second.acquire("test"));
    QString reason;
    ActivationHandOver outcome = ActivationHandOver::failed;
    std::atomic<bool> finished = false;
    std::thread later([&] {
      outcome = hand_over_activation(second, "test", c.empty_path ? QString() : path,
                                     std::chrono::milliseconds(400), &reason,
                                     std::chrono::milliseconds(300));
      finished = true;
    });
    // The running instance answers from its event loop, here.
    wait_for([&] { return finished.load(); });
    later.join();
    EXPECT_EQ(outcome, c.expected);
    // The bytes may be written before the running instance has read them.
    if (c.expected == ActivationHandOver::shown) wait_for([&] { return shows == 1; });
    drain_events();
    EXPECT_EQ(shows, c.expected == ActivationHandOver::shown ? 1 : 0);
    if (c.expected == ActivationHandOver::failed) {
      EXPECT_FALSE(reason.isEmpty());
      EXPECT_TRUE(reason.contains(QString::fromLatin1(c.reason))) << reason.toStdString();
    }
    EXPECT_EQ(second.owned(), c.expected == ActivationHandOver::lock_won);
  }
}

}  // namespace
