#pragma once

// Checks that depend on file modes must run as a user the modes apply to. Root ignores them, and
// CI runs as root, so there such a check runs in a forked child that has dropped to "nobody".

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace velquor_test {

// A user account a test can run something as.
struct Account {
  uid_t uid = 0;
  gid_t gid = 0;
  bool operator==(const Account&) const = default;
};

inline Account this_account() { return {::geteuid(), ::getegid()}; }

// An account that file modes apply to: this one, or "nobody" when this is root.
inline Account unprivileged_account() {
  if (::geteuid() != 0) return this_account();
  const passwd* nobody = ::getpwnam("nobody");
  return nobody ? Account{nobody->pw_uid, nobody->pw_gid} : Account{65534, 65534};
}

// Drops this process to `account` for good. Only for a child about to do its part and exit.
inline bool become(const Account& account) {
  return ::setgroups(0, nullptr) == 0 && ::setgid(account.gid) == 0 && ::setuid(account.uid) == 0;
}

// Runs `body` as the unprivileged account and returns what it returned (0..125). As root it runs
// in a forked child; 126 means the child could not drop its privileges, -1 that it did not end
// normally. The child shares nothing back but that number, so gtest assertions belong outside.
inline int run_unprivileged(const std::function<int()>& body) {
  if (::geteuid() != 0) return body();
  const Account account = unprivileged_account();
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) ::_exit(become(account) ? body() : 126);
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace velquor_test
