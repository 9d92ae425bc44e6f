#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace libvelquor {

// How the service wants the client to ping the bridges, as the login answer carried it.
struct PingRuleRecord {
  std::optional<bool> use_icmp;
  std::optional<bool> use_tcp;
  std::optional<bool> use_udp;
  std::optional<bool> use_ipv4;
  std::optional<bool> use_ipv6;
  std::optional<int32_t> rate_limit;
  std::optional<int32_t> threads_min;
  std::optional<int32_t> threads_max;
  bool present = false;  // the answer carried a ping rule at all
};

// What a login told about the user, or, after a refused login, why (`message_id`). Handed to the
// program's `on_authentication_response` callback.
struct AuthenticationResult {
  std::string message_id;
  int32_t whmcs_http_response_status_code = 0;
  std::string whmcs_http_response_body;
  std::string isp_contract_name;
  std::string isp_contract_image;
  uint32_t user_id = 0;
  std::string authentication_session_id;
  std::string authentication_token;
  std::string initial_data_relative_link;
  uint8_t continent = 0;  // VELQUOR_CONTINENT flag of `country_code`
  int32_t vip = 0;
  std::string email;
  std::string region;
  std::string country;
  std::string country_code;
  std::string city;
  std::string asn;
  std::string isp;
  std::string ip;
  PingRuleRecord ping_rule;
};

// Message identifiers of refused logins; the program maps them to its own texts.
inline constexpr const char* kMessageIdTokenNotFound = "{0421372F-9B40-4D30-B169-C62D30E34E46}";
inline constexpr const char* kMessageIdEmailIsNotApproved =
    "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}";
inline constexpr const char* kMessageIdCbtIsNotAllowed = "{64016CC4-2950-4AC1-BB76-2418671A2A18}";
inline constexpr const char* kMessageIdUnknownStatus = "WS send unknown authentication code";
inline constexpr const char* kMessageIdBadCredentials = "{34C75CAC-9264-465F-AE51-531B95177E64}";

}  // namespace libvelquor
