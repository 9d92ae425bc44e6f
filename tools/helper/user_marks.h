#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>

namespace velquor_helper {

// The packet marks and the policy route's table number of one served user in one network
// namespace, which no other user's helper there has. A uid below 65536 has numbers of its own by
// its value (an earlier helper's leftovers of that user are found by them); any other takes one
// of 65536 slots of numbers apart from those, held under a lock on a file of the slot in the
// namespace's folder, which goes with the helper's process however it ends.
class UserMarks {
 public:
  static constexpr std::uint32_t kSlots = 0x10000;

  // Null with the reason in `error` and `code` EBUSY where no slot is free, or the system's error
  // where the folder cannot be used. `slots` bounds the slots tried (tests).
  static std::unique_ptr<UserMarks> take(uid_t uid, std::uint64_t netns, const std::string& folder,
                                         int& code, std::string& error,
                                         std::uint32_t slots = kSlots);
  ~UserMarks();
  UserMarks(const UserMarks&) = delete;
  UserMarks& operator=(const UserMarks&) = delete;

  // Set on the packets of diverted flows; also the policy route's table.
  std::uint32_t divert() const { return base_ | 0x10000u | slot_; }
  std::uint32_t reply() const { return base_ | 0x20000u | slot_; }
  std::uint32_t steer() const { return base_ | 0x30000u | slot_; }
  std::uint32_t table() const { return divert(); }
  // The slot's lock file; empty for a uid below 65536, which needs none.
  const std::string& lock_path() const { return path_; }

 private:
  UserMarks(std::uint32_t base, std::uint32_t slot) : base_(base), slot_(slot) {}
  std::uint32_t base_;
  std::uint32_t slot_;
  int fd_ = -1;
  std::string path_;
};

}  // namespace velquor_helper
