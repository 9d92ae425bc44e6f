/*
 * Builds the app objects from the initial data, restores their stored settings and from then on
 * writes their changes to the database. load_apps() sets the order: catalogue apps, tool apps,
 * community servers, then settings, and for each app the save slots come last, so signals emitted
 * during the restore reach no slot that writes. Apps are looked up by their key in `apps_`, but
 * database rows go by storage_id(), and the two differ for tool apps. The move from Asia to
 * Oceania takes two calls: load_apps() collects the keys and migrate_apps_from_asia_to_oceania()
 * uses them up.
 */
#include "client/apps/apps_registry.h"

#include <QCoreApplication>

#include <algorithm>
#include <exception>

#include "client/apps/app.h"
#include "client/apps/app_environment.h"
#include "client/apps/app_factory.h"
#include "client/common/hidden_literals.h"
#include "client/log/log.h"
#include "client/netmap/continent_codes.h"
#include "client/netmap/network_map_view.h"
#include "client/settings/disk_storage.h"

using libvelquor::AppID;
using libvelquor::CommunityServerID;
using libvelquor::FinalServerID;

namespace {

// Continent flags with one bit each, in the form that fs_continent() returns and
// switch_to_dynamic_fs_continent() takes.
constexpr uint8_t kAsia = 8;
constexpr uint8_t kOceania = 32;

QString text(const std::string& value) { return QString::fromStdString(value); }

}  // namespace

// The position in this list is part of what gets stored: add_tool_app() turns index 0 into storage
// ID -1 and index 5 into -6. Inserting or reordering entries would hand one tool's saved rows to
// another, so new tools belong at the end.
const std::vector<AppsRegistry::ToolApp>& AppsRegistry::tool_apps() {
  // The executables' names on this system, as the processes carry them: a rule naming the
  // Windows file ("iperf3.exe") would match no process here. UDPping and Velquor rpm have no
  // package here; their apps route a program of that name where one is installed.
  static const std::vector<ToolApp> tools = {
      {"iperf", "iperf"}, {"iperf3", "iperf3"},   {"curl", "curl"},
      {"dig", "dig"},     {"udpping", "UDPping"}, {"velquor-rpm", "Velquor rpm"},
  };
  return tools;
}

// For "curl" the text reads `proxify { file: curl; }`, which the ordinary rule parser takes like a
// catalogue rule.
QString AppsRegistry::tool_rule_text(const char* executable) {
  // The rule before the file name is kept hidden in the program like the other built-in texts.
  return QString::fromUtf8(VQ_HIDDEN_LITERAL("proxify { file: ", 0x4c19e7a2b58d03f6ULL)) +
         QString::fromUtf8(executable) + QStringLiteral("; }");
}

// Environment and storage are held by reference and must outlive the registry. The network map may
// be null, so each use of it in the methods below is guarded.
AppsRegistry::AppsRegistry(AppEnvironment& environment, DiskStorage& storage, QObject* parent)
    : QObject(parent),
      environment_(environment),
      storage_(storage),
      table_(storage.database),
      network_map_(environment.network_map()) {}

AppsRegistry::~AppsRegistry() = default;

// Reads through a temporary table object, independent of any registry. The resulting map is keyed
// by storage ID and is meant to be passed to load_apps().
AppLocalSettingsMap AppsRegistry::load_local_settings(DiskStorage& storage) {
  return AppsTable(storage.database).load();
}

void AppsRegistry::load_apps(AppFactory& factory, const InitialData& initial_data,
                             const AppLocalSettingsMap& local_settings) {
  log_debug("[AppsRegistry] Loading applications...");
  QString error;
  // Without a usable table no app is created at all, and the caller learns of it only through the
  // signal.
  if (!table_.prepare(error)) {
    emit error_occurred(QStringLiteral("Cannot create database scheme: ") + error);
    return;
  }
  datacenters_ = initial_data.datacenters;
  ip_groups_ = initial_data.ip_groups;

  for (const AppDescriptor& descriptor : initial_data.apps) {
    // An interrupted load keeps the apps created so far, but they get no settings and no save
    // slots, and the migration flag stays unset.
    if (environment_.loading_interrupted()) {
      log_debug("[AppsRegistry] Loading apps interrupted");
      return;
    }
    App* app = factory.create_app(descriptor, this);
    // A null result means that this one app failed. The failure is logged and shown, and the loop
    // goes on with the next descriptor.
    if (app != nullptr) {
      apps_[app->id()] = app;
      // The first app of this name is kept, since the tool apps borrow its ID.
      if (chrome_app_ == nullptr && app->name() == QLatin1String("Chrome")) chrome_app_ = app;
      continue;
    }
    // The parser's reason is the service's rule text that this program cannot take: the user
    // (and the support) need it, not only the log.
    QString message = QStringLiteral("Cannot construct application #%1 (%2)")
                          .arg(QString::number(descriptor.id.value()), descriptor.name);
    if (!factory.last_failure().empty()) {
      message += QStringLiteral(": ") + QString::fromStdString(factory.last_failure());
    }
    log_error(message.toStdString());
    environment_.show_error_dialog(
        QStringLiteral("app-not-constructed"),
        QCoreApplication::translate("AppsRegistry", "Apps registry error"), message);
  }

  const QString tools_fs = environment_.proxify_tools();
  if (!tools_fs.isEmpty()) {
    std::shared_ptr<FinalServer> fs;
    if (network_map_) {
      // The callback returns false at the first server with the wanted name, so `fs` stays null
      // only if none has it.
      network_map_->for_each_fs([&](const std::shared_ptr<FinalServer>& server) {
        if (server->name != tools_fs) return true;
        fs = server;
        return false;
      });
    }
    if (!fs) {
      log_warning("Could not find FS: " + tools_fs.toStdString());
    } else if (chrome_app_ == nullptr) {
      // The tool apps are routed as the Chrome app; without it the library knows no app for them.
      log_warning("[AppsRegistry] No app named \"Chrome\" to route the tool apps as");
    } else {
      for (std::size_t i = 0; i < tool_apps().size(); ++i) add_tool_app(factory, i, fs->id);
    }
  }
  log_debug("[AppsRegistry] Done loading applications");

  // Has to run after the apps exist, because servers attach to them, and before the settings are
  // applied, because restore_choice() looks for the saved server among those of the app.
  load_community_servers(initial_data);

  Setting<bool>& migration_setting = storage_.state.oceania_migration_done;
  const bool migration_done = migration_setting.value();
  apps_to_migrate_.clear();
  for (const auto& [key, app] : apps_) {
    const auto stored = local_settings.find(app->storage_id());
    // Tool apps already got their server and were switched on in add_tool_app(), so their stored
    // choice is left out. Their other settings are restored like those of any app.
    const bool tool = std::find(tool_apps_.begin(), tool_apps_.end(), app) != tool_apps_.end();
    // An app without stored rows runs through the same path with default settings.
    apply_local_settings(app, stored != local_settings.end() ? stored->second : AppLocalSettings{},
                         !tool);
    persist_app_changes(app);
    // Tested after the settings are applied, since they can change the continent. The signal goes
    // out once, for the first app found, however many follow.
    if (!migration_done && app->uses_dynamic_fs() && app->fs_continent() == kAsia) {
      if (apps_to_migrate_.empty()) emit app_asia_automatic_fs_continent();
      apps_to_migrate_.push_back(key);
    }
  }
  // Set even if no app qualified, so later loads skip the check. The collected keys live only in
  // memory.
  if (!migration_done) migration_setting.set_value(true);
}

// Needs `chrome_app_` to be set, which load_apps() checks before calling.
void AppsRegistry::add_tool_app(AppFactory& factory, std::size_t index, FinalServerID fs) {
  const ToolApp& tool = tool_apps()[index];
  AppDescriptor descriptor;
  // The tool app shares its ID with the Chrome app, so id() does not identify it. Its key in
  // `apps_` and its storage ID do.
  descriptor.id = chrome_app_->id();
  descriptor.name = QString::fromUtf8(tool.name);
  descriptor.proxy_rules = tool_rule_text(tool.executable);
  descriptor.allowed_fs_ids = {fs};
  // The tools' flows are of either protocol, and no rule of the catalogue gives them routes: a
  // tool app without them would have no route to its server, and be disabled after the first ping
  // run. Each connection takes one route of its own protocol.
  descriptor.library_flags.tcp = true;
  descriptor.library_flags.udp = true;
  App* app = factory.create_tool_app(descriptor, this);
  if (app == nullptr) return;
  app->set_routes_for_tcp_connection(1, 0);
  app->set_routes_for_udp_connection(0, 1);
  // Stored apart from every game: the Chrome app's rows stay the Chrome app's.
  app->set_storage_id(AppID(-1 - static_cast<int32_t>(index)));
  // The server comes first because enable() refuses an app without one. Neither step is saved by a
  // slot here, as persist_app_changes() connects them only later.
  app->switch_to_static_fs(fs);
  app->enable();
  // Keys of the catalogue's apps are never taken over.
  while (apps_.contains(AppID(next_tool_app_key_))) ++next_tool_app_key_;
  apps_[AppID(next_tool_app_key_++)] = app;
  tool_apps_.push_back(app);
}

// Expects the key, which equals id() for catalogue apps but is a separately assigned number for
// tool apps. Unknown keys give null.
App* AppsRegistry::find_app(AppID key) const {
  const auto it = apps_.find(key);
  return it == apps_.end() ? nullptr : it->second;
}

std::shared_ptr<CommunityServer> AppsRegistry::find_community_server(CommunityServerID id) const {
  const auto it = community_servers_.find(id);
  return it == community_servers_.end() ? nullptr : it->second;
}

// Returns the apps that were found, in the order of the records. The result can be shorter than
// the input, because records with an unknown ID are dropped. QPointer turns null if an app is
// destroyed while the caller still holds the list.
std::vector<QPointer<App>> AppsRegistry::reconcile_discovered_apps(
    const std::vector<scanner_helper::DiscoveredApp>& discovered) {
  // Every app is cleared first, so a game that has been uninstalled since the last scan loses its
  // record.
  for (const auto& [key, app] : apps_) app->set_installed_game(std::nullopt);
  std::vector<QPointer<App>> result;
  result.reserve(discovered.size());
  for (const scanner_helper::DiscoveredApp& record : discovered) {
    App* app = find_app(record.id);
    if (app == nullptr) continue;
    // If two records carry the same ID, the later one stays on the app and the app appears twice
    // in the result.
    app->set_installed_game(record);
    result.emplace_back(app);
  }
  emit apps_reconciled();
  return result;
}

// Acts on the keys that load_apps() collected and empties the list, so a second call returns at
// once.
void AppsRegistry::migrate_apps_from_asia_to_oceania() {
  if (apps_to_migrate_.empty()) return;
  log_info("[AppsRegistry] Migrating semi-auto apps from Asia to Oceania");
  bool any_enabled = false;
  for (AppID key : apps_to_migrate_) {
    App* app = find_app(key);
    if (app == nullptr) continue;
    log_info_format(
        make_log_format("[AppsRegistry] Migrating App #%1% (%2%) from Asia to Oceania") %
        app->id().value() % app->name().toStdString());
    // The flag is gathered over all apps so that one ping run at the end serves them together, and
    // none is scheduled if every migrated app is disabled.
    any_enabled = any_enabled || app->is_enabled();
    app->switch_to_dynamic_fs_continent(kOceania);
  }
  if (any_enabled) environment_.schedule_explicit_optimization_ping();
  apps_to_migrate_.clear();
}

// `id` is a storage ID here, not a key of `apps_`. Passing a tool app's id() would write to the
// Chrome app's rows.
void AppsRegistry::save_property(AppID id, const QString& name, const QVariant& value) {
  table_.save_property(id, name, value);
}

void AppsRegistry::set_app_enabled_property(AppID id, bool enabled) {
  save_property(id, QStringLiteral("enabled"), enabled);
}

void AppsRegistry::reset_app(AppID id) { table_.reset_app(id); }

// Applies the plain preferences first, then the server choice, then the route numbers, and enables
// the app last. Without `with_choice` the server choice and the enabling are left out.
void AppsRegistry::apply_local_settings(App* app, const AppLocalSettings& s, bool with_choice) {
  app->set_enable_overlay(s.overlay);
  app->set_prefer_local_bridges(s.prefer_local_bridges);
  app->set_prefer_ipv6_routes(s.prefer_ipv6_routes);
  app->set_proxify_launcher(s.proxify_launcher);

  // Values without a field of their own become Qt properties on the app, and the signal announces
  // each one by name.
  for (const auto& [name, value] : s.other_properties) {
    app->setProperty(name.toUtf8().constData(), value);
    emit app->new_property_from_disk_created(name, value);
  }

  // Without any allowed server there is nothing to choose or route, so the app is neither given a
  // choice nor enabled.
  if (app->allowed_fs_ids().empty()) return;
  const AppID id = app->id();
  if (with_choice) restore_choice(app, s);

  if (app->is_game()) {
    int t = s.tcp_connection__tcp_routes;
    int u = s.tcp_connection__udp_routes;
    // Two zeros mean that no preference is stored, and the app keeps its own numbers.
    if (t != 0 || u != 0) {
      // A TCP connection needs at least one TCP route, and both kinds together may not exceed
      // four. TCP has priority: stored 3+3 becomes 3+1, 0+2 becomes 1+2, and 6+1 becomes 4+0.
      t = std::clamp(t, 1, 4);
      if (t + u > 4) u = 4 - t;
      if (!app->set_routes_for_tcp_connection(t, u)) {
        log_error_format(make_log_format("[App #%1%] Bad TCP-connection routes number in user "
                                         "preferences (%2%+%3%), use default") %
                         id.value() % t % u);
      }
    }
    t = s.udp_connection__tcp_routes;
    u = s.udp_connection__udp_routes;
    if (t != 0 || u != 0) {
      // The mirror image for UDP connections, where UDP has priority: 3 TCP and 2 UDP routes make
      // five, so TCP is cut to 2.
      u = std::clamp(u, 1, 4);
      if (t + u > 4) t = 4 - u;
      if (!app->set_routes_for_udp_connection(t, u)) {
        log_error_format(make_log_format("[App #%1%] Bad UDP-connection routes number in user "
                                         "preferences (%2%+%3%), use default") %
                         id.value() % t % u);
      }
    }
  }

  // Comes last because enabling needs a server. If restore_choice() had to clear the selection,
  // is_fs_defined() keeps enable() from being called and logging a refusal.
  if (s.enabled && with_choice) {
    if (app->is_fs_defined()) app->enable();
    log_debug_format(make_log_format("App is enabled: %1% (%2%)") % app->name().toStdString() %
                     id.value());
  }
}

// Restores one of three kinds of choice, in this order: a community server, automatic selection by
// region or continent, or a fixed server. A stored community server therefore wins over the other
// two, whatever they contain.
void AppsRegistry::restore_choice(App* app, const AppLocalSettings& s) {
  const AppID id = app->id();
  if (s.community_server_id >= 1) {
    const CommunityServerID cs(static_cast<uint32_t>(s.community_server_id));
    const bool known = std::any_of(app->community_servers().begin(), app->community_servers().end(),
                                   [cs](const auto& server) { return server->id == cs; });
    app->select_community_server(cs);
    // The saved server is gone from the catalogue, so the server selection is cleared. The user is
    // told only if a name was stored, since the message needs one.
    if (!known) {
      if (!s.community_server_name.empty()) {
        emit app_community_server_not_found(app, s.community_server_name);
      }
      app->clear_fs_selection();
    }
  } else if (s.automatic_fs) {
    // The app itself decides which stored value counts: with regions the continent is ignored,
    // without them the region is.
    if (app->has_regions()) {
      const auto region = libvelquor::RegionID(static_cast<uint32_t>(s.automatic_fs_region_id));
      if (!app->set_region(region) && !s.automatic_fs_region_name.empty()) {
        emit app_region_not_found(app, s.automatic_fs_region_name, std::string());
      }
    } else {
      // 0 means that no continent is preferred. An empty alias and one that cannot be parsed both
      // end up here, and the app still goes to automatic selection.
      uint8_t continent = 0;
      if (!s.automatic_fs_continent.empty()) {
        continent = continent_flag_from_code(s.automatic_fs_continent);
        if (continent != 0) {
          log_debug_format(make_log_format("[App #%1%] Use automatic FS continent %2%") %
                           id.value() % s.automatic_fs_continent);
        } else {
          log_error_format(make_log_format("[App #%1%] Cannot parse FS continent alias \"%2%\"") %
                           id.value() % s.automatic_fs_continent);
        }
      }
      app->switch_to_dynamic_fs_continent(continent);
    }
  } else {
    std::shared_ptr<FinalServer> fs;
    if (!s.fs_group.empty()) {
      if (network_map_) {
        // The group is tried before the single server, so the choice survives when a server is
        // replaced within its group. Only allowed servers are looked at, and the first match in
        // their order wins.
        for (FinalServerID allowed : app->allowed_fs_ids()) {
          const auto candidate = network_map_->find_fs(allowed);
          if (candidate && candidate->group_alias == s.fs_group) {
            fs = candidate;
            break;
          }
        }
      }
      if (!fs) {
        log_warning_format(make_log_format("No FS-group \"%1%\" for app #%2%") % s.fs_group %
                           id.value());
      }
    }
    // Fallback for a group that was not stored or not found. This lookup covers the whole network
    // map, so its result may be a server the app is not allowed to use.
    if (!fs && !s.fs_alias.empty()) {
      if (network_map_) fs = network_map_->find_fs_by_alias(s.fs_alias);
      if (!fs) {
        log_warning_format(make_log_format("No FS \"%1%\" for app #%2%") % s.fs_alias % id.value());
      }
    }
    // Only an app stored as enabled gets the check and the messages, because only there would the
    // user notice that it did not come back. A server that is not allowed is dropped, which leads
    // to the cleared selection below.
    if (s.enabled) {
      if (fs) {
        const auto& allowed = app->allowed_fs_ids();
        if (std::find(allowed.begin(), allowed.end(), fs->id) == allowed.end()) {
          emit app_region_not_found(app, fs->name.toStdString(), fs->country_code);
          fs.reset();
        }
      } else if (!s.fs_name.empty() && !s.fs_country.empty()) {
        emit app_region_not_found(app, s.fs_name, s.fs_country);
      }
    }
    if (fs) {
      app->switch_to_static_fs(fs->id);
    } else {
      app->clear_fs_selection();
    }
  }
}

// Attaches each community server to its original app. A record that is null, duplicate, without a
// known app or with unusable rules is skipped, and the others still load.
void AppsRegistry::load_community_servers(const InitialData& initial_data) {
  if (initial_data.community_servers.empty()) return;
  log_debug("[AppsRegistry] Loading community servers...");
  for (const auto& record : initial_data.community_servers) {
    if (!record) continue;
    // The first record with an ID wins; later ones are logged and ignored.
    if (community_servers_.contains(record->id)) {
      log_warning_format(
          make_log_format("[AppsRegistry] Ignoring duplicate community server #%1%") %
          record->id.value());
      continue;
    }
    App* app = find_app(record->original_app_id);
    if (app == nullptr) {
      log_warning_format(
          make_log_format("[AppsRegistry] Ignoring community server #%1% due to unknown app #%2%") %
          record->id.value() % record->original_app_id.value());
      continue;
    }
    log_debug_format(
        make_log_format("[AppsRegistry] Loading community server: #%1% (%2%) - app %3% (%4%)") %
        record->id.value() % record->name % app->id().value() % app->name().toStdString());
    AppRules rules;
    try {
      // The parser throws on rules it cannot take, for example on two default rules. The exception
      // is caught for each server, so one bad text does not end the loading.
      rules = parse_app_proxy_rules(app->id(), text(record->proxy_rules), initial_data.datacenters,
                                    initial_data.ip_groups, &environment_);
    } catch (const std::exception& e) {
      log_error_format(make_log_format("[AppsRegistry] Invalid community server %1% rules: %2%") %
                       record->id.value() % e.what());
      continue;
    }
    // Works on a copy, so the initial data keeps its record unchanged. The parsed rules are set on
    // it before the app receives the server.
    auto server = std::make_shared<CommunityServer>(*record);
    server->rules = rules.rules;
    app->add_community_server(server, rules, initial_data.datacenters.get());
    // Reading server->id in the same call works because std::move is only a cast; the pointer
    // itself is moved inside emplace.
    community_servers_.emplace(server->id, std::move(server));
  }
  log_debug("[AppsRegistry] Loading community servers done");
}

// Connects the change signals of one app to the database, one property per slot. With `this` as
// context, Qt drops the connections when either the app or the registry is destroyed.
void AppsRegistry::persist_app_changes(App* app) {
  // The storage ID is captured by value when the slots are connected, so it must be set on the app
  // before this call. It also keeps a tool app's changes out of the Chrome app's rows.
  const AppID id = app->storage_id();
  // Each slot below holds its own copy of this lambda, so it stays usable after the method
  // returns.
  auto save = [this, id](const char* name, const QVariant& value) {
    save_property(id, QString::fromLatin1(name), value);
  };
  connect(app, &App::enabled, this, [this, id] { set_app_enabled_property(id, true); });
  connect(app, &App::disabled, this, [this, id] { set_app_enabled_property(id, false); });
  connect(app, &App::tcp_routes_for_tcp_connection_changed, this,
          [save](int n) { save("tcp_connection__tcp_routes", n); });
  connect(app, &App::udp_routes_for_tcp_connection_changed, this,
          [save](int n) { save("tcp_connection__udp_routes", n); });
  connect(app, &App::tcp_routes_for_udp_connection_changed, this,
          [save](int n) { save("udp_connection__tcp_routes", n); });
  connect(app, &App::udp_routes_for_udp_connection_changed, this,
          [save](int n) { save("udp_connection__udp_routes", n); });
  connect(app, &App::icmp_bridges_number_changed, this, [save](int n) { save("icmp_bridges", n); });
  connect(app, &App::proxify_launcher_changed, this,
          [save](bool on) { save("proxify_launcher", on); });
  connect(app, &App::prefer_local_bridges_changed, this,
          [save](bool on) { save("prefer_local_bridges", on); });
  connect(app, &App::prefer_ipv6_routes_changed, this,
          [save](bool on) { save("prefer_ipv6_routes", on); });
  // Saves several ways to find the server again: restore_choice() tries the group, then the alias,
  // and uses name and country only for its message. If the map does not know the server, just the
  // switch to a fixed choice is stored.
  connect(app, &App::switched_to_static_fs, this, [this, save](FinalServerID fs_id) {
    save("automatic_fs", false);
    const auto fs = network_map_ ? network_map_->find_fs(fs_id) : nullptr;
    if (!fs) return;
    save("fs_group", text(fs->group_alias));
    save("fs_alias", text(fs->alias));
    save("fs_name", fs->name);
    save("fs_country", text(fs->country_code));
  });
  // The flag is stored as a text code, which restore_choice() turns back with
  // continent_flag_from_code().
  connect(app, &App::switched_to_dynamic_fs_continent, this, [save](uint8_t continent) {
    save("automatic_fs", true);
    save("automatic_fs_continent", text(continent_code_from_flag(continent)));
  });
  connect(app, &App::switched_to_dynamic_fs_region, this, [save](const Region& region) {
    save("automatic_fs", true);
    // A region without an ID is stored as 0.
    save("automatic_fs_region_id", static_cast<int>(region.id ? region.id->value() : 0));
    save("automatic_fs_region_name", region.name);
  });
  // The name is stored beside the ID so that a server missing at the next start can still be named
  // to the user.
  connect(app, &App::changed_community_server, this,
          [save](CommunityServerID cs, const std::string& name) {
            save("community_server_id", static_cast<int>(cs.value()));
            save("community_server_name", text(name));
          });
  connect(app, &App::enable_overlay_changed, this, [save](bool on) { save("overlay", on); });
  connect(app, &App::reset_done, this, [this, id] { reset_app(id); });
}
