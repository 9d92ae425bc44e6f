#include "client/host/invoke_on_main_thread.h"

#include <QCoreApplication>
#include <QPointer>

void invoke_on_main_thread(QObject* context, std::function<void()> fn) {
  if (!context) return;
  QCoreApplication* application = QCoreApplication::instance();
  if (!application) return;
  // A queued call on the application object: posted events of one thread keep their order.
  QMetaObject::invokeMethod(
      application,
      [guard = QPointer<QObject>(context), fn = std::move(fn)] {
        if (guard) fn();
      },
      Qt::QueuedConnection);
}
