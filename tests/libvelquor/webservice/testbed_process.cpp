/*
 * Starts the testbed program as a child process, learns its ports from the line it prints on
 * stdout and talks to it over HTTPS. The constructor works in a fixed order: temporary folder,
 * arguments, pipe, fork and exec, ready line, and last the change of SSL_CERT_FILE, so a start
 * that fails leaves the environment alone. Requests open a connection of their own each time and
 * check it against the CA file that the child was told to write; the control methods are built on
 * them. Ending the child and cleaning up may be repeated, because each resets the members it has
 * dealt with.
 */
#include "tests/libvelquor/webservice/testbed_process.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "tests/support/child_process.h"

namespace velquor_test {

namespace {

// Finds the array by text search. The key is matched together with its quotes, so "http" does not
// hit "https". `"https":[8443,8444]` gives {8443, 8444}; an absent key or `[]` gives an empty
// list.
std::vector<uint16_t> ports_of(const std::string& line, const std::string& key) {
  std::vector<uint16_t> ports;
  const size_t start = line.find("\"" + key + "\":[");
  if (start == std::string::npos) return ports;
  size_t pos = line.find('[', start) + 1;
  const size_t end = line.find(']', pos);
  while (pos < end) {
    size_t next = line.find(',', pos);
    // A comma behind the bracket belongs to a later key, so the last item is cut at the bracket
    // instead.
    if (next == std::string::npos || next > end) next = end;
    const std::string item = line.substr(pos, next - pos);
    if (!item.empty()) ports.push_back(static_cast<uint16_t>(std::stoi(item)));
    pos = next + 1;
  }
  return ports;
}

// A single port `"key":N` of the ready line; 0 when absent.
uint16_t port_of(const std::string& line, const std::string& key) {
  const size_t start = line.find("\"" + key + "\":");
  if (start == std::string::npos) return 0;
  // The 3 stands for the key's two quotes and the colon: for ping_tcp 8 + 3 characters are
  // skipped, and stoi stops at the first character that is no digit.
  return static_cast<uint16_t>(std::stoi(line.substr(start + key.size() + 3)));
}

}  // namespace

std::string TestbedProcess::default_data_path() { return VQ_TESTBED_DATA; }

std::string TestbedProcess::executable_path() {
  // The environment variable wins over the path set at build time.
  if (const char* path = std::getenv("VQ_TESTBED")) return path;
  return VQ_TESTBED_EXECUTABLE;
}

TestbedProcess::TestbedProcess() : TestbedProcess(Options{}) {}

TestbedProcess::TestbedProcess(Options options) : trust_ca_(options.trust_ca) {
  std::string pattern =
      (std::filesystem::temp_directory_path() / "velquor-testbed-XXXXXX").string();
  // mkdtemp writes the name it chose over the X's, so `pattern` holds the real folder afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  temp_dir_ = pattern;
  ca_file_ = temp_dir_ + "/ca.pem";

  std::vector<std::string> args = {
      executable_path(),
      "--data",
      options.data_path.empty() ? default_data_path() : options.data_path,
      "--ca-out",
      ca_file_,
      "--endpoints",
      std::to_string(options.endpoints)};
  if (!options.delays_ms.empty()) {
    std::string delays;
    // {300, 5, 120} becomes "300,5,120": the comma goes in front of each item but the first.
    for (int delay : options.delays_ms)
      delays += (delays.empty() ? "" : ",") + std::to_string(delay);
    args.push_back("--delays");
    args.push_back(delays);
  }
  // 0 is a value of its own and is passed on; only a negative number leaves the option out.
  if (options.bridges >= 0) {
    args.push_back("--bridges");
    args.push_back(std::to_string(options.bridges));
  }
  if (!options.bridge_iv.empty()) {
    args.push_back("--bridge-iv");
    args.push_back(options.bridge_iv);
  }
  // Added before the search below, which has to see a --key-file given by the caller.
  args.insert(args.end(), options.extra_args.begin(), options.extra_args.end());
  // The service's key pair is kept in one file per user for every test of the build (made by
  // the first testbed that finds none): a new 2,048-bit pair takes a few hundred milliseconds of
  // CPU, and the test phase starts several hundred testbeds. A test that needs a pair of its own
  // names its own file; a testbed of a user who can neither read that file nor make it in the
  // build's folder (a test's program run as another account) makes a pair of its own.
  if (std::find(args.begin(), args.end(), "--key-file") == args.end()) {
    const std::string key_file = std::string(VQ_TESTBED_KEY_FOLDER) + "/testbed-service-key-" +
                                 std::to_string(::getuid()) + ".pem";
    if (::access(key_file.c_str(), R_OK) == 0 ||
        (::access(key_file.c_str(), F_OK) != 0 && ::access(VQ_TESTBED_KEY_FOLDER, W_OK) == 0)) {
      args.push_back("--key-file");
      args.push_back(key_file);
    }
  }

  int pipe_fds[2];
  // Both pipe ends close at exec. The copy that dup2 puts on stdout does not inherit the flag, so
  // it is the one that the testbed keeps.
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  // Built before the fork, since the child of a process with several threads should not allocate
  // memory before exec. The pointers lead into the strings of `args`, which must stay unchanged
  // from here on.
  std::vector<char*> argv;
  for (auto& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  // The child dies with this process and keeps only its standard descriptors.
  const pid_t parent = getpid();
  const int netns = options.netns_fd;
  // pid_ is read right after this call, so the fork has to be done when it returns. Linux ties a
  // parent-death signal to the thread that forked, not to the whole process, which is why the
  // choice of thread matters.
  on_lasting_thread([&] {
    pid_ = fork();
    if (pid_ == 0) {
      // Runs in the child, so this process stays in its own network namespace. _exit skips the
      // exit handlers and stdio buffers that the child has copied from the parent.
      if (netns >= 0 && setns(netns, CLONE_NEWNET) != 0) _exit(126);
      dup2(pipe_fds[1], STDOUT_FILENO);
      bind_child_to_parent(parent);
      execv(argv[0], argv.data());
      _exit(127);
    }
  });
  // With this write end still open, a child that died early would give no end of file, and the
  // loop below would wait out its whole limit.
  close(pipe_fds[1]);
  if (pid_ < 0) {
    close(pipe_fds[0]);
    throw std::runtime_error("fork failed");
  }
  stdout_fd_ = pipe_fds[0];

  // Wait for the ready line; the limit only guards against a testbed that never starts. Its start
  // (a fresh RSA key and CA) takes up to a second or two of CPU, which on a machine loaded many
  // times over took more than 30 s.
  std::string line;
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (line.find('\n') == std::string::npos) {
    pollfd fd{stdout_fd_, POLLIN, 0};
    if (std::chrono::steady_clock::now() > give_up || poll(&fd, 1, 200) < 0) break;
    // Nothing came within 200 ms: go round and check the limit again. A hang-up does set revents,
    // and the read then returns 0 and ends the loop.
    if (fd.revents == 0) continue;
    char chunk[512];
    const ssize_t n = read(stdout_fd_, chunk, sizeof(chunk));
    if (n <= 0) break;
    line.append(chunk, static_cast<size_t>(n));
  }
  https_ports_ = ports_of(line, "https");
  http_ports_ = ports_of(line, "http");
  bridge_tcp_ports_ = ports_of(line, "bridge_tcp");
  bridge_udp_ports_ = ports_of(line, "bridge_udp");
  ping_tcp_port_ = port_of(line, "ping_tcp");
  ping_udp_port_ = port_of(line, "ping_udp");
  // An empty HTTPS list is what marks a failed start; the other lists and ports may stay empty or
  // 0.
  if (https_ports_.empty()) {
    // A constructor that throws gets no destructor call, so the child, the pipe and the folder are
    // released here.
    cleanup();
    throw std::runtime_error("velquor-testbed did not report ready: " + line);
  }

  if (trust_ca_) {
    // Stays empty when the variable was not set, so that cleanup() can remove it again. The
    // variable belongs to the whole process: objects that set it have to end in reverse order, as
    // each puts back the value it found.
    if (const char* previous = std::getenv("SSL_CERT_FILE")) previous_cert_file_ = previous;
    setenv("SSL_CERT_FILE", ca_file_.c_str(), 1);
  }
}

TestbedProcess::~TestbedProcess() { cleanup(); }

int TestbedProcess::stop() {
  // After a first stop pid_ is -1, and kill() with -1 would signal every process this user may
  // signal.
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  // A signal handler that interrupts the wait must not leave the child uncollected.
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  return status;
}

void TestbedProcess::cleanup() {
  // The child ends first, so that it no longer uses the folder removed below.
  stop();
  if (stdout_fd_ >= 0) {
    close(stdout_fd_);
    stdout_fd_ = -1;
  }
  // The same two conditions under which the constructor changed the variable. trust_ca_ is cleared
  // afterwards, so a second call does not restore it again.
  if (trust_ca_ && !https_ports_.empty()) {
    if (previous_cert_file_) {
      setenv("SSL_CERT_FILE", previous_cert_file_->c_str(), 1);
    } else {
      unsetenv("SSL_CERT_FILE");
    }
  }
  trust_ca_ = false;
  std::error_code ignored;
  // The overload with an error code reports a failed removal without throwing, as this also runs
  // in the destructor.
  if (!temp_dir_.empty()) std::filesystem::remove_all(temp_dir_, ignored);
  temp_dir_.clear();
}

TestbedProcess::Response TestbedProcess::request(const std::string& method,
                                                 const std::string& target, const std::string& body,
                                                 const Headers& headers) const {
  namespace asio = boost::asio;
  namespace beast = boost::beast;
  namespace http = boost::beast::http;
  asio::io_context context;
  asio::ssl::context tls(asio::ssl::context::tls_client);
  // The CA is loaded from its file, so requests work with trust_ca off too.
  tls.load_verify_file(ca_file_);
  tls.set_verify_mode(asio::ssl::verify_peer);
  asio::ssl::stream<asio::ip::tcp::socket> stream(context, tls);
  SSL_set_tlsext_host_name(stream.native_handle(), "localhost");
  // verify_peer alone checks the chain; this also requires the certificate to be for localhost.
  // The call before it only sends the name to the server.
  SSL_set1_host(stream.native_handle(), "localhost");
  asio::ip::tcp::endpoint endpoint(asio::ip::make_address("127.0.0.1"), https_ports_.front());
  stream.next_layer().connect(endpoint);
  stream.handshake(asio::ssl::stream_base::client);

  http::request<http::string_body> message(http::string_to_verb(method), target, 11);
  message.set(http::field::host, "localhost");
  // set() replaces a field of the same name, so a caller can override Host, and the last of
  // several equal names stays.
  for (const auto& [name, value] : headers) message.set(name, value);
  message.body() = body;
  // Derives Content-Length from the body, so the body has to be in place first.
  message.prepare_payload();
  http::write(stream, message);
  beast::flat_buffer buffer;
  http::response_parser<http::string_body> parser;
  // 64 MiB, well above Beast's default limit, as the list of recorded requests can grow long.
  parser.body_limit(64u << 20);
  http::read(stream, buffer, parser);
  // The response is complete by now, so an error from a peer that closed first changes nothing.
  beast::error_code ignored;
  stream.next_layer().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
  return Response{static_cast<int>(parser.get().result_int()), parser.get().body()};
}

std::vector<std::string> TestbedProcess::recorded_requests() const {
  std::vector<std::string> lines;
  const std::string text = request("GET", "/testbed/requests").body;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // Empty lines are dropped, and a last line without a line break still counts: "a\n\nb" gives
    // {"a", "b"}.
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

void TestbedProcess::add_fault(const std::string& json) const {
  const Response response = request("POST", "/testbed/fault", json);
  if (response.status != 200) throw std::runtime_error("fault refused: " + response.body);
}

void TestbedProcess::clear_faults() const { request("POST", "/testbed/faults/clear"); }

std::string TestbedProcess::account_token(const std::string& facts) const {
  const Response response = request("POST", "/testbed/account-token", facts);
  // {"token":"api-<hex>"}
  const size_t start = response.body.find("\"token\":\"");
  if (response.status != 200 || start == std::string::npos) {
    throw std::runtime_error("account token refused: " + response.body);
  }
  // `"token":"` is 9 characters long; the token runs from there to the next quote.
  const size_t from = start + 9;
  return response.body.substr(from, response.body.find('"', from) - from);
}

TestbedProcess::Response TestbedProcess::bridge_control(const std::string& command,
                                                        const std::string& json_body) const {
  return request("POST", "/testbed/bridge/" + command, json_body);
}

}  // namespace velquor_test
