// The traffic shaper as the program wires it: the core's shaper knows the processes of the
// platform (with their parents, so a game's helpers share its class), the foreground window and
// the driver in use; the page's host follows the core's shapers and reaches the settings.
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "client/app/shaper_wiring.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/sim/sim_desktop_windows.h"
#include "client/platform/sim/sim_process_table.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_controller.h"
#include "client/shaper/traffic_shaper_model.h"
#include "tests/client/app/core_fixture.h"

namespace {

using core_test::ClientCoreTest;

TEST_F(ClientCoreTest, TheShaperPageReachesTheCoresShaperOverThePlatform) {
  // The host has the packet filter only: no flow filter to shape with.
  probes().flow_filter_installed = false;
  probes().flow_filter_running = false;
  auto& table = static_cast<SimProcessTable&>(*platform.process_table);
  table.setProcesses({{1, "/usr/bin/velquor", "velquor", 0},
                      {300, "/usr/bin/desktop-shell", "desktop-shell", 1},
                      {310, "/opt/game/launcher", "launcher", 300},
                      {320, "/opt/game/game", "game", 310},
                      {330, "/opt/game/crash-helper", "crash-helper", 320}});
  table.setProductName("/opt/game/launcher", "Great Launcher");
  auto& windows = static_cast<SimDesktopWindows&>(*platform.desktop_windows);
  windows.setShellProcessId(300);
  windows.setForegroundProcessId(320);
  windows.setMainWindowTitle(320, "Great Game");

  ClientCore& c = make_core();
  ProgramShaperHost host(&c, &storage);
  QSignalSpy loaded(&host, &ShaperHost::trafficShaperLoaded);
  EXPECT_EQ(host.traffic_shaper(), nullptr);
  ASSERT_TRUE(c.start(true));
  ASSERT_EQ(loaded.count(), 1);
  const std::shared_ptr<TrafficShaper> shaper = host.traffic_shaper();
  ASSERT_NE(shaper, nullptr);
  EXPECT_EQ(shaper, c.trafficShaper());
  EXPECT_EQ(host.storage(), &storage);
  EXPECT_EQ(&host.environment(), &shaper->environment());

  ShaperEnvironment& environment = shaper->environment();
  const RunningProcesses processes = environment.running_processes();
  ASSERT_EQ(processes.size(), 5u);
  EXPECT_EQ(processes.at(330).parentPid, 320u);
  EXPECT_EQ(processes.at(330).exeName, "crash-helper");
  EXPECT_EQ(environment.own_process_id(), 1u);
  EXPECT_EQ(environment.shell_process_id(), 300u);
  EXPECT_EQ(environment.process_window_title(320), "Great Game");
  EXPECT_EQ(environment.file_product_name("/opt/game/launcher"), "Great Launcher");
  EXPECT_EQ(environment.process_image_path(4), QString()) << "the system process has no path";
  // The game and its helper are shaped with the launcher the shell started.
  const TrafficShaper::ClassOfProcess helper = shaper->compute_class_id(330, processes);
  EXPECT_EQ(helper.class_id, "/opt/game/launcher");
  EXPECT_EQ(helper.class_pid, 310u);

  // The simulated packet-filter driver is in use: shaping is refused, and no Dr.Web conflict.
  EXPECT_EQ(environment.divert_driver(), ShaperDriver::packet_filter);
  TrafficShaperController controller(host);
  QSignalSpy enabled(&controller, &TrafficShaperController::enabledChanged);
  controller.setEnabled(true);
  ASSERT_EQ(enabled.count(), 1);
  EXPECT_FALSE(enabled.at(0).at(0).toBool());
  EXPECT_FALSE(controller.hasDrWebConflict());
  QSignalSpy conflict(&controller, &TrafficShaperController::hasDrWebConflictChanged);
  emit c.divertDriverChanged(DivertDriver::WinpkFilter);
  EXPECT_EQ(conflict.count(), 1);

  // The core goes: the page's host is the neutral one.
  login.reset();
  core.reset();
  drain_events();
  EXPECT_EQ(host.traffic_shaper(), nullptr);
  EXPECT_EQ(host.environment().running_processes().size(), 0u);
}

// The processes whose executable the user may not read (the kernel's threads, other users'
// daemons) are one row named for this system, with a picture the program has.
TEST_F(ClientCoreTest, TheClassOfUnreadableProcessesIsNamedForThisSystem) {
  auto& table = static_cast<SimProcessTable&>(*platform.process_table);
  table.setProcesses({{1, "/usr/bin/velquor", "velquor", 0},
                      {2, "", "kthreadd", 0},
                      {700, "", "sshd", 2},
                      {710, "/usr/bin/game", "game", 2}});
  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  const std::shared_ptr<TrafficShaper> shaper = c.trafficShaper();
  ASSERT_NE(shaper, nullptr);
  const TrafficShaperModel::ProcessesData data =
      TrafficShaperModel::collectProcesses(shaper, &shaper->environment(), 1);
  ASSERT_TRUE(data.classInfo.contains(QStringLiteral("@winapp")));
  const TrafficShaperModel::ClassInfo system = data.classInfo.value(QStringLiteral("@winapp"));
  EXPECT_EQ(system.name, QStringLiteral("System processes"));
  EXPECT_EQ(system.iconUrl,
            "qrc:/qt/qml/velquor/content/assets/images/icons/arrows-rotate-gear.svg");
  EXPECT_TRUE(QFile::exists(QStringLiteral(VQ_SOURCE_DIR) +
                            "/qml/main/content/assets/images/icons/arrows-rotate-gear.svg"));
  EXPECT_EQ(data.classOfPid.at(700).classId, QStringLiteral("@winapp"));
  EXPECT_EQ(data.classInfo.value(QStringLiteral("/usr/bin/game")).name, QStringLiteral("game"));
}

// On this system a program is grouped under the process that its starter started, whether or
// not a window manager runs (none does here): a launcher script's shell, and Steam's launcher and
// reaper, end the walk up, so that a game's helper shares the game's class and the game is not
// taken into its launcher's. Real processes: copies of the shell named as the game and as Steam's
// programs.
TEST_F(ClientCoreTest, OnThisSystemAGamesProcessesShareTheClassOfTheOneItsStarterStarted) {
  platform.process_table = std::make_unique<LinuxProcessTable>();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  for (const char* name : {"arena", "steam", "reaper"}) {
    ASSERT_TRUE(QFile::copy(QStringLiteral("/usr/bin/bash"), dir.filePath(name)));
  }
  const auto write = [&](const char* name, const char* text) {
    QFile file(dir.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
  };
  // The game starts a helper (a sleep) and waits for it; each starter waits for what it started.
  write("game-run", "sleep 300; :\n");
  write("reaper-run", "\"$DIR/arena\" \"$DIR/game-run\" & echo $! > \"$DIR/$TAG.pid\"; wait\n");
  write("steam-run", "\"$DIR/reaper\" \"$DIR/reaper-run\"; :\n");
  write("launcher.sh", "\"$DIR/arena\" \"$DIR/game-run\" & echo $! > \"$DIR/$TAG.pid\"; wait\n");

  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  const std::shared_ptr<TrafficShaper> shaper = c.trafficShaper();
  ASSERT_NE(shaper, nullptr);
  ASSERT_EQ(shaper->environment().shell_process_id(), 0u) << "no window manager in this case";

  struct Case {
    const char* name;
    QString program;
    QString script;
  };
  for (const Case& k :
       {Case{"a launcher script", QStringLiteral("/usr/bin/bash"), dir.filePath("launcher.sh")},
        Case{"Steam's launcher and reaper", dir.filePath("steam"), dir.filePath("steam-run")}}) {
    SCOPED_TRACE(k.name);
    QProcess starter;
    starter.setChildProcessModifier([] { ::setpgid(0, 0); });
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DIR"), dir.path());
    environment.insert(QStringLiteral("TAG"), QString::fromLatin1(k.name).replace(' ', '-'));
    starter.setProcessEnvironment(environment);
    starter.start(k.program, {k.script});
    ASSERT_TRUE(starter.waitForStarted());
    const QString pidFile =
        dir.filePath(QString::fromLatin1(k.name).replace(' ', '-') + QStringLiteral(".pid"));
    std::uint32_t game = 0;
    std::uint32_t helper = 0;
    const bool found = settle([&] {
      QFile file(pidFile);
      if (!file.open(QIODevice::ReadOnly)) return false;
      game = file.readAll().trimmed().toUInt();
      for (const auto& [pid, process] : shaper->environment().running_processes()) {
        if (process.parentPid == game && process.exeName == QLatin1String("sleep")) helper = pid;
      }
      return game != 0 && helper != 0;
    });
    if (found) {
      const RunningProcesses processes = shaper->environment().running_processes();
      for (const std::uint32_t pid : {helper, game}) {
        const TrafficShaper::ClassOfProcess of = shaper->compute_class_id(pid, processes);
        EXPECT_EQ(of.class_id, dir.filePath("arena")) << pid;
        EXPECT_EQ(of.class_pid, game) << pid;
      }
    }
    ::kill(-static_cast<pid_t>(starter.processId()), SIGKILL);
    starter.waitForFinished();
    ASSERT_TRUE(found) << "the game and its helper did not start";
  }
}

// Windows games that the compatibility layer runs share its loader as their image: each is still
// a class of its own, named by the Windows executable the loader runs.
TEST_F(ClientCoreTest, GamesOfTheCompatibilityLayerAreClassesOfTheirOwn) {
  platform.process_table = std::make_unique<LinuxProcessTable>();
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString loader = dir.filePath(QStringLiteral("wine64-preloader"));
  ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), loader));
  const QByteArray program = loader.toLocal8Bit();
  const auto start = [&](const char* game) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      char* arguments[] = {const_cast<char*>(game), const_cast<char*>("300"), nullptr};
      ::execv(program.constData(), arguments);
      ::_exit(127);
    }
    return pid;
  };
  const pid_t first = start("C:\\Games\\Arena\\Arena.exe");
  const pid_t second = start("C:\\Games\\Racer\\Racer.exe");
  std::shared_ptr<void> end(nullptr, [&](void*) {
    for (const pid_t pid : {first, second}) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
  });

  ClientCore& c = make_core();
  ASSERT_TRUE(c.start(true));
  const std::shared_ptr<TrafficShaper> shaper = c.trafficShaper();
  ASSERT_NE(shaper, nullptr);
  // Until each loader has its arguments (just after the start they are not there yet).
  ASSERT_TRUE(settle([&] {
    for (const pid_t pid : {first, second}) {
      if (!platform.process_table->program_path(static_cast<std::uint32_t>(pid)).endsWith(".exe"))
        return false;
    }
    return true;
  }));
  ASSERT_EQ(platform.process_table->image_path(static_cast<std::uint32_t>(first)), loader);
  // The shaper names a process, and so its class, by that path.
  ShaperEnvironment& environment = shaper->environment();
  EXPECT_EQ(environment.process_image_path(static_cast<std::uint32_t>(first)).toStdString(),
            "C:\\Games\\Arena\\Arena.exe");
  EXPECT_EQ(environment.process_image_path(static_cast<std::uint32_t>(second)).toStdString(),
            "C:\\Games\\Racer\\Racer.exe");
}

}  // namespace
