#pragma once

// Server-event answers (ServerEventResponse in its JSON form) for the tests and fuzz seeds.

namespace velquor_test::server_events {

// Every event at once, with an alert and an alert error beside it.
inline constexpr const char* kEveryEvent =
    R"({"alert":{"content":"Maintenance at noon","created_at":"1700000000"},
        "authentication_token_outdated":true,"password_expired":true,
        "authentication_expired":true,"authentication_token_expired":true,
        "alert_error":"ignored"})";
// A flag that is false and an alert without content.
inline constexpr const char* kFalseFlagAndEmptyAlert =
    R"({"authentication_expired":false,"alert":{"content":"","created_at":"5"}})";
inline constexpr const char* kAlertWithoutTime = R"({"alert":{"content":"no time"}})";
inline constexpr const char* kAlertError = R"({"alert_error":"alerts are unavailable"})";

}  // namespace velquor_test::server_events
