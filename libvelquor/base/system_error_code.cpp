#include "libvelquor/base/system_error_code.h"

#include <utility>

#include <boost/asio/error.hpp>

#include "libvelquor/base/error_codes.h"

namespace libvelquor {

int library_code_of(const boost::system::error_code& error) noexcept {
  if (!error) return VELQUOR_E_SUCCESS;
  namespace e = boost::asio::error;
  // Asio's own codes in the order the library's socket codes follow them; the few without a text of
  // their own take the nearest code that has one.
  static const std::pair<boost::system::error_code, int> kCodes[] = {
      {e::access_denied, VELQUOR_E_NOT_PERMITTED},
      {e::address_family_not_supported, VELQUOR_E_ADDRESS_FAMILY_NOT_SUPPORTED},
      {e::address_in_use, VELQUOR_E_ADDRESS_IN_USE},
      {e::already_connected, VELQUOR_E_ALREADY_CONNECTED},
      {e::already_started, VELQUOR_E_ALREADY_IN_PROGRESS},
      {e::broken_pipe, VELQUOR_E_BROKEN_PIPE},
      {e::connection_aborted, VELQUOR_E_CONNECTION_ABORTED},
      {e::connection_refused, VELQUOR_E_CONNECTION_REFUSED},
      {e::connection_reset, VELQUOR_E_CONNECTION_RESET},
      {e::bad_descriptor, VELQUOR_E_BAD_DESCRIPTOR},
      {e::fault, VELQUOR_E_BAD_ADDRESS},
      {e::host_unreachable, VELQUOR_E_HOST_UNREACHABLE},
      {e::in_progress, VELQUOR_E_IN_PROGRESS},
      {e::interrupted, VELQUOR_E_INTERRUPTED},
      {e::invalid_argument, VELQUOR_E_INVALID_ARGUMENT},
      {e::message_size, VELQUOR_E_MESSAGE_TOO_LONG},
      {e::name_too_long, VELQUOR_E_NAME_TOO_LONG},
      {e::network_down, VELQUOR_E_NETWORK_DOWN},
      {e::network_reset, VELQUOR_E_NETWORK_RESET},
      {e::network_unreachable, VELQUOR_E_NETWORK_UNREACHABLE},
      {e::no_descriptors, VELQUOR_E_TOO_MANY_OPEN_FILES},
      {e::no_buffer_space, VELQUOR_E_NO_BUFFER_SPACE},
      {e::no_memory, VELQUOR_E_NO_MEMORY},
      {e::no_permission, VELQUOR_E_NOT_PERMITTED},
      {e::no_protocol_option, VELQUOR_E_NO_PROTOCOL_OPTION},
      {e::no_such_device, VELQUOR_E_NO_SUCH_DEVICE},
      {e::not_connected, VELQUOR_E_NOT_CONNECTED},
      {e::not_socket, VELQUOR_E_NOT_SOCKET},
      {e::operation_aborted, VELQUOR_E_OPERATION_ABORTED},
      {e::operation_not_supported, VELQUOR_E_OPERATION_NOT_SUPPORTED},
      {e::shut_down, VELQUOR_E_SHUT_DOWN},
      {e::timed_out, VELQUOR_E_TIMEOUT},
      {e::try_again, VELQUOR_E_WOULD_BLOCK},
      {e::would_block, VELQUOR_E_WOULD_BLOCK},
      {e::host_not_found, VELQUOR_E_HOST_NOT_FOUND},
      {e::host_not_found_try_again, VELQUOR_E_HOST_NOT_FOUND},
      {e::no_data, VELQUOR_E_NO_DATA},
      {e::service_not_found, VELQUOR_E_SERVICE_NOT_FOUND},
      {e::socket_type_not_supported, VELQUOR_E_SOCKET_TYPE_NOT_SUPPORTED},
      {e::already_open, VELQUOR_E_ALREADY_OPEN},
      {e::eof, VELQUOR_E_END_OF_FILE},
      {e::not_found, VELQUOR_E_NOT_FOUND},
  };
  for (const auto& [known, code] : kCodes) {
    if (error == known) return code;
  }
  return VELQUOR_E_UNDERLYING_LIBRARY;
}

}  // namespace libvelquor
