#pragma once

#include <sys/types.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace velquor_helper {

// Gives a socket the steering mark as the kernel makes it, when the process making it is one
// of the served user's, in the helper's network namespace, and runs an executable of the
// program's routed games (the name of the making thread, as the kernel keeps it: at most 15
// bytes, compared without case). A game's sockets are then steered from their first packet,
// before the program has found and moved the process. A program of the kernel's socket
// filter language on the creation of sockets, attached to the top of the v2 control-group tree
// through a link, which goes with this object (or with the helper, however it ends).
class BirthMarks {
 public:
  // Null with `error` where the kernel cannot take the program (no BPF, no rights, an old kernel).
  static std::unique_ptr<BirthMarks> attach(const std::string& cgroup_folder, uid_t uid,
                                            std::uint32_t mark, std::string& error);
  ~BirthMarks();
  BirthMarks(const BirthMarks&) = delete;
  BirthMarks& operator=(const BirthMarks&) = delete;

  // The executable names whose sockets are marked from now on (the earlier ones go).
  bool set_names(const std::vector<std::string>& names, std::string& error);

  // The key a name has: lower case, cut to what the kernel keeps of a thread's name.
  static std::string key_of(const std::string& name);

  static constexpr std::size_t kMaxNames = 256;

 private:
  BirthMarks() = default;
  int map_ = -1;
  int program_ = -1;
  int link_ = -1;
  std::vector<std::string> keys_;
};

}  // namespace velquor_helper
