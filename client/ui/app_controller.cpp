/*
 * Holds two values for QML, signalling only when one really changes, and hands addresses to the
 * desktop and notifications to the log.
 */
#include "client/ui/app_controller.h"

#include <QDesktopServices>
#include <QLoggingCategory>
#include <QUrl>

namespace {
Q_LOGGING_CATEGORY(lcAppController, "velquor.appcontroller")
}  // namespace

AppController::AppController(QObject* parent) : QObject(parent) {}

void AppController::setApplicationLanguage(const QString& value) {
  if (language_ == value) return;
  language_ = value;
  emit applicationLanguageChanged();
}

void AppController::setApplicationWindowSize(int value) {
  if (window_size_ == value) return;
  window_size_ = value;
  emit applicationWindowSizeChanged();
}

void AppController::openUrl(const QString& url) {
  // StrictMode turns a malformed address, say with a stray percent sign, into an invalid QUrl
  // instead of repairing it.
  QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void AppController::showNotification(const QString& title, const QString& msg) {
  qCInfo(lcAppController).noquote() << "Notification:" << title << "-" << msg;
}
