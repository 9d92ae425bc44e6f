#pragma once

#include "client/platform/packet_filter_table.h"

// The one static filter table of the packet-filter back-end: frames to special-purpose
// destinations pass the driver untouched, all other TCP and UDP frames of both IP versions go to
// the capture thread, everything else passes. While the DNS override is on, four entries come
// first that hand DNS traffic (port 53) to the capture thread even towards local resolvers.
// 40 entries in full, 36 without the DNS entries, one fewer without 192.168.0.0/16.
PacketFilterTable build_static_filter_table(bool dns_override, bool include_192_168);

// Puts first the entries that hand every outbound UDP datagram to port 53 (both IP versions) to
// the capture thread, whatever its destination.
void add_dns_query_entries(PacketFilterTable& table);
