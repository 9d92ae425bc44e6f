// Test-only services of the widget-kit suite: the controllers the widgets call, registered under
// their module names as recording doubles; a controller whose setters
// the test can hold on the worker; the artifact folder; and helpers for the charts.
#include <QtQml/qqml.h>
#include <QClipboard>
#include <QCoreApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWaitCondition>

#include <chrono>

#include "client/diagnostics/rtt_chart_controller.h"
#include "client/pingers/rtt_samples.h"
#include "client/ui/async_property_controller.h"
#include "client/ui/window_corners.h"

#include "tests/qml/item_image.h"

namespace {

// --- Controllers the widgets call, as recording doubles. ---

class TestAppController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString applicationLanguage MEMBER language_ NOTIFY applicationLanguageChanged)
  Q_PROPERTY(QStringList openedUrls MEMBER opened_urls_ NOTIFY recorded)
  Q_PROPERTY(QStringList notifications MEMBER notifications_ NOTIFY recorded)

 public:
  using QObject::QObject;
  // Records the address and opens nothing. Both recorded lists share the signal `recorded`, so a
  // binding on either one is read again after a call to either method.
  Q_INVOKABLE void openUrl(const QString& url) {
    opened_urls_.append(url);
    emit recorded();
  }
  Q_INVOKABLE void showNotification(const QString& title, const QString& msg) {
    // Title and message become one entry: "Saved" and "Profile 2" are kept as "Saved|Profile 2".
    notifications_.append(title + QLatin1Char('|') + msg);
    emit recorded();
  }
  // Empties both records between cases; the language keeps whatever value the last case gave it.
  Q_INVOKABLE void reset() {
    opened_urls_.clear();
    notifications_.clear();
    emit recorded();
  }

 signals:
  void applicationLanguageChanged();
  void recorded();

 private:
  QString language_ = QStringLiteral("en_US");
  QStringList opened_urls_;
  QStringList notifications_;
};

// Shows plain sources as they are; the kit's gallery has no icon cache, so game icons keep the
// default picture.
class TestAppIconsController : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  Q_INVOKABLE void load(const QString& source, QObject* icon) {
    // A null icon is ignored. The property is written by name, so the icon may be any item with a
    // `source`, whatever its C++ type.
    if (icon && !source.startsWith(QLatin1String("image://appicon/")))
      icon->setProperty("source", source);
  }
};

class TestTrackReasons : public QObject {
  Q_OBJECT

 public:
  // Q_ENUM lets QML read these as TrackReasons.TOPBAR_CLOSE_CLICKED. TestTrackManager::track()
  // takes a plain int, so that click is recorded as event 160.
  enum Event { TOPBAR_CLOSE_CLICKED = 160, TOPBAR_MINIMIZE_CLICKED = 162 };
  Q_ENUM(Event)
};

class TestTrackManager : public QObject {
  Q_OBJECT
  Q_PROPERTY(QVariantList events MEMBER events_ NOTIFY recorded)

 public:
  using QObject::QObject;
  Q_INVOKABLE void track(int event, const QVariantMap& properties = {}) {
    // One map per call, in call order: track(162) without properties is kept with event 162 and an
    // empty properties map.
    events_.append(
        QVariantMap{{QStringLiteral("event"), event}, {QStringLiteral("properties"), properties}});
    emit recorded();
  }
  Q_INVOKABLE void reset() {
    events_.clear();
    emit recorded();
  }

 signals:
  void recorded();

 private:
  QVariantList events_;
};

// State is set from outside: QML can write `optimizationRunning` and `available`, and no method
// here changes them. `available` has no change signal, so a binding on it does not follow a later
// write, while isAvailable() gives the current value.
class TestRamOptimizer : public QObject {
  Q_OBJECT
  Q_PROPERTY(bool optimizationRunning MEMBER running_ NOTIFY optimizationRunningChanged)
  Q_PROPERTY(bool available MEMBER available_)
  Q_PROPERTY(int manualRuns MEMBER manual_runs_)

 public:
  using QObject::QObject;
  Q_INVOKABLE bool isAvailable() const { return available_; }
  // Only counts the request and accepts it. It neither marks the optimizer as running nor reports
  // an end, so a case plays those steps itself.
  Q_INVOKABLE bool manualOptimizeRam() {
    ++manual_runs_;
    return true;
  }

 signals:
  void optimizationRunningChanged();
  void ramOptimizationDone(bool success, int mbSaved, bool manual, const QString& failure);

 private:
  bool running_ = false;
  bool available_ = true;
  int manual_runs_ = 0;
};

class TestGamePageController : public QObject {
  Q_OBJECT
  Q_PROPERTY(int appId MEMBER app_id_ NOTIFY appIdChanged)

 public:
  using QObject::QObject;

 signals:
  // Comes with the new id when a write through the property changes it; writing the id it already
  // has raises nothing.
  void appIdChanged(int value);

 private:
  int app_id_ = 0;
};

// An asynchronous controller whose setters the test can hold on the worker: with `holdWrites`
// set, every write waits until releaseWrites(). Its state is guarded, since the setters run on
// the worker while QML reads on the GUI thread. `rejected` never takes a value, like a write the
// controller refuses.
class TestController : public AsyncController {
  Q_OBJECT
  Q_PROPERTY(bool flag READ flag WRITE setFlag NOTIFY flagChanged)
  Q_PROPERTY(bool other READ other WRITE setOther NOTIFY otherChanged)
  Q_PROPERTY(QString choice READ choice WRITE setChoice NOTIFY choiceChanged)
  Q_PROPERTY(bool rejected READ rejected WRITE setRejected NOTIFY rejectedChanged)
  Q_PROPERTY(bool holdWrites READ holdWrites WRITE setHoldWrites)
  Q_PROPERTY(QStringList writeLog READ writeLog NOTIFY writeLogChanged)

 public:
  explicit TestController(QObject* parent = nullptr) : AsyncController(parent) {}
  // Writes must be released before the wait: one still held on the worker would not end, and the
  // wait would not either. Both happen here, while the mutex and the fields that a pending write
  // uses still exist.
  ~TestController() override {
    releaseWrites();
    waitForPendingWrites();
  }

  bool flag() const { return read(flag_); }
  void setFlag(bool value) { write("flag", flag_, value, &TestController::flagChanged); }
  bool other() const { return read(other_); }
  void setOther(bool value) { write("other", other_, value, &TestController::otherChanged); }
  QString choice() const { return read(choice_); }
  void setChoice(const QString& value) {
    write("choice", choice_, value, &TestController::choiceChanged);
  }
  bool rejected() const { return false; }
  // Waits like the other setters and leaves its entry in the log, but stores nothing and does not
  // emit rejectedChanged. After writing true, the log ends in "rejected=true" and the property
  // still reads false.
  void setRejected(bool value) {
    waitWhileHeld();
    log(value ? QStringLiteral("rejected=true") : QStringLiteral("rejected=false"));
  }

  bool holdWrites() const {
    QMutexLocker locker(&mutex_);
    return hold_;
  }
  void setHoldWrites(bool value) {
    QMutexLocker locker(&mutex_);
    hold_ = value;
    // Wakes every waiting write, and each checks `hold_` again under the mutex. Turning the hold
    // on needs no wake-up, since it concerns only writes that have yet to pass waitWhileHeld().
    if (!hold_) released_.wakeAll();
  }
  Q_INVOKABLE void releaseWrites() { setHoldWrites(false); }
  // Lets exactly one held write through.
  Q_INVOKABLE void releaseOne() {
    QMutexLocker locker(&mutex_);
    // A token stays until a held write spends it. Called while nothing waits, this lets the next
    // held write pass at once.
    ++tokens_;
    released_.wakeAll();
  }

  QStringList writeLog() const {
    QMutexLocker locker(&mutex_);
    return log_;
  }

 signals:
  void flagChanged();
  void otherChanged();
  void choiceChanged();
  void rejectedChanged();
  void writeLogChanged();

 private:
  // Returns a copy made under the lock; a reference would let the caller read the field while a
  // setter changes it.
  template <typename T>
  T read(const T& field) const {
    QMutexLocker locker(&mutex_);
    return field;
  }

  void waitWhileHeld() {
    // wait() gives the mutex up while it sleeps, so the GUI thread can still read values and
    // release the write. The condition is checked in a loop because wakeAll() wakes all waiters:
    // with two writes waiting and one token, the first takes it and the second sleeps again.
    QMutexLocker locker(&mutex_);
    while (hold_ && tokens_ == 0) released_.wait(&mutex_);
    // Only a write let through under the hold costs a token; when the hold has ended, unspent
    // tokens remain.
    if (hold_) --tokens_;
  }

  void log(const QString& entry) {
    {
      // The lock ends with this block, before the signal. A slot called directly that reads
      // `writeLog` would otherwise lock the same non-recursive mutex again and hang.
      QMutexLocker locker(&mutex_);
      log_.append(entry);
    }
    emit writeLogChanged();
  }

  // The order is wait, store, log, announce. While a write is held, the property reads its old
  // value and the log has no entry for it. Writing false to a `flag` that is false logs
  // "flag=false" without flagChanged, so the log counts writes and the signal counts changes.
  template <typename T>
  void write(const char* name, T& field, const T& value, void (TestController::*changed)()) {
    waitWhileHeld();
    bool differs = false;
    {
      QMutexLocker locker(&mutex_);
      differs = field != value;
      field = value;
    }
    log(QStringLiteral("%1=%2").arg(QLatin1String(name), QVariant::fromValue(value).toString()));
    // Emitted without the lock, as the handlers read the property back through read(). The signal
    // leaves on the thread that ran the setter.
    if (differs) emit(this->*changed)();
  }

  // Guards the hold, the tokens, the values and the log. Mutable, because the const getters lock
  // it too.
  mutable QMutex mutex_;
  QWaitCondition released_;
  bool hold_ = false;
  int tokens_ = 0;
  bool flag_ = false;
  bool other_ = false;
  QString choice_;
  QStringList log_;
};

// --- Harness services. ---

class TestSupport : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString artifactsDir READ artifactsDir CONSTANT)
  Q_PROPERTY(QString scratchDir READ scratchDir CONSTANT)
  Q_PROPERTY(QStringList externalUrls READ externalUrls NOTIFY externalUrlsChanged)

 public:
  // QDesktopServices calls the handler by its name, so "recordUrl" must match the slot below. The
  // handlers are set only once QML first uses the TestSupport singleton, which creates it.
  explicit TestSupport(QObject* parent = nullptr) : QObject(parent) {
    // Qt.openUrlExternally lands here instead of starting a browser.
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript", "data"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "recordUrl");
  }
  ~TestSupport() override {
    // The handlers are global to the process, so they are taken back here; this list of schemes
    // must match the constructor's.
    for (const char* scheme : {"http", "https", "file", "ftp", "mailto", "javascript", "data"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  QString artifactsDir() const {
    QString dir = qEnvironmentVariable("VQ_TEST_ARTIFACTS");
    // An unset and an empty variable are treated alike. With VQ_TEST_ARTIFACTS=/tmp/out the folder
    // is /tmp/out/kit, created when the property is read.
    if (dir.isEmpty()) dir = QDir::temp().filePath(QStringLiteral("vq-test-artifacts"));
    dir += QStringLiteral("/kit");
    QDir().mkpath(dir);
    return dir;
  }

  QString scratchDir() const { return scratch_.path(); }

  QStringList externalUrls() const { return external_urls_; }
  Q_INVOKABLE void clearExternalUrls() {
    external_urls_.clear();
    emit externalUrlsChanged();
  }

  Q_INVOKABLE QString clipboardText() const { return QGuiApplication::clipboard()->text(); }
  Q_INVOKABLE void setClipboardText(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
  }

  Q_INVOKABLE bool saveItemImage(QQuickItem* item, const QString& path) {
    return save_item_image(item, path);
  }

  // Saves what the window of `item` shows, popups of its overlay included.
  Q_INVOKABLE bool saveWindowImage(QQuickItem* item, const QString& path) {
    if (!item || !item->window()) return false;
    const QImage image = item->window()->grabWindow();
    // The suffix of `path` picks the image format; a failed grab gives a null image and answers
    // false.
    return !image.isNull() && image.save(path);
  }

  // Adds a sample at a given time (milliseconds since the epoch).
  Q_INVOKABLE void addSample(RTT_SamplesGenerator* generator, double timeMs, int value) {
    if (!generator) return;
    // QML passes the time as a double, whose fraction is dropped here. The value is narrowed to 16
    // bits, so it must lie within 0 to 65535.
    generator->samples.addSample(
        static_cast<std::uint16_t>(value),
        time_point(std::chrono::milliseconds(static_cast<qint64>(timeMs))));
  }

  // Adds `count` samples one second apart ending at `lastMs`, values from the formula.
  Q_INVOKABLE void addSeconds(RTT_SamplesGenerator* generator, double lastMs, int count, int base) {
    if (!generator) return;
    // Counts down so that the oldest sample is added first. With lastMs 10000, count 3 and base 40
    // it adds 42 at 8000, 41 at 9000 and 40 at 10000. A count of zero or less adds nothing.
    for (int i = count - 1; i >= 0; --i) {
      const qint64 t = static_cast<qint64>(lastMs) - qint64(i) * 1000;
      generator->samples.addSample(static_cast<std::uint16_t>(base + (i % 7)),
                                   time_point(std::chrono::milliseconds(t)));
    }
  }

  // Pins the controller's idea of "now" (used while it knows no sample).
  Q_INVOKABLE void pinChartClock(QObject* controller, double nowMs) {
    if (auto* chart = qobject_cast<RttChartController*>(controller)) {
      const qint64 ms = static_cast<qint64>(nowMs);
      // Captures the time by value, since the clock is called after this method has returned.
      // Objects of another type are left alone.
      chart->setClock([ms] { return QDateTime::fromMSecsSinceEpoch(ms); });
    }
  }

 signals:
  void externalUrlsChanged();

 public slots:
  void recordUrl(const QUrl& url) {
    external_urls_.append(url.toString());
    emit externalUrlsChanged();
  }

 private:
  // The folder and its contents are deleted with this object, so files to keep belong in
  // `artifactsDir`.
  QTemporaryDir scratch_;
  QStringList external_urls_;
};

// The factory runs once per QML engine, on first use, and the engine owns the object. A new engine
// therefore starts with empty records.
template <typename T>
void register_singleton(const char* uri, const char* name) {
  qmlRegisterSingletonType<T>(uri, 1, 0, name,
                              [](QQmlEngine*, QJSEngine*) -> QObject* { return new T; });
}

void registerKitTestTypes() {
  register_singleton<TestAppController>("velquor", "AppController");
  register_singleton<TestAppIconsController>("velquor", "AppIconsController");
  register_singleton<TestTrackManager>("velquor", "TrackManager");
  qmlRegisterUncreatableType<TestTrackReasons>("velquor", 1, 0, "TrackReasons",
                                               QStringLiteral("TrackReasons is not creatable"));
  register_singleton<TestRamOptimizer>("velquor", "RamOptimizer");
  register_singleton<TestGamePageController>("velquor", "GamePageController");
  // The singleton and the creatable KitTest type below share a class but no state: holding writes
  // on one instance does not hold them on another.
  register_singleton<TestController>("velquor", "ZodAvevaController");

  qmlRegisterType<RttChartController>("RttChartController", 1, 0, "RttChartController");
  // The program's own item, registered as the program registers it.
  qmlRegisterType<WindowCorners>("velquor", 1, 0, "WindowCorners");

  register_singleton<TestSupport>("KitTest", "TestSupport");
  qmlRegisterType<TestController>("KitTest", 1, 0, "TestController");
  qmlRegisterType<RTT_SamplesGenerator>("KitTest", 1, 0, "SamplesGenerator");
}

}  // namespace

// Runs while the application object is constructed, so the types are registered before an engine
// of that application loads QML.
Q_COREAPP_STARTUP_FUNCTION(registerKitTestTypes)

#include "kit_test_support.moc"
