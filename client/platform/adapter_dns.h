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
  static constexpr uint32_t kRefused = 5;        // the system's policy refused the change
  static constexpr uint32_t kFailed = 31;        // the system failed it for another reason
  static constexpr uint32_t kNotSupported = 50;  // nothing on this system changes these settings
  // The change needs an administrator's authorisation that nothing could ask the user for.
  static constexpr uint32_t kAuthorizationUnavailable = 740;
  static constexpr uint32_t kNotFound = 1168;   // no such interface
  static constexpr uint32_t kCancelled = 1223;  // called off: the program ends
  static constexpr uint32_t kTimedOut = 1460;   // no answer in time (a question left unanswered)

  virtual ~AdapterDns() = default;

  // The adapters that are up with an IPv4 default gateway, in the system's order; nothing when
  // they cannot be determined.
  virtual std::optional<std::vector<Adapter>> active_adapters() = 0;
  // One interface's settings; nothing, with the error code, when the system cannot tell them.
  virtual std::optional<Settings> interface_settings(const std::string& interface_id,
                                                     uint32_t* error) = 0;
  // Sets one interface's name servers (automatic: removes its static ones); 0 or an error code.
  // May wait for the user to authorise the change (an administrator's password): never called on
  // the GUI thread.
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
