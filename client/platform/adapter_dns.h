#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The DNS servers of the machine's network adapters: which adapters matter (up, with an IPv4
// default gateway), each one's DNS settings, and the servers the system resolves with. Changes
// touch the name servers of one interface and nothing else.
class AdapterDns {
 public:
  struct Adapter {
    // The key of the per-interface calls.
    std::string interface_id;
    // For log messages.
    std::string adapter_name;
  };
  struct DohServer {
    std::string server_template;
    uint64_t flags = 0;
  };
  struct Settings {
    // No static name servers: the interface takes its servers automatically.
    bool automatic = true;
    // The static name servers, separated by commas; empty when automatic.
    std::string servers;
    std::vector<DohServer> doh;
  };

  // Error codes of the calls below.
  static constexpr uint32_t kNotSupported = 50;  // nothing on this system changes these settings
  static constexpr uint32_t kNotFound = 1168;    // no such interface

  virtual ~AdapterDns() = default;

  // The adapters that are up with an IPv4 default gateway, in the system's order; nothing when
  // they cannot be determined.
  virtual std::optional<std::vector<Adapter>> active_adapters() = 0;
  // One interface's settings; nothing, with the error code, when the system cannot tell them.
  virtual std::optional<Settings> interface_settings(const std::string& interface_id,
                                                     uint32_t* error) = 0;
  // Sets one interface's name servers (automatic: removes its static ones); 0 or an error code.
  virtual uint32_t set_interface_settings(const std::string& interface_id,
                                          const Settings& settings) = 0;
  // The first two servers the system resolves with; nothing when it has none (error 0) or the
  // system cannot tell (the error code).
  virtual std::optional<std::pair<std::string, std::string>> system_servers(uint32_t* error) = 0;
  // Whether settings with DNS-over-HTTPS entries can be given.
  virtual bool doh_supported() = 0;
  // Whether anything on this system changes the adapters' name servers; where nothing does, the
  // settings can only be read.
  virtual bool changeable() { return true; }
};
