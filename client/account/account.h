#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

struct LoginProperties;

// The ISP's contract with the service that the last login reported.
struct IspContract {
  bool updated = false;  // the name differs from the one stored at the previous login
  QString name;
  QString image_url;
};

// Where the user's connection is located, as the service's answer to a login or a public-address
// lookup tells it (in the lookup's order).
struct IpInfoTexts {
  QString ip;
  QString region;
  QString country_code;
  QString country;
  QString city;
  QString asn;
  QString isp;
};

// The signed-in user's record: created by each login attempt with the e-mail and the hardware
// identifier, completed from the service's answer, held by the core until logout. GUI thread,
// except that the I/O thread reads the login members while it builds the start-up options.
class Account {
 public:
  // Copies the account document of the login's answer (JSON of the account and its
  // subscription): every member below is overwritten, with its default when the document lacks
  // it or does not parse. An empty document changes nothing.
  void updateFromInitialData(const LoginProperties& properties);
  // Copies a successful public-address lookup.
  void setIpInfo(const IpInfoTexts& info);
  // "ISP", "Prepaid", the billing cycle, or "Free Account".
  QString planName() const;

  // Set by the login.
  uint32_t user_id = 0;  // 0: no logout event is reported
  QString email;
  std::string hwid;       // hardware identifier sent with the login and every two-factor request
  QString token;          // the login's authentication token of the session (event API)
  uint8_t continent = 0;  // continent bits of the user; 0 unknown
  int32_t vip_days = 0;   // the subscription days the login's answer reports
  std::optional<IspContract> isp_contract;

  // From the account document.
  int32_t affiliate_id = 0;
  int32_t client_id = 0;
  bool password_change_required = false;
  bool auto_renew = false;
  bool discord_prepaid_origin = false;
  bool discord_prepaid_redeemed = false;
  // The document's own "token": the account's API token, which authorises the web-API requests
  // of the program and is the token kept for an automatic login.
  QString api_token;
  QString billing_cycle;
  QString product_name;
  QString product_type;
  QString origin;
  // When the account's trial ends, in Unix seconds ("trialEndTimestamp" of the subscription, a
  // whole number); 0 when the subscription names none.
  int64_t trial_end_timestamp = 0;

  // Where the user's connection is: the login's answer, then each public-address lookup.
  QString ip_address;
  QString state;
  QString country_code;
  QString country_name;
  QString city;
  QString isp_asn;
  QString isp_name;
};
