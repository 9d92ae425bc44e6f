#pragma once

#include <boost/asio/awaitable.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/core/authentication_result.h"

namespace Velquor_WebService_Protocol_L2 {
class AuthRequest;
}  // namespace Velquor_WebService_Protocol_L2

namespace libvelquor {

class WebService;

inline constexpr const char* kLoginTarget = "/v2/client/login";

// The fields of an `AuthResponse` that the login reads straight from the bytes.
struct AuthResponseFields {
  struct User {
    std::optional<int32_t> id;
    std::optional<int32_t> vip;
    std::string isp;
    std::string country;
    std::string country_code;
    std::string region;
    std::string city;
    std::string asn;
    std::string ip;
  };

  std::optional<int32_t> status;
  User user;
  std::optional<uint32_t> isp_contract_id;
  std::string isp_contract_name;
  std::string isp_contract_image;
  std::string authentication_token;
  std::string initial_data_relative_link;
  std::string authentication_session_id;
  std::optional<uint32_t> whmcs_http_response_status_code;
  std::string whmcs_http_response_body;
  PingRuleRecord ping_rule;
};

// Walks `size` bytes of an `AuthResponse` into `fields` (which the caller has cleared); a library
// error code, 0 on success.
int read_auth_response(const uint8_t* data, std::size_t size, AuthResponseFields* fields);

// Judges one answer of the login resource and fills `result`. `answer_arrived` is set when the
// service itself refused the login (bad HTTP code or status), so the program should be told.
Error evaluate_login_answer(int32_t http_code, const std::string& body,
                            AuthenticationResult& result, bool& answer_arrived);

// Posts `request` to the login resource and judges the answer. The referenced objects must
// outlive the awaited call.
boost::asio::awaitable<Error> login_exchange(
    std::shared_ptr<WebService> web_service,
    const Velquor_WebService_Protocol_L2::AuthRequest& request, AuthenticationResult& result,
    BorrowedStopFlag stop_flag, bool& answer_arrived, std::string user_agent);

}  // namespace libvelquor
