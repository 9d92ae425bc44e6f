#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/common/service_hooks.h"
#include "client/platform/frame_telemetry.h"

class ConfigHive;
class GameOverlay;
class MemoryModules;
class PerfCounterQuery;
class PerformanceCounters;
class ServiceManager;
class SystemManagement;
class SystemMemory;
template <typename T>
class Setting;

// The whole-adapter GPU utilisation counters, one value per engine instance: added when a
// monitor run starts, read every cycle, removed when the run ends.
class GpuEngineCounters {
 public:
  virtual ~GpuEngineCounters() = default;
  // False when the counter cannot be had.
  virtual bool add() = 0;
  // (instance name in UTF-8, percent) of every engine; empty when nothing could be read.
  virtual std::vector<std::pair<std::string, double>> values() = 0;
  virtual void remove() = 0;
};

// The process's access token as far as the monitor asks: whether the token could be opened (with
// the system's error code when not), its ui-access and elevation values (none when unreadable).
struct TokenState {
  bool opened = false;
  std::uint32_t error = 0;
  std::optional<std::uint32_t> ui_access;
  std::optional<std::uint32_t> elevated;
};

// The hardware and frame-rate monitor behind the home page's hardware cards and the overlay's
// HUD: a few times a second, on a thread of its own while pages hold it started, it reads the
// processor's and the GPU's load and clock, the memory load and, for the process the overlay
// tracks, the frame rate and present mode. It relays the overlay's place, ping and show/hide to
// the overlay's content. QML singleton; GUI thread, except the values the monitor thread
// publishes (read safely from any thread).
class SysMonController : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool available READ available NOTIFY availableChanged)
  Q_PROPERTY(bool fseSupported READ fseSupported NOTIFY fseSupportedChanged)
  Q_PROPERTY(bool enabled READ enabled WRITE setEnabled RESET resetEnabled NOTIFY enabledChanged)
  Q_PROPERTY(QString cpuName READ cpuName NOTIFY cpuNameChanged)
  Q_PROPERTY(int cpuUsage READ cpuUsage NOTIFY cpuUsageChanged)
  Q_PROPERTY(int cpuFreq READ cpuFreq NOTIFY cpuFreqChanged)
  Q_PROPERTY(QString gpuName READ gpuName NOTIFY gpuNameChanged)
  Q_PROPERTY(int gpuUsage READ gpuUsage NOTIFY gpuUsageChanged)
  Q_PROPERTY(int systemGpuUsage READ systemGpuUsage NOTIFY systemGpuUsageChanged)
  Q_PROPERTY(int gpuFreq READ gpuFreq NOTIFY gpuFreqChanged)
  Q_PROPERTY(QString ramName READ ramName NOTIFY ramNameChanged)
  // Why the memory has no name to show, in words for the user; empty while it has one or is not
  // read yet.
  Q_PROPERTY(QString ramNameUnavailableReason READ ramNameUnavailableReason NOTIFY
                 ramNameUnavailableReasonChanged)
  Q_PROPERTY(int ramUsage READ ramUsage NOTIFY ramUsageChanged)
  Q_PROPERTY(int ramTotal READ ramTotal NOTIFY ramTotalChanged)
  Q_PROPERTY(int ramUsed READ ramUsed NOTIFY ramUsedChanged)
  Q_PROPERTY(int fps READ fps NOTIFY fpsChanged)
  Q_PROPERTY(int presentMode READ presentMode NOTIFY presentModeChanged)
  Q_PROPERTY(int overlayPing READ overlayPing NOTIFY overlayPingChanged)
  Q_PROPERTY(int overlayScreenX READ overlayScreenX NOTIFY overlayScreenXChanged)
  Q_PROPERTY(int overlayScreenY READ overlayScreenY NOTIFY overlayScreenYChanged)
  Q_PROPERTY(int overlayScreenWidth READ overlayScreenWidth NOTIFY overlayScreenWidthChanged)

 public:
  // What the monitor reads of the program and the system.
  struct Environment {
    FrameTelemetry* telemetry = nullptr;
    GraphicsAdapters* adapters = nullptr;
    SystemMemory* memory = nullptr;
    SystemManagement* management = nullptr;  // the GPU's and the memory modules' names
    // The memory modules' names where the management service does not know them (this system);
    // null: from the management service.
    MemoryModules* memory_modules = nullptr;
    ConfigHive* hive = nullptr;        // compatibility layers of the executable
    Setting<bool>* enabled = nullptr;  // the persisted switch
    GameOverlay* overlay = nullptr;
    // Whether the system's performance counters are switched off.
    std::function<bool()> counters_disabled;
    // The system's performance counters: the monitor's own query reads the GPU engines'
    // utilisation from them.
    std::shared_ptr<PerformanceCounters> performance_counters;
    // In place of that query (tests): a new set of GPU engine counters per run.
    std::function<std::unique_ptr<GpuEngineCounters>()> gpu_engine_counters;
    // The manager of the telemetry service, which is started when installed and stopped; none
    // where the service runs inside the program.
    ServiceManager* services = nullptr;
    // The process's access token; none where the system has no access tokens (this one): the
    // monitor then says once that there is no uiAccess right, runasadmin layer or secure
    // location to check, and checks none of them.
    std::function<TokenState()> token;
    // The program's executable (empty when unknown) and the environment's variables.
    QString executable_path;
    std::function<QString(const char* name)> environment_variable;
    // The hooks above, for the check of the one who gives them: the executable and the
    // environment are read with the access token only, and the GPU engine counters only stand in
    // for the monitor's own query.
    ServiceHooks hooks() const {
      return {{"counters_disabled", bool(counters_disabled)},
              optional_hook("gpu_engine_counters"),
              optional_hook("token"),
              optional_hook("environment_variable")};
    }
  };
  explicit SysMonController(Environment environment, QObject* parent = nullptr);
  ~SysMonController() override;

  bool available() const { return available_; }
  bool fseSupported() const { return fseSupported_; }
  bool enabled() const;
  QString cpuName() const { return cpuName_; }
  int cpuUsage() const { return cpuUsage_.load(); }
  int cpuFreq() const { return cpuFreq_.load(); }
  QString gpuName() const { return gpuName_; }
  int gpuUsage() const { return gpuUsage_.load(); }
  int systemGpuUsage() const { return systemGpuUsage_.load(); }
  int gpuFreq() const { return gpuFreq_.load(); }
  QString ramName() const;
  QString ramNameUnavailableReason() const;
  int ramUsage() const { return ramUsage_.load(); }
  int ramTotal() const { return ramTotal_.load(); }
  int ramUsed() const { return ramUsed_.load(); }
  int fps() const { return fps_.load(); }
  int presentMode() const { return presentMode_.load(); }
  int overlayPing() const { return overlayPing_; }
  int overlayScreenX() const { return overlayScreenX_; }
  int overlayScreenY() const { return overlayScreenY_; }
  int overlayScreenWidth() const { return overlayScreenWidth_; }

  // Pages that show the values start the monitor and stop it when they go; the thread runs
  // while one start is not matched by a stop.
  Q_INVOKABLE void start();
  Q_INVOKABLE void stop();
  // Whether a start is not matched by a stop (the thread of a stopped monitor may still be
  // leaving its loop).
  bool isRunning() const { return startCount_ > 0; }
  // The tracked process (the overlay's appPid).
  std::uint32_t trackedProcess() const { return trackedPid_.load(); }
  // Whole monitor cycles done since construction; tests wait on it.
  int cycles() const { return cycles_.load(); }

  // The name of a present mode's value.
  static const char* present_mode_name(int mode);

 public slots:
  void setEnabled(bool val);
  void resetEnabled();

 signals:
  void availableChanged(bool value);
  void fseSupportedChanged(bool value);
  void enabledChanged(bool value);
  void cpuNameChanged(QString value);
  void cpuUsageChanged(int value);
  void cpuFreqChanged(int value);
  void gpuNameChanged(QString value);
  void gpuUsageChanged(int value);
  void systemGpuUsageChanged(int value);
  void gpuFreqChanged(int value);
  void ramNameChanged(QString value);
  void ramNameUnavailableReasonChanged();
  void ramUsageChanged(int value);
  void ramTotalChanged(int value);
  void ramUsedChanged(int value);
  void fpsChanged(int value);
  void presentModeChanged(int value);
  void overlayPingChanged(int value);
  void overlayScreenXChanged(int value);
  void overlayScreenYChanged(int value);
  void overlayScreenWidthChanged(int value);
  void showOverlay();
  void hideOverlay();

 private:
  void construct();
  void makeUnavailable();
  void stopMonitor(bool force);
  void monitorLoop();
  void pollTelemetry();
  void pollFrames(std::uint32_t pid);
  void updatePresentMode(int mode);
  bool startTracking(std::uint32_t pid);
  bool registerTelemetryQuery();
  void freeTelemetryQuery();
  void connectOverlay();

  // Monitor prerequisites and hardware identification.
  QString queryCpuName();
  std::uint32_t chooseGpuDevice(QString& name);
  std::optional<double> sampleSystemGpuUsage();
  void updateRamName();
  // The name from the management service's memory class; throws when it cannot be read.
  QString managementRamName();
  // The name from the memory modules (empty, with why, when none is known).
  QString modulesRamName(QString* unavailable);

  // Stores a value the monitor thread measures; emits its change signal when it changed.
  void publish(std::atomic<int>& member, int value, void (SysMonController::*signal)(int));

  Environment env_;
  bool available_ = true;
  bool fseSupported_ = true;
  QString cpuName_;
  QString gpuName_;
  mutable std::mutex ramNameMutex_;
  QString ramName_;
  QString ramNameUnavailableReason_;
  std::atomic<int> cpuUsage_{0};
  std::atomic<int> cpuFreq_{0};
  std::atomic<int> gpuUsage_{0};
  std::atomic<int> systemGpuUsage_{0};
  std::atomic<int> gpuFreq_{0};
  std::atomic<int> ramUsage_{0};
  std::atomic<int> ramTotal_{0};
  std::atomic<int> ramUsed_{0};
  std::atomic<int> fps_{0};
  std::atomic<int> presentMode_{-1};
  int overlayPing_ = 0;
  int overlayScreenX_ = 0;
  int overlayScreenY_ = 0;
  int overlayScreenWidth_ = 0;

  FrameTelemetry::Session session_ = 0;
  std::optional<std::thread> thread_;
  int startCount_ = 0;
  FrameTelemetry::Query frameQuery_ = 0;
  std::vector<FrameTelemetry::Element> frameElements_;
  std::vector<std::uint8_t> frameBuffer_;
  std::uint32_t frameRecordSize_ = 0;
  std::atomic<std::uint32_t> trackedPid_{0};
  FrameTelemetry::Query fpsQuery_ = 0;
  std::vector<FrameTelemetry::Element> fpsElements_;
  std::vector<std::uint8_t> fpsBuffer_;
  FrameTelemetry::Query telemetryQuery_ = 0;
  std::vector<FrameTelemetry::Element> telemetryElements_;
  std::vector<std::uint8_t> telemetryBuffer_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool running_ = false;
  // The thread has left its loop: a start makes a new one.
  bool loopLeft_ = false;
  bool frameDataFailed_ = false;
  bool fpsDataFailed_ = false;
  bool telemetryFailed_ = false;
  bool ramInfoUnavailable_ = false;
  std::unique_ptr<PerfCounterQuery> perfQuery_;
  std::unique_ptr<GpuEngineCounters> gpuCounters_;
  bool gpuCounterAdded_ = false;
  std::uint32_t gpuDeviceId_ = 1;
  std::string gpuLuidFilter_;
  int luidFilterMisses_ = 0;
  std::atomic<int> cycles_{0};
  // The overlay's visible state as the relay last saw it (the monitor thread reads it).
  std::atomic<bool> overlayVisible_{false};
};

// Monitor prerequisites (free functions over the monitor's environment).
// Starts the telemetry service "VelquorPmService" when it is installed and not running; logs
// what it found. Does not wait for the service.
void ensure_presentmon_service_running(ServiceManager* manager);
// Whether the token carries the ui-access right; logs the token's state.
bool query_ui_access(const std::function<TokenState()>& token);
// Logs whether a "run as administrator" compatibility layer is recorded for the executable.
void log_runasadmin_flag(ConfigHive* hive, const QString& executable_path);
bool has_runasadmin_layer(ConfigHive& hive, const QString& executable_path, int root);
// Logs whether the executable lies below the system's or the program folders.
void log_secure_location(const QString& executable_path,
                         const std::function<QString(const char*)>& environment_variable);
// The filter of the performance counters' instance names for the graphics adapter named
// `gpuName`: "luid_0x<high>_0x<low>"; empty when no adapter applies.
std::string make_gpu_luid_filter(GraphicsAdapters* adapters, const QString& gpuName);
