// The process list with parents from a proc file system, and the desktop's windows on a private
// X server: the foreground window's process, main window titles (owned and hidden windows do not
// count), the desktop shell's process; no display means no answers.
#include <gtest/gtest.h>

#include <unistd.h>
#include <xcb/xcb.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "client/platform/linux/linux_process_table.h"
#include "client/platform/linux/x11_desktop_windows.h"
#include "client/platform/linux/xkb_filter_keys.h"
#include "client/platform/sim/sim_process_table.h"

namespace {

// The tests lay out a small world, ask the platform classes about it and compare the answers with
// what was laid out. For processes this is a temporary folder of stat files and exe links, the
// running system or a simulated table. For windows, the fixture starts its own X server, and its
// xcb connection x plays both the programs and the window manager. The classes under test get only
// the display name and talk to the server separately, so what a test sends over x must be followed
// by sync() before they are asked.
bool write_file(const QString& path, const QByteArray& text) {
  QFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

TEST(ProcessEntriesTest, ParentsAndNamesComeFromTheProcFileSystem) {
  QTemporaryDir proc;
  ASSERT_TRUE(proc.isValid());
  struct Case {
    const char* pid;
    const char* stat;  // null: the process ended before its stat file was read
    const char* exe;   // null: the executable cannot be read
    bool listed;
    uint32_t parent;
    const char* name;
    bool kernel_thread = false;
  };
  // The name in a stat line ends at the last ")", not the first: process 124 has parent 77, not 9.
  // Where an exe link can be read, its file name wins over the stat name, so 121 is "helper bin"
  // and not "helper"; 120 has no link and falls back to stat.
  const Case cases[] = {
      {"1", "1 (init) S 0 1 1 0", "/sbin/init", true, 0, "init"},
      {"120", "120 (my (odd) game) S 1 120 120 0", nullptr, true, 1, "my (odd) game"},
      {"121", "121 (helper) R 120 120 120 0", "/opt/game/helper bin", true, 120, "helper bin"},
      // A name of the process's own choosing, with a line end and what looks like fields.
      {"124", "124 (x) S 9 (\n y) S 77 124 124 0", nullptr, true, 77, "x) S 9 (\n y"},
      // A kernel thread (its flags, field 9): named by the kernel, its link never read.
      {"125", "125 (kworker/0:1) I 2 0 0 0 -1 69238880 0", "/opt/not/read", true, 2, "kworker/0:1",
       true},
      {"126", "126 (daemon) S 1 126 126 0 -1 4194560 0", "/usr/sbin/daemon", true, 1, "daemon"},
      {"122", nullptr, nullptr, false, 0, ""},
      {"123", "garbage", nullptr, false, 0, ""},
  };
  for (const Case& c : cases) {
    const QString folder = proc.filePath(QString::fromLatin1(c.pid));
    ASSERT_TRUE(QDir().mkpath(folder));
    if (c.stat) ASSERT_TRUE(write_file(folder + "/stat", c.stat));
    // The link targets need not exist on this machine, since a symbolic link can be read without
    // its target being there.
    if (c.exe) ASSERT_TRUE(QFile::link(QString::fromUtf8(c.exe), folder + "/exe"));
  }
  ASSERT_TRUE(QDir().mkpath(proc.filePath("self")));  // not a process
  LinuxProcessTable table(proc.path(), {proc.path()});
  std::vector<ProcessEntry> entries;
  // Starts at a value other than 0, so the check after the call shows that success really writes
  // 0.
  int error = -1;
  ASSERT_TRUE(table.entries(entries, error));
  EXPECT_EQ(error, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pid);
    const uint32_t pid = QByteArray(c.pid).toUInt();
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [&](const ProcessEntry& e) { return e.pid == pid; });
    // This must stay fatal: the lines below dereference found, which is the end iterator if a
    // listed process is absent.
    ASSERT_EQ(found != entries.end(), c.listed);
    if (!c.listed) continue;
    EXPECT_EQ(found->parent_pid, c.parent);
    EXPECT_EQ(found->exe_name, QString::fromUtf8(c.name));
    EXPECT_EQ(found->kernel_thread, c.kernel_thread);
  }

  LinuxProcessTable missing(proc.filePath("nowhere"), {proc.path()});
  // error still holds 0 from the successful call above, so a value other than 0 can only come from
  // this failure.
  EXPECT_FALSE(missing.entries(entries, error));
  EXPECT_NE(error, 0);
}

TEST(ProcessEntriesTest, ThisProcessIsListedUnderItsParent) {
  LinuxProcessTable table;
  std::vector<ProcessEntry> entries;
  int error = 0;
  ASSERT_TRUE(table.entries(entries, error));
  const uint32_t self = table.current_process_id();
  const auto found = std::find_if(entries.begin(), entries.end(),
                                  [&](const ProcessEntry& e) { return e.pid == self; });
  ASSERT_NE(found, entries.end());
  EXPECT_EQ(found->parent_pid, static_cast<uint32_t>(getppid()));
  // The kernel cuts the name in stat to 15 characters, so a longer program name matches only when
  // it is taken from the exe link.
  EXPECT_EQ(found->exe_name, QFileInfo(QCoreApplication::applicationFilePath()).fileName());
  EXPECT_FALSE(found->kernel_thread);
  // The kernel's thread starter, where this namespace shows it.
  const auto kthreadd = std::find_if(entries.begin(), entries.end(), [](const ProcessEntry& e) {
    return e.exe_name == QLatin1String("kthreadd");
  });
  if (kthreadd != entries.end()) EXPECT_TRUE(kthreadd->kernel_thread);
}

TEST(ProcessEntriesTest, TheSimulatedTableListsWhatTheTestSet) {
  SimProcessTable table;
  // The second process gives no parent; the first names 1 as its own. The entries are expected in
  // the order in which they were set.
  table.setProcesses({{7, "/opt/a", "a", 1}, {8, "/opt/b", "b"}});
  std::vector<ProcessEntry> entries;
  int error = 0;
  ASSERT_TRUE(table.entries(entries, error));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].parent_pid, 1u);
  EXPECT_EQ(entries[1].exe_name, "b");
  // The two processes stay set, yet the listing must fail and hand on exactly this code.
  table.setListError(5);
  EXPECT_FALSE(table.entries(entries, error));
  EXPECT_EQ(error, 5);
}

TEST(DesktopWindowsTest, WithoutADisplayNothingIsInTheForeground) {
  X11DesktopWindows windows(":4079");  // no server answers there
  // Construction reports no failure; instead each query falls back to its own empty answer: 0, an
  // empty title, nullopt or false.
  EXPECT_EQ(windows.foreground_process_id(), 0u);
  EXPECT_EQ(windows.main_window_title(1), QString());
  EXPECT_EQ(windows.shell_process_id(), 0u);
  EXPECT_EQ(windows.foreground_window(), 0u);
  EXPECT_EQ(windows.window_rect(1), std::nullopt);
  EXPECT_FALSE(windows.window_monitor(1).has_value());
  EXPECT_FALSE(windows.keep_on_top(1));
  EXPECT_FALSE(windows.is_kept_on_top(1));
}

TEST(DesktopWindowsTest, TheMonitorShowingMostOfAWindow) {
  using Rect = DesktopWindows::Rect;
  // A Rect holds left, top, right and bottom, not a width and height: the second monitor is 200
  // wide, from 100 to 300.
  const std::vector<DesktopWindows::Monitor> monitors = {{1, "primary", {0, 0, 100, 100}},
                                                         {2, "right", {100, 0, 300, 100}}};
  struct Case {
    const char* what;
    Rect window;
    uint64_t monitor;
  };
  // The larger shared area decides. {60, 0, 200, 100} covers 40x100 of the first monitor and
  // 100x100 of the second, so the answer is 2. {50, 0, 150, 100} covers 50x100 of both, and a tie
  // stays with the first, as does a window that touches no monitor.
  const Case cases[] = {
      {"inside the primary", {10, 10, 50, 50}, 1},
      {"inside the other", {150, 0, 300, 100}, 2},
      {"mostly on the other", {60, 0, 200, 100}, 2},
      {"mostly on the primary", {0, 0, 140, 100}, 1},
      {"half and half: the first", {50, 0, 150, 100}, 1},
      {"on none", {500, 500, 600, 600}, 1},
      {"empty", {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto found = DesktopWindows::monitor_showing(c.window, monitors);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->id, c.monitor);
  }
  // Only an empty monitor list gives no answer; a window outside all monitors still gets the first
  // one.
  EXPECT_FALSE(DesktopWindows::monitor_showing({0, 0, 10, 10}, {}).has_value());
}

// A private X server and a client that lays out windows as programs and a window manager would.
class XDesktop : public ::testing::Test {
 protected:
  // A skip or a fatal failure here keeps the test body from running, but TearDown still runs, so
  // it has to cope with a server or connection that never came up.
  void SetUp() override {
    const QString server = QStringLiteral("/usr/bin/Xvfb");
    if (!QFileInfo::exists(server)) GTEST_SKIP() << "no X server program on this machine";
    // With -displayfd the server picks a free display number itself and writes it to standard
    // output, so runs side by side do not collide. The 640x240 screen is what the monitor test
    // expects as the whole area.
    xvfb.start(server, {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "640x240x24"});
    ASSERT_TRUE(xvfb.waitForStarted());
    // The number may arrive in pieces; the line end marks it as complete. The loop also ends when
    // nothing comes for 30 seconds or the server exits, which the next check reports.
    QByteArray number;
    while (!number.contains('\n') && xvfb.waitForReadyRead(30000)) number += xvfb.readAll();
    ASSERT_TRUE(number.contains('\n')) << "the server named no display";
    display = ":" + number.trimmed();
    // xcb_connect does not return null on failure: the error is asked for separately, and even a
    // failed connection must be disconnected.
    x = xcb_connect(display.constData(), nullptr);
    ASSERT_EQ(xcb_connection_has_error(x), 0)
        << "connecting to " << display.constData() << "; the server "
        << (xvfb.state() == QProcess::Running ? "runs" : "has ended")
        << " and said: " << xvfb.readAllStandardError().constData();
    root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
  }
  void TearDown() override {
    if (x) xcb_disconnect(x);
    xvfb.terminate();
    xvfb.waitForFinished(10000);
  }

  // The 0 lets the server create an atom nobody has used yet. This waits for the server's reply,
  // which the caller has to free.
  xcb_atom_t atom(const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        x, xcb_intern_atom(x, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t value = reply->atom;
    std::free(reply);
    return value;
  }
  // The length counts 32-bit values, not bytes. An existing property is replaced, and the request
  // may still be waiting in xcb's buffer until sync().
  void set_cards(xcb_window_t window, const char* name, xcb_atom_t type,
                 const std::vector<uint32_t>& values) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, atom(name), type, 32,
                        static_cast<uint32_t>(values.size()), values.data());
  }
  void set_text(xcb_window_t window, xcb_atom_t property, xcb_atom_t type, const QByteArray& t) {
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, property, type, 8,
                        static_cast<uint32_t>(t.size()), t.constData());
  }
  // Each new window is stacked above its earlier siblings, so the order of calls sets the
  // stacking. With mapped false the window exists and has its process id but is not shown.
  xcb_window_t window(uint32_t pid, bool mapped, int16_t left = 0, int16_t top = 0,
                      uint16_t width = 10, uint16_t height = 10) {
    const xcb_window_t id = xcb_generate_id(x);
    xcb_create_window(x, XCB_COPY_FROM_PARENT, id, root, left, top, width, height, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
    set_cards(id, "_NET_WM_PID", XCB_ATOM_CARDINAL, {pid});
    if (mapped) xcb_map_window(x, id);
    return id;
  }
  // Everything sent so far has been handled by the server.
  void sync() { std::free(xcb_get_input_focus_reply(x, xcb_get_input_focus(x), nullptr)); }

  QProcess xvfb;
  QByteArray display;
  // Null means there is nothing to disconnect. A test that closes the connection itself must set
  // this back to null, or TearDown would close it twice.
  xcb_connection_t* x = nullptr;
  xcb_window_t root = 0;
};

TEST_F(XDesktop, TheForegroundProcessTitlesAndTheShell) {
  // Made before any window exists and used to the end, so every later answer has to come from the
  // server's current state and not from what was found at the start.
  X11DesktopWindows windows(display);
  EXPECT_EQ(windows.foreground_process_id(), 0u) << "nothing active yet";
  EXPECT_EQ(windows.shell_process_id(), 0u) << "no window manager";

  const xcb_window_t game = window(111, true);
  // The literal is split before "ber" because a hex escape swallows all hex digits that follow:
  // "\x9cber" would read as \x9cbe and "r".
  set_text(game, atom("_NET_WM_NAME"), atom("UTF8_STRING"),
           "Game \xe2\x80\x94 \xc3\x9c"
           "ber");
  const xcb_window_t dialog = window(111, true);  // on top, but owned by the game's window
  set_cards(dialog, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW, {game});
  set_text(dialog, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Dialog");
  const xcb_window_t hidden = window(222, false);
  set_text(hidden, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Hidden");
  const xcb_window_t plain = window(222, true);
  // A STRING property is Latin-1, where the single byte e9 is the accented letter; the title
  // expected below is the same letter as the UTF-8 pair c3 a9.
  set_text(plain, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, "Caf\xe9");
  window(333, true);  // no title
  set_cards(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {game});
  // The shell is found in two steps: the root's property names this window, and the window's own
  // process id, 999, is the answer. It need not be mapped.
  const xcb_window_t check = window(999, false);
  set_cards(root, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, {check});
  sync();

  EXPECT_EQ(windows.foreground_process_id(), 111u);
  EXPECT_EQ(windows.main_window_title(111), QString::fromUtf8("Game \xe2\x80\x94 \xc3\x9c"
                                                              "ber"));
  EXPECT_EQ(windows.main_window_title(222), QString::fromUtf8("Caf\xc3\xa9"));
  EXPECT_EQ(windows.main_window_title(333), QString());
  EXPECT_EQ(windows.main_window_title(444), QString());
  EXPECT_EQ(windows.shell_process_id(), 999u);

  // A window manager's stacking list names the top-level windows (topmost last).
  set_cards(root, "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, {plain, dialog});
  set_cards(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {plain});
  sync();
  // The game's window is still mapped and titled, but once a stacking list exists only the windows
  // in it count, and the dialog in it is owned.
  EXPECT_EQ(windows.main_window_title(111), QString()) << "only its owned window is managed";
  EXPECT_EQ(windows.main_window_title(222), QString::fromUtf8("Caf\xc3\xa9"));
  EXPECT_EQ(windows.foreground_process_id(), 222u);
  xcb_delete_property(x, root, atom("_NET_ACTIVE_WINDOW"));
  sync();
  EXPECT_EQ(windows.foreground_process_id(), 0u);
}

// Quick keys on the X server's keyboard: the repeat it is given is the server's until the user's
// own settings, read first, are given back; nothing of it where the session is Wayland's or no
// display answers.
TEST_F(XDesktop, TheKeyboardsRepeatIsTheServersUntilItIsGivenBack) {
  XkbFilterKeys keys(display);
  ASSERT_EQ(keys.absence(), FilterKeys::Absence::none);
  FilterKeysSettings users;
  ASSERT_EQ(keys.get(&users), 0u);
  EXPECT_EQ(users.flags, 3u) << "held keys repeat";
  // If the delay were already 170, reading 170 back below would not show that set() changed it.
  EXPECT_GT(users.delay_ms, 170u);

  const FilterKeysSettings quick{3, 0, 170, 1, 0};
  ASSERT_EQ(keys.set(quick), 0u);
  FilterKeysSettings now;
  // A fresh object knows nothing of what keys was given, so equal values must have come from the
  // server.
  ASSERT_EQ(XkbFilterKeys(display).get(&now), 0u) << "read on a connection of its own";
  EXPECT_EQ(now, quick);
  // Slow and bounce keys, and no repeat at all, are the server's too.
  const FilterKeysSettings filtered{2, 300, 500, 30, 40};
  ASSERT_EQ(keys.set(filtered), 0u);
  ASSERT_EQ(keys.get(&now), 0u);
  EXPECT_EQ(now, filtered);

  ASSERT_EQ(keys.set(users), 0u);
  ASSERT_EQ(keys.get(&now), 0u);
  EXPECT_EQ(now, users);

  FilterKeysSettings untouched;
  XkbFilterKeys wayland(display, true);
  // The display does answer here; the session flag alone makes the object refuse.
  EXPECT_EQ(wayland.absence(), FilterKeys::Absence::wayland_session);
  EXPECT_EQ(wayland.set(quick), FilterKeys::kNotSupported);
  EXPECT_EQ(wayland.get(&untouched), FilterKeys::kNotSupported);
  XkbFilterKeys nowhere(":987654", false);
  EXPECT_EQ(nowhere.absence(), FilterKeys::Absence::no_display);
  EXPECT_EQ(nowhere.get(&untouched), FilterKeys::kNotSupported);
  // Also shows that the refused set(quick) above left the server's values alone.
  ASSERT_EQ(keys.get(&now), 0u);
  EXPECT_EQ(now, users);
}

TEST_F(XDesktop, AServerThatWentGivesNoAnswers) {
  X11DesktopWindows windows(display);
  const xcb_window_t game = window(111, true);
  set_cards(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {game});
  sync();
  ASSERT_EQ(windows.foreground_process_id(), 111u);
  // Closes only the fixture's connection; the one inside windows is still open when the server
  // ends, and its queries must then come back empty and not repeat 111.
  xcb_disconnect(x);
  x = nullptr;
  xvfb.terminate();
  ASSERT_TRUE(xvfb.waitForFinished(10000));
  EXPECT_EQ(windows.foreground_process_id(), 0u);
  EXPECT_EQ(windows.main_window_title(111), QString());
}

TEST_F(XDesktop, WindowsPlacesMonitorsAndKeepingOnTop) {
  X11DesktopWindows windows(display);
  EXPECT_EQ(windows.foreground_window(), 0u);
  const xcb_window_t game = window(111, true, 320, 0, 320, 240);
  const xcb_window_t small = window(222, true, 10, 20, 100, 50);
  const xcb_window_t hud = window(333, true, 0, 0, 320, 240);
  set_cards(root, "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, {game});
  sync();

  EXPECT_EQ(windows.foreground_window(), game);
  EXPECT_EQ(windows.window_process_id(game), 111u);
  EXPECT_EQ(windows.window_process_id(small), 222u);
  // Position plus size gives the far edges: 320 + 320 = 640 across and 0 + 240 = 240 down. For the
  // small window, 10 + 100 = 110 and 20 + 50 = 70.
  EXPECT_EQ(windows.window_rect(game), (DesktopWindows::Rect{320, 0, 640, 240}));
  EXPECT_EQ(windows.window_rect(small), (DesktopWindows::Rect{10, 20, 110, 70}));
  EXPECT_EQ(windows.window_rect(0xfffff0), std::nullopt) << "no such window";

  // The server's own monitor covers the whole screen; every window is on it.
  for (const xcb_window_t w : {game, small}) {
    const auto whole = windows.window_monitor(w);
    ASSERT_TRUE(whole.has_value());
    EXPECT_EQ(whole->area, (DesktopWindows::Rect{0, 0, 640, 240}));
    EXPECT_NE(whole->id, 0u);
  }

  // Kept on top: raised above the others and marked so, without a window manager.
  EXPECT_FALSE(windows.is_kept_on_top(hud));
  EXPECT_TRUE(windows.keep_on_top(hud));
  EXPECT_TRUE(windows.is_kept_on_top(hud));
  EXPECT_FALSE(windows.is_kept_on_top(game));
  const xcb_window_t later = window(555, true);  // created after: on top of the stack
  // The new window travels over another connection than the raise below. Without this wait the
  // server could create it after the raise and leave it on top.
  sync();
  (void)later;
  // hud is already marked as kept on top, but the call must raise it again, since a newer window
  // now covers it.
  EXPECT_TRUE(windows.keep_on_top(hud));
  // Children are listed from bottom to top, so the last one is the topmost. This query uses the
  // fixture's connection, so the raise must have reached the server by the time keep_on_top
  // returns.
  const auto tree = xcb_query_tree_reply(x, xcb_query_tree(x, root), nullptr);
  ASSERT_NE(tree, nullptr);
  const xcb_window_t* children = xcb_query_tree_children(tree);
  const int count = xcb_query_tree_children_length(tree);
  ASSERT_GT(count, 0);
  EXPECT_EQ(children[count - 1], hud) << "the topmost child";
  std::free(tree);
  EXPECT_FALSE(windows.keep_on_top(0xfffff0)) << "no such window";
}

}  // namespace
