#include "client/pingers/pinger.h"

#include "client/log/log.h"
#include "client/platform/socket_device.h"

Pinger::Pinger(QObject* parent) : QObject(parent) {}

Pinger::~Pinger() = default;

void Pinger::tieToDevice(qintptr descriptor, const QHostAddress& target) {
  if (bindAddress.isNull() || target.isLoopback()) return;
  QString error;
  if (bind_socket_to_address_device(descriptor, bindAddress, &error) || deviceRefusalLogged_)
    return;
  deviceRefusalLogged_ = true;
  if (log_exists()) {
    log_warning_format(make_log_format("[Pinger] %1% cannot be tied to its device: %2%") %
                       bindAddress.toString().toStdString() % error.toStdString());
  }
}

Pinger::Protocol protocol_from_ip_number(int number) {
  switch (number) {
    case 1:
      return Pinger::Icmp;
    case 6:
      return Pinger::Tcp;
    case 17:
      return Pinger::Udp;
    default:
      if (log_exists()) log_error_format(make_log_format("Invalid protocol: %1%") % number);
      return Pinger::Icmp;
  }
}

QString protocol_to_string(Pinger::Protocol protocol) {
  switch (protocol) {
    case Pinger::Icmp:
      return QStringLiteral("icmp");
    case Pinger::Tcp:
      return QStringLiteral("tcp");
    case Pinger::Udp:
      return QStringLiteral("udp");
  }
  if (log_exists()) {
    log_error_format(make_log_format("Unknown protocol: %1%") % static_cast<int>(protocol));
  }
  return QStringLiteral("icmp");
}

Pinger::Protocol protocol_from_string(const QString& text) {
  if (text == QLatin1String("tcp")) return Pinger::Tcp;
  if (text == QLatin1String("udp")) return Pinger::Udp;
  if (text == QLatin1String("icmp")) return Pinger::Icmp;
  if (log_exists()) {
    log_error_format(make_log_format("Unknown protocol string: %1%") % text.toStdString());
  }
  return Pinger::Icmp;
}

int protocol_to_ip_number(Pinger::Protocol protocol) {
  switch (protocol) {
    case Pinger::Icmp:
      return 1;
    case Pinger::Tcp:
      return 6;
    case Pinger::Udp:
      return 17;
  }
  return -1;
}

int elapsed_ms(std::chrono::steady_clock::time_point start,
               std::chrono::steady_clock::time_point end) {
  return static_cast<int>(
      std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count() / 1000000);
}
