// Idle cost of every page: runs tst_bench_idle.qml over the program's core and a testbed with the
// demo data set. Each page is left alone for VQ_IDLE_SECONDS (10 unless given) after it settled;
// the table gives the frames each window drew, the whole process's CPU time as a share of one
// core, and the animations and repeating timers that were running, which are what asks for
// frames and wakes the process while nothing changes. Run by hand, never by ctest:
//
//   scripts/with-display build/bench/idle/bench_idle
//
// The memory reports (on the login page, 30 s after the login and once every page has shown) give
// the resident memory by kind, the largest anonymous regions, the windows and which of them hold
// graphics, their glyph caches, the offscreen textures the items hold and the pictures they hold
// decoded. The windows
// draw as the program's (OpenGL, with the context they share), and the test runner's own window
// gives up its graphics once the program's have shown, so that the figures are the program's.
// For a closer look, VQ_IDLE_STOP_AT="30 s after login" stops the process after that report
// (SIGSTOP: read /proc/<pid>/smaps, then SIGCONT), and VQ_IDLE_END_AT="30 s after login" ends it
// there under a heap profiler (heaptrack), so that what it held then reads as never freed.
// Each memory report also gives how many shader programs the windows took from the disk cache
// of program binaries and how many it compiled (and saved): a compiled program leaves the
// software renderer about twice the memory of a loaded one on the drawing thread's heap, and the
// cache, which every Qt program of the user shares, is not always warm: a run that compiled some
// of its programs is not comparable with one that loaded them all. The reports list the windows'
// pipelines too, one program each: a material drawn under a clip rectangle and drawn without one
// takes two.
#include <malloc.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QtQml/qqml.h>

#include <QtGui/private/qopenglcontext_p.h>
#include <QtGui/private/qrhigles2_p_p.h>
#include <QtGui/private/qshaderdescription_p.h>
#include <QtQuick/private/qquickimagebase_p_p.h>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgbatchrenderer_p.h>
#include <QtQuick/private/qsgcontext_p.h>
#include <QtQuick/private/qsgrhidistancefieldglyphcache_p.h>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QLoggingCategory>
#include <QMutex>
#include <QObject>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QSet>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "client/app/heap_settings.h"
#include "client/app/window_drawing.h"
#include "client/ui/gl_share_context.h"
#include "tests/qml/support/program_under_test.h"
#include "velquor_qml_plugin_imports.h"

namespace {

// The whole process's CPU time in ms, every thread included (render thread, rasterizer threads,
// the core's threads).
double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

double loadAverage() {
  std::ifstream file("/proc/loadavg");
  double one = -1;
  file >> one;
  return one;
}

// "File.qml:id" of a QML object, or its file alone when it has no id.
QString describe(QObject* object) {
  QQmlContext* context = qmlContext(object);
  QString text = context ? QFileInfo(context->baseUrl().path()).fileName() : QString();
  if (context) {
    const QString id = context->nameForObject(object);
    if (!id.isEmpty()) text += QLatin1Char(':') + id;
  }
  if (!object->objectName().isEmpty()) text += QLatin1Char('(') + object->objectName() + ')';
  if (text.isEmpty()) text = QString::fromLatin1(object->metaObject()->className());
  return text;
}

// The textures of a distance-field glyph cache, which Qt keeps to itself: an explicit
// instantiation may name a private member, and hands it out through a friend.
struct GlyphTexturesTag {};
auto glyphTextures(GlyphTexturesTag);
template <typename Member, Member member>
struct GlyphTexturesAccess {
  friend auto glyphTextures(GlyphTexturesTag) { return member; }
};
template struct GlyphTexturesAccess<decltype(&QSGRhiDistanceFieldGlyphCache::m_textures),
                                    &QSGRhiDistanceFieldGlyphCache::m_textures>;

// A render context's glyph caches by their keys, which Qt keeps to its subclasses.
struct GlyphCachesPeek : QSGRenderContext {
  static auto caches() { return &GlyphCachesPeek::m_glyphCaches; }
};

// The programs the disk cache of program binaries handed out and those compiled and saved,
// counted from the cache's debug messages (which come from the drawing thread too); the messages
// themselves are kept out of the log.
std::atomic<int> programsLoaded{0};
std::atomic<int> programsSaved{0};
QtMessageHandler previousHandler = nullptr;

void countProgramBinaries(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (context.category && std::strcmp(context.category, "qt.opengl.diskcache") == 0) {
    if (message.startsWith(QLatin1String("Program binary received from cache")))
      ++programsLoaded;
    else if (message.startsWith(QLatin1String("Saving program binary")))
      ++programsSaved;
    if (type == QtDebugMsg) return;
  }
  if (previousHandler) previousHandler(type, context, message);
}

class IdleBench : public QObject {
  Q_OBJECT

 public:
  // Made once the test runner logs: the counting handler passes all else on to the runner's.
  explicit IdleBench(QObject* parent = nullptr) : QObject(parent) {
    previousHandler = qInstallMessageHandler(countProgramBinaries);
  }
  ~IdleBench() override { printTable(); }

  Q_INVOKABLE int seconds() const {
    const char* text = std::getenv("VQ_IDLE_SECONDS");
    const int value = text ? std::atoi(text) : 0;
    return value > 0 ? value : 10;
  }

  // Whether `page` is measured: every page, or those VQ_IDLE_PAGES names (comma-separated).
  Q_INVOKABLE bool wanted(const QString& page) const {
    const QString list = qEnvironmentVariable("VQ_IDLE_PAGES");
    return list.isEmpty() || list.split(QLatin1Char(',')).contains(page);
  }

  // Leaves the program alone for seconds() and adds a row for `page`. `root` is the shell's root
  // object, searched with the windows for what keeps running. The wait is a plain event loop, so
  // that the measurement itself wakes nothing.
  Q_INVOKABLE void measure(const QString& page, QObject* root) {
    measureOnce(page, root, false);
    measureOnce(page, root, true);
  }

  // One measurement; with `gameInFront` another window (the game's) is the active one meanwhile,
  // as when the user plays while the program waits behind the game.
  void measureOnce(const QString& page, QObject* root, bool gameInFront) {
    // The program's main window takes the focus itself, as on a desktop: under the test's own
    // window it would be active only through that one and never learn that it lost the focus.
    auto* program =
        root ? qobject_cast<QWindow*>(root->property("mainWindow").value<QObject*>()) : nullptr;
    if (program && !program->isActive()) {
      program->requestActivate();
      settleEvents(500);
    }
    if (gameInFront) {
      if (!game_) {
        game_ = std::make_unique<QWindow>();
        game_->setGeometry(1500, 900, 200, 100);
        game_->setTitle(QStringLiteral("game"));
      }
      game_->show();
      game_->requestActivate();
      settleEvents(500);
    }
    connectWindows();
    {
      QMutexLocker lock(&dirtyMutex_);
      dirty_.clear();
    }
    const std::vector<int> before = frameCounts();
    const double cpu = processCpuMs();
    const auto start = std::chrono::steady_clock::now();
    QEventLoop loop;
    QTimer::singleShot(seconds() * 1000, &loop, &QEventLoop::quit);
    loop.exec();
    const double wall =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Row row;
    row.page = page + (gameInFront ? QStringLiteral(" (game in front)") : QString());
    row.active = !gameInFront && program && QGuiApplication::focusWindow() == program;
    row.cpuPercent = (processCpuMs() - cpu) * 100.0 / wall;
    const std::vector<int> after = frameCounts();
    for (std::size_t i = 0; i < after.size(); ++i)
      row.frames.push_back(after[i] - (i < before.size() ? before[i] : 0));
    row.running = runningWork(root);
    {
      // The items that changed most often, with how many frames saw them changed.
      QMutexLocker lock(&dirtyMutex_);
      QList<QPair<int, QString>> changed;
      for (auto it = dirty_.cbegin(); it != dirty_.cend(); ++it)
        changed.append({it.value(), it.key()});
      std::sort(changed.begin(), changed.end(),
                [](const auto& a, const auto& b) { return a.first > b.first; });
      for (int i = 0; i < changed.size() && i < 4; ++i)
        row.changed.push_back(QString::number(changed[i].first) + QStringLiteral("x ") +
                              changed[i].second);
    }
    rows_.push_back(row);
    if (gameInFront) {
      game_->hide();
      if (program) program->requestActivate();
      settleEvents(500);
    }
    std::printf("IDLE %s%s cpu %.2f %% frames", row.page.toUtf8().constData(),
                gameInFront ? "" : (row.active ? " (window active)" : " (window not active)"),
                row.cpuPercent);
    for (int f : row.frames) std::printf(" %d", f);
    std::printf(" running %s\n", row.running.join(QStringLiteral(", ")).toUtf8().constData());
    for (const QString& line : row.changed)
      std::printf("    changed %s\n", line.toUtf8().constData());
    std::fflush(stdout);
  }

  // The process's resident memory by kind, the allocator's arenas and the largest anonymous
  // regions, after the heap gave back what it could; beside each figure what it was before, so
  // that what the allocator kept free shows apart from what the program holds.
  Q_INVOKABLE void memoryReport(const QString& label) {
    const std::string untrimmed = statusFigures();
    const std::vector<Region> untrimmedRegions = anonymousRegions();
    malloc_trim(0);
    char* info = nullptr;
    std::size_t size = 0;
    if (FILE* stream = open_memstream(&info, &size)) {
      malloc_info(0, stream);
      std::fclose(stream);
    }
    const std::string xml = info ? std::string(info, size) : std::string();
    std::free(info);
    const std::vector<Arena> arenas = parseArenas(xml);
    std::printf("MEMORY %s:%s, %zu malloc arenas (before the trim:%s)\n",
                label.toUtf8().constData(), statusFigures().c_str(), arenas.size(),
                untrimmed.c_str());
    std::vector<Region> regions = anonymousRegions();
    for (std::size_t i = 0; i < regions.size() && i < 6 && regions[i].rssKb > 1024; ++i) {
      long before = -1;
      for (const Region& old : untrimmedRegions)
        if (old.start == regions[i].start) before = old.rssKb;
      std::printf("  %6ld MiB %s (%ld before the trim)\n", regions[i].rssKb / 1024,
                  regions[i].head.c_str(), before / 1024);
    }
    // The arenas in the allocator's order (the main heap first): what each took from the system
    // and how much of that is free chunks, which the trim can only partly give back.
    double freeTotal = 0;
    for (std::size_t i = 0; i < arenas.size(); ++i) {
      freeTotal += arenas[i].freeBytes;
      if (arenas[i].systemBytes >= (4 << 20))
        std::printf("  arena %zu: %.1f MiB from the system, %.1f MiB of it free\n", i,
                    arenas[i].systemBytes / double(1 << 20), arenas[i].freeBytes / double(1 << 20));
    }
    std::printf("  free in all arenas: %.1f MiB\n", freeTotal / (1 << 20));
    std::printf("  shader programs: %d from the disk cache, %d compiled\n", programsLoaded.load(),
                programsSaved.load());
    std::fflush(stdout);
    windowReport();
    glyphCacheReport();
    pipelineReport();
    layerReport();
    pictureReport();
    // The testbed child dies with this process.
    if (label == qEnvironmentVariable("VQ_IDLE_END_AT")) _exit(0);
    if (label == qEnvironmentVariable("VQ_IDLE_STOP_AT")) raise(SIGSTOP);
  }

  // Calls `visit` with every item of every Quick window, shown or not.
  static void forEachItem(const std::function<void(QQuickItem*)>& visit) {
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      visit(item);
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    for (QWindow* window : QGuiApplication::allWindows())
      if (auto* quick = qobject_cast<QQuickWindow*>(window)) walk(quick->contentItem());
  }

  // The top-level windows: which are shown, and which hold a scene graph's graphics (an OpenGL
  // context, a render thread and a swap chain under the threaded render loop); and whether the
  // process holds the context the windows share.
  void windowReport() const {
    const QWindowList windows = QGuiApplication::allWindows();
    std::printf("  windows: %lld%s\n", static_cast<long long>(windows.size()),
                qt_gl_global_share_context() ? ", and the shared OpenGL context" : "");
    for (QWindow* window : windows) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      const bool graphics = quick && QQuickWindowPrivate::get(quick)->rhi;
      std::printf("    %-26s %5dx%-5d %-8s %-12s %s\n",
                  describe(window).toUtf8().constData(), window->width(), window->height(),
                  window->isVisible() ? "shown" : "hidden",
                  graphics ? "has graphics" : "no graphics",
                  window->handle() ? "(native window)" : "");
    }
    std::fflush(stdout);
  }

  // The distance-field glyph caches of each window's render context, by the key Qt gives them
  // (the font file, and the weight asked for unless regular), the smallest first, with the size
  // of each one's textures and what they and the copy of them it keeps in ordinary memory take:
  // two weights that draw from one file hold the same glyphs twice. Read while the render thread
  // rests (the report runs when nothing has changed for seconds).
  void glyphCacheReport() const {
    for (QWindow* window : QGuiApplication::allWindows()) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      QSGRenderContext* context = quick ? QQuickWindowPrivate::get(quick)->context : nullptr;
      if (!context) continue;
      const auto& caches = context->*GlyphCachesPeek::caches();
      if (caches.isEmpty()) continue;
      std::printf("  glyph caches of %s: %lld\n", describe(window).toUtf8().constData(),
                  static_cast<long long>(caches.size()));
      QStringList lines;
      double total = 0;
      for (auto it = caches.cbegin(); it != caches.cend(); ++it) {
        auto* cache = dynamic_cast<QSGRhiDistanceFieldGlyphCache*>(it.value());
        QStringList sizes;
        double bytes = 0;
        if (cache) {
          for (const auto& texture : cache->*glyphTextures(GlyphTexturesTag{})) {
            const QSize size = texture.size;
            sizes.append(QStringLiteral("%1x%2").arg(size.width()).arg(size.height()));
            bytes += double(texture.size.width()) * texture.size.height();
            bytes += double(texture.image.width()) * texture.image.height();
          }
        }
        total += bytes;
        // A font registered from memory has no file name in its key, only its number.
        const QRawFont& font = it.value()->referenceFont();
        lines.append(QStringLiteral("    %1 KiB  %2  %3 %4: %5")
                         .arg(bytes / 1024, 6, 'f', 0)
                         .arg(sizes.join(QLatin1Char(' ')), -12)
                         .arg(font.familyName(), font.styleName(), QFileInfo(it.key()).fileName()));
      }
      lines.sort();
      std::printf("    (%.1f MiB: textures at a byte a texel and their copies)\n",
                  total / (1 << 20));
      for (const QString& line : lines) std::printf("%s\n", line.toUtf8().constData());
    }
    std::fflush(stdout);
  }

  // The graphics pipelines each window's renderer keeps, each with a linked program of its own
  // (which the software renderer holds compiled in the process's memory): by the state they draw
  // with (blended or opaque, under a clip rectangle or not) and the uniforms and samplers of their
  // fragment shader, or of their vertex shader when the fragment shader has none, which tell the
  // material. Qt keeps every pipeline a window's renderer made until the window gives up its
  // scene graph. Read while the render thread rests, as the glyph caches are.
  void pipelineReport() const {
    for (QWindow* window : QGuiApplication::allWindows()) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      QSGRenderContext* context = quick ? QQuickWindowPrivate::get(quick)->context : nullptr;
      QObject* found = context ? context->findChild<QObject*>(QStringLiteral("__qt_ShaderManager"),
                                                              Qt::FindDirectChildrenOnly)
                               : nullptr;
      if (!found) continue;
      const auto& cache = static_cast<QSGBatchRenderer::ShaderManager*>(found)->pipelineCache;
      QStringList lines;
      for (auto it = cache.cbegin(); it != cache.cend(); ++it) {
        const QSGBatchRenderer::GraphicsState& state = it.key().state;
        QStringList vertexNames, fragmentNames;
        for (const QRhiGraphicsShaderStage& stage : it.key().sms->programRhi.shaderStages) {
          QStringList& names =
              stage.type() == QRhiGraphicsShaderStage::Fragment ? fragmentNames : vertexNames;
          const QShaderDescription description = stage.shader().description();
          for (const auto& block : description.uniformBlocks())
            for (const auto& member : block.members) names.append(QString::fromUtf8(member.name));
          for (const auto& sampler : description.combinedImageSamplers())
            names.append(QString::fromUtf8(sampler.name));
        }
        const QStringList& names = fragmentNames.isEmpty() ? vertexNames : fragmentNames;
        lines.append(
            QStringLiteral("    program %1  %2 %3%4  %5")
                .arg(static_cast<const QGles2GraphicsPipeline*>(it.value())->program, 3)
                .arg(state.blending ? QStringLiteral("blended") : QStringLiteral("opaque "))
                .arg(state.usesScissor ? QStringLiteral("clipped  ") : QStringLiteral("unclipped"))
                .arg(state.stencilTest ? QStringLiteral(" stencil") : QString())
                .arg(names.join(QLatin1Char(' '))));
      }
      lines.sort();
      std::printf("  pipelines of %s: %lld\n", describe(window).toUtf8().constData(),
                  static_cast<long long>(lines.size()));
      for (const QString& line : lines) std::printf("%s\n", line.toUtf8().constData());
    }
    std::fflush(stdout);
  }

  // The offscreen textures the windows' items hold (layers, effect sources, cached blurs), the
  // largest first, by the item they draw: each one that has drawn keeps a texture of its size
  // (counted at 4 bytes a pixel), shown or not, which the software renderer holds in the
  // process's own memory. A hidden source is usual for masks and blurs, which draw it elsewhere.
  void layerReport() const {
    struct Layer {
      QString what;
      QSize size;
      bool sourceShown = false;
    };
    std::vector<Layer> layers;
    forEachItem([&](QQuickItem* item) {
      if (!item->inherits("QQuickShaderEffectSource") || !QQuickItemPrivate::get(item)->paintNode)
        return;
      QSize size = item->property("textureSize").toSize();
      if (size.isEmpty()) size = item->size().toSize() * item->window()->devicePixelRatio();
      auto* source = item->property("sourceItem").value<QQuickItem*>();
      layers.push_back(
          {source ? describe(source) : describe(item), size,
           QQuickItemPrivate::get(item)->effectiveVisible && (!source || source->isVisible())});
    });
    std::sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) {
      return a.size.width() * a.size.height() > b.size.width() * b.size.height();
    });
    double total = 0;
    for (const Layer& layer : layers) total += layer.size.width() * layer.size.height() * 4.0;
    std::printf("  layers: %zu, %.1f MiB of textures\n", layers.size(), total / (1 << 20));
    for (std::size_t i = 0; i < layers.size() && i < 8; ++i)
      std::printf("    %5dx%-5d %-15s %s\n", layers[i].size.width(), layers[i].size.height(),
                  layers[i].sourceShown ? "" : "(source hidden)",
                  layers[i].what.toUtf8().constData());
    // The items drawn through a layer of their own (layer.enabled) at this moment, each with the
    // size of its texture: the list above misses the layer of an item drawn through an effect,
    // whose texture only the effect shows, and a page's layer while it slides or stands under
    // a cover.
    std::vector<Layer> itemLayers;
    forEachItem([&](QQuickItem* item) {
      QQuickItemLayer* layer = QQuickItemPrivate::get(item)->layer();
      if (!layer || !layer->enabled()) return;
      QSize size = layer->size();
      if (size.isEmpty()) size = item->size().toSize() * item->window()->devicePixelRatio();
      itemLayers.push_back({describe(item) + (layer->effect() ? " (through an effect)" : ""),
                            size, item->isVisible()});
    });
    std::printf("  items with a layer: %zu\n", itemLayers.size());
    for (const Layer& layer : itemLayers)
      std::printf("    %5dx%-5d %-15s %s\n", layer.size.width(), layer.size.height(),
                  layer.sourceShown ? "" : "(hidden)", layer.what.toUtf8().constData());
    std::fflush(stdout);
  }

  // The pictures the windows' items hold decoded (at 4 bytes a pixel, which the software renderer
  // holds once more as the texture of a picture that has drawn), the largest first, with the
  // size each is shown at: one decoded larger than it is shown wastes the difference.
  void pictureReport() const {
    struct Picture {
      QString what;
      QSize decoded;
      QSize shown;
      bool visible = false;
    };
    std::vector<Picture> pictures;
    forEachItem([&](QQuickItem* item) {
      if (!item->inherits("QQuickImageBase") || item->property("status").toInt() != 1) return;
      // Decoded at its implicit size times its own pixel ratio: its sourceSize gives 0 for a
      // side left to follow the other (sourceSize.width bound alone).
      const qreal ratio =
          static_cast<QQuickImageBasePrivate*>(QQuickItemPrivate::get(item))->devicePixelRatio;
      const QSizeF decoded = QSizeF(item->implicitWidth(), item->implicitHeight()) * ratio;
      pictures.push_back({describe(item), decoded.toSize(),
                          (item->size() * item->window()->devicePixelRatio()).toSize(),
                          QQuickItemPrivate::get(item)->effectiveVisible});
    });
    const auto area = [](QSize size) { return double(size.width()) * size.height(); };
    std::sort(pictures.begin(), pictures.end(),
              [&](const Picture& a, const Picture& b) { return area(a.decoded) > area(b.decoded); });
    double total = 0;
    for (const Picture& picture : pictures) total += area(picture.decoded) * 4;
    std::printf("  pictures: %zu, %.1f MiB decoded\n", pictures.size(), total / (1 << 20));
    for (std::size_t i = 0; i < pictures.size() && i < 8; ++i)
      std::printf("    %5dx%-5d shown %5dx%-5d %-8s %s\n", pictures[i].decoded.width(),
                  pictures[i].decoded.height(), pictures[i].shown.width(),
                  pictures[i].shown.height(), pictures[i].visible ? "" : "(hidden)",
                  pictures[i].what.toUtf8().constData());
    std::fflush(stdout);
  }

  // Hides the test runner's own window (the one `item` is in) and lets it give up its scene
  // graph and OpenGL context, so that the memory reports count the program's windows alone: the
  // suite needs that window shown only to start.
  Q_INVOKABLE void releaseRunnerWindow(QQuickItem* item) {
    QQuickWindow* window = item ? item->window() : nullptr;
    if (!window) return;
    window->setPersistentGraphics(false);
    window->setPersistentSceneGraph(false);
    window->hide();
  }

  Q_INVOKABLE void printTable() {
    if (rows_.empty()) return;
    std::printf("\nIdle for %d s per page (load average %.1f, %ld cores)\n", seconds(),
                loadAverage(), sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-40s %7s %7s %10s  %s\n", "page", "frames", "fps", "CPU %core", "running");
    for (const Row& row : rows_) {
      int frames = 0;
      for (int f : row.frames) frames += f;
      std::printf("%-40s %7d %7.1f %10.2f  %s\n", row.page.toUtf8().constData(), frames,
                  frames / static_cast<double>(seconds()), row.cpuPercent,
                  row.running.join(QStringLiteral(", ")).toUtf8().constData());
    }
    std::fflush(stdout);
    rows_.clear();
  }

 private:
  struct Row {
    QString page;
    std::vector<int> frames;
    double cpuPercent = 0;
    QStringList running;
    QStringList changed;
    bool active = false;
  };

  struct Region {
    std::string head;
    unsigned long start = 0;
    long rssKb = -1;
  };
  struct Arena {
    double systemBytes = 0;
    double freeBytes = 0;
  };

  // " VmRSS: 250 MiB RssAnon: 114 MiB RssFile: 131 MiB RssShmem: 4 MiB" of the process now.
  static std::string statusFigures() {
    std::ifstream status("/proc/self/status");
    std::string line, figures;
    while (std::getline(status, line)) {
      if (line.rfind("VmRSS:", 0) == 0 || line.rfind("RssAnon:", 0) == 0 ||
          line.rfind("RssFile:", 0) == 0 || line.rfind("RssShmem:", 0) == 0) {
        std::istringstream fields(line);
        std::string name, kb;
        fields >> name >> kb;
        figures += " " + name + " " + std::to_string(std::stol(kb) / 1024) + " MiB";
      }
    }
    return figures;
  }

  // Anonymous regions (no file name, or [heap]), the largest resident first.
  static std::vector<Region> anonymousRegions() {
    std::ifstream smaps("/proc/self/smaps");
    std::string line;
    std::vector<Region> regions;
    while (std::getline(smaps, line)) {
      if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) &&
          line.find(':') > line.find('-')) {
        std::istringstream fields(line);
        std::string range, perms, offset, device, inode, name;
        fields >> range >> perms >> offset >> device >> inode >> name;
        regions.push_back({range + " " + perms + " " + (name.empty() ? "[anon]" : name),
                           std::stoul(range, nullptr, 16), -1});
        if (!name.empty() && name != "[heap]" && name.rfind("[anon", 0) != 0)
          regions.back().rssKb = -2;  // a file's
      } else if (line.rfind("Rss:", 0) == 0 && !regions.empty() && regions.back().rssKb == -1) {
        regions.back().rssKb = std::stol(line.substr(4));
      }
    }
    std::sort(regions.begin(), regions.end(),
              [](const Region& a, const Region& b) { return a.rssKb > b.rssKb; });
    return regions;
  }

  // Each arena of malloc_info's answer: its "system current" size and its free chunks (fast and
  // rest), read from the <heap> elements in order.
  static std::vector<Arena> parseArenas(const std::string& xml) {
    const auto attribute = [&](std::size_t from, std::size_t to, const std::string& tag) {
      const std::size_t at = xml.find(tag, from);
      if (at == std::string::npos || at > to) return 0.0;
      const std::size_t value = xml.find("size=\"", at);
      return value < to ? std::atof(xml.c_str() + value + 6) : 0.0;
    };
    std::vector<Arena> arenas;
    for (std::size_t at = xml.find("<heap nr="); at != std::string::npos;
         at = xml.find("<heap nr=", at + 1)) {
      const std::size_t end = std::min(xml.find("</heap>", at), xml.size());
      Arena arena;
      arena.systemBytes = attribute(at, end, "<system type=\"current\"");
      arena.freeBytes =
          attribute(at, end, "<total type=\"fast\"") + attribute(at, end, "<total type=\"rest\"");
      arenas.push_back(arena);
    }
    return arenas;
  }

  static void settleEvents(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
  }

  void connectWindows() {
    for (QWindow* window : QGuiApplication::allWindows()) {
      auto* quick = qobject_cast<QQuickWindow*>(window);
      if (!quick || watched_.contains(quick)) continue;
      watched_.insert(quick);
      windows_.push_back(quick);
      counters_.push_back(std::make_unique<std::atomic<int>>(0));
      std::atomic<int>* counter = counters_.back().get();
      // The render thread emits it: counted there, read here.
      connect(
          quick, &QQuickWindow::frameSwapped, this, [counter] { ++*counter; },
          Qt::DirectConnection);
      // The items that changed since the last frame, which are what asked for this one; read on
      // the GUI thread once the animations have advanced, before the frame is synchronised (the
      // render thread must not touch the items' QML contexts, which are the engine's).
      connect(
          quick, &QQuickWindow::afterAnimating, this,
          [this, quick] {
            QQuickItem* item = QQuickWindowPrivate::get(quick)->dirtyItemList;
            QMutexLocker lock(&dirtyMutex_);
            for (int n = 0; item && n < 50; ++n) {
              QQuickItemPrivate* d = QQuickItemPrivate::get(item);
              QString text = describe(item);
              for (QQuickItem* up = item->parentItem(); up; up = up->parentItem()) {
                QQmlContext* context = qmlContext(up);
                if (context && !context->nameForObject(up).isEmpty()) {
                  text += QStringLiteral(" in ") + describe(up);
                  break;
                }
              }
              ++dirty_[text + QStringLiteral(" [") + d->dirtyToString() + QLatin1Char(']')];
              item = d->nextDirtyItem;
            }
          },
          Qt::DirectConnection);
    }
  }

  std::vector<int> frameCounts() const {
    std::vector<int> counts;
    for (const auto& counter : counters_) counts.push_back(counter->load());
    return counts;
  }

  // Running animations and running repeating timers under `root` and every window.
  QStringList runningWork(QObject* root) const {
    QSet<QObject*> seen;
    QStringList found;
    const auto visit = [&](QObject* object) {
      seen.insert(object);
      const bool animation = object->inherits("QQuickAbstractAnimation");
      // A QML object with properties of its own has a class derived from its type's.
      const bool timer = object->inherits("QQmlTimer");
      if (!animation && !timer) return;
      if (!object->property("running").toBool()) return;
      if (timer && !object->property("repeat").toBool()) return;
      QString text = describe(object);
      if (timer) text += QStringLiteral(" timer ") + object->property("interval").toString() + "ms";
      if (auto* item = qobject_cast<QQuickItem*>(object->parent()); item && item->window())
        text += item->window()->isActive() ? QStringLiteral(" [active window]") : QString();
      if (animation) {
        // A running animation of an item nobody sees still asks for every frame.
        QObject* owner = object->parent();
        while (owner && !qobject_cast<QQuickItem*>(owner)) owner = owner->parent();
        if (auto* item = qobject_cast<QQuickItem*>(owner); item && !item->isVisible())
          text += QStringLiteral(" (hidden)");
      }
      found.push_back(text);
    };
    // Both trees: QObject children (timers, animations, loaders' items) and child items
    // (delegates, popups' contents) whose QObject parent lies elsewhere.
    std::function<void(QObject*)> walk = [&](QObject* object) {
      if (!object || seen.contains(object)) return;
      visit(object);
      for (QObject* child : object->children()) walk(child);
      if (auto* item = qobject_cast<QQuickItem*>(object))
        for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(root);
    for (QQuickWindow* window : windows_) {
      walk(window);
      walk(window->contentItem());
    }
    found.sort();
    found.removeDuplicates();
    return found;
  }

  QSet<QQuickWindow*> watched_;
  std::vector<QQuickWindow*> windows_;
  std::vector<std::unique_ptr<std::atomic<int>>> counters_;
  std::vector<Row> rows_;
  std::unique_ptr<QWindow> game_;
  QMutex dirtyMutex_;
  QHash<QString, int> dirty_;
};

void registerIdleBenchTypes() {
  qmlRegisterSingletonType<IdleBench>(
      "IdleBench", 1, 0, "IdleBench",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new IdleBench; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerIdleBenchTypes)

int main(int argc, char** argv) {
  // The heap is served as the program's is (client/app/heap_settings.h).
  prepare_heap();
  // What the disk cache of program binaries hands out and what it misses (countProgramBinaries).
  QLoggingCategory::setFilterRules(QStringLiteral("qt.opengl.diskcache.debug=true"));
  // The windows draw as the program's do (OpenGL, the program's picture atlas), their contexts
  // sharing with one made beside the application object (for the web views), which the process
  // holds all the while. The context is never destroyed: it goes with the process.
  prepare_window_drawing();
  qAddPreRoutine([] { (new GlShareContext)->install(); });
  ProgramUnderTest::Options options;
  options.drawsAsTheProgram = true;
  return run_ui_quick_test(argc, argv, "bench_idle", VQ_BENCH_DIR, std::move(options));
}

#include "bench_idle.moc"
