/*
 * Builds an app from its catalogue description and parsed rules, then lets community servers widen
 * it and game redirectors follow its enabled and disabled signals. The constructor resolves ids to
 * shared datacenter and server records first and takes the rules afterwards, because the rules are
 * read differently for an app with regions. The network map, the domain name registry and the apps
 * registry come from the environment and may be null; each use tests for that and carries on with
 * less. An id the tables do not know is logged or passed over and does not stop the build.
 */
#include "client/apps/app.h"

#include <fmt/format.h>

#include <algorithm>
#include <unordered_set>

#include "client/apps/app_environment.h"
#include "client/apps/apps_registry.h"
#include "client/apps/game_redirector.h"
#include "client/log/log.h"
#include "client/netmap/network_map_view.h"
#include "libvelquor/network_map/app.h"

using libvelquor::AppID;
using libvelquor::DatacenterID;
using libvelquor::FinalServerID;

// Made on the first call and shared by every caller, so a change made through the pointer shows
// everywhere.
const std::shared_ptr<Region>& Region::default_region() {
  static const std::shared_ptr<Region> region = std::make_shared<Region>();
  return region;
}

// fs_choice_ starts as an empty choice and not as null, because readers such as uses_dynamic_fs()
// dereference the snapshot without a test.
App::App(const AppDescriptor& descriptor, std::shared_ptr<const DatacenterTable> datacenter_table,
         std::optional<AppRules> rules, AppEnvironment& environment, QObject* parent)
    : QObject(parent),
      environment_(environment),
      library_app_(descriptor.library_app),
      library_flags_(descriptor.library_flags),
      id_(descriptor.id),
      storage_id_(descriptor.id),
      name_(descriptor.name),
      tags_(descriptor.tag),
      category_(descriptor.category),
      created_at_(static_cast<uint32_t>(descriptor.created_at)),
      measure_quality_(descriptor.measure_quality),
      quality_ports_(descriptor.quality_ports),
      fs_choice_(std::make_shared<const FsChoice>()),
      session_stop_timer_(new QTimer(this)) {
  // Allowed final servers: the service's list as given, then those of the regions not yet in it.
  allowed_fs_ids_ = descriptor.allowed_fs_ids;
  for (const RegionDescriptor& region : descriptor.regions) {
    // For example, a given list of 5, 7 and a region with 7, 9 make 5, 7, 9.
    for (FinalServerID fs : region.final_servers) {
      if (std::find(allowed_fs_ids_.begin(), allowed_fs_ids_.end(), fs) == allowed_fs_ids_.end()) {
        allowed_fs_ids_.push_back(fs);
      }
    }
  }
  recompute_has_ipv6_fs();
  // While this bit is set, take_rules also sets the starting route counts and launcher choice. It
  // must be set before that call and is cleared at the constructor's end.
  rule_flags_ = kConstructing;

  // These three signals share one signature and fit in a list; the ones connected below carry
  // arguments, which Qt drops for a slot that takes none.
  for (auto signal : {&App::enabled, &App::disabled, &App::reset_done}) {
    connect(this, signal, this, &App::update_background_ping_registration);
  }
  connect(this, &App::switched_to_static_fs, this, &App::update_background_ping_registration);
  connect(this, &App::switched_to_dynamic_fs_continent, this,
          &App::update_background_ping_registration);
  connect(this, &App::switched_to_dynamic_fs_region, this,
          &App::update_background_ping_registration);
  connect(this, &App::changed_community_server, this, &App::update_background_ping_registration);

  // Stands in for a null table, so that every lookup simply finds nothing.
  const DatacenterTable empty_table;
  const DatacenterTable& table = datacenter_table ? *datacenter_table : empty_table;
  auto find_datacenter = [&table](DatacenterID id) -> std::shared_ptr<Datacenter> {
    const auto it = table.find(id);
    return it == table.end() ? nullptr : it->second;
  };

  datacenters_ = descriptor.datacenters;
  if (!descriptor.regions.empty()) {
    // Ids already in datacenters_. A datacenter that two regions share is listed in both regions
    // but joins the app's own list once.
    std::unordered_set<DatacenterID> known;
    for (const auto& dc : datacenters_) {
      if (dc) known.insert(dc->id);
    }
    const std::shared_ptr<const NetworkMapView> map = network_map();
    for (const RegionDescriptor& record : descriptor.regions) {
      auto region = std::make_shared<Region>();
      region->id = record.id;
      region->name = record.name;
      region->continent = record.continent;
      for (DatacenterID id : record.datacenters) {
        auto dc = find_datacenter(id);
        if (!dc) {
          log_error_format(make_log_format("[App] Datacenter not found: %1%") % id.value());
          continue;
        }
        region->datacenters.push_back(dc);
        if (known.insert(id).second) datacenters_.push_back(dc);
      }
      // Without a map the region's server list stays empty, though the ids are already in
      // allowed_fs_ids_.
      if (map) {
        for (FinalServerID fs : record.final_servers) {
          if (auto server = map->find_fs(fs)) region->final_servers.push_back(std::move(server));
        }
      }
      regions_.push_back(std::move(region));
    }
    // Must be settled before take_rules runs, which reads it to decide what semi_auto_fs means. A
    // region whose datacenters were all unknown still counts.
    has_regions_ = !regions_.empty();
  }

  // Without ping regions, one pingable datacenter of the app is enough. With them, only the
  // regions that hold a pingable datacenter are kept, and the app's own list is not consulted.
  if (descriptor.ping_regions.empty()) {
    has_pingable_datacenter_ = std::any_of(datacenters_.begin(), datacenters_.end(),
                                           [](const auto& dc) { return dc && dc->is_pingable(); });
  } else {
    for (const RegionDescriptor& record : descriptor.ping_regions) {
      auto region = std::make_shared<Region>();
      region->id = record.id;
      region->name = record.name;
      region->continent = record.continent;
      bool pingable = false;
      for (DatacenterID id : record.datacenters) {
        auto dc = find_datacenter(id);
        if (!dc) {
          log_error(fmt::format("[App #{}] Datacenter #{} not found", id_.value(), id.value()));
          continue;
        }
        // Asked before the next line moves `dc` away and leaves it null.
        pingable = pingable || dc->is_pingable();
        region->datacenters.push_back(std::move(dc));
      }
      if (pingable) ping_regions_.push_back(std::move(region));
    }
    has_pingable_datacenter_ = !ping_regions_.empty();
  }

  if (rules) take_rules(std::move(*rules));

  session_stop_timer_->setSingleShot(true);
  connect(session_stop_timer_, &QTimer::timeout, this, &App::stop_session);
  rule_flags_ &= static_cast<uint8_t>(~kConstructing);
}

App::~App() { withdraw_background_ping_registration(); }

std::shared_ptr<const NetworkMapView> App::network_map() const {
  return environment_.network_map();
}

void App::recompute_has_ipv6_fs() {
  // Worked out in a local and stored once, so a reader on another thread does not see a passing
  // false during the search. Without a map the result is false.
  bool any = false;
  if (const auto map = network_map()) {
    for (FinalServerID id : allowed_fs_ids_) {
      const auto fs = map->find_fs(id);
      if (fs && fs->can_proxify_ipv6) {
        any = true;
        break;
      }
    }
  }
  has_ipv6_fs_.store(any);
}

QString App::icon_url() const {
  return library_app_ ? QString::fromStdString(library_app_->icon_url) : QString();
}

bool App::has_game_ping() const {
  return library_app_ != nullptr && library_flags_.game_ping && has_pingable_datacenter_;
}

void App::take_rules(AppRules&& rules) {
  proxy_rules_ = std::move(rules.rules);
  process_patterns_ = std::move(rules.file_patterns);
  dns_redirections_ = std::move(rules.dns_redirections);
  if (rules.log_conn) rule_flags_ |= kLogConnRules;
  if (rules.log_err) rule_flags_ |= kLogErrRules;
  if (rules.udp_proxify) rule_flags_ |= kUdpProxifyRules;

  tracked_domain_names_.clear();
  const std::shared_ptr<DomainNameRegistry> registry = environment_.domain_names();
  for (const std::string& name : rules.domain_names) {
    std::shared_ptr<domain_name_server::SniffedRecord> record;
    if (registry) {
      record = registry->add_domain_name(name);
      if (!record) {
        log_error_format(make_log_format("[App #%1%] Async sniff error for %2%") % id_.value() %
                         name);
      }
    }
    // The name is kept even when its record is null, so add_community_server, which tests for the
    // name alone, does not register it again.
    tracked_domain_names_[name] = std::move(record);
  }

  // Has to come before the move below, which empties rules.default_rule. Rules taken after
  // construction leave the current route counts alone, and rules without a default rule leave the
  // earlier default_rule_ in place.
  if ((rule_flags_ & kConstructing) != 0 && rules.default_rule) {
    apply_default_rule_routes(*rules.default_rule);
  }
  if (rules.default_rule) default_rule_ = std::move(rules.default_rule);

  // For an app with regions the mere presence of the value switches the region mode on, even when
  // it is 0. Without regions the value itself decides: 0 gives false, 1 gives true.
  if (rules.semi_auto_fs) {
    if (has_regions_) {
      semi_automatic_region_ = true;
    } else {
      semi_automatic_continent_ = *rules.semi_auto_fs != 0;
    }
  }

  has_launcher_ = rules.has_launcher;
  launcher_default_ = rules.launcher_enabled;
  // Later rules may change the default, but they do not overwrite the launcher choice held by
  // then.
  if ((rule_flags_ & kConstructing) != 0) {
    launcher_choice_ = launcher_default_;
    launcher_follows_default_ = true;
  }
}

std::shared_ptr<domain_name_server::SniffedRecord> App::find_tracked_domain(
    const std::string& name) const {
  // Null has two meanings here: the name is not tracked, or it is tracked without a record.
  const auto it = tracked_domain_names_.find(name);
  return it == tracked_domain_names_.end() ? nullptr : it->second;
}

// Of `rules` only the file patterns and domain names are read; its proxy rules, DNS redirections
// and logging flags do not reach the app.
void App::add_community_server(const std::shared_ptr<CommunityServer>& server,
                               const AppRules& rules, const DatacenterTable* datacenter_table) {
  server->app = this;
  community_servers_.push_back(server);
  process_patterns_.insert(rules.file_patterns.begin(), rules.file_patterns.end());

  const std::shared_ptr<DomainNameRegistry> registry = environment_.domain_names();
  for (const std::string& name : rules.domain_names) {
    // A name the app already tracks keeps its record, which others may share.
    if (tracked_domain_names_.contains(name)) continue;
    std::shared_ptr<domain_name_server::SniffedRecord> record;
    if (registry) {
      record = registry->add_domain_name(name);
      if (!record) {
        log_error_format(make_log_format("[App #%1% - CS #%2%] Async sniff error for %3%") %
                         id_.value() % server->id.value() % name);
      }
    }
    tracked_domain_names_[name] = std::move(record);
  }

  const std::shared_ptr<const NetworkMapView> map = network_map();
  for (FinalServerID fs : server->final_server_ids) {
    if (std::find(allowed_fs_ids_.begin(), allowed_fs_ids_.end(), fs) != allowed_fs_ids_.end()) {
      continue;
    }
    allowed_fs_ids_.push_back(fs);
    // More servers can only turn this flag from false to true, so looking up the new server is
    // enough, and once it is true the lookup is skipped.
    if (!has_ipv6_fs_.load() && map) {
      const auto record = map->find_fs(fs);
      if (record && record->can_proxify_ipv6) has_ipv6_fs_.store(true);
    }
  }

  for (DatacenterID id : server->datacenter_ids) {
    // Compares ids and steps over null entries, which the description's list may hold.
    const bool present = std::any_of(datacenters_.begin(), datacenters_.end(),
                                     [id](const auto& dc) { return dc && dc->id == id; });
    if (present) continue;
    std::shared_ptr<Datacenter> dc;
    if (datacenter_table != nullptr) {
      const auto it = datacenter_table->find(id);
      if (it != datacenter_table->end()) dc = it->second;
    }
    if (!dc) {
      log_error_format(make_log_format("[App] Datacenter not found: %1%") % id.value());
      continue;
    }
    datacenters_.push_back(std::move(dc));
  }
}

void App::create_game_redirectors(const std::shared_ptr<DomainNameRegistry>& domain_names) {
  if (!proxy_rules_) return;
  // The connected lambdas own their redirectors. Clearing the list alone would keep the old ones
  // alive, and the next `enabled` would start them beside the new ones.
  for (const QMetaObject::Connection& connection : redirector_connections_) {
    disconnect(connection);
  }
  redirector_connections_.clear();
  game_redirectors_.clear();
  const std::string app_name = name_.toStdString();
  for (const auto& rule : *proxy_rules_) {
    if (rule->type != ProxyRule::Redirect || !rule->attr_cdn || !rule->redirect) continue;
    auto redirector = std::make_shared<GameRedirector>(app_name, rule->redirect->source,
                                                       rule->redirect->destination);
    redirector_connections_.push_back(
        connect(this, &App::enabled, this,
                [redirector, domain_names] { redirector->start(domain_names); }));
    redirector_connections_.push_back(
        connect(this, &App::disabled, this, [redirector] { redirector->stop(); }));
    // An app that is already enabled has sent its signal before this connection existed, so the
    // redirector is started by hand.
    if (is_enabled()) redirector->start(domain_names);
    game_redirectors_.push_back(std::move(redirector));
  }
}

bool App::download_from_velquor_cdn() const {
  const QVariant value = property(kDownloadProperty);
  // A property never set reads as an invalid QVariant and gives the default, true; a stored false
  // stays false.
  return value.isValid() ? value.toBool() : kDownloadDefault;
}

void App::set_download_from_velquor_cdn(bool value) {
  set_persistent_property(kDownloadProperty, value, true);
}

void App::set_persistent_property(const char* name, const QVariant& value, bool save) {
  setProperty(name, value);
  if (!save) return;
  // Without a registry the value lasts only as long as this object. The row is keyed by
  // storage_id_, which can differ from id_.
  if (AppsRegistry* registry = environment_.apps_registry()) {
    registry->save_property(storage_id_, QString::fromLatin1(name), value);
  }
}

void App::set_enable_overlay(bool value) {
  // The exchange stores and returns the old value in one step, so of two threads setting the same
  // new value only one emits the signal.
  if (enable_overlay_.exchange(value) != value) emit enable_overlay_changed(value);
}

bool App::must_drop_outbound(const boost::asio::ip::address&, uint8_t) const { return false; }
