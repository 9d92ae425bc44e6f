#include "client/platform/linux/qt_host_resolver.h"

#include <QHostInfo>

int QtHostResolver::lookup(const QString& name, QObject* context, Callback callback) {
  return QHostInfo::lookupHost(name, context,
                               [callback = std::move(callback)](const QHostInfo& info) {
                                 Answer answer;
                                 if (info.error() != QHostInfo::NoError) {
                                   answer.error = info.errorString();
                                 } else {
                                   answer.addresses = info.addresses();
                                 }
                                 callback(answer);
                               });
}

void QtHostResolver::abort(int id) { QHostInfo::abortHostLookup(id); }
