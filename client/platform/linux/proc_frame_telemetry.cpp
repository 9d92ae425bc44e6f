#include "client/platform/linux/proc_frame_telemetry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace {

QByteArray read_sys_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The cards of the display system ("card0", "card1"; not their connectors), by number.
std::vector<std::uint32_t> drm_card_numbers(const QString& sys) {
  static const QRegularExpression card(QStringLiteral("^card(\\d+)$"));
  std::vector<std::uint32_t> numbers;
  for (const QString& name : QDir(sys + "/class/drm").entryList(QDir::Dirs | QDir::System)) {
    const QRegularExpressionMatch match = card.match(name);
    if (match.hasMatch()) numbers.push_back(match.captured(1).toUInt());
  }
  std::sort(numbers.begin(), numbers.end());
  return numbers;
}

// "<driver> <vendor>:<device>", e.g. "amdgpu 1002:73bf".
QString drm_card_name(const QString& device_folder) {
  const QString driver = QFileInfo(device_folder + "/driver").symLinkTarget();
  const QString vendor = QString::fromLatin1(read_sys_file(device_folder + "/vendor")).trimmed();
  const QString device = QString::fromLatin1(read_sys_file(device_folder + "/device")).trimmed();
  QString name = driver.isEmpty() ? QStringLiteral("GPU") : QFileInfo(driver).fileName();
  if (!vendor.isEmpty()) {
    name += QLatin1Char(' ') + vendor.mid(vendor.startsWith("0x") ? 2 : 0) + QLatin1Char(':') +
            device.mid(device.startsWith("0x") ? 2 : 0);
  }
  return name;
}

void lay_out_values(FrameTelemetry::Element* elements, std::uint64_t count) {
  for (std::uint64_t i = 0; i < count; ++i) {
    elements[i].data_offset = 8 * i;
    elements[i].data_size = 8;
  }
}

}  // namespace

ProcFrameTelemetry::ProcFrameTelemetry(QString proc_root, QString sys_root)
    : proc_(std::move(proc_root)), sys_(std::move(sys_root)) {}

FrameTelemetry::Status ProcFrameTelemetry::open_session(Session* session) {
  *session = 1;
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::close_session(Session) { return kSuccess; }

FrameTelemetry::Status ProcFrameTelemetry::set_flush_period(Session, std::uint32_t) {
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::set_telemetry_period(Session, std::uint32_t,
                                                                std::uint32_t) {
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::register_frame_query(Session, Query* query,
                                                                Element* elements,
                                                                std::uint64_t count,
                                                                std::uint32_t* record_size) {
  lay_out_values(elements, count);
  *record_size = static_cast<std::uint32_t>(8 * count);
  std::lock_guard lock(mutex_);
  *query = next_++;
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::consume_frames(Query, std::uint32_t, std::uint8_t*,
                                                          std::uint32_t* count) {
  *count = 0;
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::free_frame_query(Query) { return kSuccess; }

FrameTelemetry::Status ProcFrameTelemetry::register_dynamic_query(Session, Query* query,
                                                                  Element* elements,
                                                                  std::uint64_t count, double,
                                                                  double) {
  lay_out_values(elements, count);
  std::lock_guard lock(mutex_);
  *query = next_++;
  queries_[*query].elements.assign(elements, elements + count);
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::poll_dynamic_query(Query query, std::uint32_t,
                                                              std::uint8_t* buffer,
                                                              std::uint32_t* swap_chains) {
  std::lock_guard lock(mutex_);
  const auto found = queries_.find(query);
  if (found == queries_.end()) return kFailure;
  for (const Element& element : found->second.elements) {
    const double value = value_of(element, found->second);
    std::memcpy(buffer + element.data_offset, &value, sizeof value);
  }
  *swap_chains = 1;
  return kSuccess;
}

double ProcFrameTelemetry::value_of(const Element& element, DynamicQuery& query) {
  switch (element.metric) {
    case kCpuUtilization: {
      const QList<QByteArray> lines = read_sys_file(proc_ + "/stat").split('\n');
      if (lines.isEmpty() || !lines.front().startsWith("cpu ")) return 0;
      const QList<QByteArray> fields = lines.front().simplified().split(' ');
      CpuTimes now;
      for (int i = 1; i < fields.size(); ++i) {
        const std::uint64_t ticks = fields[i].toULongLong();
        now.total += ticks;
        if (i != 4 && i != 5) now.busy += ticks;  // idle and iowait are not busy
      }
      const std::uint64_t total = now.total - std::min(now.total, query.last.total);
      const std::uint64_t busy = now.busy - std::min(now.busy, query.last.busy);
      query.last = now;
      return total == 0 ? 0 : 100.0 * static_cast<double>(busy) / static_cast<double>(total);
    }
    case kCpuFrequency: {
      double sum = 0;
      int count = 0;
      for (const QByteArray& line : read_sys_file(proc_ + "/cpuinfo").split('\n')) {
        if (!line.startsWith("cpu MHz")) continue;
        const int colon = line.indexOf(':');
        if (colon < 0) continue;
        sum += line.mid(colon + 1).trimmed().toDouble();
        ++count;
      }
      return count == 0 ? 0 : sum / count;
    }
    case kGpuUtilization:
      return read_sys_file(card_folder(element.device) + "/device/gpu_busy_percent").trimmed().toDouble();
    case kGpuFrequency:
      for (const QByteArray& line :
           read_sys_file(card_folder(element.device) + "/device/pp_dpm_sclk").split('\n')) {
        if (!line.contains('*')) continue;
        static const QRegularExpression mhz(QStringLiteral("(\\d+)\\s*[Mm][Hh]z"));
        const QRegularExpressionMatch match = mhz.match(QString::fromLatin1(line));
        if (match.hasMatch()) return match.captured(1).toDouble();
      }
      return 0;
    default:
      return 0;
  }
}

QString ProcFrameTelemetry::card_folder(std::uint32_t device) const {
  if (device == 0 || device == kCpuDevice) return {};
  return sys_ + QStringLiteral("/class/drm/card%1").arg(device - 1);
}

FrameTelemetry::Status ProcFrameTelemetry::free_dynamic_query(Query query) {
  std::lock_guard lock(mutex_);
  return queries_.erase(query) ? kSuccess : kFailure;
}

FrameTelemetry::Status ProcFrameTelemetry::poll_static_query(Session, const Element& element,
                                                             std::uint32_t, char* buffer) {
  if (element.metric != kCpuName) return kNotAvailable;
  QByteArray name = "UNKNOWN_CPU";
  for (const QByteArray& line : read_sys_file(proc_ + "/cpuinfo").split('\n')) {
    if (!line.startsWith("model name")) continue;
    const int colon = line.indexOf(':');
    if (colon >= 0) name = line.mid(colon + 1).trimmed();
    break;
  }
  const std::size_t length = std::min<std::size_t>(name.size(), kStaticTextSize - 1);
  std::memcpy(buffer, name.constData(), length);
  buffer[length] = 0;
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::start_tracking(Session, std::uint32_t pid) {
  return pid != 0 && QFileInfo::exists(proc_ + QStringLiteral("/%1").arg(pid)) ? kSuccess
                                                                               : kInvalidProcess;
}

FrameTelemetry::Status ProcFrameTelemetry::stop_tracking(Session, std::uint32_t) {
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::devices(Session, std::vector<Device>* devices) {
  devices->clear();
  devices->push_back({kCpuDevice, 2, QString(), 0});
  for (const std::uint32_t card : drm_card_numbers(sys_)) {
    const QString folder = sys_ + QStringLiteral("/class/drm/card%1/device").arg(card);
    const QString vendor = QString::fromLatin1(read_sys_file(folder + "/vendor")).trimmed();
    devices->push_back({card + 1, kGraphicsAdapter, drm_card_name(folder), vendor.toUInt(nullptr, 16)});
  }
  return kSuccess;
}

DrmGraphicsAdapters::DrmGraphicsAdapters(QString sys_root) : sys_(std::move(sys_root)) {}

std::optional<std::vector<GraphicsAdapters::Adapter>> DrmGraphicsAdapters::list(
    std::uint32_t* error) {
  if (error) *error = 0;
  std::vector<Adapter> adapters;
  for (const std::uint32_t card : drm_card_numbers(sys_)) {
    const QString folder = sys_ + QStringLiteral("/class/drm/card%1/device").arg(card);
    adapters.push_back({drm_card_name(folder), 0, card,
                        read_sys_file(folder + "/mem_info_vram_total").trimmed().toULongLong()});
  }
  return adapters;
}
