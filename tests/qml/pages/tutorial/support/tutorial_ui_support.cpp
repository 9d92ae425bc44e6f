// What the tutorial suite needs beyond the shell's helpers: the addresses the program hands to the
// desktop's browser, recorded instead of opened.
#include <QtQml/qqml.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

namespace {

class TutorialTest : public QObject {
  Q_OBJECT
  Q_PROPERTY(QStringList openedUrls READ openedUrls NOTIFY openedUrlsChanged)

 public:
  explicit TutorialTest(QObject* parent = nullptr) : QObject(parent) {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "record");
  }
  ~TutorialTest() override {
    for (const char* scheme : {"http", "https"})
      QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
  }

  QStringList openedUrls() const { return opened_; }
  Q_INVOKABLE void clear() {
    opened_.clear();
    emit openedUrlsChanged();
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
};

void registerTutorialTestTypes() {
  qmlRegisterSingletonType<TutorialTest>(
      "TutorialTest", 1, 0, "TutorialTest",
      [](QQmlEngine*, QJSEngine*) -> QObject* { return new TutorialTest; });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(registerTutorialTestTypes)

#include "tutorial_ui_support.moc"
