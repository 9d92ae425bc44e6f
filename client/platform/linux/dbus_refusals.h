#pragma once

#include <QString>

// What an error answer of a system service on the message bus says kept a request, by the
// error's name.
enum class DbusRefusal {
  // The service is not on the bus (not running, not installed).
  service_absent,
  // polkit wants an administrator's password and has no agent to ask for it.
  no_agent,
  // Not authorised (the password refused, or the question called off).
  denied,
  // No answer within the request's time.
  timed_out,
  other,
};

DbusRefusal dbus_refusal(const QString& error_name);
