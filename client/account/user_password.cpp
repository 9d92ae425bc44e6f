#include "client/account/login_method.h"

namespace {

std::string bytes_of(const QByteArray& value) {
  return std::string(value.constData(), value.size());
}

}  // namespace

libvelquor::Credentials to_login_method(const UserPassword& c) {
  if (!c.password.isEmpty()) return libvelquor::PlainPassword{bytes_of(c.password)};
  if (!c.encrypted_password.isEmpty()) {
    return libvelquor::EncryptedPassword{bytes_of(c.encrypted_password)};
  }
  if (!c.access_token.isEmpty()) {
    if (c.provider == static_cast<int32_t>(SsoProvider::Google)) {
      return libvelquor::GoogleCredential{bytes_of(c.access_token)};
    }
    if (c.provider == static_cast<int32_t>(SsoProvider::Discord)) {
      return libvelquor::DiscordCredential{bytes_of(c.access_token)};
    }
    return std::monostate{};
  }
  if (!c.authentication_token.isEmpty()) {
    return libvelquor::AuthenticationToken{bytes_of(c.authentication_token)};
  }
  return std::monostate{};
}

const char* auth_method_name(const UserPassword& c) {
  if (!c.password.isEmpty()) return "password";
  if (!c.encrypted_password.isEmpty()) return "auto_login";
  if (!c.access_token.isEmpty()) {
    if (c.provider == static_cast<int32_t>(SsoProvider::Discord)) return "discord";
    if (c.provider == static_cast<int32_t>(SsoProvider::Google)) return "google";
    return "unknown";
  }
  if (!c.authentication_token.isEmpty()) return "auto_login";
  return "unknown";
}
