#pragma once

// The waits of the platform's facilities for the user or for another process (a password question,
// the privileged helper's answers, a system service's answers on the message bus), which the
// program's end calls off so that nothing it waits for as it ends (a job the user interface's
// destruction waits for) is held by them.
class ProgramEndWaits {
 public:
  virtual ~ProgramEndWaits() = default;

  // Every such wait ends at once, and so does each one begun later. Any thread; never waits.
  virtual void call_off() = 0;
};
