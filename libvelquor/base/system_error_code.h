#pragma once

#include <boost/system/error_code.hpp>

namespace libvelquor {

// The library error code (error_codes.h, 32-70) that names a socket or name-resolution failure
// reported by the system or Asio: CONNECTION_REFUSED for a refused connect, HOST_NOT_FOUND for an
// unknown host, END_OF_FILE for a stream that ended, and so on. VELQUOR_E_UNDERLYING_LIBRARY for a
// failure without a code of its own (TLS, HTTP parsing, ...); VELQUOR_E_SUCCESS for no failure.
int library_code_of(const boost::system::error_code& error) noexcept;

}  // namespace libvelquor
