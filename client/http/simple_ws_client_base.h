#pragma once

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>
#include <string>
#include <utility>

class HttpContext;
class WsNetworkAccessManager;

// Base of the clients that fetch one document from the web API: one access manager per fetch,
// a request tracker on every attempt, and exactly one of requestFinished()/errorOccurred() per
// fetch that was not dropped by refetch().
class SimpleWsClientBase : public QObject {
  Q_OBJECT

 public:
  using Request = std::pair<QNetworkRequest, QString>;

  SimpleWsClientBase(HttpContext& context, QObject* parent = nullptr);
  ~SimpleWsClientBase() override;

  // Starts a fetch unless one is running.
  void fetch();
  // Drops the running fetch and starts a new one on the next turn of the event loop, when the
  // client allows it.
  virtual void refetch();

  bool fetching() const { return fetching_; }
  bool fetchDone() const { return fetchDone_; }

 signals:
  void requestFinished();
  void errorOccurred();

 protected:
  // Takes the finished reply over; true when its content was accepted. Must not delete it.
  virtual bool handleReply(QNetworkReply* reply) = 0;
  // The request and its path; nothing when it cannot be built (nobody signed in, for instance).
  virtual std::optional<Request> getRequest() = 0;
  // Log prefix, name of the access manager and label of the request trackers.
  virtual std::string name() const = 0;
  virtual bool allowsRefetch() const { return false; }

  HttpContext& context() const { return context_; }

 private slots:
  void onRequestFinished(QNetworkReply* reply);

 private:
  void finishFetch(bool ok);

  HttpContext& context_;
  bool fetching_ = false;
  bool fetchDone_ = false;
  QPointer<WsNetworkAccessManager> manager_;
  // Counts fetches, so that a queued report of a dropped fetch is recognised.
  quint64 generation_ = 0;
};
