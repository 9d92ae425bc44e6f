// The home page's costs: its first frame after it is loaded (every card made, the banner and news
// pictures from the disk cache), the frames of its 200 ms slide-in, an advance of its banners, the
// latest-added games sorted over a catalogue of 3,000 and their first frame, the news row's frames
// while it scrolls 50 posts, and leaving the page: the system monitor's stop on the GUI thread
// (over this machine's own hardware readings) and the memory after 50 visits. The controllers the
// cards read are the recording doubles of the home suite. Runs under a display
// (scripts/with-display).
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <QtQml/qqml.h>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QEventLoop>
#include <QEasingCurve>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QStandardItemModel>
#include <QTimer>
#include <QTemporaryDir>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <memory>
#include <mutex>
#include <vector>

#include "bench/support/bench_figures.h"
#include "bench/support/frame_floor.h"
#include "bench/support/frame_work.h"
#include "bench/support/quick_frame.h"
#include "client/app/client_context.h"
#include "client/app/command_line.h"
#include "client/app/qml_services_wiring.h"
#include "client/icons/cached_image_provider.h"
#include "client/monitor/sys_mon_controller.h"
#include "client/platform/make_platform.h"
#include "client/settings/disk_storage.h"
#include "client/shell/apps_filter_model.h"
#include "client/shell/apps_model.h"
#include "client/ui/async_image_provider_wrapper.h"
#include "tests/qml/pages/home/support/home_doubles.h"
#include "velquor_qml_plugin_imports.h"

namespace {

using Clock = std::chrono::steady_clock;

QString picture_url(const QString& name) {
  return QStringLiteral("https://pictures.test/") + name + QStringLiteral(".png");
}

// The home page's scene: the test harness (the main window's names, the fonts) with a loader for
// the page and the controllers' doubles; the picture cache on disk holds every picture asked.
class HomeScene {
 public:
  HomeScene() {
    cache_ = std::make_unique<CachedImageProvider>();
    cache_->set_cache_folder(cacheDir_.path());
    CachedImageProvider::Services services;
    services.network = [] { return nullptr; };
    services.debug_banners = [] { return false; };
    services.account_country = [] { return QString(); };
    services.track_fetch_error = [](const QVariantMap&) {};
    cache_->set_services(services);
    view_.engine()->addImportPath(QStringLiteral("qrc:/qt/qml"));
    view_.engine()->addImageProvider(QStringLiteral("cache"),
                                     new AsyncImageProviderWrapper(cache_.get()));
    view_.setResizeMode(QQuickView::SizeViewToRootObject);
    view_.setSource(QUrl::fromLocalFile(QStringLiteral(VQ_HOME_BENCH_DIR "/HomeBenchScene.qml")));
    root_ = view_.rootObject();
    view_.show();
    spin_for_frame(&view_);
  }

  bool ok() const { return root_ != nullptr; }
  QQuickView& view() { return view_; }
  QObject* root() const { return root_; }
  CachedImageProvider& cache() { return *cache_; }

  // Stores a picture for `url` in the disk cache.
  void storePicture(const QString& url, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(64, 131, 255));
    cache_->storeImage(url, image);
  }

  // Sets a property of a controller double.
  void setDouble(const char* name, const char* property, const QVariant& value) {
    QObject* singleton = nullptr;
    QVariant found;
    QMetaObject::invokeMethod(root_, "controller", Q_RETURN_ARG(QVariant, found),
                              Q_ARG(QVariant, QString::fromLatin1(name)));
    singleton = found.value<QObject*>();
    if (singleton) singleton->setProperty(property, value);
  }

  // Loads `source` (a module page or card) into the scene's loader with `properties`; answers
  // when it is made.
  QQuickItem* load(const QString& source, const QVariantMap& properties = {}) {
    QVariant item;
    QMetaObject::invokeMethod(root_, "show", Q_RETURN_ARG(QVariant, item), Q_ARG(QVariant, source),
                              Q_ARG(QVariant, properties));
    return item.value<QQuickItem*>();
  }
  void unload() {
    QMetaObject::invokeMethod(root_, "hide");
    QCoreApplication::processEvents();
  }
  // Moves the loaded page to `x` in the window (0 where it rests).
  void place(double x) { QMetaObject::invokeMethod(root_, "place", Q_ARG(QVariant, x)); }

 private:
  QTemporaryDir cacheDir_;
  std::unique_ptr<CachedImageProvider> cache_;
  QQuickView view_;
  QObject* root_ = nullptr;
};

std::unique_ptr<HomeScene> g_scene;

HomeScene& scene() {
  if (!g_scene) g_scene = std::make_unique<HomeScene>();
  return *g_scene;
}

// The feeds of a full home page: two banners and `posts` news posts, each with its picture in the
// disk cache.
void fill_feeds(int posts) {
  QJsonArray banners;
  for (const char* slug : {"bench-a", "bench-b"}) {
    const QString url = picture_url(QString::fromLatin1(slug));
    scene().storePicture(url, 1120, 500);
    const QJsonObject content{{"primary_action_text", "Open"}, {"body_image_url", url}};
    banners.append(QJsonObject{{"slug", slug},
                               {"id", 1},
                               {"available_locales", QJsonObject{{"en_US", content}}},
                               {"default_locale", content},
                               {"primary_button_action", QJsonObject{{"type", "no_action"}}}});
  }
  QJsonArray feed;
  for (int i = 0; i < posts; ++i) {
    const QString url = picture_url(QStringLiteral("post-%1").arg(i));
    scene().storePicture(url, 558, 320);
    feed.append(QJsonObject{{"title", QStringLiteral("Post %1").arg(i)},
                            {"excerpt", "What the post is about, in two lines or so."},
                            {"imageUrl", url},
                            {"linkTo", QStringLiteral("/blog/post-%1").arg(i)}});
  }
  scene().setDouble("AppController", "remoteBannersJson",
                    QString::fromUtf8(QJsonDocument(banners).toJson(QJsonDocument::Compact)));
  scene().setDouble("AppController", "homepageNewsblogJson",
                    QString::fromUtf8(QJsonDocument(feed).toJson(QJsonDocument::Compact)));
  scene().setDouble("AppController", "velquorStatsJson",
                    QStringLiteral(R"({"applicationCountOfAddedInLastMonth":90,)"
                                   R"("totalNumberOfApplications":5678,)"
                                   R"("connectionCountLastSevenDays":1234567,)"
                                   R"("totalNumberOfServices":1250})"));
}

// The frame times' figures: their count, the longest, the mean and how many took over 16 ms.
// A frame's interval also holds the wait for the display's refresh (about 16.7 ms at 60 Hz), so
// `work` (when given) is each frame's own cost: its items' polish, the scene's synchronisation
// and its rendering.
void report_frames(benchmark::State& state, const std::vector<double>& frames,
                   const std::vector<double>& work = {}) {
  if (frames.empty()) return;
  state.counters["frames"] = static_cast<double>(frames.size());
  report_max_mean(state, "frame", frames);
  state.counters["over_16ms"] = static_cast<double>(
      std::count_if(frames.begin(), frames.end(), [](double f) { return f > 16.0; }));
  report_max_mean(state, "work", work);
}

// The slide-in's steps: 200 ms at 60 Hz.
constexpr int kSlideSteps = 12;

const QString kHomePage = QStringLiteral("qrc:/qt/qml/velquor/content/views/HomePage/HomePage.qml");

void BM_HomeFirstFrame(benchmark::State& state) {
  if (!scene().ok()) {
    state.SkipWithError("the scene did not load");
    return;
  }
  fill_feeds(6);
  // A first load fills the engine's type cache, as the program's earlier pages have.
  scene().load(kHomePage);
  scene().unload();
  for (auto _ : state) {
    const auto start = Clock::now();
    QQuickItem* page = scene().load(kHomePage);
    if (!page || !spin_for_frame(&scene().view())) {
      state.SkipWithError("no frame");
      return;
    }
    state.SetIterationTime(ms_since(start) / 1000.0);
    scene().unload();
  }
}
BENCHMARK(BM_HomeFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The page slides in from the right over 200 ms with the page loader's easing, one step for each
// refresh of a 60 Hz display. Each step's frame is asked for as the last one is shown, as the
// frame floor's are: the intervals are what the page's frames cost. Left to the page loader's
// animation, the pace would be Qt's: under a display without vsync its render loop advances the
// animation a refresh a frame until the window's frames have come faster than half a refresh,
// and from then on, for the window's lifetime, on a 16 ms timer, so that the figure was either
// the frames' cost or the timer's and a cheaper page could read as a dearer one.
void BM_HomeSlideIn(benchmark::State& state) {
  fill_feeds(6);
  const QEasingCurve easing(QEasingCurve::OutCubic);
  const double width = scene().view().width();
  std::vector<double> frames;
  std::vector<double> work;
  for (auto _ : state) {
    scene().load(kHomePage);
    scene().place(width);
    spin_for_frame(&scene().view());
    FrameWork costs(&scene().view());
    for (int step = 1; step <= kSlideSteps; ++step) {
      scene().place(width * (1 - easing.valueForProgress(double(step) / kSlideSteps)));
      const auto start = Clock::now();
      if (!spin_for_frame(&scene().view())) {
        state.SkipWithError("no frame");
        return;
      }
      frames.push_back(ms_since(start));
    }
    const std::vector<double> slide = costs.costs();
    work.insert(work.end(), slide.begin(), slide.end());
    scene().unload();
  }
  report_frames(state, frames, work);
}
BENCHMARK(BM_HomeSlideIn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The whole process's CPU time so far (every thread: the GUI's, the renderer's and the software
// rasteriser's), in ms.
double process_cpu_ms() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// The items named `name` under `item` in the visual tree, which holds the pages a view made.
void items_named(QQuickItem* item, const QString& name, QList<QQuickItem*>& found) {
  if (item->objectName() == name) found.append(item);
  for (QQuickItem* child : item->childItems()) items_named(child, name, found);
}

// One advance of the banner carousel at rest on the home page, as its timer makes it (the pages
// alternate between the first and the second banner): the frames drawn, how many of them show
// the pages still, when the list last moved, each frame's cost and the whole process's CPU time
// from the advance to 600 ms later, once its slide has long ended. The GUI thread sleeps in its
// event loop meanwhile, so that the CPU time is the advance's.
void BM_BannerAdvance(benchmark::State& state) {
  fill_feeds(6);
  QQuickItem* page = scene().load(kHomePage);
  QObject* carousel = page ? page->findChild<QObject*>(QStringLiteral("bannerCarousel")) : nullptr;
  QObject* view = carousel ? carousel->findChild<QObject*>(QStringLiteral("swipeView")) : nullptr;
  if (!view) {
    state.SkipWithError("no banner carousel");
    return;
  }
  // The advances come from the bench alone.
  carousel->setProperty("autoSwipeInterval", 1000000000);
  if (!spin_until([&] { return view->property("count").toInt() == 2; }) ||
      !spin_until([&] {
        QList<QQuickItem*> pictures;
        items_named(page, QStringLiteral("bannerImage"), pictures);
        return pictures.size() == 2 && std::all_of(pictures.begin(), pictures.end(), [](auto* p) {
                 return p->property("status").toInt() == 1;
               });
      })) {
    state.SkipWithError("the banners did not load");
    return;
  }
  auto settle = [] {
    QEventLoop loop;
    QTimer::singleShot(600, &loop, &QEventLoop::quit);
    loop.exec();
  };
  auto* list = view->property("contentItem").value<QObject*>();
  if (!list) {
    state.SkipWithError("no list in the banner view");
    return;
  }
  settle();
  int frames = 0;
  const auto counting = QObject::connect(&scene().view(), &QQuickWindow::frameSwapped,
                                         [&] { ++frames; });
  // The list's place at each frame drawn, read as the frame is synchronised (on the render
  // thread where the window has one, the GUI thread waiting meanwhile) and kept once it is
  // rendered. A frame drawn with the list where it stood at the frame before shows the pages
  // still: the advance's first one, which shows the new page counter, and any the slide asks for
  // after the page is in place.
  std::mutex placed;
  double stepped_x = 0;
  std::vector<double> drawn_x;
  Clock::time_point start;
  double last_move_ms = 0;
  const auto stepping = QObject::connect(
      &scene().view(), &QQuickWindow::beforeSynchronizing, list,
      [&] {
        const double x = list->property("contentX").toDouble();
        std::lock_guard lock(placed);
        if (x != stepped_x) last_move_ms = ms_since(start);
        stepped_x = x;
      },
      Qt::DirectConnection);
  const auto rendering = QObject::connect(
      &scene().view(), &QQuickWindow::afterRendering, list,
      [&] {
        std::lock_guard lock(placed);
        drawn_x.push_back(stepped_x);
      },
      Qt::DirectConnection);
  std::vector<double> work;
  double cpu = 0;
  double moving_ms = 0;
  int still = 0;
  int advances = 0;
  for (auto _ : state) {
    {
      std::lock_guard lock(placed);
      drawn_x.assign(1, list->property("contentX").toDouble());
      stepped_x = drawn_x.front();
      start = Clock::now();
    }
    FrameWork costs(&scene().view());
    const double before = process_cpu_ms();
    QMetaObject::invokeMethod(carousel, view->property("currentIndex").toInt() == 0 ? "next"
                                                                                   : "previous");
    settle();
    cpu += process_cpu_ms() - before;
    ++advances;
    const std::vector<double> advance = costs.costs();
    work.insert(work.end(), advance.begin(), advance.end());
    std::lock_guard lock(placed);
    for (size_t i = 1; i < drawn_x.size(); ++i)
      if (drawn_x[i] == drawn_x[i - 1]) ++still;
    moving_ms += last_move_ms;
  }
  QObject::disconnect(counting);
  QObject::disconnect(stepping);
  QObject::disconnect(rendering);
  state.counters["frames"] = static_cast<double>(frames) / advances;
  state.counters["still_frames"] = static_cast<double>(still) / advances;
  state.counters["moving_ms"] = moving_ms / advances;
  state.counters["cpu_ms"] = cpu / advances;
  report_max_mean(state, "work", work);
  scene().unload();
}
BENCHMARK(BM_BannerAdvance)->Unit(benchmark::kMillisecond)->Iterations(10);

// A catalogue of `count` apps with creation times in no order.
QStandardItemModel* catalogue(int count, QObject* parent) {
  auto* model = new QStandardItemModel(parent);
  model->setItemRoleNames({{AppsModel::Id, "id"},
                           {AppsModel::Name, "name"},
                           {AppsModel::Category, "category"},
                           {AppsModel::Icon, "icon"},
                           {AppsModel::CreatedAt, "createdAt"}});
  for (int i = 0; i < count; ++i) {
    auto* item = new QStandardItem;
    item->setData(i, AppsModel::Id);
    item->setData(QStringLiteral("Game %1").arg(i), AppsModel::Name);
    item->setData(QStringLiteral("Game"), AppsModel::Category);
    item->setData(QStringLiteral("image://appicon/%1").arg(i), AppsModel::Icon);
    item->setData(static_cast<qint64>(1600000000 + (i * 7919) % 100000000), AppsModel::CreatedAt);
    model->appendRow(item);
  }
  return model;
}

void BM_LatestAddedSort(benchmark::State& state) {
  QObject owner;
  QStandardItemModel* apps = catalogue(3000, &owner);
  for (auto _ : state) {
    AppsFilterModel filter;
    filter.setSourceModel(apps);
    filter.setSortRole(AppsModel::CreatedAt);
    filter.setSortAscending(false);
    benchmark::DoNotOptimize(filter.rowCount());
  }
}
BENCHMARK(BM_LatestAddedSort)->Unit(benchmark::kMillisecond);

void BM_LatestAddedFirstFrame(benchmark::State& state) {
  QObject owner;
  QStandardItemModel* apps = catalogue(3000, &owner);
  for (auto _ : state) {
    auto* filter = new AppsFilterModel(&owner);
    const auto start = Clock::now();
    filter->setSourceModel(apps);
    filter->setSortRole(AppsModel::CreatedAt);
    filter->setSortAscending(false);
    QQuickItem* carousel = scene().load(
        QStringLiteral("qrc:/qt/qml/velquor/content/views/HomePage/DynamicCarousel.qml"),
        {{"listViewModel", QVariant::fromValue<QObject*>(filter)},
         {"carouselType", "latestAdded"},
         {"carouselTitle", "Latest added apps"},
         {"itemDelegateWidth", 285},
         {"itemDelegateHeight", 95},
         {"height", 190}});
    if (!carousel || !spin_for_frame(&scene().view())) {
      state.SkipWithError("no frame");
      return;
    }
    state.SetIterationTime(ms_since(start) / 1000.0);
    scene().unload();
    delete filter;
  }
}
BENCHMARK(BM_LatestAddedFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The news row of 50 posts (all made: the row keeps 10,000 px beyond its view) scrolled by 8 px a
// frame from end to end.
void BM_NewsScroll(benchmark::State& state) {
  fill_feeds(50);
  std::vector<double> frames;
  std::vector<double> work;
  for (auto _ : state) {
    QQuickItem* news = scene().load(
        QStringLiteral("qrc:/qt/qml/velquor/content/views/HomePage/News.qml"), {{"height", 420}});
    spin_for_frame(&scene().view());
    QObject* list = news ? news->findChild<QObject*>(QStringLiteral("carousel")) : nullptr;
    if (!list) {
      state.SkipWithError("no news row");
      return;
    }
    const double end =
        list->property("contentWidth").toDouble() - list->property("width").toDouble();
    FrameWork costs(&scene().view());
    for (double x = 0; x < end; x += 8) {
      list->setProperty("contentX", x);
      const auto start = Clock::now();
      spin_for_frame(&scene().view());
      frames.push_back(ms_since(start));
    }
    const std::vector<double> scroll = costs.costs();
    work.insert(work.end(), scroll.begin(), scroll.end());
    scene().unload();
  }
  report_frames(state, frames, work);
}
BENCHMARK(BM_NewsScroll)->Unit(benchmark::kMillisecond)->Iterations(3);

// The system monitor as the program wires it, over this machine's own readings (the system
// platform layer), enabled in a settings folder of its own.
struct Monitor {
  Monitor()
      : options(1, kArguments),
        context(options, make_platform(PlatformKind::system, platform_options())) {
    QString error;
    context.open_storage(QDir(dir.path()), error);
    context.storage()->sys_monitor.is_enabled.set_value(true);
    controller = std::make_unique<SysMonController>(system_monitor_environment(context, nullptr));
  }
  PlatformOptions platform_options() const {
    PlatformOptions result;
    result.data_folder = dir.path();
    return result;
  }

  static constexpr const char* kArguments[] = {"bench_home"};
  QTemporaryDir dir;
  CommandLineInterface options;
  ClientContext context;
  std::unique_ptr<SysMonController> controller;
};

// arg 0: stop while the monitor waits between two rounds; arg 1: stop at once after the start,
// while its first round (the memory's name, the queries) may still run.
void BM_MonitorStop(benchmark::State& state) {
  Monitor monitor;
  if (!monitor.controller->available()) {
    state.SkipWithError("the monitor is not available here");
    return;
  }
  double worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    monitor.controller->start();
    if (state.range(0) == 0) {
      const int target = monitor.controller->cycles() + 1;
      spin_until([&] { return monitor.controller->cycles() >= target; });
    }
    state.ResumeTiming();
    const auto start = Clock::now();
    monitor.controller->stop();
    const double stall = ms_since(start);
    worst = std::max(worst, stall);
    state.SetIterationTime(stall / 1000.0);
  }
  state.counters["max_ms"] = worst;
}
BENCHMARK(BM_MonitorStop)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);

// The resident memory once the allocator has handed back what it holds free (the picture loads
// run on threads whose arenas would otherwise keep freed pages).
long resident_kib() {
  malloc_trim(0);
  QFile statm(QStringLiteral("/proc/self/statm"));
  if (!statm.open(QIODevice::ReadOnly)) return 0;
  const QList<QByteArray> fields = statm.readAll().split(' ');
  return fields.size() > 1 ? fields[1].toLong() * 4 : 0;
}

void visit_home(int times) {
  for (int i = 0; i < times; ++i) {
    scene().load(kHomePage);
    spin_for_frame(&scene().view());
    scene().unload();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  scene().view().engine()->collectGarbage();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// 50 visits of the home page after 20 to warm up (caches and the script heap fill); the growth
// of the resident memory over the 50, and over 50 more.
void BM_HomeVisitsMemory(benchmark::State& state) {
  fill_feeds(static_cast<int>(state.range(0)));
  if (state.range(0) == 0) {
    scene().setDouble("AppController", "remoteBannersJson", QStringLiteral("[]"));
  }
  for (auto _ : state) {
    visit_home(20);
    const long before = resident_kib();
    visit_home(50);
    const long after = resident_kib();
    visit_home(50);
    const long third = resident_kib();
    visit_home(50);
    state.counters["growth_kib"] = static_cast<double>(after - before);
    state.counters["next_growth_kib"] = static_cast<double>(third - after);
    state.counters["third_growth_kib"] = static_cast<double>(resident_kib() - third);
  }
}
BENCHMARK(BM_HomeVisitsMemory)->Arg(6)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// The home suite's harness asks its picture log to be cleared; the bench keeps none.
class PictureLog : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  Q_INVOKABLE void clearAskedPictures() {}
};

void register_types() {
  register_home_doubles();
  qmlRegisterSingletonType<PictureLog>(
      "HomeTest", 1, 0, "HomeTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new PictureLog; });
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
  QApplication app(argc, argv);
  register_types();
  benchmark::Initialize(&argc, argv);
  run_benchmarks_against_frame_floor();
  benchmark::Shutdown();
  g_scene.reset();
  return 0;
}

#include "bench_home.moc"
