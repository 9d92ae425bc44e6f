#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QUuid>
#include <memory>

#include <gtest/gtest.h>

#include "client/app/instance_activation.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

QString unique_server_name() {
  return "VelquorTest-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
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
    name = unique_server_name();
    server = start_instance_server(name, &context, [this] { ++shows; });
    ASSERT_TRUE(server->isListening());
  }

  // A client that sends `parts` one after the other, each after the server has had a turn.
  void send(const std::vector<QByteArray>& parts) {
    QLocalSocket client;
    client.connectToServer(name);
    ASSERT_TRUE(client.waitForConnected(2000));
    for (const QByteArray& part : parts) {
      client.write(part);
      client.flush();
      client.waitForBytesWritten(2000);
      for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    wait_for([&] { return client.state() == QLocalSocket::UnconnectedState; });
  }

  QObject context;
  QString name;
  int shows = 0;
  std::unique_ptr<QLocalServer> server;
};

TEST_F(AppInstanceServer, ShowFromASecondInstanceActivates) {
  // The second instance's own routine, driven from a thread since it blocks.
  bool sent = false;
  std::thread second([&] { sent = send_activation_request(name); });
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

TEST(AppInstanceServerSetup, StaleServerFileIsRemoved) {
  const QString name = unique_server_name();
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
  ASSERT_NE(server, nullptr);
  EXPECT_FALSE(server->isListening());
  EXPECT_EQ(log.writer->count(LogLevel::Warning,
                              "Failed to start IPC server for single instance activation"),
            1u);
}

}  // namespace
