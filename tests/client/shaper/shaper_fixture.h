#pragma once

#include <QDir>
#include <QHash>
#include <QTemporaryDir>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>

#include <memory>
#include <thread>

#include "client/platform/sim/sim_flow_controls.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/shaper_environment.h"
#include "client/shaper/shaper_host.h"
#include "client/shaper/traffic_shaper.h"
#include "client/shaper/traffic_shaper_model.h"

// Processes as the test lays them out.
class FakeShaperEnvironment : public ShaperEnvironment {
 public:
  void add(std::uint32_t pid, std::uint32_t parent, const QString& path) {
    processes[pid] = RunningProcess{pid, parent, path.section(QLatin1Char('\\'), -1)};
    paths[pid] = path;
  }
  RunningProcesses running_processes() override {
    ++listings;
    return processes;
  }
  QString process_image_path(std::uint32_t pid) override { return paths.value(pid); }
  std::uint32_t shell_process_id() override {
    ++shell_lookups;
    return shell;
  }
  ShaperDriver divert_driver() override { return driver; }
  bool drweb_filter_present() override { return drweb; }
  QString file_product_name(const QString& path) override { return products.value(path); }
  QString process_window_title(std::uint32_t pid) override {
    ++title_lookups;
    return titles.value(pid);
  }
  QString catalogue_icon_url(const QString& path) override { return game_icons.value(path); }
  std::uint32_t own_process_id() override { return own_pid; }

  RunningProcesses processes;
  QHash<std::uint32_t, QString> paths;
  QHash<QString, QString> products;
  QHash<std::uint32_t, QString> titles;
  // The catalogue's pictures of executables that have none of their own.
  QHash<QString, QString> game_icons;
  std::uint32_t shell = 0;
  std::uint32_t own_pid = 1;
  ShaperDriver driver = ShaperDriver::flow_filter;
  bool drweb = false;
  int listings = 0;
  // Questions for the shell: on a desktop, a round trip to the display server each.
  int shell_lookups = 0;
  // Looks for a process's window: on a desktop, a round trip to the display server a window.
  int title_lookups = 0;
};

// The list's row of the class `id`; -1 when it has none.
inline int row_of(const TrafficShaperModel& model, const QString& id) {
  for (int i = 0; i < model.rowCount(); ++i) {
    if (model.data(model.index(i), TrafficShaperModel::Id).toString() == id) return i;
  }
  return -1;
}

// The program as the page's controller and models see it: the shaper the test made, the
// test's settings and processes.
class FakeShaperHost : public ShaperHost {
 public:
  std::shared_ptr<TrafficShaper> traffic_shaper() const override { return shaper; }
  DiskStorage* storage() const override { return store; }
  ShaperEnvironment& environment() override { return *env; }
  std::shared_ptr<TrafficShaper> shaper;
  DiskStorage* store = nullptr;
  ShaperEnvironment* env = nullptr;
};

// A settings database, the simulated flow controls and an I/O thread for the expiry timer.
class ShaperFixture {
 public:
  ShaperFixture() {
    QString error;
    opened =
        dir.isValid() && storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>());
    io_thread = std::thread([this] { io->run(); });
  }
  ~ShaperFixture() {
    work.reset();
    io->stop();
    io_thread.join();
  }

  std::unique_ptr<TrafficShaper> make(
      std::chrono::milliseconds temporary = std::chrono::seconds(10)) {
    TrafficShaperServices services;
    services.storage = &storage;
    services.environment =
        std::shared_ptr<ShaperEnvironment>(std::shared_ptr<void>(), &environment);
    services.io_context = io;
    services.temporary_duration = temporary;
    return std::make_unique<TrafficShaper>(services);
  }

  QTemporaryDir dir;
  DiskStorage storage;
  bool opened = false;
  FakeShaperEnvironment environment;
  SimFlowControls controls;
  std::shared_ptr<boost::asio::io_context> io = std::make_shared<boost::asio::io_context>();
  std::optional<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> work{
      boost::asio::make_work_guard(*io)};
  std::thread io_thread;
};
