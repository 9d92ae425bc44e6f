// velquor-testbed: a loopback stand-in of the service's web API and bridges for tests and
// `make run`.
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/json.hpp>
#include <boost/program_options.hpp>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <future>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <linux/capability.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "tools/testbed/bridge/bridge_peer_report.h"
#include "tools/testbed/bridges.h"
#include "tools/testbed/dataset.h"
#include "tools/testbed/diagnostics_listener.h"
#include "tools/testbed/game_server.h"
#include "tools/testbed/https_server.h"
#include "tools/testbed/io_thread.h"
#include "tools/testbed/pictures.h"
#include "tools/testbed/ping_targets.h"
#include "tools/testbed/portal.h"
#include "tools/testbed/rsa_key_pair.h"
#include "tools/testbed/speed_service.h"
#include "tools/testbed/tls_material.h"
#include "tools/testbed/web_api.h"

namespace po = boost::program_options;
namespace asio = boost::asio;
using namespace velquor_testbed;

namespace {

// Gives up every capability of the calling thread, ambient ones included.
void drop_thread_capabilities() {
  ::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0);
  // This version of the call carries 64-bit capability sets as two 32-bit halves, so the kernel
  // reads _LINUX_CAPABILITY_U32S_3 data entries, not one; a single struct would be too short. The
  // 0 in the header stands for the calling thread.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  // Zeroed, so the effective, permitted and inheritable sets all become empty. With the permitted
  // set empty, the thread cannot raise a capability again later.
  __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
  // The raw system call changes the calling thread alone; it is not spread over the process, which
  // is why drop_capabilities() has to reach every running thread in turn.
  if (::syscall(SYS_capset, &header, none) != 0) {
    throw std::runtime_error("cannot give up the capabilities it was started with");
  }
}

// Capabilities are a thread's own: each running thread gives its up on itself.
void drop_capabilities(std::initializer_list<boost::asio::io_context*> threads) {
  // The caller goes first: a thread created later inherits the sets of its creator, so whatever
  // main starts after this begins with none. A failure here throws before anything is posted.
  drop_thread_capabilities();
  // Each context listed must already be run by another thread, because the loop blocks until the
  // posted work is done. main's own io_context does not belong in the list: nothing runs it yet at
  // that point, and the wait would not end.
  for (boost::asio::io_context* io : threads) {
    std::promise<void> dropped;
    // Capturing the local promise by reference works because this iteration does not end before
    // the handler has set a value or an exception.
    boost::asio::post(*io, [&dropped] {
      try {
        drop_thread_capabilities();
        dropped.set_value();
      } catch (...) {
        // An exception leaving the handler would escape io_context::run() at the top of the
        // IoThread's function and terminate the process. Carried by the promise, it reaches the
        // caller instead.
        dropped.set_exception(std::current_exception());
      }
    });
    // Waits for this thread before going on to the next and rethrows its failure here, which main
    // turns into a message and exit status 1.
    dropped.get_future().get();
  }
}

// Used as the caption of the options description, which Boost prints in front of the option list
// followed by a colon; that is why the text ends in the bare word "Options". It is shown by --help
// and after a command-line error.
constexpr const char* kUsage = R"(Usage: velquor-testbed --data FILE --ca-out FILE [options]

Serves the web API over HTTPS on 127.0.0.1 (or the --listen address) with a throw-away CA made
at start, and runs the bridges of the catalogue (TCP listener, UDP port and high UDP port each,
on 127.0.0.1) in front of one final server: the sockets of one session may go through different bridges. The catalogue
it serves points its bridges at those ports. Once every port listens it prints one JSON line on
stdout, the bridges' ports in catalogue order (and one plain-HTTP port serving the same) and the
ports of the game-ping targets:
  {"https":[PORT,...],"http":[PORT],"bridge_tcp":[PORT,...],"bridge_udp":[PORT,...],
   "ping_tcp":PORT,"ping_udp":PORT,"speed":PORT,"diagnostics":PORT,
   "game_address":ADDR,"game_server":ADDR,"game_udp":PORT,"game_tcp":PORT}
The demo game's server (UDP and TCP echo on --game-address) counts what it receives by sender:
GET /testbed/game-server.
Datacenters whose game-ping address is 127.0.0.1 are pinged here: ICMP by the system, TCP on a
listener (port ping_tcp) and UDP on a responder (port ping_udp) that answers the catalogue's
ping payloads with the same bytes; the catalogue it serves names those ports.
The speed-test service (port speed, plain HTTP on the listen address, /speedtest/...) and the
diagnostics-channel receiver (port diagnostics, 127.0.0.1) are described in the README; their
control resources are /testbed/speed[/clear|/answers|/rate] and
/testbed/diagnostics[/mode|/reading|/clear].

Web-API resources besides login, initial data, remote pings and server events:
A login answers with two tokens: the session's (authentication_token), which server events and
the feature data take, and the account's API token ("token" of the account document in
whmcs_http_response_body), which every other resource of a signed-in account takes (the inbox,
banners, surveys, analytics, the portal, game requests, the ping rule, the address lookup);
each answers 401 to a request without the token it takes. A token login takes either.
  GET  /v2/ping_for_games_feature_data   the data set's ping_for_games_feature_data (JSON), for
                                 "Authorization: Bearer TOKEN" with a session's token, else 401
  POST /v2/game_requests         a game request: the body is recorded as it came ("body",
                                 "token_known"); 401 without an account's API token in
                                 X-Api-Token, 200 {} for a JSON object, 400 otherwise. Other
                                 answers (such as 429) through a fault of kind status
  POST /analytics/v1/events      a usage-event batch, "Authorization: Bearer API-TOKEN"; 400
                                 when an event's client_id, subscription_state or user_country
                                 is not the account's (recorded as "analytics_user_mismatch")

Control resources (on any HTTPS port, never faulted or recorded):
  GET  /testbed/requests         recorded web-API requests, one JSON object per line: port,
                                 connection (TLS connection number), method, target, headers
                                 (in their order on the wire), head (the request line and header
                                 block as they came), body_size, status, and "login" (email, auth_method,
                                 credentials_ok; never the password), "server_events"
                                 (token_known, last_received_alert_timestamp) or "analytics"
                                 (the events of a usage-event batch)
  POST /testbed/requests/clear   forget the recorded requests
  POST /testbed/fault            add a fault, JSON: {"path":"/..."|"/prefix*"|"*","port":N,
                                 "kind":K,"count":N (-1 for ever),"ms":N,"status":N,"value":"..."}
                                 kinds: delay(ms) drop close_mid wrong_content(value) bad_gzip
                                 truncate status(status,value) big_header(ms = bytes) big_body
                                 chunked no_length connection_close content_version(value)
                                 no_remote_pings (initial data without remote pings)
                                 more_catalogue(value: InitialData2 JSON, its entries added to
                                 the initial data's, e.g. apps the client cannot take)
  POST /testbed/credential       accept a social login: {"method":1|2|4,"credential":"..."}
                                 (1 Google, 2 Apple, 4 Discord); others answer 401
  POST /testbed/faults/clear     remove every fault
  POST /testbed/account-document members the next logins' account document takes over the
                                 data set's (a body that is no JSON object: served as given,
                                 without an API token; empty: the data set's document)
  POST /testbed/account-token    an API token of a signed-in account without a login:
                                 {"client_id":N,"subscription_state":S,"user_country":C}, each
                                 optional (the data set's account) -> {"token":T}
  POST /testbed/inbox            the message inbox: {"messages":[message objects],"inactive":[ids]}
  POST /testbed/remote-config    the remote configuration: {"data":[{"key":K,"value":V},...]}
  POST /testbed/banners          the banner configuration: {"results":[...]}
  POST /testbed/surveys          the survey list document, served as given
  POST /testbed/update           offer an update at GET /check_update: {"version":V,"url":U,
                                 "file":NAME,"size":N,"tamper":bool}; the file of N bytes is
                                 served at /testbed/update/NAME, its RSA-SHA256 signature at
                                 /testbed/update/NAME.sig (tamper: signature of other bytes)
  GET  /testbed/update-key       PEM of the public key that signs update files
  POST /testbed/ping-rule        the body the ping-rule resource answers with from now on (JSON
                                 text as it is; an empty body restores the data set's rule)
  POST /testbed/server-event     queue a ServerEventResponse (protobuf JSON) for the next poll
  POST /testbed/remote-pings     replace the RemotePings3 (protobuf JSON)
  POST /testbed/feature-data     replace the ping-for-games feature data (served as it stands)
  GET  /testbed/ping-targets     {"tcp":P,"udp":P,"tcp_accepted":N,"tcp_accepted_from":[P],
                                 "udp_answered":N,"udp_ignored":N,"silent":B}
  POST /testbed/ping-targets/silent  {"on":true|false}: the UDP responder stops/resumes answers
  POST /testbed/ping-targets/delay   {"ms":N}: the UDP responder answers N ms late
  POST /testbed/ping-targets/tcp     {"on":true|false}: the TCP listener opens/closes
  POST /testbed/decrypt          decrypt a body with the service's private key
  GET  /testbed/blob?size=N&mode=length|chunked|close|none&status=N&encoding=gzip|deflate|raw
                   &cut=1&pace=MS  a body of N bytes with the given framing, compressed with a
                                 Content-Encoding (raw: deflate without its zlib wrapper), cut:
                                 half of it, then the connection closes; pace: written in 64 KiB
                                 blocks MS ms apart
  GET  /testbed/redirect?status=N&to=URL   a redirect to the percent-encoded URL (none: no
                                 Location)
  ANY  /testbed/echo             {"method","target","headers","body_size"} of the request
  POST /testbed/portal/PATH      the portal's signed-in link for PATH: the answer set last
                                 (default 200 {"url":"https://portal.example/signed-in"})
  POST /testbed/portal-answer?status=N&delay=MS  that answer from now on (the body as given);
                                 forgets the requests seen
  GET  /testbed/portal-asked     [{"path","authorization"}] of the portal requests seen
  GET  /testbed/bridges          [{"index":I,"id":catalogue id or null,"tcp":P,"udp":P,
                                 "high_udp":P}] in bridge order
  POST /testbed/bridge/COMMAND   a bridge command; optional JSON object body whose members are
                                 its parameters, "bridge":I picks one bridge (default: all;
                                 records then answer an array, one entry per bridge, and actions
                                 apply to each: an array of answers, null where a bridge refused,
                                 400 when all did). 400 with the reason for a bad command/value.
                                 A bridge's records are what came through it (sessions: those
                                 with a socket on it); a session's faults hold on every bridge.
    setups | sessions | connections | counters     records (also with GET)
    clear                                          forget setup requests and counters
    faults {session, drop, duplicate, delay, reorder (percent), delay_ms, upstream, downstream,
            close_after, silent}                   set the global or one session's faults
    faults/clear {session}                         no faults
    refuse {status, count}                         answer setups with status (count -1: all)
    silent {on}                                    go silent / speak again
    port-change {connection}                       move a UDP socket; answers {"port":N}
    port-changed {connection, port}                a raw server_port_changed message
    error {connection, text}                       the bridge's error message
    keep-alive {connection}                        a keep-alive request of the bridge
    close {connection} | close {session}           close one socket, or a whole session

Options)";

// A whole decimal number in [min, max], or nothing: no sign where min is 0, no trailing text.
template <typename T>
std::optional<T> parse_number(std::string_view text, T min, T max) {
  // from_chars takes neither leading blanks nor a plus sign, and a minus only for signed types.
  // Empty text is an error as well, so `value` is used only after a real conversion.
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // All conditions are needed: an overflow shows in `error`, trailing text in `end`, and the range
  // is tested last. For an int in 0..100, "12" gives 12, "12ms" stops at the "m" and gives
  // nothing, and "-5" converts but falls below min.
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

// "--delays": comma-separated delays in milliseconds; empty items are skipped.
std::vector<int> parse_delays(const std::string& text) {
  // One day, 86,400,000 ms, which still fits an int.
  constexpr int kMaxDelayMs = 24 * 3600 * 1000;
  std::vector<int> delays;
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    // A skipped item does not hold a place in the result: "10,,20" gives {10, 20}, so the second
    // endpoint gets 20. To leave an endpoint undelayed ahead of a delayed one, its 0 has to be
    // written out.
    if (item.empty()) continue;
    const auto delay = parse_number(item, 0, kMaxDelayMs);
    if (!delay) {
      throw std::runtime_error("--delays: \"" + item + "\" is not a delay in milliseconds (0.." +
                               std::to_string(kMaxDelayMs) + ")");
    }
    delays.push_back(*delay);
  }
  return delays;
}

// The first port of `count` consecutive ports given by `option`: 0 picks free ports, otherwise
// every port from `first` to `first + count - 1` must lie within 1..65535.
uint16_t first_port(const char* option, int first, int count) {
  // 0 is handed on as it is, whatever the count; the caller then has to ask for a free port for
  // each listener instead of adding an index to it.
  if (first == 0) return 0;
  // The last port is first + count - 1: 65530 with 6 ports ends at 65535 and passes, with 7 it
  // would end at 65536 and is refused. The sum is made in 64 bits so that a huge `first` cannot
  // overflow int.
  if (first < 1 || first > 65535 || static_cast<int64_t>(first) + count - 1 > 65535) {
    throw std::runtime_error(std::string(option) + " " + std::to_string(first) + " with " +
                             std::to_string(count) + " port(s): every port must be in 1..65535");
  }
  // Cannot lose bits, as the range was checked above; the caller may also add any index below
  // `count` and stay within 16 bits.
  return static_cast<uint16_t>(first);
}

}  // namespace

int main(int argc, char** argv) {
  po::options_description options(kUsage);
  // Options with a default can be read from `vm` without a test. help, data, ca-out, bridge-iv and
  // map-destination have none, and reading one that was not given throws, so each of these needs a
  // vm.count() first. Ports and counts are plain ints here; their ranges are checked below, where
  // the message can name the option.
  options.add_options()("help", "show this text")(
      "data", po::value<std::string>(), "data set: account, catalogue, remote pings (JSON)")(
      "ca-out", po::value<std::string>(), "write the CA certificate (PEM) to this file")(
      "https-port", po::value<int>()->default_value(0),
      "first HTTPS port; endpoint i listens on port + i; 0 picks free ports")(
      "endpoints", po::value<int>()->default_value(1), "number of HTTPS endpoints")(
      "listen", po::value<std::string>()->default_value("127.0.0.1"),
      "address the web-API endpoints (HTTPS and plain HTTP) listen on")(
      "http-port", po::value<int>()->default_value(0), "plain-HTTP port; 0 picks a free port")(
      "delays", po::value<std::string>()->default_value(""),
      "comma-separated answer delay in ms of each endpoint, in port order")(
      "key-file", po::value<std::string>()->default_value(""),
      "keep the service's RSA key pair in this file (PEM): read when it exists, else made and "
      "written there, so that credentials kept by a client of an earlier run still decrypt; "
      "without it a new pair is made at every start")(
      "record", po::value<std::string>()->default_value(""),
      "also append every recorded request to this file (JSON lines)")(
      "bridges", po::value<int>()->default_value(0),
      "number of bridges; 0: one per bridge of the catalogue. Extra bridges are not in the "
      "catalogue; with fewer, only the first catalogue bridges get listeners")(
      "bridge-iv", po::value<std::string>(),
      "bridges' credentials IV, 32 hex digits (default: bridge_credentials_iv of the data set, "
      "else the protocol's own)")("bridge-seed", po::value<std::string>()->default_value("1"),
                                  "seed of the bridges' fault RNG (bridge i: seed + i)")(
      "bridge-tcp-port", po::value<int>()->default_value(0),
      "first bridge TCP port; bridge i listens on port + i; 0 picks free ports")(
      "bridge-udp-port", po::value<int>()->default_value(0),
      "first bridge UDP port; bridge i uses port + i and, as high UDP port, port + N + i "
      "(N bridges); 0 picks free ports")(
      "game-address", po::value<std::string>()->default_value("127.0.77.1"),
      "address of the demo game's server (UDP and TCP echo), in the loopback range so that "
      "direct play stays on this machine too; empty: no game server")(
      "game-port", po::value<int>()->default_value(0),
      "the game server's UDP and TCP port; 0 picks free ports")(
      "game-public-address", po::value<std::string>()->default_value(""),
      "the address the demo game plays against as a game's server on the internet (IPv4): the "
      "final server reaches it at the game server, whatever the port")(
      "game-netns", po::value<std::string>()->default_value(""),
      "a network namespace (a file such as /run/netns/NAME) where the game server also listens "
      "on --game-public-address, on the same ports: a game of this machine whose route to that "
      "address leads into the namespace plays there direct (needs root)")(
      "map-destination", po::value<std::vector<std::string>>()->composing(),
      "ADDR[:PORT]=127.0.0.1[:PORT]: the final server reaches this destination (any port "
      "without PORT) at the loopback endpoint (the same port without PORT); repeatable");

  // Declared outside both try blocks because the second one reads the values that the first one
  // fills. References into it, such as `seed`, stay valid until main ends.
  po::variables_map vm;
  try {
    po::store(po::parse_command_line(argc, argv, options), vm);
    po::notify(vm);
  } catch (const std::exception& e) {
    // A command line that cannot be parsed ends with status 2 and the full usage; a failure later
    // on ends with status 1 and its message alone. Both go to stderr, so a reader of stdout sees
    // no line that could pass for the ready line.
    std::cerr << "velquor-testbed: " << e.what() << "\n" << options << "\n";
    return 2;
  }
  // Tested ahead of the required options, so that --help works alone.
  if (vm.count("help")) {
    std::cout << options << "\n";
    return 0;
  }
  if (!vm.count("data") || !vm.count("ca-out")) {
    std::cerr << "velquor-testbed: --data and --ca-out are required\n" << options << "\n";
    return 2;
  }

  try {
    // Not const: the bridges and the ping targets write their ports into its catalogue, and its
    // contents are then moved into `pictures` and `api`. Code that needs the data set has to come
    // before those moves.
    Dataset dataset = load_dataset(vm["data"].as<std::string>());
    const int endpoints = vm["endpoints"].as<int>();
    // Checked before the value is used as a count: first_port() relies on at least one port for
    // its sum, and the loop that makes the endpoints relies on the same number.
    if (endpoints < 1 || endpoints > 64) throw std::runtime_error("--endpoints must be 1..64");
    const uint16_t https_port = first_port("--https-port", vm["https-port"].as<int>(), endpoints);
    const std::vector<int> delays = parse_delays(vm["delays"].as<std::string>());
    // Sets the address for endpoints made from now on, so it has to come before the first
    // HttpsServer is constructed. The speed service is given the same option separately.
    set_web_api_listen_address(vm["listen"].as<std::string>());
    const uint16_t http_port = first_port("--http-port", vm["http-port"].as<int>(), 1);

    BridgesConfig bridges_config;
    bridges_config.count = vm["bridges"].as<int>();
    const std::string& seed = vm["bridge-seed"].as<std::string>();
    // The type is spelled out because the literal 0 is an int and would clash with the 64-bit
    // maximum when T is deduced. The option is kept as text up to here so that "-1" is refused
    // rather than wrapped to a large unsigned number.
    const auto parsed_seed = parse_number<uint64_t>(seed, 0, std::numeric_limits<uint64_t>::max());
    if (!parsed_seed) {
      throw std::runtime_error("--bridge-seed: \"" + seed +
                               "\" is not a whole number from 0 to 18446744073709551615");
    }
    bridges_config.seed = *parsed_seed;
    const int bridge_tcp_port = vm["bridge-tcp-port"].as<int>();
    const int bridge_udp_port = vm["bridge-udp-port"].as<int>();
    // The range has to be checked before the casts below: 65536 cut to 16 bits would become 0,
    // which asks for free ports instead of reporting the mistake.
    if (bridge_tcp_port < 0 || bridge_tcp_port > 65535) {
      throw std::runtime_error("--bridge-tcp-port out of range");
    }
    if (bridge_udp_port < 0 || bridge_udp_port > 65535) {
      throw std::runtime_error("--bridge-udp-port out of range");
    }
    bridges_config.tcp_port = static_cast<uint16_t>(bridge_tcp_port);
    bridges_config.udp_port = static_cast<uint16_t>(bridge_udp_port);
    if (vm.count("map-destination")) {
      // One bad entry ends the start; none is skipped. The entries keep the order of the command
      // line, and the one for --game-public-address is added behind them.
      for (const auto& text : vm["map-destination"].as<std::vector<std::string>>()) {
        const auto entry = parse_destination_map_entry(text);
        if (!entry) {
          throw std::runtime_error("--map-destination: \"" + text +
                                   "\" is not ADDR[:PORT]=127.0.0.1[:PORT] (IPv4)");
        }
        bridges_config.destination_map.push_back(*entry);
      }
    }
    // The command line wins over the data set. When neither names an IV, credentials_iv stays
    // unset, and the protocol's own applies as the option's text says.
    const std::string iv_text =
        vm.count("bridge-iv") ? vm["bridge-iv"].as<std::string>() : dataset.bridge_credentials_iv;
    if (!iv_text.empty()) {
      bridges_config.credentials_iv = parse_iv(iv_text);
      // The result is tested right away, since an unset value would otherwise look the same as no
      // IV given, and the bridges would run with another one than was asked for.
      if (!bridges_config.credentials_iv) {
        throw std::runtime_error("the bridge credentials IV must be 32 hex digits");
      }
    }

    const TlsMaterial tls = make_tls_material();
    {
      // The inner block closes the file before the start goes on, so a client that waits for the
      // ready line finds the whole certificate there. trunc replaces the certificate of an earlier
      // run, whose CA does not match this one.
      std::ofstream ca(vm["ca-out"].as<std::string>(), std::ios::binary | std::ios::trunc);
      ca << tls.ca_certificate_pem;
      // Also catches a file that could not be opened: writing to an unopened stream leaves it in a
      // failed state.
      if (!ca) throw std::runtime_error("cannot write " + vm["ca-out"].as<std::string>());
    }
    // Without a key file the pair lives for this run only. The pointer is declared ahead of `api`,
    // which is given the pair it owns, and so is destroyed after it.
    const std::unique_ptr<RsaKeyPair> key_pair =
        vm["key-file"].as<std::string>().empty()
            ? std::make_unique<RsaKeyPair>()
            : RsaKeyPair::kept(vm["key-file"].as<std::string>());

    // Run by the main thread alone, at the end of this block. The web-API endpoints, ping targets,
    // diagnostics listener and signal wait share it, so a handler that blocks holds up all of
    // them.
    asio::io_context io_context(1);
    asio::ssl::context tls_context(asio::ssl::context::tls_server);
    tls_context.set_options(asio::ssl::context::default_workarounds |
                            asio::ssl::context::no_compression);
    // The certificate goes in before its key, so that a key that does not belong to it is refused
    // here, at the start, and not at the first handshake. Both are read from memory and need no
    // file.
    tls_context.use_certificate_chain(
        asio::buffer(tls.server_certificate_pem.data(), tls.server_certificate_pem.size()));
    tls_context.use_private_key(asio::buffer(tls.server_key_pem.data(), tls.server_key_pem.size()),
                                asio::ssl::context::pem);

    // The bridges and the game server behind them each run on a thread of their own: a routed
    // packet waits neither behind the web API's work nor behind the other's. On every way out
    // the threads end first (`threads_end_first` goes before the objects they run), then those
    // objects, then the threads' io_contexts.
    IoThread bridge_thread("tb-bridges");
    IoThread game_thread("tb-game-server");
    std::unique_ptr<GameServer> game_server;
    std::unique_ptr<TestbedBridges> bridges;
    // Declared after the two threads and the two pointers, so its destructor runs before any of
    // theirs. When main has ended normally, both threads were stopped further down already;
    // IoThread::stop() then finds nothing to join and returns at once.
    struct ThreadsEndFirst {
      IoThread& bridge;
      IoThread& game;
      ~ThreadsEndFirst() {
        bridge.stop();
        game.stop();
      }
    } threads_end_first{bridge_thread, game_thread};
    // The game server comes before the bridges because its address may have to go into their
    // destination map, which is handed over when they are constructed. With no game address,
    // `game_server` stays null, and each later use has to test for that.
    if (!vm["game-address"].as<std::string>().empty()) {
      const int game_port = vm["game-port"].as<int>();
      if (game_port < 0 || game_port > 65535) throw std::runtime_error("--game-port out of range");
      game_server = std::make_unique<GameServer>(
          game_thread.io(), vm["game-address"].as<std::string>(), static_cast<uint16_t>(game_port));
      const std::string public_address = vm["game-public-address"].as<std::string>();
      const std::string game_netns = vm["game-netns"].as<std::string>();
      // The namespace sockets listen on the public address, so one is useless without the other.
      // They are opened before the capabilities go, since opening them is what needs the
      // privilege; start() follows after that.
      if (!game_netns.empty()) {
        if (public_address.empty()) {
          throw std::runtime_error("--game-netns needs --game-public-address");
        }
        game_server->listen_in_namespace(game_netns, public_address);
        // A user's testbed is started with the one capability that opens those sockets in
        // there: with them open, it keeps none (nor do the threads it starts later).
        if (::geteuid() != 0) drop_capabilities({&bridge_thread.io(), &game_thread.io()});
      }
      game_server->start();
      if (!public_address.empty()) {
        // Builds the same text a user could pass to --map-destination, with the public address on
        // the left and the game server's on the right. A bad public address therefore shows up as
        // a missing entry, not as a separate check.
        const auto entry =
            parse_destination_map_entry(public_address + "=" + game_server->address());
        if (!entry) throw std::runtime_error("--game-public-address must be an IPv4 address");
        bridges_config.destination_map.push_back(*entry);
      }
    }
    bridges =
        std::make_unique<TestbedBridges>(bridge_thread.io(), bridges_config, dataset.catalogue);
    // Changes dataset.catalogue in place, so that clients are sent to the ports the bridges really
    // have. It has to happen after the bridges exist and before the data set is moved into `api`,
    // which would otherwise serve the old ports.
    bridges->rewrite_catalogue(dataset.catalogue);
    bridges->start();
    // Works on the catalogue the bridges have already changed and adds its own ports to it; both
    // edits end up in the one copy that is served.
    PingTargets ping_targets(io_context, dataset.catalogue);
    ping_targets.rewrite_catalogue(dataset.catalogue);
    ping_targets.start();

    // Takes the pictures out first: once the next line has moved the whole data set, they would
    // have gone with it.
    Pictures pictures(std::move(dataset.pictures));
    WebApi api(std::move(dataset), *key_pair, vm["record"].as<std::string>());
    // Port 0 leaves the choice to the system; clients learn the port from the ready line. The
    // diagnostics listener below does the same.
    SpeedService speed(vm["listen"].as<std::string>(), 0);
    speed.start();
    DiagnosticsListener diagnostics(io_context, 0);
    diagnostics.start();
    Portal portal;
    // Lets the portal check a token against the accounts `api` knows without depending on WebApi
    // itself. `portal` is declared after `api`, so the captured reference outlives it.
    portal.api_token_known = [&api](const std::string& token) {
      return api.api_token_known(token);
    };
    // Offers a control resource to each part in turn; an empty answer means the name is not its
    // own, and the first non-empty one is sent. The bridges come last and their result is returned
    // as it is, empty or not. The captures by reference hold because the endpoints serve requests
    // only while io_context.run() is under way, when all these objects exist. All control() calls
    // must return the same type, as the lambda's return type is deduced.
    api.extra_control = [&](const Exchange& exchange, const std::string& name) {
      if (auto answer = ping_targets.control(exchange, name)) return answer;
      if (auto answer = speed.control(exchange, name)) return answer;
      if (auto answer = diagnostics.control(exchange, name)) return answer;
      if (auto answer = pictures.control(exchange, name)) return answer;
      if (auto answer = portal.control(exchange, name)) return answer;
      if (game_server) {
        if (auto answer = game_server->control(exchange, name)) return answer;
      }
      return bridges->control(exchange, name);
    };
    api.extra_route = [&](const Exchange& exchange, const std::string& path) {
      return portal.web_api(exchange, path);
    };
    // Pointers keep each server at a fixed address while the vector grows.
    std::vector<std::unique_ptr<HttpsServer>> servers;
    boost::json::array https_ports;
    for (int i = 0; i < endpoints; ++i) {
      // With --https-port 8443 and 3 endpoints the ports are 8443, 8444 and 8445; first_port() has
      // already made sure that the sum fits. With 0 each endpoint asks for a free port on its own,
      // so the results need not be consecutive.
      const uint16_t port = https_port == 0 ? 0 : static_cast<uint16_t>(https_port + i);
      // Endpoints beyond the end of the list get no delay, and surplus delays are ignored: "0,250"
      // with 3 endpoints gives 0, 250 and 0 ms.
      const auto delay =
          std::chrono::milliseconds(i < static_cast<int>(delays.size()) ? delays[i] : 0);
      servers.push_back(std::make_unique<HttpsServer>(io_context, tls_context, api, port, delay));
      servers.back()->start();
      // Read back from the server, since with port 0 the real number is known only after binding.
      https_ports.push_back(servers.back()->port());
    }

    // One plain-HTTP endpoint beside them, for clients that speak HTTP without TLS.
    HttpsServer plain_server(io_context, api, http_port);
    plain_server.start();

    // Set up before the ready line is printed, so that a caller who sends SIGTERM as soon as it
    // reads the line gets the orderly end below. One wait is enough, because the first signal
    // stops the loop.
    asio::signal_set signals(io_context, SIGINT, SIGTERM);
    signals.async_wait([&](const boost::system::error_code&, int) { io_context.stop(); });

    boost::json::object ready;
    ready["https"] = std::move(https_ports);
    // A list even for a single port, so that "http" can be read in the same way as "https".
    ready["http"] = boost::json::array{plain_server.port()};
    boost::json::array bridge_tcp;
    boost::json::array bridge_udp;
    for (const uint16_t port : bridges->tcp_ports()) bridge_tcp.push_back(port);
    for (const uint16_t port : bridges->udp_ports()) bridge_udp.push_back(port);
    ready["bridge_tcp"] = std::move(bridge_tcp);
    ready["bridge_udp"] = std::move(bridge_udp);
    ready["ping_tcp"] = ping_targets.tcp_port();
    ready["ping_udp"] = ping_targets.udp_port();
    ready["speed"] = speed.port();
    ready["diagnostics"] = diagnostics.port();
    // The four game members are left out when there is no game server, so a reader has to allow
    // for their absence.
    if (game_server) {
      const std::string public_address = vm["game-public-address"].as<std::string>();
      // game_address is where a client should play, the public address if one was given;
      // game_server is where the server itself listens. Without a public address the two are
      // equal.
      ready["game_address"] = public_address.empty() ? game_server->address() : public_address;
      ready["game_server"] = game_server->address();
      ready["game_udp"] = game_server->udp_port();
      ready["game_tcp"] = game_server->tcp_port();
    }
    // std::endl matters here: stdout into a pipe is buffered, and a parent waiting for this line
    // would not see it without the flush. Connections made before run() starts wait in the
    // listeners' queues.
    std::cout << boost::json::serialize(ready) << std::endl;

    // Blocks until a signal stops the context; the pending signal wait alone keeps it from running
    // out of work. An exception thrown by a handler comes out here and ends in the catch below.
    io_context.run();
    // This loop has ended on the main thread, so the ping targets can be stopped directly, with no
    // handler of theirs running beside it.
    ping_targets.stop();
    // Their threads end first: what is left of their work is then ended here.
    bridge_thread.stop();
    game_thread.stop();
    // With both threads joined, no bridge or game handler can run at the same time as these calls.
    // Stopping the bridges before their thread would let the two meet in the same objects.
    bridges->stop();
    speed.stop();
    diagnostics.stop();
    if (game_server) game_server->stop();
  } catch (const std::exception& e) {
    // By now the block's locals have been destroyed, so the bridge and game threads, if they were
    // started, have been joined before the message is printed.
    std::cerr << "velquor-testbed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
