/*
 * Passes on reachability, transport changes and metering from Qt's network information. create()
 * is the only way to an object and makes one only once a backend has loaded, so the other methods
 * use the backend without a null check. The backend is Qt's shared instance and is not owned here.
 */
#include "client/platform/linux/qt_network_information.h"

#include <QCoreApplication>
#include <QNetworkInformation>

#include "client/log/log.h"

std::unique_ptr<QtNetworkInformation> QtNetworkInformation::create() {
  // The backends are plug-ins that need the application object.
  if (!QCoreApplication::instance()) return nullptr;
  if (!QNetworkInformation::loadDefaultBackend() || !QNetworkInformation::instance()) {
    log_error("Cannot load network information backend");
    return nullptr;
  }
  return std::unique_ptr<QtNetworkInformation>(
      new QtNetworkInformation(QNetworkInformation::instance()));
}

QtNetworkInformation::QtNetworkInformation(QNetworkInformation* backend) : backend_(backend) {
  connect(backend_, &QNetworkInformation::transportMediumChanged, this,
          [this] { emit transportMediumChanged(); });
  connect(backend_, &QNetworkInformation::reachabilityChanged, this,
          [this](QNetworkInformation::Reachability value) {
            // Converted by number, here and in reachability(): both enums must give the same
            // states the same values.
            emit reachabilityChanged(static_cast<Reachability>(static_cast<int>(value)));
          });
}

NetworkInformation::Reachability QtNetworkInformation::reachability() const {
  return static_cast<Reachability>(static_cast<int>(backend_->reachability()));
}

bool QtNetworkInformation::is_metered() const {
  return backend_->isMetered();
}
