#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "client/platform/frame_telemetry.h"
#include "client/platform/performance_counters.h"

class HardwareInfo;

// The telemetry this system offers without a frame-capture service:
//   processor name      the hardware's processor name ("UNKNOWN_CPU" when it has none)
//   processor load      "\Processor(_Total)\% Processor Time" of the performance counters,
//                       since the query's previous poll
//   processor clock     "\Processor Information(_Total)\Processor Frequency"
//   graphics devices    /sys/class/drm/cardN (ids N + 1), named by driver and PCI ids
//   graphics load       the card's "\GPU Engine(*)\Utilization Percentage" instance
//   graphics clock      the current step ("*") of cardN/device/pp_dpm_sclk where reported
// Frames are not captured here: a tracked process (one that exists) presents none, so its frame
// rate is never known. The roots are the test's to move.
class ProcFrameTelemetry : public FrameTelemetry {
 public:
  ProcFrameTelemetry(std::shared_ptr<PerformanceCounters> counters, HardwareInfo& hardware,
                     QString proc_root = "/proc", QString sys_root = "/sys");
  ~ProcFrameTelemetry() override;

  Status open_session(Session* session) override;
  Status close_session(Session session) override;
  Status set_flush_period(Session session, std::uint32_t milliseconds) override;
  Status set_telemetry_period(Session session, std::uint32_t device,
                              std::uint32_t milliseconds) override;
  Status register_frame_query(Session session, Query* query, Element* elements,
                              std::uint64_t count, std::uint32_t* record_size) override;
  Status consume_frames(Query query, std::uint32_t pid, std::uint8_t* buffer,
                        std::uint32_t* count) override;
  Status free_frame_query(Query query) override;
  Status register_dynamic_query(Session session, Query* query, Element* elements,
                                std::uint64_t count, double window_ms, double offset_ms) override;
  Status poll_dynamic_query(Query query, std::uint32_t pid, std::uint8_t* buffer,
                            std::uint32_t* swap_chains) override;
  Status free_dynamic_query(Query query) override;
  Status poll_static_query(Session session, const Element& element, std::uint32_t pid,
                           char* buffer) override;
  Status start_tracking(Session session, std::uint32_t pid) override;
  Status stop_tracking(Session session, std::uint32_t pid) override;
  Status devices(Session session, std::vector<Device>* devices) override;

 private:
  struct DynamicQuery {
    std::vector<Element> elements;
    PerformanceCounters::Query counters = 0;
    PerformanceCounters::Counter busy = 0;
    PerformanceCounters::Counter frequency = 0;
    PerformanceCounters::Counter engines = 0;
  };

  double value_of(const Element& element, const DynamicQuery& query);
  double counter_value(PerformanceCounters::Counter counter, const std::wstring& instance);
  QString card_folder(std::uint32_t device) const;

  const std::shared_ptr<PerformanceCounters> counters_;
  HardwareInfo& hardware_;
  const QString proc_;
  const QString sys_;
  std::mutex mutex_;
  std::map<Query, DynamicQuery> queries_;
  Query next_ = 1;
};

// The graphics cards of /sys/class/drm: described as ProcFrameTelemetry names its devices, the
// card number as the low part of the id, the card's video memory where the driver reports it.
class DrmGraphicsAdapters : public GraphicsAdapters {
 public:
  explicit DrmGraphicsAdapters(QString sys_root = "/sys");
  std::optional<std::vector<Adapter>> list(std::uint32_t* error) override;

 private:
  const QString sys_;
};
