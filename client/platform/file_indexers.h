#pragma once

#include <QString>

#include <functional>

// The desktop's file indexers of the user's session: what indexes the user's files in the
// background and keeps its index for the desktop's file search. Every call may wait for the
// session's services or tools: a worker's, never the window's thread.
class FileIndexers {
 public:
  enum class State {
    // None of the indexers this system knows is installed.
    not_installed,
    // Installed, but none of them is indexing (switched off, or not started).
    stopped,
    running,
  };

  virtual ~FileIndexers() = default;

  virtual State state() = 0;
  // Stops every indexer that may run and keeps it from starting again. `undo` receives what was
  // changed, for restore(), also when a later step failed; empty when nothing was. False with
  // the reason in `error` when a step failed.
  virtual bool stop(QString* undo, QString* error) = 0;
  // stop(), handing `keep` the undo as it will stand once each change is made, before that change
  // is made (and again without it where the change failed): kept at once, it leaves a record of
  // every change that may have been made, whenever the program ends. `undo` is the last one handed.
  virtual bool stop_keeping(const std::function<void(const QString& undo)>& keep, QString* undo,
                            QString* error) {
    const bool done = stop(undo, error);
    if (!undo->isEmpty()) keep(*undo);
    return done;
  }
  // Gives back what stop() changed, as `undo` tells it, and nothing else: an indexer that was
  // off before stays off. False with the reason in `error` when a step failed.
  virtual bool restore(const QString& undo, QString* error) = 0;
};
