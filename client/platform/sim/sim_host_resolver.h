#pragma once

#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <set>
#include <utility>

#include "client/platform/host_resolver.h"

// Names answered from a table the test sets, without asking any resolver: an address written as
// a name answers itself, "localhost" the loopback addresses, every other name that the table
// lacks fails as an unknown host. Addresses get the names of a second table; one it lacks fails
// the same way. Every name and address asked is recorded.
class SimHostResolver : public HostResolver {
 public:
  static QString unknownHostError() { return QStringLiteral("Host not found"); }

  SimHostResolver() { table_.insert(QStringLiteral("localhost"), loopback()); }

  int lookup(const QString& name, QObject* context, Callback callback) override {
    return answerLater(name, context, answerFor(name), std::move(callback));
  }
  int lookupName(const QHostAddress& address, QObject* context, NameCallback callback) override {
    NameAnswer answer;
    if (const auto it = names_.find(address.toString()); it != names_.end()) {
      answer.name = *it;
    } else {
      answer.error = unknownHostError();
    }
    return answerLater(address.toString(), context, std::move(answer), std::move(callback));
  }
  void abort(int id) override { pending_.erase(id); }

  // The test's side: what a name resolves to (an empty list answers with no address), and
  // the names asked so far, in order.
  void setAddresses(const QString& name, QList<QHostAddress> addresses) {
    table_.insert(name.toLower(), std::move(addresses));
  }
  void remove(const QString& name) { table_.remove(name.toLower()); }
  // The name an address has (reverse lookups).
  void setName(const QHostAddress& address, const QString& name) {
    names_.insert(address.toString(), name);
  }
  const QStringList& asked() const { return asked_; }

  ~SimHostResolver() override { *alive_ = false; }

 private:
  // Notes what was asked and answers on the context's next turn of the event loop, unless the
  // lookup was aborted or the resolver is gone by then.
  template <typename AnswerType, typename CallbackType>
  int answerLater(const QString& asked, QObject* context, AnswerType answer, CallbackType callback) {
    asked_.append(asked);
    const int id = ++lastId_;
    pending_.insert(id);
    QTimer::singleShot(
        0, context,
        [this, alive = alive_, id, answer = std::move(answer), callback = std::move(callback)] {
          if (!*alive || pending_.erase(id) == 0) return;
          callback(answer);
        });
    return id;
  }

  static QList<QHostAddress> loopback() {
    return {QHostAddress(QHostAddress::LocalHost), QHostAddress(QHostAddress::LocalHostIPv6)};
  }
  Answer answerFor(const QString& name) const {
    Answer answer;
    const QHostAddress literal(name);
    if (!literal.isNull()) {
      answer.addresses = {literal};
    } else if (const auto it = table_.find(name.toLower()); it != table_.end()) {
      answer.addresses = *it;
    } else {
      answer.error = unknownHostError();
    }
    return answer;
  }

  QHash<QString, QList<QHostAddress>> table_;
  QHash<QString, QString> names_;
  QStringList asked_;
  std::set<int> pending_;
  int lastId_ = 0;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
