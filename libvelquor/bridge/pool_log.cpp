#include "libvelquor/bridge/pool_log.h"

#include <fmt/format.h>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"

namespace libvelquor {

namespace {

const char* safe(const char* text) { return text ? text : ""; }

}  // namespace

Error BridgePoolLog::and_log_error(const char* text, Error error) const {
  log_error_fmt("[BridgePool #{}] {}", pool_id_, safe(text));
  return error;
}

Error BridgePoolLog::and_log_error(const char* text, int code) const {
  return and_log_error(text, Error::from_code(code));
}

Error BridgePoolLog::and_log_exception(const char* text, const std::exception& exception) const {
  log_exception(text, exception);
  return Error::from_code(VELQUOR_E_EXCEPTION);
}

void BridgePoolLog::log_error(const char* text, const Error& error) const {
  log_error_fmt("[BridgePool #{}] {}: {}", pool_id_, safe(text), error);
}

void BridgePoolLog::log_error(const char* text, const boost::system::error_code& code) const {
  if (!log_error_enabled()) return;
  log_error_fmt("[BridgePool #{}] {}: {}", pool_id_, safe(text), code.message());
}

void BridgePoolLog::log_error(const char* text, const std::error_code& code) const {
  if (!log_error_enabled()) return;
  log_error_fmt("[BridgePool #{}] {}: {}", pool_id_, safe(text), code.message());
}

void BridgePoolLog::log_exception(const char* text, const std::exception& exception) const {
  log_error_fmt("[BridgePool #{}] {}: {}", pool_id_, safe(text), safe(exception.what()));
}

Error BridgePoolLog::socket_and_log_error(const void* socket, const char* text, int code) const {
  socket_log_error(socket, text);
  return Error::from_code(code);
}

void BridgePoolLog::socket_log_error(const void* socket, const char* text) const {
  log_error_fmt("[BridgePool #{}] [Socket {}] {}", pool_id_, fmt::ptr(socket), safe(text));
}

void BridgePoolLog::socket_log_error(const void* socket, const char* text,
                                     const Error& error) const {
  log_error_fmt("[BridgePool #{}] [Socket {}] {}: {}", pool_id_, fmt::ptr(socket), safe(text),
                error);
}

void BridgePoolLog::socket_log_error(const void* socket, const char* text,
                                     const std::exception& exception) const {
  log_error_fmt("[BridgePool #{}] [Socket {}] {}: {}", pool_id_, fmt::ptr(socket), safe(text),
                safe(exception.what()));
}

void BridgePoolLog::socket_log_error(const void* socket, const char* text,
                                     const boost::system::error_code& code) const {
  if (!log_error_enabled()) return;
  log_error_fmt("[BridgePool #{}] [Socket {}] {}: {}", pool_id_, fmt::ptr(socket), safe(text),
                code.message());
}

}  // namespace libvelquor
