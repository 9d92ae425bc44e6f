/*
 * Exercises how a second start of the program is detected and how it asks the running one to show
 * itself. A named lock decides who is first; a local socket server then counts a "show" message as
 * an activation and ignores other content. Server and test share one thread, so nothing is
 * accepted or read until the test processes events, which is why the waits here pump the event
 * loop instead of sleeping. Lock and server names are mostly random, which keeps tests from
 * meeting each other's leftovers.
 */
#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QUuid>
#include <memory>

#include <gtest/gtest.h>

#include "app_test_support.h"
#include "client/core/instance_activation.h"
#include "client/platform/instance_mutex.h"
#include "client/platform/sim/sim_process_priority.h"

namespace {

// Pumps events in slices of up to 20 ms until the condition holds or ten seconds pass. The
// condition is evaluated once more at the end, so it must be cheap and repeatable, and one that
// comes true in the last slice still counts.
template <typename Pred>
bool wait_for(Pred done) {
  QDeadlineTimer limit(10000);
  while (!done() && !limit.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return done();
}

QString unique_server_name() {
  return "VelquorTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::string unique_mutex_name() {
  return "Global\\{" + QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString() + "}";
}

TEST(AppInstanceMutex, SecondHolderIsNotOwnerUntilTheFirstReleases) {
  const std::string name = unique_mutex_name();
  auto first = std::make_unique<InstanceMutex>(name);
  EXPECT_TRUE(first->owned());
  {
    // Ends with this block, while the first holder is still alive; the later attempt then shows
    // that the lock survived the loser's destructor.
    InstanceMutex second(name);
    EXPECT_FALSE(second.owned());
  }
  EXPECT_TRUE(first->owned()) << "a second instance ending does not release the first's lock";
  {
    InstanceMutex again(name);
    EXPECT_FALSE(again.owned());
  }
  // Releasing by hand, with the object still alive, shows that ownership ends here and not just in
  // the destructor.
  first->release();
  EXPECT_FALSE(first->owned());
  first->release();  // harmless twice
  InstanceMutex next(name);
  EXPECT_TRUE(next.owned());
}

TEST(AppInstanceMutex, LockFileLivesInTheRuntimeFolder) {
  const std::string path =
      InstanceMutex::lockFilePath("Global\\{40a0c09c-965f-4cc1-9c33-27055e8d75c4}");
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).absolutePath(),
            QDir(QString::fromUtf8(qgetenv("XDG_RUNTIME_DIR"))).absolutePath());
  // The "Global\" prefix is dropped and each brace becomes an underscore.
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).fileName().toStdString(),
            "velquor-_40a0c09c-965f-4cc1-9c33-27055e8d75c4_.lock");
}

TEST(AppProcessPriority, SimulatedRefusalIsReportedNotFatal) {
  SimProcessPriority priority;
  std::string error;
  EXPECT_TRUE(priority.raise(&error));
  priority.refuse = true;
  EXPECT_FALSE(priority.raise(&error));
  EXPECT_FALSE(error.empty());
  // The refused call is counted too.
  EXPECT_EQ(priority.raiseCalls, 2);
}

TEST(AppActivationMessage, OnlyTheFourBytesMatch) {
  // The last case passes its length explicitly, since a plain literal would stop at the null byte
  // and equal "show".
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
    name = unique_server_name();
    server = start_instance_server(name, &context, [this] { ++shows; });
    ASSERT_TRUE(server->isListening());
  }

  // A client that sends `parts` one after the other, each after the server has had a turn.
  void send(const std::vector<QByteArray>& parts) {
    // Client and server live on this thread, so the event rounds after each part let the server
    // read it before the next is written. That keeps "sh" and "ow" two separate arrivals.
    QLocalSocket client;
    client.connectToServer(name);
    ASSERT_TRUE(client.waitForConnected(2000));
    for (const QByteArray& part : parts) {
      client.write(part);
      client.flush();
      client.waitForBytesWritten(2000);
      for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    // The client does not disconnect by itself; it stays alive here until the connection is closed
    // or the limit passes.
    wait_for([&] { return client.state() == QLocalSocket::UnconnectedState; });
  }

  QObject context;
  QString name;
  int shows = 0;
  // Declared last, so it is destroyed first, while the context and the counter its callback uses
  // still exist.
  std::unique_ptr<QLocalServer> server;
};

TEST_F(AppInstanceServer, ShowFromASecondInstanceActivates) {
  // The second instance's own routine, driven from a thread since it blocks.
  bool sent = false;
  std::thread second([&] { sent = send_activation_request(name); });
  ASSERT_TRUE(wait_for([&] { return shows == 1; }));
  // Joining first makes it well defined to read the flag the other thread wrote.
  second.join();
  EXPECT_TRUE(sent);
}

TEST_F(AppInstanceServer, OtherContentIsIgnored) {
  send({"show\n"});
  send({"SHOW"});
  send({"sh", "ow"});
  drain_events();
  EXPECT_EQ(shows, 0);
  // A proper message afterwards shows that the zero above came from filtering, not from a server
  // that had stopped answering.
  send({"show"});
  EXPECT_TRUE(wait_for([&] { return shows == 1; }));
}

TEST(AppInstanceServerSetup, StaleServerFileIsRemoved) {
  const QString name = unique_server_name();
  // On Unix, QLocalServer places a plain name in the temporary folder, so this ordinary file
  // occupies the very path the server needs.
  const QString path = QDir(QDir::tempPath()).filePath(name);
  {
    QFile stale(path);
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write("left behind");
  }
  QObject context;
  auto server = start_instance_server(name, &context, [] {});
  ASSERT_TRUE(server->isListening());
  struct stat info {};
  ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &info), 0);
  EXPECT_TRUE(S_ISSOCK(info.st_mode));
}

TEST(AppInstanceServerSetup, NoServerMeansNoActivationAndNoWait) {
  EXPECT_FALSE(send_activation_request(unique_server_name()));
}

TEST(AppInstanceServerSetup, ListenFailureIsLoggedAndTolerated) {
  ScopedCapturedLog log;
  QObject context;
  // A name in a folder that does not exist cannot be listened on.
  auto server = start_instance_server(QDir::tempPath() + "/missing-folder/Server", &context, [] {});
  // A failed listen still returns a server object, so callers must ask isListening() and not test
  // the pointer.
  ASSERT_NE(server, nullptr);
  EXPECT_FALSE(server->isListening());
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "Failed to start IPC server for single instance activation"),
            1u);
}

}  // namespace
