#pragma once

#include <QByteArray>

#include <cstdint>

// Provider numbers of single sign-on, in the credential record and the sign-on flow.
enum class SsoProvider : int32_t { Discord = 0, Google = 1 };

// The credentials of one login attempt. The first non-empty field, in declaration order, decides
// how the attempt logs in; the captcha token only travels with the attempt.
struct UserPassword {
  QByteArray password;              // typed, UTF-8
  QByteArray encrypted_password;    // stored for automatic login
  int32_t provider = 0;             // SsoProvider of the access token
  QByteArray access_token;          // single sign-on
  QByteArray authentication_token;  // the service's token of an earlier login
  QByteArray captcha_token;

  // Every field emptied, provider 0.
  void clear() { *this = UserPassword(); }
};

// The analytics name of the record's method: "password", "auto_login", "discord", "google" or
// "unknown".
const char* auth_method_name(const UserPassword& credentials);
