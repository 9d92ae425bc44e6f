#pragma once

#include <QMetaType>

// What the capture tells of its routing while it runs on a driver made of a separate privileged
// part, which can end under it: each event comes with its text for the user.
enum class RoutingEvent {
  // The privileged part is gone: nothing is routed now (the text says why and what follows).
  interrupted,
  // A new privileged part's start waits for the user (a password the system asks for, and
  // where); also before the capture runs, while its driver starts.
  waiting,
  // A new privileged part's start was refused or failed (why, and when the next try comes).
  refused,
  // A new privileged part has taken over: games are routed again.
  resumed,
};

Q_DECLARE_METATYPE(RoutingEvent)
