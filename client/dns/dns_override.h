#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "client/common/service_hooks.h"

// The per-country DNS server to which the capture side sends the machine's DNS queries while the
// program captures traffic. The server is worked out once, when the object is made; the override
// is enabled while there is one and the DNS optimizer has none of its own servers in use.
// Lives on the GUI thread; whether the optimizer has a server in use is asked on a worker (the
// adapters' settings may take the system seconds to tell), and the override stays as it was until
// the answer comes.
class DnsOverride : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)

 public:
  // What the override reads of the program.
  struct Sources {
    // The remote configuration's server text for the user's country; empty when there is no
    // remote configuration at all.
    std::function<std::optional<QString>()> override_server;
    // Whether the DNS optimizer has one of its servers in use now. Asking emits nothing; it is
    // asked on a worker thread.
    std::function<bool()> optimizer_in_use;
    // The hooks above, for the check of the one who makes the override.
    ServiceHooks hooks() const {
      return {{"override_server", bool(override_server)},
              {"optimizer_in_use", bool(optimizer_in_use)}};
    }
  };

  explicit DnsOverride(Sources sources, QObject* parent = nullptr);
  // Waits for a question of the optimizer under way: it reads the program's adapter layer.
  ~DnsOverride() override;

  bool enabled() const { return enabled_; }
  // Whether an answer of the optimizer is awaited.
  bool asking() const { return asking_; }
  // The override server (IPv4, network order) while enabled; 0 otherwise.
  std::uint32_t redirect_address() const { return enabled_ ? address_ : 0; }

 public slots:
  // Asks the optimizer's state again; connected to the application's dnsOptimizerInUseChanged.
  void update_enabled();

 signals:
  void enabledChanged(bool enabled);

 private:
  void load_remote_config();
  void ask_optimizer();
  // The optimizer's answer; none when the question failed, which leaves the override as it was.
  void take_answer(std::optional<bool> in_use);
  void set_enabled(bool enabled);

  Sources sources_;
  bool enabled_ = false;
  std::uint32_t address_ = 0;
  // One question at a time; one asked for meanwhile is asked when the answer comes, which is
  // then passed over as out of date.
  QFuture<void> question_;
  bool asking_ = false;
  bool ask_again_ = false;
};
