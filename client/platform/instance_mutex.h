#pragma once

#include <string>

// Machine-wide (on this OS: per-user) named lock that tells the first instance of the program
// from later ones. The first instance holds it until release() or destruction.
class InstanceMutex {
 public:
  // Takes the lock named `name`. owned() is true when this process holds it: the first
  // instance. A lock that cannot be set up at all also counts as owned, so a broken lock never
  // keeps the program from starting.
  explicit InstanceMutex(const std::string& name);
  ~InstanceMutex();

  InstanceMutex(const InstanceMutex&) = delete;
  InstanceMutex& operator=(const InstanceMutex&) = delete;

  bool owned() const { return owned_; }
  void release();

  // Where the lock of `name` lives: a file in the user's runtime folder.
  static std::string lockFilePath(const std::string& name);

 private:
  int handle_ = -1;
  bool owned_ = false;
};
