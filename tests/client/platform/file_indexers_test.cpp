// The desktops' file indexers switched for the user: GNOME's Tracker miner as a unit of a
// stand-in of the user's service manager on a bus of the test's own, KDE's Baloo through a
// stand-in of its tool, and the user's own folders in a folder of the test's.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <thread>

#include "client/platform/linux/dbus_waits.h"

#include "client/platform/linux/desktop_file_indexers.h"
#include "client/platform/linux/process_command_runner.h"
#include "tests/client/platform/baloo_stand_in.h"
#include "tests/client/platform/user_services_stand_in.h"

namespace {

const QString kUnit = DesktopFileIndexers::kTrackerUnit;

class FileIndexersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    const QString failure = manager_.start();
    if (!failure.isEmpty()) GTEST_SKIP() << failure.toStdString();
  }

  // The user's service manager knows the miner's unit (`unit`), and Baloo is there (`baloo`).
  std::unique_ptr<DesktopFileIndexers> indexers(std::optional<UserServicesStandIn::Unit> unit,
                                                bool baloo) {
    {
      std::lock_guard lock(manager_.service.mutex);
      manager_.service.units.clear();
      if (unit) manager_.service.units.insert(kUnit, *unit);
    }
    DesktopFileIndexers::Places places;
    places.bus_address = manager_.address;
    places.config_home = folder_.filePath(QStringLiteral("config"));
    places.data_home = folder_.filePath(QStringLiteral("data"));
    places.balooctl = baloo ? baloo_.tool() : folder_.filePath(QStringLiteral("no-balooctl"));
    return std::make_unique<DesktopFileIndexers>(runner_, places);
  }

  QString autostart() const {
    return folder_.filePath(QStringLiteral("config/autostart/tracker-miner-fs-3.desktop"));
  }
  QString busFile() const {
    return folder_.filePath(
        QStringLiteral("data/dbus-1/services/org.freedesktop.Tracker3.Miner.Files.service"));
  }
  static QByteArray read(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  static void write(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(content);
  }
  UserServicesStandIn::Unit unit() { return manager_.service.unit(kUnit); }

  QTemporaryDir folder_;
  UserServicesOnPrivateBus manager_;
  ProcessCommandRunner runner_;
  BalooStandIn baloo_{folder_.path()};
};

UserServicesStandIn::Unit running_unit() {
  UserServicesStandIn::Unit unit;
  unit.active = true;
  return unit;
}

// The miner is stopped and kept from starting three ways: its unit masked, the user's
// bus-activation file and autostart entry before the system's. Switching back gives back the
// unit and starts it again, and takes the files away.
TEST_F(FileIndexersTest, TheTrackerMinerIsStoppedAndKeptFromStartingThenGivenBack) {
  auto tracker = indexers(running_unit(), false);
  EXPECT_EQ(tracker->state(), FileIndexers::State::running);
  QString undo, error;
  ASSERT_TRUE(tracker->stop(&undo, &error)) << error.toStdString();
  EXPECT_FALSE(undo.isEmpty());
  EXPECT_TRUE(unit().user_masked);
  EXPECT_FALSE(unit().active);
  EXPECT_EQ(tracker->state(), FileIndexers::State::stopped);
  EXPECT_TRUE(read(autostart()).contains("\nHidden=true\n")) << read(autostart()).toStdString();
  const QByteArray bus = read(busFile());
  EXPECT_TRUE(bus.contains("Name=org.freedesktop.Tracker3.Miner.Files\n"));
  EXPECT_TRUE(bus.contains("Exec=/bin/false\n"));
  // Through the bus the masked unit would still start where the file named it.
  EXPECT_FALSE(bus.contains("SystemdService"));

  ASSERT_TRUE(tracker->restore(undo, &error)) << error.toStdString();
  EXPECT_FALSE(unit().user_masked);
  EXPECT_TRUE(unit().active);
  EXPECT_FALSE(QFile::exists(autostart()));
  EXPECT_FALSE(QFile::exists(busFile()));
  EXPECT_EQ(tracker->state(), FileIndexers::State::running);
}

// What the user had in those places (their own autostart entry) is theirs again afterwards; one
// they changed while indexing was off stays as they left it.
TEST_F(FileIndexersTest, TheUsersOwnFilesComeBackAsTheyWere) {
  const QByteArray own =
      "[Desktop Entry]\nType=Application\nName=Mine\nX-GNOME-Autostart-Delay=30\n";
  write(autostart(), own);
  auto tracker = indexers(running_unit(), false);
  QString undo, error;
  ASSERT_TRUE(tracker->stop(&undo, &error));
  EXPECT_NE(read(autostart()), own);
  const QByteArray changed = "[D-BUS Service]\nName=org.freedesktop.Tracker3.Miner.Files\n";
  write(busFile(), changed);
  ASSERT_TRUE(tracker->restore(undo, &error));
  EXPECT_EQ(read(autostart()), own);
  EXPECT_EQ(read(busFile()), changed);
}

// An indexer the user or the administrator switched off is left so, and nothing the switch
// gives back starts it: a mask of the administrator's, a unit masked while indexing was off,
// a unit installed but not running (kept from starting, not started afterwards).
TEST_F(FileIndexersTest, AnIndexerSwitchedOffByOthersIsNeverSwitchedOn) {
  {
    UserServicesStandIn::Unit masked;
    masked.admin_masked = true;
    auto tracker = indexers(masked, false);
    EXPECT_EQ(tracker->state(), FileIndexers::State::stopped);
    QString undo, error;
    ASSERT_TRUE(tracker->stop(&undo, &error));
    EXPECT_TRUE(undo.isEmpty()) << undo.toStdString();
    EXPECT_FALSE(QFile::exists(autostart()));
    EXPECT_FALSE(unit().user_masked);
  }
  {
    auto tracker = indexers(running_unit(), false);
    QString undo, error;
    ASSERT_TRUE(tracker->stop(&undo, &error));
    {
      std::lock_guard lock(manager_.service.mutex);
      manager_.service.units[kUnit].admin_masked = true;
    }
    ASSERT_TRUE(tracker->restore(undo, &error)) << error.toStdString();
    EXPECT_FALSE(unit().active);
    EXPECT_FALSE(manager_.service.calls.contains(QStringLiteral("StartUnit ") + kUnit));
  }
  {
    auto tracker = indexers(UserServicesStandIn::Unit{}, false);
    EXPECT_EQ(tracker->state(), FileIndexers::State::stopped);
    QString undo, error;
    ASSERT_TRUE(tracker->stop(&undo, &error));
    EXPECT_TRUE(unit().user_masked);
    ASSERT_TRUE(tracker->restore(undo, &error));
    EXPECT_FALSE(unit().user_masked);
    EXPECT_FALSE(unit().active);
  }
}

// Baloo is switched through its own switch, which its autostart entry and its unit honour; one
// disabled already stays the user's. Its answers are read in the C locale.
TEST_F(FileIndexersTest, BalooIsDisabledThroughItsToolAndEnabledOnlyWhereItWasOn) {
  auto baloo = indexers(std::nullopt, true);
  EXPECT_EQ(baloo->state(), FileIndexers::State::running);
  QString undo, error;
  ASSERT_TRUE(baloo->stop(&undo, &error)) << error.toStdString();
  EXPECT_EQ(baloo_.state(), "disabled");
  EXPECT_EQ(baloo->state(), FileIndexers::State::stopped);
  ASSERT_TRUE(baloo->restore(undo, &error));
  EXPECT_EQ(baloo_.state(), "running");
  EXPECT_TRUE(baloo_.calls().contains(QStringLiteral("disable LC_ALL=C")));

  baloo_.set_state(QStringLiteral("disabled"));
  ASSERT_TRUE(baloo->stop(&undo, &error));
  EXPECT_TRUE(undo.isEmpty());
  ASSERT_TRUE(baloo->restore(undo, &error));
  EXPECT_EQ(baloo_.state(), "disabled");
}

// Both desktops' indexers at once are switched together; with neither, nothing is installed.
TEST_F(FileIndexersTest, BothIndexersOrNeither) {
  auto both = indexers(running_unit(), true);
  QString undo, error;
  ASSERT_TRUE(both->stop(&undo, &error));
  EXPECT_EQ(both->state(), FileIndexers::State::stopped);
  EXPECT_EQ(baloo_.state(), "disabled");
  ASSERT_TRUE(both->restore(undo, &error));
  EXPECT_EQ(both->state(), FileIndexers::State::running);

  EXPECT_EQ(indexers(std::nullopt, false)->state(), FileIndexers::State::not_installed);
}

// A manager that refuses the mask: the switch says why, and what it did change (the indexer
// stopped, the files, Baloo) is in the record, and given back.
TEST_F(FileIndexersTest, ARefusalIsToldAndWhatChangedIsGivenBack) {
  auto tracker = indexers(running_unit(), true);
  {
    std::lock_guard lock(manager_.service.mutex);
    manager_.service.refuse_mask = true;
  }
  QString undo, error;
  EXPECT_FALSE(tracker->stop(&undo, &error));
  EXPECT_TRUE(error.contains(QStringLiteral("MaskUnitFiles"))) << error.toStdString();
  EXPECT_TRUE(error.contains(QStringLiteral("Access denied"))) << error.toStdString();
  EXPECT_FALSE(undo.isEmpty());
  EXPECT_FALSE(unit().active);
  EXPECT_EQ(baloo_.state(), "disabled");
  ASSERT_TRUE(tracker->restore(undo, &error)) << error.toStdString();
  EXPECT_TRUE(unit().active);
  EXPECT_FALSE(QFile::exists(autostart()));
  EXPECT_EQ(baloo_.state(), "running");
}

}  // namespace

// The program's end calls off a stop that waits for the user's service manager: a mask it takes
// and never answers, a stop of the unit that the manager reports done while the unit stays
// active. The stop ends then, asks nothing more, and the undo keeps the change that may have been
// made (a mask without an answer may still be made), handed on before it was asked for.
TEST_F(FileIndexersTest, TheProgramsEndCallsOffAStopThatWaitsForTheServiceManager) {
  struct Case {
    const char* name;
    const char* hang;
    bool stop_takes_long;
    // The call under way when the end comes.
    const char* under_way;
  };
  for (const Case& c : {Case{"a mask never answered", "MaskUnitFiles", false, "MaskUnitFiles"},
                        Case{"a stop that takes its time", "", true, "StopUnit"}}) {
    SCOPED_TRACE(c.name);
    auto tracker = indexers(running_unit(), false);
    {
      std::lock_guard lock(manager_.service.mutex);
      manager_.service.hang = QString::fromLatin1(c.hang);
      manager_.service.stop_takes_long = c.stop_takes_long;
      manager_.service.calls.clear();
    }
    std::mutex handedMutex;
    QStringList handed;
    QString undo, error;
    bool stopped = true;
    std::thread stop([&] {
      stopped = tracker->stop_keeping(
          [&](const QString& part) {
            std::lock_guard lock(handedMutex);
            handed << part;
          },
          &undo, &error);
    });
    const auto seen = [&] {
      std::lock_guard lock(manager_.service.mutex);
      return manager_.service.calls.filter(QString::fromLatin1(c.under_way)).size();
    };
    for (int i = 0; i < 1000 && seen() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(seen(), 1) << "the stop never asked the manager";
    {
      // Before the manager was asked, the mask was handed on.
      std::lock_guard lock(handedMutex);
      ASSERT_FALSE(handed.isEmpty());
      EXPECT_TRUE(handed.first().contains(QLatin1String("\"masked\":true")))
          << handed.first().toStdString();
    }
    // Let the stop that takes its time look at the unit a few times.
    if (c.stop_takes_long) std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int asked = 0;
    {
      std::lock_guard lock(manager_.service.mutex);
      asked = manager_.service.calls.size();
    }
    tracker->call_off_waits();
    stop.join();
    {
      std::lock_guard lock(manager_.service.mutex);
      EXPECT_LE(manager_.service.calls.size(), asked + 1)
          << manager_.service.calls.join(QLatin1Char(',')).toStdString();
    }
    if (!c.stop_takes_long) {
      EXPECT_FALSE(stopped);
      EXPECT_TRUE(error.contains(DbusWaits::kCalledOff)) << error.toStdString();
    }
    EXPECT_TRUE(undo.contains(QLatin1String("\"masked\":true"))) << undo.toStdString();
    {
      std::lock_guard lock(handedMutex);
      EXPECT_EQ(handed.last(), undo) << "the undo is the last record handed on";
    }
    {
      std::lock_guard lock(manager_.service.mutex);
      manager_.service.hang.clear();
      manager_.service.stop_takes_long = false;
    }
  }
}
