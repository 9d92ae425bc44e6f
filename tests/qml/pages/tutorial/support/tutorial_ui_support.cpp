// What the tutorial suite needs beyond the shell's helpers: the addresses the program hands to the
// desktop's browser, recorded instead of opened, and the testbed's control resources (the survey
// list, the provider contract).
#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include "client/app/client_core.h"
#include "client/app/velquor_app.h"
#include "client/http/track_manager.h"
#include "client/remote/remote_surveys.h"
#include "tests/libvelquor/webservice/testbed_process.h"
#include "tests/qml/support/program_under_test.h"
#include "tests/qml/support/ui_test_support.h"

namespace {

class TutorialTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

 public:
  explicit TutorialTest(QObject* parent = nullptr) : QObject(parent) {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "record");
    TrackManager::setObserver([this](TrackReasons::Event event, const QVariantMap& properties) {
      events_.append(QVariantMap{{QStringLiteral("event"), static_cast<int>(event)},
                                 {QStringLiteral("properties"), properties}});
    });
  }
  ~TutorialTest() override {
    TrackManager::setObserver({});
    for (const char* scheme : {"http", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  QStringList openedUrls() const { return opened_; }

  // POST of `json` to one of the testbed's control resources; the HTTP status, 0 without one.
  Q_INVOKABLE int testbedPost(const QString& path, const QString& json) const {
    ProgramUnderTest* program = program_under_test();
    if (!program) return 0;
    return program->testbed().request("POST", path.toStdString(), json.toStdString()).status;
  }

  // Asks the signed-in session's survey client for the list again (it fetches once per session
  // and then on its long timer).
  Q_INVOKABLE bool refetchSurveys() const {
    ProgramUnderTest* program = program_under_test();
    ClientCore* core = program ? program->app().core() : nullptr;
    RemoteSurveys* surveys = core ? core->remoteSurveys() : nullptr;
    if (!surveys) return false;
    surveys->fetch();
    return true;
  }
  Q_INVOKABLE void clear() {
    opened_.clear();
    events_.clear();
    emit openedUrlsChanged();
  }
  // The usage events reported since the last clear() of one kind (a TrackReasons member):
  // their properties, oldest first.
  Q_INVOKABLE QVariantList trackedEvents(int event) const {
    QVariantList found;
    for (const QVariant& entry : events_) {
      const QVariantMap map = entry.toMap();
      if (map.value(QStringLiteral("event")).toInt() == event)
        found.append(map.value(QStringLiteral("properties")));
    }
    return found;
  }

 public slots:
  void record(const QUrl& url) {
    opened_.append(url.toString());
    emit openedUrlsChanged();
  }

 signals:
  void openedUrlsChanged();

 private:
  QStringList opened_;
  QVariantList events_;
};

void registerTutorialTestTypes() {
  qmlRegisterSingletonType<TutorialTest>(
      "TutorialTest", 1, 0, "TutorialTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new TutorialTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerTutorialTestTypes)

#include "tutorial_ui_support.moc"
