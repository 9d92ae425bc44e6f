#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <system_error>

#include <boost/system/error_code.hpp>

#include "libvelquor/base/error.h"
#include "libvelquor/export.h"

namespace libvelquor {

// Error lines of one bridge pool: every line starts "[BridgePool #<id>]", lines about one socket
// continue "[Socket 0x<address>]", and a trailing ": <detail>" carries the failure. Lines go to the
// library's error handler (dropped while logging is off or no error handler is installed).
// BridgePool derives from this, so the helpers are its own constant members.
class VELQUOR_API BridgePoolLog {
 public:
  explicit BridgePoolLog(uint32_t pool_id) noexcept : pool_id_(pool_id) {}

  uint32_t log_pool_id() const noexcept { return pool_id_; }

  // "[BridgePool #id] text"; returns `error` (not printed), or the failure of `code`, so that a
  // caller can return it directly.
  Error and_log_error(const char* text, Error error) const;
  Error and_log_error(const char* text, int code) const;
  // "[BridgePool #id] text: what"; returns the low-level failure (VELQUOR_E_EXCEPTION).
  Error and_log_exception(const char* text, const std::exception& exception) const;

  void log_error(const char* text, const Error& error) const;
  void log_error(const char* text, const boost::system::error_code& code) const;
  void log_error(const char* text, const std::error_code& code) const;
  void log_exception(const char* text, const std::exception& exception) const;

  // Socket lines: "[BridgePool #id] [Socket 0x...] text[: detail]".
  template <typename Socket>
  Error and_log_error(const std::shared_ptr<Socket>& socket, const char* text, int code) const {
    return socket_and_log_error(socket.get(), text, code);
  }
  template <typename Socket>
  void log_error(const std::shared_ptr<Socket>& socket, const char* text) const {
    socket_log_error(socket.get(), text);
  }
  template <typename Socket>
  void log_error(const std::shared_ptr<Socket>& socket, const char* text,
                 const Error& error) const {
    socket_log_error(socket.get(), text, error);
  }
  template <typename Socket>
  void log_error(const std::shared_ptr<Socket>& socket, const char* text,
                 const std::exception& exception) const {
    socket_log_error(socket.get(), text, exception);
  }
  template <typename Socket>
  void log_error(const std::shared_ptr<Socket>& socket, const char* text,
                 const boost::system::error_code& code) const {
    socket_log_error(socket.get(), text, code);
  }

 private:
  Error socket_and_log_error(const void* socket, const char* text, int code) const;
  void socket_log_error(const void* socket, const char* text) const;
  void socket_log_error(const void* socket, const char* text, const Error& error) const;
  void socket_log_error(const void* socket, const char* text,
                        const std::exception& exception) const;
  void socket_log_error(const void* socket, const char* text,
                        const boost::system::error_code& code) const;

  uint32_t pool_id_;
};

}  // namespace libvelquor
