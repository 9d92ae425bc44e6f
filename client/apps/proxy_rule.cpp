#include "client/apps/proxy_rule.h"

#include <algorithm>

bool PortRangeEntry::contains(uint16_t port) const {
  return first <= port && port <= last &&
         std::find(excepted.begin(), excepted.end(), port) == excepted.end();
}

const char* ProxyRule::type_name(uint8_t type) {
  switch (type) {
    case Default:
      return "default";
    case Define:
      return "define";
    case Proxify:
      return "proxify";
    case Drop:
      return "drop";
    case Pass:
      return "pass";
    case Redirect:
      return "redirect";
    case LogConn:
      return "log_conn";
    case LogErr:
      return "log_err";
    default:
      return "unknown";
  }
}
