#include "client/platform/linux/proc_system_memory.h"

#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <optional>
#include <utility>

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

// The texts for the user, translated as the memory layer's.
class MemoryTexts {
  Q_DECLARE_TR_FUNCTIONS(ProcSystemMemory)
};

// Why a call of the helper failed, in words for the user.
std::string helper_failure(HelperLink& helper, const HelperLink::Result& result) {
  if (!helper.connected()) {
    return MemoryTexts::tr("Velquor's helper is not running any more: its connection has ended.")
        .toStdString();
  }
  return HelperLink::explain(result);
}

// A status of the system-wide cleanups from the helper's answer.
int32_t cleanup_status(HelperLink* helper, vh::Command command,
                       ProcSystemMemory::FailureNote& failure) {
  if (!helper || !helper->available()) return SystemMemory::kStatusNotSupported;
  // Only a helper that runs (the run was readied before): none is started from here. One that
  // does not serve (it serves another user, it is gone) gives no right to clean.
  if (std::string why = helper->connect_to_running(); !why.empty()) {
    failure.set(std::move(why));
    return ProcSystemMemory::kStatusAccessDenied;
  }
  const HelperLink::Result result = helper->call(command);
  switch (result.status) {
    case vh::Status::ok:
      return 0;
    case vh::Status::unavailable:
      return SystemMemory::kStatusNotSupported;
    case vh::Status::refused:
      failure.set(helper_failure(*helper, result));
      return ProcSystemMemory::kStatusAccessDenied;
    default:
      failure.set(helper_failure(*helper, result));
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
  ProcMemoryProcess(ProcessTable& table, uint32_t pid, QString folder, HelperLink* helper,
                    ProcSystemMemory::FailureNote& failure)
      : table_(table), pid_(pid), folder_(std::move(folder)), helper_(helper), failure_(failure) {}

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
    // Only a helper that runs; one that does not serve gives no right to trim.
    if (std::string why = helper_->connect_to_running(); !why.empty()) {
      failure_.set(std::move(why));
      return kAccessDenied;
    }
    vh::ProcessBody body;
    body.pid = pid_;
    const HelperLink::Result result = helper_->call(vh::Command::page_out, vh::bytes_of(body));
    switch (result.status) {
      case vh::Status::ok:
        return 0;
      case vh::Status::unavailable:
        return SystemMemory::kNotSupported;
      case vh::Status::refused:
        failure_.set(helper_failure(*helper_, result));
        return kAccessDenied;
      default:
        // A process that ended meanwhile is nobody's failure.
        if (result.detail == ESRCH) return kInvalidParameter;
        failure_.set(helper_failure(*helper_, result));
        return kGenericFailure;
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
  ProcSystemMemory::FailureNote& failure_;
};

}  // namespace

void ProcSystemMemory::FailureNote::set(std::string words) {
  std::lock_guard lock(mutex);
  text = std::move(words);
}

std::string ProcSystemMemory::cleanup_failure() {
  std::lock_guard lock(failure_.mutex);
  return std::exchange(failure_.text, {});
}

std::string ProcSystemMemory::ready_cleanups(bool may_start, const Waiting& waiting,
                                             const std::function<bool()>& called_off) {
  if (!helper_ || !helper_->available()) {
    return cleanups_absence() == HelperAbsence::no_cgroup2
               ? MemoryTexts::tr(
                     "No cgroup v2 file system is mounted where Velquor runs, and "
                     "Velquor's helper needs one.")
                     .toStdString()
               : MemoryTexts::tr("Velquor's helper (velquor-helper) is not installed.")
                     .toStdString();
  }
  if (!may_start) return helper_->connect_to_running();
  // A cleanup called off ends the system's question too, unless another request waits for the
  // same start (routing's, the network order's): then the question stays theirs.
  bool left = false;
  const std::string answer = helper_->connect_unless(waiting, called_off, left);
  if (left) return MemoryTexts::tr("The cleanup was called off.").toStdString();
  return answer;
}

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
  return cleanup_status(helper_.get(), vh::Command::drop_caches, failure_);
}

int32_t ProcSystemMemory::flush_modified_page_list() {
  // Everything written reaches the disks; any user may ask for it.
  ::sync();
  return 0;
}

int32_t ProcSystemMemory::combine_pages() {
  return cleanup_status(helper_.get(), vh::Command::compact_memory, failure_);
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
  return std::make_unique<ProcMemoryProcess>(table_, pid, folder, helper_.get(), failure_);
}
