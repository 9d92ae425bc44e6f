#pragma once

#include <boost/container/small_vector.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>

#include "libvelquor/base/ids.h"
#include "libvelquor/base/types.h"
#include "libvelquor/network_map/catalogue_maps.h"
#include "libvelquor/network_map/network_map_options.h"
#include "libvelquor/webservice/web_service_endpoint.h"

namespace libvelquor {

class RsaPublicKey;
struct AuthenticationResult;

// The login credentials, one kind per alternative of `Credentials`.
struct PlainPassword {
  std::string password;  // encrypted with the service's public key before it is sent
};
struct EncryptedPassword {
  std::string bytes;  // already encrypted with the service's public key
};
struct GoogleCredential {
  std::string credential;
};
struct AppleCredential {
  std::string credential;
  std::string first_name;
  std::string last_name;
};
struct AuthenticationToken {
  std::string token;  // of an earlier login
};
struct DiscordCredential {
  std::string credential;
};

// Index order matters: 0 none, 1 plain password, 2 encrypted password, 3 Google, 4 Apple,
// 5 authentication token, 6 Discord. The first three need an e-mail.
using Credentials = std::variant<std::monostate, PlainPassword, EncryptedPassword, GoogleCredential,
                                 AppleCredential, AuthenticationToken, DiscordCredential>;

// Also declared by web_service.h (same type).
using PingedWebServices = boost::container::small_vector<PingedWebService, 5>;

}  // namespace libvelquor

// One city of the catalogue, handed to the program during the start; texts valid only during
// the call.
struct VELQUOR_CITY {
  uint32_t id;
  VELQUOR_TEXT_VIEW name;
  VELQUOR_TEXT_VIEW country_code;  // two characters
  uint8_t continent;               // VELQUOR_CONTINENT flag of the country
};

// One (mask, network) pair of a datacenter's IPv4 ranges, both host order.
struct VELQUOR_DATACENTER_RANGE {
  uint32_t mask;
  uint32_t network;
};

// One datacenter of the catalogue, handed to the program during the start; valid only during the
// call.
struct VELQUOR_DATACENTER {
  uint32_t id;
  uint32_t city_id;
  uint64_t pair_count;
  const VELQUOR_DATACENTER_RANGE* pairs;  // grouped by mask, in stored order
  uint32_t game_ping_ipv4;                // host order; 0 when the datacenter has no target
  uint32_t game_ping_protocol;            // 1 ICMP, 2 TCP, 3 UDP; 0 when none
  uint16_t game_ping_port;
  const uint8_t* game_ping_payload;
  uint64_t game_ping_payload_size;
  VELQUOR_TEXT_VIEW alias;
};

namespace libvelquor {

// Options the program fills before `API::start` and `API::login_again`; the object must stay
// alive and unchanged until the call has ended. Every callback may be empty; `user_data`, kept
// with the network map's options, is handed back to each C callback.
struct StartupOptions : NetworkMapOptions {
  // Login.
  std::string email;  // required with no credentials or a password
  Credentials credentials;
  std::string hwid;  // required
  std::string hwid2;
  std::string language;
  std::string client_version;
  std::string os_version;
  std::string antivirus;
  std::string firewall;
  std::string user_agent;     // User-Agent of the login request when not empty
  std::string captcha_token;  // sent only when not empty
  bool is_mobile_isp = false;

  // Installed into the web service at start: the endpoints measured by each new connection.
  std::function<void(const PingedWebServices&)> on_webservices_pinged;
  void (*on_public_key_received)(const std::shared_ptr<RsaPublicKey>&, VELQUOR_USER_DATA) = nullptr;
  void (*on_encrypted_password_generated)(const EncryptedPassword&, VELQUOR_USER_DATA) = nullptr;
  void (*on_authentication_response)(const AuthenticationResult&, VELQUOR_USER_DATA) = nullptr;
  void (*on_city_received)(const VELQUOR_CITY*, VELQUOR_USER_DATA) = nullptr;
  void (*on_datacenter_count)(uint64_t count) = nullptr;
  void (*on_datacenter_received)(const VELQUOR_DATACENTER*, VELQUOR_USER_DATA) = nullptr;
  void (*on_datacenters_received)(const DatacenterMap&, VELQUOR_USER_DATA) = nullptr;
  void (*on_ip_groups_received)(const IpGroupMap&, VELQUOR_USER_DATA) = nullptr;
  void (*on_app_received)(const std::shared_ptr<App>&, VELQUOR_USER_DATA) = nullptr;
  void (*on_community_server_received)(const std::shared_ptr<CommunityServer>&,
                                       VELQUOR_USER_DATA) = nullptr;
};

}  // namespace libvelquor
