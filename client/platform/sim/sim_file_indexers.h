#pragma once

#include <QString>

#include <mutex>

#include "client/platform/file_indexers.h"
#include "client/platform/sim/sim_answers.h"

// The session's file indexer in memory: installed and indexing until stopped; a test makes it
// absent or refuse its stop and restore. Each call waits for the session's service in its turn,
// as the desktop's indexers answer over the bus.
class SimFileIndexers : public FileIndexers, public SimAnsweredLater {
 public:
  static constexpr char kUndo[] = "sim-indexer";

  State state() override {
    wait_for_turn("SimFileIndexers::state", Guard::check_here);
    std::lock_guard lock(mutex);
    if (!installed) return State::not_installed;
    return running ? State::running : State::stopped;
  }
  bool stop(QString* undo, QString* error) override {
    return stop_keeping([](const QString&) {}, undo, error);
  }
  bool stop_keeping(const std::function<void(const QString& undo)>& keep, QString* undo,
                    QString* error) override {
    {
      std::lock_guard lock(mutex);
      if (!installed || !running) {
        undo->clear();
        return true;
      }
    }
    // Kept before the change: a crash in between leaves the record.
    keep(QString::fromLatin1(kUndo));
    wait_for_turn("SimFileIndexers::stop", Guard::check_here);
    std::lock_guard lock(mutex);
    if (!stop_refusal.isEmpty()) {
      *error = stop_refusal;
      undo->clear();
      keep({});
      return false;
    }
    running = false;
    ++stops;
    *undo = QString::fromLatin1(kUndo);
    return true;
  }
  bool restore(const QString& undo, QString* error) override {
    wait_for_turn("SimFileIndexers::restore", Guard::check_here);
    std::lock_guard lock(mutex);
    if (undo != QLatin1String(kUndo)) return true;
    if (!restore_refusal.isEmpty()) {
      *error = restore_refusal;
      return false;
    }
    running = true;
    ++restores;
    return true;
  }

  std::mutex mutex;
  bool installed = true;
  bool running = true;
  QString stop_refusal;
  QString restore_refusal;
  int stops = 0;
  int restores = 0;
};
