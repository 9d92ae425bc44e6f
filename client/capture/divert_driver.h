#pragma once

#include <QString>

#include <optional>

class DiskStorage;

// The packet-redirection back-end.
enum class DivertDriver : int { WinpkFilter = 0, NetFilterSdk = 1 };

// Exactly "winpkf" or "nfsdk" (case-sensitive); any other text names no driver.
inline std::optional<DivertDriver> divert_driver_from_text(const QString& text) {
  if (text == QLatin1String("winpkf")) return DivertDriver::WinpkFilter;
  if (text == QLatin1String("nfsdk")) return DivertDriver::NetFilterSdk;
  return std::nullopt;
}

// "winpkf", "nfsdk"; empty for any other value.
QString divert_driver_to_string(DivertDriver driver);

// The preferred redirection driver. `remote_default_method` is the remote configuration's
// default method, empty while no remote configuration has arrived.
DivertDriver preferred_divert_driver(DiskStorage& storage, const QString& remote_default_method);
