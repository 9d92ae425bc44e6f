#include "client/platform/linux/proc_system_memory.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QList>

#include <cerrno>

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

// One process of /proc, read through its folder.
class ProcMemoryProcess : public SystemMemory::Process {
 public:
  ProcMemoryProcess(ProcessTable& table, uint32_t pid, QString folder)
      : table_(table), pid_(pid), folder_(std::move(folder)) {}

  uint32_t image_path(std::wstring* path) override {
    const QString target = table_.image_path(pid_);
    if (target.isEmpty()) {
      // Another user's process without the right to look, or a kernel thread without image.
      return QFileInfo(folder_ + QStringLiteral("/exe")).exists() ? kAccessDenied : kGenericFailure;
    }
    *path = target.toStdWString();
    return 0;
  }
  uint32_t empty_working_set() override { return SystemMemory::kNotSupported; }
  std::optional<uint64_t> working_set_size() override {
    QFile statm(folder_ + QStringLiteral("/statm"));
    if (!statm.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> fields = statm.readAll().simplified().split(' ');
    bool ok = false;
    const uint64_t pages = fields.size() > 1 ? fields[1].toULongLong(&ok) : 0;
    if (!ok) return std::nullopt;
    return pages * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  }

 private:
  ProcessTable& table_;
  uint32_t pid_;
  QString folder_;
};

}  // namespace

ProcSystemMemory::ProcSystemMemory(std::string proc_root)
    : root_(std::move(proc_root)), table_(QString::fromStdString(root_)) {}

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

std::optional<std::vector<SystemMemory::ProcessEntry>> ProcSystemMemory::processes(
    uint32_t* error) {
  std::vector<::ProcessEntry> entries;
  int system_error = 0;
  const bool listed = table_.entries(entries, system_error);
  if (error) *error = static_cast<uint32_t>(system_error);
  if (!listed) return std::nullopt;
  std::vector<ProcessEntry> result;
  result.reserve(entries.size());
  for (const ::ProcessEntry& entry : entries) {
    result.push_back({entry.pid, entry.exe_name.toStdWString()});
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
  return std::make_unique<ProcMemoryProcess>(table_, pid, folder);
}
