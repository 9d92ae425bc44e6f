#pragma once

#include <QObject>
#include <QString>

// Stand-in of the main QML controller until its own issue lands it: only the members the widget
// kit reaches. Replaced whole by the real controller.
class AppController : public QObject {
  Q_OBJECT
  Q_PROPERTY(QString applicationLanguage READ applicationLanguage WRITE setApplicationLanguage
                 NOTIFY applicationLanguageChanged)
  Q_PROPERTY(int applicationWindowSize READ applicationWindowSize WRITE setApplicationWindowSize
                 NOTIFY applicationWindowSizeChanged)

 public:
  explicit AppController(QObject* parent = nullptr);

  QString applicationLanguage() const { return language_; }
  void setApplicationLanguage(const QString& value);
  int applicationWindowSize() const { return window_size_; }
  void setApplicationWindowSize(int value);

  // Hands the address to the system's URL handler.
  Q_INVOKABLE void openUrl(const QString& url);
  // Logs the notification; the tray balloon comes with the real controller.
  Q_INVOKABLE void showNotification(const QString& title, const QString& msg);

 signals:
  void applicationLanguageChanged();
  void applicationWindowSizeChanged();

 private:
  QString language_ = QStringLiteral("en_US");
  int window_size_ = -1;
};
