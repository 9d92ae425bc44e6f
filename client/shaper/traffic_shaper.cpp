#include "client/shaper/traffic_shaper.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <thread>

#include "client/apps/app.h"
#include "client/log/log.h"
#include "client/platform/flow_controls.h"
#include "client/platform/flow_divert.h"
#include "client/settings/disk_storage.h"

namespace {

// Stored limits are bytes per second computed with 1024 bits per kbit.
std::uint64_t kbps_from_stored(qint64 stored) {
  return static_cast<std::uint64_t>(stored) * 8 / 1024;
}
qint64 stored_from_kbps(std::uint64_t kbps) { return static_cast<qint64>(kbps * 1024 / 8); }

constexpr std::uint32_t kGroupingDepth = 5;

void debug(const QString& text) {
  if (log_exists()) log_debug(text.toStdString());
}

// Exceptions and class ids (executable paths) compare in one form: forward slashes (class ids
// use either separator), cleaned.
QString exception_form(const QString& path) {
  if (path.isEmpty()) return QString();
  QString form = path;
  form.replace(QLatin1Char('\\'), QLatin1Char('/'));
  return QDir::cleanPath(form);
}

}  // namespace

// --- the rule of a class, under its spin lock
// -----------------------------------------------------

void ShapingClass::lock() const {
  unsigned pause = 1;
  while (ruleLock_.exchange(1, std::memory_order_acquire) != 0) {
    for (unsigned i = 0; i < pause; ++i) std::this_thread::yield();
    pause = std::min(pause * 2, 64u);
  }
}

void ShapingClass::unlock() const { ruleLock_.store(0, std::memory_order_release); }

ShapingRule ShapingClass::rule() const {
  lock();
  const ShapingRule copy = rule_;
  unlock();
  return copy;
}

void ShapingClass::set_rule(const ShapingRule& rule) {
  lock();
  rule_ = rule;
  unlock();
}

// --- the expiry timer ---------------------------------------------------------------------------

// Shared with the waits in flight: a wait that ends after the shaper has gone finds no owner.
struct TrafficShaper::Timer {
  explicit Timer(boost::asio::io_context& context) : timer(context) {}
  boost::asio::steady_timer timer;
  std::mutex mutex;
  TrafficShaper* owner = nullptr;
};

// --- construction and settings ------------------------------------------------------------------

TrafficShaper::TrafficShaper(TrafficShaperServices services, QObject* parent)
    : QObject(parent),
      services_(std::move(services)),
      environment_(services_.environment ? *services_.environment : neutralEnvironment_),
      systemDriveRoot_(environment_.system_drive_root()) {
  qRegisterMetaType<ShapingRule>();
  if (services_.io_context) {
    timer_ = std::make_shared<Timer>(*services_.io_context);
    timer_->owner = this;
  }
  load_settings();
  if (log_exists()) {
    log_debug_format(
        make_log_format(
            "[TrafficShaper] Enabled=%1%, DL=%2% kbps, UL=%3% kbps - only_on_slow=%4%") %
        enabled_.load() % downloadLimit_.load() % uploadLimit_.load() % onlyOnSlow_.load());
  }
  load_rules();
  load_exceptions();
  lastPurge_ = std::chrono::steady_clock::now();
}

TrafficShaper::~TrafficShaper() {
  if (!timer_) return;
  std::lock_guard lock(timer_->mutex);
  timer_->owner = nullptr;
  boost::asio::post(timer_->timer.get_executor(), [timer = timer_] { timer->timer.cancel(); });
}

void TrafficShaper::load_settings() {
  DiskStorage* storage = services_.storage;
  if (!storage) return;
  onlyOnSlow_ = storage->traffic_shaper.is_allowed_enable_temporary.value();
  enabled_ = storage->traffic_shaper.is_enabled.value();
  downloadLimit_ = kbps_from_stored(storage->traffic_shaper.downstream_limit.value());
  uploadLimit_ = kbps_from_stored(storage->traffic_shaper.upstream_limit.value());
}

void TrafficShaper::load_rules() {
  if (!services_.storage) return;
  const QByteArray text = services_.storage->traffic_shaper.rules.value().toUtf8();
  const QJsonDocument document = QJsonDocument::fromJson(text);
  if (!document.isArray()) {
    if (document.isObject() && log_exists()) log_warning("[TrafficShaper] Invalid rules data");
    return;
  }
  const std::uint64_t downloadCap = downloadLimit_.load();
  const std::uint64_t uploadCap = uploadLimit_.load();
  std::lock_guard lock(classesMutex_);
  for (const QJsonValue& element : document.array()) {
    const QJsonObject object = element.toObject();
    const QString id = object.value(QStringLiteral("id")).toString();
    if (id.isEmpty()) continue;
    ShapingRule rule;
    rule.policy = parse_shaping_policy(object.value(QStringLiteral("policy")).toString())
                      .value_or(ShapingPolicy::SecondaryPrio);
    rule.download_limit =
        static_cast<std::uint64_t>(object.value(QStringLiteral("dl_limit")).toInteger(0));
    rule.upload_limit =
        static_cast<std::uint64_t>(object.value(QStringLiteral("ul_limit")).toInteger(0));
    // A global limit of 0 is no limit: it keeps the user's own limits.
    if (downloadCap != 0 && rule.download_limit > downloadCap) rule.download_limit = downloadCap;
    if (uploadCap != 0 && rule.upload_limit > uploadCap) rule.upload_limit = uploadCap;
    if (rule.is_empty()) continue;
    rules_[id] = ShapingRuleEntry{rule, object.value(QStringLiteral("label")).toString()};
  }
}

bool TrafficShaper::save_rules(const std::unordered_map<QString, ShapingRuleEntry>& table) {
  if (!services_.storage) return true;
  QJsonArray array;
  for (const auto& [id, entry] : table) {
    array.append(
        QJsonObject{{QStringLiteral("id"), id},
                    {QStringLiteral("policy"), shaping_policy_to_string(entry.rule.policy)},
                    {QStringLiteral("label"), entry.label},
                    {QStringLiteral("dl_limit"), static_cast<qint64>(entry.rule.download_limit)},
                    {QStringLiteral("ul_limit"), static_cast<qint64>(entry.rule.upload_limit)}});
  }
  return services_.storage->traffic_shaper.rules.set_value(
      QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

void TrafficShaper::load_exceptions() {
  if (!services_.storage) return;
  const QByteArray text = services_.storage->traffic_shaper.exceptions.value().toUtf8();
  const QJsonDocument document = QJsonDocument::fromJson(text);
  if (!document.isArray()) {
    if (!text.isEmpty() && log_exists()) {
      log_warning("[TrafficShaper] Invalid exceptions data");
    }
    return;
  }
  std::lock_guard lock(classesMutex_);
  for (const QJsonValue& element : document.array()) {
    const QString path = exception_form(element.toString());
    if (!path.isEmpty() && !exceptions_.contains(path)) exceptions_.append(path);
  }
}

void TrafficShaper::save_exceptions(const QStringList& list) {
  if (!services_.storage) return;
  services_.storage->traffic_shaper.exceptions.set_value(QString::fromUtf8(
      QJsonDocument(QJsonArray::fromStringList(list)).toJson(QJsonDocument::Compact)));
}

// --- exceptions ---------------------------------------------------------------------------------

QStringList TrafficShaper::exceptions() {
  std::lock_guard lock(classesMutex_);
  return exceptions_;
}

bool TrafficShaper::is_exception(const QString& path) {
  std::lock_guard lock(classesMutex_);
  return is_exception_locked(path);
}

bool TrafficShaper::is_exception_locked(const QString& class_id) const {
  return !exceptions_.isEmpty() && exceptions_.contains(exception_form(class_id));
}

bool TrafficShaper::add_exception(const QString& path) {
  const QString form = exception_form(path);
  if (form.isEmpty()) return false;
  QStringList copy;
  {
    std::lock_guard lock(classesMutex_);
    if (exceptions_.contains(form)) return false;
    exceptions_.append(form);
    copy = exceptions_;
    retarget_classes_of({form});
  }
  debug(QStringLiteral("[TrafficShaper] Exception added: %1").arg(form));
  save_exceptions(copy);
  return true;
}

bool TrafficShaper::remove_exception(const QString& path) {
  const QString form = exception_form(path);
  QStringList copy;
  {
    std::lock_guard lock(classesMutex_);
    if (!exceptions_.removeOne(form)) return false;
    copy = exceptions_;
    retarget_classes_of({form});
  }
  debug(QStringLiteral("[TrafficShaper] Exception removed: %1").arg(form));
  save_exceptions(copy);
  return true;
}

void TrafficShaper::clear_exceptions() {
  {
    std::lock_guard lock(classesMutex_);
    if (exceptions_.isEmpty()) return;
    retarget_classes_of(std::exchange(exceptions_, {}));
  }
  save_exceptions({});
}

bool TrafficShaper::bypasses_limits(const ShapingClass& shaping_class,
                                    const ShapingRule& rule) const {
  return shaping_class.is_optimized() ||
         (rule.policy != ShapingPolicy::Block && is_exception_locked(shaping_class.class_id));
}

void TrafficShaper::retarget_classes_of(const QStringList& forms) {
  for (const auto& [id, shaping_class] : classes_) {
    if (forms.contains(exception_form(id))) retarget_endpoints(*shaping_class);
  }
}

void TrafficShaper::retarget_endpoints(ShapingClass& shaping_class) {
  if (!enabled_.load()) return;
  const bool active = is_shaping_active();
  for (const EndpointKey& key : shaping_class.endpoints) {
    set_endpoint_flow_control(key, shaping_class, unshapedEndpoints_.count(key) > 0, active);
  }
}

// --- rules --------------------------------------------------------------------------------------

std::optional<ShapingRuleEntry> TrafficShaper::find_rule(const QString& class_id) {
  std::lock_guard lock(classesMutex_);
  const auto found = rules_.find(class_id);
  if (found == rules_.end()) return std::nullopt;
  return found->second;
}

std::unordered_map<QString, ShapingRuleEntry> TrafficShaper::rules() {
  std::lock_guard lock(classesMutex_);
  return rules_;
}

TrafficShaper::RuleOutcome TrafficShaper::set_rule_saying(const QString& class_id,
                                                          const ShapingRule& rule,
                                                          const QString& label) {
  RuleOutcome outcome;
  debug(QStringLiteral("[TrafficShaper] Set shaping rule for %1: %2")
            .arg(class_id, shaping_rule_to_string(rule)));
  const std::uint64_t downloadCap = downloadLimit_.load();
  const std::uint64_t uploadCap = uploadLimit_.load();
  // A global limit of 0 is no limit: it admits any rule of that direction.
  if ((downloadCap != 0 && rule.download_limit > downloadCap) ||
      (uploadCap != 0 && rule.upload_limit > uploadCap)) {
    if (log_exists()) {
      log_error(QStringLiteral("[TrafficShaper] Bad rule %1 for %2: rule rate exceeds global rate")
                    .arg(shaping_rule_to_string(rule), class_id)
                    .toStdString());
    }
    outcome.refusal = QCoreApplication::translate(
        "TrafficShaper",
        "The limits of this priority do not fit the overall limits of your connection.");
    return outcome;
  }
  std::unordered_map<QString, ShapingRuleEntry> copy;
  {
    std::lock_guard lock(classesMutex_);
    // A rule that the live flow controls cannot take is not stored either: the application keeps
    // its old rule on both sides.
    if (const auto found = classes_.find(class_id);
        found != classes_.end() && !apply_class_rule(*found->second, rule, is_shaping_active())) {
      if (log_exists()) {
        log_error(QStringLiteral("[TrafficShaper] Rule %1 for %2 not applied")
                      .arg(shaping_rule_to_string(rule), class_id)
                      .toStdString());
      }
      outcome.refusal = QCoreApplication::translate(
          "TrafficShaper", "The system did not take this priority for the application's traffic.");
      return outcome;
    }
    if (rule.is_empty()) {
      rules_.erase(class_id);
    } else {
      rules_[class_id] = ShapingRuleEntry{rule, label};
    }
    copy = rules_;
  }
  outcome.taken = true;
  outcome.saved = save_rules(copy);
  if (!outcome.saved) {
    if (log_exists()) log_error("[TrafficShaper] The shaping rules were not saved");
    outcome.refusal = QCoreApplication::translate(
        "TrafficShaper", "Velquor could not save its settings: the priority holds until it ends.");
  }
  return outcome;
}

bool TrafficShaper::clear_rules() {
  debug(QStringLiteral("[TrafficShaper] Clear shaping rules"));
  {
    std::lock_guard lock(classesMutex_);
    rules_.clear();
    const bool active = is_shaping_active();
    for (const auto& [id, shaping_class] : classes_) apply_class_rule(*shaping_class, {}, active);
  }
  return !services_.storage || services_.storage->traffic_shaper.rules.set_value(QString());
}

// --- classification -----------------------------------------------------------------------------

bool TrafficShaper::is_system_path(const QString& path) const {
  if (!path.startsWith(systemDriveRoot_)) return false;
  const QString rest = path.mid(systemDriveRoot_.size());
  static const QStringList prefixes{
      QStringLiteral("Windows\\"), QStringLiteral("Program Files\\WindowsApps\\"),
      QStringLiteral("Program Files (x86)\\Microsoft\\EdgeWebView"),
      QStringLiteral("Program Files (x86)\\Common Files\\Microsoft Shared"),
      QStringLiteral("ProgramData\\Microsoft")};
  for (const QString& prefix : prefixes) {
    if (rest.startsWith(prefix)) return true;
  }
  return false;
}

TrafficShaper::ClassOfProcess TrafficShaper::compute_class_id(std::uint32_t pid,
                                                              const RunningProcesses& processes) {
  return compute_class_id(pid, processes, environment_.shell_process_id());
}

TrafficShaper::ClassOfProcess TrafficShaper::compute_class_id(std::uint32_t pid,
                                                              const RunningProcesses& processes,
                                                              std::uint32_t shell) {
  ClassOfProcess result{QString(), pid};
  const auto self = processes.find(pid);
  // Most of a machine's processes may be the kernel's threads: none has an image to ask for.
  const bool kernel_thread = self != processes.end() && self->second.kernelThread;
  const QString path = kernel_thread ? QString() : environment_.process_image_path(pid);
  if (path.isEmpty() || is_system_path(path)) {
    result.class_id = QString::fromLatin1(kWindowsClassId);
    return result;
  }
  result.class_id = path;
  if ((shell == 0 && !environment_.groups_without_shell()) || self == processes.end() ||
      !processes.count(self->second.parentPid)) {
    return result;
  }
  // Levels: 0 the process, 1 its parent, 2 the grandparent, ...
  std::vector<std::uint32_t> chain{pid};
  std::optional<std::uint32_t> chosen;
  for (std::uint32_t level = 1; level <= kGroupingDepth; ++level) {
    const auto current = processes.find(chain.back());
    const std::uint32_t ancestor = current->second.parentPid;
    const auto found = processes.find(ancestor);
    if (found == processes.end()) {
      // The chain ends: the topmost running ancestor is chosen (from level 1 on).
      if (level >= 2) chosen = chain[level - 1];
      break;
    }
    if ((shell != 0 && ancestor == shell) || environment_.is_grouping_boundary(found->second)) {
      chosen = chain[level - 1];
      break;
    }
    chain.push_back(ancestor);
  }
  if (chosen && *chosen != pid) {
    const QString chosenPath = environment_.process_image_path(*chosen);
    if (!chosenPath.isEmpty()) {
      result.class_id = chosenPath;
      result.class_pid = *chosen;
    }
  }
  return result;
}

TrafficShaper::ClassOfProcess TrafficShaper::class_id_for_pid(std::uint32_t pid) {
  const auto now = std::chrono::steady_clock::now();
  {
    std::lock_guard lock(cacheMutex_);
    if (now - lastPurge_ >= services_.class_id_purge_interval) {
      for (auto it = classIdCache_.begin(); it != classIdCache_.end();) {
        it = it->second.expiry <= now ? classIdCache_.erase(it) : std::next(it);
      }
      lastPurge_ = now;
    }
    const auto found = classIdCache_.find(pid);
    if (found != classIdCache_.end() && found->second.expiry > now) {
      found->second.expiry = now + services_.class_id_lifetime;
      return found->second.result;
    }
  }
  const ClassOfProcess result = compute_class_id(pid, environment_.running_processes());
  std::lock_guard lock(cacheMutex_);
  classIdCache_[pid] = ClassIdCacheEntry{result, now + services_.class_id_lifetime};
  return result;
}

bool TrafficShaper::needs_flows_of(std::uint32_t pid, const QString& path) {
  if (!is_enabled()) return false;
  {
    std::lock_guard lock(classesMutex_);
    if (rules_.empty()) return false;
    if (rules_.count(path)) return true;
  }
  // A process a game started belongs to the game's class.
  const ClassOfProcess of = class_id_for_pid(pid);
  std::lock_guard lock(classesMutex_);
  return rules_.count(of.class_id) != 0;
}

std::vector<std::string> TrafficShaper::executable_names_with_rules() {
  std::vector<std::string> names;
  if (!is_enabled()) return names;
  std::lock_guard lock(classesMutex_);
  for (const auto& [class_id, entry] : rules_) {
    const qsizetype slash = std::max(class_id.lastIndexOf(u'/'), class_id.lastIndexOf(u'\\'));
    const QString name = class_id.mid(slash + 1);
    if (!name.isEmpty() && !class_id.startsWith(u'@')) names.push_back(name.toStdString());
  }
  return names;
}

// --- endpoints ----------------------------------------------------------------------------------

std::shared_ptr<ShapingClass> TrafficShaper::bind_endpoint(std::uint64_t id, bool tcp,
                                                           std::uint32_t pid) {
  const ClassOfProcess owner = class_id_for_pid(pid);
  const EndpointKey key{id, tcp};
  std::lock_guard lock(classesMutex_);
  const auto [entry, inserted] = endpoints_.emplace(key, owner.class_id);
  if (!inserted) {
    if (log_exists()) {
      log_error_format(
          make_log_format(
              "[TrafficShaper] %1% Endpoint %2% (PID=%3%) already bound - prev=%4% - now=%5%") %
          (tcp ? "TCP" : "UDP") % id % pid % entry->second.toStdString() %
          owner.class_id.toStdString());
    }
    return nullptr;
  }
  auto& slot = classes_[owner.class_id];
  const bool created = !slot;
  if (created) slot = std::make_shared<ShapingClass>(owner.class_id, owner.class_pid);
  slot->endpoints.push_back(key);
  if (created) {
    debug(QStringLiteral("[TrafficShaper] New class: %1").arg(owner.class_id));
    if (const auto rule = rules_.find(owner.class_id); rule != rules_.end()) {
      slot->set_rule(rule->second.rule);
    }
  }
  return slot;
}

bool TrafficShaper::assign_endpoint(std::uint64_t id, bool tcp,
                                    const std::shared_ptr<ShapingClass>& shaping_class, bool shape,
                                    bool optimized, const App* app) {
  if (globalHandle_.load() == 0 || !shaping_class) return false;
  const EndpointKey key{id, tcp};
  bool unshaped = !(shape && !optimized);
  // Held through the flow-control calls too: two endpoints of a new class on two driver threads
  // must not make two class flow controls.
  std::lock_guard lock(classesMutex_);
  if (const auto found = unshapedEndpoints_.find(key); found != unshapedEndpoints_.end()) {
    unshaped = true;
    if (!found->second && optimized) {
      found->second = true;
      ++shaping_class->optimized_endpoints;
    }
  } else if (unshaped) {
    unshapedEndpoints_.emplace(key, optimized);
    if (optimized) ++shaping_class->optimized_endpoints;
  }
  if (optimized) {
    shaping_class->optimized_app = app;
    update_class_optimized(*shaping_class);
  }
  if (!enabled_.load()) return true;
  return set_endpoint_flow_control(key, *shaping_class, unshaped, is_shaping_active());
}

bool TrafficShaper::ignore_endpoint(std::uint64_t id, bool tcp) {
  const EndpointKey key{id, tcp};
  std::lock_guard lock(classesMutex_);
  if (!unshapedEndpoints_.emplace(key, false).second) return true;
  return check(attach(key, 0), tcp ? "set ignore TCP flow control" : "set ignore UDP flow control",
               id);
}

void TrafficShaper::unbind_endpoint(std::uint64_t id, bool tcp) {
  const EndpointKey key{id, tcp};
  std::lock_guard lock(classesMutex_);
  const auto entry = endpoints_.find(key);
  if (entry == endpoints_.end()) return;
  const QString class_id = entry->second;
  endpoints_.erase(entry);
  const auto found = classes_.find(class_id);
  if (found == classes_.end()) return;
  ShapingClass& shaping_class = *found->second;
  std::erase(shaping_class.endpoints, key);
  if (const auto unshaped = unshapedEndpoints_.find(key); unshaped != unshapedEndpoints_.end()) {
    if (unshaped->second) {
      --shaping_class.optimized_endpoints;
      update_class_optimized(shaping_class);
    }
    unshapedEndpoints_.erase(unshaped);
  }
  if (shaping_class.endpoints.empty()) {
    debug(QStringLiteral("[TrafficShaper] Delete class: %1").arg(class_id));
    delete_class_flow_controls(shaping_class);
    classes_.erase(found);
  }
}

void TrafficShaper::refresh_optimized_for_app(const App* app) {
  if (!enabled_.load()) return;
  std::lock_guard lock(classesMutex_);
  for (const auto& [id, shaping_class] : classes_) {
    if (shaping_class->optimized_app.load() == app) update_class_optimized(*shaping_class);
  }
}

std::shared_ptr<ShapingClass> TrafficShaper::find_class(const QString& class_id) {
  std::lock_guard lock(classesMutex_);
  const auto found = classes_.find(class_id);
  return found == classes_.end() ? nullptr : found->second;
}

// --- switches, limits, temporary shaping --------------------------------------------------------

bool TrafficShaper::is_shaping_active() const {
  return enabled_.load() && (downloadLimit_.load() != 0 || uploadLimit_.load() != 0) &&
         (!onlyOnSlow_.load() || temporary_.load());
}

bool TrafficShaper::set_enabled(bool on) {
  if (environment_.divert_driver() == ShaperDriver::packet_filter) {
    debug(
        QStringLiteral("[TrafficShaper] Not available with packet capture: it shapes what process "
                       "routing carries"));
    return false;
  }
  if (on && environment_.drweb_filter_present()) {
    debug(QStringLiteral("[TrafficShaper] Cannot enable because of Dr.Web conflict"));
    return false;
  }
  if (enabled_.exchange(on) == on) return on;
  if (services_.storage) services_.storage->traffic_shaper.is_enabled.set_value(on);
  if (log_exists()) log_info(on ? "[TrafficShaper] Enabled" : "[TrafficShaper] Disabled");
  if (on) {
    const bool active = is_shaping_active();
    {
      std::lock_guard lock(classesMutex_);
      for (const auto& [id, shaping_class] : classes_) {
        for (const EndpointKey& key : shaping_class->endpoints) {
          set_endpoint_flow_control(key, *shaping_class, unshapedEndpoints_.count(key) > 0, active);
        }
        // The routed endpoints were counted while shaping was off, when the class's optimized
        // flag is not kept: a game routed before shaping was turned on is optimized from now.
        update_class_optimized(*shaping_class);
      }
    }
    update_limits();
    emit classes_stats_reset();
    return true;
  }
  {
    std::lock_guard lock(classesMutex_);
    for (const auto& [id, shaping_class] : classes_) {
      for (const EndpointKey& key : shaping_class->endpoints) {
        check(attach(key, 0), key.tcp ? "reset TCP flow control" : "reset UDP flow control",
              key.id);
      }
      delete_class_flow_controls(*shaping_class);
    }
  }
  // Switched off, the global limit leaves the system too: where the flow controls shape the
  // uplink itself, nothing is to stay limited.
  apply_global_limits();
  emit classes_stats_reset();
  return false;
}

void TrafficShaper::apply_global_limits() {
  if (FlowControls* controls = controls_.load(); controls && globalHandle_.load() != 0) {
    check(controls->modify_flow_control(globalHandle_.load(),
                                        global_flow_limits(is_shaping_active())),
          "update flow control", 0);
  }
}

void TrafficShaper::set_download_limit(std::uint64_t kbps) {
  if (downloadLimit_.exchange(kbps) == kbps) return;
  if (services_.storage) {
    services_.storage->traffic_shaper.downstream_limit.set_value(stored_from_kbps(kbps));
  }
  update_limits();
  debug(QStringLiteral("[TrafficShaper] Download speed limit: %1 kbps").arg(kbps));
}

void TrafficShaper::set_upload_limit(std::uint64_t kbps) {
  if (uploadLimit_.exchange(kbps) == kbps) return;
  if (services_.storage) {
    services_.storage->traffic_shaper.upstream_limit.set_value(stored_from_kbps(kbps));
  }
  update_limits();
  debug(QStringLiteral("[TrafficShaper] Upload speed limit: %1 kbps").arg(kbps));
}

bool TrafficShaper::set_only_on_slow(bool on) {
  if (onlyOnSlow_.exchange(on) == on) return true;
  bool saved = true;
  if (services_.storage) {
    saved = services_.storage->traffic_shaper.is_allowed_enable_temporary.set_value(on);
    if (!saved && log_exists()) log_error("[TrafficShaper] The smart mode was not saved");
  }
  if (log_exists()) {
    log_info_format(make_log_format("[TrafficShaper] Only shape on slow proxy: %1%") % on);
  }
  temporary_ = on && hasPingSpikes_.load();
  update_limits();
  return saved;
}

void TrafficShaper::update_limits() {
  debug(QStringLiteral("[TrafficShaper] Update limits"));
  const bool active = is_shaping_active();
  apply_global_limits();
  const std::uint64_t downloadCap = downloadLimit_.load();
  const std::uint64_t uploadCap = uploadLimit_.load();
  std::vector<std::pair<QString, ShapingRule>> reduced;
  std::optional<std::unordered_map<QString, ShapingRuleEntry>> copy;
  {
    std::lock_guard lock(classesMutex_);
    for (const auto& [id, shaping_class] : classes_) {
      ShapingRule rule = shaping_class->rule();
      bool lowered = false;
      // A global limit of 0 is no limit and caps nothing.
      if (downloadCap != 0 && rule.download_limit > downloadCap) {
        rule.download_limit = downloadCap;
        lowered = true;
      }
      if (uploadCap != 0 && rule.upload_limit > uploadCap) {
        rule.upload_limit = uploadCap;
        lowered = true;
      }
      apply_class_rule(*shaping_class, rule, active);
      if (lowered) reduced.emplace_back(id, rule);
    }
    if (!reduced.empty()) copy = rules_;
  }
  for (const auto& [id, rule] : reduced) {
    debug(QStringLiteral("[TrafficShaper] Rate of class %1 reduced: %2")
              .arg(id, shaping_rule_to_string(rule)));
    emit class_rate_reduced(id, rule);
  }
  if (copy) save_rules(*copy);
}

void TrafficShaper::set_has_ping_spikes(bool value) {
  if (hasPingSpikes_.exchange(value) == value) return;
  emit hasPingSpikesChanged(value);
}

void TrafficShaper::enable_temporarily() {
  set_has_ping_spikes(true);
  if (timer_) {
    // The timer belongs to the I/O thread. Setting a new expiry cancels the pending wait, whose
    // handler then sees the error and does nothing: every spike pushes the end back.
    boost::asio::post(timer_->timer.get_executor(),
                      [timer = timer_, duration = services_.temporary_duration] {
                        timer->timer.expires_after(duration);
                        timer->timer.async_wait([timer](const boost::system::error_code& error) {
                          if (error) return;
                          std::lock_guard lock(timer->mutex);
                          if (timer->owner) timer->owner->on_temporary_expired();
                        });
                      });
  }
  if (!onlyOnSlow_.load()) return;
  if (temporary_.exchange(true)) return;
  update_limits();
  debug(QStringLiteral("[TrafficShaper] Enabled temporary"));
}

void TrafficShaper::on_temporary_expired() {
  set_has_ping_spikes(false);
  if (!temporary_.exchange(false)) return;
  update_limits();
  debug(QStringLiteral("[TrafficShaper] Disabled temporary"));
}

std::pair<std::uint64_t, std::uint64_t> TrafficShaper::class_traffic(
    const std::shared_ptr<ShapingClass>& shaping_class) {
  std::uint64_t download = 0;
  std::uint64_t upload = 0;
  FlowControls* controls = controls_.load();
  if (!shaping_class || !controls) return {0, 0};
  const std::pair<std::uint32_t, const char*> handles[] = {
      {shaping_class->class_handle.load(), "query flow control stats"},
      {shaping_class->monitor_handle.load(), "query monitor flow control stats"}};
  for (const auto& [handle, operation] : handles) {
    if (handle == 0) continue;
    FlowControlStats stats;
    if (check(controls->flow_control_stats(handle, &stats), operation, 0)) {
      download += stats.inbound_bytes;
      upload += stats.outbound_bytes;
    }
  }
  return {download, upload};
}

std::vector<std::shared_ptr<ShapingClass>> TrafficShaper::live_classes() {
  std::lock_guard lock(classesMutex_);
  std::vector<std::shared_ptr<ShapingClass>> live;
  live.reserve(classes_.size());
  for (const auto& [id, shaping_class] : classes_) live.push_back(shaping_class);
  return live;
}

bool TrafficShaper::class_in_force(const std::shared_ptr<ShapingClass>& shaping_class) {
  FlowControls* controls = controls_.load();
  if (!shaping_class || !controls || !enabled_.load()) return false;
  std::uint32_t handle = 0;
  {
    std::lock_guard lock(classesMutex_);
    handle = bypasses_limits(*shaping_class, shaping_class->rule())
                 ? shaping_class->monitor_handle.load()
                 : shaping_class->class_handle.load();
  }
  return handle != 0 && controls->in_force(handle);
}

QString TrafficShaper::shaping_failure() const {
  if (!enabled_.load()) return {};
  FlowControls* controls = controls_.load();
  // The flow-control tree comes with process routing's start and goes with its end: without it no
  // class of any program is in force.
  if (!controls || globalHandle_.load() == 0) {
    return tr(
        "No program's traffic is shaped now: Velquor sets up its traffic classes, through its "
        "helper, when it starts routing games by program, and that routing is not running.");
  }
  return QString::fromStdString(controls->failure());
}

// --- the flow-control tree ----------------------------------------------------------------------

bool TrafficShaper::check(int status, const char* operation, std::uint64_t endpoint) const {
  if (status == 0) return true;
  if (log_exists()) {
    log_error_format(make_log_format("[TrafficShaper] Cannot %1% (#%2%): %3%") % operation %
                     endpoint % flow_status_name(status));
  }
  return false;
}

FlowControlLimits TrafficShaper::global_flow_limits(bool active) const {
  if (!active) return {};
  return {downloadLimit_.load() * 1000 / 8, uploadLimit_.load() * 1000 / 8};
}

std::uint32_t TrafficShaper::queue_handle_for_policy(ShapingPolicy policy) const {
  switch (policy) {
    case ShapingPolicy::SecondaryPrio:
    case ShapingPolicy::CustomLimit:
      return secondaryHandle_.load();
    case ShapingPolicy::PrimaryPrio:
      return primaryHandle_.load();
    case ShapingPolicy::Block:
      return 0;
  }
  return 0;
}

int TrafficShaper::attach(const EndpointKey& key, std::uint32_t handle) {
  FlowControls* controls = controls_.load();
  if (!controls) return -3;
  return key.tcp ? controls->set_tcp_flow_control(key.id, handle)
                 : controls->set_udp_flow_control(key.id, handle);
}

bool TrafficShaper::reinit_flow_controls(FlowControls& controls) {
  reset_flow_controls();
  controls_ = &controls;
  return init_flow_controls();
}

bool TrafficShaper::init_flow_controls() {
  FlowControls* controls = controls_.load();
  if (!controls) return false;
  std::uint32_t global = 0;
  std::uint32_t primary = 0;
  std::uint32_t secondary = 0;
  const auto queue = [](std::uint32_t parent) {
    FlowControlQueue q;
    q.parent = parent;
    q.queue_flag = 1;
    return q;
  };
  const bool ok =
      check(controls->add_flow_control(global_flow_limits(is_shaping_active()), &global),
            "init global flow control", 0) &&
      check(controls->add_flow_control({}, &primary), "init primary flow control", 0) &&
      check(controls->add_flow_control({}, &secondary), "init secondary flow control", 0) &&
      check(controls->set_flow_control_queue(global, queue(0)), "configure global flow control",
            0) &&
      check(controls->set_flow_control_queue(primary, queue(global)),
            "configure primary flow control", 0) &&
      check(controls->set_flow_control_queue(secondary, queue(primary)),
            "configure secondary flow control", 0);
  if (!ok) {
    (void)controls->delete_flow_control(0);
    return false;
  }
  globalHandle_ = global;
  primaryHandle_ = primary;
  secondaryHandle_ = secondary;
  return true;
}

void TrafficShaper::reset_flow_controls() {
  if (timer_) {
    boost::asio::post(timer_->timer.get_executor(), [timer = timer_] { timer->timer.cancel(); });
  }
  temporary_ = false;
  if (FlowControls* controls = controls_.load()) (void)controls->delete_flow_control(0);
  globalHandle_ = 0;
  primaryHandle_ = 0;
  secondaryHandle_ = 0;
  std::lock_guard lock(classesMutex_);
  classes_.clear();
  endpoints_.clear();
}

std::uint32_t TrafficShaper::create_class_flow_control(const ShapingRule& rule, bool active) {
  FlowControls* controls = controls_.load();
  if (!controls) return 0;
  std::uint32_t handle = 0;
  if (!check(controls->add_flow_control(rule.flow_limits(active), &handle), "add rule flow control",
             0)) {
    return 0;
  }
  debug(QStringLiteral("[TrafficShaper] Create new handle: %1").arg(handle));
  if (const std::uint32_t parent = queue_handle_for_policy(rule.policy); parent != 0) {
    FlowControlQueue queue;
    queue.parent = parent;
    if (!check(controls->set_flow_control_queue(handle, queue), "configure rule flow control", 0)) {
      (void)controls->delete_flow_control(handle);
      return 0;
    }
  }
  return handle;
}

bool TrafficShaper::ensure_monitor_flow_control(ShapingClass& shaping_class) {
  if (shaping_class.monitor_handle.load() != 0) return true;
  FlowControls* controls = controls_.load();
  if (!controls) return false;
  std::uint32_t handle = 0;
  if (!check(controls->add_flow_control({}, &handle), "add monitor flow control", 0)) return false;
  debug(QStringLiteral("[TrafficShaper] New monitor handle for %1: %2")
            .arg(shaping_class.class_id)
            .arg(handle));
  shaping_class.monitor_handle = handle;
  return true;
}

std::uint32_t TrafficShaper::ensure_class_flow_control(ShapingClass& shaping_class, bool active) {
  if (const std::uint32_t handle = shaping_class.class_handle.load()) return handle;
  const std::uint32_t handle = create_class_flow_control(shaping_class.rule(), active);
  if (handle == 0) return 0;
  shaping_class.class_handle = handle;
  shaping_class.limits_active = active;
  return handle;
}

void TrafficShaper::delete_class_flow_controls(ShapingClass& shaping_class) {
  FlowControls* controls = controls_.load();
  if (const std::uint32_t old = shaping_class.class_handle.exchange(0); old != 0 && controls) {
    check(controls->delete_flow_control(old), "delete flow control", 0);
  }
  if (const std::uint32_t old = shaping_class.monitor_handle.exchange(0); old != 0 && controls) {
    check(controls->delete_flow_control(old), "delete monitor flow control", 0);
  }
}

bool TrafficShaper::set_endpoint_flow_control(const EndpointKey& key, ShapingClass& shaping_class,
                                              bool unshaped, bool active) {
  std::uint32_t target = 0;
  if (unshaped || bypasses_limits(shaping_class, shaping_class.rule())) {
    if (!ensure_monitor_flow_control(shaping_class)) return false;
    target = shaping_class.monitor_handle.load();
  } else {
    target = ensure_class_flow_control(shaping_class, active);
    if (target == 0) return false;
  }
  return check(attach(key, target), key.tcp ? "set TCP flow control" : "set UDP flow control",
               key.id);
}

bool TrafficShaper::apply_class_rule(ShapingClass& shaping_class, const ShapingRule& rule,
                                     bool active) {
  // Switched off, a class has no flow control and its endpoints are attached to none: the rule
  // waits in the class until shaping is switched on, which makes the class's flow control from
  // it. Making one now would put the endpoints under the tree's old limits.
  if (!enabled_.load()) {
    shaping_class.set_rule(rule);
    shaping_class.limits_active = active;
    return true;
  }
  const ShapingRule old = shaping_class.rule();
  const bool oldActive = shaping_class.limits_active.load();
  if (old == rule && oldActive == active) return true;
  debug(QStringLiteral("[TrafficShaper] Possibly change rule for %1").arg(shaping_class.class_id));
  FlowControls* controls = controls_.load();
  const std::uint32_t oldHandle = shaping_class.class_handle.load();
  const bool newQueue =
      oldHandle == 0 || (old.policy != rule.policy && queue_handle_for_policy(old.policy) !=
                                                          queue_handle_for_policy(rule.policy));
  if (newQueue) {
    debug(QStringLiteral("[TrafficShaper] Create new handle for %1").arg(shaping_class.class_id));
    const std::uint32_t handle = create_class_flow_control(rule, active);
    if (handle == 0) return false;
    shaping_class.class_handle = handle;
    // A listed executable leaves the monitor flow control only for a Block rule, and returns to
    // it after one.
    const bool bypass = bypasses_limits(shaping_class, rule);
    const bool toMonitor =
        bypass && !shaping_class.is_optimized() && ensure_monitor_flow_control(shaping_class);
    if (!bypass || toMonitor) {
      const std::uint32_t target = toMonitor ? shaping_class.monitor_handle.load() : handle;
      for (const EndpointKey& key : shaping_class.endpoints) {
        if (unshapedEndpoints_.count(key)) continue;
        check(attach(key, target), key.tcp ? "modify TCP flow control" : "modify UDP flow control",
              key.id);
      }
    }
    if (oldHandle != 0 && controls) (void)controls->delete_flow_control(oldHandle);
  } else if (old.flow_limits(oldActive).inbound != rule.flow_limits(active).inbound ||
             old.flow_limits(oldActive).outbound != rule.flow_limits(active).outbound) {
    debug(QStringLiteral("[TrafficShaper] Change limits for %1").arg(shaping_class.class_id));
    if (!controls || !check(controls->modify_flow_control(oldHandle, rule.flow_limits(active)),
                            "update rule flow control limit", 0)) {
      return false;
    }
  }
  shaping_class.set_rule(rule);
  shaping_class.limits_active = active;
  return true;
}

void TrafficShaper::update_class_optimized(ShapingClass& shaping_class) {
  if (!enabled_.load()) return;
  const App* app = shaping_class.optimized_app.load();
  const bool optimized =
      app != nullptr && app->is_enabled() && shaping_class.optimized_endpoints.load() > 0;
  if (shaping_class.optimized.exchange(optimized) == optimized) return;
  if (log_exists()) {
    log_debug_format(make_log_format("[TrafficShaper] Class %1% optimized: %2%") %
                     shaping_class.class_id.toStdString() % optimized);
  }
  std::uint32_t target = 0;
  if (bypasses_limits(shaping_class, shaping_class.rule())) {
    if (!ensure_monitor_flow_control(shaping_class)) return;
    target = shaping_class.monitor_handle.load();
  } else {
    target = ensure_class_flow_control(shaping_class, is_shaping_active());
    if (target == 0) return;
  }
  for (const EndpointKey& key : shaping_class.endpoints) {
    if (unshapedEndpoints_.count(key)) continue;
    debug(QStringLiteral("[TrafficShaper] Set handle for endpoint %1: %2").arg(key.id).arg(target));
    check(attach(key, target),
          key.tcp ? "modify TCP flow control (optimized changed)"
                  : "modify UDP flow control (optimized changed)",
          key.id);
  }
}
