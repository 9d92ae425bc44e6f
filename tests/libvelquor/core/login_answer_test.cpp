// The judging of login answers: HTTP refusals, statuses, missing and malformed fields.
#include <gtest/gtest.h>

#include <string>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/core/authentication_result.h"
#include "libvelquor/core/login.h"
#include "libvelquor/webservice/proto/protobuf_stream_writer.h"
#include "libvelquor/webservice/proto/velquor_webservice.pb.h"
#include "tests/libvelquor/webservice/test_support.h"

namespace {

namespace wsp = Velquor_WebService_Protocol_L2;
using libvelquor::AuthenticationResult;
using libvelquor::evaluate_login_answer;

// The message identifier expected for the two refusal bodies that are recognised as wrong
// credentials.
constexpr const char* kBadCredentialsAnswer = "{34C75CAC-9264-465F-AE51-531B95177E64}";

// A complete successful answer; tests take fields away or change them.
wsp::AuthResponse good_answer() {
  // Returned by value, so each test changes its own copy. Of these fields, the tests below show
  // status, token and link to be required, while a missing session ID, user ID or country only
  // causes a warning.
  wsp::AuthResponse answer;
  answer.set_status(wsp::AuthResponse::SUCCESS);
  auto* user = answer.mutable_user();
  user->set_id(1001);
  user->set_isp("Loopback Networks");
  user->set_country("Germany");
  user->set_country_code("DE");
  user->set_region("Berlin");
  user->set_city("Berlin");
  user->set_asn("AS64500");
  user->set_ip("127.0.0.1");
  user->set_email("demo@velquor.test");
  answer.set_authentication_token("token-1");
  answer.set_authentication_session_id("session-1");
  answer.set_initial_data_relative_link("/v2/client/initial-data/abc");
  return answer;
}

// The three outputs of one evaluation. An error with answer_arrived set is a refusal by the
// server, through the HTTP code or the status; an error without it means the answer itself was
// unusable. On success the flag stays false too.
struct Outcome {
  std::string error;  // empty on success
  bool answer_arrived = false;
  AuthenticationResult result;
};

// Starts from a fresh Outcome, so whatever a test finds in the result was written by this one call
// or is a default.
Outcome evaluate(int32_t http_code, const std::string& body) {
  Outcome outcome;
  const auto error = evaluate_login_answer(http_code, body, outcome.result, outcome.answer_arrived);
  outcome.error = error.c_str();
  return outcome;
}

// Goes through the wire format with HTTP code 200, so the answer is judged from bytes as a
// received one would be.
Outcome evaluate(const wsp::AuthResponse& answer) {
  return evaluate(200, answer.SerializeAsString());
}

TEST(LoginAnswer, GoodAnswerFillsTheResult) {
  auto answer = good_answer();
  answer.set_isp_contract__id(7);
  answer.set_isp_contract__name("Contract");
  answer.set_isp_contract__image("contract.png");
  answer.set_whmcs_http_response_status_code(204);
  answer.set_whmcs_http_response_body("whmcs");
  auto* rule = answer.mutable_ping_rule();
  rule->set_use_icmp(false);
  rule->set_use_udp(true);
  rule->set_rate_limit(-5);
  rule->set_threads_max(8);
  rule->set_sleep_ms(99);  // not read

  // Has to exist before the evaluation, whose log lines it collects for the checks at the end.
  velquor_test::LogCapture log;
  const Outcome outcome = evaluate(answer);
  ASSERT_EQ(outcome.error, "");
  EXPECT_FALSE(outcome.answer_arrived);
  const AuthenticationResult& r = outcome.result;
  EXPECT_EQ(r.message_id, "");
  EXPECT_EQ(r.whmcs_http_response_status_code, 204);
  EXPECT_EQ(r.whmcs_http_response_body, "whmcs");
  EXPECT_EQ(r.isp_contract_name, "Contract");
  EXPECT_EQ(r.isp_contract_image, "contract.png");
  EXPECT_EQ(r.user_id, 1001u);
  EXPECT_EQ(r.authentication_token, "token-1");
  EXPECT_EQ(r.authentication_session_id, "session-1");
  EXPECT_EQ(r.initial_data_relative_link, "/v2/client/initial-data/abc");
  // The answer carries no continent; it follows from the country code, here "DE". Without a code
  // it stays 0, as a later test shows.
  EXPECT_EQ(r.continent, 4);  // Europe
  EXPECT_EQ(r.vip, 0);
  EXPECT_EQ(r.email, "demo@velquor.test");
  EXPECT_EQ(r.region, "Berlin");
  EXPECT_EQ(r.country, "Germany");
  EXPECT_EQ(r.country_code, "DE");
  EXPECT_EQ(r.city, "Berlin");
  EXPECT_EQ(r.asn, "AS64500");
  EXPECT_EQ(r.isp, "Loopback Networks");
  EXPECT_EQ(r.ip, "127.0.0.1");
  EXPECT_TRUE(r.ping_rule.present);
  // Comparing an optional with a value also fails when it is empty, so this checks that the field
  // was set and that it is false. Fields left out of the rule, such as use_tcp, must stay empty
  // and not turn into false or 0.
  EXPECT_EQ(r.ping_rule.use_icmp, false);
  EXPECT_FALSE(r.ping_rule.use_tcp.has_value());
  EXPECT_EQ(r.ping_rule.use_udp, true);
  // A negative limit is passed on as it came, neither clamped nor refused.
  EXPECT_EQ(r.ping_rule.rate_limit, -5);
  EXPECT_FALSE(r.ping_rule.threads_min.has_value());
  EXPECT_EQ(r.ping_rule.threads_max, 8);
  EXPECT_TRUE(log.contains("D Authenticated"));
  // Only the first letter of the name before the @ may reach the log; the next check makes sure
  // the full name appears nowhere.
  EXPECT_TRUE(log.contains("D Received e-mail: d***@velquor.test"));
  EXPECT_FALSE(log.contains("demo@"));
}

TEST(LoginAnswer, IspContractNeedsItsIdAndNoRuleIsNoRule) {
  // The contract name is set without the contract id, and the name is then dropped from the
  // result.
  auto answer = good_answer();
  answer.set_isp_contract__name("Contract");
  const Outcome outcome = evaluate(answer);
  ASSERT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.result.isp_contract_name, "");
  EXPECT_FALSE(outcome.result.ping_rule.present);
}

TEST(LoginAnswer, HttpRefusalsCarryAMessageId) {
  struct Case {
    int32_t code;
    std::string body;
    std::string message_id;
  };
  // A body is recognised only together with its own code: swapping 400 and 401 between the two
  // known texts makes each body its own identifier.
  const Case cases[] = {
      {401, "Incorrect email or password", kBadCredentialsAnswer},
      {400, "username invalid-email", kBadCredentialsAnswer},
      // Compared whole and case-sensitively; otherwise the body itself is the identifier.
      {401, "Incorrect email or password\n", "Incorrect email or password\n"},
      {401, "incorrect email or password", "incorrect email or password"},
      {400, "Incorrect email or password", "Incorrect email or password"},
      {401, "username invalid-email", "username invalid-email"},
      {503, "Service unavailable", "Service unavailable"},
      {500, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    const Outcome outcome = evaluate(c.code, c.body);
    EXPECT_EQ(outcome.error,
              "Authentication server returned bad HTTP code: " + std::to_string(c.code));
    // The refusal counts as an arrived answer even when the body is empty, as in the 500 case.
    EXPECT_TRUE(outcome.answer_arrived);
    EXPECT_EQ(outcome.result.message_id, c.message_id);
  }
}

TEST(LoginAnswer, StatusesOtherThanSuccess) {
  struct Case {
    int status;
    std::string message_id;
  };
  const Case cases[] = {
      {1, "{0421372F-9B40-4D30-B169-C62D30E34E46}"},
      {3, "{4C7E3A1A-25EB-40AA-9694-F03D2DA19795}"},
      {5, "{64016CC4-2950-4AC1-BB76-2418671A2A18}"},
      {8, "WS send unknown authentication code"},
      {500, "WS send unknown authentication code"},
      {9, "WS send unknown authentication code"},  // not a value of the enumeration
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    // Written by hand: the generated class would refuse a value outside the enumeration.
    std::string body = good_answer().SerializeAsString();
    body.push_back(0x08);  // field 1, varint; the last occurrence counts
    // Appended after the SUCCESS already in the body, so this value replaces it. For 500 the bytes
    // are F4 03: the low seven bits, 0x74, with the continuation bit set, then 3.
    ASSERT_EQ(libvelquor::append_varint32(body, static_cast<uint32_t>(c.status)), 0);
    const Outcome outcome = evaluate(200, body);
    EXPECT_EQ(outcome.error,
              "Received bad authentication status: code " + std::to_string(c.status));
    EXPECT_TRUE(outcome.answer_arrived);
    EXPECT_EQ(outcome.result.message_id, c.message_id);
  }
}

TEST(LoginAnswer, StatusTwoIsJudgedByTheRestOfTheAnswer) {
  std::string body = good_answer().SerializeAsString();
  // Field 1 as a varint with value 2, again overriding SUCCESS. This status is not refused by
  // itself; the answer passes because its other fields are complete.
  body += std::string("\x08\x02", 2);
  const Outcome outcome = evaluate(200, body);
  EXPECT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.result.authentication_token, "token-1");
}

TEST(LoginAnswer, MissingOrBadFieldsFailWithoutAnAnswerForTheProgram) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*change)(wsp::AuthResponse&);
    std::string error;
  };
  // Each case spoils one field of an otherwise good answer, so the error can only come from that
  // field. A country code that is present must have two letters, so three and one both fail; a
  // missing code is only warned about.
  const Case cases[] = {
      {"no status", [](wsp::AuthResponse& a) { a.clear_status(); },
       "Response does not contain authentication status code"},
      {"no token", [](wsp::AuthResponse& a) { a.clear_authentication_token(); },
       "Authentication response does not contain an authentication token"},
      {"three-letter country",
       [](wsp::AuthResponse& a) { a.mutable_user()->set_country_code("DEU"); },
       "Bad user country code"},
      {"one-letter country", [](wsp::AuthResponse& a) { a.mutable_user()->set_country_code("D"); },
       "Bad user country code"},
      {"no link", [](wsp::AuthResponse& a) { a.clear_initial_data_relative_link(); },
       "Authentication response does not contain link to initial data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto answer = good_answer();
    c.change(answer);
    const Outcome outcome = evaluate(answer);
    EXPECT_EQ(outcome.error, c.error);
    // Unlike a refusal by code or status, a damaged answer must leave the flag false.
    EXPECT_FALSE(outcome.answer_arrived);
  }
}

TEST(LoginAnswer, UnreadableAnswers) {
  struct Case {
    std::string body;
    std::string error;
  };
  // The low three bits of a tag are the wire type. "w" is 0x77, giving type 7, which does not
  // exist. 0x08 announces a varint that never comes. 0x4a announces five bytes where two follow;
  // its literal is split because "ab" would otherwise be read as part of the hex escape. In the
  // last case the outer length of 2 is right, but the field inside claims five bytes with none
  // left.
  const Case cases[] = {
      {"wrong content", "Authentication response is ill-formed: : Bad wire type"},
      {std::string("\x08", 1), "Authentication response is ill-formed: : Unexpected end"},
      {std::string("\x4a\x05"
                   "ab",
                   4),
       "Authentication response is ill-formed: : Bad array length"},
      // A user message that ends inside a field.
      {std::string("\x12\x02\x1a\x05", 4),
       "Authentication response is ill-formed: : Bad array length"},
  };
  for (const Case& c : cases) {
    const Outcome outcome = evaluate(200, c.body);
    EXPECT_EQ(outcome.error, c.error);
    EXPECT_FALSE(outcome.answer_arrived);
  }
  // Field number 0 passes the streaming reader but not the whole parse.
  std::string body = good_answer().SerializeAsString() + std::string("\x00\x01", 2);
  // The two added bytes are a tag of 0, meaning field 0 as a varint, and the value 1. The explicit
  // length of 2 keeps the zero byte, which would otherwise end the string.
  EXPECT_EQ(evaluate(200, body).error, "Cannot parse the authentication response.");
}

TEST(LoginAnswer, MissingSessionUserAndCountryAreOnlyWarned) {
  auto answer = good_answer();
  answer.clear_authentication_session_id();
  answer.mutable_user()->clear_id();
  answer.mutable_user()->clear_country_code();
  answer.mutable_user()->clear_country();
  answer.mutable_user()->clear_email();
  velquor_test::LogCapture log;
  const Outcome outcome = evaluate(answer);
  // All five removals together still give a success; the result falls back to empty strings and
  // zeros, and the log tells what was absent.
  ASSERT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.result.authentication_session_id, "");
  EXPECT_EQ(outcome.result.user_id, 0u);
  EXPECT_EQ(outcome.result.continent, 0);
  EXPECT_EQ(outcome.result.country, "");
  EXPECT_EQ(outcome.result.email, "");
  EXPECT_TRUE(log.contains("W Authentication response does not contain a session ID"));
  EXPECT_TRUE(log.contains("W Authentication response does not contain a user ID"));
  EXPECT_TRUE(log.contains("W Authentication response does not contain user country code"));
  EXPECT_TRUE(log.contains("W Authentication response does not contain user country name"));
}

TEST(LoginAnswer, VipIsReadFromFieldTwoOfTheUser) {
  // The schema has no field 2 in the user; an answer that carries it still gives the level.
  auto answer = good_answer();
  std::string user = answer.user().SerializeAsString();
  // 0x10 is the tag of field 2 as a varint, followed by the level 3.
  user += std::string("\x10\x03", 2);
  // The user is taken out and appended again by hand below, so the body holds it once, with the
  // extra field inside.
  answer.clear_user();
  std::string body = answer.SerializeAsString();
  body.push_back(0x12);
  // The length is taken after the two extra bytes were added, so it covers them. The 0x12 before
  // it is the tag of field 2, length-delimited, which is the user message.
  ASSERT_EQ(libvelquor::append_varint32(body, static_cast<uint32_t>(user.size())), 0);
  body += user;
  const Outcome outcome = evaluate(200, body);
  ASSERT_EQ(outcome.error, "");
  EXPECT_EQ(outcome.result.vip, 3);
  // Shows that the extra field does not disturb the reading of the user's regular ones.
  EXPECT_EQ(outcome.result.user_id, 1001u);
}

}  // namespace
