#include "client/ui/async_property_controller.h"

#include "client/common/job_waits.h"

#include <QThreadPool>

#include <QtConcurrent/QtConcurrentRun>
#include <optional>
#include <utility>

namespace {

constexpr char kHandlerName[] = "AsyncChangeHandler";

// The control's descendant named "AsyncChangeHandler": among its QML children first, then
// through its visual children (a style may reparent items into its content).
QQuickItem* findHandler(QQuickItem* item) {
  if (auto* found = item->findChild<QQuickItem*>(QLatin1String(kHandlerName))) return found;
  const QList<QQuickItem*> children = item->childItems();
  for (QQuickItem* child : children) {
    if (child->objectName() == QLatin1String(kHandlerName)) return child;
    if (QQuickItem* found = findHandler(child)) return found;
  }
  return nullptr;
}

}  // namespace

AsyncController::AsyncController(QObject* parent) : QObject(parent) {}

AsyncController::~AsyncController() { waitForPendingWrites(); }

void AsyncController::asyncSetProperty(const QString& property, const QVariant& value,
                                       QQuickItem* item) {
  if (shutting_down_) return;
  const QByteArray name = property.toUtf8();
  QList<Write>& queue = queues_[name];
  // A request still waiting behind the running write is overtaken: only the newest one is
  // written, its predecessor ends as if it had run. This keeps the last request winning and
  // stops a control that writes back what it is shown from chasing stale values.
  std::optional<Write> overtaken;
  if (queue.size() > 1) overtaken = queue.takeLast();
  queue.append(Write{value, QPointer<QQuickItem>(item), item != nullptr});
  ++pending_;
  if (queue.size() == 1) startFront(name);
  if (overtaken) endWrite(*overtaken);
  emit pendingWritesChanged();
}

void AsyncController::startFront(const QByteArray& property) {
  const Write& write = queues_[property].front();
  auto* watcher = new QFutureWatcher<void>();
  connect(watcher, &QFutureWatcher<void>::finished, this, [this, watcher, property] {
    running_.removeOne(watcher);
    watcher->deleteLater();
    onWriteEnded(property);
  });
  // The property system converts the value as usual; a failed write changes nothing and is not
  // reported here: derived controllers report their own failures.
  QFuture<void> future = QtConcurrent::run(
      QThreadPool::globalInstance(),
      [this, property, value = write.value] { setProperty(property.constData(), value); });
  running_.append(watcher);
  watcher->setFuture(future);
}

void AsyncController::onWriteEnded(const QByteArray& property) {
  auto it = queues_.find(property);
  if (it == queues_.end() || it->second.isEmpty()) return;
  const Write ended = it->second.takeFirst();
  if (!it->second.isEmpty())
    startFront(property);
  else
    queues_.erase(it);
  endWrite(ended);
  emit pendingWritesChanged();
  emit propertyWritten(QString::fromUtf8(property));
}

void AsyncController::endWrite(const Write& write) {
  --pending_;
  if (QQuickItem* item = write.item.data(); item && !hasWritesFor(item)) restoreControl(item);
}

bool AsyncController::hasWritesFor(const QQuickItem* item) const {
  for (const auto& [name, queue] : queues_) {
    for (const Write& write : queue) {
      if (write.has_item && write.item.data() == item) return true;
    }
  }
  return false;
}

void AsyncController::restoreControl(QQuickItem* item) {
  item->setEnabled(true);
  QQuickItem* handler = findHandler(item);
  if (!handler) return;
  if (handler->metaObject()->indexOfProperty("writePending") >= 0)
    handler->setProperty("writePending", false);
  if (QObject* indicator = handler->property("loadIndicator").value<QObject*>())
    indicator->setProperty("visible", false);
}

void AsyncController::waitForPendingWrites() {
  shutting_down_ = true;
  // Only the first write of each property runs; queued ones never start now.
  for (QFutureWatcher<void>* watcher : std::as_const(running_)) {
    try {
      wait_for_job(watcher->future());
    } catch (...) {
      // A setter that threw: nothing is waiting for its result any more.
    }
    delete watcher;
  }
  running_.clear();
}
