#include "client/platform/linux/proc_system_memory.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cerrno>

#include "client/platform/linux/helper_link.h"

namespace vh = velquor_helper;

namespace {

constexpr uint32_t kAccessDenied = 5;
constexpr uint32_t kGenericFailure = 31;
constexpr uint32_t kInvalidParameter = 87;

// A "Name:   123 kB" line of /proc/meminfo in bytes.
std::optional<uint64_t> meminfo_bytes(const QByteArray& text, const char* name) {
  const QByteArray key = QByteArray(name) + ':';
  for (const QByteArray& line : text.split('\n')) {
    if (!line.startsWith(key)) continue;
    const QList<QByteArray> fields = line.mid(key.size()).simplified().split(' ');
    bool ok = false;
    const uint64_t value = fields.isEmpty() ? 0 : fields[0].toULongLong(&ok);
    if (ok) return value * 1024;
  }
  return std::nullopt;
}

// A status of the system-wide cleanups from the helper's answer.
int32_t cleanup_status(HelperLink* helper, vh::Command command) {
  if (!helper || !helper->available()) return SystemMemory::kStatusNotSupported;
  // The helper is there but did not serve: not authorised, or it serves another user.
  if (!helper->connect().empty()) return ProcSystemMemory::kStatusAccessDenied;
  const HelperLink::Result result = helper->call(command);
  switch (result.status) {
    case vh::Status::ok:
      return 0;
    case vh::Status::unavailable:
      return SystemMemory::kStatusNotSupported;
    case vh::Status::refused:
      return ProcSystemMemory::kStatusAccessDenied;
    default:
      return ProcSystemMemory::kStatusUnsuccessful;
  }
}

// A "Pss:   123 kB" line of a rollup in bytes.
std::optional<uint64_t> rollup_pss(const QByteArray& text) {
  for (const QByteArray& line : text.split('\n')) {
    if (!line.startsWith("Pss:")) continue;
    bool ok = false;
    const uint64_t kilobytes = line.mid(4).simplified().split(' ').value(0).toULongLong(&ok);
    if (ok) return kilobytes * 1024;
  }
  return std::nullopt;
}

// Whether the memory of the process whose status file this is belongs to `user` to give back:
// it has a memory of its own (a kernel thread has no resident set line) and each of its uids is
// the user's (the helper pages out no other process).
bool trimmable_by(const QString& status_path, uid_t user) {
  QFile file(status_path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  bool resident = false, owned = false;
  for (const QByteArray& line : file.readAll().split('\n')) {
    if (line.startsWith("VmRSS:")) resident = true;
    if (!line.startsWith("Uid:")) continue;
    const QList<QByteArray> ids = line.mid(4).simplified().split(' ');
    owned = ids.size() == 4 && std::all_of(ids.begin(), ids.end(), [user](const QByteArray& id) {
              bool ok = false;
              return id.toUInt(&ok) == user && ok;
            });
  }
  return resident && owned;
}

// One process of /proc, read through its folder.
class ProcMemoryProcess : public SystemMemory::Process {
 public:
  ProcMemoryProcess(ProcessTable& table, uint32_t pid, QString folder, HelperLink* helper)
      : table_(table), pid_(pid), folder_(std::move(folder)), helper_(helper) {}

  uint32_t image_path(std::wstring* path) override {
    const QString target = table_.image_path(pid_);
    if (target.isEmpty()) {
      // Another user's process without the right to look, or a kernel thread without image.
      return QFileInfo(folder_ + QStringLiteral("/exe")).exists() ? kAccessDenied : kGenericFailure;
    }
    *path = target.toStdWString();
    return 0;
  }
  uint32_t empty_working_set() override {
    if (!helper_ || !helper_->available()) return SystemMemory::kNotSupported;
    // Not authorised (or the helper serves another user): the right to trim is not given.
    if (!helper_->connect().empty()) return kAccessDenied;
    vh::ProcessBody body;
    body.pid = pid_;
    const HelperLink::Result result = helper_->call(vh::Command::page_out, vh::bytes_of(body));
    switch (result.status) {
      case vh::Status::ok:
        return 0;
      case vh::Status::unavailable:
        return SystemMemory::kNotSupported;
      case vh::Status::refused:
        return kAccessDenied;
      default:
        return result.detail == ESRCH ? kInvalidParameter : kGenericFailure;
    }
  }
  std::optional<uint64_t> working_set_size() override {
    QFile rollup(folder_ + QStringLiteral("/smaps_rollup"));
    if (rollup.open(QIODevice::ReadOnly)) {
      if (const auto pss = rollup_pss(rollup.readAll())) return pss;
    }
    // Another user's process: its private resident pages, which it alone holds.
    QFile statm(folder_ + QStringLiteral("/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    bool resident_ok = false, shared_ok = false;
    const uint64_t resident = fields.size() > 2 ? fields[1].toULongLong(&resident_ok) : 0;
    const uint64_t shared = fields.size() > 2 ? fields[2].toULongLong(&shared_ok) : 0;
    if (!resident_ok || !shared_ok) return std::nullopt;
    return (resident > shared ? resident - shared : 0) *
           static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  }

 private:
  ProcessTable& table_;
  uint32_t pid_;
  QString folder_;
  HelperLink* helper_;
};

}  // namespace

ProcSystemMemory::ProcSystemMemory(std::string proc_root, std::shared_ptr<HelperLink> helper)
    : root_(std::move(proc_root)),
      table_(QString::fromStdString(root_)),
      helper_(std::move(helper)) {}

SystemMemory::CleanupAccess ProcSystemMemory::prepare_cleanups() {
  return can_empty_working_sets() ? CleanupAccess::ready : CleanupAccess::no_system_call;
}

bool ProcSystemMemory::can_empty_working_sets() { return helper_ && helper_->available(); }

HelperAbsence ProcSystemMemory::cleanups_absence() {
  return helper_ ? helper_->absence() : HelperAbsence::not_installed;
}

int32_t ProcSystemMemory::trim_system_working_set() {
  return cleanup_status(helper_.get(), vh::Command::drop_caches);
}

int32_t ProcSystemMemory::flush_modified_page_list() {
  // Everything written reaches the disks; any user may ask for it.
  ::sync();
  return 0;
}

int32_t ProcSystemMemory::combine_pages() {
  return cleanup_status(helper_.get(), vh::Command::compact_memory);
}

std::optional<SystemMemory::Status> ProcSystemMemory::status(uint32_t* error) {
  if (error) *error = 0;
  QFile file(QString::fromStdString(root_) + QStringLiteral("/meminfo"));
  if (!file.open(QIODevice::ReadOnly)) {
    if (error) *error = ENOENT;
    return std::nullopt;
  }
  const QByteArray text = file.readAll();
  const auto total = meminfo_bytes(text, "MemTotal");
  const auto available = meminfo_bytes(text, "MemAvailable");
  if (!total || !available || *total == 0) {
    if (error) *error = EINVAL;
    return std::nullopt;
  }
  return Status{*total, *available};
}

std::optional<uint64_t> ProcSystemMemory::total_working_set() {
  QFile file(QString::fromStdString(root_) + QStringLiteral("/meminfo"));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray text = file.readAll();
  const auto anonymous = meminfo_bytes(text, "AnonPages");
  const auto mapped = meminfo_bytes(text, "Mapped");
  if (!anonymous || !mapped) return std::nullopt;
  return *anonymous + *mapped;
}

std::optional<std::vector<SystemMemory::ProcessEntry>> ProcSystemMemory::processes(
    uint32_t* error) {
  std::vector<::ProcessEntry> entries;
  int system_error = 0;
  const bool listed = table_.entries(entries, system_error);
  if (error) *error = static_cast<uint32_t>(system_error);
  if (!listed) return std::nullopt;
  std::vector<ProcessEntry> result;
  result.reserve(entries.size());
  const uid_t user = ::geteuid();
  for (const ::ProcessEntry& entry : entries) {
    result.push_back({entry.pid, entry.exe_name.toStdWString(),
                      trimmable_by(QString::fromStdString(root_) + QLatin1Char('/') +
                                       QString::number(entry.pid) + QStringLiteral("/status"),
                                   user)});
  }
  return result;
}

uint32_t ProcSystemMemory::current_process_id() { return table_.current_process_id(); }

std::unique_ptr<SystemMemory::Process> ProcSystemMemory::open_process(uint32_t pid,
                                                                      uint32_t* error) {
  const QString folder = QString::fromStdString(root_) + QLatin1Char('/') + QString::number(pid);
  if (pid == 0 || !QFileInfo(folder).isDir()) {
    if (error) *error = kInvalidParameter;  // no such process
    return nullptr;
  }
  if (error) *error = 0;
  return std::make_unique<ProcMemoryProcess>(table_, pid, folder, helper_.get());
}
