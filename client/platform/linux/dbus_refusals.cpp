#include "client/platform/linux/dbus_refusals.h"

DbusRefusal dbus_refusal(const QString& error_name) {
  if (error_name == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
      error_name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
    return DbusRefusal::service_absent;
  }
  if (error_name == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired")) {
    return DbusRefusal::no_agent;
  }
  if (error_name == QLatin1String("org.freedesktop.DBus.Error.AccessDenied")) {
    return DbusRefusal::denied;
  }
  if (error_name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
      error_name == QLatin1String("org.freedesktop.DBus.Error.Timeout") ||
      error_name == QLatin1String("org.freedesktop.DBus.Error.TimedOut")) {
    return DbusRefusal::timed_out;
  }
  return DbusRefusal::other;
}
