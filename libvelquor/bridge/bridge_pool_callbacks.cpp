/*
 * Holds the one process-wide set of event hooks through which bridge pools report to the program.
 * Each pointer starts null before any code runs, and null means the event is not wanted, so a pool
 * tests a hook before calling it. These are plain pointers without a lock: set them before the I/O
 * thread can read them.
 */
#include "libvelquor/bridge/bridge_pool_callbacks.h"

void (*velquor_callback_connection_rejected)(libvelquor::BridgePool&, const char*) = nullptr;
void (*velquor_callback_connection_socket_created)(const libvelquor::BridgePoolSocketStartupInfo*) =
    nullptr;
void (*velquor_callback_connection_socket_closed)(
    const std::shared_ptr<libvelquor::BridgePoolSocket>&) = nullptr;
// Takes a raw pointer, unlike the closed hook: at destruction no shared pointer can own the
// socket.
void (*velquor_callback_connection_socket_deleted)(libvelquor::BridgePoolSocket*) = nullptr;
void (*velquor_callback_connection_upstream_buffer_state_changed)(libvelquor::BridgePool&,
                                                                  bool) = nullptr;
void (*velquor_callback_connection_payload_received)(libvelquor::BridgePool&, const uint8_t*,
                                                     std::size_t) = nullptr;
void (*velquor_callback_connection_tcp_fin_received)(libvelquor::BridgePool&) = nullptr;
void (*velquor_callback_connection_tcp_rst_received)(libvelquor::BridgePool&) = nullptr;
void (*velquor_callback_connection_socket_rtt_measured)(
    const std::shared_ptr<libvelquor::BridgePoolSocket>&, libvelquor::Ping) = nullptr;
void (*velquor_callback_connection_ping_measured)(libvelquor::BridgePool&,
                                                  libvelquor::Ping) = nullptr;
void (*velquor_callback_connection_close_initiated)(libvelquor::BridgePool&) = nullptr;
void (*velquor_callback_connection_closed)(libvelquor::BridgePool&) = nullptr;
