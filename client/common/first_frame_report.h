#pragma once

#include <pthread.h>
#include <time.h>

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QQuickWindow>

#include <chrono>
#include <cstdio>
#include <memory>

// Start-up measurement: when the environment variable VELQUOR_FIRST_FRAME_FILE names a file, the
// moment the window shows its first frame (steady-clock nanoseconds, the clock that a starting
// process's parent reads too) is written there once, as one line, followed by the processor time
// (nanoseconds) that the GUI thread and the thread that drew the frame have used up to it: the
// render thread under the threaded render loop, the GUI thread itself under the basic one. The
// start-up benchmark (bench/app/bench_startup.cpp) starts the program and a minimal Qt Quick
// program alike and compares the two; nothing else reads it. Header-only, so that the minimal
// program stays a program of Qt alone. Called on the GUI thread.
inline void report_first_frame_when_asked(QQuickWindow* window) {
  const QByteArray path = qgetenv("VELQUOR_FIRST_FRAME_FILE");
  if (!window || path.isEmpty()) return;
  clockid_t gui_clock{};
  if (pthread_getcpuclockid(pthread_self(), &gui_clock) != 0) return;
  auto reported = std::make_shared<bool>(false);
  QObject::connect(
      window, &QQuickWindow::frameSwapped, window,
      [path, reported, gui_clock] {
        if (*reported) return;
        *reported = true;
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const auto cpu_ns = [](clockid_t clock) -> qint64 {
          timespec spent{};
          if (clock_gettime(clock, &spent) != 0) return -1;
          return static_cast<qint64>(spent.tv_sec) * 1000000000 + spent.tv_nsec;
        };
        const qint64 render_ns = cpu_ns(CLOCK_THREAD_CPUTIME_ID);
        const qint64 gui_ns = cpu_ns(gui_clock);
        // Written beside it and renamed, so that a reader never sees half a line.
        const QByteArray part = path + ".part";
        QFile file(QString::fromLocal8Bit(part));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
        file.write(QByteArray::number(static_cast<qint64>(
                       std::chrono::duration_cast<std::chrono::nanoseconds>(now).count())) +
                   ' ' + QByteArray::number(gui_ns) + ' ' + QByteArray::number(render_ns) + '\n');
        file.close();
        std::rename(part.constData(), path.constData());
      },
      Qt::DirectConnection);
}
