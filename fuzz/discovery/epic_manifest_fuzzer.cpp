// Any bytes as an Epic Games launcher manifest: the reader either refuses them or gives an object
// that holds the four keys the scanner reads, whose values read as text without failing.
#include <QByteArray>
#include <QJsonObject>

#include <cstddef>
#include <cstdint>

#include "client/discovery/manifest_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const auto manifest = scanner_helper::parse_epic_manifest(bytes);
  if (!manifest) return 0;
  for (const char* key : {"DisplayName", "InstallLocation", "LaunchExecutable", "AppName"}) {
    if (!manifest->contains(QLatin1String(key))) __builtin_trap();
    const std::string text = manifest->value(QLatin1String(key)).toString().toStdString();
    // The texts become path keys as the scanner makes them.
    const scanner_helper::NormalizedPath path{std::string_view(text)};
    if (path.empty() != text.empty()) __builtin_trap();
  }
  return 0;
}
