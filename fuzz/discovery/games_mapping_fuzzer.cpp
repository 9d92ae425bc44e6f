// Any bytes as the games mapping: the reader gives entries in document order with distinct app
// ids, none of them -1, and every trace a path key it could build.
#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <unordered_set>

#include "client/discovery/manifest_readers.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  std::unordered_set<int32_t> ids;
  for (const scanner_helper::GamesMappingEntry& entry :
       scanner_helper::parse_games_mapping(bytes)) {
    if (entry.app_id == -1 || !ids.insert(entry.app_id).second) __builtin_trap();
    for (const scanner_helper::NormalizedPath& path : entry.other_paths) {
      // Every key element is a name, the root or a drive; never a separator inside.
      for (const std::string& element : path.elements()) {
        if (element != "/" && element.find('/') != std::string::npos) __builtin_trap();
      }
    }
  }
  return 0;
}
