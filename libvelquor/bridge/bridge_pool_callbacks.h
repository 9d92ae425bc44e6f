#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "libvelquor/base/ping.h"
#include "libvelquor/export.h"

namespace libvelquor {
class BridgePool;
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
}  // namespace libvelquor

// Process-wide callbacks of the bridge pools, set by the program; a null pointer means the program
// does not want the event. All of them are called on the library's I/O thread, except
// `velquor_callback_connection_socket_deleted`, which runs wherever a socket is destroyed.
VELQUOR_EXTERN_C void (*velquor_callback_connection_rejected)(libvelquor::BridgePool& pool,
                                                              const char* reason);
VELQUOR_EXTERN_C void (*velquor_callback_connection_socket_created)(
    const libvelquor::BridgePoolSocketStartupInfo* info);
VELQUOR_EXTERN_C void (*velquor_callback_connection_socket_closed)(
    const std::shared_ptr<libvelquor::BridgePoolSocket>& socket);
VELQUOR_EXTERN_C void (*velquor_callback_connection_socket_deleted)(
    libvelquor::BridgePoolSocket* socket);
VELQUOR_EXTERN_C void (*velquor_callback_connection_upstream_buffer_state_changed)(
    libvelquor::BridgePool& pool, bool ready);
VELQUOR_EXTERN_C void (*velquor_callback_connection_payload_received)(libvelquor::BridgePool& pool,
                                                                      const uint8_t* data,
                                                                      std::size_t size);
VELQUOR_EXTERN_C void (*velquor_callback_connection_tcp_fin_received)(libvelquor::BridgePool& pool);
VELQUOR_EXTERN_C void (*velquor_callback_connection_tcp_rst_received)(libvelquor::BridgePool& pool);
VELQUOR_EXTERN_C void (*velquor_callback_connection_socket_rtt_measured)(
    const std::shared_ptr<libvelquor::BridgePoolSocket>& socket, libvelquor::Ping rtt);
VELQUOR_EXTERN_C void (*velquor_callback_connection_ping_measured)(libvelquor::BridgePool& pool,
                                                                   libvelquor::Ping rtt);
VELQUOR_EXTERN_C void (*velquor_callback_connection_close_initiated)(libvelquor::BridgePool& pool);
VELQUOR_EXTERN_C void (*velquor_callback_connection_closed)(libvelquor::BridgePool& pool);
