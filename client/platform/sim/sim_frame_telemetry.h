#pragma once

#include <QString>

#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "client/platform/frame_telemetry.h"

// The frame and telemetry service as a test sets it up: its answers (statuses), the processor's
// name, the devices, telemetry values per metric, and per process the pending frames (their
// present modes) and frame rate. Every element takes 8 bytes in its buffer, in the listed order.
// Records the calls that change the service's state ("open", "track 7", "untrack 7", "free
// dynamic", ...). Any thread.
class SimFrameTelemetry : public FrameTelemetry {
 public:
  // --- set up by the test ------------------------------------------------------------------
  Status open_status = kSuccess;
  Status flush_status = kSuccess;
  Status period_status = kSuccess;
  Status frame_query_status = kSuccess;
  // Registration answers of dynamic queries by their first element's metric.
  std::map<std::uint32_t, Status> dynamic_query_status;
  Status cpu_name_status = kSuccess;
  std::string cpu_name = "Sim CPU 3000";
  Status devices_status = kSuccess;
  std::vector<Device> device_list;
  std::map<std::uint32_t, Status> tracking_status;  // by process
  Status consume_status = kSuccess;
  Status fps_poll_status = kSuccess;
  Status telemetry_poll_status = kSuccess;

  void set_value(std::uint32_t metric, double value) {
    std::lock_guard lock(mutex_);
    values_[metric] = value;
  }
  void set_fps(std::uint32_t pid, double fps) {
    std::lock_guard lock(mutex_);
    fps_[pid] = fps;
  }
  void add_frames(std::uint32_t pid, const std::vector<std::int32_t>& present_modes) {
    std::lock_guard lock(mutex_);
    for (const std::int32_t mode : present_modes) frames_[pid].push_back(mode);
  }
  std::size_t pending_frames(std::uint32_t pid) const {
    std::lock_guard lock(mutex_);
    const auto found = frames_.find(pid);
    return found == frames_.end() ? 0 : found->second.size();
  }
  // The counts each consume call answered, in order.
  std::vector<std::uint32_t> consumed() const {
    std::lock_guard lock(mutex_);
    return consumed_;
  }
  std::vector<std::string> calls() const {
    std::lock_guard lock(mutex_);
    return calls_;
  }
  std::set<std::uint32_t> tracked() const {
    std::lock_guard lock(mutex_);
    return tracked_;
  }
  int telemetry_polls() const {
    std::lock_guard lock(mutex_);
    return telemetry_polls_;
  }

  // --- FrameTelemetry -------------------------------------------------------------------------
  Status open_session(Session* session) override {
    std::lock_guard lock(mutex_);
    calls_.push_back("open");
    if (open_status != kSuccess) return open_status;
    *session = 1;
    return kSuccess;
  }
  Status close_session(Session) override { return record("close"); }
  Status set_flush_period(Session, std::uint32_t milliseconds) override {
    std::lock_guard lock(mutex_);
    calls_.push_back("flush " + std::to_string(milliseconds));
    return flush_status;
  }
  Status set_telemetry_period(Session, std::uint32_t device, std::uint32_t milliseconds) override {
    std::lock_guard lock(mutex_);
    calls_.push_back("period " + std::to_string(device) + " " + std::to_string(milliseconds));
    return period_status;
  }
  Status register_frame_query(Session, Query* query, Element* elements, std::uint64_t count,
                              std::uint32_t* record_size) override {
    std::lock_guard lock(mutex_);
    calls_.push_back("register frames");
    if (frame_query_status != kSuccess) return frame_query_status;
    lay_out(elements, count);
    *record_size = static_cast<std::uint32_t>(8 * count);
    frame_layout_.assign(elements, elements + count);
    *query = kFrameQuery;
    return kSuccess;
  }
  Status consume_frames(Query, std::uint32_t pid, std::uint8_t* buffer,
                        std::uint32_t* count) override {
    std::lock_guard lock(mutex_);
    if (consume_status != kSuccess) {
      *count = 0;
      return consume_status;
    }
    std::deque<std::int32_t>& pending = frames_[pid];
    const std::uint32_t record = static_cast<std::uint32_t>(8 * frame_layout_.size());
    std::uint32_t written = 0;
    while (written < *count && !pending.empty()) {
      for (const Element& e : frame_layout_) {
        if (e.metric == kPresentMode) {
          std::memcpy(buffer + written * record + e.data_offset, &pending.front(), 4);
        }
      }
      pending.pop_front();
      ++written;
    }
    *count = written;
    consumed_.push_back(written);
    return kSuccess;
  }
  Status free_frame_query(Query) override { return record("free frames"); }
  Status register_dynamic_query(Session, Query* query, Element* elements, std::uint64_t count,
                                double window_ms, double offset_ms) override {
    std::lock_guard lock(mutex_);
    const std::uint32_t first = count > 0 ? elements[0].metric : 0;
    calls_.push_back("register dynamic " + std::to_string(first) + " " +
                     std::to_string(static_cast<int>(window_ms)) + " " +
                     std::to_string(static_cast<int>(offset_ms)));
    const auto status = dynamic_query_status.find(first);
    if (status != dynamic_query_status.end() && status->second != kSuccess) return status->second;
    lay_out(elements, count);
    const Query handle = next_query_++;
    layouts_[handle].assign(elements, elements + count);
    *query = handle;
    return kSuccess;
  }
  Status poll_dynamic_query(Query query, std::uint32_t pid, std::uint8_t* buffer,
                            std::uint32_t* swap_chains) override {
    std::lock_guard lock(mutex_);
    const auto layout = layouts_.find(query);
    if (layout == layouts_.end()) return kFailure;
    const bool frames = !layout->second.empty() && layout->second[0].metric == kFramesPerSecond;
    if (!frames) ++telemetry_polls_;
    const Status status = frames ? fps_poll_status : telemetry_poll_status;
    if (status != kSuccess) return status;
    for (const Element& e : layout->second) {
      const double value = e.metric == kFramesPerSecond ? fps_[pid] : values_[e.metric];
      std::memcpy(buffer + e.data_offset, &value, 8);
    }
    *swap_chains = 1;
    return kSuccess;
  }
  Status free_dynamic_query(Query query) override {
    std::lock_guard lock(mutex_);
    const auto layout = layouts_.find(query);
    const bool frames = layout != layouts_.end() && !layout->second.empty() &&
                        layout->second[0].metric == kFramesPerSecond;
    calls_.push_back(frames ? "free fps" : "free telemetry");
    layouts_.erase(query);
    return kSuccess;
  }
  Status poll_static_query(Session, const Element& element, std::uint32_t,
                           char* buffer) override {
    std::lock_guard lock(mutex_);
    if (element.metric != kCpuName) return kFailure;
    std::memset(buffer, 0, kStaticTextSize);
    if (cpu_name_status != kSuccess) return cpu_name_status;
    std::strncpy(buffer, cpu_name.c_str(), kStaticTextSize - 1);
    return kSuccess;
  }
  Status start_tracking(Session, std::uint32_t pid) override {
    std::lock_guard lock(mutex_);
    calls_.push_back("track " + std::to_string(pid));
    const auto status = tracking_status.find(pid);
    if (status != tracking_status.end() && status->second != kSuccess) return status->second;
    tracked_.insert(pid);
    return kSuccess;
  }
  Status stop_tracking(Session, std::uint32_t pid) override {
    std::lock_guard lock(mutex_);
    calls_.push_back("untrack " + std::to_string(pid));
    tracked_.erase(pid);
    return kSuccess;
  }
  Status devices(Session, std::vector<Device>* devices) override {
    std::lock_guard lock(mutex_);
    if (devices_status != kSuccess) return devices_status;
    *devices = device_list;
    return kSuccess;
  }

 private:
  static constexpr Query kFrameQuery = 1;

  Status record(const char* call) {
    std::lock_guard lock(mutex_);
    calls_.push_back(call);
    return kSuccess;
  }
  static void lay_out(Element* elements, std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) {
      elements[i].data_offset = 8 * i;
      elements[i].data_size = 8;
    }
  }

  mutable std::mutex mutex_;
  std::map<std::uint32_t, double> values_;
  std::map<std::uint32_t, double> fps_;
  std::map<std::uint32_t, std::deque<std::int32_t>> frames_;
  std::vector<Element> frame_layout_;
  std::map<Query, std::vector<Element>> layouts_;
  Query next_query_ = 10;
  std::vector<std::uint32_t> consumed_;
  std::vector<std::string> calls_;
  std::set<std::uint32_t> tracked_;
  int telemetry_polls_ = 0;
};

// The display system's adapter list as the test sets it.
class SimGraphicsAdapters : public GraphicsAdapters {
 public:
  std::optional<std::vector<Adapter>> list(std::uint32_t* error) override {
    std::lock_guard lock(mutex_);
    if (error) *error = list_error;
    if (list_error != 0) return std::nullopt;
    return adapters;
  }
  std::uint32_t list_error = 0;
  std::vector<Adapter> adapters;

 private:
  std::mutex mutex_;
};
