// The apps filter model over a catalogue of 3,000 games: the time of one keystroke of the games
// library's search (the search text grows by a letter, or loses one), with and without the tags
// searched too, and a new view sorted as the library page makes it (by name, then installed and
// enabled first). Reported in ms per keystroke and per view.
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "client/apps/app_factory.h"
#include "client/apps/apps_registry.h"
#include "client/platform/sim/sim_secret_store.h"
#include "client/settings/disk_storage.h"
#include "client/shell/apps_filter_model.h"
#include "client/shell/apps_model.h"
#include "tests/client/apps/apps_test_environment.h"

namespace {

constexpr int kGames = 3000;

// A catalogue of generated game names and tags, loaded into a registry and the apps model.
struct FilterCatalogue {
  FilterCatalogue() {
    QString error;
    storage.open(QDir(dir.path()), error, std::make_shared<SimSecretStore>());
    env.map = std::make_shared<FakeNetworkMap>();
    env.map->add_fs(1, 4, "fra", "eu-central");
    env.map->routes_per_fs = {{1, 1}};
    static const char* const kSyllables[] = {"sha", "dow", "ar", "ena", "tac", "ti", "cal",
                                             "ro", "gue", "leg", "end", "war", "fare", "star",
                                             "bound", "kin", "gdom", "rush", "zen", "ith"};
    static const char* const kTags[] = {"shooter", "moba", "racing", "survival", "battle royale",
                                        "strategy", "sports", "mmo", "fighting", "co-op"};
    std::mt19937 random(7);
    std::uniform_int_distribution<int> syllable(0, std::size(kSyllables) - 1);
    std::uniform_int_distribution<int> tag(0, std::size(kTags) - 1);
    for (int i = 0; i < kGames; ++i) {
      std::string name;
      for (int words = 0; words < 2; ++words) {
        std::string word;
        for (int part = 0; part < 2 + i % 2; ++part) word += kSyllables[syllable(random)];
        word[0] = static_cast<char>(word[0] - 'a' + 'A');
        name += (words ? " " : "") + word;
      }
      AppDescriptor d;
      d.id = libvelquor::AppID(1000 + i);
      d.name = QString::fromStdString(name + " " + std::to_string(i));
      d.category = i % 4 ? QStringLiteral("Game") : QStringLiteral("Launcher");
      d.tag = QStringLiteral("%1,%2").arg(kTags[tag(random)], kTags[tag(random)]);
      d.created_at = 1600000000 + i;
      d.library_flags.game = true;
      d.library_flags.tcp = true;
      d.library_flags.udp = true;
      d.allowed_fs_ids = {libvelquor::FinalServerID(1)};
      data.apps.push_back(std::move(d));
    }
    registry = std::make_unique<AppsRegistry>(env, storage);
    env.registry = registry.get();
    auto apps_data = std::make_shared<AppsData>();
    apps_data->parse_rules(data, &env);
    AppFactory factory(apps_data, env);
    registry->load_apps(factory, data, AppsRegistry::load_local_settings(storage));
    model = std::make_unique<AppsModel>([this] { return registry.get(); });
    model->resetApps(*registry);
  }

  QTemporaryDir dir;
  DiskStorage storage;
  TestEnvironment env;
  InitialData data;
  std::unique_ptr<AppsRegistry> registry;
  std::unique_ptr<AppsModel> model;
};

FilterCatalogue& catalogue() {
  static FilterCatalogue made;
  return made;
}

// Typing "shadow war" and erasing it again, a keystroke per iteration.
void BM_SearchKeystroke(benchmark::State& state) {
  FilterCatalogue& c = catalogue();
  AppsFilterModel filter(c.model.get(), nullptr);
  filter.setFilterSearchTags(state.range(0) != 0);
  const QString word = QStringLiteral("shadow war");
  std::vector<QString> keystrokes;
  for (int length = 1; length <= word.size(); ++length) keystrokes.push_back(word.left(length));
  for (int length = word.size() - 1; length >= 0; --length) keystrokes.push_back(word.left(length));
  size_t next = 0;
  int rows = 0;
  for (auto _ : state) {
    filter.setFilter(keystrokes[next]);
    rows = filter.rowCount();
    benchmark::DoNotOptimize(rows);
    next = (next + 1) % keystrokes.size();
  }
  state.counters["games"] = kGames;
}
BENCHMARK(BM_SearchKeystroke)->Arg(0)->Arg(1)->ArgName("tags")->Unit(benchmark::kMillisecond);

// The view the library page makes on each visit: sorted by name when made, then by its sort role.
void BM_NewLibraryView(benchmark::State& state) {
  FilterCatalogue& c = catalogue();
  int rows = 0;
  for (auto _ : state) {
    AppsFilterModel filter(c.model.get(), nullptr);
    filter.setSortRole(AppsModel::Enabled);
    rows = filter.rowCount();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["games"] = kGames;
}
BENCHMARK(BM_NewLibraryView)->Unit(benchmark::kMillisecond);

}  // namespace
