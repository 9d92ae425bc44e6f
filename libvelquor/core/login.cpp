// The login exchange: one AuthRequest to the service, its answer turned into an
// AuthenticationResult.
#include "libvelquor/core/login.h"

#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/http/field.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/base/masked_email.h"
#include "libvelquor/network_map/continent.h"
#include "libvelquor/webservice/http_request.h"
#include "libvelquor/webservice/proto/protobuf_stream_reader.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "libvelquor/webservice/web_service.h"

namespace libvelquor {

namespace {

namespace wsp = Velquor_WebService_Protocol_L2;

constexpr const char* kInvalidEmailBody = "username invalid-email";
constexpr const char* kIncorrectCredentialsBody = "Incorrect email or password";

int ping_rule_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                     const uint8_t* end) {
  PingRuleRecord* rule = reader->user<PingRuleRecord>();
  switch (field) {
    case 1:
      return read_varint(cursor, end, &rule->use_icmp);
    case 2:
      return read_varint(cursor, end, &rule->use_tcp);
    case 3:
      return read_varint(cursor, end, &rule->use_udp);
    case 4:
      return read_varint(cursor, end, &rule->use_ipv4);
    case 5:
      return read_varint(cursor, end, &rule->use_ipv6);
    case 7:
      return read_varint(cursor, end, &rule->rate_limit);
    case 9:
      return read_varint(cursor, end, &rule->threads_min);
    case 10:
      return read_varint(cursor, end, &rule->threads_max);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

int user_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                const uint8_t* end) {
  auto* user = reader->user<AuthResponseFields::User>();
  if (field == 1) return read_varint(cursor, end, &user->id);
  if (field == 2) return read_varint(cursor, end, &user->vip);
  return VELQUOR_E_SKIP_FIELD;
}

int user_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                          uint32_t length) {
  auto* user = reader->user<AuthResponseFields::User>();
  switch (field) {
    case 3:
      return assign_bytes(&user->isp, payload, length);
    case 4:
      return assign_bytes(&user->country, payload, length);
    case 5:
      return assign_bytes(&user->country_code, payload, length);
    case 7:
      return assign_bytes(&user->region, payload, length);
    case 8:
      return assign_bytes(&user->city, payload, length);
    case 9:
      return assign_bytes(&user->asn, payload, length);
    case 10:
      return assign_bytes(&user->ip, payload, length);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

int response_varint(ProtobufStreamReader* reader, uint32_t field, const uint8_t** cursor,
                    const uint8_t* end) {
  auto* fields = reader->user<AuthResponseFields>();
  switch (field) {
    case 1:
      return read_varint(cursor, end, &fields->status);
    case 3:
      return read_varint(cursor, end, &fields->isp_contract_id);
    case 15:
      return read_varint(cursor, end, &fields->whmcs_http_response_status_code);
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

int response_length_delimited(ProtobufStreamReader* reader, uint32_t field, const uint8_t* payload,
                              uint32_t length) {
  auto* fields = reader->user<AuthResponseFields>();
  switch (field) {
    case 2: {
      ProtobufStreamReader nested;
      nested.user_data = &fields->user;
      nested.on_varint = user_varint;
      nested.on_length_delimited = user_length_delimited;
      return nested.parse(payload, length);
    }
    case 4:
      return assign_bytes(&fields->isp_contract_name, payload, length);
    case 5:
      return assign_bytes(&fields->isp_contract_image, payload, length);
    case 9:
      return assign_bytes(&fields->authentication_token, payload, length);
    case 10:
      return assign_bytes(&fields->initial_data_relative_link, payload, length);
    case 11:
      return assign_bytes(&fields->authentication_session_id, payload, length);
    case 16:
      return assign_bytes(&fields->whmcs_http_response_body, payload, length);
    case 18: {
      fields->ping_rule = PingRuleRecord{};
      fields->ping_rule.present = true;
      ProtobufStreamReader nested;
      nested.user_data = &fields->ping_rule;
      nested.on_varint = ping_rule_varint;
      return nested.parse(payload, length);
    }
    default:
      return VELQUOR_E_SKIP_FIELD;
  }
}

const char* message_id_of_status(int32_t status) {
  switch (status) {
    case wsp::AuthResponse::TOKEN_NOT_FOUND:
      return kMessageIdTokenNotFound;
    case wsp::AuthResponse::EMAIL_IS_NOT_APPROVED:
      return kMessageIdEmailIsNotApproved;
    case wsp::AuthResponse::CBT_IS_NOT_ALLOWED:
      return kMessageIdCbtIsNotAllowed;
    default:
      return kMessageIdUnknownStatus;
  }
}

}  // namespace

int read_auth_response(const uint8_t* data, std::size_t size, AuthResponseFields* fields) {
  ProtobufStreamReader reader;
  reader.user_data = fields;
  reader.on_varint = response_varint;
  reader.on_length_delimited = response_length_delimited;
  return reader.parse(data, size);
}

Error evaluate_login_answer(int32_t http_code, const std::string& body,
                            AuthenticationResult& result, bool& answer_arrived) {
  if (http_code != 200) {
    // Both known refusals of the credentials are compared whole and case-sensitively.
    if ((http_code == 400 && body == kInvalidEmailBody) ||
        (http_code == 401 && body == kIncorrectCredentialsBody)) {
      result.message_id = kMessageIdBadCredentials;
    } else {
      result.message_id = body;
    }
    answer_arrived = true;
    return Error(VELQUOR_E_BAD_HTTP_RESPONSE, "Authentication server returned bad HTTP code: {}",
                 http_code);
  }

  AuthResponseFields fields;
  if (const int code =
          read_auth_response(reinterpret_cast<const uint8_t*>(body.data()), body.size(), &fields)) {
    return error_with_code("Authentication response is ill-formed: ", code);
  }

  result.whmcs_http_response_status_code =
      static_cast<int32_t>(fields.whmcs_http_response_status_code.value_or(0));
  result.whmcs_http_response_body = std::move(fields.whmcs_http_response_body);

  if (!fields.status)
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING,
                        "Response does not contain authentication status code");
  const int32_t status = *fields.status;
  if (status == wsp::AuthResponse::SUCCESS) {
    log_debug_line("Authenticated");
  } else if (status != 2) {
    // 2 is neither a success nor a refusal of its own: the answer is judged by what it carries.
    result.message_id = message_id_of_status(status);
    answer_arrived = true;
    return Error(VELQUOR_E_REJECTED, "Received bad authentication status: code {}", status);
  }

  if (fields.authentication_token.empty()) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING,
                        "Authentication response does not contain an authentication token");
  }
  result.authentication_token = std::move(fields.authentication_token);

  if (fields.authentication_session_id.empty()) {
    log_warning_line("Authentication response does not contain a session ID");
  } else {
    result.authentication_session_id = std::move(fields.authentication_session_id);
  }

  if (!fields.user.id) {
    log_warning_line("Authentication response does not contain a user ID");
  } else {
    result.user_id = static_cast<uint32_t>(*fields.user.id);
  }

  // The e-mail is taken from the answer parsed whole.
  wsp::AuthResponse whole;
  if (!whole.ParseFromArray(body.data(), boost::numeric_cast<int>(body.size()))) {
    return Error::fixed(VELQUOR_E_SERIALIZATION, "Cannot parse the authentication response.");
  }
  if (!whole.user().email().empty()) {
    // Masked as the program masks it: the log is sent along with problem reports.
    log_debug_fmt("Received e-mail: {}", masked_email(whole.user().email()));
    result.email = whole.user().email();
  }

  const std::string& country_code = fields.user.country_code;
  if (!country_code.empty() && country_code.size() != 2) {
    return Error::fixed(VELQUOR_E_BAD_FORMAT, "Bad user country code");
  }
  if (country_code.empty()) {
    log_warning_line("Authentication response does not contain user country code");
  }

  if (!fields.user.country.empty()) {
    result.country = fields.user.country;
  } else {
    log_warning_line("Authentication response does not contain user country name");
  }

  if (fields.isp_contract_id) {
    result.isp_contract_name = std::move(fields.isp_contract_name);
    result.isp_contract_image = std::move(fields.isp_contract_image);
  }

  if (fields.initial_data_relative_link.empty()) {
    return Error::fixed(VELQUOR_E_REQUIRED_FIELD_MISSING,
                        "Authentication response does not contain link to initial data");
  }
  result.initial_data_relative_link = std::move(fields.initial_data_relative_link);
  result.vip = fields.user.vip.value_or(0);
  result.region = std::move(fields.user.region);
  result.country_code = country_code;
  result.city = std::move(fields.user.city);
  result.asn = std::move(fields.user.asn);
  result.isp = std::move(fields.user.isp);
  result.ip = std::move(fields.user.ip);
  result.continent = continent_from_country_code(std::string_view(result.country_code));
  result.ping_rule = fields.ping_rule;
  return Error::success();
}

boost::asio::awaitable<Error> login_exchange(std::shared_ptr<WebService> web_service,
                                             const wsp::AuthRequest& request,
                                             AuthenticationResult& result,
                                             BorrowedStopFlag stop_flag, bool& answer_arrived,
                                             std::string user_agent) {
  answer_arrived = false;
  auto http_request = std::make_shared<HttpRequest>(HttpRequest::POST, kLoginTarget);
  if (!user_agent.empty()) {
    http_request->headers[boost::beast::http::field::user_agent] = std::move(user_agent);
  }
  http_request->body = request.SerializeAsString();
  if (http_request->body.empty())
    co_return Error::fixed(VELQUOR_E_SERIALIZATION, "Cannot serialize authentication request.");

  VELQUOR_HTTP_CODE http_code{0};
  std::string body;
  Error error = co_await web_service->send_http_request(http_request, http_code, body, stop_flag,
                                                        /*send_content_version=*/true);
  if (error) co_return Error(error.code(), "{} (on sending authentication request)", error);
  co_return evaluate_login_answer(http_code.code, body, result, answer_arrived);
}

}  // namespace libvelquor
