// The system's resolver behind the tracker, once for real: in a network namespace of its own,
// through `ip netns exec`, whose resolv.conf names a loopback DNS peer with a 1 s time-out.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/support/netns_gtest.h"

namespace {

int run(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

class NamedNamespace {
 public:
  NamedNamespace() : name_("vqdns" + std::to_string(getpid())) {
    folder_ = std::filesystem::path("/etc/netns") / name_;
    if (run("ip netns add " + name_) != 0) {
      reason_ = "cannot create a network namespace (needs root and the ip tool)";
      return;
    }
    created_ = true;
    run("ip -n " + name_ + " link set lo up");
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    std::ofstream conf(folder_ / "resolv.conf");
    conf << "nameserver 127.0.0.1\noptions timeout:1 attempts:1\n";
    if (!conf) reason_ = "cannot write " + (folder_ / "resolv.conf").string();
  }
  ~NamedNamespace() {
    if (created_) run("ip netns del " + name_);
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }

  const std::string& name() const { return name_; }
  const std::string& unavailable_reason() const { return reason_; }

 private:
  std::string name_;
  std::filesystem::path folder_;
  bool created_ = false;
  std::string reason_;
};

TEST(SystemResolver, ResolvesThroughTheConfiguredServer) {
  VQ_NEED_NETWORK_NAMESPACES();
  NamedNamespace ns;
  ASSERT_TRUE(ns.unavailable_reason().empty()) << ns.unavailable_reason();

  const std::string command = "ip netns exec " + ns.name() +
                              " " VQ_DNS_RESOLVER_PROBE
                              " game.test noaddress.test missing.test silent.test 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::map<std::string, std::pair<std::string, long>> results;
  std::string output;
  char line[512];
  while (std::fgets(line, sizeof line, pipe)) {
    output += line;
    std::istringstream words(line);
    std::string name, address;
    long ms = 0;
    if (words >> name >> address >> ms) results[name] = {address, ms};
  }
  ASSERT_EQ(pclose(pipe), 0) << output;

  EXPECT_EQ(results["game.test"].first, "192.0.2.77") << output;
  EXPECT_EQ(results["noaddress.test"].first, "none") << output;
  EXPECT_EQ(results["missing.test"].first, "none") << output;
  // A peer that does not answer is given up after the configured time-out.
  EXPECT_EQ(results["silent.test"].first, "none") << output;
  EXPECT_GE(results["silent.test"].second, 900) << output;
}

}  // namespace
