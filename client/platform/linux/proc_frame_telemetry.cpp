/*
 * Answers telemetry queries from performance counters, /sys and the hardware information, with one
 * value per requested element. Registering a dynamic query lays out the caller's elements, opens a
 * counter query and takes a first sample; each poll then samples again and writes the values at
 * the offsets laid out before. The query table and the handle count are shared and guarded by one
 * mutex. Device id 0 names no card and card N has the id N + 1, a shift that must stay the same
 * wherever ids are made or read.
 */
#include "client/platform/linux/proc_frame_telemetry.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "client/platform/hardware_info.h"
#include "tools/helper/amdgpu_controls.h"

namespace {

QByteArray read_sys_file(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

// The cards of the display system ("card0", "card1"; not their connectors), by number.
std::vector<unsigned> drm_card_numbers(const QString& sys) {
  return velquor_helper::drm_card_numbers(sys.toStdString());
}

// "<driver> <vendor>:<device>", e.g. "amdgpu 1002:73bf".
QString drm_card_name(const QString& device_folder) {
  return QString::fromStdString(velquor_helper::drm_card_name(device_folder.toStdString()));
}

// Each value is one 8-byte double, packed in the order of the elements: three elements lie at 0, 8
// and 16, and the record takes 24 bytes.
void lay_out_values(FrameTelemetry::Element* elements, std::uint64_t count) {
  for (std::uint64_t i = 0; i < count; ++i) {
    elements[i].data_offset = 8 * i;
    elements[i].data_size = 8;
  }
}

}  // namespace

ProcFrameTelemetry::ProcFrameTelemetry(std::shared_ptr<PerformanceCounters> counters,
                                       HardwareInfo& hardware, QString proc_root,
                                       QString sys_root)
    : counters_(std::move(counters)),
      hardware_(hardware),
      proc_(std::move(proc_root)),
      sys_(std::move(sys_root)) {}

ProcFrameTelemetry::~ProcFrameTelemetry() {
  // Queries the caller never freed still hold counter queries, which would otherwise stay open in
  // the shared counters object.
  for (const auto& [handle, query] : queries_) {
    if (query.counters) counters_->close_query(query.counters);
  }
}

// There is a single session without state of its own, so its number is fixed and the other methods
// ignore it.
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

// Hands out a layout and a handle, but stores nothing: no frame ever arrives for it, so consuming
// yields zero records and freeing has nothing to release.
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

// Succeeds even when the counters are missing or refuse: such values then read as 0. The window
// and offset are ignored, since a load covers the time between two polls.
FrameTelemetry::Status ProcFrameTelemetry::register_dynamic_query(Session, Query* query,
                                                                  Element* elements,
                                                                  std::uint64_t count, double,
                                                                  double) {
  lay_out_values(elements, count);
  DynamicQuery added;
  // A copy with the offsets already filled in, so polling does not depend on the caller's array
  // staying alive.
  added.elements.assign(elements, elements + count);
  if (counters_ && counters_->open_query(&added.counters) == PerformanceCounters::kSuccess) {
    const auto add = [&](const wchar_t* path, PerformanceCounters::Counter* counter) {
      // A refused counter is reset to 0, the mark for "none" that counter_value() checks.
      if (counters_->add_english_counter(added.counters, path, counter) != 0) *counter = 0;
    };
    for (const Element& element : added.elements) {
      // One counter serves all elements of the same metric. For graphics load it covers every
      // engine, and the card is picked out by name when polled.
      if (element.metric == kCpuUtilization && !added.busy) {
        add(L"\\Processor(_Total)\\% Processor Time", &added.busy);
      } else if (element.metric == kCpuFrequency && !added.frequency) {
        add(L"\\Processor Information(_Total)\\Processor Frequency", &added.frequency);
      } else if (element.metric == kGpuUtilization && !added.engines) {
        add(L"\\GPU Engine(*)\\Utilization Percentage", &added.engines);
      }
    }
    // The first sample, so that the first poll has a load since now.
    counters_->collect_query_data(added.counters);
  } else {
    added.counters = 0;
  }
  // Taken only here, after the counter query is set up; nobody else can know the new query before
  // its handle is returned.
  std::lock_guard lock(mutex_);
  *query = next_++;
  queries_[*query] = std::move(added);
  return kSuccess;
}

// The buffer must have room for 8 bytes per registered element. The process id is ignored, as none
// of these values belongs to a process.
FrameTelemetry::Status ProcFrameTelemetry::poll_dynamic_query(Query query, std::uint32_t,
                                                              std::uint8_t* buffer,
                                                              std::uint32_t* swap_chains) {
  std::lock_guard lock(mutex_);
  const auto found = queries_.find(query);
  if (found == queries_.end()) return kFailure;
  // One sample for the whole query, before any value is read, so that all counter values in a
  // record belong to the same moment.
  if (found->second.counters) counters_->collect_query_data(found->second.counters);
  for (const Element& element : found->second.elements) {
    const double value = value_of(element, found->second);
    // Copied bytewise because the caller's byte buffer need not be aligned for a double.
    std::memcpy(buffer + element.data_offset, &value, sizeof value);
  }
  *swap_chains = 1;
  // One swap chain is reported so that the caller finds one record, though no frames are seen.
  return kSuccess;
}

// Finds the first instance whose name contains `instance` and returns its value. No counter, no
// data yet and no match all give 0, so a caller cannot tell them from a true zero.
double ProcFrameTelemetry::counter_value(PerformanceCounters::Counter counter,
                                         const std::wstring& instance) {
  if (!counter) return 0;
  std::vector<PerformanceCounters::Item> items;
  constexpr std::uint32_t kFormat =
      PerformanceCounters::kFormatDouble | PerformanceCounters::kFormatNoCap100;
  if (counters_->formatted_counter_array(counter, kFormat, &items) != 0) return 0;
  for (const PerformanceCounters::Item& item : items) {
    if (item.name.find(instance) == std::wstring::npos) continue;
    double value = 0;
    // The item carries the double as raw bits, as the requested format asks for; a plain
    // conversion would give a wrong number.
    std::memcpy(&value, &item.value, sizeof value);
    return value;
  }
  return 0;
}

double ProcFrameTelemetry::value_of(const Element& element, const DynamicQuery& query) {
  switch (element.metric) {
    case kCpuUtilization:
      return counter_value(query.busy, L"_Total");
    case kCpuFrequency:
      return counter_value(query.frequency, L"_Total");
    case kGpuUtilization: {
      if (element.device == 0 || element.device == kCpuDevice) return 0;
      // The card's engines carry its number as the low part of their adapter id.
      wchar_t luid[40];
      // Device 2 is card 1 and gives "luid_0x00000000_0x00000001_". This must match the instance
      // names that gpu_engines() in the /proc counters builds, digit for digit.
      std::swprintf(luid, 40, L"luid_0x00000000_0x%08x_", element.device - 1);
      return counter_value(query.engines, luid);
    }
    case kGpuFrequency:
      for (const QByteArray& line :
           read_sys_file(card_folder(element.device) + "/device/pp_dpm_sclk").split('\n')) {
        // The file lists every clock step and stars the current one: from "1: 800Mhz *" the result
        // is 800.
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

// Device 1 is card0. Ids without a card are turned away first, since 0 - 1 would wrap around to a
// huge number.
QString ProcFrameTelemetry::card_folder(std::uint32_t device) const {
  if (device == 0 || device == kCpuDevice) return {};
  return sys_ + QStringLiteral("/class/drm/card%1").arg(device - 1);
}

// The counter query is closed before the entry goes, because the entry holds its only handle. A
// second call for the same query fails.
FrameTelemetry::Status ProcFrameTelemetry::free_dynamic_query(Query query) {
  std::lock_guard lock(mutex_);
  const auto found = queries_.find(query);
  if (found == queries_.end()) return kFailure;
  // Zero marks a query that was registered without counters.
  if (found->second.counters) counters_->close_query(found->second.counters);
  queries_.erase(found);
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::poll_static_query(Session, const Element& element,
                                                             std::uint32_t, char* buffer) {
  // The processor's name is the one fixed text offered here.
  if (element.metric != kCpuName) return kNotAvailable;
  QByteArray name = hardware_.cpu_name().trimmed().toUtf8();
  if (name.isEmpty()) name = "UNKNOWN_CPU";
  // The buffer must hold kStaticTextSize bytes; a longer name is cut so that the closing null
  // still fits.
  const std::size_t length = std::min<std::size_t>(name.size(), kStaticTextSize - 1);
  std::memcpy(buffer, name.constData(), length);
  buffer[length] = 0;
  return kSuccess;
}

// Tracking starts nothing; it only checks that the process has a folder under the /proc root. Zero
// is refused before the look-up.
FrameTelemetry::Status ProcFrameTelemetry::start_tracking(Session, std::uint32_t pid) {
  return pid != 0 && QFileInfo::exists(proc_ + QStringLiteral("/%1").arg(pid)) ? kSuccess
                                                                               : kInvalidProcess;
}

FrameTelemetry::Status ProcFrameTelemetry::stop_tracking(Session, std::uint32_t) {
  return kSuccess;
}

FrameTelemetry::Status ProcFrameTelemetry::devices(Session, std::vector<Device>* devices) {
  devices->clear();
  // The processor comes first, also on a computer without any card.
  devices->push_back({kCpuDevice, 2, QString(), 0});
  for (const unsigned card : drm_card_numbers(sys_)) {
    const QString folder = sys_ + QStringLiteral("/class/drm/card%1/device").arg(card);
    const QString vendor = QString::fromLatin1(read_sys_file(folder + "/vendor")).trimmed();
    // The vendor file holds hexadecimal text: "0x1002" becomes 4098, and a missing or unreadable
    // file becomes 0.
    devices->push_back({card + 1, kGraphicsAdapter, drm_card_name(folder), vendor.toUInt(nullptr, 16)});
  }
  return kSuccess;
}

DrmGraphicsAdapters::DrmGraphicsAdapters(QString sys_root) : sys_(std::move(sys_root)) {}

// Never fails: without cards the list is empty and the error is 0.
std::optional<std::vector<GraphicsAdapters::Adapter>> DrmGraphicsAdapters::list(
    std::uint32_t* error) {
  if (error) *error = 0;
  std::vector<Adapter> adapters;
  for (const unsigned card : drm_card_numbers(sys_)) {
    const QString folder = sys_ + QStringLiteral("/class/drm/card%1/device").arg(card);
    // The id here is the bare card number, without the + 1 of the telemetry devices. A driver that
    // does not report its memory gives 0.
    adapters.push_back({drm_card_name(folder), 0, card,
                        read_sys_file(folder + "/mem_info_vram_total").trimmed().toULongLong()});
  }
  return adapters;
}
