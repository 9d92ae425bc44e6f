#pragma once

#include <string>

// The values of the command-line options that reach the routing library; each empty when its
// option was not given.
struct LibraryCommandLine {
  // "ws": the web-service address, "host" or "host:port".
  std::string ws{};
  // "bs-to-use": the only bridges to use, "ID_1[,ID_2[,...]]".
  std::string bs_to_use{};
  // "use-server-git-branch", "add-server-git-branch": server branches, "a,b".
  std::string use_server_git_branch{};
  std::string add_server_git_branch{};
};
