#pragma once

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "client/apps/app_rules.h"
#include "client/apps/apps_table.h"
#include "client/netmap/initial_data.h"

class App;
class AppEnvironment;

// The parsed rules of one app of the catalogue.
struct AppRulesEntry {
  std::optional<AppRules> rules;  // empty for an empty rule text, or after the app took them
  bool rules_error = false;       // parsing threw: the app is not built
  std::string rules_failure;      // and why, in the parser's words
};

// What the loading of a login's apps prepares off the GUI thread: every app's parsed rules, the
// stored settings and the datacenter table the apps are built against.
struct AppsData {
  std::shared_ptr<const DatacenterTable> datacenters;
  std::unordered_map<libvelquor::AppID, AppRulesEntry> rules;
  AppLocalSettingsMap local_settings;

  // One entry per app of `initial_data`, each rule text parsed ("Error parsing app #%1% rules:
  // %2%" and `rules_error` when it throws). Runs on any thread.
  void parse_rules(const InitialData& initial_data, AppEnvironment* environment);
};

// Builds the right kind of App for an app of the catalogue, with the rules parsed for it.
class AppFactory {
 public:
  AppFactory(std::shared_ptr<AppsData> data, AppEnvironment& environment)
      : data_(std::move(data)), environment_(environment) {}

  // Null for an app without an entry or whose rules failed, and when building throws ("[AppFactory]
  // finished with exception: ..."). The rules move into the app: a second app of the same id gets
  // none.
  App* create_app(const AppDescriptor& descriptor, QObject* parent);
  // Why the last create_app() gave null, in the parser's or the builder's words (empty when it
  // has none to give: an app without an entry).
  const std::string& last_failure() const { return last_failure_; }

  // A plain App for a tool of "proxify-tools", built from the descriptor's own rule text.
  App* create_tool_app(const AppDescriptor& descriptor, QObject* parent);

  AppEnvironment& environment() const { return environment_; }

 private:
  std::shared_ptr<AppsData> data_;
  AppEnvironment& environment_;
  std::string last_failure_;
};
