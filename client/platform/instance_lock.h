#pragma once

#include <string>

// Machine-wide (on this OS: per-user) named lock that tells the first instance of the program
// from later ones. The first instance holds it until release() or destruction.
class InstanceLock {
 public:
  virtual ~InstanceLock() = default;

  // Takes the lock named `name`. True when this process holds it: the first instance. A lock
  // that cannot be set up at all also counts as held, so a broken lock never keeps the program
  // from starting.
  virtual bool acquire(const std::string& name) = 0;
  virtual bool owned() const = 0;
  // True only while this process really holds the lock: not when a broken lock was counted as
  // held. Only then may it clear what a crashed holder left behind.
  virtual bool held() const = 0;
  // Harmless when nothing is held.
  virtual void release() = 0;
  // Why the last acquire() could not set the lock up at all (no private runtime folder, a lock
  // file that cannot be opened); empty when it could. Such a lock counts as held, but tells
  // nothing about another instance: start-up refuses to run over one settings file blind.
  virtual std::string setup_error() const { return {}; }

  // Where the activation server named `server_name` listens: a local socket beside the lock, in
  // the user's private runtime folder. Empty when there is no such folder.
  virtual std::string server_path(const std::string& server_name) const = 0;
};
