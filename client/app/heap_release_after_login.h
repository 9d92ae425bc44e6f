#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class ProcessMemory;

// Gives the heap's free memory back to the system once after each login, when the session's
// start-up work has settled: the login, the apps list and the first page's pictures take far more
// than they keep, and the allocator would otherwise hold those freed pages resident for the rest
// of the run. Once a login, not at every page change: a release walks every arena and takes a few
// milliseconds of this thread. GUI thread.
class HeapReleaseAfterLogin : public QObject {
  Q_OBJECT

 public:
  // `settle` is the wait after the apps list came (or failed to come) before the release.
  HeapReleaseAfterLogin(ProcessMemory& memory, std::chrono::milliseconds settle,
                        QObject* parent = nullptr);

 public slots:
  // A session signed in.
  void loggedIn();
  // The session's apps list loaded or failed to load: its start-up work is over.
  void appsSettled();
  // The session ended; a release still waiting for it is dropped.
  void loggedOut();

 private:
  void release();

  ProcessMemory& memory_;
  QTimer timer_;
  // A login whose release has not yet been started.
  bool awaiting_ = false;
};
