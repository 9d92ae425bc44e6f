/*
 * Schedules its own deletion on dismissal; slots connected later still run.
 */
#include "client/ui/dialog_callback.h"

DialogCallback::DialogCallback(QObject* parent) : QObject(parent) {
  connect(this, &DialogCallback::dismissed, this, &QObject::deleteLater, Qt::DirectConnection);
}
