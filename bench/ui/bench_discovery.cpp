// One installed-game scan run over generated fixtures: 500 Steam manifests in five libraries,
// 5,000 generic records (4,000 uninstaller entries, 1,000 compatibility-store traces of existing
// executables) and a games mapping of 1,000 entries that recognise some of each. Reported in ms
// per run, on the calling thread as the program's worker runs it.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "client/discovery/app_scanner.h"
#include "client/platform/memory_config_hive.h"

namespace {

constexpr int kLibraries = 5;
constexpr int kManifestsPerLibrary = 100;
constexpr int kUninstallEntries = 4000;
constexpr int kStoreTraces = 1000;
constexpr int kMappingEntries = 1000;

void write_file(const QString& path, const QByteArray& content) {
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (file.open(QIODevice::WriteOnly)) file.write(content);
}

void set_text(ConfigHive& hive, int root, const QString& key, const QString& name,
              const QString& value) {
  ConfigHive::Handle handle = 0;
  if (hive.create_key(root, key, &handle) != ConfigHive::kSuccess) return;
  QByteArray data(reinterpret_cast<const char*>(value.utf16()), value.size() * 2);
  data.append(2, '\0');
  hive.set_value(handle, name, ConfigHive::kString, data);
  hive.close_key(handle);
}

// The fixture trees and hive, made once for the whole program.
struct DiscoveryFixtures {
  DiscoveryFixtures() {
    const QString root = folder.path();
    // Steam: the library list and each library's manifests.
    QByteArray libraries = "\"libraryfolders\"\n{\n";
    for (int library = 0; library < kLibraries; ++library) {
      const QString path = root + QStringLiteral("/library%1").arg(library);
      libraries += "\t\"" + QByteArray::number(library) + "\"\n\t{\n\t\t\"path\"\t\t\"" +
                   path.toUtf8() + "\"\n\t}\n";
      for (int i = 0; i < kManifestsPerLibrary; ++i) {
        const int id = 10000 + library * kManifestsPerLibrary + i;
        const QByteArray manifest = "\"AppState\"\n{\n\t\"appid\"\t\t\"" + QByteArray::number(id) +
                                    "\"\n\t\"name\"\t\t\"Steam Game " + QByteArray::number(id) +
                                    "\"\n\t\"installdir\"\t\t\"Steam Game " +
                                    QByteArray::number(id) + "\"\n\t\"StateFlags\"\t\t\"4\"\n}\n";
        write_file(path + QStringLiteral("/steamapps/appmanifest_%1.acf").arg(id), manifest);
      }
    }
    libraries += "}\n";
    write_file(root + QStringLiteral("/steam/config/libraryfolders.vdf"), libraries);
    steam = (root + QStringLiteral("/steam")).toStdString();

    // Generic: uninstaller entries naming their executable, and store traces of real files.
    const QString uninstall =
        QStringLiteral("SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\");
    for (int i = 0; i < kUninstallEntries; ++i) {
      const QString key = uninstall + QStringLiteral("Game%1").arg(i);
      const QString folder_of = root + QStringLiteral("/games/Game %1").arg(i);
      set_text(hive, i % 2, key, QStringLiteral("DisplayName"), QStringLiteral("Game %1").arg(i));
      set_text(hive, i % 2, key, QStringLiteral("InstallLocation"), folder_of);
      set_text(hive, i % 2, key, QStringLiteral("DisplayIcon"),
               folder_of + QStringLiteral("/Bin/game%1.exe,0").arg(i));
    }
    const QString store = QStringLiteral(
        "Software\\Microsoft\\Windows NT\\CurrentVersion\\AppCompatFlags\\Compatibility "
        "Assistant\\Store");
    for (int i = 0; i < kStoreTraces; ++i) {
      const QString exe = root + QStringLiteral("/traced/Tool %1/tool%1.exe").arg(i);
      write_file(exe, "MZ");
      set_text(hive, 1, store, exe, QString());
    }

    // The mapping: a third by Steam id, a third by an uninstaller's executable, a third by a
    // traced executable; every other entry names something absent.
    mapping = "[";
    for (int i = 0; i < kMappingEntries; ++i) {
      if (i) mapping += ",";
      const QByteArray id = QByteArray::number(5000 + i);
      const bool present = i % 2 == 0;
      switch (i % 3) {
        case 0:
          mapping += "{\"app_id\":" + id + ",\"steam_id\":\"" +
                     QByteArray::number(present ? 10000 + i % 500 : 90000 + i) + "\"}";
          break;
        case 1:
          mapping += "{\"app_id\":" + id + ",\"other_paths\":[\"Bin/game" +
                     QByteArray::number(present ? i % kUninstallEntries : 90000 + i) + ".exe\"]}";
          break;
        default:
          mapping += "{\"app_id\":" + id + ",\"other_paths\":[\"Tool " +
                     QByteArray::number(i % kStoreTraces) + "/tool" +
                     QByteArray::number(present ? i % kStoreTraces : 90000 + i) + ".exe\"]}";
          break;
      }
    }
    mapping += "]";
  }

  QTemporaryDir folder;
  MemoryConfigHive hive;
  std::string steam;
  QByteArray mapping;
};

DiscoveryFixtures& fixtures() {
  static DiscoveryFixtures made;
  return made;
}

void BM_ScanRun(benchmark::State& state) {
  DiscoveryFixtures& f = fixtures();
  size_t found = 0;
  for (auto _ : state) {
    scanner_helper::AppScanner::Options options;
    options.games_mapping = f.mapping;
    options.steam_folders = {f.steam};
    options.hive = &f.hive;
    scanner_helper::AppScanner scanner(std::move(options));
    scanner.run([&](std::vector<scanner_helper::DiscoveredApp> apps) { found = apps.size(); });
    benchmark::DoNotOptimize(found);
  }
  state.counters["recognised"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
