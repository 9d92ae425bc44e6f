#include "client/platform/linux/qt_host_resolver.h"

#include <QHostInfo>

#include <utility>

namespace {

// Answers one lookup and deletes itself; deleted with the caller's context or by an abort.
class LookupReceiver : public QObject {
  Q_OBJECT

 public:
  LookupReceiver(QObject* context, HostResolver::Callback callback)
      : QObject(context), callback_(std::move(callback)) {}

 public slots:
  void answered(const QHostInfo& info) {
    HostResolver::Answer answer;
    if (info.error() != QHostInfo::NoError) {
      answer.error = info.errorString();
    } else {
      answer.addresses = info.addresses();
    }
    const HostResolver::Callback callback = std::move(callback_);
    deleteLater();
    callback(answer);
  }

 private:
  HostResolver::Callback callback_;
};

}  // namespace

QtHostResolver::~QtHostResolver() {
  for (auto it = receivers_.begin(); it != receivers_.end(); ++it) {
    QHostInfo::abortHostLookup(it.key());
    delete it.value().data();
  }
}

int QtHostResolver::lookup(const QString& name, QObject* context, Callback callback) {
  // Entries whose receiver has answered or gone with its context.
  for (auto it = receivers_.begin(); it != receivers_.end();) {
    it = it.value() ? std::next(it) : receivers_.erase(it);
  }
  auto* receiver = new LookupReceiver(context, std::move(callback));
  const int id = QHostInfo::lookupHost(name, receiver, SLOT(answered(QHostInfo)));
  receivers_.insert(id, receiver);
  return id;
}

void QtHostResolver::abort(int id) {
  QHostInfo::abortHostLookup(id);
  if (const QPointer<QObject> receiver = receivers_.take(id)) delete receiver.data();
}

#include "qt_host_resolver.moc"
