#pragma once

#include <stdexcept>

// The program's start-up, event loop and shutdown. Returns the process exit status; fatal
// start-up errors leave as exceptions derived from std::exception.
int run_velquor(int argc, char** argv);

// A fatal start-up error whose text is already in the log.
class LoggedStartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
