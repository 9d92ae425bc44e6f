// What an interface language costs the start-up before its first frame: the program loads the
// chosen catalogue from its resources and installs it in the application (AppController's
// language switch). Each case loads, installs and removes one catalogue, and looks one text up
// as the first page would.
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <benchmark/benchmark.h>

namespace {

void BM_LoadCatalogue(benchmark::State& state, const char* locale) {
  for (auto _ : state) {
    QTranslator translator;
    const bool loaded = translator.load(QLocale(QString::fromLatin1(locale)),
                                        QStringLiteral("velquor"), QStringLiteral("_"),
                                        QStringLiteral(":/translations"), QString());
    if (!loaded) {
      state.SkipWithError("the catalogue is not in the resources");
      break;
    }
    QCoreApplication::installTranslator(&translator);
    benchmark::DoNotOptimize(QCoreApplication::translate("ModalGeneralOnboarding", "OPTIMIZED"));
    QCoreApplication::removeTranslator(&translator);
  }
}

BENCHMARK_CAPTURE(BM_LoadCatalogue, pt_BR, "pt_BR")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCatalogue, ru_RU, "ru_RU")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCatalogue, zh_CN, "zh_CN")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LoadCatalogue, ar_SA, "ar_SA")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
