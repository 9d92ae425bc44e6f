#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "client/shaper/shaper_environment.h"
#include "client/shaper/shaping_rule.h"

class App;
class DiskStorage;
class FlowControls;
class ShapingClass;

namespace boost::asio {
class io_context;
}  // namespace boost::asio

// One TCP connection or UDP socket of the flow-filter driver.
struct EndpointKey {
  std::uint64_t id = 0;
  bool tcp = false;
  friend bool operator==(const EndpointKey&, const EndpointKey&) = default;
};

struct EndpointKeyHash {
  std::size_t operator()(const EndpointKey& key) const {
    return std::hash<std::uint64_t>()(key.id * 2 + (key.tcp ? 1 : 0));
  }
};

// What a traffic shaper is made with. Every member may be left out: without storage nothing is
// persisted, without an I/O context the temporary state never expires, without an environment
// no process is known.
struct TrafficShaperServices {
  DiskStorage* storage = nullptr;
  // Shared: scans of the page's process monitor may outlive the one who made the shaper.
  std::shared_ptr<ShaperEnvironment> environment;
  // The expiry timer of the temporary state runs here (the routing-library host's context).
  std::shared_ptr<boost::asio::io_context> io_context;
  // How long the temporary state lasts after the latest ping spike.
  std::chrono::milliseconds temporary_duration{10000};
  // How long a class-id cache entry lives after its last use, and how often the cache is purged.
  std::chrono::milliseconds class_id_lifetime{10000};
  std::chrono::milliseconds class_id_purge_interval{60000};
};

// Per-application bandwidth shaping through the flow-filter driver's flow controls. The capture
// reports every endpoint with its process; endpoints are grouped into one shaping class per
// application (a game and the processes it starts share one), each class gets a flow control
// under the primary or secondary queue (or its own limits), and a global flow control carries the
// global download and upload limits, optionally only for a while after the routed game showed
// ping spikes.
//
// Threads: the GUI thread (construction, rules, switches), the driver's event threads (endpoint
// calls), the capture's start and stop thread (flow-control tree), the I/O thread (expiry). The
// classes mutex guards the class, endpoint, unshaped-endpoint and rule tables (driver calls are
// made under it); the class-id cache has its own mutex, never held with it.
class TrafficShaper : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool hasPingSpikes READ hasPingSpikes NOTIFY hasPingSpikesChanged)

 public:
  explicit TrafficShaper(TrafficShaperServices services = {}, QObject* parent = nullptr);
  ~TrafficShaper() override;

  static constexpr char kWindowsClassId[] = "@winapp";

  // What the shaper knows of the system (a neutral one when it was made without).
  ShaperEnvironment& environment() const { return environment_; }

  // --- rules ---
  std::optional<ShapingRuleEntry> find_rule(const QString& class_id);
  std::unordered_map<QString, ShapingRuleEntry> rules();
  // What became of a rule: refused (nothing changes) when a limit exceeds the global limit of its
  // direction or the application's live flow controls cannot take it, with the reason in words
  // for the user; taken, and kept for the next start unless the settings refused to save it.
  struct RuleOutcome {
    bool taken = false;
    bool saved = false;
    QString refusal;
  };
  RuleOutcome set_rule_saying(const QString& class_id, const ShapingRule& rule,
                              const QString& label);
  bool set_rule(const QString& class_id, const ShapingRule& rule, const QString& label) {
    return set_rule_saying(class_id, rule, label).taken;
  }
  // False when the settings refused to forget the rules (they are cleared for this run).
  bool clear_rules();

  // --- exceptions: executables whose flows bypass the global and per-application limits (a Block
  // rule still blocks them). Paths compare after cleaning, with forward slashes.
  QStringList exceptions();
  bool is_exception(const QString& path);
  // False when the path is empty or already listed.
  bool add_exception(const QString& path);
  // False when the path is not listed.
  bool remove_exception(const QString& path);
  void clear_exceptions();

  // --- classification ---
  struct ClassOfProcess {
    QString class_id;
    std::uint32_t class_pid = 0;
  };
  // Any thread, no lock.
  ClassOfProcess compute_class_id(std::uint32_t pid, const RunningProcesses& processes);
  // The same with the desktop shell's process id already asked of the environment (0: none), for
  // a pass over every running process, which asks the desktop once rather than once a process.
  ClassOfProcess compute_class_id(std::uint32_t pid, const RunningProcesses& processes,
                                  std::uint32_t shell);
  // Through the class-id cache.
  ClassOfProcess class_id_for_pid(std::uint32_t pid);
  bool is_system_path(const QString& path) const;
  // Whether the flows of a process (its id and executable path) must reach the shaper: while
  // shaping is on, those of every process whose class has a rule. A driver that sees only the
  // processes steered towards it asks this of each process. Any thread.
  bool needs_flows_of(std::uint32_t pid, const QString& path);
  // While shaping is on, the file names of the executables that have a rule: a driver that can
  // steer a socket from its birth does so for these programs too, so that a program's flows made
  // before its process is found still reach its class. Empty while shaping is off. Any thread.
  std::vector<std::string> executable_names_with_rules();

  // --- endpoints (the driver's event threads) ---
  std::shared_ptr<ShapingClass> bind_endpoint(std::uint64_t id, bool tcp, std::uint32_t pid);
  bool assign_endpoint(std::uint64_t id, bool tcp,
                       const std::shared_ptr<ShapingClass>& shaping_class, bool shape,
                       bool optimized, const App* app);
  bool ignore_endpoint(std::uint64_t id, bool tcp);
  void unbind_endpoint(std::uint64_t id, bool tcp);
  void refresh_optimized_for_app(const App* app);
  std::shared_ptr<ShapingClass> find_class(const QString& class_id);

  // --- switches and limits ---
  bool is_enabled() const { return enabled_.load(); }
  bool is_only_on_slow() const { return onlyOnSlow_.load(); }
  bool is_shaping_active() const;
  bool hasPingSpikes() const { return hasPingSpikes_.load(); }
  std::uint64_t download_limit() const { return downloadLimit_.load(); }
  std::uint64_t upload_limit() const { return uploadLimit_.load(); }
  bool is_temporary() const { return temporary_.load(); }
  // The state in force afterwards; false when refused.
  bool set_enabled(bool on);
  void set_download_limit(std::uint64_t kbps);
  void set_upload_limit(std::uint64_t kbps);
  // False where the settings did not keep it: it holds until the program ends.
  bool set_only_on_slow(bool on);
  void update_limits();
  // A ping spike of the routed connection. GUI thread.
  void enable_temporarily();
  // Download and upload bytes of a class (its flow control and its monitor flow control). May
  // wait for the system's counters: not for the GUI thread.
  std::pair<std::uint64_t, std::uint64_t> class_traffic(
      const std::shared_ptr<ShapingClass>& shaping_class);
  // The classes that have endpoints now.
  std::vector<std::shared_ptr<ShapingClass>> live_classes();
  // Whether the system has the flow control that a class's endpoints are put into; false while
  // shaping is off. Never waits for the system.
  bool class_in_force(const std::shared_ptr<ShapingClass>& shaping_class);
  // While shaping is on, why the system does not have the classes asked for, in words for the
  // user (no flow-control tree while process routing is off, the privileged helper gone, a
  // refusal); empty while it has them. Never waits.
  QString shaping_failure() const;

  // --- flow-control tree (the capture's start and stop thread) ---
  // Drops what the previous driver connection had and builds the tree on `controls`.
  bool reinit_flow_controls(FlowControls& controls);
  void reset_flow_controls();

 signals:
  void hasPingSpikesChanged(bool value);
  void class_rate_reduced(QString classid, ShapingRule rule);
  void classes_stats_reset();

 private:
  struct Timer;

  void load_settings();
  void load_rules();
  bool save_rules(const std::unordered_map<QString, ShapingRuleEntry>& table);
  void load_exceptions();
  void save_exceptions(const QStringList& list);
  // Under the classes mutex.
  bool is_exception_locked(const QString& class_id) const;
  bool bypasses_limits(const ShapingClass& shaping_class, const ShapingRule& rule) const;
  void retarget_endpoints(ShapingClass& shaping_class);
  // The endpoints of every class whose executable is one of `forms`.
  void retarget_classes_of(const QStringList& forms);
  bool init_flow_controls();
  bool check(int status, const char* operation, std::uint64_t endpoint) const;
  bool set_endpoint_flow_control(const EndpointKey& key, ShapingClass& shaping_class, bool unshaped,
                                 bool active);
  bool apply_class_rule(ShapingClass& shaping_class, const ShapingRule& rule, bool active);
  void update_class_optimized(ShapingClass& shaping_class);
  std::uint32_t create_class_flow_control(const ShapingRule& rule, bool active);
  bool ensure_monitor_flow_control(ShapingClass& shaping_class);
  // The class flow control, created when missing; 0 when it cannot be made.
  std::uint32_t ensure_class_flow_control(ShapingClass& shaping_class, bool active);
  void delete_class_flow_controls(ShapingClass& shaping_class);
  std::uint32_t queue_handle_for_policy(ShapingPolicy policy) const;
  FlowControlLimits global_flow_limits(bool active) const;
  // The global flow control's limits as they are now in force (none while shaping is not
  // active).
  void apply_global_limits();
  int attach(const EndpointKey& key, std::uint32_t handle);
  void on_temporary_expired();
  void set_has_ping_spikes(bool value);

  TrafficShaperServices services_;
  ShaperEnvironment neutralEnvironment_;
  ShaperEnvironment& environment_;
  std::atomic<bool> hasPingSpikes_{false};
  const QString systemDriveRoot_;
  std::atomic<bool> enabled_{false};
  std::atomic<bool> onlyOnSlow_{false};
  std::atomic<std::uint64_t> uploadLimit_{0};
  std::atomic<std::uint64_t> downloadLimit_{0};
  std::shared_ptr<Timer> timer_;
  std::atomic<bool> temporary_{false};
  std::atomic<std::uint32_t> globalHandle_{0};
  std::atomic<std::uint32_t> primaryHandle_{0};
  std::atomic<std::uint32_t> secondaryHandle_{0};
  std::atomic<FlowControls*> controls_{nullptr};

  std::mutex classesMutex_;
  std::unordered_map<QString, std::shared_ptr<ShapingClass>> classes_;
  std::unordered_map<EndpointKey, QString, EndpointKeyHash> endpoints_;
  std::unordered_map<EndpointKey, bool, EndpointKeyHash> unshapedEndpoints_;
  std::unordered_map<QString, ShapingRuleEntry> rules_;
  QStringList exceptions_;

  struct ClassIdCacheEntry {
    ClassOfProcess result;
    std::chrono::steady_clock::time_point expiry;
  };
  std::mutex cacheMutex_;
  std::unordered_map<std::uint32_t, ClassIdCacheEntry> classIdCache_;
  std::chrono::steady_clock::time_point lastPurge_;
};

// One application's endpoints, shaped as a whole.
class ShapingClass {
 public:
  ShapingClass(QString class_id, std::uint32_t class_pid)
      : class_id(std::move(class_id)), class_pid(class_pid) {}

  const QString class_id;
  const std::uint32_t class_pid;

  ShapingRule rule() const;
  ShapingPolicy policy() const { return rule().policy; }
  void set_rule(const ShapingRule& rule);
  bool is_optimized() const { return optimized.load(); }

  std::atomic<bool> limits_active{false};
  std::atomic<bool> optimized{false};
  std::atomic<std::uint32_t> class_handle{0};
  std::atomic<std::uint32_t> monitor_handle{0};
  std::atomic<std::int32_t> optimized_endpoints{0};
  std::atomic<const App*> optimized_app{nullptr};
  // Guarded by the shaper's classes mutex.
  std::vector<EndpointKey> endpoints;

 private:
  void lock() const;
  void unlock() const;

  mutable std::atomic<std::uint32_t> ruleLock_{0};
  ShapingRule rule_;
};
