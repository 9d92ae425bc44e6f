/*
 * Samples memory, CPU, GPU and frame figures on a background thread and publishes them as change
 * signals. The constructor checks the prerequisites, opens a telemetry session, names the hardware
 * and connects the overlay; if a required step fails, the monitor is marked unavailable and
 * start() does nothing. Calls of start() and stop() are counted, and the first and last of them
 * switch monitorLoop on and off through running_, under mutex_. The loop holds the telemetry query
 * and the GPU counters while it runs and hands its numeric readings over in atomics. The free
 * functions at the end log diagnostics and build the GPU filter.
 */
#include "client/monitor/sys_mon_controller.h"

#include <QMetaObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "client/common/job_waits.h"
#include "client/log/log.h"
#include "client/overlay/game_overlay.h"
#include "client/platform/config_hive.h"
#include "client/platform/memory_modules.h"
#include "client/platform/service_manager.h"
#include "client/platform/system_management.h"
#include "client/platform/system_memory.h"
#include "client/settings/setting.h"
#include "client/tweaks/perf_counter_query.h"

namespace {

using Element = FrameTelemetry::Element;

constexpr std::uint32_t kFrameBatch = 32;
constexpr double kWindowMs = 1000.0;
constexpr double kOffsetMs = 32.0;
constexpr auto kCycleWait = std::chrono::milliseconds(250);
constexpr int kLuidMissesBeforeDrop = 3;

// The telemetry fills data_size in when a query is registered, so the sum is right only after a
// successful registration: four elements of 8 bytes make a 32-byte buffer.
std::uint64_t buffer_size(const std::vector<Element>& elements) {
  std::uint64_t size = 0;
  for (const Element& e : elements) size += e.data_size;
  return size;
}

// Copies with memcpy because the offset need not be aligned for a double. A value that would reach
// past the end reads as 0: in a buffer of 32 bytes, offset 24 is the last that works, since 24 + 8
// = 32.
double read_double(const std::vector<std::uint8_t>& buffer, const Element& element) {
  double value = 0;
  if (element.data_offset + sizeof value <= buffer.size()) {
    std::memcpy(&value, buffer.data() + element.data_offset, sizeof value);
  }
  return value;
}

// ASCII letters only: the adapter filter is ASCII, and other bytes of UTF-8 stay as they are.
std::string lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

// The utilisation of every GPU engine through the monitor's performance-counter query.
class QueryGpuEngines : public GpuEngineCounters {
 public:
  explicit QueryGpuEngines(PerfCounterQuery& query) : query_(query) {}
  bool add() override {
    counter_ = query_.add_counter("\\GPU Engine(*)\\Utilization Percentage");
    return counter_ != 0;
  }
  std::vector<std::pair<std::string, double>> values() override {
    std::vector<std::pair<std::string, double>> out;
    for (const CounterValue& value :
         query_.get_formatted_values(counter_, PerfCounterQuery::kDoubleNoCap100)) {
      out.emplace_back(value.name, value.as_double());
    }
    return out;
  }
  void remove() override {
    query_.remove_counter(counter_);
    counter_ = 0;
  }

 private:
  // Refers to the query that perfQuery_ owns, so this object must go first. It does: monitorLoop
  // resets gpuCounters_ before it ends, and the destructor joins that thread.
  PerfCounterQuery& query_;
  PerfCounterQuery::Counter counter_ = 0;
};

}  // namespace

SysMonController::SysMonController(Environment environment, QObject* parent)
    : QObject(parent), env_(std::move(environment)) {
  if (env_.performance_counters) {
    perfQuery_ = std::make_unique<PerfCounterQuery>(env_.performance_counters);
  }
  construct();
}

void SysMonController::makeUnavailable() {
  available_ = false;
  emit availableChanged(false);
}

// Leaves at the first check the monitor cannot do without. Whatever was opened by then stays in
// its member for the destructor to release. Missing uiAccess or a refused polling period costs
// only a warning.
void SysMonController::construct() {
  if (!env_.token) {
    // A system without access tokens has none of what they grant, nor their rules.
    if (log_exists()) {
      log_info(
          "[SystemMonitor] This system grants programs no right of their own to draw over "
          "full-screen games: none is checked");
    }
  } else {
    if (log_exists()) {
      log_runasadmin_flag(env_.hive, env_.executable_path);
      log_secure_location(env_.executable_path, env_.environment_variable);
    }
    const bool ui_access = query_ui_access(env_.token);
    if (ui_access != fseSupported_) {
      fseSupported_ = ui_access;
      emit fseSupportedChanged(fseSupported_);
    }
    if (!fseSupported_) {
      log_warning("[SystemMonitor] uiAccess not granted, overlay won't work in FSE mode");
    }
  }
  if (env_.counters_disabled && env_.counters_disabled()) {
    log_warning("[SystemMonitor] Not available, because performance counters are disabled");
    makeUnavailable();
    return;
  }
  // Comes before open_session so that an installed but stopped service is asked to start first.
  // Its failures are only logged: the status of open_session decides whether the monitor is
  // available.
  if (env_.services) ensure_presentmon_service_running(env_.services);
  FrameTelemetry* telemetry = env_.telemetry;
  const FrameTelemetry::Status opened =
      telemetry ? telemetry->open_session(&session_) : FrameTelemetry::kNotAvailable;
  if (opened != FrameTelemetry::kSuccess) {
    session_ = 0;
    log_warning_format(make_log_format("[SystemMonitor] Not available: status=%1%") % opened);
    makeUnavailable();
    return;
  }
  if (const auto status = telemetry->set_flush_period(session_, 20); status != 0) {
    log_warning_format(
        make_log_format("[SystemMonitor] Could not set ETW flush period: status=%1%") % status);
  }
  if (const auto status = telemetry->set_telemetry_period(session_, 0, 250); status != 0) {
    log_warning_format(
        make_log_format("[SystemMonitor] Could not set telemetry polling period: status=%1%") %
        status);
  }
  const QString cpu = queryCpuName();
  if (cpu.isEmpty()) {
    log_warning(
        "[SystemMonitor] Not available, because of empty cpu name (performance counters "
        "unavailable?)");
    makeUnavailable();
    return;
  }
  if (cpu != cpuName_) {
    cpuName_ = cpu;
    emit cpuNameChanged(cpuName_);
  }
  QString gpu;
  // The device is chosen first because make_gpu_luid_filter compares its name with the adapter
  // descriptions. An empty name leaves gpuName_ as it is and the filter empty.
  gpuDeviceId_ = chooseGpuDevice(gpu);
  gpuLuidFilter_ = make_gpu_luid_filter(env_.adapters, gpu);
  if (!gpu.isEmpty() && gpu != gpuName_) {
    gpuName_ = gpu;
    emit gpuNameChanged(gpuName_);
  }

  frameElements_ = {
      {FrameTelemetry::kPresentMode, FrameTelemetry::kNoStatistic, FrameTelemetry::kFrameDevice}};
  if (const auto status = telemetry->register_frame_query(
          session_, &frameQuery_, frameElements_.data(), frameElements_.size(), &frameRecordSize_);
      status != 0) {
    frameQuery_ = 0;
    log_warning_format(make_log_format("[SystemMonitor] Register frame query failed: status=%1%") %
                       status);
    makeUnavailable();
    return;
  }
  frameBuffer_.assign(static_cast<std::size_t>(kFrameBatch) * frameRecordSize_, 0);

  fpsElements_ = {
      {FrameTelemetry::kFramesPerSecond, FrameTelemetry::kAverage, FrameTelemetry::kFrameDevice}};
  if (const auto status = telemetry->register_dynamic_query(
          session_, &fpsQuery_, fpsElements_.data(), fpsElements_.size(), kWindowMs, kOffsetMs);
      status != 0) {
    fpsQuery_ = 0;
    log_warning_format(
        make_log_format("[SystemMonitor] Register dynamic query failed: status=%1%") % status);
    makeUnavailable();
    return;
  }
  fpsBuffer_.assign(buffer_size(fpsElements_), 0);

  // Only described here: monitorLoop registers this query at its start and frees it at its end.
  // The two GPU elements need gpuDeviceId_, so the list comes after chooseGpuDevice.
  telemetryElements_ = {
      {FrameTelemetry::kCpuUtilization, FrameTelemetry::kAverage, FrameTelemetry::kCpuDevice},
      {FrameTelemetry::kCpuFrequency, FrameTelemetry::kAverage, FrameTelemetry::kCpuDevice},
      {FrameTelemetry::kGpuUtilization, FrameTelemetry::kAverage, gpuDeviceId_},
      {FrameTelemetry::kGpuFrequency, FrameTelemetry::kAverage, gpuDeviceId_},
  };
  connectOverlay();
}

void SysMonController::connectOverlay() {
  GameOverlay* overlay = env_.overlay;
  if (!overlay) return;
  connect(overlay, &GameOverlay::show, this, [this] {
    overlayVisible_ = true;
    if (enabled()) emit showOverlay();
  });
  connect(overlay, &GameOverlay::hide, this, [this] {
    overlayVisible_ = false;
    emit hideOverlay();
  });
  // Emits only on a change. The members it serves are plain ints, so it belongs to the
  // controller's own thread; the loop uses publish() with atomics instead.
  const auto relay = [this](int& member, int value, void (SysMonController::*signal)(int)) {
    if (member == value) return;
    member = value;
    emit(this->*signal)(value);
  };
  connect(overlay, &GameOverlay::appPingChanged, this,
          [this, relay](int v) { relay(overlayPing_, v, &SysMonController::overlayPingChanged); });
  connect(overlay, &GameOverlay::screenXChanged, this, [this, relay](int v) {
    relay(overlayScreenX_, v, &SysMonController::overlayScreenXChanged);
  });
  connect(overlay, &GameOverlay::screenYChanged, this, [this, relay](int v) {
    relay(overlayScreenY_, v, &SysMonController::overlayScreenYChanged);
  });
  connect(overlay, &GameOverlay::screenWidthChanged, this, [this, relay](int v) {
    relay(overlayScreenWidth_, v, &SysMonController::overlayScreenWidthChanged);
  });
  connect(overlay, &GameOverlay::appPidChanged, this,
          [this](quint32 pid) { trackedPid_.exchange(pid); });
  // The overlay is the receiver: the monitor thread's signal reaches it on the GUI thread.
  connect(this, &SysMonController::presentModeChanged, overlay, &GameOverlay::raiseOverlayWindow);

  // The overlay may have been shown and placed before these connections existed, so its present
  // state is read once by hand.
  trackedPid_ = overlay->appPid();
  overlayVisible_ = overlay->isVisible();
  relay(overlayScreenX_, overlay->screenX(), &SysMonController::overlayScreenXChanged);
  relay(overlayScreenY_, overlay->screenY(), &SysMonController::overlayScreenYChanged);
  relay(overlayScreenWidth_, overlay->screenWidth(), &SysMonController::overlayScreenWidthChanged);
}

// The loop uses the session and the queries, so it is joined before they are freed, and the
// session goes last because the queries were registered in it. A handle of 0 was never acquired or
// is already released.
SysMonController::~SysMonController() {
  stopMonitor(true);
  if (thread_) join_thread(*thread_);
  FrameTelemetry* telemetry = env_.telemetry;
  if (!telemetry) return;
  if (frameQuery_) telemetry->free_frame_query(frameQuery_);
  if (fpsQuery_) telemetry->free_dynamic_query(fpsQuery_);
  if (telemetryQuery_) telemetry->free_dynamic_query(telemetryQuery_);
  if (session_) telemetry->close_session(session_);
}

bool SysMonController::enabled() const { return env_.enabled && env_.enabled->value(); }

QString SysMonController::ramName() const {
  std::lock_guard lock(ramNameMutex_);
  return ramName_;
}

QString SysMonController::ramNameUnavailableReason() const {
  std::lock_guard lock(ramNameMutex_);
  return ramNameUnavailableReason_;
}

// The first start launches or revives the loop; later ones only raise the count. Calls made while
// the monitor is unavailable or disabled are not counted.
void SysMonController::start() {
  if (!available_) return;
  if (!enabled()) {
    log_debug("[SystemMonitor] Won't be started because it's disabled");
    return;
  }
  if (startCount_ == 0) {
    bool goesOn = false;
    {
      // running_ and loopLeft_ change under the same lock as the loop's decision to leave. Either
      // the loop finds running_ true again and carries on, or it has set loopLeft_ and a new
      // thread is needed; a stop() followed at once by start() cannot fall between the two.
      std::lock_guard lock(mutex_);
      running_ = true;
      // A loop told to stop that has not left yet goes on.
      goesOn = thread_ && !loopLeft_;
      if (!goesOn) loopLeft_ = false;
    }
    if (!goesOn) {
      // The old thread has left its loop but may still be freeing its query and counters, members
      // the new thread fills again, so it has to finish first.
      if (thread_) join_thread(*thread_);
      thread_.emplace([this] { monitorLoop(); });
    }
    log_debug("[SystemMonitor] started");
  }
  ++startCount_;
}

void SysMonController::stop() { stopMonitor(false); }

// With force the count drops to 0 at once; otherwise only the last stop goes further: after two
// starts, the first stop leaves 1 and returns. Surplus stops find the count at 0 and do nothing.
void SysMonController::stopMonitor(bool force) {
  if (startCount_ <= 0) return;
  if (force) {
    startCount_ = 0;
  } else if (--startCount_ > 0) {
    return;
  }
  {
    // Changed under the mutex, so that the loop cannot test running_, miss the notification and
    // then sleep out its full wait.
    std::lock_guard lock(mutex_);
    running_ = false;
  }
  wake_.notify_all();
  log_debug("[SystemMonitor] stopping...");
  // The thread leaves its loop after the pass under way, which may wait for another process (the
  // system's management service, the helper's reading of the memory modules): it is not waited
  // for here, but joined by the next start once it has left, or by the controller's end.
  log_debug("[SystemMonitor] stopped");
}

// The forced stop clears the start count, and nothing here starts the loop again, so once the
// monitor is switched back on it takes a new start() to get readings.
void SysMonController::setEnabled(bool val) {
  if (enabled() == val) return;
  if (env_.enabled) env_.enabled->set_value(val);
  if (startCount_ > 0) stopMonitor(true);
  if (val) {
    if (env_.overlay && env_.overlay->isVisible()) emit showOverlay();
  } else {
    emit hideOverlay();
  }
  emit enabledChanged(val);
}

void SysMonController::resetEnabled() {
  if (enabled()) setProperty("enabled", false);
}

// Body of the monitor thread. Slow lookups such as the memory name are made here so that they do
// not hold up the caller of start(). What the loop registers is released on this same thread when
// it leaves. env_.telemetry needs no null check: without it the monitor is unavailable and start()
// creates no thread.
void SysMonController::monitorLoop() {
  updateRamName();
  registerTelemetryQuery();
  if (env_.gpu_engine_counters) {
    gpuCounters_ = env_.gpu_engine_counters();
  } else if (perfQuery_) {
    gpuCounters_ = std::make_unique<QueryGpuEngines>(*perfQuery_);
  }
  gpuCounterAdded_ = gpuCounters_ && gpuCounters_->add();
  if (gpuCounterAdded_ && log_exists()) {
    log_debug("[SystemMonitor] global gpu utilization counter enabled");
  }
  std::uint32_t current = trackedPid_.load();
  if (current != 0) startTracking(current);

  // Starts unlocked and is released before each poll, so that start() and stop() need not wait for
  // a slow reading.
  std::unique_lock lock(mutex_, std::defer_lock);
  for (;;) {
    pollTelemetry();
    if (current != 0) pollFrames(current);
    ++cycles_;
    lock.lock();
    // Measured after the polls, so a pass that takes 40 ms makes a cycle of about 290 ms. The
    // predicate sends spurious wake-ups back to waiting.
    const auto deadline = std::chrono::steady_clock::now() + kCycleWait;
    wake_.wait_until(lock, deadline, [this] { return !running_; });
    if (!running_) {
      // Set in the same locked step as the test of running_; start() relies on this to tell a loop
      // that goes on from one that is leaving. The break keeps the lock, which is why an unlock
      // follows the loop.
      loopLeft_ = true;
      break;
    }
    const std::uint32_t next = trackedPid_.load();
    if (next != current) {
      if (current != 0) env_.telemetry->stop_tracking(session_, current);
      if (next != 0) startTracking(next);
      // The new process starts afresh: its first failures are logged again, and fps 0 and present
      // mode -1 replace the old figures until frames arrive.
      frameDataFailed_ = false;
      fpsDataFailed_ = false;
      publish(fps_, 0, &SysMonController::fpsChanged);
      publish(presentMode_, -1, &SysMonController::presentModeChanged);
      current = next;
    }
    lock.unlock();
  }
  lock.unlock();
  if (current != 0) env_.telemetry->stop_tracking(session_, current);
  freeTelemetryQuery();
  if (gpuCounters_) {
    if (gpuCounterAdded_) gpuCounters_->remove();
    gpuCounters_.reset();
  }
  gpuCounterAdded_ = false;
}

// The loop can do without this query: telemetryQuery_ then stays 0, and pollTelemetry still
// reports memory and system GPU usage before it returns.
bool SysMonController::registerTelemetryQuery() {
  const auto status =
      env_.telemetry->register_dynamic_query(session_, &telemetryQuery_, telemetryElements_.data(),
                                             telemetryElements_.size(), kWindowMs, kOffsetMs);
  if (status != 0) {
    telemetryQuery_ = 0;
    log_warning_format(
        make_log_format("[SystemMonitor] Register telemetry query failed: status=%1%") % status);
    return false;
  }
  telemetryBuffer_.assign(buffer_size(telemetryElements_), 0);
  return true;
}

void SysMonController::freeTelemetryQuery() {
  if (telemetryQuery_) env_.telemetry->free_dynamic_query(telemetryQuery_);
  telemetryQuery_ = 0;
}

// exchange() stores the value and yields the old one in a single atomic step, so the signal goes
// out only on a real change. It is emitted on the monitor thread; automatic connections queue it
// for receivers that live on another.
void SysMonController::publish(std::atomic<int>& member, int value,
                               void (SysMonController::*signal)(int)) {
  if (member.exchange(value) != value) emit(this->*signal)(value);
}

// Reads three independent sources: a failure of one leaves its published values as they were and
// does not keep the next from being read.
void SysMonController::pollTelemetry() {
  if (env_.memory) {
    std::uint32_t error = 0;
    if (const auto status = env_.memory->status(&error); status && status->total_physical > 0) {
      const std::uint64_t total = status->total_physical;
      // min() keeps the subtraction from wrapping round when more is reported available than
      // exists. With 16 GiB in total and 4 GiB available, 12 GiB are used: the percentage is 75,
      // and the shifts by 20 give 16384 and 12288 MiB.
      const std::uint64_t used = total - std::min(total, status->available_physical);
      publish(ramUsage_, static_cast<int>(used * 100 / total), &SysMonController::ramUsageChanged);
      publish(ramTotal_, static_cast<int>(total >> 20), &SysMonController::ramTotalChanged);
      publish(ramUsed_, static_cast<int>(used >> 20), &SysMonController::ramUsedChanged);
    }
  }
  if (const std::optional<double> gpu = sampleSystemGpuUsage()) {
    publish(systemGpuUsage_, static_cast<int>(*gpu), &SysMonController::systemGpuUsageChanged);
  }
  if (!telemetryQuery_) return;
  std::uint32_t swap_chains = 1;
  const auto status =
      env_.telemetry->poll_dynamic_query(telemetryQuery_, 0, telemetryBuffer_.data(), &swap_chains);
  if (status != 0) {
    if (!telemetryFailed_) {
      log_warning_format(make_log_format("[SystemMonitor] Could not get CPU telemetry: %1%") %
                         status);
      telemetryFailed_ = true;
    }
    return;
  }
  for (const Element& e : telemetryElements_) {
    const int value = static_cast<int>(std::trunc(read_double(telemetryBuffer_, e)));
    switch (e.metric) {
      case FrameTelemetry::kGpuFrequency:
        publish(gpuFreq_, value, &SysMonController::gpuFreqChanged);
        break;
      case FrameTelemetry::kGpuUtilization:
        publish(gpuUsage_, value, &SysMonController::gpuUsageChanged);
        break;
      case FrameTelemetry::kCpuUtilization:
        publish(cpuUsage_, value, &SysMonController::cpuUsageChanged);
        break;
      case FrameTelemetry::kCpuFrequency:
        publish(cpuFreq_, value, &SysMonController::cpuFreqChanged);
        break;
      default:
        break;
    }
  }
}

// Empties the queue of frame records for the process and keeps only the newest, whose present mode
// is published along with the current frame rate. When no frame has arrived, both keep their last
// values.
void SysMonController::pollFrames(std::uint32_t pid) {
  std::uint32_t last = 0;
  for (;;) {
    std::uint32_t count = kFrameBatch;
    const auto status =
        env_.telemetry->consume_frames(frameQuery_, pid, frameBuffer_.data(), &count);
    if (status != 0) {
      if (!frameDataFailed_) {
        log_warning_format(
            make_log_format("[SystemMonitor] Could not get frame data for %1%: %2% (%3% / %4%)") %
            pid % status % count % kFrameBatch);
        frameDataFailed_ = true;
      }
      break;
    }
    // An empty batch after a full one must not overwrite last: with 64 records waiting the counts
    // are 32, 32 and 0, and the newest record is still the 32nd in the buffer.
    if (count != 0) last = count;
    if (count != kFrameBatch) break;
  }
  if (last == 0) return;
  std::int32_t mode = 0;
  // Start of the newest record plus the offset of the field. With last = 5, records of 16 bytes
  // and offset 0 this is 4 * 16 = 64, and the mode takes bytes 64 to 67.
  const std::size_t at =
      static_cast<std::size_t>(last - 1) * frameRecordSize_ + frameElements_[0].data_offset;
  if (at + sizeof mode <= frameBuffer_.size()) {
    std::memcpy(&mode, frameBuffer_.data() + at, sizeof mode);
  }
  updatePresentMode(mode);
  std::uint32_t swap_chains = 1;
  const auto status =
      env_.telemetry->poll_dynamic_query(fpsQuery_, pid, fpsBuffer_.data(), &swap_chains);
  if (status == 0) {
    publish(fps_, static_cast<int>(std::trunc(read_double(fpsBuffer_, fpsElements_[0]))),
            &SysMonController::fpsChanged);
  } else if (!fpsDataFailed_) {
    log_warning_format(make_log_format("[SystemMonitor] Could not get dynamic data: %1%") % status);
    fpsDataFailed_ = true;
  }
}

// After a change of process the stored mode is -1, which present_mode_name calls Invalid, so the
// first frame of the new one logs, for instance, Invalid -> Composed: Flip (4).
void SysMonController::updatePresentMode(int mode) {
  const int old = presentMode_.load();
  if (mode == old) return;
  log_info_format(make_log_format("[SystemMonitor] Present mode changed: %1% -> %2% (%3%)") %
                  present_mode_name(old) % present_mode_name(mode) % mode);
  // The overlay lives on the GUI thread: this thread reads the visible state the relay keeps.
  if ((mode == 1 || mode == 2) && overlayVisible_.load()) {
    log_warning_format(make_log_format("[SystemMonitor] Legacy fullscreen present mode detected "
                                       "(%1%): the overlay won't show") %
                       present_mode_name(mode));
  }
  publish(presentMode_, mode, &SysMonController::presentModeChanged);
}

// A failure is only logged: monitorLoop ignores the result and goes on polling the process.
bool SysMonController::startTracking(std::uint32_t pid) {
  const auto status = env_.telemetry->start_tracking(session_, pid);
  if (status != 0) {
    log_error_format(make_log_format("[SystemMonitor] could not start tracking PID %1%: %2%") %
                     pid % status);
    return false;
  }
  if (log_exists()) log_debug_format(make_log_format("[SystemMonitor] now tracking PID %1%") % pid);
  return true;
}

const char* SysMonController::present_mode_name(int mode) {
  switch (mode) {
    case 0:
      return "Unknown";
    case 1:
      return "Hardware: Legacy Flip";
    case 2:
      return "Hardware: Legacy Copy to Front Buffer";
    case 3:
      return "Hardware: Independent Flip";
    case 4:
      return "Composed: Flip";
    case 5:
      return "Composed: Copy with GPU GDI";
    case 6:
      return "Composed: Copy with CPU GDI";
    case 8:
      return "Hardware Composed: Independent Flip";
    default:
      return "Invalid";
  }
}

// --- prerequisites and hardware identification -----------------------------------------------

QString SysMonController::queryCpuName() {
  const Element element{FrameTelemetry::kCpuName, FrameTelemetry::kNoStatistic,
                        FrameTelemetry::kCpuDevice};
  std::vector<char> buffer(FrameTelemetry::kStaticTextSize, 0);
  const auto status = env_.telemetry->poll_static_query(session_, element, 0, buffer.data());
  // Ends the text even if the call filled the whole buffer, so that fromUtf8 below cannot read
  // past it.
  buffer.back() = 0;
  if (status != 0 || buffer[0] == 0) {
    log_warning_format(make_log_format("[SystemMonitor] Could not get the cpu name: %1%") % status);
    return {};
  }
  const QString name = QString::fromUtf8(buffer.data()).trimmed();
  // These placeholders count as no name, in both spellings; the empty result makes construct()
  // declare the monitor unavailable.
  if (name == QLatin1String("UNKNOWN_CPU") || name == QLatin1String("UNKOWN_CPU")) return {};
  return name;
}

// Picks the first graphics adapter in the list and returns its id, with its name in the parameter.
// Both fallbacks return 1 and leave the name untouched, which gives an empty GPU filter and so a
// usage summed over all adapters.
std::uint32_t SysMonController::chooseGpuDevice(QString& name) {
  std::vector<FrameTelemetry::Device> devices;
  const auto status = env_.telemetry->devices(session_, &devices);
  if (status != 0) {
    log_warning_format(
        make_log_format("[SystemMonitor] Could not get introspection root: status=%1%") % status);
    return 1;
  }
  std::uint32_t chosen = 0;
  QString chosenName;
  int index = 0;
  for (const FrameTelemetry::Device& device : devices) {
    if (device.type == FrameTelemetry::kGraphicsAdapter) {
      log_debug_format(make_log_format("[SystemMonitor] Gpu #%1%: %2% (%3% / %4%)") % index %
                       device.name.toStdString() % device.vendor % device.id);
      if (chosen == 0) {
        chosen = device.id;
        chosenName = device.name.trimmed();
      }
    }
    ++index;
  }
  if (chosen == 0) {
    // A machine without a graphics adapter (a server, a virtual machine): noted, not a fault.
    log_info("[SystemMonitor] No graphics adapter found, defaulting GPU device id to 1");
    return 1;
  }
  // A bare "GPU" does not tell adapters apart, so the management service is asked. If that throws,
  // "GPU" stays; if it gives no row, the name becomes empty.
  if (chosenName == QLatin1String("GPU")) {
    try {
      if (!env_.management) throw std::runtime_error("no management service");
      const auto connection = env_.management->connect(QStringLiteral("ROOT\\CIMV2"));
      const auto rows = connection->query(QStringLiteral(
          "SELECT Name FROM WIN32_VideoController WHERE VideoModeDescription IS NOT NULL"));
      chosenName = rows.empty() ? QString() : rows.front().value(QStringLiteral("Name")).toString();
    } catch (const std::exception&) {
      if (log_exists()) log_warning("[SystemMonitor] GPU name is unavailable");
    }
  }
  name = chosenName;
  log_debug_format(make_log_format("[SystemMonitor] Using GPU device id %1%") % chosen);
  return chosen;
}

// Adds up the engines whose instance name contains the LUID filter, or all of them when there is
// no filter. An empty optional means nothing was measured, and the last published value stays.
std::optional<double> SysMonController::sampleSystemGpuUsage() {
  if (!gpuCounterAdded_) return std::nullopt;
  const auto values = gpuCounters_->values();
  if (values.empty()) return std::nullopt;
  double sum = 0;
  bool matched = false;
  for (const auto& [instance, value] : values) {
    if (gpuLuidFilter_.empty()) {
      sum += value;
    } else if (lower(instance).find(gpuLuidFilter_) != std::string::npos) {
      sum += value;
      matched = true;
    }
  }
  // Engines were listed but none belongs to the adapter. Two such passes in a row give 0; the
  // third still gives 0 but drops the filter, so that later passes count all adapters. A match in
  // between starts the count again.
  if (!gpuLuidFilter_.empty() && !matched) {
    if (++luidFilterMisses_ >= kLuidMissesBeforeDrop) {
      if (log_exists()) {
        log_warning_format(make_log_format("[SystemMonitor] No match found for LUID filter %1%, "
                                           "GPU usage will not be adapter-scoped") %
                           gpuLuidFilter_);
      }
      gpuLuidFilter_.clear();
    }
  } else {
    luidFilterMisses_ = 0;
  }
  // Each engine has a percentage of its own, so the sum can pass 100: 70 and 60 are capped to 100,
  // while 40.2 and 15.5 round to 56.
  return std::round(std::min(sum, 100.0));
}

QString SysMonController::managementRamName() {
  if (!env_.management) throw std::runtime_error("no management service");
  const auto connection = env_.management->connect(QStringLiteral("ROOT\\CIMV2"));
  // Each from the first module that gives it as text.
  const auto first = [&connection](const QString& property) {
    for (const QVariantMap& module :
         connection->query(QStringLiteral("SELECT * FROM Win32_PhysicalMemory"))) {
      const QVariant value = module.value(property);
      if (value.typeId() == QMetaType::QString) return value.toString();
    }
    return QString();
  };
  const QString maker = first(QStringLiteral("Manufacturer"));
  return maker + QLatin1Char(' ') + first(QStringLiteral("PartNumber"));
}

QString SysMonController::modulesRamName(QString* unavailable) {
  MemoryModules::Absence absence = MemoryModules::Absence::none;
  const std::vector<MemoryModules::Module> modules = env_.memory_modules->modules(&absence);
  switch (absence) {
    case MemoryModules::Absence::no_device_record:
      log_warning(
          "[SystemMonitor] some RAM information is unavailable: udev keeps no record of the "
          "firmware's DMI tables");
      *unavailable = tr("Memory name unknown: udev keeps no record of this computer's DMI tables");
      return {};
    case MemoryModules::Absence::no_modules_listed:
      log_warning(
          "[SystemMonitor] some RAM information is unavailable: the firmware lists no memory "
          "modules");
      *unavailable = tr("Memory name unknown: the firmware lists no memory modules");
      return {};
    case MemoryModules::Absence::none:
      break;
  }
  std::optional<QString> maker;
  std::optional<QString> part;
  // Maker and part number each come from the first module that has one, so they can stem from
  // different modules.
  for (const MemoryModules::Module& module : modules) {
    if (!maker) maker = module.manufacturer;
    if (!part) part = module.part_number;
  }
  return maker.value_or(QString()) + QLatin1Char(' ') + part.value_or(QString());
}

// Runs at the start of the loop. A name already found or a lookup already marked unavailable ends
// it at once, so that the slow query is not repeated with each start.
void SysMonController::updateRamName() {
  {
    std::lock_guard lock(ramNameMutex_);
    if (!ramName_.isEmpty() || ramInfoUnavailable_) return;
  }
  // The lookup runs without the lock, so that ramName() does not block its caller while another
  // process answers.
  QString name;
  QString unavailable;
  try {
    name = env_.memory_modules ? modulesRamName(&unavailable) : managementRamName();
  } catch (const std::exception& e) {
    log_warning(std::string("[SystemMonitor] some RAM information is unavailable: ") + e.what());
    ramInfoUnavailable_ = true;
    return;
  }
  if (!unavailable.isEmpty()) {
    ramInfoUnavailable_ = true;
  } else if (name.trimmed().isEmpty()) {
    // With both parts missing the name is a single space, which trimmed() makes empty.
    unavailable = tr("Memory name unknown: the memory modules give no maker or part number");
  }
  bool reasonChanged = false;
  {
    std::lock_guard lock(ramNameMutex_);
    reasonChanged = unavailable != ramNameUnavailableReason_;
    ramNameUnavailableReason_ = unavailable;
    if (name == ramName_) name.clear();
    if (!name.isEmpty()) ramName_ = name;
  }
  // Emitted after the lock is released: a directly connected slot may call ramName(), which takes
  // the same mutex.
  if (reasonChanged) emit ramNameUnavailableReasonChanged();
  if (!name.isEmpty()) emit ramNameChanged(name);
}

// Asks an installed but stopped service to start, without waiting until it runs. Each way out
// after a successful connect() closes the manager.
void ensure_presentmon_service_running(ServiceManager* manager) {
  if (!manager) return;
  if (const std::uint32_t error = manager->connect(); error != 0) {
    log_warning_format(
        make_log_format("[SystemMonitor] Service manager is not available: error=%1%") % error);
    return;
  }
  if (const std::uint32_t error = manager->open_service(QStringLiteral("VelquorPmService"));
      error != 0) {
    log_info_format(
        make_log_format("[SystemMonitor] VelquorPmService is not installed: error=%1%") % error);
    manager->close();
    return;
  }
  if (const std::optional<std::uint32_t> state = manager->state();
      state && *state != ServiceManager::kRunning) {
    log_warning_format(
        make_log_format("[SystemMonitor] VelquorPmService not running (state=%1%), starting it") %
        *state);
    if (const std::uint32_t error = manager->start(); error != 0) {
      log_error_format(make_log_format("[SystemMonitor] VelquorPmService start failed: error=%1%") %
                       error);
    }
  }
  manager->close();
}

bool query_ui_access(const std::function<TokenState()>& token) {
  const TokenState state = token ? token() : TokenState{false, 50, {}, {}};
  if (!state.opened) {
    log_warning_format(make_log_format("[SystemMonitor] OpenProcessToken failed: %1%") %
                       state.error);
    return false;
  }
  const auto shown = [](const std::optional<std::uint32_t>& value) {
    return value ? std::to_string(*value) : std::string("?");
  };
  if (log_exists()) {
    log_info_format(make_log_format("[SystemMonitor] token state: uiAccess=%1% elevated=%2%") %
                    shown(state.ui_access) % shown(state.elevated));
  }
  // A flag that could not be read shows as "?" in the log and counts as not granted.
  return state.ui_access.value_or(0) != 0;
}

// Looks up the value named after the executable's path and searches its text for the flag,
// ignoring case. A missing key, a missing value or one of another type reads as not set.
bool has_runasadmin_layer(ConfigHive& hive, const QString& executable_path, int root) {
  ConfigHive::Handle key = 0;
  if (hive.open_key(root,
                    QStringLiteral("Software\\Microsoft\\Windows NT\\CurrentVersion\\"
                                   "AppCompatFlags\\Layers"),
                    false, 0, &key) != ConfigHive::kSuccess) {
    return false;
  }
  std::uint32_t type = 0;
  QByteArray data;
  const int result = hive.query_value(key, executable_path, &type, &data);
  hive.close_key(key);
  if (result != ConfigHive::kSuccess || type != ConfigHive::kString) return false;
  // The data is UTF-16, so its byte count is halved, and zeros stored at the end are cut off. "~
  // RUNASADMIN" with its terminator has 26 bytes, which give 13 units and 12 after the cut.
  QString text =
      QString::fromUtf16(reinterpret_cast<const char16_t*>(data.constData()), data.size() / 2);
  while (text.endsWith(QChar(0))) text.chop(1);
  return text.toLower().contains(QLatin1String("runasadmin"));
}

void log_runasadmin_flag(ConfigHive* hive, const QString& executable_path) {
  if (executable_path.isEmpty()) {
    log_warning("[SystemMonitor] Could not resolve own exe path for RUNASADMIN check");
    return;
  }
  constexpr int kMachine = 0;
  constexpr int kUser = 1;
  // Both roots are read even when the first has the flag, so that the log tells which of them sets
  // it.
  const bool hkcu = hive && has_runasadmin_layer(*hive, executable_path, kUser);
  const bool hklm = hive && has_runasadmin_layer(*hive, executable_path, kMachine);
  if (hkcu || hklm) {
    log_warning_format(
        make_log_format(
            "[SystemMonitor] RUNASADMIN compatibility flag is set (HKCU=%1% HKLM=%2%)") %
        (hkcu ? 1 : 0) % (hklm ? 1 : 0));
  } else {
    log_debug("[SystemMonitor] RUNASADMIN compatibility flag not set (OK)");
  }
}

void log_secure_location(const QString& executable_path,
                         const std::function<QString(const char*)>& environment_variable) {
  if (executable_path.isEmpty()) {
    log_warning("[SystemMonitor] Could not resolve own exe path for secure-location check");
    return;
  }
  const auto variable = [&](const char* name) {
    const QString value = environment_variable ? environment_variable(name) : QString();
    // A value of 260 characters or more is treated as unset, which drops that candidate.
    return value.size() < 260 ? value : QString();
  };
  const QString system_root = variable("SystemRoot");
  const QStringList candidates = {
      system_root.isEmpty() ? QString() : system_root + QStringLiteral("\\System32"),
      variable("ProgramFiles"), variable("ProgramFiles(x86)")};
  const QString exe = executable_path.toLower();
  for (QString candidate : candidates) {
    if (candidate.isEmpty()) continue;
    candidate = candidate.toLower();
    // The closing backslash makes the prefix end at a whole folder name: without it, C:\Program
    // Files would also match C:\Program Files Old\app.exe.
    if (!candidate.endsWith(QLatin1Char('\\'))) candidate += QLatin1Char('\\');
    if (exe.startsWith(candidate)) {
      log_info("[SystemMonitor] Exe is in a secure location (OK)");
      return;
    }
  }
  log_warning_format(make_log_format("[SystemMonitor] Exe is NOT in a secure location (%1%)") %
                     executable_path.toStdString());
}

// Builds the text that marks one adapter within the GPU engine instance names. An adapter whose
// description equals gpuName wins; failing that, the one with the most dedicated memory. An empty
// result means no scoping: sampleSystemGpuUsage then adds up all adapters.
std::string make_gpu_luid_filter(GraphicsAdapters* adapters, const QString& gpuName) {
  if (gpuName.isEmpty()) return {};
  std::uint32_t error = 0;
  const auto list = adapters ? adapters->list(&error) : std::nullopt;
  if (!list) {
    log_warning_format(make_log_format("[SystemMonitor] CreateDXGIFactory failed: 0x%1$x, GPU "
                                       "usage will not be adapter-scoped") %
                       (adapters ? error : 0x887A0004u));
    return {};
  }
  const GraphicsAdapters::Adapter* match = nullptr;
  const GraphicsAdapters::Adapter* candidate = nullptr;
  for (const GraphicsAdapters::Adapter& adapter : *list) {
    const QString description = adapter.description.trimmed();
    if (description.compare(gpuName, Qt::CaseInsensitive) == 0) {
      match = &adapter;
      break;
    }
    // The comparison is strict, so on equal memory the earlier adapter stays.
    if (!candidate || adapter.dedicated_memory > candidate->dedicated_memory) candidate = &adapter;
  }
  if (!match && !candidate) {
    log_warning("[SystemMonitor] No DXGI adapter found, GPU usage will not be adapter-scoped");
    return {};
  }
  const GraphicsAdapters::Adapter& chosen = match ? *match : *candidate;
  if (!match) {
    log_warning_format(make_log_format("[SystemMonitor] No DXGI adapter matched PresentMon "
                                       "primary GPU '%1%', falling back to largest-memory "
                                       "adapter '%2%'") %
                       gpuName.toStdString() % chosen.description.trimmed().toStdString());
  }
  // Eight lower-case hex digits each, to suit the search in names passed through lower(): high 0
  // and low 0x1A2B become luid_0x00000000_0x00001a2b.
  const std::string filter = (make_log_format("luid_0x%1$08x_0x%2$08x") %
                              static_cast<std::uint32_t>(chosen.luid_high) % chosen.luid_low)
                                 .str();
  log_debug_format(make_log_format("[SystemMonitor] Primary GPU '%1%' (matched by %2%) LUID "
                                   "filter: %3%") %
                   chosen.description.trimmed().toStdString() % (match ? "name" : "memory") %
                   filter);
  return filter;
}
