#include "client/pingers/process_picker.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QThread>
#include <QUrl>

#include <atomic>
#include <chrono>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "client/pingers/process_picker_model.h"
#include "client/platform/linux/linux_process_table.h"
#include "client/platform/sim/sim_process_table.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"

namespace {

const QString kFoo = QStringLiteral("/opt/games/foo.exe");
const QString kBar = QStringLiteral("/opt/tools/bar");

QStringList displayed(const ProcessPicker& picker) {
  QStringList rows;
  auto* model = qobject_cast<QAbstractItemModel*>(picker.model());
  for (int row = 0; row < model->rowCount(); ++row) {
    rows << model->data(model->index(row, 0), Qt::DisplayRole).toString();
  }
  return rows;
}

class ProcessPickerSim : public ::testing::Test {
 protected:
  ProcessPickerSim() {
    table.setCurrentProcessId(100);
    table.setProductName(kFoo, QStringLiteral("Foo Game"));
    table.setProcesses({{100, QStringLiteral("/opt/velquor/Velquor"), QStringLiteral("Velquor")},
                        {4, QString(), QString()},
                        {7, kFoo, QStringLiteral("foo.exe")},
                        {9, kFoo, QStringLiteral("foo.exe")},
                        {12, kBar, QStringLiteral("bar")}});
  }

  ProcessPickerModel& model() { return *picker.processModel(); }
  bool tick(int row, bool checked) {
    return model().setData(model().index(row), checked, Qt::CheckStateRole);
  }

  WithoutLog no_log;
  SimProcessTable table;
  ProcessPicker picker{table};
};

TEST_F(ProcessPickerSim, ListsEachExecutableOnceAndNeverItself) {
  picker.startMonitor();
  picker.settle();
  EXPECT_TRUE(picker.isMonitoring());
  EXPECT_EQ(displayed(picker),
            (QStringList{QStringLiteral("Foo Game (foo.exe)"), QStringLiteral("bar (bar)")}));
  const QModelIndex foo = model().index(0);
  EXPECT_EQ(model().data(foo, ProcessPickerModel::FirstPid).toUInt(), 7u);
  EXPECT_EQ(model().data(foo, ProcessPickerModel::ExePath).toString(), kFoo);
  EXPECT_EQ(model().data(foo, ProcessPickerModel::Name).toString(), QStringLiteral("Foo Game"));
  EXPECT_EQ(model().data(foo, ProcessPickerModel::Process).toString(), QStringLiteral("foo.exe"));
  EXPECT_EQ(model().data(foo, Qt::CheckStateRole), QVariant(false));
  EXPECT_EQ(model().data(model().index(1), ProcessPickerModel::Name).toString(), QString());
  EXPECT_FALSE(model().data(foo, 999).isValid());
  EXPECT_FALSE(model().data(model().index(2), Qt::DisplayRole).isValid());
  EXPECT_FALSE(model().roleNames().contains(ProcessPickerModel::FirstPid));
  EXPECT_EQ(model().roleNames().value(Qt::CheckStateRole), QByteArray("checkState"));
}

TEST_F(ProcessPickerSim, TheIconAddressCarriesTheWholePath) {
  const QString paths[] = {
      kFoo,
      QStringLiteral("/opt/games/a#b/game"),
      QStringLiteral("/opt/games/50%25 off/%41.exe"),
      QStringLiteral("/opt/games/q?x=1&y=2"),
      QStringLiteral("/opt/games/caf\u00e9 et th\u00e9/jeu"),
  };
  std::vector<SimProcessTable::Process> processes;
  uint32_t pid = 200;
  for (const QString& path : paths) processes.push_back({pid++, path, QStringLiteral("x")});
  table.setProcesses(processes);
  picker.startMonitor();
  picker.settle();
  ASSERT_EQ(model().rowCount(), static_cast<int>(std::size(paths)));
  for (int row = 0; row < model().rowCount(); ++row) {
    const QString address = model().data(model().index(row), Qt::DecorationRole).toString();
    SCOPED_TRACE(address.toStdString());
    ASSERT_TRUE(address.startsWith(QStringLiteral("image://icon/")));
    // The image loader hands a provider what follows "image://icon/" of the parsed address; the
    // "icon" provider decodes it.
    const QUrl url(address);
    ASSERT_TRUE(url.isValid());
    const QString id = url.toString(QUrl::RemoveScheme | QUrl::RemoveAuthority).mid(1);
    EXPECT_EQ(QUrl::fromPercentEncoding(id.toUtf8()), paths[row]);
  }
}

TEST_F(ProcessPickerSim, RowsStayAndNewProcessesJoinAtTheNextTick) {
  picker.startMonitor();
  picker.settle();
  const QString late = QStringLiteral("/usr/bin/late");
  table.setProcesses({{13, late, QStringLiteral("late")}});
  picker.refresh();
  EXPECT_EQ(displayed(picker),
            (QStringList{QStringLiteral("Foo Game (foo.exe)"), QStringLiteral("bar (bar)"),
                         QStringLiteral("late (late)")}));
}

TEST_F(ProcessPickerSim, EachProcessIsExaminedOncePerMonitoringRun) {
  ScopedCapturedLog log;
  picker.startMonitor();
  picker.settle();
  const int queries = table.detailQueries();
  picker.refresh();
  picker.refresh();
  EXPECT_EQ(table.detailQueries(), queries);
  EXPECT_EQ(
      log.writer->count(LogLevel::Debug, "[Processes] Ignoring process 4 because path is unknown"),
      1u);
}

TEST_F(ProcessPickerSim, IgnoreListIsExactAndNotReplacedWhileMonitoring) {
  picker.startMonitor({kBar, QStringLiteral("/OPT/GAMES/FOO.EXE")});
  picker.settle();
  EXPECT_EQ(displayed(picker), QStringList{QStringLiteral("Foo Game (foo.exe)")});
  picker.startMonitor({kFoo});
  picker.settle();
  EXPECT_EQ(displayed(picker), QStringList{QStringLiteral("Foo Game (foo.exe)")});
}

TEST_F(ProcessPickerSim, TickingCountsSelections) {
  QSignalSpy counts(&picker, &ProcessPicker::numSelectedProcessesChanged);
  picker.startMonitor();
  picker.settle();
  counts.clear();
  QSignalSpy changed(&model(), &QAbstractItemModel::dataChanged);
  EXPECT_TRUE(tick(1, true));
  EXPECT_TRUE(tick(1, true));  // already ticked: no signal
  EXPECT_EQ(picker.numSelected(), 1u);
  EXPECT_EQ(changed.size(), 1);
  EXPECT_TRUE(tick(1, false));
  EXPECT_EQ(picker.numSelected(), 0u);
  ASSERT_EQ(counts.size(), 2);
  EXPECT_EQ(counts[0][0].toUInt(), 1u);
  EXPECT_EQ(counts[1][0].toUInt(), 0u);
  EXPECT_FALSE(model().setData(model().index(0), true, Qt::DisplayRole));
  EXPECT_FALSE(model().setData(model().index(5), true, Qt::CheckStateRole));
}

TEST_F(ProcessPickerSim, SelectionSurvivesStopAndIgnoresTheFilter) {
  picker.startMonitor();
  picker.settle();
  tick(0, true);
  tick(1, true);
  picker.setFilter(QStringLiteral("GAME"));
  EXPECT_EQ(displayed(picker), QStringList{QStringLiteral("Foo Game (foo.exe)")});
  picker.stopMonitor();
  EXPECT_FALSE(picker.isMonitoring());
  EXPECT_EQ(picker.getSelectedProcesses(), (QStringList{kFoo, kBar}));
  const std::vector<ProcessPicker::SelectedProcess> entries = picker.getSelectedProcessEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].firstPid, 7u);
  EXPECT_EQ(entries[1].exePath, kBar);
}

TEST_F(ProcessPickerSim, FilterIsAFixedCaseInsensitiveTextOnTheDisplay) {
  picker.startMonitor();
  picker.settle();
  QSignalSpy changed(&picker, &ProcessPicker::filterChanged);
  picker.setFilter(QStringLiteral("opt"));  // in the path only
  EXPECT_TRUE(displayed(picker).isEmpty());
  picker.setFilter(QStringLiteral("opt"));
  EXPECT_EQ(changed.size(), 1);
  picker.setFilter(QStringLiteral("a.b"));
  EXPECT_EQ(picker.filter(), QStringLiteral("a\\.b"));
  picker.setFilter(QString());
  EXPECT_EQ(displayed(picker).size(), 2);
  EXPECT_EQ(picker.filter(), QString());
}

TEST_F(ProcessPickerSim, ClearEmptiesRowsButSeenProcessesDoNotReturn) {
  picker.startMonitor();
  picker.settle();
  tick(0, true);
  QSignalSpy counts(&picker, &ProcessPicker::numSelectedProcessesChanged);
  picker.clear();
  EXPECT_TRUE(displayed(picker).isEmpty());
  EXPECT_EQ(picker.numSelected(), 0u);
  ASSERT_EQ(counts.size(), 1);
  EXPECT_EQ(counts[0][0].toUInt(), 0u);
  picker.refresh();
  EXPECT_TRUE(displayed(picker).isEmpty());
  table.setProcesses({{20, kBar, QStringLiteral("bar")}});
  picker.refresh();
  EXPECT_EQ(displayed(picker), QStringList{QStringLiteral("bar (bar)")});
  // A new monitoring run starts over.
  picker.stopMonitor();
  table.setProcesses({{7, kFoo, QStringLiteral("foo.exe")}, {20, kBar, QStringLiteral("bar")}});
  picker.startMonitor();
  picker.settle();
  EXPECT_EQ(displayed(picker).size(), 2);
}

// A process table whose listing waits until the test lets it go, and says on which thread it
// was listed.
class GatedProcessTable : public SimProcessTable {
 public:
  bool list(std::vector<uint32_t>& pids, int& system_error) override {
    listedOn = QThread::currentThread();
    ++lists;
    gate.acquire();
    gate.release();
    return SimProcessTable::list(pids, system_error);
  }
  void close() { gate.acquire(); }
  void open() { gate.release(); }

  std::atomic<QThread*> listedOn{nullptr};
  std::atomic<int> lists{0};

 private:
  QSemaphore gate{1};
};

TEST(ProcessPickerWorker, TheLookRunsOffTheGuiThreadAndItsRowsKeepTheSystemsOrder) {
  WithoutLog no_log;
  GatedProcessTable table;
  std::vector<SimProcessTable::Process> processes;
  for (uint32_t pid = 60; pid > 50; --pid) {
    processes.push_back({pid, QStringLiteral("/opt/games/g%1").arg(pid), QStringLiteral("g")});
  }
  table.setProcesses(processes);
  ProcessPicker picker(table);
  table.close();
  picker.startMonitor();
  // The look waits on its worker; the GUI thread goes on.
  EXPECT_TRUE(picker.isScanning());
  EXPECT_EQ(picker.processModel()->rowCount(), 0);
  table.open();
  ASSERT_TRUE(wait_for([&] { return picker.processModel()->rowCount() == 10; }));
  EXPECT_NE(table.listedOn.load(), QThread::currentThread());
  for (int row = 0; row < 10; ++row) {
    EXPECT_EQ(picker.processModel()
                  ->data(picker.processModel()->index(row), ProcessPickerModel::FirstPid)
                  .toUInt(),
              60u - static_cast<uint>(row));
  }
}

TEST(ProcessPickerWorker, OneLookAtATimeAndWhatALookFoundJoinsWhenMonitoringStops) {
  WithoutLog no_log;
  GatedProcessTable table;
  table.setProcesses({{7, kFoo, QStringLiteral("foo.exe")}});
  ProcessPicker picker(table);
  picker.setRefreshIntervalMs(10);
  table.close();
  picker.startMonitor();
  ASSERT_TRUE(wait_for([&] { return table.lists.load() == 1; }));
  // Ticks while the look waits (about twenty of them) start no second one.
  wait_for([] { return false; }, 200);
  EXPECT_EQ(table.lists.load(), 1);
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    table.open();
  });
  picker.stopMonitor();
  opener.join();
  EXPECT_FALSE(picker.isScanning());
  EXPECT_EQ(displayed(picker), QStringList{QStringLiteral("foo.exe (foo.exe)")});
}

TEST(ProcessPickerWorker, APickerGoesAwayWhileItsLookRuns) {
  WithoutLog no_log;
  GatedProcessTable table;
  table.setProcesses({{7, kFoo, QStringLiteral("foo.exe")}});
  auto picker = std::make_unique<ProcessPicker>(table);
  table.close();
  picker->startMonitor();
  ASSERT_TRUE(wait_for([&] { return table.lists.load() == 1; }));
  std::thread opener([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    table.open();
  });
  picker.reset();
  opener.join();
  drain_events();
}

TEST_F(ProcessPickerSim, FailedListIsLoggedAndTheNextTickTriesAgain) {
  ScopedCapturedLog log;
  table.setListError(EMFILE);
  picker.startMonitor();
  picker.settle();
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[Processes] Getting running processes failed: " + std::to_string(EMFILE)));
  EXPECT_TRUE(displayed(picker).isEmpty());
  table.setListError(0);
  picker.refresh();
  EXPECT_EQ(displayed(picker).size(), 2);
}

// A copy of a small program under a name of the test's own, so that its row is known to be the
// child's.
class ProcessPickerSystem : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir.isValid());
    executable = dir.filePath(QStringLiteral("vq-picker-child"));
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), executable));
  }
  void TearDown() override {
    child.kill();
    child.waitForFinished();
  }

  QTemporaryDir dir;
  QString executable;
  QProcess child;
};

TEST_F(ProcessPickerSystem, ChildIsListedWithinOneTickAndTheProgramItselfNever) {
  LinuxProcessTable table(QStringLiteral("/proc"), {dir.path()});
  ProcessPicker picker(table);
  picker.startMonitor();
  picker.settle();
  child.start(executable, {QStringLiteral("30")});
  ASSERT_TRUE(child.waitForStarted());
  picker.refresh();
  const QStringList paths = [&] {
    QStringList all;
    for (int row = 0; row < picker.processModel()->rowCount(); ++row) {
      all << picker.processModel()
                 ->data(picker.processModel()->index(row), ProcessPickerModel::ExePath)
                 .toString();
    }
    return all;
  }();
  const qsizetype row = paths.indexOf(executable);
  ASSERT_GE(row, 0);
  // Other instances of this test program may be listed; this process never is.
  for (int r = 0; r < picker.processModel()->rowCount(); ++r) {
    EXPECT_NE(picker.processModel()
                  ->data(picker.processModel()->index(r), ProcessPickerModel::FirstPid)
                  .toLongLong(),
              QCoreApplication::applicationPid());
  }
  const QModelIndex index = picker.processModel()->index(static_cast<int>(row));
  EXPECT_EQ(picker.processModel()->data(index, ProcessPickerModel::FirstPid).toLongLong(),
            child.processId());
  EXPECT_EQ(picker.processModel()->data(index, Qt::DisplayRole).toString(),
            QStringLiteral("vq-picker-child (vq-picker-child)"));
}

TEST_F(ProcessPickerSystem, TimerPicksUpAProcessStartedWhileMonitoring) {
  LinuxProcessTable table(QStringLiteral("/proc"), {dir.path()});
  ProcessPicker picker(table);
  picker.startMonitor();
  picker.settle();
  child.start(executable, {QStringLiteral("30")});
  ASSERT_TRUE(child.waitForStarted());
  picker.setFilter(QStringLiteral("vq-picker-child"));
  auto* view = qobject_cast<QAbstractItemModel*>(picker.model());
  ASSERT_TRUE(wait_for([&] { return view->rowCount() == 1; }));
}

TEST_F(ProcessPickerSystem, ProductNameComesFromADesktopEntry) {
  QFile entry(dir.filePath(QStringLiteral("foo.desktop")));
  ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
  entry.write(
      QStringLiteral("[Desktop Entry]\nType=Application\nName=Foo Game\nExec=\"%1\" --fast\n"
                     "[Desktop Action x]\nName=Other\nExec=/bin/true\n")
          .arg(executable)
          .toUtf8());
  entry.close();
  LinuxProcessTable table(QStringLiteral("/proc"), {dir.path()});
  EXPECT_EQ(table.product_name(executable), QStringLiteral("Foo Game"));
  EXPECT_EQ(table.product_name(QStringLiteral("/bin/true")), QString());
  EXPECT_EQ(table.product_name(QStringLiteral("/nowhere/vq-picker-child")), QString());
}

TEST(LinuxProcessTable, ListsThisProcessWithItsExecutable) {
  LinuxProcessTable table;
  std::vector<uint32_t> pids;
  int error = -1;
  ASSERT_TRUE(table.list(pids, error));
  EXPECT_EQ(error, 0);
  const uint32_t own = table.current_process_id();
  EXPECT_NE(std::find(pids.begin(), pids.end(), own), pids.end());
  EXPECT_EQ(table.image_path(own), QCoreApplication::applicationFilePath());
  EXPECT_EQ(table.process_name(own), QStringLiteral("test_client_pingers"));
  EXPECT_EQ(table.image_path(0), QString());
  LinuxProcessTable missing(QStringLiteral("/nonexistent-proc"));
  EXPECT_FALSE(missing.list(pids, error));
  EXPECT_EQ(error, ENOENT);
}

}  // namespace
