// Quick keys where a Wayland desktop keeps the key repeat in the user's stored settings: GNOME's
// (gsettings over a private key-file backend in a folder of the test's) and KDE's (kcminputrc in
// a folder of the test's, its change told on a bus of the test's own). The user's own values come
// back when quick keys go off, when the object goes, and at the next start after a run that ended
// without giving them back while the program's values are still in force.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <memory>

#include "client/platform/linux/gnome_key_repeat.h"
#include "client/platform/linux/kde_key_repeat.h"
#include "client/platform/linux/process_command_runner.h"
#include "client/platform/linux/session_key_repeat.h"
#include "client/platform/linux/xkb_filter_keys.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/fast_keys.h"
#include "tests/client/platform/private_bus.h"
#include "tests/client/support/event_loop.h"

namespace {

using namespace std::chrono_literals;

// Passes every call on until `ended`: then no change takes, as in a program that ended (crashed)
// without giving the user's values back.
class EndingKeys : public FilterKeys {
 public:
  explicit EndingKeys(FilterKeys& keys) : keys_(keys) {}
  std::uint32_t get(FilterKeysSettings* settings) override { return keys_.get(settings); }
  std::uint32_t set(const FilterKeysSettings& settings) override {
    return ended ? 5 : keys_.set(settings);
  }
  Absence absence() override { return keys_.absence(); }
  bool persistent() override { return keys_.persistent(); }
  bool ended = false;

 private:
  FilterKeys& keys_;
};

// Writes only the delay of what it is asked to set, and fails the rest, `failures` times: a write
// of the desktop's settings that stopped part-way (its tool ended after the first key).
class PartWayKeys : public FilterKeys {
 public:
  explicit PartWayKeys(FilterKeys& keys) : keys_(keys) {}
  std::uint32_t get(FilterKeysSettings* settings) override { return keys_.get(settings); }
  std::uint32_t set(const FilterKeysSettings& settings) override {
    if (failures == 0) return keys_.set(settings);
    --failures;
    FilterKeysSettings now;
    if (const std::uint32_t error = keys_.get(&now)) return error;
    now.delay_ms = settings.delay_ms;
    keys_.set(now);
    return 5;
  }
  Absence absence() override { return keys_.absence(); }
  bool persistent() override { return keys_.persistent(); }
  int failures = 0;

 private:
  FilterKeys& keys_;
};

// The signals a watcher of the bus hears: path and signature.
class SignalsTold : public QObject {
  Q_OBJECT

 public:
  QStringList told;

 public slots:
  void changed(const QDBusMessage& message) {
    told << message.path() + QLatin1Char(' ') + message.signature();
  }
};

class QuickKeysSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    QString error;
    QDir().mkpath(dir_.filePath("data"));
    ASSERT_TRUE(
        storage_.open(QDir(dir_.filePath("data")), error, std::make_shared<SimSecretStore>()))
        << error.toStdString();
  }

  GnomeKeyRepeat::Places gnomePlaces() const {
    GnomeKeyRepeat::Places places;
    places.environment = {QStringLiteral("GSETTINGS_BACKEND=keyfile"),
                          QStringLiteral("XDG_CONFIG_HOME=") + dir_.filePath("config")};
    return places;
  }
  QString gnomeFile() const { return dir_.filePath("config/glib-2.0/settings/keyfile"); }
  static QString read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  static void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
  }
  Setting<QString>& kept() { return storage_.fps_boost.quick_keys_kept; }

  QTemporaryDir dir_;
  DiskStorage storage_;
  ProcessCommandRunner runner_;
};

FilterKeysSettings user(std::uint32_t delay, std::uint32_t repeat) {
  return FilterKeysSettings{0x3, 0, delay, repeat, 0};
}

// GNOME's settings take the program's repeat and give the user's back; the user's values are
// kept in the program's settings only while the program's are in force.
TEST_F(QuickKeysSessionTest, GnomeSettingsTakeTheProgramsRepeatAndGiveTheUsersBack) {
  GnomeKeyRepeat gnome(runner_, gnomePlaces());
  if (gnome.absence() != FilterKeys::Absence::none) GTEST_SKIP() << "no GNOME schemas here";
  FilterKeysSettings now;
  ASSERT_EQ(gnome.get(&now), 0u);
  EXPECT_EQ(now, user(500, 30)) << "GNOME's defaults";
  ASSERT_EQ(gnome.set(user(400, 25)), 0u);
  {
    FastKeys keys(&gnome, &kept());
    ASSERT_TRUE(keys.enable());
    ASSERT_EQ(gnome.get(&now), 0u);
    EXPECT_EQ(now.delay_ms, 170u);
    EXPECT_EQ(now.repeat_ms, 1u);
    EXPECT_TRUE(now.flags & 0x1);
    EXPECT_TRUE(read(gnomeFile()).contains("delay=170")) << read(gnomeFile()).toStdString();
    EXPECT_EQ(kept().value(), "3,0,400,25,0");
    ASSERT_TRUE(keys.disable());
    ASSERT_EQ(gnome.get(&now), 0u);
    EXPECT_EQ(now, user(400, 25));
    EXPECT_EQ(kept().value(), "");
    ASSERT_TRUE(keys.enable());
  }
  // The object's end gives them back too.
  ASSERT_EQ(gnome.get(&now), 0u);
  EXPECT_EQ(now, user(400, 25));
  EXPECT_EQ(kept().value(), "");
}

// A run that ended with the program's values in force: the next start gives the user's back; a
// change the user made since is theirs and stays.
TEST_F(QuickKeysSessionTest, TheNextStartGivesBackWhatACrashLeft) {
  GnomeKeyRepeat gnome(runner_, gnomePlaces());
  if (gnome.absence() != FilterKeys::Absence::none) GTEST_SKIP() << "no GNOME schemas here";
  ASSERT_EQ(gnome.set(user(400, 25)), 0u);
  for (const bool userChangedSince : {false, true}) {
    SCOPED_TRACE(userChangedSince ? "the user changed them since" : "still the program's");
    {
      EndingKeys ending(gnome);
      FastKeys crashed(&ending, &kept());
      ASSERT_TRUE(crashed.enable());
      ending.ended = true;
    }
    ASSERT_EQ(kept().value(), "3,0,400,25,0");
    if (userChangedSince) ASSERT_EQ(gnome.set(user(300, 20)), 0u);
    FastKeys next(&gnome, &kept());
    FilterKeysSettings now;
    ASSERT_EQ(gnome.get(&now), 0u);
    EXPECT_EQ(now, userChangedSince ? user(300, 20) : user(400, 25));
    EXPECT_EQ(kept().value(), "");
  }
}

// A write that stopped part-way keeps the record of the user's values until they are back: the
// program's enable that left only its delay in force, and a run that ended while it gave the
// user's values back with only the delay written. The next try (the enable's own give-back, the
// next start) puts back each value that is still the program's.
TEST_F(QuickKeysSessionTest, AWriteThatStoppedPartWayKeepsTheUsersValues) {
  GnomeKeyRepeat gnome(runner_, gnomePlaces());
  if (gnome.absence() != FilterKeys::Absence::none) GTEST_SKIP() << "no GNOME schemas here";
  struct Case {
    const char* name;
    // The program's write that stops part-way: the enable's (true) or the give-back's.
    bool enabling;
    // How many writes stop so; the next ones go through.
    int failures;
    // The record kept once the write has stopped.
    const char* kept;
  };
  for (const Case& c : {Case{"the enable, given back at once", true, 1, ""},
                        Case{"the enable, its give-back stopped too", true, 2, "3,0,400,25,0"},
                        Case{"the give-back at the end", false, 1, "3,0,400,25,0"}}) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(gnome.set(user(400, 25)), 0u);
    kept().set_value(QString());
    {
      PartWayKeys keys(gnome);
      FastKeys quick(&keys, &kept());
      if (c.enabling) {
        keys.failures = c.failures;
        EXPECT_FALSE(quick.enable());
      } else {
        ASSERT_TRUE(quick.enable());
        keys.failures = c.failures;
        EXPECT_FALSE(quick.disable());
        // The object's own end stops part-way too.
        keys.failures = 100;
      }
      EXPECT_EQ(kept().value(), QString::fromLatin1(c.kept));
    }
    EXPECT_EQ(kept().value(), QString::fromLatin1(c.kept));
    // The next start.
    FastKeys next(&gnome, &kept());
    FilterKeysSettings now;
    ASSERT_EQ(gnome.get(&now), 0u);
    EXPECT_EQ(now, user(400, 25));
    EXPECT_EQ(kept().value(), "");
  }
}

// KDE's input settings: the group "Keyboard" of kcminputrc takes the program's repeat, the rest
// of the file stays, and the session's watchers are told on the bus, as KDE's settings modules
// tell them; the user's own whole rate comes back as it was.
TEST_F(QuickKeysSessionTest, KdeSettingsAreWrittenAndToldOnTheBus) {
  PrivateBus bus;
  const QString address = bus.start();
  if (address.isEmpty()) GTEST_SKIP() << "no dbus-daemon here";
  QDBusConnection watcher = QDBusConnection::connectToBus(address, QStringLiteral("kde-watcher"));
  SignalsTold receiver;
  const QStringList& told = receiver.told;
  ASSERT_TRUE(watcher.connect(
      QString(), QStringLiteral("/kcminputrc"), QStringLiteral("org.kde.kconfig.notify"),
      QStringLiteral("ConfigChanged"), &receiver, SLOT(changed(QDBusMessage))));
  const QString file = dir_.filePath("config/kcminputrc");
  write(file,
        "[Mouse]\ncursorTheme=breeze_cursors\n\n[Keyboard]\nNumLock=0\nRepeatDelay=400\n"
        "RepeatRate=30\n");
  {
    KdeKeyRepeat kde({dir_.filePath("config"), address});
    FilterKeysSettings now;
    ASSERT_EQ(kde.get(&now), 0u);
    EXPECT_EQ(now, user(400, 33));
    FastKeys keys(&kde, &kept());
    ASSERT_TRUE(keys.enable());
    const QString written = read(file);
    EXPECT_TRUE(written.contains("[Mouse]\ncursorTheme=breeze_cursors\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("NumLock=0\n"));
    EXPECT_TRUE(written.contains("RepeatDelay=170\n"));
    EXPECT_TRUE(written.contains("RepeatRate=1000\n"));
    EXPECT_TRUE(written.contains("KeyRepeat=repeat\n"));
    wait_for([&] { return !told.isEmpty(); });
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.first(), "/kcminputrc a{saay}");
    ASSERT_TRUE(keys.disable());
    const QString back = read(file);
    EXPECT_TRUE(back.contains("RepeatDelay=400\n")) << back.toStdString();
    EXPECT_TRUE(back.contains("RepeatRate=30\n")) << back.toStdString();
  }
  QDBusConnection::disconnectFromBus(QStringLiteral("kde-watcher"));
}

// Each session's repeat where it keeps it: the X server's on X11, GNOME's or KDE's settings on
// their Wayland sessions, none on another Wayland desktop.
TEST(SessionKeyRepeat, EachSessionGetsWhereItKeepsTheRepeat) {
  ProcessCommandRunner runner;
  EXPECT_NE(dynamic_cast<XkbFilterKeys*>(make_session_key_repeat(runner, "GNOME", false).get()),
            nullptr);
  EXPECT_NE(
      dynamic_cast<GnomeKeyRepeat*>(make_session_key_repeat(runner, "ubuntu:GNOME", true).get()),
      nullptr);
  EXPECT_NE(dynamic_cast<KdeKeyRepeat*>(make_session_key_repeat(runner, "KDE", true).get()),
            nullptr);
  const auto other = make_session_key_repeat(runner, "sway", true);
  EXPECT_EQ(other->absence(), FilterKeys::Absence::wayland_session);
  EXPECT_FALSE(other->persistent());
}

}  // namespace

#include "quick_keys_session_test.moc"
