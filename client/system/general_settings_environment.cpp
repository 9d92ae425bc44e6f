/*
 * Gives the neutral answers that need more than a constant: the program's paths come from the
 * running executable, in the platform's separators, and the network reset is a runner that only
 * reports an error.
 */
#include "client/system/general_settings_environment.h"

#include <QCoreApplication>
#include <QDir>

#include "client/system/network_reset_runner.h"

namespace {

// Without the program's network environment there is nothing to reset.
class UnavailableNetworkReset : public NetworkResetRunner {
 public:
  using NetworkResetRunner::NetworkResetRunner;
  // The error is emitted before start() returns, so connect to it first.
  void start() override { emit error(QStringLiteral("The network reset is not available")); }
  void stop() override {}
};

}  // namespace

QString GeneralSettingsEnvironment::program_path() const {
  return QDir::toNativeSeparators(QCoreApplication::applicationFilePath());
}

QString GeneralSettingsEnvironment::program_folder() const {
  return QDir::toNativeSeparators(QCoreApplication::applicationDirPath());
}

NetworkResetRunner* GeneralSettingsEnvironment::make_network_reset(QObject* parent) {
  return new UnavailableNetworkReset(parent);
}
