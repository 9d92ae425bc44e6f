#pragma once

#include <QMutex>
#include <QObject>
#include <QStringList>

// Test helpers for the QML suites. Records every message of the process (debug lines included) so
// QML tests can assert on log lines; each message is passed on to the handler that was installed
// before.
class LogCapture : public QObject {
  Q_OBJECT

 public:
  static LogCapture* instance();

  // Forgets recorded lines and makes sure the capture sits in front of the current handler.
  Q_INVOKABLE void clear();
  Q_INVOKABLE QStringList lines() const;
  // Number of recorded lines that contain the text.
  Q_INVOKABLE int count(const QString& text) const;
  // Where a test may save a picture: a path in $VQ_TEST_ARTIFACTS, or empty when it is unset.
  Q_INVOKABLE QString artifactPath(const QString& fileName) const;

 private:
  LogCapture() = default;
  static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message);

  mutable QMutex m_mutex;
  QStringList m_lines;
  QtMessageHandler m_previous = nullptr;
};
