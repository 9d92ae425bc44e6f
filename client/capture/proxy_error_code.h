#pragma once

#include <QMetaType>

// The driver failures the capture reports by code.
enum class ProxyErrorCode : int {
  // The driver is not installed or failed to load.
  DriverNotLoaded = 0,
  // A firewall keeps redirected traffic from the local server.
  FirewallBlocked = 1,
  // The driver's version is not the one the program needs.
  BadDriverVersion = 2,
};

Q_DECLARE_METATYPE(ProxyErrorCode)
