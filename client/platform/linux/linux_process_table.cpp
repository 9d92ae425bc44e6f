#include "client/platform/linux/linux_process_table.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <memory>
#include <optional>

#include "client/platform/linux/flow_process_scanner.h"
#include "client/platform/linux/proc_stat_line.h"

namespace {

std::optional<uint32_t> parse_pid(const char* name) {
  if (*name == '\0') return std::nullopt;
  uint64_t value = 0;
  for (const char* c = name; *c != '\0'; ++c) {
    if (*c < '0' || *c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
    if (value > UINT32_MAX) return std::nullopt;
  }
  return static_cast<uint32_t>(value);
}

}  // namespace

LinuxProcessTable::LinuxProcessTable(QString proc, QStringList application_dirs)
    : proc_(std::move(proc)), desktop_entries_(std::move(application_dirs)) {}

bool LinuxProcessTable::list(std::vector<uint32_t>& pids, int& system_error) {
  pids.clear();
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(QFile::encodeName(proc_).constData()),
                                                &::closedir);
  if (!dir) {
    system_error = errno;
    return false;
  }
  while (const dirent* entry = ::readdir(dir.get())) {
    if (const std::optional<uint32_t> pid = parse_pid(entry->d_name)) pids.push_back(*pid);
  }
  system_error = 0;
  return true;
}

bool LinuxProcessTable::entries(std::vector<ProcessEntry>& processes, int& system_error) {
  processes.clear();
  std::vector<uint32_t> pids;
  if (!list(pids, system_error)) return false;
  processes.reserve(pids.size());
  // Every process, every time a page lists them: each one's stat line in one read, without a file
  // object a process.
  const std::string root = QFile::encodeName(proc_).toStdString() + '/';
  for (const uint32_t pid : pids) {
    const std::string line = proc_file_start(root + std::to_string(pid) + "/stat");
    const std::optional<ProcStatLine> stat = read_proc_stat(line);
    if (!stat) continue;  // ended meanwhile
    const std::optional<std::uint64_t> parent = proc_stat_number(stat->field(4));
    ProcessEntry entry{
        pid, parent && *parent <= UINT32_MAX ? static_cast<uint32_t>(*parent) : 0, {}};
    // A kernel thread has no executable to read the link of.
    entry.kernel_thread = stat->kernel_thread();
    const QString path = entry.kernel_thread ? QString() : image_path(pid);
    entry.exe_name = path.isEmpty() ? QString::fromUtf8(stat->name.data(),
                                                        static_cast<qsizetype>(stat->name.size()))
                                    : QFileInfo(path).fileName();
    processes.push_back(std::move(entry));
  }
  return true;
}

uint32_t LinuxProcessTable::current_process_id() { return static_cast<uint32_t>(::getpid()); }

QString LinuxProcessTable::program_path(uint32_t pid) {
  if (pid == 0) return {};
  return QString::fromStdString(process_image_path(pid, proc_.toStdString()));
}

QString LinuxProcessTable::image_path(uint32_t pid) {
  if (pid == 0) return {};
  const QByteArray link = QFile::encodeName(proc_) + "/" + QByteArray::number(pid) + "/exe";
  std::array<char, 4096> target = {};
  const ssize_t size = ::readlink(link.constData(), target.data(), target.size());
  if (size <= 0 || static_cast<std::size_t>(size) >= target.size()) return {};
  return QFile::decodeName(QByteArray(target.data(), size));
}

QString LinuxProcessTable::process_name(uint32_t pid) {
  const QString path = image_path(pid);
  if (!path.isEmpty()) return QFileInfo(path).fileName();
  // The kernel's short name, for processes whose executable cannot be read.
  QFile comm(proc_ + QStringLiteral("/%1/comm").arg(pid));
  if (!comm.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(comm.readAll()).trimmed();
}

QString LinuxProcessTable::product_name(const QString& path) {
  for (const DesktopEntries::Entry& entry : desktop_entries_.for_executable(path)) {
    if (!entry.name.isEmpty()) return entry.name;
  }
  return {};
}

bool LinuxProcessTable::starts_programs(const ProcessEntry& process) {
  if (process.pid == 1) return true;
  static const QStringList starters{
      // Init and the user's service manager (programs started as units, orphans).
      QStringLiteral("systemd"), QStringLiteral("init"),
      // Shells: a launcher script runs in one.
      QStringLiteral("sh"), QStringLiteral("bash"), QStringLiteral("dash"), QStringLiteral("zsh"),
      QStringLiteral("fish"), QStringLiteral("ksh"), QStringLiteral("mksh"), QStringLiteral("tcsh"),
      QStringLiteral("csh"),
      // Interpreters that launchers are written in.
      QStringLiteral("python"), QStringLiteral("python3"),
      // Desktop shells and window managers that start programs.
      QStringLiteral("gnome-shell"), QStringLiteral("plasmashell"), QStringLiteral("krunner"),
      QStringLiteral("kwin_x11"), QStringLiteral("kwin_wayland"), QStringLiteral("xfce4-panel"),
      QStringLiteral("xfdesktop"), QStringLiteral("xfce4-session"), QStringLiteral("mate-panel"),
      QStringLiteral("cinnamon"), QStringLiteral("budgie-panel"), QStringLiteral("lxqt-panel"),
      QStringLiteral("sway"), QStringLiteral("Hyprland"), QStringLiteral("labwc"),
      QStringLiteral("openbox"), QStringLiteral("i3"),
      // Game launchers and the wrappers they run a game in.
      QStringLiteral("steam"), QStringLiteral("reaper"), QStringLiteral("steam-launch-wrapper"),
      QStringLiteral("pressure-vessel-wrap"), QStringLiteral("pressure-vessel-adverb"),
      QStringLiteral("pv-adverb"), QStringLiteral("pv-bwrap"), QStringLiteral("srt-bwrap"),
      QStringLiteral("bwrap"), QStringLiteral("gamescope"), QStringLiteral("heroic"),
      QStringLiteral("lutris"), QStringLiteral("itch")};
  if (starters.contains(process.exe_name)) return true;
  // Versioned interpreters ("python3.11").
  return process.exe_name.startsWith(QLatin1String("python3."));
}
