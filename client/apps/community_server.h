#pragma once

#include "client/apps/proxy_rule.h"
#include "client/netmap/initial_data.h"

class App;

// The program's record of one community server: the catalogue's fields, the rules parsed from its
// own rule text, and the app it belongs to. Shared by the registry, its app and the app's
// selection.
struct CommunityServer : CommunityServerRecord {
  explicit CommunityServer(const CommunityServerRecord& record) : CommunityServerRecord(record) {}

  ProxyRuleList rules;
  App* app = nullptr;  // set when the app takes the server
};
