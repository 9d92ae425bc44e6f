#include "libvelquor/base/error_codes.h"

#include <array>

namespace {

constexpr const char* kUndefined = "String description of the error is not defined";

// Indexed by code; holes are the codes without a text.
constexpr std::array<const char*, VELQUOR_E_LAST + 1> kTexts = [] {
  std::array<const char*, VELQUOR_E_LAST + 1> texts{};
  texts[VELQUOR_E_SUCCESS] = "Operation is completed successfully";
  texts[VELQUOR_E_EXCEPTION] = "Low-level function generated an exception.";
  texts[VELQUOR_E_BUFFER_TOO_SMALL] =
      "Provided buffer is too small, increase the buffer and repeat.";
  texts[VELQUOR_E_NOT_INITIALIZED] = "The library has not been initialized";
  texts[VELQUOR_E_INVALID_INPUT] = "The function did not recognize one or more input values";
  texts[VELQUOR_E_INVALID_REMOTE_DATA] = "Data or message recevied from remote side is invalid.";
  texts[VELQUOR_E_NOT_AVAILABLE] = "Resource or feature is not available.";
  texts[VELQUOR_E_NO_BUFFER] = "Requested buffer was not provided.";
  texts[VELQUOR_E_BAD_IP_RANGE] = "IP-range(s) is not parsed due to bad format.";
  texts[VELQUOR_E_UNDERLYING_LIBRARY] = "Underline library generated an error";
  texts[VELQUOR_E_REJECTED] = "Operation or request was rejected.";
  texts[VELQUOR_E_NO_MEMORY] = "Cannot allocate memory.";
  texts[VELQUOR_E_OUT_OF_RANGE] = "Out of range";
  texts[VELQUOR_E_TIMEOUT] = "Timeout";
  texts[VELQUOR_E_ALREADY_INITIALIZED] = "Object has been already initialized";
  texts[VELQUOR_E_NOT_ENOUGH_DATA] = "Not enough data to complete operation";
  texts[VELQUOR_E_NOT_FOUND] = "Entry was not found";
  texts[VELQUOR_E_NOT_STARTED] = "Object or service has not been started";
  texts[VELQUOR_E_BAD_WIRE_TYPE] = "Bad wire type";
  texts[VELQUOR_E_USER_UNDEFINED] = "User or/and related meta data is undefined";
  texts[VELQUOR_E_CALLBACK_NOT_DEFINED] = "Required callback is not defined";
  texts[VELQUOR_E_NOT_SUPPORTED] = "Not supported";
  texts[VELQUOR_E_MESSAGE_TOO_LONG] = "Message is too long";
  texts[VELQUOR_E_UNINITIALIZED_ERROR] = "Uninitialized error variable";
  texts[VELQUOR_E_BAD_HTTP_RESPONSE] = "Bad HTTP response";
  texts[VELQUOR_E_BAD_PUBLIC_KEY] = "Bad public key";
  texts[VELQUOR_E_BAD_ENCRYPTED_DATA_SIZE] = "Bad encrypted data size";
  texts[VELQUOR_E_NUMERIC_OVERFLOW] = "Numeric overflow";
  texts[VELQUOR_E_LIFETIME_EXCEEDED] = "Estimated lifetime exceeded";
  texts[VELQUOR_E_SEQUENCE_NOT_FOLLOWED] = "Number sequence not followed";
  texts[VELQUOR_E_COROUTINE_SUSPENDED] = "Coroutine suspended, resume later";
  texts[VELQUOR_E_ADDRESS_FAMILY_NOT_SUPPORTED] = "Address family not supported by protocol.";
  texts[VELQUOR_E_ADDRESS_IN_USE] = "Address already in use.";
  texts[VELQUOR_E_ALREADY_CONNECTED] = "Already connected.";
  texts[VELQUOR_E_ALREADY_IN_PROGRESS] = "Operation already in progress.";
  texts[VELQUOR_E_BROKEN_PIPE] = "Broken pipe.";
  texts[VELQUOR_E_CONNECTION_ABORTED] = "A connection has been aborted.";
  texts[VELQUOR_E_CONNECTION_REFUSED] = "Connection refused.";
  texts[VELQUOR_E_CONNECTION_RESET] = "Connection reset by peer.";
  texts[VELQUOR_E_BAD_DESCRIPTOR] = "Bad descriptor";
  texts[VELQUOR_E_BAD_ADDRESS] = "Bad address.";
  texts[VELQUOR_E_HOST_UNREACHABLE] = "No route to host.";
  texts[VELQUOR_E_IN_PROGRESS] = "Operation now in progress.";
  texts[VELQUOR_E_INTERRUPTED] = "Interrupted call.";
  texts[VELQUOR_E_INVALID_ARGUMENT] = "Invalid argument.";
  texts[VELQUOR_E_NAME_TOO_LONG] = "The name was too long.";
  texts[VELQUOR_E_NETWORK_DOWN] = "Network is down.";
  texts[VELQUOR_E_NETWORK_RESET] = "Network dropped connection on reset.";
  texts[VELQUOR_E_NETWORK_UNREACHABLE] = "Network is unreachable.";
  texts[VELQUOR_E_TOO_MANY_OPEN_FILES] = "Too many open files.";
  texts[VELQUOR_E_NO_BUFFER_SPACE] = "No buffer space available.";
  texts[VELQUOR_E_NOT_PERMITTED] = "Operation not permitted.";
  texts[VELQUOR_E_NO_PROTOCOL_OPTION] = "Protocol not available.";
  texts[VELQUOR_E_NO_SUCH_DEVICE] = "No such device.";
  texts[VELQUOR_E_NOT_CONNECTED] = "Not connected.";
  texts[VELQUOR_E_NOT_SOCKET] = "Socket operation on non-socket.";
  texts[VELQUOR_E_OPERATION_ABORTED] = "Operation cancelled.";
  texts[VELQUOR_E_OPERATION_NOT_SUPPORTED] = "Operation not supported.";
  texts[VELQUOR_E_SHUT_DOWN] = "Cannot send after transport endpoint shutdown.";
  texts[VELQUOR_E_WOULD_BLOCK] =
      "The resource is marked non-blocking and the requested operation would block.";
  texts[VELQUOR_E_HOST_NOT_FOUND] = "Host not found";
  texts[VELQUOR_E_NO_DATA] = "No data";
  texts[VELQUOR_E_SERVICE_NOT_FOUND] = "The service is not supported for the given object type.";
  texts[VELQUOR_E_SOCKET_TYPE_NOT_SUPPORTED] = "The socket type is not supported.";
  texts[VELQUOR_E_ALREADY_OPEN] = "Already open.";
  texts[VELQUOR_E_END_OF_FILE] = "End of file or stream.";
  texts[VELQUOR_E_BAD_FORMAT] = "Bad format";
  texts[VELQUOR_E_PATH_UNDEFINED] = "Path is undefined";
  texts[VELQUOR_E_SERIALIZATION] = "Serialization error";
  texts[VELQUOR_E_USERSPACE_OBJECT_NOT_CREATED] = "Userspace object not created";
  texts[VELQUOR_E_USERSPACE_OBJECT_NOT_DEFINED] = "Userspace object not defined";
  texts[VELQUOR_E_CLOSED] = "Closed";
  texts[VELQUOR_E_NOT_IMPLEMENTED] = "Not implemented";
  texts[VELQUOR_E_NULL_POINTER] = "Null pointer";
  texts[VELQUOR_E_SOCKET_CREATION] = "Socket creation error";
  texts[VELQUOR_E_INCOMPLETE_PACKET] = "Incomplete packet";
  texts[VELQUOR_E_CORRUPTED_PACKET] = "Corrupted packet";
  texts[VELQUOR_E_ASSERTION_FAILED] = "Assertion failed";
  texts[VELQUOR_E_NEED_READ_MORE] = "Need to read more data";
  texts[VELQUOR_E_NEED_WRITE_MORE] = "Need to write more data";
  texts[VELQUOR_E_BAD_IP_VERSION] = "Bad IP version";
  texts[VELQUOR_E_BAD_PROTOCOL] = "Bad protocol";
  texts[VELQUOR_E_ALREADY_USED] = "Already used";
  texts[VELQUOR_E_ALREADY_ADDED] = "Already added";
  texts[VELQUOR_E_NEW_RETURNED_NULL] = "C++ operator `new` returned nullptr";
  texts[VELQUOR_E_UNEXPECTED_END] = "Unexpected end";
  texts[VELQUOR_E_BAD_ARRAY_LENGTH] = "Bad array length";
  texts[VELQUOR_E_SKIP_FIELD] = "Skip Protocol Buffers field";
  texts[VELQUOR_E_PACKED_UINT32] = "Parse as repeated packed uint32";
  texts[VELQUOR_E_PACKED_INT32] = "Parse as repeated packed int32 or enumeration";
  texts[VELQUOR_E_NOT_SORTED] = "Not sorted";
  texts[VELQUOR_E_MISMATCH_ARRAY_LENGTHS] = "Mismatch array lengths";
  texts[VELQUOR_E_REQUIRED_FIELD_MISSING] = "Required field not specified";
  texts[VELQUOR_E_ZLIB_NOT_INITIALIZED] = "zlib is not initialized";
  texts[VELQUOR_E_ZLIB_INFLATE] = "zlib's inflate() returned error";
  texts[VELQUOR_E_NO_BYTES_DECOMPRESSED] = "No bytes decompressed (logic error?)";
  texts[VELQUOR_E_EXPECTED_ZSTREAM_END] = "Expected zstream end (logic error?)";
  texts[VELQUOR_E_SSL_STARTUP] = "SSL startup error";
  texts[VELQUOR_E_SSL_HANDSHAKE] = "SSL handshake error";
  texts[VELQUOR_E_MUTEX_LOCK] = "Mutex lock error";
  texts[VELQUOR_E_EVENT_WAIT] = "Event wait error";
  texts[VELQUOR_E_BUFFER_OVERRUN] = "Buffer overrun on writing";
  texts[VELQUOR_E_SMALL_ARENA] = "Small arena";
  texts[VELQUOR_E_NO_ARENA_MEMORY] = "No arena memory";
  texts[VELQUOR_E_BAD_IP_MASK_LENGTH] = "Bad IP mask length";
  texts[VELQUOR_E_BAD_NARROWING] = "Bad narrowing conversion";
  texts[VELQUOR_E_BAD_ENUM_VALUE] = "Bad enumeration value";
  texts[VELQUOR_E_TOO_MANY_BRIDGE_POOLS] = "Too many bridge pools";
  texts[VELQUOR_E_APP_HAS_NO_REGIONS] = "App does not have regions";
  texts[VELQUOR_E_INITIAL_ROUTES_NOT_FOUND] = "Initial routes not found.";
  return texts;
}();

}  // namespace

const char* velquor_error_to_string(int code) {
  // Compared unsigned so that negative codes fall to the default text.
  const unsigned index = static_cast<unsigned>(code);
  if (index >= kTexts.size() || kTexts[index] == nullptr) return kUndefined;
  return kTexts[index];
}

const char* velquor_get_error_string(int code) { return velquor_error_to_string(code); }
