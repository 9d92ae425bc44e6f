#include "client/apps/app_factory.h"

#include <exception>

#include "client/apps/app.h"
#include "client/apps/overwatch.h"
#include "client/log/log.h"

void AppsData::parse_rules(const InitialData& initial_data, AppEnvironment* environment) {
  if (!datacenters) datacenters = initial_data.datacenters;
  for (const AppDescriptor& descriptor : initial_data.apps) {
    AppRulesEntry& entry = rules[descriptor.id];
    if (descriptor.proxy_rules.isEmpty()) continue;
    try {
      entry.rules =
          parse_app_proxy_rules(descriptor.id, descriptor.proxy_rules, initial_data.datacenters,
                                initial_data.ip_groups, environment);
    } catch (const std::exception& e) {
      log_error_format(make_log_format("Error parsing app #%1% rules: %2%") %
                       descriptor.id.value() % e.what());
      entry.rules_error = true;
      entry.rules_failure = e.what();
    }
  }
}

App* AppFactory::create_app(const AppDescriptor& descriptor, QObject* parent) {
  last_failure_.clear();
  const auto it = data_->rules.find(descriptor.id);
  if (it == data_->rules.end()) return nullptr;
  if (it->second.rules_error) {
    last_failure_ = it->second.rules_failure;
    return nullptr;
  }
  std::optional<AppRules> rules = std::move(it->second.rules);
  it->second.rules.reset();
  try {
    switch (descriptor.id.value()) {
      case 33:
        return new Overwatch(descriptor, data_->datacenters, std::move(rules), environment_,
                             parent);
      case 790:
      case 1217:
        return new Overwatch2(descriptor, data_->datacenters, std::move(rules), environment_,
                              parent);
      default:
        return new App(descriptor, data_->datacenters, std::move(rules), environment_, parent);
    }
  } catch (const std::exception& e) {
    log_error(std::string("[AppFactory] finished with exception: ") + e.what());
    last_failure_ = e.what();
    return nullptr;
  }
}

App* AppFactory::create_tool_app(const AppDescriptor& descriptor, QObject* parent) {
  try {
    AppRules rules = parse_app_proxy_rules(descriptor.id, descriptor.proxy_rules,
                                           data_->datacenters, nullptr, &environment_);
    return new App(descriptor, data_->datacenters, std::move(rules), environment_, parent);
  } catch (const std::exception& e) {
    log_error(std::string("[AppFactory] finished with exception: ") + e.what());
    return nullptr;
  }
}
