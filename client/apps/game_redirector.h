#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "client/netbase/domain_name_registry.h"
#include "client/netbase/redirect_table.h"

// Sends a game's connections to the addresses of one domain name to the address of another name
// instead: the source name's addresses are learned from sniffed DNS answers, the target's from the
// tracker's resolver. Held by shared pointer by its app and the app's start and stop handlers.
class GameRedirector {
 public:
  GameRedirector(std::string app_name, std::string source_name, std::string target_name);

  // Registers both names with the tracker, once until the next stop.
  void start(const std::shared_ptr<DomainNameRegistry>& domain_names);
  void stop() { started_.store(false); }
  bool is_started() const { return started_.load(); }

  // For an IPv4 destination (network order) among the source name's sniffed addresses, the target
  // name's resolved address. Safe from any thread at any time.
  bool get_redirect_address(uint32_t address, uint32_t& out) const;

  // Written and read by the capture thread only.
  RedirectTable& redirect_table() { return redirect_table_; }
  const std::string& app_name() const { return app_name_; }
  const std::string& source_name() const { return source_name_; }
  const std::string& target_name() const { return target_name_; }

 private:
  RedirectTable redirect_table_;
  const std::string app_name_;
  const std::string source_name_;
  const std::string target_name_;
  std::atomic<bool> started_{false};
  mutable std::mutex source_mutex_;
  std::shared_ptr<domain_name_server::SniffedRecord> source_record_;
  mutable std::mutex target_mutex_;
  std::shared_ptr<domain_name_server::SimpleRecord> target_record_;
};
