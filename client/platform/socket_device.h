#pragma once

#include <QHostAddress>
#include <QString>
#include <QtGlobal>

// A source address alone does not choose the way out on this system (weak host model): a socket
// meant for one interface is also tied to the network device that holds its local address, so
// that its packets use that device's routes.
//
// Ties the open socket `descriptor` to the device holding `address`. True when it is tied, and
// also when `address` is null or held by no device (nothing to tie to); false with the reason
// in `error` when the system refuses.
bool bind_socket_to_address_device(qintptr descriptor, const QHostAddress& address,
                                   QString* error = nullptr);

// The name of the device that holds `address`; empty when none does.
QString device_of_address(const QHostAddress& address);

// Whether `host` (a name or an address literal) is this machine's loopback: "localhost" or a
// loopback address. A target there is reached through loopback only, so a socket for it is never
// tied to an outside device (its packets would go out of that device and never come back).
bool is_loopback_host(const QString& host);
