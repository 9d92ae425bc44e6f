#pragma once

#include <QDBusConnection>
#include <QDBusVirtualObject>
#include <QString>
#include <QThread>

#include <atomic>
#include <memory>
#include <optional>

#include "tests/client/platform/private_bus.h"

// A stand-in of a system service (a QDBusVirtualObject with its own `mutex`, `kService`, `kPath`
// and `std::optional<QDBusConnection> bus`, which it sends its signals on) on a message bus of the
// test's own, answering on a thread of its own: the code under test may block its caller's thread
// on a call. start() is empty where it runs, "no dbus-daemon here" where none can start. The bus's
// address is for the code under test to connect to.
template <typename Service>
class StandInOnPrivateBus {
 public:
  StandInOnPrivateBus() = default;
  StandInOnPrivateBus(const StandInOnPrivateBus&) = delete;
  StandInOnPrivateBus& operator=(const StandInOnPrivateBus&) = delete;
  ~StandInOnPrivateBus() {
    if (connection_) {
      QMetaObject::invokeMethod(
          &service,
          [this] {
            connection_->unregisterObject(Service::kPath, QDBusConnection::UnregisterTree);
          },
          Qt::BlockingQueuedConnection);
    }
    connection_.reset();
    if (!name_.isEmpty()) QDBusConnection::disconnectFromBus(name_);
    serving_.quit();
    serving_.wait();
    // The stand-in's thread has ended, and its last answer with it; its lock is taken once more
    // for ThreadSanitizer, which sees no order in Qt's wait for a thread.
    std::lock_guard lock(service.mutex);
  }

  QString start() {
    address = bus_.start();
    if (address.isEmpty()) return QStringLiteral("no dbus-daemon here");
    // Named for the service too: each stand-in type counts its own.
    static std::atomic<int> count{0};
    name_ = QStringLiteral("%1-stand-in-%2").arg(Service::kService).arg(++count);
    connection_ = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(address, name_));
    if (!connection_->isConnected()) return connection_->lastError().message();
    service.bus = *connection_;
    serving_.start();
    service.moveToThread(&serving_);
    bool registered = false;
    QMetaObject::invokeMethod(
        &service,
        [&] {
          registered = connection_->registerVirtualObject(Service::kPath, &service,
                                                          QDBusConnection::SubPath);
        },
        Qt::BlockingQueuedConnection);
    if (!registered) return QStringLiteral("the stand-in's objects did not register");
    if (!connection_->registerService(Service::kService)) return QStringLiteral("no name");
    return {};
  }

  // The service leaves the bus (a daemon that stops), or comes back.
  void set_running(bool running) {
    if (running) {
      connection_->registerService(Service::kService);
    } else {
      connection_->unregisterService(Service::kService);
    }
  }

  // The stand-in's own connection, for its answers and signals.
  QDBusConnection& connection() { return *connection_; }

  QString address;
  Service service;

 private:
  PrivateBus bus_;
  QString name_;
  QThread serving_;
  std::unique_ptr<QDBusConnection> connection_;
};
