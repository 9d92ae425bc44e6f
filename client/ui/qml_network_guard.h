#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlNetworkAccessManagerFactory>

// The QML engine's network access: every request QML code would send is refused locally.
// The user interface reaches the network only through the program's controllers.
class QmlNetworkGuard : public QQmlNetworkAccessManagerFactory {
 public:
  static constexpr char kLogPrefix[] = "[QML] Direct network request blocked: ";
  static constexpr char kErrorText[] = "Direct QML network requests are not allowed";

  class GuardedNam : public QNetworkAccessManager {
   public:
    using QNetworkAccessManager::QNetworkAccessManager;

   protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
  };

  // Failed from the start; reports completion on the next turn of its thread's event loop.
  class ErrorReply : public QNetworkReply {
   public:
    ErrorReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request,
               QObject* parent);
    ~ErrorReply() override;

    void abort() override;

   protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;
  };

  ~QmlNetworkGuard() override;
  QNetworkAccessManager* create(QObject* parent) override;
};
