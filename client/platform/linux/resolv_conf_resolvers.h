#pragma once

#include <string>
#include <vector>

#include "client/platform/system_resolvers.h"

// The "nameserver" lines of the resolver configuration. When it names only the local stub of
// systemd-resolved (127.0.0.53 or 127.0.0.54), the servers behind the stub are read from the
// file that systemd-resolved keeps for that purpose, when it exists.
class ResolvConfResolvers : public SystemResolvers {
 public:
  explicit ResolvConfResolvers(std::string path = "/etc/resolv.conf",
                               std::string resolvedPath = "/run/systemd/resolve/resolv.conf");

  std::vector<std::string> servers() override;

  // The name servers listed in a configuration text, in order.
  static std::vector<std::string> parse(const std::string& text);

 private:
  std::string path_;
  std::string resolvedPath_;
};
