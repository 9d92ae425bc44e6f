#include "client/host/invoke_on_main_thread.h"

#include <QCoreApplication>
#include <QPointer>

void invoke_on_main_thread_while(std::function<bool()> alive, std::function<void()> fn) {
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  // A queued call on the application object: posted events of one thread keep their order.
  QMetaObject::invokeMethod(
      application,
      [alive = std::move(alive), fn = std::move(fn)] {
        if (alive()) fn();
      },
      Qt::QueuedConnection);
}

void invoke_on_main_thread(QObject* context, std::function<void()> fn) {
  if (!context) return;
  invoke_on_main_thread_while([guard = QPointer<QObject>(context)] { return !guard.isNull(); },
                              std::move(fn));
}
