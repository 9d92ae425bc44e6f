#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class QTcpServer;

// The local page of the captcha step: a small HTTP/1.1 server on the loopback address that
// serves the captcha page and its logo, and takes the solved captcha's token from the page's
// callback. Each start makes a fresh state value that the page sends back with its callback;
// callbacks without it (another page, another start) are refused. GUI thread.
class RecaptchaFlow : public QObject {
  Q_OBJECT

 public:
  explicit RecaptchaFlow(QObject* parent = nullptr);

  // The captcha provider's site key put into the page (as data, never as code).
  void setSiteKey(const QString& key) { siteKey_ = key; }

  // (Re)starts the server on a free loopback port: `urlReady` comes before it returns true;
  // `errorOccurred` when it cannot listen.
  bool start();
  void stop();
  bool isListening() const;
  quint16 port() const;
  // The state value the page of the current start sends back.
  const QByteArray& state() const { return state_; }

  // `text` fit to stand inside an HTML attribute value.
  static QByteArray escapeAttribute(const QString& text);
  // The captcha provider's hosts, which the page's widget loads from: the only hosts beyond
  // loopback that the program's web views may reach.
  static QStringList providerHosts();

 signals:
  void urlReady(QString url);
  void finished(QString token);
  void errorOccurred(QString error);

 private:
  void handleNewConnection();
  void handleRequest();

  QPointer<QTcpServer> server_;
  QString siteKey_;
  QByteArray state_;
  bool callbackServed_ = false;
};
