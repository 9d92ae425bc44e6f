#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QQuickWindow>

#include <chrono>
#include <memory>

// Start-up measurement: when the environment variable VELQUOR_FIRST_FRAME_FILE names a file, the
// moment the window shows its first frame (steady-clock nanoseconds, the clock that a starting
// process's parent reads too) is written there once, as one line. The start-up benchmark
// (bench/app/bench_startup.cpp) starts the program and a minimal Qt Quick program alike and
// compares the two; nothing else reads it. Header-only, so that the minimal program stays a
// program of Qt alone.
inline void report_first_frame_when_asked(QQuickWindow* window) {
  const QByteArray path = qgetenv("VELQUOR_FIRST_FRAME_FILE");
  if (!window || path.isEmpty()) return;
  auto reported = std::make_shared<bool>(false);
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [path, reported] {
        if (*reported) return;
        *reported = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        QFile file(QString::fromLocal8Bit(path));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
          file.write(QByteArray::number(static_cast<qint64>(
                         std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())) +
                     '\n');
        }
      },
      Qt::DirectConnection);
}
