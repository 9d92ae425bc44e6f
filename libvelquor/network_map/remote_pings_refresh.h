#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/export.h"

namespace libvelquor {

class NetworkMap;
class RemotePings;

// Remote pings older than this (steady-clock nanoseconds) are downloaded again.
inline constexpr int64_t kRemotePingsRefreshIntervalNs = 180'000'000'000;

// When at least the interval has passed since `map.last_remote_pings_refresh`, starts a download
// of fresh remote pings on the map's I/O context and notes `now_ns` as the attempt. The new
// object is unpacked on the map's one-thread unpack pool and swapped in on the I/O thread; any
// failure keeps the current object. `map` must be owned by a shared pointer.
VELQUOR_API void async_update_remote_pings_if_obsolete(NetworkMap& map, int64_t now_ns,
                                                       const BorrowedStopFlag& stop_flag);

// The tables of a downloaded remote-pings body (a gzip member of the serialized message), or null
// with the reason logged when it does not inflate or parse. An empty message installs four empty
// tables.
std::shared_ptr<RemotePings> remote_pings_from_body(const std::string& body);

}  // namespace libvelquor
