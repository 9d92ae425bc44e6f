#include "client/app/shaper_wiring.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <exception>
#include <optional>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/apps/app.h"
#include "client/apps/apps_registry.h"
#include "client/icons/icon_cache.h"
#include "client/log/log.h"
#include "client/platform/platform.h"
#include "client/platform/program_icons.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/vezuve_roru.h"
#include "client/system/conflicting_drivers.h"

ProgramShaperEnvironment::ProgramShaperEnvironment(Platform& platform, ClientCore* core)
    : platform_(platform),
      utilities_(*platform.process_table, *platform.desktop_windows),
      core_(core) {}

RunningProcesses ProgramShaperEnvironment::running_processes() {
  RunningProcesses table;
  for (auto& [pid, entry] : utilities_.get_running_processes()) {
    table.emplace(pid, RunningProcess{entry.pid, entry.parent_pid, std::move(entry.exe_name),
                                      entry.kernel_thread});
  }
  return table;
}

// Games of the compatibility layer share its loader's image: each is named by its own program.
QString ProgramShaperEnvironment::process_image_path(std::uint32_t pid) {
  return utilities_.get_process_program_path(pid);
}

std::uint32_t ProgramShaperEnvironment::shell_process_id() {
  return utilities_.get_shell_process_id();
}

bool ProgramShaperEnvironment::is_grouping_boundary(const RunningProcess& process) {
  return platform_.process_table->starts_programs(
      ProcessEntry{process.pid, process.parentPid, process.exeName});
}

bool ProgramShaperEnvironment::groups_without_shell() {
  return !platform_.process_table->grouping_needs_shell();
}

// Program paths on this system start at the root; none of them is under the Windows folders
// that make a process a system one.
QString ProgramShaperEnvironment::system_drive_root() { return QStringLiteral("/"); }

ShaperDriver ProgramShaperEnvironment::divert_driver() {
  if (!core_) return ShaperDriver::none;
  const std::optional<DivertDriver> driver = core_->divertDriver();
  if (!driver) return ShaperDriver::none;
  return *driver == DivertDriver::NetFilterSdk ? ShaperDriver::flow_filter
                                               : ShaperDriver::packet_filter;
}

bool ProgramShaperEnvironment::drweb_filter_present() {
  detect_conflicting_drivers(*platform_.driver_inventory, false);
  return conflicting_drivers().drweb_lwf_present;
}

QString ProgramShaperEnvironment::file_product_name(const QString& path) {
  return platform_.process_table->product_name(path);
}

QString ProgramShaperEnvironment::process_window_title(std::uint32_t pid) {
  return utilities_.get_process_window_title(pid);
}

QString ProgramShaperEnvironment::catalogue_icon_url(const QString& path) {
  if (!core_ || !QDir::isAbsolutePath(path)) return {};
  // The size the page's rows ask for.
  constexpr int kRowIconSize = 40;
  int error = 0;
  if (platform_.program_icons &&
      !platform_.program_icons->executable_icon_file(path, kRowIconSize, error).isEmpty()) {
    return {};
  }
  AppsRegistry* registry = core_->appsRegistry();
  const std::shared_ptr<IconCache> icons = core_->iconCache();
  if (!registry || !icons) return {};
  // Games name their executables' files in lower case; of two that name the same file, the
  // first in the catalogue's order of ids.
  const std::string file = QFileInfo(path).fileName().toLower().toStdString();
  std::optional<libvelquor::AppID> game;
  for (const auto& [id, app] : registry->apps()) {
    if (!app->process_patterns().count(file) || !icons->is_icon_available(id)) continue;
    if (!game || id.value() < game->value()) game = id;
  }
  return game ? QStringLiteral("image://appicon/%1").arg(game->value()) : QString();
}

std::uint32_t ProgramShaperEnvironment::own_process_id() {
  return utilities_.get_current_process_id();
}

// Here the class gathers the kernel's threads and other users' processes, whose executables a
// user may not read: the system's, not Windows'.
QString ProgramShaperEnvironment::system_class_name() {
  return QCoreApplication::translate("TrafficShaperModel", "System processes");
}

QString ProgramShaperEnvironment::system_class_icon_url() {
  return QStringLiteral("qrc:/qt/qml/velquor/content/assets/images/icons/arrows-rotate-gear.svg");
}

ProgramShaperHost::ProgramShaperHost(ClientCore* core, DiskStorage* storage, QObject* parent)
    : ShaperHost(parent), core_(core), storage_(storage) {
  if (!core) return;
  connect(core, &ClientCore::trafficShaperLoaded, this, &ShaperHost::trafficShaperLoaded);
  connect(core, &ClientCore::divertDriverChanged, this, [this] { emit divertDriverChanged(); });
}

std::shared_ptr<TrafficShaper> ProgramShaperHost::traffic_shaper() const {
  return core_ ? core_->trafficShaper() : nullptr;
}

DiskStorage* ProgramShaperHost::storage() const { return storage_; }

ShaperEnvironment& ProgramShaperHost::environment() {
  if (core_) return *core_->shaperEnvironment();
  return ShaperHost::environment();
}

ProgramTunnelKick::ProgramTunnelKick(ClientContext& context, ClientCore* core, QObject* parent)
    : QObject(parent), context_(context) {
  if (core) connect(core, &ClientCore::loggedIn, this, &ProgramTunnelKick::create);
}

ProgramTunnelKick::~ProgramTunnelKick() = default;

void ProgramTunnelKick::create() {
  try {
    Platform& platform = context_.platform();
    feature_.reset();
    feature_ = std::make_unique<VezuveRoru>(context_.hot_keys(), *platform.socket_tables,
                                            *platform.desktop_windows);
    DiskStorage* storage = context_.storage();
    if (!storage) return;
    feature_->set_key_sequence(storage->tunnel_kick.key_code.value(),
                               storage->tunnel_kick.modifiers.value());
    feature_->set_enabled(storage->tunnel_kick.is_enabled.value());
  } catch (const std::exception& error) {
    if (log_exists()) log_error(std::string("Cannot init tunnel kick: ") + error.what());
  }
}
