#include "client/capture/divert_driver.h"

#include "client/settings/disk_storage.h"

DivertDriver preferred_divert_driver(DiskStorage& storage, const QString& remote_default_method) {
  const QString method = storage.packet_redirection.method2.value();
  const QString& chosen = method == QLatin1String("auto") ? remote_default_method : method;
  return divert_driver_from_text(chosen).value_or(DivertDriver::NetFilterSdk);
}

QString divert_driver_to_string(DivertDriver driver) {
  switch (driver) {
    case DivertDriver::WinpkFilter:
      return QStringLiteral("winpkf");
    case DivertDriver::NetFilterSdk:
      return QStringLiteral("nfsdk");
  }
  return {};
}
