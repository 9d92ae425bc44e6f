/*
 * Carries a login from its credentials to a signed-in account, with the captcha, two-factor,
 * single sign-on and saved-login steps around it. Typed, stored and access-token logins meet in
 * beginLogin(), which numbers the attempt, makes a new account and posts a shared LoginStart to
 * the host's I/O thread. The library's callbacks fill that context there. Its outcome returns to
 * the GUI thread, where onClientBaseStartedUi() drops an outdated attempt and picks success or
 * failure. The pending email and credentials outlive a failure that a captcha or code can resolve,
 * so the login can be repeated.
 */
#include "client/account/login_controller.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/io_context.hpp>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>

#include "client/account/account.h"
#include "client/account/hardware_id.h"
#include "client/account/login_method.h"
#include "client/account/login_properties.h"
#include "client/account/recaptcha_flow.h"
#include "client/account/remote_2fa_service.h"
#include "client/account/sso_flow.h"
#include "client/common/hidden_literals.h"
#include "client/diagnostics/diagnostics.h"
#include "client/host/client_base.h"
#include "client/host/invoke_on_main_thread.h"
#include "client/host/startup_options.h"
#include "client/http/http_context.h"
#include "client/log/log.h"
#include "client/netmap/datacenter_remote_pings.h"
#include "client/netmap/initial_data.h"
#include "client/netmap/published_catalogue.h"
#include "client/pingers/ping_for_games_feature_data.h"
#include "client/platform/machine_identity.h"
#include "client/platform/network_information.h"
#include "client/platform/secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/ui/error_interface.h"
#include "libvelquor/api/api.h"
#include "libvelquor/api/startup_options.h"
#include "libvelquor/core/authentication_result.h"
#include "libvelquor/network_map/app.h"
#include "libvelquor/network_map/community_server.h"
#include "libvelquor/network_map/datacenter.h"
#include "libvelquor/network_map/final_server.h"
#include "libvelquor/network_map/remote_pings.h"
#include "libvelquor/webservice/rsa_public_key.h"

namespace {

// Status numbers of the core (the loading steps after a login).
constexpr int kStatusLoadingApps = 3;
constexpr int kStatusWaitingRemoteConfig = 6;
constexpr int kProgressInterval = 100;  // ms
// The portal's change of password, below its base (and, after a "/", the endpoint's name in
// failure reports), its body's member names and its header's prefix, stored hidden.
const char* change_password_path() {
  return VQ_HIDDEN_LITERAL("auth/change-password", 0x758791f1d9618908ULL);
}
const char* old_password_member() {
  return VQ_HIDDEN_LITERAL("oldPassword", 0x9d182d4e32d9a9c4ULL);
}
const char* new_password_member() {
  return VQ_HIDDEN_LITERAL("newPassword", 0xe5dbe1253883ce85ULL);
}
const char* bearer_prefix() { return VQ_HIDDEN_LITERAL("Bearer ", 0xbb45f3e5326752d4ULL); }

// The size bounds the copy, so the view needs no terminator; a null pointer gives an empty string
// whatever the size says. qtext_of() follows the same rule and reads the bytes as UTF-8.
std::string text_of(const VELQUOR_TEXT_VIEW& view) {
  return view.data ? std::string(view.data, view.size) : std::string();
}

QString qtext_of(const VELQUOR_TEXT_VIEW& view) {
  return view.data ? QString::fromUtf8(view.data, qsizetype(view.size)) : QString();
}

QString qtext_of(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The check covers the call but not the building of the text, which happens before this function
// is entered. Callers with a longer text to format therefore test log_exists() themselves first.
void log_error_text(const std::string& text) {
  if (log_exists()) log_error(text);
}

void log_debug_text(const std::string& text) {
  if (log_exists()) log_debug(text);
}

// "d***@example.com": enough to tell accounts apart in a log without writing the address.
std::string masked_email(const QString& email) {
  const qsizetype at = email.indexOf(QLatin1Char('@'));
  if (email.isEmpty()) return "(none)";
  // Covers both a text without an "@" (index -1) and one that starts with it (index 0): neither
  // has a first letter that could be shown in front of the domain.
  if (at <= 0) return "***";
  return email.left(1).toStdString() + "***" + email.mid(at).toStdString();
}

// The app's ports whose connections are quality-measured.
std::vector<QualityPortRule> quality_rules_of(const libvelquor::App& app) {
  // Turns each port entry of the app into one rule with its protocol and its valid ranges. An
  // entry without a protocol is dropped whole, while a bad range is dropped alone, so a rule can
  // end up with no ranges at all.
  std::vector<QualityPortRule> rules;
  if (log_exists()) {
    log_debug_format(make_log_format("[QualityMeasurement] Rules for app #%1% (%2%)") %
                     app.id.value() % app.name);
  }
  for (const auto& port : app.info_ports) {
    if (!port.protocol) {
      log_debug_text("[QualityMeasurement] Protocol is undefined, skipping");
      continue;
    }
    QualityPortRule rule;
    rule.protocol = *port.protocol;
    for (const auto& range : port.port_ranges) {
      // A range with one end missing means the single port named by the other end: first 5000
      // without a last becomes 5000-5000. Both stay empty only when neither end is given, which
      // the next check rejects.
      const std::optional<uint32_t> first = range.first ? range.first : range.last;
      const std::optional<uint32_t> last = range.last ? range.last : range.first;
      // Rejects a reversed range such as 6000-5000 and one that ends at port 0. A first port of 0
      // with a higher last port passes. The log shows the ends as they were received, before the
      // missing one was filled in.
      if (!first || !last || *last == 0 || *last < *first) {
        if (log_exists()) {
          const auto show = [](const std::optional<uint32_t>& value) {
            return value ? std::to_string(*value) : std::string("null");
          };
          log_error_format(make_log_format("[QualityMeasurement] App #%1% (%2%) misconfiguration: "
                                           "invalid port range - first=%3%,last=%4%") %
                           app.id.value() % app.name % show(range.first) % show(range.last));
        }
        continue;
      }
      rule.ranges.emplace_back(*first, *last);
      if (log_exists()) {
        log_debug_format(make_log_format("[QualityMeasurement]   port range: %1% %2%-%3%") %
                         (rule.protocol != 0 ? "UDP" : "TCP") % *first % *last);
      }
    }
    rules.push_back(std::move(rule));
  }
  return rules;
}

// Converts the library's app into the program's descriptor. Datacenters are looked up by
// identifier in the login's own table, so that table has to be filled before the apps arrive.
void fill_descriptor(AppDescriptor& d, const std::shared_ptr<libvelquor::App>& app,
                     const InitialData& data) {
  d.library_app = app;
  d.library_flags = LibraryAppFlags::from_library(*app);
  d.id = app->id;
  d.tag = qtext_of(app->tag);
  d.name = qtext_of(app->name);
  d.category = qtext_of(app->category);
  d.allowed_fs_ids = final_server_ids_of(app->targets);
  if (!data.datacenters) {
    log_error_text("Assetion failed: Datacenters are not defined");
    // The descriptor stays in the list with what was set above; its regions, proxy rules, icon and
    // quality ports keep their defaults.
    return;
  }
  for (const auto& library_dc : app->targets.datacenters) {
    if (!library_dc) continue;
    const auto id = library_dc->id;
    const auto found = data.datacenters->find(id);
    if (found == data.datacenters->end()) {
      if (log_exists()) {
        log_error_format(make_log_format("[App #%1%] Datacenter #%2% not found") % app->id.value() %
                         id.value());
      }
      // One unknown datacenter costs the app that entry and nothing else.
      continue;
    }
    // Takes the table's own record rather than building one from the library's datacenter, so the
    // app refers to the entry that the rest of the program finds under this identifier.
    d.datacenters.push_back(found->second);
  }
  for (const auto& region : app->regions) {
    RegionDescriptor entry;
    entry.id = region.id;
    entry.name = qtext_of(region.name);
    entry.continent = static_cast<uint8_t>(region.continent);
    entry.final_servers = final_server_ids_of(region.targets);
    entry.datacenters = datacenter_ids_of(region.targets);
    d.regions.push_back(std::move(entry));
  }
  d.proxy_rules = qtext_of(app->proxy_rules);
  d.created_at = app->created_at_timestamp;
  d.icon_url = qtext_of(app->icon_url);
  d.icon_md5 = qtext_of(app->icon_md5);
  d.measure_quality = app->measure_quality;
  if (d.measure_quality) d.quality_ports = quality_rules_of(*app);
}

}  // namespace

// One login's start: what the library's callbacks fill on the I/O thread and what the outcome
// hands to the GUI thread. An attempt whose start never reports back (its host stopped with
// the start queued or suspended) is ended by the last owner of the context.
struct LoginStart {
  // The value of the controller's attempt_ when this start was made. It travels with the outcome,
  // so that an outcome which arrives after a logout or a newer login can be told apart.
  uint64_t attempt = 0;
  // Turns null when the controller is destroyed, which is why the callbacks test it before they
  // post anything to the GUI thread.
  QPointer<LoginController> initiator;
  // Not the host itself: the start must not keep its host (and so its thread) alive.
  std::shared_ptr<libvelquor::API> api;
  // Filled piece by piece by the callbacks on the I/O thread and handed to the GUI thread with the
  // completion. The datacenters and IP groups in it may be published earlier through the
  // catalogue.
  std::shared_ptr<InitialData> data = std::make_shared<InitialData>();
  // Written by on_authentication() and read once the start has ended, which is why it needs no
  // posting of its own.
  LoginProperties properties;
  UserPassword credentials;
  StartupIdentity identity;
  LibraryCommandLine command_line;
  // Not owned: the machine has to outlive the start, since the start-up options are built from it
  // later, on the I/O thread.
  MachineIdentity* machine = nullptr;
  bool mobile_isp = false;
  // Where the core takes the datacenters and IP groups as soon as they are complete; may be null.
  std::shared_ptr<PublishedCatalogue> catalogue;
  // Held here because run() passes the options to the library by reference and the start can be
  // suspended while it still uses them.
  std::shared_ptr<libvelquor::StartupOptions> options;
  // Tells the destructor whether an outcome was already handed over. Atomic because the last owner
  // may let go of the context on another thread than the one that finished the start.
  std::atomic<bool> completed{false};

  ~LoginStart() {
    if (completed.exchange(true)) return;
    // No outcome can come any more: the attempt ends as a failure instead of staying in
    // progress, which would refuse every later login.
    LoginController* controller = initiator.data();
    // Copied out because the posted call may run after this object is gone: it must not reach back
    // into the context. The number lets the controller ignore the report when the attempt is no
    // longer the current one.
    const uint64_t number = attempt;
    invoke_on_main_thread(initiator, [controller, number] {
      controller->onClientBaseStartedUi(number, "The client base stopped before the login ended",
                                        nullptr, LoginProperties());
    });
  }

  // The pointer is the one start_client_base() puts into the options. It owns nothing; the
  // coroutine's shared pointer keeps the context alive while the library calls back.
  static LoginStart* of(VELQUOR_USER_DATA user) { return static_cast<LoginStart*>(user.pointer); }

  // Library callbacks, on the I/O thread. None lets an exception reach the library.
  static void on_public_key(const std::shared_ptr<libvelquor::RsaPublicKey>& key,
                            VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !start->initiator) return;
      LoginController* controller = start->initiator.data();
      // publicKey_ is a member that the GUI thread uses, so it is set there and not here.
      // updateCredentials() later encrypts a changed password with this key. The lambda holds the
      // shared pointer by value, which keeps the key alive until it runs.
      invoke_on_main_thread(start->initiator, [controller, key] { controller->publicKey_ = key; });
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot handle public key: ") + e.what());
    }
  }

  static void on_encrypted_password(const libvelquor::EncryptedPassword& password,
                                    VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start) return log_error_text("Context (initial data) is not defined");
      if (!start->initiator) return log_error_text("Initiator of the start does not exist");
      LoginController* controller = start->initiator.data();
      // This constructor copies the bytes, so the posted call does not depend on the library's
      // buffer. saveAtSuccess() stores what arrives here, so it has to be posted before the
      // start's completion is.
      QByteArray bytes(password.bytes.data(), qsizetype(password.bytes.size()));
      invoke_on_main_thread(start->initiator,
                            [controller, bytes] { controller->encryptedPassword_ = bytes; });
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot handle generate authentication data: ") + e.what());
    }
  }

  static void on_authentication(const libvelquor::AuthenticationResult& result,
                                VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start) return log_error_text("Context (initial data) is not defined");
      // Stays in the context instead of being posted: finish() passes the properties on with the
      // outcome. An authentication error recorded here makes the login fail even when the start
      // itself reports no error.
      copy_authentication_result(result, start->properties);
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot handle authentication response: ") + e.what());
    }
  }

  static void on_city(const VELQUOR_CITY* city, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !city) return log_error_text("Context (initial data) is not defined for city");
      // The view's text is copied into the record, so the record does not depend on the library's
      // structure after this callback.
      CityRecord record{city->id, qtext_of(city->name), qtext_of(city->country_code),
                        city->continent};
      start->data->cities.emplace(city->id, std::move(record));
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received city: ") + e.what());
    }
  }

  static void on_datacenter(const VELQUOR_DATACENTER* dc, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !dc || !start->data->datacenters) {
        return log_error_text("Context (initial data) is not defined");
      }
      // Adds one datacenter at a time to a table that nobody else sees yet. on_datacenters()
      // completes the records and publishes the table, and on_app() then looks datacenters up in
      // it.
      insert_datacenter(*start->data->datacenters, *dc);
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received datacenter: ") + e.what());
    }
  }

  static void on_datacenters(const libvelquor::DatacenterMap& library, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !start->data->datacenters) {
        return log_error_text("Context (initial data) is not defined");
      }
      // The records are not published yet: nobody else reads them while they change.
      for (auto& [id, dc] : *start->data->datacenters) {
        const auto found = library.find(id);
        if (found == library.end()) continue;
        // Copies just the order of the bridges onto the record already built by on_datacenter(). A
        // datacenter that the library's map lacks, or holds as null, keeps the order it has.
        if (found->second) dc->sorted_bridge_ids = found->second->sorted_bridge_ids;
      }
      // Has to follow the loop: from here on the table can be read by others, so the records must
      // be complete. Without a catalogue the table reaches the program with the login's outcome.
      if (start->catalogue) start->catalogue->publish_datacenters(start->data->datacenters);
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received datacenters: ") + e.what());
    }
  }

  static void on_ip_groups(const libvelquor::IpGroupMap& groups, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start) return log_error_text("Context (initial data) is not defined (for IpGroups)");
      if (!groups.empty() && log_exists()) {
        log_debug_format(make_log_format("Received %1% IpGroups") % groups.size());
      }
      // A new map, swapped in whole.
      start->data->ip_groups = std::make_shared<IpGroupTable>(groups);
      // Published after the new table is stored, so the catalogue and the login's data refer to
      // the same one.
      if (start->catalogue) start->catalogue->publish_ip_groups(start->data->ip_groups);
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received IP groups: ") + e.what());
    }
  }

  static void on_app(const std::shared_ptr<libvelquor::App>& app, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !start->initiator || !app) {
        return log_error_text("Context (initial data) is not defined");
      }
      auto& apps = start->data->apps;
      // Room is reserved once, at the first app, to spare the list from moving its descriptors
      // again and again while it grows. The number is no limit: a longer list still grows.
      if (apps.empty()) apps.reserve(1500);
      apps.emplace_back();
      // Filled in place to avoid copying a large descriptor. The reference from back() stays valid
      // because nothing is appended to the list while the descriptor is being filled.
      fill_descriptor(apps.back(), app, *start->data);
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received application: ") + e.what());
    }
  }

  static void on_final_server(const VELQUOR_FINAL_SERVER_INFO* info, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !info) return log_error_text("Context (initial data) is not defined");
      auto& list = start->data->final_servers;
      if (list.empty()) list.reserve(300);
      FinalServer fs;
      fs.id = info->id;
      // The texts are copied out of the library's views, as display text for the name and as plain
      // strings for the aliases and the country code.
      fs.name = qtext_of(info->name);
      fs.alias = text_of(info->alias);
      fs.group_alias = text_of(info->group_alias);
      fs.country_code = text_of(info->country_code);
      fs.continent = info->continent;
      // The library passes a number here; anything but zero counts as yes.
      fs.can_proxify_ipv6 = info->can_proxify_ipv6 != 0;
      list.push_back(std::move(fs));
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received final server: ") + e.what());
    }
  }

  static void on_bridge(const VELQUOR_BRIDGE_SERVER_INFO* info, VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !info) return log_error_text("Context (initial data) is not defined");
      auto& list = start->data->bridges;
      // As for the apps: reserved at the first bridge, and no upper limit.
      if (list.empty()) list.reserve(800);
      BridgeServerDescriptor bs;
      bs.id = info->id;
      bs.name = qtext_of(info->name);
      bs.ipv4 = info->ipv4;
      bs.ipv6 = info->ipv6;
      bs.tcp_port = info->tcp_port.value();
      bs.udp_port = info->udp_port.value();
      bs.country_code = text_of(info->country_code);
      bs.continent = info->continent;
      list.push_back(std::move(bs));
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received bridge server: ") + e.what());
    }
  }

  static void on_community_server(const std::shared_ptr<libvelquor::CommunityServer>& server,
                                  VELQUOR_USER_DATA user) {
    try {
      LoginStart* start = of(user);
      if (!start || !server) return log_error_text("Context (initial data) is not defined");
      // The library's object is converted at once into a record of the program's own, which the
      // list then shares.
      start->data->community_servers.push_back(
          std::make_shared<CommunityServerRecord>(CommunityServerRecord::from_library(*server)));
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot process received community server: ") + e.what());
    }
  }

  // The endpoints the library measured; also after the login, whenever it measures again.
  static void on_webservices_pinged(QPointer<LoginController> initiator,
                                    const libvelquor::PingedWebServices& list) {
    try {
      // The controller comes as an argument and not through the user data, because a later
      // measurement can arrive when the login's context no longer exists. After the controller's
      // end the list is dropped.
      LoginController* controller = initiator.data();
      if (!controller) return;
      std::vector<std::pair<std::string, uint16_t>> endpoints;
      log_debug_text("Updated pings to webservices: ");
      int position = 0;
      for (const auto& endpoint : list) {
        if (log_exists()) {
          log_debug(std::to_string(++position) + ") Ping " + endpoint.host + ":" +
                    std::to_string(endpoint.port) + " is " + std::to_string(endpoint.ping_ms) +
                    " ms.");
        }
        endpoints.emplace_back(endpoint.host, endpoint.port);
      }
      invoke_on_main_thread(initiator, [controller, endpoints] {
        // Checked when the posted call runs and not when it is posted, since a logout can begin in
        // between. Setting endpointsReceived_ also keeps onLoginSucceeded() from falling back to
        // the command line's address.
        if (controller->core_.login_logging_out()) return;
        controller->endpointsReceived_ = true;
        controller->core_.login_endpoints(endpoints);
      });
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot handle pinged webservices: ") + e.what());
    }
  }

  // The service's pings from the login's datacenters to its final servers, at the network map's
  // start and whenever the library applies new ones; also after the login. Nothing is thrown
  // back into the library, whose I/O thread would end with it.
  static void on_remote_pings(const std::shared_ptr<DatacenterTable>& datacenters,
                              const std::shared_ptr<libvelquor::RemotePings>& pings) {
    try {
      // Works on the table that its listener captured, so later pings still reach the records of
      // this login after the context is gone.
      if (!datacenters || !pings) return;
      const std::size_t replaced = apply_datacenter_remote_pings(
          pings->m_datacenter_to_final, [&datacenters](libvelquor::DatacenterID id) {
            return find_datacenter(*datacenters, id);
          });
      if (log_exists()) {
        log_debug_format(make_log_format("Remote pings replaced the final servers of %1% "
                                         "datacenters") %
                         replaced);
      }
    } catch (const std::exception& e) {
      log_error_text(std::string("Cannot apply remote pings: ") + e.what());
    }
  }

  static boost::asio::awaitable<libvelquor::Error> run(std::shared_ptr<LoginStart> start) {
    // The parameter is a shared pointer taken by value, so the coroutine's frame keeps the context
    // and its options alive across every suspension. The copy of the API pointer does the same for
    // the library's object.
    std::shared_ptr<libvelquor::API> api = start->api;
    libvelquor::Error error = co_await api->start(*start->options);
    if (error) co_return error;
    // Asked once the core has started. Its result is the result of the whole start, so an error of
    // this request fails the login too.
    co_return co_await fetch_ping_for_games_feature_data(*api, *start->data);
  }

  // I/O thread: builds the start-up options and spawns the start.
  static void start_client_base(std::shared_ptr<LoginStart> start,
                                boost::asio::io_context& io_context) {
    log_debug_text("Starting client base");
    start->options =
        make_startup_options(start->identity, start->command_line, *start->machine,
                             start->mobile_isp, start->credentials.captcha_token.toStdString());
    libvelquor::StartupOptions& options = *start->options;
    // Set before the start is spawned, like the callbacks below, because the library reads its
    // options once api->start() runs.
    options.credentials = to_login_method(start->credentials);
    log_debug_text(start->mobile_isp ? "Mobile ISP" : "Not a mobile ISP");
    options.on_public_key_received = &on_public_key;
    options.on_encrypted_password_generated = &on_encrypted_password;
    options.on_authentication_response = &on_authentication;
    options.on_city_received = &on_city;
    options.on_datacenter_received = &on_datacenter;
    options.on_datacenters_received = &on_datacenters;
    options.on_ip_groups_received = &on_ip_groups;
    options.on_app_received = &on_app;
    options.on_final_server = &on_final_server;
    options.on_bridge_server = &on_bridge;
    options.on_community_server_received = &on_community_server;
    // Captures the guarded pointer to the controller and not the context. A shared pointer to the
    // context, held inside options that the context owns, would form a cycle: the context would
    // never be destroyed, and its destructor could not end an abandoned attempt.
    options.on_webservices_pinged =
        [initiator = start->initiator](const libvelquor::PingedWebServices& list) {
          on_webservices_pinged(initiator, list);
        };
    // Captures the datacenter table alone, for the same reason: the listener can be called long
    // after the login.
    options.remote_pings_listener =
        [datacenters = start->data->datacenters](std::shared_ptr<libvelquor::RemotePings> pings) {
          on_remote_pings(datacenters, pings);
        };
    // A plain pointer, valid as long as the coroutine or its completion handler holds the context.
    // It gives the captureless callbacks above their way back to it.
    options.user_data.pointer = start.get();

    // Both the coroutine and the completion handler own the context. If the io_context is
    // destroyed with the start suspended, both are dropped and the context's destructor reports
    // the failure.
    boost::asio::co_spawn(io_context, run(start),
                          [start](std::exception_ptr thrown, libvelquor::Error error) {
                            // An exception that leaves the coroutine arrives here instead of an
                            // error. It is turned into an error text, so finish() knows two cases:
                            // an empty text for success, any other for failure.
                            if (thrown) {
                              try {
                                std::rethrow_exception(thrown);
                              } catch (const std::exception& e) {
                                error = libvelquor::Error("{} (exception)", e.what());
                              } catch (...) {
                                error = libvelquor::Error::fixed("unknown exception (exception)");
                              }
                            }
                            finish(start, error ? std::string(error.view()) : std::string());
                          });
  }

  // I/O thread: the end of the start.
  static void finish(const std::shared_ptr<LoginStart>& start, std::string error) {
    if (!start->data) return log_error_text("Context (initial data) is not defined");
    // Set before the initiator is checked: the start has ended either way, and the destructor must
    // not report a second outcome for it.
    start->completed = true;
    if (!start->initiator) return log_error_text("Initiator of the start does not exist");
    log_debug_text("Post start completion to the GUI thread...");
    LoginController* controller = start->initiator.data();
    // The lambda holds the context until the GUI thread has handled the outcome, which keeps
    // start->data and start->properties valid for the call.
    invoke_on_main_thread(start->initiator, [controller, start, error = std::move(error)] {
      controller->onClientBaseStartedUi(start->attempt, error, start->data, start->properties);
    });
  }
};

// --- reasons ------------------------------------------------------------------------------------

LoginController::LoginFailureReason LoginController::failureReasonOf(const QString& text) {
  static const QString kTokenNotFound1 = QStringLiteral("{0421372F-9B40-4D30-B169-C62D30E34E46}");
  static const QString kTokenNotFound2 = QStringLiteral("{34C75CAC-9264-465F-AE51-531B95177E64}");
  static const QString kTokenNotFound3 =
      QStringLiteral("{fd40e9ec-4626-43cd-a173-d1340f59f29b};R63");
  // A rule pairs a text with a way of comparing it. "starts" serves identifiers that may be
  // followed by more text, "contains" those that may stand anywhere in the message.
  struct Rule {
    enum Kind { equals, starts, contains, contains_any_case } kind;
    const char* text;
    LoginFailureReason reason;
  };
  // Tried in this order; the first match wins.
  static const Rule kRules[] = {
      {Rule::equals, "{0421372F-9B40-4D30-B169-C62D30E34E46}", TokenNotFound},
      {Rule::equals, "{34C75CAC-9264-465F-AE51-531B95177E64}", TokenNotFound},
      {Rule::equals, "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R61", RecaptchaRequired},
      {Rule::equals, "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R62", RecaptchaRequiredClick},
      {Rule::equals, "{fd40e9ec-4626-43cd-a173-d1340f59f29b};R63", TokenNotFound},
      {Rule::equals, "{e2383ac2-7e4e-486e-9ad8-a099dc2665be}", RecaptchaInvalid},
      {Rule::equals, "{829961b2-e497-44c7-8c2f-870a48d44cb3}", RecaptchaExpired},
      {Rule::starts, "{8c573b11-3a63-4acd-b961-e766f1dbc6e1}", TwoFactorAuthRequired},
      {Rule::starts, "{07721a4f-69fb-4d24-b2ce-9e192d6f6dec}", TwoFactorAuthRequired},
      {Rule::equals, "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}", EmailNotApproved},
      {Rule::equals, "{3F0724D0-5062-4E98-A036-1F2008FDAA87}", EmailConfirmationRequired},
      {Rule::equals, "{7C4117B2-BFB6-4FE7-8F73-EE97816FEE72}", SocialAccountEmailRequired},
      {Rule::equals, "{EB602EE5-68F8-4EB2-A6AD-E1DBC3A6D307}", AuthServerChanged},
      // The account may not take part in the closed test: worded, not shown as the identifier.
      {Rule::equals, "{64016CC4-2950-4AC1-BB76-2418671A2A18}", CbtNotAllowed},
      {Rule::equals, "{48BFC8B8-6140-4A37-A95D-84F015460584}", InvalidEmail},
      {Rule::starts, "{2f2bc2cb-a80e-48a0-b56a-35dab33e968d}", SocialAccountEmailAlreadyLinked},
      {Rule::contains, "{1423f340-b495-4aa2-98af-30d8251a1335}", PasswordExpired},
      {Rule::contains_any_case, "error code: 1015", RateLimited},
  };
  (void)kTokenNotFound1;
  (void)kTokenNotFound2;
  (void)kTokenNotFound3;
  // Blanks and line ends around the answer would defeat the "equals" rules.
  const QString trimmed = text.trimmed();
  for (const Rule& rule : kRules) {
    // Comparison is case-sensitive except for contains_any_case, so an identifier has to be
    // entered in the table in the letter case the service sends. "Error Code: 1015, try later"
    // still matches the last rule and gives RateLimited.
    const QLatin1String pattern(rule.text);
    bool match = false;
    switch (rule.kind) {
      case Rule::equals:
        match = trimmed == pattern;
        break;
      case Rule::starts:
        match = trimmed.startsWith(pattern);
        break;
      case Rule::contains:
        match = trimmed.contains(pattern);
        break;
      case Rule::contains_any_case:
        match = trimmed.contains(pattern, Qt::CaseInsensitive);
        break;
    }
    if (match) return rule.reason;
  }
  // No text means that authentication reported nothing and the start itself failed. Unknown text
  // becomes Other, and failureMessageOf() then passes it on as it stands.
  return trimmed.isEmpty() ? InternalError : Other;
}

QString LoginController::failureMessageOf(LoginFailureReason reason, const QString& text,
                                          const QString& startError) {
  // Trimmed like the text in failureReasonOf(), so the positions used below count from the
  // identifier's opening brace.
  const QString message = text.trimmed();
  if (reason == SocialAccountEmailAlreadyLinked) {
    // "{id};<provider>_signin;...": the provider's word.
    if (message.size() > 38 && message.at(38) == QLatin1Char(';')) {
      // The identifier with its braces takes positions 0 to 37 and the ";" position 38, so the
      // provider begins at 39. For a "google_signin;" that follows, the search finds 45, and
      // mid(39, 6) gives "google".
      const qsizetype end = message.indexOf(QLatin1String("_signin;"), 39);
      if (end > 0) return message.mid(39, end - 39);
    }
    // The rest is an identifier that means nothing to the user, so without a provider the message
    // is empty.
    return QString();
  }
  // With InternalError the authentication text is empty; the start's own error is all there is to
  // show.
  if (reason == InternalError) return startError;
  return message;
}

// --- construction ---------------------------------------------------------------------------

LoginController::LoginController(LoginCore& core, LoginServices services, QObject* parent)
    : QObject(parent), core_(core), services_(std::move(services)) {
  // Registers the type so that loginSuccessful can carry it through queued connections.
  qRegisterMetaType<QSharedPointer<InitialData>>();
  // The flows, the two-factor service and the watchers take this controller as their parent, which
  // destroys them with it.
  ssoFlow_ = new SsoFlow(services_.storage, core_.login_staging(), this);
  connect(
      ssoFlow_, &SsoFlow::finished, this,
      [this](SsoFlow::Provider provider, const QString& token) { onSsoFinished(provider, token); });
  connect(ssoFlow_, &SsoFlow::errorOccurred, this, &LoginController::ssoEnded);
  connect(ssoFlow_, &SsoFlow::browserNotOpened, this,
          [this](const QUrl& url) { emit ssoBrowserNotOpened(url.toString(QUrl::FullyEncoded)); });
  recaptchaFlow_ = new RecaptchaFlow(this);
  twoFactorService_ = new Remote2FAService(core_.login_http(), this);
  connect(recaptchaFlow_, &RecaptchaFlow::finished, this, &LoginController::onRecaptchaFinished);
  connect(recaptchaFlow_, &RecaptchaFlow::errorOccurred, this, &LoginController::onRecaptchaError);
  // The address is kept because startRecaptcha() announces it itself, once the flow has started.
  connect(recaptchaFlow_, &RecaptchaFlow::urlReady, this,
          [this](const QString& url) { captchaUrl_ = url; });
  // The lambdas pass the service's error on as a plain number, which onTrustResult() and
  // onResendResult() compare with the service's own names.
  connect(
      twoFactorService_, &Remote2FAService::trustResult, this,
      [this](bool success, Remote2FAService::TwoFAError error) { onTrustResult(success, error); });
  connect(
      twoFactorService_, &Remote2FAService::resendResult, this,
      [this](bool success, Remote2FAService::TwoFAError error) { onResendResult(success, error); });
  // The watchers bring the answers of pool threads back to this thread: their finished signals run
  // onProgressRead() and onContinentRead() here.
  progressPoll_ = new QFutureWatcher<std::optional<ProgressReading>>(this);
  connect(progressPoll_, &QFutureWatcherBase::finished, this, &LoginController::onProgressRead);
  continentRead_ = new QFutureWatcher<std::optional<uint8_t>>(this);
  connect(continentRead_, &QFutureWatcherBase::finished, this, &LoginController::onContinentRead);
  // Every read of the saved login goes to the database.
  services_.storage.user.email.set_cached(false);
  services_.storage.user.auth_token_enc2.set_cached(false);
  services_.storage.user.jwt_token.set_cached(false);
}

LoginController::~LoginController() { endPoolReads(); }

// A pool read holds the host it reads and nothing of this controller, so it is not waited for:
// one not yet started never starts, one under way ends on its own (at once where the host is
// stopping, as at a logout) and its answer is dropped. The watchers hear of nothing more.
void LoginController::endPoolReads() {
  for (QFutureWatcherBase* read : {static_cast<QFutureWatcherBase*>(progressPoll_),
                                   static_cast<QFutureWatcherBase*>(continentRead_)}) {
    // Cancelling acts on the future the watcher holds now, so it has to come before the empty
    // futures are set below.
    read->cancel();
  }
  progressPoll_->setFuture(QFuture<std::optional<ProgressReading>>());
  continentRead_->setFuture(QFuture<std::optional<uint8_t>>());
}

void LoginController::setLoginStatus(const QString& text) {
  // An unchanged text is not announced again. The member is set before the signal, so a slot that
  // reads the status back sees the new one. setLoginProgress() works the same way.
  if (text == loginStatus_) return;
  loginStatus_ = text;
  emit loginStatusChanged(text);
}

void LoginController::setLoginProgress(int value) {
  if (value == loginProgress_) return;
  loginProgress_ = value;
  emit loginProgressChanged(value);
}

void LoginController::showErrorDialog(const QString& name, const QString& title,
                                      const QString& message) {
  if (log_exists()) log_error("Error: " + title.toStdString() + " - " + message.toStdString());
  services_.errors.showDialog(name, title, message, kDialogSeverityError, QString(), QString(),
                              false);
}

// --- the login road --------------------------------------------------------------------------

bool LoginController::startLogin(const QString& email, const QString& password,
                                 bool save_credentials) {
  // Checked here as well so that a password typed before the host exists changes nothing.
  if (!core_.login_client_base()) return false;
  UserPassword record;
  record.password = password.toUtf8();
  // A login that is not to be saved erases an earlier saved one: with save_credentials false the
  // choices are {false, true, false}. The token is not saved in either case, so saveAtSuccess()
  // erases a stored one.
  return beginLogin(email, record, Persistence{save_credentials, !save_credentials, false});
}

bool LoginController::beginLogin(const QString& email, const UserPassword& credentials,
                                 Persistence persistence) {
  // The refusals come before anything is changed, so a second call cannot disturb the login under
  // way or its pending credentials.
  if (isLoginInProgress()) return false;
  // monostate is the login method of a record that holds no usable credentials.
  if (std::holds_alternative<std::monostate>(to_login_method(credentials))) {
    log_error_text("[Login] Refusing to start login without credentials");
    return false;
  }
  std::shared_ptr<ClientBase> host = core_.login_client_base();
  if (!host) {
    log_error_text("Client base undefined, cannot proceed");
    return false;
  }
  // Kept so that the captcha and two-factor steps can repeat this login without asking the user
  // again.
  pendingEmail_ = email;
  pendingCredentials_ = credentials;
  // A captcha token is good for one login: a login repeated after a later step (two-factor)
  // goes without it.
  pendingCredentials_.captcha_token.clear();
  // A login by another way ends a single sign-on that is still waiting for its answer; otherwise
  // that answer could arrive in the middle of this login.
  ssoFlow_->stop();

  // The identifier is needed for the login and for each two-factor request, so a machine that
  // gives none cannot log in. Up to this point no attempt has been counted and no account
  // replaced.
  const std::string hwid = compute_hwid(services_.machine);
  if (hwid.empty()) {
    log_error_text("Unable to get hardware information");
    showErrorDialog(QStringLiteral("login-hardware-unknown"), tr("Error"),
                    tr("Unable to get hardware information."));
    return false;
  }

  // Remembered, not applied: the stored login changes in saveAtSuccess(), so a failed attempt
  // leaves it as it was. A repeated attempt passes these three choices on again.
  saveCredentials_ = persistence.save_credentials;
  flushCredentials_ = persistence.flush_credentials;
  saveToken_ = persistence.save_token;
  // Belongs to the attempt: an endpoint list from an earlier login must not suppress the
  // command-line fallback of this one.
  endpointsReceived_ = false;
  // An outcome that carries another number than this one is dropped by onClientBaseStartedUi().
  const uint64_t attempt = ++attempt_;

  log_debug_text("Start login");
  setLoginStatus(tr("Logging in"));
  // A new record for each attempt, not a reset of the old one. A continent answer still on its way
  // for the previous account is then recognised by the pointer and ignored.
  account_ = std::make_shared<Account>();
  account_->email = email;
  account_->hwid = hwid;
  // The account has its email and hardware identifier by now, so the core and the slots of
  // loginStarted see both.
  core_.login_started(account_);
  emit loginStarted();
  setLoginProgress(0);
  restartProgressUpdater();
  if (log_exists()) log_info("User: " + masked_email(email));

  bool mobile_isp = false;
  if (services_.network) {
    mobile_isp = services_.network->is_metered();
  } else {
    // A missing network source does not stop the login; the connection then counts as not mobile.
    log_error_text("Cannot set mobile ISP flag, because network information is not available");
  }

  // Everything the I/O thread will need is copied into the context here, on the GUI thread, so
  // that it does not read the controller's members later.
  auto start = std::make_shared<LoginStart>();
  start->attempt = attempt;
  start->initiator = this;
  start->api = host->api;
  start->credentials = credentials;
  start->identity = StartupIdentity{email, hwid, core_.login_language_tag()};
  start->command_line = services_.command_line;
  start->machine = &services_.machine;
  start->mobile_isp = mobile_isp;
  start->catalogue = core_.login_catalogue();
  // A host that is stopping drops the task unrun; the context then ends the attempt.
  // The task runs on the host's own thread, so the host outlives it.
  host->post([start, raw = host.get()]() mutable {
    // The context is moved out of the task, so that from here the coroutine decides how long it
    // lives. The host is passed as a plain pointer because a shared one, held in the host's own
    // queue, would keep the host alive.
    LoginStart::start_client_base(std::move(start), *raw->io_context);
  });
  // True means that the attempt is under way. Its outcome follows through loginSuccessful or
  // loginFailed.
  return true;
}

void LoginController::onClientBaseStartedUi(uint64_t attempt, const std::string& error,
                                            std::shared_ptr<InitialData> data,
                                            const LoginProperties& properties) {
  // Example: attempt 4 is running and a logout raises attempt_ to 5; the outcome numbered 4 then
  // returns here without effect. This also guarantees the handlers below an account, since the
  // logout is what clears it.
  if (attempt != attempt_ || !isLoginInProgress()) return;
  stopProgressUpdater();
  // The start can succeed while the service refuses the user, so both texts are tested. The
  // missing data covers the report from the context's destructor, which has none to give.
  if (!error.empty() || !properties.authentication_error.isEmpty() || !data) {
    onLoginFailed(error, properties);
  } else {
    onLoginSucceeded(std::move(data), properties);
  }
}

void LoginController::onLoginFailed(const std::string& error, const LoginProperties& properties) {
  if (!error.empty()) log_error_text("Not started due to error: " + error);
  if (!properties.authentication_error.isEmpty()) {
    log_error_text("Not started due to authentication error: " +
                   properties.authentication_error.toStdString());
  }
  // The reason comes from the authentication error alone. A start that failed before any
  // authentication gives InternalError, and the start's error becomes the message.
  const LoginFailureReason reason = failureReasonOf(properties.authentication_error);
  const QString message =
      failureMessageOf(reason, properties.authentication_error, qtext_of(error));

  // These failures can be resolved by a further step that repeats the same login, so the email and
  // credentials stay pending. With any other reason they are dropped at once, the password
  // included.
  const bool keep_attempt = reason == TwoFactorAuthRequired || reason == RecaptchaRequired ||
                            reason == RecaptchaRequiredClick || reason == RecaptchaInvalid ||
                            reason == RecaptchaExpired;
  // The captcha is opened here for a required or an expired one. The other two captcha reasons are
  // reported with the credentials still pending, and nothing is opened.
  if (reason == RecaptchaRequired || reason == RecaptchaExpired) startRecaptcha();
  if (!keep_attempt) {
    pendingEmail_.clear();
    pendingCredentials_.clear();
  }
  // The core gets the start's error when there is no message, as for a linked account without a
  // provider; the signal carries the empty message and leaves the wording to the reason.
  core_.login_failed(message.isEmpty() ? qtext_of(error) : message);
  emit loginFailed(reason, message);
}

void LoginController::onLoginSucceeded(std::shared_ptr<InitialData> data,
                                       const LoginProperties& properties) {
  Account& account = *account_;
  if (properties.user_id) {
    account.user_id = *properties.user_id;
  } else {
    // Not a failure: the account keeps the identifier 0 and the login goes on.
    log_error_text("UserID is undefined");
  }
  account.setIpInfo(properties.location);
  account.vip_days = properties.vip_days;
  if (log_exists()) {
    log_debug_format(make_log_format("[WebService] User location: %1% (%2%)") %
                     properties.location.country_code.toStdString() %
                     properties.location.country.toStdString());
  }
  // Token and single sign-on logins begin without an email, so the account takes the one from the
  // answer. This has to happen before saveAtSuccess(), which may store it, and before the
  // diagnostics record is made.
  if (account.email.isEmpty() && !properties.email.isEmpty()) {
    if (log_exists()) log_info("User email after auth: " + masked_email(properties.email));
    account.email = properties.email;
  }
  // Sets api_token from the account document, while the next line sets the session's token. They
  // are two different tokens: the first can be stored for a later login, the second serves this
  // session.
  account.updateFromInitialData(properties);
  account.token = properties.authentication_token;
  // Runs in the background, so the account's continent may still be 0 when loginSuccessful is
  // emitted.
  startUserContinentStep();
  updateIspContract(&properties, account);

  if (core_.login_ping_rule(properties.ping_rule)) {
    // The previous session's keeper was replaced: one login never leaves two at work, and the
    // login itself is not a failure.
    if (log_exists()) log_warning("Ping rule monitor has been already created; replaced");
  }

  // Sent only where a diagnostics object already exists; the login does not create one.
  if (Diagnostics::existing()) {
    QJsonObject record;
    record.insert(QStringLiteral("email"), account.email);
    record.insert(QStringLiteral("country_code"), account.country_code);
    record.insert(QStringLiteral("city"), account.city);
    record.insert(QStringLiteral("asn"), account.isp_asn);
    record.insert(QStringLiteral("isp"), account.isp_name);
    record.insert(QStringLiteral("billing_cycle"), account.billing_cycle);
    record.insert(QStringLiteral("product_name"), account.product_name);
    record.insert(QStringLiteral("isp_contract"),
                  account.isp_contract ? account.isp_contract->name : QString());
    diagnostics_send_json("user_account", record);
  }

  // Needs the email and api_token set above, and encryptedPassword_ from the library's callback.
  saveAtSuccess();
  finishOnboarding();
  googleAccessToken_.clear();

  // Without a measured list the core would have no endpoint, so it gets the address given on the
  // command line.
  if (!endpointsReceived_ && !services_.command_line.ws.empty()) {
    // The command line's address was the only endpoint; nothing was measured.
    const std::string& ws = services_.command_line.ws;
    // "host:8080" gives "host" and 8080. "host" alone gives port 443, and substr(0, npos) then
    // returns the whole text.
    const auto colon = ws.find(':');
    const uint16_t port =
        colon == std::string::npos ? 443 : static_cast<uint16_t>(std::stoi(ws.substr(colon + 1)));
    core_.login_endpoints({{ws.substr(0, colon), port}});
  }

  // Built before the pending credentials are cleared, because the name of the login method is read
  // from them.
  QVariantMap event;
  event.insert(QStringLiteral("auth_method"),
               QString::fromLatin1(auth_method_name(pendingCredentials_)));
  core_.login_track(QStringLiteral("SIGN_IN_SUCCESS"), event);

  pendingEmail_.clear();
  pendingCredentials_.clear();
  log_debug_text("Logged in");
  // The core takes the data before the signals go out, so their slots find it signed in. The
  // QSharedPointer made next does not delete the data: its deleter holds a std::shared_ptr and
  // releases that, so the record lives until both kinds of owner are gone.
  core_.login_succeeded(properties.session_id, data);
  // QML's copy shares the record with the core.
  QSharedPointer<InitialData> shared(data.get(),
                                     [keep = data](InitialData*) mutable { keep.reset(); });
  emit accountReady();
  emit loginSuccessful(shared);
}

void LoginController::updateIspContract(const LoginProperties* properties, Account& info) {
  // Cleared first, so that an answer without a contract leaves none on the account. The stored
  // name is not touched then: the same contract at a later login does not count as updated.
  info.isp_contract.reset();
  if (!properties || properties->isp_contract_name.isEmpty()) {
    log_debug_text("ISP contract is not used");
    return;
  }
  IspContract contract;
  contract.name = properties->isp_contract_name;
  contract.image_url = properties->isp_contract_image_url;
  // Compared before the new name is written. Stored "A" and received "B" gives true and stores
  // "B"; the next login with "B" gives false.
  contract.updated = services_.storage.isp_contract.name.value() != contract.name;
  if (contract.updated) services_.storage.isp_contract.name.set_value(contract.name);
  info.isp_contract = contract;
  if (log_exists()) log_debug("ISP contract: " + contract.name.toStdString());
}

void LoginController::startUserContinentStep() {
  std::shared_ptr<ClientBase> host = core_.login_client_base();
  if (!host) return;
  // A weak reference: the read must not keep an account alive that a logout has let go.
  continentAccount_ = account_;
  // Asked from a pool thread, because waiting for the host's answer here would block the GUI. The
  // task captures the host and nothing of the controller, so it may outlast the controller.
  continentRead_->setFuture(QtConcurrent::run([host]() -> std::optional<uint8_t> {
    try {
      return host->ask([api = host->api] { return api->get_user_continent(); });
    } catch (const std::exception& error) {
      log_error_text("Failed to get user continent, defaulting to unknown");
      if (log_exists()) log_debug(std::string("User continent: ") + error.what());
      return std::nullopt;
    }
  }));
}

void LoginController::onContinentRead() {
  const QFuture<std::optional<uint8_t>> done = continentRead_->future();
  // None after a failure (logged where it happened), a logout or a stopping host.
  const std::optional<uint8_t> continent =
      done.isCanceled() || done.resultCount() == 0 ? std::nullopt : done.result();
  if (!continent) return;
  auto held = continentAccount_.lock();
  // The answer counts only if the account it was asked for is still the current one. After a
  // logout or a newer login it is dropped.
  if (held && held == account_) held->continent = *continent;
}

// --- progress ----------------------------------------------------------------------------------

void LoginController::restartProgressUpdater() {
  stopProgressUpdater();
  progressTimer_ = new QTimer(this);
  // Single shot, because onProgressRead() starts the next interval. A slow host thus delays the
  // next read instead of letting reads pile up.
  progressTimer_->setSingleShot(true);
  lastProgressText_.clear();
  connect(progressTimer_, &QTimer::timeout, this, &LoginController::pollProgress);
  progressTimer_->start(kProgressInterval);
}

void LoginController::stopProgressUpdater() {
  if (!progressTimer_) return;
  progressTimer_->stop();
  // Deleted later rather than at once, so it may be stopped from code that its own signal called.
  // The null pointer below tells pollProgress() and onProgressRead() that polling has ended.
  progressTimer_->deleteLater();
  progressTimer_ = nullptr;
}

void LoginController::pollProgress() {
  std::shared_ptr<ClientBase> host = core_.login_client_base();
  if (!host || !progressTimer_) return;
  progressPoll_->setFuture(QtConcurrent::run([host]() -> std::optional<ProgressReading> {
    try {
      const std::optional<libvelquor::StartProgress::Snapshot> snapshot =
          host->ask([api = host->api] { return api->get_start_progress().get(); });
      // A finished or missing snapshot gives no reading, so the progress shown stays where it was.
      if (!snapshot || snapshot->percent >= 100) return std::nullopt;
      // Capped at 79 because onApplicationStatusChanged() uses 80 and 90 for the steps after the
      // start: a reading of 85 is shown as 79, and the bar does not have to go back.
      return ProgressReading{std::min<int>(snapshot->percent, 79), qtext_of(snapshot->text)};
    } catch (const std::exception& error) {
      if (log_exists()) log_error(std::string("Cannot read the start progress: ") + error.what());
      return std::nullopt;
    }
  }));
}

void LoginController::onProgressRead() {
  // Started again before the reading is judged, so a failed read does not end the polling. After
  // stopProgressUpdater() there is no timer and the chain stops.
  if (progressTimer_) progressTimer_->start(kProgressInterval);
  const QFuture<std::optional<ProgressReading>> done = progressPoll_->future();
  const std::optional<ProgressReading> reading =
      done.isCanceled() || done.resultCount() == 0 ? std::nullopt : done.result();
  if (!reading) return;
  const auto& [percent, text] = *reading;
  // Compared with the last text read and not with the status shown, so the same step is logged
  // once and not at every poll.
  if (text != lastProgressText_) {
    if (log_exists()) log_debug("Login status: " + text.toStdString());
    lastProgressText_ = text;
    setLoginStatus(text);
  }
  setLoginProgress(percent);
}

void LoginController::onApplicationStatusChanged(int status) {
  if (status == kStatusLoadingApps) {
    setLoginProgress(80);
    setLoginStatus(tr("Loading apps"));
  } else if (status == kStatusWaitingRemoteConfig) {
    setLoginProgress(90);
    setLoginStatus(tr("Loading configuration"));
  }
}

// --- close and logout ---------------------------------------------------------------------------

void LoginController::onCloseRequested(bool minimizeToTray) {
  // The first argument separates the request, false here, from the go-ahead that
  // proceedWithClose() sends with true.
  emit closeRequested(false, minimizeToTray);
}

void LoginController::proceedWithClose() { emit closeRequested(true, false); }

void LoginController::logout(bool flush_credentials) {
  // Kept because onApplicationLoggedOut() reports the choice after the logout has finished. It
  // shares the member with a login's choice and replaces it.
  flushCredentials_ = flush_credentials;
  emit logoutRequested(flush_credentials);
}

void LoginController::mainScreenShown() { emit mainScreenWasShown(); }

void LoginController::onApplicationLogout() {
  if (isLoginInProgress()) {
    // The logout ends the attempt: its outcome, if it still comes, finds no account to fill
    // and changes nothing.
    if (log_exists()) log_info("[Login] The logout ends the login in progress");
    ++attempt_;
    stopProgressUpdater();
  }
  // Ends the reads before the account is let go, so no late progress or continent answer reaches
  // the next login screen.
  endPoolReads();
  // The key came with this login; until another login brings one, updateCredentials() cannot store
  // a password.
  publicKey_.reset();
  account_.reset();
  ssoFlow_->stop();
}

void LoginController::onApplicationLoggedOut(bool closing) {
  emit loggedOut(flushCredentials_, closing);
}

void LoginController::onPasswordExpired() { emit loginFailed(PasswordExpired, QString()); }

// --- saved credentials ----------------------------------------------------------------------

void LoginController::showStorageError(const QString& text) {
  // The store's own words say why, where it has any (the key file that cannot be read, ...).
  const QString why = services_.secrets ? services_.secrets->error() : QString();
  showErrorDialog(QStringLiteral("saved-login-error"), tr("Saved login"),
                  why.isEmpty() ? text : text + QStringLiteral("\n\n") + why);
}

QByteArray LoginController::readSecret(bool is_token) {
  // The two settings hold different value types, so the shared steps below go through their common
  // base and the value is read from the setting itself.
  SettingBase& setting = is_token
                             ? static_cast<SettingBase&>(services_.storage.user.jwt_token)
                             : static_cast<SettingBase&>(services_.storage.user.auth_token_enc2);
  if (setting.stored().stored_value_unreadable()) {
    // Sealed by another installation or damaged: it can never be used, and it is never sent as
    // it stands.
    showStorageError(tr("The saved login cannot be read on this computer. Please log in again."));
    // Erased so that the next automatic login finds nothing here instead of meeting the same
    // unreadable value again.
    setting.erase();
    return {};
  }
  if (is_token) return services_.storage.user.jwt_token.value().toUtf8();
  return services_.storage.user.auth_token_enc2.value();
}

bool LoginController::hasSavedCredentials() const {
  DiskStorage& storage = services_.storage;
  // A token is enough alone, while a password needs its email. The values are tested directly and
  // not through readSecret(), so this question shows no dialog and erases nothing.
  if (!storage.user.jwt_token.value().isEmpty()) return true;
  return !storage.user.email.value().isEmpty() && !storage.user.auth_token_enc2.value().isEmpty();
}

bool LoginController::startAutoLogin() {
  if (isLoginInProgress()) return false;
  // The token is tried first. It needs no email, which the answer supplies. The choices {false,
  // false, true} leave a stored email and password alone and replace the token with the one from
  // the new answer.
  const QByteArray token = readSecret(true);
  if (!token.isEmpty()) {
    UserPassword record;
    record.authentication_token = token;
    return beginLogin(QString(), record, Persistence{false, false, true});
  }
  const QString email = services_.storage.user.email.value();
  if (email.isEmpty()) {
    log_debug_text("cannot autologin: email not set");
    return false;
  }
  const QByteArray password = readSecret(false);
  if (password.isEmpty()) {
    log_debug_text("cannot autologin: password not set");
    return false;
  }
  UserPassword record;
  record.encrypted_password = password;
  // With all three choices false the stored email and password stay as they are. The password was
  // stored encrypted and is sent in that form.
  return beginLogin(email, record, Persistence{false, false, false});
}

void LoginController::finishOnboarding() {
  // The stored states of the first-start onboarding (AppController::OnboardingState).
  constexpr int kNotShown = 0;
  constexpr int kSurveyDone = 1;
  constexpr int kSurveySent = 2;
  DiskStorage& storage = services_.storage;
  // Any other state means that the onboarding was already finished, so later logins change nothing
  // here.
  if (storage.state.general_onboarding_state.value() != kNotShown) return;
  // Left through "Create account", the onboarding kept its answers: they go out with this
  // login's report of them, as after its "Login".
  const bool answered = !storage.state.general_onboarding_survey.value().isEmpty();
  // Answers that are still stored give kSurveyDone, since they have yet to be sent. Without
  // answers there is nothing to send, and the state goes straight to kSurveySent.
  storage.state.general_onboarding_state.set_value(answered ? kSurveyDone : kSurveySent);
  log_debug_text("The first-start onboarding is finished by the login");
}

void LoginController::saveAtSuccess() {
  DiskStorage& storage = services_.storage;
  // Three cases: save the email and password, erase them, or leave them alone when neither choice
  // is set, as after an automatic login.
  if (saveCredentials_) {
    log_debug_text("Saving login credentials");
    storage.user.email.set_value(account_->email);
    if (!storage.user.auth_token_enc2.set_value(encryptedPassword_)) {
      showStorageError(tr("The login cannot be saved safely on this computer."));
    }
  } else if (flushCredentials_) {
    storage.user.email.erase();
    storage.user.auth_token_enc2.erase();
  }
  // The account's API token, which a later token login presents; the session's token is only
  // this session's.
  if (saveToken_ && !account_->api_token.isEmpty()) {
    log_debug_text("Saving token");
    if (!storage.user.jwt_token.set_value(account_->api_token)) {
      showStorageError(tr("The login cannot be saved safely on this computer."));
    }
  } else {
    // Reached when the token was not to be saved and also when the answer brought none, so no
    // token of an earlier login stays behind.
    storage.user.jwt_token.erase();
  }
}

void LoginController::updateCredentials(const QString& email, const QString& password,
                                        bool remember) {
  DiskStorage& storage = services_.storage;
  // All three values go, because a token left behind would be enough for startAutoLogin().
  if (!remember) {
    storage.user.email.erase();
    storage.user.auth_token_enc2.erase();
    storage.user.jwt_token.erase();
    return;
  }
  // startAutoLogin() prefers a token, so it has to go for the next automatic login to use the
  // email and the new password.
  storage.user.jwt_token.erase();
  storage.user.email.set_value(email);
  if (!publicKey_) {
    log_error_text("Cannot update the credentials: key is undefined");
    return;
  }
  std::string encrypted;
  // The store receives the password encrypted with the service's key, the same kind of value that
  // saveAtSuccess() keeps and startAutoLogin() sends.
  const libvelquor::Error error = publicKey_->encrypt(password.toStdString(), encrypted);
  if (error) {
    log_error_text("Cannot update password: " + std::string(error.view()));
    return;
  }
  if (!storage.user.auth_token_enc2.set_value(
          QByteArray(encrypted.data(), qsizetype(encrypted.size())))) {
    showStorageError(tr("The login cannot be saved safely on this computer."));
  }
}

// --- captcha and two-factor steps -----------------------------------------------------------

bool LoginController::startRecaptcha() {
  // Set before each start, because the flow needs the key when it starts.
  recaptchaFlow_->setSiteKey(core_.login_captcha_site_key());
  if (!recaptchaFlow_->start()) return false;
  emit recaptchaStarted(captchaUrl_);
  return true;
}

void LoginController::stopRecaptcha() { recaptchaFlow_->stop(); }

void LoginController::onRecaptchaFinished(const QString& token) {
  // An empty token means that the captcha was not solved. The pending login is then dropped at the
  // end, as it is when the repeated login cannot start.
  if (token.isEmpty()) {
    emit loginFailed(Other, tr("Recaptcha verification failed."));
  } else {
    core_.login_bring_to_front();
    // Copies are needed: beginLogin() clears the captcha token in the pending record, so passing
    // that record itself would lose the token just added.
    UserPassword record = pendingCredentials_;
    record.captcha_token = token.toUtf8();
    const QString email = pendingEmail_;
    // The repeated attempt keeps the persistence choices of the one that met the captcha.
    // A repeated attempt that starts holds the record as its own pending one (so that a further
    // step can repeat it again); one that cannot start leaves nothing pending.
    if (beginLogin(email, record, Persistence{saveCredentials_, flushCredentials_, saveToken_})) {
      return;
    }
    emit loginFailed(Other, tr("Login failed after Recaptcha."));
  }
  pendingCredentials_.clear();
  pendingEmail_.clear();
}

void LoginController::onRecaptchaError(const QString& error) {
  pendingCredentials_.clear();
  pendingEmail_.clear();
  emit loginFailed(Other, error);
}

void LoginController::verifyTwoFactor(const QString& code) {
  if (!account_) {
    // Nothing identifies the machine: no request, a failure instead.
    emit loginFailed(InternalError, QString());
    return;
  }
  // Uses the email and the hardware identifier of the login that asked for the code.
  // onLoginFailed() keeps the email pending for this reason.
  twoFactorService_->trust(pendingEmail_, QString::fromStdString(account_->hwid), code);
}

void LoginController::resendTwoFactorCode() {
  if (!account_) {
    emit twoFactorResendResult(false, InternalFailure);
    return;
  }
  twoFactorService_->resend(pendingEmail_, QString::fromStdString(account_->hwid));
}

void LoginController::onTrustResult(bool success, int error) {
  if (!success) {
    // Two errors have a reason of their own, so the user can be told to correct the code or to
    // start again; the rest become InternalError.
    emit loginFailed(error == Remote2FAService::InvalidCode        ? TwoFactorCodeInvalid
                     : error == Remote2FAService::ExpiredChallenge ? TwoFactorChallengeExpired
                                                                   : InternalError,
                     QString());
    return;
  }
  bool started = false;
  // A pending password is repeated with its original persistence choices. Without one the login
  // starts again from the stored token or password.
  if (!pendingCredentials_.password.isEmpty()) {
    started = beginLogin(pendingEmail_, pendingCredentials_,
                         Persistence{saveCredentials_, flushCredentials_, saveToken_});
  } else {
    started = startAutoLogin();
  }
  // Nothing will report an outcome for a login that did not start, so the pending data is dropped
  // and the failure is reported here.
  if (!started) {
    pendingCredentials_.clear();
    pendingEmail_.clear();
    emit loginFailed(InternalError, tr("Could not restart login flow"));
  }
}

void LoginController::onResendResult(bool success, int error) {
  if (success) {
    setLoginStatus(tr("A new code has been sent to your email."));
    emit twoFactorResendResult(true, None);
    return;
  }
  // Stays Unknown for a number that the switch does not name.
  TwoFactorResendError reason = Unknown;
  switch (error) {
    case Remote2FAService::InvalidCode:
      reason = CodeInvalid;
      break;
    case Remote2FAService::ExpiredChallenge:
      reason = ChallengeExpired;
      break;
    case Remote2FAService::Cooldown:
      reason = OnCooldown;
      break;
    case Remote2FAService::SendFailed:
      reason = SendFailed;
      break;
    case Remote2FAService::RequestFailed:
      reason = InternalFailure;
      break;
    default:
      break;
  }
  // A cooldown is worded as a wait and every other failure as a retry; the signal carries the
  // exact reason.
  setLoginStatus(reason == OnCooldown ? tr("Please wait before requesting another code.")
                                      : tr("Failed to resend the code. Please try again."));
  emit twoFactorResendResult(false, reason);
}

// --- change of password -----------------------------------------------------------------------

void LoginController::changePassword(const QString& oldPassword, const QString& newPassword,
                                     const QString& email, bool rememberCredentials) {
  HttpContext* http = core_.login_http();
  if (!http) {
    emit passwordChangeFailed();
    return;
  }
  // The base ends with "/" when it goes through the web-service endpoints, and ends with the
  // portal's host when it does not: one "/" between the two either way.
  QString base = core_.login_portal_base_url();
  // A base that ends in "/api" and one that ends in "/api/" both lead to a single slash before the
  // path.
  if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
  QNetworkRequest request(QUrl(base + QLatin1String(change_password_path())));
  request.setRawHeader("Authorization",
                       QByteArray(bearer_prefix()) + http->accountToken().toUtf8());
  request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
  // Ten seconds without progress end the transfer. The reply then finishes with an error and
  // passwordChangeFailed is emitted.
  request.setTransferTimeout(10000);
  // The program's access manager answers with its retrying reply.
  request.setAttribute(static_cast<QNetworkRequest::Attribute>(QNetworkRequest::User + 100), true);
  QJsonObject body;
  body.insert(QLatin1String(old_password_member()), oldPassword);
  body.insert(QLatin1String(new_password_member()), newPassword);
  QNetworkReply* reply = http->networkAccessManager()->post(
      request, QJsonDocument(body).toJson(QJsonDocument::Compact));
  // With this controller as the context, the handler does not run after the controller is
  // destroyed. The email and new password are captured by value, since the references end with
  // this call.
  connect(reply, &QNetworkReply::finished, this,
          [this, reply, email, newPassword, rememberCredentials] {
            reply->deleteLater();
            // Without an HTTP answer the attribute is an invalid QVariant, whose toInt() is 0. The
            // code below relies on 0 meaning a network failure.
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // Success is exactly 201. The stored login is updated only now, so a refused change
            // leaves the old password in place.
            if (reply->error() == QNetworkReply::NoError && status == 201) {
              updateCredentials(email, newPassword, rememberCredentials);
              emit passwordChangeSucceeded();
              return;
            }
            // A network failure (0) and statuses 400 to 599 are tracked. Another unexpected
            // status, such as 200 or 302, ends in passwordChangeFailed without an event.
            if (status == 0 || (status >= 400 && status <= 599)) {
              QVariantMap event;
              event.insert(QStringLiteral("api_endpoint"),
                           QLatin1Char('/') + QLatin1String(change_password_path()));
              event.insert(QStringLiteral("http_status"), QString::number(status));
              event.insert(QStringLiteral("is_via_wscdn"), core_.login_portal_via_wscdn()
                                                               ? QStringLiteral("true")
                                                               : QStringLiteral("false"));
              event.insert(QStringLiteral("error_type"),
                           status == 0 ? QStringLiteral("network") : QStringLiteral("http"));
              event.insert(QStringLiteral("error_message"), reply->errorString());
              core_.login_track(QStringLiteral("APP_SYSTEM_PORTAL_API_REQUEST_ERROR"), event);
            }
            emit passwordChangeFailed();
          });
}

// --- single sign-on -------------------------------------------------------------------------

bool LoginController::startSso(int provider) {
  // Refused before a flow starts, so the user does not sign in with the provider for a login that
  // could not begin.
  if (isLoginInProgress()) {
    emit ssoEnded(loginUnderWay());
    return false;
  }
  // A start that cannot listen for the answer has said why through the flow's error.
  return ssoFlow_->start(static_cast<SsoFlow::Provider>(provider));
}

bool LoginController::startGoogleAuth() { return startSso(SsoFlow::Google); }

bool LoginController::startDiscordAuth() { return startSso(SsoFlow::Discord); }

QString LoginController::loginUnderWay() { return tr("Another login is already under way."); }

void LoginController::stopOAuth2Flow() {
  ssoFlow_->stop();
  googleAccessToken_.clear();
}

void LoginController::onSsoFinished(int provider, const QString& token) {
  core_.login_bring_to_front();
  // Without a token the flow's error has said why.
  if (token.isEmpty()) return;
  // Set before the login is tried, because startLinkSSOAccount() needs it if the service answers
  // that the email is already linked. A success, a refusal or stopOAuth2Flow() clears it.
  if (provider == SsoFlow::Google) googleAccessToken_ = token;
  const QString refusal = loginWithAccessToken(provider, token);
  // An empty refusal means that the login has started and reports its own outcome.
  if (refusal.isEmpty()) return;
  googleAccessToken_.clear();
  emit ssoEnded(refusal);
}

QString LoginController::loginWithAccessToken(int provider, const QString& accessToken) {
  log_debug_text("[OAuth2] Access token received, performing login");
  // Asked again although startSso() did so, because another login can have begun while the user
  // was in the browser.
  if (isLoginInProgress()) return loginUnderWay();
  if (!core_.login_client_base()) {
    log_error_text("Client base undefined, cannot proceed");
    return tr("Velquor is not ready to log in yet: try again in a moment.");
  }
  UserPassword record;
  record.provider = provider;
  record.access_token = accessToken.toUtf8();
  // The choices {false, true, true} mean that a successful single sign-on erases a stored email
  // and password and saves the token, which the next automatic login then uses.
  if (beginLogin(QString(), record, Persistence{false, true, true})) return {};
  // The one refusal left for a token: the error dialog has shown it too.
  return tr("Unable to get hardware information.");
}

void LoginController::startLinkSSOAccount() {
  const QString base = core_.login_staging() ? services_.storage.sso.portal_url_staging.value()
                                             : services_.storage.sso.portal_url.value();
  // The link page for Google needs the access token; without one, or with another provider, the
  // general page opens. The two-argument arg() replaces both markers in one pass, so a "%"
  // sequence inside the base is not taken for a marker.
  const QString address =
      ssoFlow_->provider() == SsoFlow::Google && !googleAccessToken_.isEmpty()
          ? QString::fromLatin1(VQ_HIDDEN_LITERAL("%1/google/link/init/%2", 0xd3e6c37de1403c50ULL))
                .arg(base, googleAccessToken_)
          : base + QString::fromLatin1(VQ_HIDDEN_LITERAL("/login", 0x84bad3e43e854fdeULL));
  // Tolerant mode accepts and encodes characters that a strict parse would reject.
  const QUrl target(address, QUrl::TolerantMode);
  if (QDesktopServices::openUrl(target)) return;
  // No browser took the page: the user gets the address to open by hand.
  showErrorDialog(QStringLiteral("login-browser-missing"), QStringLiteral("Failed"),
                  tr("No web browser was found to open the page with. Open this address in a "
                     "browser by hand:\n\n%1")
                      .arg(target.toString()));
}
