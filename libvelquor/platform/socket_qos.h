#pragma once

namespace libvelquor {

// Marks a connected bridge socket (a native descriptor) as latency-sensitive traffic: DSCP EF in
// the IPv4 TOS or IPv6 traffic-class byte, and the highest socket priority that needs no
// privilege. Returns 0, or the errno of the first setting the system refused; the caller logs it
// and the connection goes on unmarked.
int set_socket_qualitative_qos(int native_socket);

}  // namespace libvelquor
