// Any bytes as the JSON that the settings keep for the program's own readers, the first byte
// choosing the setting: the RAM optimizer's exceptions, the community servers' favourites and the
// network scanner's history of speed tests (a new report is added to what was read).
// The readers take the entries that are sound and drop the rest. (The cached banner list and the
// inbox's cached messages are fuzzed with their replies, in fuzz/remote.)
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "client/diagnostics/scanner_controller.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/routing/community_servers_model.h"
#include "client/settings/disk_storage.h"
#include "client/tweaks/ram_optimizer.h"

namespace {

// A settings store of the fuzz run's own in a temporary folder, made once; it lives until the
// process ends, as the program's does.
DiskStorage& storage() {
  static auto* folder = new QTemporaryDir();
  static auto* opened = [] {
    auto* store = new DiskStorage();
    QString error;
    if (!folder->isValid() ||
        !store->open(QDir(folder->path()), error, std::make_shared<SimSecretStore>())) {
      std::abort();
    }
    return store;
  }();
  return *opened;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  DiskStorage& settings = storage();
  const QString text =
      QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
  switch (data[0] % 3) {
    case 0: {
      settings.ram_optimizer.exceptions_json.set_value(text);
      RamOptimizer::Environment environment;
      environment.settings = &settings.ram_optimizer;
      const RamOptimizer optimizer(environment);
      for (const QJsonValue& entry : optimizer.exceptions()) {
        if (!entry.isObject()) std::abort();
      }
      break;
    }
    case 1: {
      settings.community_servers.favorite.set_value(text);
      const CommunityServersModel model(&settings.community_servers.favorite);
      (void)model.rowCount();
      break;
    }
    case 2: {
      settings.internet_diagnostic.speedtest_result.set_value(text);
      ScannerServices services;
      services.storage = &settings;
      ScannerController scanner(services);
      if (scanner.getSpeedtestHistory().size() > 1 << 20) std::abort();
      break;
    }
  }
  return 0;
}
