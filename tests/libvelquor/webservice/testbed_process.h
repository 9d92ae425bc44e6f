#pragma once

#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace velquor_test {

// Runs velquor-testbed as a child process for the life of the object: starts it with a fresh CA
// file in a temporary folder and the service key pair that the build's tests of one user share
// (unless extra_args name a --key-file), waits for its ready line, points SSL_CERT_FILE of this process at
// the CA (restored on destruction) and ends the child with SIGTERM at the end. The child keeps no
// descriptor of this process but its standard ones and gets SIGKILL when this process dies.
class TestbedProcess {
 public:
  struct Options {
    int endpoints = 1;
    // Answer delay of each endpoint in milliseconds, in port order.
    std::vector<int> delays_ms;
    // Empty: the demo data set checked in with the testbed.
    std::string data_path;
    // Point SSL_CERT_FILE at this testbed's CA.
    bool trust_ca = true;
    // Number of bridges (--bridges); -1 leaves the testbed's default (one per catalogue bridge).
    int bridges = -1;
    // Credentials IV of the bridges, 32 hex digits; empty: the data set's.
    std::string bridge_iv;
    std::vector<std::string> extra_args;
    // A network namespace (its descriptor) to run the testbed in; -1: the test's own.
    int netns_fd = -1;
  };

  struct Response {
    int status = 0;
    std::string body;
  };

  TestbedProcess();
  explicit TestbedProcess(Options options);
  ~TestbedProcess();
  TestbedProcess(const TestbedProcess&) = delete;
  TestbedProcess& operator=(const TestbedProcess&) = delete;

  const std::vector<uint16_t>& https_ports() const { return https_ports_; }
  // The plain-HTTP endpoint, serving what the HTTPS ones serve.
  const std::vector<uint16_t>& http_ports() const { return http_ports_; }
  const std::vector<uint16_t>& bridge_tcp_ports() const { return bridge_tcp_ports_; }
  const std::vector<uint16_t>& bridge_udp_ports() const { return bridge_udp_ports_; }
  // The listener and the responder of the datacenters' game-ping targets on 127.0.0.1.
  uint16_t ping_tcp_port() const { return ping_tcp_port_; }
  uint16_t ping_udp_port() const { return ping_udp_port_; }
  const std::string& ca_file() const { return ca_file_; }
  // The child's process id.
  pid_t pid() const { return pid_; }
  // Ends the child now as the destructor would (SIGTERM) and answers its wait status as waitpid
  // gives it; -1 when it was ended already.
  int stop();

  using Headers = std::vector<std::pair<std::string, std::string>>;

  // A blocking HTTPS request to the first endpoint (control resources, checks of what it serves).
  Response request(const std::string& method, const std::string& target,
                   const std::string& body = "", const Headers& headers = {}) const;
  // The recorded web-API requests, one JSON object text per entry.
  std::vector<std::string> recorded_requests() const;
  // Adds a fault; `json` is the fault object (see velquor-testbed --help).
  void add_fault(const std::string& json) const;
  void clear_faults() const;
  // An API token of a signed-in account (POST /testbed/account-token), for program parts tested
  // without a login; `facts` names the account's client id, plan label and country code as the
  // analytics report them (JSON object; the data set's account by default).
  std::string account_token(const std::string& facts = "{}") const;
  // POST /testbed/bridge/<command> with a JSON object of parameters (see velquor-testbed --help);
  // "bridge":I in the body picks one bridge, otherwise it goes to all of them.
  Response bridge_control(const std::string& command, const std::string& json_body = "{}") const;

  static std::string default_data_path();
  static std::string executable_path();

 private:
  void cleanup();

  pid_t pid_ = -1;
  int stdout_fd_ = -1;
  std::string temp_dir_;
  std::string ca_file_;
  std::optional<std::string> previous_cert_file_;
  bool trust_ca_ = true;
  std::vector<uint16_t> https_ports_;
  std::vector<uint16_t> http_ports_;
  std::vector<uint16_t> bridge_tcp_ports_;
  std::vector<uint16_t> bridge_udp_ports_;
  uint16_t ping_tcp_port_ = 0;
  uint16_t ping_udp_port_ = 0;
};

}  // namespace velquor_test
