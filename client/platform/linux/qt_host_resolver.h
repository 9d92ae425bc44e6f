#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

#include "client/platform/host_resolver.h"

class QHostInfo;

// The system's resolver through Qt's host lookups (the resolver library of this OS). Each
// lookup answers a slot of a small receiver of its own (a child of the caller's context): the
// form of lookup that allocates nothing inside Qt, so an aborted one leaves nothing behind.
class QtHostResolver : public HostResolver {
 public:
  ~QtHostResolver() override;
  int lookup(const QString& name, QObject* context, Callback callback) override;
  int lookupName(const QHostAddress& address, QObject* context, NameCallback callback) override;
  void abort(int id) override;

 private:
  int start(const QString& text, QObject* context, std::function<void(const QHostInfo&)> answer);

  QHash<int, QPointer<QObject>> receivers_;
};
