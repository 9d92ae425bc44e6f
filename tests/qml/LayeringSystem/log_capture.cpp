/*
 * Records the process's Qt messages in one list for QML tests to search, and passes each on to the
 * handler it displaced. Recording begins with the first clear(), which installs the handler. A
 * mutex guards the list and the saved handler, since messages may come from any thread.
 */
#include "log_capture.h"

#include <cstdio>

#include <QtQml/qqml.h>
#include <QCoreApplication>
#include <QDir>
#include <QJSEngine>
#include <QMutexLocker>
#include <QQmlEngine>

LogCapture* LogCapture::instance() {
  static LogCapture capture;
  return &capture;
}

void LogCapture::clear() {
  QtMessageHandler previous = qInstallMessageHandler(&LogCapture::handle);
  QMutexLocker lock(&m_mutex);
  // On a repeated clear() the handler returned is our own; saving it would make handle() call
  // itself without end.
  if (previous != &LogCapture::handle) m_previous = previous;
  m_lines.clear();
}

QStringList LogCapture::lines() const {
  QMutexLocker lock(&m_mutex);
  return m_lines;
}

int LogCapture::count(const QString& text) const {
  QMutexLocker lock(&m_mutex);
  int n = 0;
  for (const QString& line : m_lines) {
    if (line.contains(text)) ++n;
  }
  return n;
}

QString LogCapture::artifactPath(const QString& fileName) const {
  const QString dir = qEnvironmentVariable("VQ_TEST_ARTIFACTS");
  if (dir.isEmpty() || !QDir().mkpath(dir)) return QString();
  return QDir(dir).filePath(fileName);
}

void LogCapture::handle(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  LogCapture* self = instance();
  QtMessageHandler previous;
  {
    // The lock ends before the message is passed on, so a slow handler doesn't block other threads
    // that log or read.
    QMutexLocker lock(&self->m_mutex);
    self->m_lines.append(message);
    previous = self->m_previous;
  }
  if (previous) {
    previous(type, context, message);
  } else {
    fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
  }
}

static void registerLogCapture() {
  qmlRegisterSingletonType<LogCapture>(
      "VelquorTest", 1, 0, "LogCapture", [](QQmlEngine*, QJSEngine*) -> QObject* {
        LogCapture* capture = LogCapture::instance();
        // The object is a function-local static, so the engine must not delete it.
        QJSEngine::setObjectOwnership(capture, QJSEngine::CppOwnership);
        return capture;
      });
}
Q_COREAPP_STARTUP_FUNCTION(registerLogCapture)
