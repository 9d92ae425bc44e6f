#pragma once

#include <QObject>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class App;

// The policy of a shaping rule.
enum class ShapingPolicy : std::uint8_t {
  SecondaryPrio = 0,
  PrimaryPrio = 1,
  CustomLimit = 2,
  // Flows of the class are blocked while shaping is enabled.
  Block = 3,
};

// One shaping class (per process) as the capture side reads it.
class ShapingClass {
 public:
  virtual ~ShapingClass() = default;
  virtual QString id_text() const = 0;
  virtual ShapingPolicy policy() const = 0;
};

// Bandwidth limits per application, in their least form: the enabled flag and the temporary
// mode's requests; nothing is shaped, no process has a class, and the flow-filter driver's
// endpoints are only taken note of.
class TrafficShaper : public QObject {
  Q_OBJECT

 public:
  explicit TrafficShaper(QObject* parent = nullptr);
  ~TrafficShaper() override;

  bool is_enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }
  // Ping spikes were seen: shaping applies for a while.
  void enable_temporarily();
  int temporary_requests() const { return temporary_requests_; }
  // Whether limits apply right now.
  bool is_shaping_active() const { return false; }

  // The flow controls of the flow-filter driver: made when its back-end starts, reset when it
  // stops. True on success.
  bool setup_flow_controls() { return true; }
  void reset_flow_controls() {}
  // Endpoints of the flow-filter driver (any of its threads). `tcp` tells the two id spaces
  // apart. The class of the owning process, or none when it is not shaped.
  std::shared_ptr<ShapingClass> bind_endpoint(std::uint64_t /*endpoint*/, bool /*tcp*/,
                                              std::uint32_t /*pid*/) {
    return nullptr;
  }
  // True when the endpoint is now under the shaper's flow control.
  bool assign_endpoint(std::uint64_t /*endpoint*/, bool /*tcp*/,
                       const std::shared_ptr<ShapingClass>& /*cls*/, bool /*shape*/,
                       bool /*optimized*/, App* /*app*/) {
    return false;
  }
  bool ignore_endpoint(std::uint64_t /*endpoint*/, bool /*tcp*/) { return true; }
  void unbind_endpoint(std::uint64_t /*endpoint*/, bool /*tcp*/) {}
  void on_app_disabled(App* /*app*/) {}

 private:
  std::atomic<bool> enabled_{false};
  int temporary_requests_ = 0;
};
