// A leak of the program's own under libdbus's frames: a D-Bus method call reaches the program's
// object over a connection between two peers of this process (no bus daemon), and the program
// keeps a reference to the message it received that it never drops. The message's block is
// Qt's, made while libdbus dispatches the call (dbus_connection_dispatch calls Qt's filter):
// check_leak_report.cmake runs the probe with the project's leak suppressions, and with the
// exception that leaves libdbus's own blocks out (linked in), and expects the leak to be
// reported, where an entry naming libdbus as a whole hid it. Built only in the sanitizer build.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusServer>
#include <QDBusVirtualObject>
#include <QTimer>

#include <cstdio>
#include <new>

// Full allocation stacks, as the program's own test programs take them: Qt's libraries have no
// frame pointers, and the stack must reach libdbus's frames.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
  return "fast_unwind_on_malloc=0:malloc_context_size=30";
}

namespace {

// Answers every call on its path, and keeps a reference to each message that it never drops:
// the copy is made in a buffer that goes with the call, without its destructor.
class ForgetfulReceiver : public QDBusVirtualObject {
 public:
  QString introspect(const QString&) const override { return {}; }
  bool handleMessage(const QDBusMessage& message, const QDBusConnection& connection) override {
    alignas(QDBusMessage) unsigned char kept[sizeof(QDBusMessage)];
    new (kept) QDBusMessage(message);
    connection.send(message.createReply());
    return true;
  }
};

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QDBusServer server(QStringLiteral("unix:tmpdir=/tmp"));
  if (!server.isConnected()) {
    std::fprintf(stderr, "probe: no peer server: %s\n",
                 server.lastError().message().toLocal8Bit().constData());
    return 1;
  }
  ForgetfulReceiver receiver;
  QObject::connect(&server, &QDBusServer::newConnection, [&receiver](const QDBusConnection& peer) {
    QDBusConnection(peer).registerVirtualObject(QStringLiteral("/probe"), &receiver);
  });
  QDBusConnection client =
      QDBusConnection::connectToPeer(server.address(), QStringLiteral("leak-probe"));
  const QDBusPendingCall call = client.asyncCall(QDBusMessage::createMethodCall(
      QString(), QStringLiteral("/probe"), QStringLiteral("probe.Probe"), QStringLiteral("Ping")));
  QDBusPendingCallWatcher watcher(call);
  int status = 1;
  QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &application, [&] {
    if (call.isError()) {
      std::fprintf(stderr, "probe: the call failed\n");
    } else {
      // Before the leak check, which ends the process without flushing it.
      std::printf("message received and kept\n");
      std::fflush(stdout);
      status = 0;
    }
    QCoreApplication::quit();
  });
  QTimer::singleShot(20000, &application, [] {
    std::fprintf(stderr, "probe: no answer\n");
    QCoreApplication::quit();
  });
  QCoreApplication::exec();
  QDBusConnection::disconnectFromPeer(QStringLiteral("leak-probe"));
  return status;
}
