#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The frame-capture and hardware-telemetry service the system monitor reads: a session, queries
// of listed values ("elements": a metric, a statistic and a device), the frames a tracked
// process presented, and the devices the service knows. Every call answers a status, kSuccess or
// another value; handles are 0 when there are none. Registration fills each element's place in
// the query's result buffer (offset and size); dynamic values are 8-byte doubles, a frame
// record's present mode a 32-bit integer at its element's offset.
class FrameTelemetry {
 public:
  using Session = std::uintptr_t;
  using Query = std::uintptr_t;
  using Status = std::uint32_t;

  static constexpr Status kSuccess = 0;
  static constexpr Status kFailure = 1;
  static constexpr Status kNotAvailable = 2;
  static constexpr Status kInvalidProcess = 3;
  static constexpr Status kNoData = 4;

  // Metrics.
  static constexpr std::uint32_t kCpuName = 5;
  static constexpr std::uint32_t kFramesPerSecond = 12;
  static constexpr std::uint32_t kPresentMode = 20;
  static constexpr std::uint32_t kGpuFrequency = 29;
  static constexpr std::uint32_t kGpuUtilization = 32;
  static constexpr std::uint32_t kCpuUtilization = 56;
  static constexpr std::uint32_t kCpuFrequency = 60;
  // Statistics.
  static constexpr std::uint32_t kNoStatistic = 0;
  static constexpr std::uint32_t kAverage = 1;
  // Devices: the per-process frame metrics, and the processor.
  static constexpr std::uint32_t kFrameDevice = 0;
  static constexpr std::uint32_t kCpuDevice = 65536;
  // Device types.
  static constexpr std::uint32_t kGraphicsAdapter = 1;
  // The length of a static text value, its terminating zero included.
  static constexpr std::size_t kStaticTextSize = 260;

  struct Element {
    std::uint32_t metric = 0;
    std::uint32_t statistic = 0;
    std::uint32_t device = 0;
    std::uint32_t array_index = 0;
    std::uint64_t data_offset = 0;
    std::uint64_t data_size = 0;
  };

  struct Device {
    std::uint32_t id = 0;
    std::uint32_t type = 0;
    QString name;
    std::uint32_t vendor = 0;
  };

  virtual ~FrameTelemetry() = default;

  virtual Status open_session(Session* session) = 0;
  virtual Status close_session(Session session) = 0;
  virtual Status set_flush_period(Session session, std::uint32_t milliseconds) = 0;
  virtual Status set_telemetry_period(Session session, std::uint32_t device,
                                      std::uint32_t milliseconds) = 0;
  virtual Status register_frame_query(Session session, Query* query, Element* elements,
                                      std::uint64_t count, std::uint32_t* record_size) = 0;
  // Up to `*count` frame records of the process, oldest first; `*count` becomes the number
  // written.
  virtual Status consume_frames(Query query, std::uint32_t pid, std::uint8_t* buffer,
                                std::uint32_t* count) = 0;
  virtual Status free_frame_query(Query query) = 0;
  // Values averaged over `window_ms`, ending `offset_ms` before now.
  virtual Status register_dynamic_query(Session session, Query* query, Element* elements,
                                        std::uint64_t count, double window_ms,
                                        double offset_ms) = 0;
  virtual Status poll_dynamic_query(Query query, std::uint32_t pid, std::uint8_t* buffer,
                                    std::uint32_t* swap_chains) = 0;
  virtual Status free_dynamic_query(Query query) = 0;
  // A text value (kStaticTextSize bytes, zero-terminated) of the element.
  virtual Status poll_static_query(Session session, const Element& element, std::uint32_t pid,
                                   char* buffer) = 0;
  virtual Status start_tracking(Session session, std::uint32_t pid) = 0;
  virtual Status stop_tracking(Session session, std::uint32_t pid) = 0;
  // The devices the service knows, in its order.
  virtual Status devices(Session session, std::vector<Device>* devices) = 0;
};

// The graphics adapters of the machine as the display system lists them: description, the
// locally unique id (high and low part) and the dedicated video memory.
class GraphicsAdapters {
 public:
  struct Adapter {
    QString description;
    std::int32_t luid_high = 0;
    std::uint32_t luid_low = 0;
    std::uint64_t dedicated_memory = 0;
  };
  virtual ~GraphicsAdapters() = default;
  // The adapters in the system's order; none with the failure's code in `error` when the list
  // cannot be had at all.
  virtual std::optional<std::vector<Adapter>> list(std::uint32_t* error) = 0;
};
