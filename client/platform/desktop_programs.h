#pragma once

#include <QString>

#include <vector>

// The programs the desktop offers to start (its application entries), where the system keeps no
// central list of installed programs: each one's name and the executable it starts.
class DesktopPrograms {
 public:
  struct Program {
    QString name;
    // An absolute path.
    QString executable;
  };

  virtual ~DesktopPrograms() = default;
  // In the desktop's order; callable from any thread.
  virtual std::vector<Program> programs() = 0;
};
