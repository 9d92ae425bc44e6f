// The tunnel kick: its hot key (letters and digits with Shift, Ctrl, Alt; Ctrl+Alt when none),
// the stored whole combination, switching and rebinding, and the press that closes the foreground
// process's IPv4 TCP connections through the socket tables.
#include <gtest/gtest.h>

#include <QKeySequence>
#include <QSignalSpy>

#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/io_context.hpp>

#include <memory>

#include "client/overlay/hot_key_dispatcher.h"
#include "client/platform/linux/linux_socket_tables.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_global_hot_keys.h"
#include "client/platform/sim/sim_socket_tables.h"
#include "client/shaper/vezuve_roru.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

constexpr int kShift = 0x02000000;
constexpr int kControl = 0x04000000;
constexpr int kAlt = 0x08000000;
constexpr int kMeta = 0x10000000;

class TunnelKickTest : public ::testing::Test {
 protected:
  SocketRow row(const char* local, std::uint16_t local_port, const char* remote,
                std::uint16_t remote_port, std::uint32_t pid) {
    SocketRow r;
    r.local_address = boost::asio::ip::make_address(local);
    r.local_port = local_port;
    r.remote_address = boost::asio::ip::make_address(remote);
    r.remote_port = remote_port;
    r.state = TcpRowState::established;
    r.pid = pid;
    return r;
  }

  ScopedCapturedLog log;
  std::shared_ptr<SimGlobalHotKeys> keys = std::make_shared<SimGlobalHotKeys>();
  QStringList dialogs;
  HotKeyDispatcher dispatcher{
      keys, [this](const QString&, const QString&, const QString& text) { dialogs << text; }};
  SimSocketTables sockets;
  SimDesktopWindows windows;
  VezuveRoru kick{dispatcher, sockets, windows};
};

TEST_F(TunnelKickTest, CombinationsAndTheirRegistrations) {
  struct Case {
    const char* name;
    int key_code;
    int modifiers;
    bool bound;
    unsigned flags;
    unsigned key;
    int combination;  // what the description names
  };
  const Case cases[] = {
      {"K with Shift and Alt", 'K', kShift | kAlt, true, 5, 0x4B, 'K' | kShift | kAlt},
      {"K alone is Ctrl+Alt+K", 'K', 0, true, 3, 0x4B, 'K' | kControl | kAlt},
      {"Meta alone counts as none", '7', kMeta, true, 3, 0x37, '7' | kControl | kAlt},
      {"the stored Ctrl+Shift+Q whole", 0x06000051, 0, true, 6, 0x51, 'Q' | kControl | kShift},
      {"nothing stored", 0, 0, false, 0, 0, 0},
      {"F5", 0x01000034, kControl, false, 0, 0, 0},
      {"Space", 0x20, kControl, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VezuveRoru feature(dispatcher, sockets, windows);
    QSignalSpy changed(&feature, &VezuveRoru::key_sequence_changed);
    feature.set_key_sequence(c.key_code, c.modifiers);
    feature.set_enabled(true);
    EXPECT_TRUE(feature.is_enabled()) << "on, bound or not";
    ASSERT_EQ(keys->registered.size(), c.bound ? 1u : 0u);
    ASSERT_EQ(changed.count(), c.bound ? 1 : 0);
    if (!c.bound) {
      EXPECT_TRUE(feature.description().isEmpty());
      continue;
    }
    EXPECT_EQ(keys->registered.begin()->second.modifiers, c.flags);
    EXPECT_EQ(keys->registered.begin()->second.key, c.key);
    const QString description =
        QKeySequence(QKeyCombination::fromCombined(c.combination)).toString(QKeySequence::NativeText);
    EXPECT_EQ(feature.description(), description);
    EXPECT_EQ(changed.at(0).at(2).toString(), description);
    EXPECT_EQ(changed.at(0).at(0).toInt(), c.key_code & 0x01FFFFFF);
    feature.set_enabled(false);
    EXPECT_TRUE(keys->registered.empty());
    EXPECT_TRUE(feature.description().isEmpty());
  }
  EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(TunnelKickTest, SwitchingAndRebinding) {
  QSignalSpy changed(&kick, &VezuveRoru::key_sequence_changed);
  kick.set_key_sequence('A', kControl);
  EXPECT_EQ(changed.count(), 0) << "off: stored only";
  EXPECT_TRUE(keys->registered.empty());
  kick.set_enabled(true);
  kick.set_enabled(true);
  EXPECT_EQ(changed.count(), 1) << "the second switch does nothing";
  kick.set_key_sequence('B', kAlt);
  ASSERT_EQ(changed.count(), 2);
  ASSERT_EQ(keys->registered.size(), 1u);
  EXPECT_EQ(keys->registered.begin()->second.key, static_cast<unsigned>('B'));
  EXPECT_EQ(keys->registered.begin()->second.modifiers, 1u);

  // Another program holds the new combination: on, nothing bound, the user is told.
  keys->refused[{2, 'C'}] = GlobalHotKeys::kAlreadyRegistered;
  kick.set_key_sequence('C', kControl);
  EXPECT_EQ(changed.count(), 2);
  EXPECT_TRUE(kick.is_enabled());
  EXPECT_EQ(dialogs.size(), 1);
  EXPECT_TRUE(keys->registered.empty());
}

TEST_F(TunnelKickTest, ThePressClosesTheForegroundProcesssConnections) {
  sockets.add_tcp(row("10.0.0.2", 50001, "198.51.100.7", 443, 42));
  sockets.add_tcp(row("10.0.0.2", 50002, "198.51.100.8", 80, 42));
  sockets.add_tcp(row("10.0.0.2", 50003, "198.51.100.9", 443, 43));
  sockets.add_tcp(row("::1", 50004, "::1", 443, 42));  // IPv6 is left alone
  sockets.add_tcp(row("10.0.0.2", 50005, "198.51.100.10", 443, 0));  // owner unknown
  windows.setForegroundProcessId(42);
  kick.set_key_sequence('K', 0);
  kick.set_enabled(true);
  keys->press(3, 'K');
  ASSERT_TRUE(wait_for([&] { return sockets.closed_tcp_connections().size() == 2; }));
  EXPECT_EQ(sockets.closed_tcp_connections()[0].local_port, 50001);
  EXPECT_EQ(sockets.closed_tcp_connections()[1].local_port, 50002);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info,
      "[VezuveRoru] Closed TCP-connection from 10.0.0.2:50001 to 198.51.100.7:443 of process 42"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Info,
      "[VezuveRoru] Closed TCP-connection from 10.0.0.2:50002 to 198.51.100.8:80 of process 42"));

  // Another hot key of the program: not the kick's.
  const auto before = sockets.closed_tcp_connections().size();
  emit dispatcher.pressed(12345);
  drain_events();
  EXPECT_EQ(sockets.closed_tcp_connections().size(), before);

  // Without rights each row says so and the others are still tried.
  sockets.add_tcp(row("10.0.0.2", 50006, "198.51.100.11", 443, 43));
  windows.setForegroundProcessId(43);
  sockets.deny_close(43, true);
  kick.kick();
  EXPECT_EQ(log.writer->countContaining(LogLevel::Error,
                                        "Denied to modify TCP-tables of another processes"),
            2u);

  // No foreground window: the connections whose owner is unknown are not touched.
  windows.setForegroundProcessId(0);
  kick.kick();
  EXPECT_EQ(sockets.closed_tcp_connections().size(), before);

  // The table cannot be read: nothing is closed.
  windows.setForegroundProcessId(43);
  sockets.deny_close(43, false);
  sockets.fail_table_reads(true);
  kick.kick();
  EXPECT_EQ(sockets.closed_tcp_connections().size(), before);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[VezuveRoru] Cannot read the system's TCP connections, nothing closed"));
}

// Through this system's socket tables: the test process is the foreground application and its
// own connection is closed under it (needs the rights to destroy sockets: root, as in CI).
TEST_F(TunnelKickTest, ThisSystemClosesTheForegroundProcesssRealConnection) {
  boost::asio::io_context io;
  boost::asio::ip::tcp::acceptor acceptor(io, {boost::asio::ip::make_address("127.0.0.1"), 0});
  boost::asio::ip::tcp::socket client(io);
  client.connect(acceptor.local_endpoint());
  boost::asio::ip::tcp::socket server = acceptor.accept();
  LinuxSocketTables tables;
  windows.setForegroundProcessId(tables.current_process_id());
  VezuveRoru real(dispatcher, tables, windows);
  real.kick();
  char byte = 0;
  boost::system::error_code error;
  client.read_some(boost::asio::buffer(&byte, 1), error);
  EXPECT_TRUE(error) << "the connection was closed under the process";
  EXPECT_GE(log.writer->countContaining(LogLevel::Info,
                                        "[VezuveRoru] Closed TCP-connection from 127.0.0.1:"),
            1u);
}

}  // namespace
