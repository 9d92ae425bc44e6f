#include "tests/qml/support/ui_test_support.h"

#include <QtQml/private/qqmlengine_p.h>
#include <qpa/qwindowsysteminterface.h>
#include <sys/resource.h>

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGraphicsSceneResizeEvent>
#include <QHash>
#include <QHostAddress>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRawFont>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>
#include <QTextDocument>
#include <QVariantList>
#include <QVariantMap>
#include <QWindow>

#include <atomic>

#include "client/app/client_context.h"
#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/capture/divert_driver_detection.h"
#include "client/netenv/network_interfaces_model.h"
#include "client/platform/sim/sim_divert_driver_probes.h"
#include "client/platform/sim/sim_driver_inventory.h"
#include "client/platform/sim/sim_flow_divert.h"
#include "client/platform/sim/sim_hardware_addresses.h"
#include "client/platform/sim/sim_icmp_echo.h"
#include "client/platform/sim/sim_machine_identity.h"
#include "client/platform/sim/sim_network_tables.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "client/platform/sim/sim_stop_events.h"
#include "client/settings/disk_storage.h"
#include "client/system/conflicting_drivers.h"
#include "client/ui/dialog_callback.h"
#include "client/ui/error_interface.h"
#include "client/ui/frames_in_turn.h"
#include "libvelquor/platform/icmp_echo.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/frame_wait.h"
#include "tests/qml/image_difference.h"
#include "tests/qml/support/log_lines.h"
#include "tests/qml/support/program_under_test.h"

namespace {

// The lines recordLog keeps, for the whole run.
std::shared_ptr<LogLines> recorded_log() {
  static const auto lines = std::make_shared<LogLines>();
  return lines;
}

// The file dialog on screen: the widget dialog that the platform's file dialog falls back to.
QFileDialog* shown_file_dialog() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (auto* dialog = qobject_cast<QFileDialog*>(widget); dialog && dialog->isVisible()) {
      return dialog;
    }
  }
  return nullptr;
}

QPointer<ProgramUnderTest> g_program;

// The program's simulated flow-filter driver; null on another platform.
SimFlowDivert* sim_flow_divert() {
  return g_program ? dynamic_cast<SimFlowDivert*>(g_program->context().platform().flow_divert.get())
                   : nullptr;
}

// The PNG "quality" the pictures are saved at: Qt maps 80 to zlib's fastest level. The pictures
// are as exact as at the default level (PNG is lossless), about a third larger, and compressed in
// under half the time; the suites save hundreds of full windows.
constexpr int kPictureQuality = 80;

// Calls `visit` for `item` and every item under it that shows (visible, not fully transparent),
// in scene order.
template <typename Visit>
void for_each_shown_item(QQuickItem* item, Visit&& visit) {
  if (!item || !item->isVisible() || item->opacity() <= 0) return;
  visit(item);
  for (QQuickItem* child : item->childItems()) for_each_shown_item(child, visit);
}

void collect_texts(QQuickItem* item, QStringList& texts) {
  for_each_shown_item(item, [&](QQuickItem* shown) {
    const QVariant text = shown->property("text");
    if (text.isValid() && text.canConvert<QString>() && !text.toString().isEmpty() &&
        shown->metaObject()->indexOfProperty("textFormat") >= 0) {
      texts.append(text.toString());
    }
  });
}

// The sources of the pictures that `item` and the items under it show while they are still being
// read or decoded (an image's status Loading), in scene order.
void collect_loading_pictures(QQuickItem* item, QStringList& loading) {
  constexpr int kLoading = 2;  // the image items' Status: Null, Ready, Loading, Error
  for_each_shown_item(item, [&](QQuickItem* shown) {
    if (shown->inherits("QQuickImageBase") && shown->property("status").toInt() == kLoading) {
      loading.append(shown->property("source").toString());
    }
  });
}

// What one dialog raised through the core's error interface was told, in order.
class DialogRecord : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList events READ events NOTIFY eventsChanged)

 public:
  DialogRecord(DialogCallback* callback, bool shownAlready, QObject* parent) : QObject(parent) {
    if (shownAlready) events_.append(QStringLiteral("shown"));
    for (const auto& [signal, name] : {std::pair{&DialogCallback::shown, "shown"},
                                       std::pair{&DialogCallback::dismissed, "dismissed"},
                                       std::pair{&DialogCallback::leftButtonClicked, "left"},
                                       std::pair{&DialogCallback::rightButtonClicked, "right"}}) {
      const QString event = QString::fromLatin1(name);
      connect(callback, signal, this, [this, event] {
        events_.append(event);
        emit eventsChanged();
      });
    }
  }
  QStringList events() const { return events_; }

 signals:
  void eventsChanged();

 private:
  QStringList events_;
};

// The sizes the charts of the chart views are given, each "WxH" with one decimal ("1292.0x200.0"),
// in order: every new size of a chart lays out its axes and series again.
class ChartSizes : public QObject {
 public:
  using QObject::QObject;
  QStringList sizes;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::GraphicsSceneResize && watched->inherits("QChart")) {
      const QSizeF size = static_cast<QGraphicsSceneResizeEvent*>(event)->newSize();
      sizes.append(QString::number(size.width(), 'f', 1) + QLatin1Char('x') +
                   QString::number(size.height(), 'f', 1));
    }
    return false;
  }
};

// Windows drawing at the same moment, counted from the start of each one's render pass to its end
// on the thread that draws it, and the most seen since the last reset.
std::atomic<int> g_drawing{0};
std::atomic<int> g_most_drawing{0};
// The starts and ends of those render passes seen outside the turn to draw, while the windows
// take turns.
std::atomic<int> g_outside_turn{0};

void count_outside_turn() {
  if (FramesInTurn::inTurns() && !FramesInTurn::holdsTurn()) ++g_outside_turn;
}

void render_pass_begins() {
  count_outside_turn();
  const int now = ++g_drawing;
  int most = g_most_drawing.load();
  while (now > most && !g_most_drawing.compare_exchange_weak(most, now)) {
  }
}

void render_pass_ends() {
  --g_drawing;
  count_outside_turn();
}

class VelquorTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString artifactsRoot READ artifactsRoot CONSTANT)
  Q_PROPERTY(QString demoEmail READ demoEmail CONSTANT)
  Q_PROPERTY(QString demoPassword READ demoPassword CONSTANT)
  Q_PROPERTY(int testbedPort READ testbedPort CONSTANT)

 public:
  explicit VelquorTest(QObject* parent = nullptr) : QObject(parent) { clock_.start(); }

  QString artifactsRoot() const {
    QString dir = qEnvironmentVariable("VQ_TEST_ARTIFACTS");
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vq-test-artifacts"));
    return dir;
  }
  // The demo account of the testbed's data sets.
  QString demoEmail() const { return QStringLiteral("demo@velquor.test"); }
  QString demoPassword() const { return QStringLiteral("testbed-demo-password"); }
  int testbedPort() const { return g_program ? g_program->testbedPort() : 0; }

  // The rows of the table of notices (tests/qml/notices/notices.txt) whose case is `testCase`,
  // in the table's order: {name, type, follows, reason, note}.
  Q_INVOKABLE QVariantList noticeRows(const QString& testCase) const {
    QVariantList rows;
    QFile file(QStringLiteral(VQ_SOURCE_DIR "/tests/qml/notices/notices.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      const QStringList parts = line.split(QLatin1Char('|'));
      if (line.trimmed().startsWith(QLatin1Char('#')) || parts.size() != 6) continue;
      if (parts[4].trimmed() != testCase) continue;
      rows.append(QVariantMap{{QStringLiteral("name"), parts[0].trimmed()},
                              {QStringLiteral("type"), parts[1].trimmed()},
                              {QStringLiteral("follows"), parts[2].trimmed()},
                              {QStringLiteral("reason"), parts[3].trimmed()},
                              {QStringLiteral("note"), parts[5].trimmed()}});
    }
    return rows;
  }

  // The rows of the table of state words (tests/qml/notices/states.txt) whose case is
  // `testCase`: {state, object, text, note}.
  Q_INVOKABLE QVariantList stateRows(const QString& testCase) const {
    QVariantList rows;
    QFile file(QStringLiteral(VQ_SOURCE_DIR "/tests/qml/notices/states.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return rows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
      const QStringList parts = line.split(QLatin1Char('|'));
      if (line.trimmed().startsWith(QLatin1Char('#')) || parts.size() != 5) continue;
      if (parts[3].trimmed() != testCase) continue;
      rows.append(QVariantMap{{QStringLiteral("state"), parts[0].trimmed()},
                              {QStringLiteral("object"), parts[1].trimmed()},
                              {QStringLiteral("text"), parts[2].trimmed()},
                              {QStringLiteral("note"), parts[4].trimmed()}});
    }
    return rows;
  }

  // A folder under the artifacts root ("pages/shell"), made when missing.
  Q_INVOKABLE QString artifactsDir(const QString& sub) const {
    const QString dir = artifactsRoot() + QLatin1Char('/') + sub;
    QDir().mkpath(dir);
    return dir;
  }

  // Saves what `window` (a window or an item in one) shows, popups of its overlay included.
  Q_INVOKABLE bool saveWindowImage(QObject* window, const QString& path) const {
    QQuickWindow* quick = window_of(window);
    if (!quick) return false;
    const QImage image = quick->grabWindow();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return !image.isNull() && image.save(path, nullptr, kPictureQuality);
  }

  // The colour of one pixel of what `window` shows (#AARRGGBB), for checks of masks and corners.
  Q_INVOKABLE QString windowPixel(QObject* window, int x, int y) const {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) return QString();
    const QImage image = quick->grabWindow();
    if (!image.valid(x, y)) return QString();
    return QColor::fromRgba(image.pixel(x, y)).name(QColor::HexArgb);
  }

  // What `window` shows now, kept for pixelsApart().
  Q_INVOKABLE QVariant windowImage(QObject* window) const {
    auto* quick = qobject_cast<QQuickWindow*>(window);
    return quick ? QVariant::fromValue(quick->grabWindow()) : QVariant();
  }

  // How many pixels of two windowImage() pictures differ by more than `tolerance` in a channel,
  // squares of `corner` pixels at the four corners (the window's anti-aliased rounding) left out;
  // -1 when the pictures cannot be compared.
  Q_INVOKABLE int pixelsApart(const QVariant& first, const QVariant& second, int tolerance,
                              int corner) const {
    return image_difference(first.value<QImage>(), second.value<QImage>(), tolerance, QRect(),
                            corner)
        .pixels;
  }

  // The texts of the visible text items that `window` shows, popups of its overlay included, in
  // scene order: what a user can read.
  Q_INVOKABLE QStringList visibleTexts(QObject* window) const {
    QStringList texts;
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (!quick) return texts;
    collect_texts(quick->contentItem(), texts);
    return texts;
  }

  // What a text item shows a reader: its text as the item reads it, markup as markup where the
  // item takes the text for rich text (rich or styled text, or automatic text that looks like
  // it), so that an entity shows as its character and plain text shows as it stands.
  Q_INVOKABLE QString shownText(QObject* item) const {
    if (!item) return QString();
    const QString text = item->property("text").toString();
    enum Format { Plain = 0, Rich = 1, Auto = 2, Markdown = 3, Styled = 4 };
    const int format = item->property("textFormat").toInt();
    QTextDocument document;
    if (format == Markdown) {
      document.setMarkdown(text);
    } else if (format == Rich || format == Styled ||
               (format == Auto && Qt::mightBeRichText(text))) {
      document.setHtml(text);
    } else {
      return text;
    }
    return document.toPlainText();
  }

  // The pictures `window` shows, popups of its overlay included, that are still loading.
  Q_INVOKABLE QStringList loadingPictures(QObject* window) const {
    QStringList loading;
    auto* quick = qobject_cast<QQuickWindow*>(window);
    if (quick) collect_loading_pictures(quick->contentItem(), loading);
    return loading;
  }

  // Whether a file dialog (the platform's widget dialog) is on screen, and its window title
  // (empty for a dialog with the default title, and while none shows).
  Q_INVOKABLE bool fileDialogShown() const { return shown_file_dialog() != nullptr; }
  Q_INVOKABLE QString shownFileDialogTitle() const {
    QFileDialog* dialog = shown_file_dialog();
    return dialog ? dialog->windowTitle() : QString();
  }
  // Picks `path` in the file dialog on screen as a user does: types it into the file name field
  // and clicks the dialog's Open or Save button. False when no dialog shows or it stays open.
  Q_INVOKABLE bool pickInFileDialog(const QString& path) const {
    QFileDialog* dialog = shown_file_dialog();
    auto* name = dialog ? dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")) : nullptr;
    auto* buttons =
        dialog ? dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox")) : nullptr;
    if (!name || !buttons) {
      qWarning("[VelquorTest] The file dialog has no file name field or buttons");
      return false;
    }
    QPushButton* accept = buttons->button(QDialogButtonBox::Open);
    if (!accept) accept = buttons->button(QDialogButtonBox::Save);
    if (!accept) {
      qWarning("[VelquorTest] The file dialog has no Open or Save button");
      return false;
    }
    // The name as typed; the completer's list would take the click meant for the button.
    name->setFocus();
    name->setText(path);
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    if (!accept->isEnabled()) {
      qWarning("[VelquorTest] The file dialog's %s button stays disabled for %s",
               qPrintable(accept->text()), qPrintable(path));
      return false;
    }
    QTest::mouseClick(accept, Qt::LeftButton);
    for (int i = 0; i < 20 && dialog->isVisible(); ++i) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    if (dialog->isVisible()) {
      qWarning("[VelquorTest] The file dialog stays open after %s for %s",
               qPrintable(accept->text()), qPrintable(path));
    }
    return !dialog->isVisible();
  }

  // A dialog as core code raises it; the record follows what its callback is told.
  Q_INVOKABLE QObject* showCoreDialog(const QString& title, const QString& message,
                                      const QString& left, const QString& right,
                                      bool leftActive = false, const QString& subBody = QString()) {
    if (!g_program) return nullptr;
    ErrorInterface& errors = g_program->context().errors();
    const std::size_t waiting = errors.queuedDialogCount();
    const bool full = waiting >= ErrorInterface::kMaxQueuedDialogs;
    DialogCallback* callback =
        errors.showDialog(QStringLiteral("core-dialog-under-test"), title, message,
                          kDialogSeverityInfo, left, right, leftActive, subBody);
    // The interface emits "shown" inside showDialog when it shows the dialog at once: neither
    // queued nor dropped.
    const bool shownAlready = !full && errors.queuedDialogCount() == waiting;
    // Kept by the singleton: a dropped dialog's callback goes away after it is dismissed.
    return new DialogRecord(callback, shownAlready, this);
  }
  Q_INVOKABLE int queuedCoreDialogs() const {
    return g_program ? static_cast<int>(g_program->context().errors().queuedDialogCount()) : 0;
  }
  Q_INVOKABLE bool coreDialogShown() const {
    return g_program && g_program->context().errors().isDialogShown();
  }
  // The program's settings store refuses every write (true), as a full disk or a read-only file
  // does, or takes them again (false). Whether the store took the switch.
  Q_INVOKABLE bool refuseStorageWrites(bool refuse) const {
    DiskStorage* storage = g_program ? g_program->context().storage() : nullptr;
    if (!storage) return false;
    auto database = storage->database.lock();
    return QSqlQuery(*database).exec(refuse ? QStringLiteral("PRAGMA query_only = ON")
                                            : QStringLiteral("PRAGMA query_only = OFF"));
  }
  // Answers every core dialog on screen or waiting, so that a test leaves none behind.
  Q_INVOKABLE void clearCoreDialogs() {
    if (!g_program) return;
    ErrorInterface& errors = g_program->context().errors();
    while (errors.isDialogShown()) errors.dismissed();
  }

  // Makes `window` the focus window, as a window manager would on a click (Xvfb has none).
  Q_INVOKABLE void activate(QObject* window) const {
    if (auto* quick = qobject_cast<QWindow*>(window)) {
      QWindowSystemInterface::handleWindowActivated(quick, Qt::ActiveWindowFocusReason);
      QWindowSystemInterface::flushWindowSystemEvents();
    }
  }

  // A key press and release sent to `window` (a window or an item in one).
  Q_INVOKABLE void keyClick(QObject* window, int key, int modifiers = 0) const {
    QQuickWindow* quick = window_of(window);
    if (!quick) return;
    activate(quick);
    for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, key, Qt::KeyboardModifiers(modifiers));
      QCoreApplication::sendEvent(quick, &event);
    }
  }

  // Types `text` into `window` (a window or an item in one) as a keyboard would, one character
  // at a time into whatever has the focus there.
  Q_INVOKABLE void typeText(QObject* window, const QString& text) const {
    QQuickWindow* quick = window_of(window);
    if (!quick) return;
    activate(quick);
    for (const QChar c : text) {
      const QString one(c);
      const int key =
          c.isLetterOrNumber() ? c.toUpper().unicode() : static_cast<int>(Qt::Key_unknown);
      for (QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, one);
        QCoreApplication::sendEvent(quick, &event);
      }
    }
  }

  // Counts the render passes of `window` (a window or an item in one) among the windows drawing
  // at once, those of its grabs included; mostDrawingAtOnce() gives the most since
  // resetDrawingAtOnce(), passesOutsideTurn() the starts and ends of passes seen outside the turn
  // to draw since then.
  Q_INVOKABLE bool watchDrawing(QObject* target) const {
    QQuickWindow* window = window_of(target);
    if (!window) return false;
    // Once per window: a pass counted twice would be two windows drawing.
    if (window->property("_vq_drawing_watched").toBool()) return true;
    window->setProperty("_vq_drawing_watched", true);
    connect(window, &QQuickWindow::beforeRendering, window, render_pass_begins,
            Qt::DirectConnection);
    connect(window, &QQuickWindow::afterRendering, window, render_pass_ends, Qt::DirectConnection);
    return true;
  }
  Q_INVOKABLE int mostDrawingAtOnce() const { return g_most_drawing.load(); }
  Q_INVOKABLE int passesOutsideTurn() const { return g_outside_turn.load(); }
  // Records the sizes the charts of the chart views are given from now on; chartSizes() lists
  // them ("WxH" with one decimal, in order) until the next call.
  Q_INVOKABLE void recordChartSizes() {
    if (!chart_sizes_) {
      chart_sizes_ = new ChartSizes(this);
      QCoreApplication::instance()->installEventFilter(chart_sizes_);
    }
    chart_sizes_->sizes.clear();
  }
  Q_INVOKABLE QStringList chartSizes() const {
    return chart_sizes_ ? chart_sizes_->sizes : QStringList{};
  }
  Q_INVOKABLE void resetDrawingAtOnce() const {
    g_most_drawing = g_drawing.load();
    g_outside_turn = 0;
  }
  // Whether the program's windows take turns to draw, and the graphics device they draw with.
  Q_INVOKABLE bool framesInTurn() const { return FramesInTurn::inTurns(); }

  // What the engine of `object` counts as still being made: objects on their way in the
  // background, and any count that a creation left behind.
  Q_INVOKABLE int creationsInProgress(QObject* object) const {
    QQmlEngine* engine = object ? qmlEngine(object) : nullptr;
    return engine ? QQmlEnginePrivate::get(engine)->inProgressCreations : -1;
  }
  Q_INVOKABLE QString graphicsDevice() const {
    return QString::fromUtf8(FramesInTurn::graphicsDevice());
  }

  // A monotonic clock in nanoseconds and the process's processor time (all threads) in
  // milliseconds, for the benchmarks' figures.
  Q_INVOKABLE double nowNs() const { return static_cast<double>(clock_.nsecsElapsed()); }
  Q_INVOKABLE double processCpuMs() const {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
  }

  // The icon code points (private-use \uE000-\uF8FF escapes) written in the QML files `files`
  // (paths under the source tree's qml/main/content), each once, in file order.
  Q_INVOKABLE QStringList iconCodePoints(const QStringList& files) const {
    QStringList codes;
    static const QRegularExpression escape(QStringLiteral(R"(\\u([eEfF][0-9a-fA-F]{3}))"));
    for (const QString& file : files) {
      QFile source(QStringLiteral(VQ_SOURCE_DIR "/qml/main/content/") + file);
      if (!source.open(QIODevice::ReadOnly)) continue;
      const QString text = QString::fromUtf8(source.readAll());
      for (auto it = escape.globalMatch(text); it.hasNext();) {
        const QString code = it.next().captured(1).toLower();
        if (!codes.contains(code)) codes.append(code);
      }
    }
    return codes;
  }

  // The code points of `codes` (hex texts) that neither `family` nor the families substituted
  // for it can draw.
  Q_INVOKABLE QStringList missingGlyphs(const QString& family, const QStringList& codes) const {
    QStringList families{family};
    families += QFont::substitutes(family);
    QStringList missing;
    for (const QString& code : codes) {
      const uint point = code.toUInt(nullptr, 16);
      bool drawn = false;
      for (const QString& name : families) {
        const QRawFont raw = QRawFont::fromFont(QFont(name));
        if (raw.isValid() && raw.familyName() == name && raw.supportsCharacter(point)) drawn = true;
      }
      if (!drawn) missing.append(code);
    }
    return missing;
  }

  // The testbed's fault injection (see velquor-testbed --help) and what it received.
  // Whose words the pages made from now on use: a Windows system's or this desktop's (the
  // platform's own).
  Q_INVOKABLE void setWindowsSystem(bool windows) const {
    if (g_program) {
      g_program->context().platform().family =
          windows ? SystemFamily::windows : SystemFamily::linux_desktop;
    }
  }

  // The simulated host's flow-filter driver, installed and running or absent, as the next start
  // of the proxy finds it (the detection runs again). Without it the simulated host has no way to
  // redirect packets and a start fails.
  Q_INVOKABLE bool setFlowFilterDriver(bool present) const {
    if (!g_program) return false;
    auto* probes = dynamic_cast<SimDivertDriverProbes*>(
        g_program->context().platform().divert_driver_probes.get());
    if (!probes) return false;
    probes->flow_filter_installed = present;
    probes->flow_filter_running = present;
    forget_divert_driver_detection_for_testing();
    detect_divert_drivers(*probes, [] { return false; });
    return true;
  }

  // The simulated host's next start of routing waits for the user: the system "asks" `question`
  // (what the program tells the user) until answerProxyStart gives the answer, empty when the
  // password was given, else why the start failed.
  Q_INVOKABLE bool askAtProxyStart(const QString& question) const {
    SimFlowDivert* divert = sim_flow_divert();
    if (divert) divert->ask_at_start(question.toStdString());
    return divert != nullptr;
  }
  Q_INVOKABLE bool answerProxyStart(const QString& failure) const {
    SimFlowDivert* divert = sim_flow_divert();
    return divert && divert->answer_start(failure.toStdString());
  }

  Q_INVOKABLE void addTestbedFault(const QString& json) const {
    if (g_program) g_program->testbed().add_fault(json.toStdString());
  }
  Q_INVOKABLE void clearTestbedFaults() const {
    if (g_program) g_program->testbed().clear_faults();
  }
  // From now on the program's log lines are kept for logLines (the earlier ones are dropped),
  // the QML console's among them, which reach the log through the message handler that the
  // program's start-up installs (in front of the test's own, which still prints them).
  Q_INVOKABLE void recordLog() const {
    static const bool attached = [] {
      Log::instance()->add_writer(recorded_log());
      install_qt_message_handler();
      return true;
    }();
    (void)attached;
    recorded_log()->clear();
  }
  // The kept lines that contain `part`, oldest first: [{level, text}] (the levels of LogLevel).
  Q_INVOKABLE QVariantList logLines(const QString& part) const {
    QVariantList found;
    for (const auto& [level, text] : recorded_log()->snapshot()) {
      if (!text.contains(part)) continue;
      found.append(QVariantMap{{QStringLiteral("level"), static_cast<int>(level)},
                               {QStringLiteral("text"), text}});
    }
    return found;
  }

  // A request to the testbed's resources (its control resources above all): {status, body}.
  Q_INVOKABLE QVariantMap testbed(const QString& method, const QString& target,
                                  const QString& body = QString()) const {
    if (!g_program) return {};
    const auto answer = g_program->testbed().request(method.toStdString(), target.toStdString(),
                                                     body.toStdString());
    return {{QStringLiteral("status"), answer.status},
            {QStringLiteral("body"), QString::fromStdString(answer.body)}};
  }

  // The window's own notices: the machine's connectivity and other products' drivers.
  // Online or offline as the system's tables report it (see set_simulated_machine_online).
  Q_INVOKABLE bool setMachineOnline(bool online) const {
    return g_program && set_simulated_machine_online(g_program->app().core(),
                                                     g_program->context().platform(), online);
  }
  // The simulated system's service `name` (another product's driver, such as the packet-capture
  // driver "WinDivert" or the security filter "DrWebLwf") runs or not, and the program's
  // detection of conflicting drivers runs again as at a start.
  Q_INVOKABLE bool setServiceRunning(const QString& name, bool running) const {
    if (!g_program) return false;
    auto* inventory =
        dynamic_cast<SimDriverInventory*>(g_program->context().platform().driver_inventory.get());
    if (!inventory) return false;
    inventory->running_services.removeAll(name);
    if (running) inventory->running_services.append(name);
    detect_conflicting_drivers(*inventory, true);
    return true;
  }
  // The satisfaction request as the core raises it when a game's session closed.
  Q_INVOKABLE void raiseSatisfactionRequest(const QString& connectionId, const QString& appName,
                                            int appId) const {
    if (g_program) {
      emit g_program->context().errors().displayCsat(connectionId, appName, QString(), appId,
                                                     false);
    }
  }
  // The tools' tests: the system refuses ICMP sockets with `error` (an errno; 0: it opens them).
  Q_INVOKABLE bool refuseIcmpSockets(int error) const {
    auto* echo = g_program
                     ? dynamic_cast<SimIcmpEcho*>(g_program->context().platform().icmp_echo.get())
                     : nullptr;
    if (!echo) return false;
    echo->setOpenError(error);
    return true;
  }
  // The routing library's and the redirection drivers' refusals, for the core's dialogs.
  // The flow-filter driver's version as the next start of routing reads it; gives the one before.
  Q_INVOKABLE QString setFlowFilterDriverVersion(const QString& version) const {
    SimFlowDivert* divert = sim_flow_divert();
    if (!divert) return {};
    const QString before = QString::fromStdString(divert->driver_version().value_or(""));
    divert->set_driver_version(version.toStdString(), divert->extensions_version());
    return before;
  }
  // The flow-filter driver refuses (or takes again) the rule lists it is given.
  Q_INVOKABLE bool refuseFlowFilterRules(bool refuse) const {
    SimFlowDivert* divert = sim_flow_divert();
    if (divert) divert->fail_set_rules(refuse ? FlowStatus::fail : FlowStatus::success);
    return divert != nullptr;
  }
  // The simulated host's drivers as the detection finds them anew: the packet-capture device
  // (`captureMissing`: why it is not there) and the flow-filter helper (`helperMissing`: the
  // HelperAbsence the system reports when it is not there, 1 for not installed).
  Q_INVOKABLE bool setRedirectionDrivers(bool capture, const QString& captureMissing, bool helper,
                                         int helperMissing) const {
    if (!g_program) return false;
    auto* probes = dynamic_cast<SimDivertDriverProbes*>(
        g_program->context().platform().divert_driver_probes.get());
    if (!probes) return false;
    probes->packet_filter_device = capture;
    probes->set_packet_filter_missing(captureMissing.toStdString());
    probes->flow_filter_installed = helper;
    probes->flow_filter_running = helper;
    probes->flow_filter_missing = static_cast<HelperAbsence>(helperMissing);
    forget_divert_driver_detection_for_testing();
    detect_divert_drivers(*probes, [] { return false; });
    return true;
  }
  // The packet-capture device's next wait for adapter events fails with this system error.
  Q_INVOKABLE bool failPacketCaptureWait(int error) const {
    auto* device = g_program ? dynamic_cast<SimPacketDivertDevice*>(
                                   g_program->context().platform().packet_divert.get())
                             : nullptr;
    if (device) device->fail_next_wait(error);
    return device != nullptr;
  }
  // The system refuses (or gives again) the stop events the core's start makes, saying `reason`.
  Q_INVOKABLE bool refuseStopEvents(bool refuse, const QString& reason) const {
    auto* events =
        g_program ? dynamic_cast<SimStopEvents*>(g_program->context().platform().stop_events.get())
                  : nullptr;
    if (!events) return false;
    events->set_refusal(reason.toStdString());
    events->refuse = refuse;
    return true;
  }
  // Starts the core again where it is down (as a new start of the program would).
  Q_INVOKABLE bool startCoreAgain() const {
    ClientCore* core = g_program ? g_program->app().core() : nullptr;
    if (!core) return false;
    if (!core->isCoreStarted()) core->start_without_update_check();
    return core->isCoreStarted();
  }
  // Another program holds the settings file locked (a connection of its own in an exclusive
  // transaction) until told to let go; whether the lock was taken or given back.
  Q_INVOKABLE bool holdStorageFile(bool hold) const {
    static const QString kHolder = QStringLiteral("vq_test_storage_holder");
    if (!hold) {
      if (!QSqlDatabase::contains(kHolder)) return false;
      {
        QSqlDatabase holder = QSqlDatabase::database(kHolder);
        QSqlQuery(holder).exec(QStringLiteral("ROLLBACK"));
        holder.close();
      }
      QSqlDatabase::removeDatabase(kHolder);
      return true;
    }
    DiskStorage* storage = g_program ? g_program->context().storage() : nullptr;
    if (!storage || QSqlDatabase::contains(kHolder)) return false;
    const QString file = storage->database.lock()->databaseName();
    QSqlDatabase holder = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kHolder);
    holder.setDatabaseName(file);
    holder.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
    return holder.open() && QSqlQuery(holder).exec(QStringLiteral("BEGIN EXCLUSIVE"));
  }
  // The same from the moment the core begins to load a login's apps (the next time it does).
  Q_INVOKABLE bool holdStorageFileWhenAppsLoad() const {
    ClientCore* core = g_program ? g_program->app().core() : nullptr;
    if (!core) return false;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(core, &ClientCore::statusChanged, core, [this, connection](AppStatus s) {
      if (s != AppStatus::loading_apps) return;
      QObject::disconnect(*connection);
      holdStorageFile(true);
    });
    return true;
  }

  // The hardware identifier's cases: the simulated machine answers none of the identifier's
  // queries (or answers them again).
  Q_INVOKABLE bool setMachineAnswersNothing(bool nothing) const {
    auto* machine = g_program ? dynamic_cast<SimMachineIdentity*>(
                                    g_program->context().platform().machine_identity.get())
                              : nullptr;
    if (!machine) return false;
    machine->answers_nothing = nothing;
    return true;
  }
  // The firewall test's adapter and the system's ping rights on the simulated host.
  // The simulated capture's first adapter (02:00:00:00:00:01, as the simulated driver makes it)
  // holds, or lets go, this local address: the firewall test then sends its frame through that
  // adapter, and nothing on the simulated host's stack answers it (a firewall that drops it).
  Q_INVOKABLE bool holdAddressOnCaptureAdapter(const QString& address, bool hold) const {
    auto* interfaces = g_program ? dynamic_cast<SimHardwareAddresses*>(
                                       g_program->context().platform().hardware_addresses.get())
                                 : nullptr;
    const QHostAddress ip(address);
    if (!interfaces || ip.isNull()) return false;
    if (hold)
      interfaces->hold(ip, MacAddress{0x02, 0x00, 0x00, 0x00, 0x00, 0x01});
    else
      interfaces->release(ip);
    return true;
  }
  // The system refuses this process ICMP echo sockets with `error` (EACCES: its user is outside
  // net.ipv4.ping_group_range), or gives them again (0): the program's own sockets and the
  // routing library's pings alike.
  Q_INVOKABLE bool refusePingRights(int error) const {
    if (!refuseIcmpSockets(error)) return false;
    if (error == 0) {
      libvelquor::set_icmp_echo_factory({});
      libvelquor::set_icmp_echo_availability({});
      return true;
    }
    struct RefusedEcho : libvelquor::IcmpEcho {
      explicit RefusedEcho(int e) : error(e) {}
      int open(uint8_t) override { return error; }
      libvelquor::IcmpSendOutcome send(const libvelquor::IcmpEchoRequest&, Handler) override {
        return {libvelquor::IcmpSendOutcome::failed, error};
      }
      int error;
    };
    libvelquor::set_icmp_echo_factory(
        [error](boost::asio::io_context&) { return std::make_unique<RefusedEcho>(error); });
    libvelquor::set_icmp_echo_availability([] { return false; });
    return true;
  }
  // The network refresh: the simulated system's routes table refused with `error` (empty: read).
  Q_INVOKABLE bool refuseRoutesTable(const QString& error) const {
    auto* tables =
        g_program
            ? dynamic_cast<SimNetworkTables*>(g_program->context().platform().network_tables.get())
            : nullptr;
    if (tables) tables->setRoutesError(error);
    return tables != nullptr;
  }

 private:
  QElapsedTimer clock_;
  ChartSizes* chart_sizes_ = nullptr;
};

}  // namespace

ProgramUnderTest* program_under_test() { return g_program.data(); }

void register_ui_test_support(ProgramUnderTest* program) {
  g_program = program;
  qmlRegisterSingletonType<VelquorTest>(
      "VelquorTest", 1, 0, "VelquorTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new VelquorTest; });
  qmlRegisterUncreatableType<DialogRecord>("VelquorTest", 1, 0, "DialogRecord",
                                           QStringLiteral("made by showCoreDialog"));
}

#include "ui_test_support.moc"

bool set_simulated_machine_online(ClientCore* core, Platform& platform, bool online) {
  NetworkInterfacesModel* model = core ? core->networkInterfaces() : nullptr;
  auto* tables = dynamic_cast<SimNetworkTables*>(platform.network_tables.get());
  if (!model || !model->isMonitoring() || !tables) return false;
  SystemInterface nic;
  nic.index = 2;
  nic.name = nic.humanReadableName = QStringLiteral("sim0");
  nic.hardwareAddress = QStringLiteral("02:00:00:00:00:02");
  nic.up = nic.running = true;
  SystemAddress address;
  address.ip = QHostAddress(QStringLiteral("192.0.2.10"));
  address.prefixLength = 24;
  nic.addresses.push_back(address);
  std::vector<SystemRoute> routes;
  QHash<int, InterfaceInternet> report;
  if (online) {
    SystemRoute route;
    route.interfaceIndex = nic.index;
    route.destination = QHostAddress(QStringLiteral("0.0.0.0"));
    routes.push_back(route);
    report.insert(nic.index, {true, false});
  }
  tables->setInterfaces({nic});
  tables->setRoutes(std::move(routes));
  tables->setInternetReport(std::move(report));
  model->rediscoverIfMonitoring();
  return model->hasInternetConnection() == online;
}
