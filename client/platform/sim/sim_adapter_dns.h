#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "client/platform/adapter_dns.h"
#include "client/platform/sim/sim_answers.h"

// Network adapters with their DNS settings in memory, as a test sets them: active or not, which
// ones refuse reads or changes, and the system's servers, which follow the first active adapter's
// static servers unless a test fixes them. Every change is recorded, with the thread it came on;
// while a test holds changes, they wait for its release as a change waits for a password, and
// while it holds reads, an adapter's settings wait as a slow system's answer does. The calls may
// come from any thread; a test sets the members while no call runs.
class SimAdapterDns : public AdapterDns, public SimAnsweredLater {
 public:
  struct SimAdapter {
    Adapter adapter;
    bool active = true;
    Settings settings;
    // The servers a network hands out while the adapter is automatic ("a,b").
    std::string automatic_servers;
    uint32_t read_error = 0;
    uint32_t write_error = 0;
    // Accepts changes without taking them.
    bool ignores_writes = false;
  };

  std::optional<std::vector<Adapter>> active_adapters() override {
    wait_for_turn("SimAdapterDns::active_adapters", Guard::check_here, called_off());
    std::lock_guard lock(mutex_);
    if (!listable) return std::nullopt;
    std::vector<Adapter> active;
    for (const SimAdapter& a : adapters) {
      if (a.active) active.push_back(a.adapter);
    }
    return active;
  }
  std::optional<Settings> interface_settings(const std::string& id, uint32_t* error) override {
    wait_for_turn("SimAdapterDns::interface_settings", Guard::check_here, called_off());
    std::unique_lock lock(mutex_);
    // Bounded, so that a test that forgets to release ends.
    released_.wait_for(lock, std::chrono::seconds(60),
                       [this] { return !reads_held_ || called_off_; });
    SimAdapter* a = find(id);
    const uint32_t code = !a ? kNotFound : a->read_error;
    if (error) *error = code;
    if (code != 0) return std::nullopt;
    return a->settings;
  }
  uint32_t set_interface_settings(const std::string& id, const Settings& settings) override {
    wait_for_turn("SimAdapterDns::set_interface_settings", Guard::check_here, called_off());
    std::unique_lock lock(mutex_);
    change_threads.push_back(std::this_thread::get_id());
    // A held change waits, bounded so that a test that forgets to release ends.
    released_.wait_for(lock, std::chrono::seconds(60), [this] { return !held_ || called_off_; });
    if (called_off_ && held_) return kCancelled;
    SimAdapter* a = find(id);
    if (!a) return kNotFound;
    if (a->write_error != 0) return a->write_error;
    if (a->ignores_writes) return 0;
    a->settings.automatic = settings.automatic;
    a->settings.servers = settings.automatic ? std::string() : settings.servers;
    changes.push_back({id, a->settings});
    return 0;
  }
  std::optional<std::pair<std::string, std::string>> system_servers(uint32_t* error) override {
    wait_for_turn("SimAdapterDns::system_servers", Guard::check_here, called_off());
    std::lock_guard lock(mutex_);
    if (error) *error = system_error;
    if (system_error != 0) return std::nullopt;
    if (fixed_system_servers) return *fixed_system_servers;
    for (const SimAdapter& a : adapters) {
      if (!a.active) continue;
      const std::string& text = a.settings.automatic ? a.automatic_servers : a.settings.servers;
      if (text.empty()) continue;
      const auto comma = text.find(',');
      if (comma == std::string::npos) return std::pair{text, std::string()};
      const auto next = text.find(',', comma + 1);
      return std::pair{text.substr(0, comma), text.substr(comma + 1, next - comma - 1)};
    }
    return std::nullopt;
  }
  bool doh_supported() override { return doh; }
  bool changeable() override {
    std::lock_guard lock(mutex_);
    return changes_taken;
  }

  // Changes wait from now on until the hold is taken back.
  void hold_changes(bool held) {
    {
      std::lock_guard lock(mutex_);
      held_ = held;
    }
    released_.notify_all();
  }
  // Reads of an adapter's settings wait from now on until the hold is taken back.
  void hold_reads(bool held) {
    {
      std::lock_guard lock(mutex_);
      reads_held_ = held;
    }
    released_.notify_all();
  }
  // The program ends: changes and reads held now or later end at once, a change as called off.
  void call_off_waits() {
    {
      std::lock_guard lock(mutex_);
      called_off_ = true;
    }
    released_.notify_all();
  }
  // Changes that have come, waiting or done.
  std::size_t changes_asked() {
    std::lock_guard lock(mutex_);
    return change_threads.size();
  }

  SimAdapter* find(const std::string& id) {
    for (SimAdapter& a : adapters) {
      if (a.adapter.interface_id == id) return &a;
    }
    return nullptr;
  }

  std::vector<SimAdapter> adapters;
  bool listable = true;
  bool doh = true;
  // Something on the simulated host changes the adapters' servers.
  bool changes_taken = true;
  uint32_t system_error = 0;
  std::optional<std::pair<std::string, std::string>> fixed_system_servers;
  std::vector<std::pair<std::string, Settings>> changes;
  std::vector<std::thread::id> change_threads;

 private:
  std::function<bool()> called_off() {
    return [this] {
      std::lock_guard lock(mutex_);
      return called_off_;
    };
  }
  std::mutex mutex_;
  std::condition_variable released_;
  bool held_ = false;
  bool reads_held_ = false;
  bool called_off_ = false;
};
