#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "client/account/account.h"
#include "client/netmap/ping_rule.h"

namespace libvelquor {
struct AuthenticationResult;
}  // namespace libvelquor

// What the service's answer to a login says about the account: the refusal text of a refused
// login, or who is signed in, where the connection is located, the account document (JSON of the
// account and its subscription), the session, the ISP contract and the background ping rule.
struct LoginProperties {
  QString authentication_error;
  std::optional<uint32_t> user_id;
  QString email;
  IpInfoTexts location;
  // The subscription days the answer reports.
  int32_t vip_days = 0;
  QString account_document;
  QString session_id;
  // The service's token of the session: authorises web-API requests and a later token login.
  QString authentication_token;
  QString isp_contract_name;
  QString isp_contract_image_url;
  std::optional<PingRule> ping_rule;
};

// Copies the library's record of the answer into `target`: texts decoded from UTF-8 (an empty
// text becomes an empty QString), the user id marked present, the ping rule only when the answer
// carried one (otherwise the target's is kept). I/O thread; the target is not shared yet.
void copy_authentication_result(const libvelquor::AuthenticationResult& source,
                                LoginProperties& target);
