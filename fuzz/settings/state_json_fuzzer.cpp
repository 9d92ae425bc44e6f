// Any bytes as the JSON state that the program keeps for itself and reads back at start, the
// first byte choosing which: the bandwidth shaper's rules (read under global limits, the second
// byte choosing them) and its exceptions, the in-memory configuration hive's file (every key and
// value walked), and the DNS optimizer's record of the adapters' servers before its first switch
// (restored onto two simulated adapters).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "client/platform/memory_config_hive.h"
#include "client/platform/sim/sim_adapter_dns.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/shaper/traffic_shaper.h"
#include "client/tweaks/dns_optimizer.h"

namespace {

struct Run {
  QTemporaryDir* folder = nullptr;
  DiskStorage* storage = nullptr;
};

// A settings store and a folder of the fuzz run's own, made once; they live until the process
// ends, as the program's do.
Run& run() {
  static Run made = [] {
    Run r;
    r.folder = new QTemporaryDir();
    r.storage = new DiskStorage();
    QString error;
    if (!r.folder->isValid() ||
        !r.storage->open(QDir(r.folder->path()), error, std::make_shared<SimSecretStore>())) {
      std::abort();
    }
    return r;
  }();
  return made;
}

void read_shaper(DiskStorage& settings, std::uint8_t limits) {
  // Stored limits are bytes per second; the shaper works in kbit/s.
  const qint64 cap = (limits & 1) ? 125 * 1024 : 0;
  settings.traffic_shaper.downstream_limit.set_value(cap);
  settings.traffic_shaper.upstream_limit.set_value((limits & 2) ? cap / 2 : 0);
  TrafficShaperServices services;
  services.storage = &settings;
  TrafficShaper shaper(services);
  const std::uint64_t down = shaper.download_limit();
  const std::uint64_t up = shaper.upload_limit();
  for (const auto& [id, entry] : shaper.rules()) {
    if (id.isEmpty() || entry.rule.is_empty()) std::abort();
    if (down != 0 && entry.rule.download_limit > down) std::abort();
    if (up != 0 && entry.rule.upload_limit > up) std::abort();
  }
  const QStringList exceptions = shaper.exceptions();
  for (const QString& path : exceptions) {
    if (path.isEmpty() || exceptions.count(path) != 1) std::abort();
  }
}

// Every key under `path`, depth first; each listed subkey opens.
void walk_hive(MemoryConfigHive& hive, int root, const QString& path, int depth) {
  ConfigHive::Handle key = 0;
  if (hive.open_key(root, path, false, 0, &key) != 0) return;
  QStringList values;
  if (hive.value_names(key, &values) != 0) std::abort();
  for (const QString& name : values) {
    std::uint32_t type = 0;
    QByteArray data;
    if (hive.query_value(key, name, &type, &data) != 0) std::abort();
  }
  QStringList subkeys;
  if (hive.subkey_names(key, &subkeys) != 0) std::abort();
  hive.close_key(key);
  if (depth == 0) return;
  for (const QString& name : subkeys) {
    const QString child = path.isEmpty() ? name : path + QLatin1Char('\\') + name;
    ConfigHive::Handle opened = 0;
    if (hive.open_key(root, child, false, 0, &opened) != 0) std::abort();
    hive.close_key(opened);
    walk_hive(hive, root, child, depth - 1);
  }
}

void read_hive(const QString& folder, const QByteArray& text) {
  const QString path = folder + QStringLiteral("/hive.json");
  {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
    file.write(text);
  }
  MemoryConfigHive hive(path);
  for (const int root : {0, 1}) walk_hive(hive, root, QString(), 6);
}

void restore_adapters(DiskStorage& settings, const QString& text) {
  SimAdapterDns adapters;
  for (const char* id : {"eth0", "wlan0"}) {
    SimAdapterDns::SimAdapter adapter;
    adapter.adapter = {id, id};
    adapter.settings.automatic = false;
    adapter.settings.servers = "192.0.2.53";
    adapters.adapters.push_back(adapter);
  }
  settings.dns_optimizer.adapters_before.set_value(text);
  DnsOptimizer::Environment environment;
  environment.adapters = &adapters;
  environment.settings = &settings.dns_optimizer;
  DnsOptimizer optimizer(environment);
  // The optimizer reads the adapters and changes them on a worker: the reset begins once the
  // read has answered, and its outcome comes back through the event loop.
  const auto until = [](const auto& done) {
    QDeadlineTimer limit(10000);
    while (!done() && !limit.hasExpired()) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    if (!done()) std::abort();
  };
  until([&] { return !optimizer.reading(); });
  std::optional<bool> reset;
  QObject::connect(&optimizer, &DnsOptimizer::resetFinished,
                   [&](bool success) { reset = success; });
  if (!optimizer.resetWindowsDefault()) std::abort();
  until([&] { return reset.has_value(); });
  if (!*reset) std::abort();
  // Every adapter took what it had before, or automatic servers: none is left without servers.
  for (const SimAdapterDns::SimAdapter& adapter : adapters.adapters) {
    if (!adapter.settings.automatic && adapter.settings.servers.empty()) std::abort();
  }
  settings.dns_optimizer.adapters_before.erase();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  Run& state = run();
  DiskStorage& settings = *state.storage;
  const QByteArray bytes(reinterpret_cast<const char*>(data + 2), static_cast<qsizetype>(size - 2));
  const QString text = QString::fromUtf8(bytes);
  switch (data[0] % 4) {
    case 0:
      settings.traffic_shaper.rules.set_value(text);
      read_shaper(settings, data[1]);
      settings.traffic_shaper.rules.erase();
      break;
    case 1:
      settings.traffic_shaper.exceptions.set_value(text);
      read_shaper(settings, data[1]);
      settings.traffic_shaper.exceptions.erase();
      break;
    case 2:
      read_hive(state.folder->path(), bytes);
      break;
    case 3:
      restore_adapters(settings, text);
      break;
  }
  return 0;
}
