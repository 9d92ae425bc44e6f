#pragma once

#include "client/platform/host_resolver.h"

// The system's resolver through Qt's host lookups (the resolver library of this OS).
class QtHostResolver : public HostResolver {
 public:
  int lookup(const QString& name, QObject* context, Callback callback) override;
  void abort(int id) override;
};
