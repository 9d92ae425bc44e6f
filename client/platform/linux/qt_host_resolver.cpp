/*
 * Looks up host names and addresses through Qt and hands each answer to the caller's callback.
 * Both lookups go through start(), which makes a receiver for the answer and files it under Qt's
 * lookup id, the id that abort() takes. A receiver goes away after its answer, with its context or
 * by an abort, and its entry in the table then holds a null pointer.
 */
#include "client/platform/linux/qt_host_resolver.h"

#include <QHostInfo>

#include <utility>

namespace {

// Answers one lookup and deletes itself; deleted with the caller's context or by an abort.
class LookupReceiver : public QObject {
  Q_OBJECT

 public:
  LookupReceiver(QObject* context, std::function<void(const QHostInfo&)> callback)
      : QObject(context), callback_(std::move(callback)) {}

 public slots:
  void answered(const QHostInfo& info) {
    // Moved to a local first, so that the function outlives this receiver if the callback deletes
    // it, for example through abort() with this lookup's id.
    const auto callback = std::move(callback_);
    deleteLater();
    callback(info);
  }

 private:
  std::function<void(const QHostInfo&)> callback_;
};

}  // namespace

QtHostResolver::~QtHostResolver() {
  for (auto it = receivers_.begin(); it != receivers_.end(); ++it) {
    // Aborts the lookup before its receiver is deleted; no callback runs after the resolver is
    // gone.
    QHostInfo::abortHostLookup(it.key());
    delete it.value().data();
  }
}

int QtHostResolver::lookup(const QString& name, QObject* context, Callback callback) {
  return start(name, context, [callback = std::move(callback)](const QHostInfo& info) {
    Answer answer;
    if (info.error() != QHostInfo::NoError) {
      answer.error = info.errorString();
    } else {
      answer.addresses = info.addresses();
    }
    callback(answer);
  });
}

// Qt looks up the name of an address when the text it is given is an address.
int QtHostResolver::lookupName(const QHostAddress& address, QObject* context,
                               NameCallback callback) {
  return start(address.toString(), context,
               [callback = std::move(callback)](const QHostInfo& info) {
                 NameAnswer answer;
                 if (info.error() != QHostInfo::NoError) {
                   answer.error = info.errorString();
                 } else {
                   answer.name = info.hostName();
                 }
                 callback(answer);
               });
}

int QtHostResolver::start(const QString& text, QObject* context,
                          std::function<void(const QHostInfo&)> answer) {
  // Entries whose receiver has answered or gone with its context.
  for (auto it = receivers_.begin(); it != receivers_.end();) {
    // Finished lookups do not remove their own entries, so each new one sweeps them out; otherwise
    // the table would grow with every lookup.
    it = it.value() ? std::next(it) : receivers_.erase(it);
  }
  auto* receiver = new LookupReceiver(context, std::move(answer));
  const int id = QHostInfo::lookupHost(text, receiver, SLOT(answered(QHostInfo)));
  receivers_.insert(id, receiver);
  return id;
}

void QtHostResolver::abort(int id) {
  QHostInfo::abortHostLookup(id);
  if (const QPointer<QObject> receiver = receivers_.take(id)) delete receiver.data();
}

#include "qt_host_resolver.moc"
