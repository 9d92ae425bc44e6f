// velquor-testbed: a loopback stand-in of the service's web API for tests and `make run`.
#include <boost/asio/io_context.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/json.hpp>
#include <boost/program_options.hpp>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tools/testbed/dataset.h"
#include "tools/testbed/https_server.h"
#include "tools/testbed/rsa_key_pair.h"
#include "tools/testbed/tls_material.h"
#include "tools/testbed/web_api.h"

namespace po = boost::program_options;
namespace asio = boost::asio;
using namespace velquor_testbed;

namespace {

constexpr const char* kUsage = R"(Usage: velquor-testbed --data FILE --ca-out FILE [options]

Serves the web API over HTTPS on 127.0.0.1 with a throw-away CA made at start. Once every port
listens it prints one JSON line on stdout:
  {"https":[PORT,...],"bridge_tcp":[],"bridge_udp":[]}

Control resources (on any HTTPS port, never faulted or recorded):
  GET  /testbed/requests         recorded web-API requests, one JSON object per line: port,
                                 connection (TLS connection number), method, target, headers,
                                 body_size, status, and "login" (email, auth_method,
                                 credentials_ok; never the password) or "server_events"
                                 (token_known, last_received_alert_timestamp)
  POST /testbed/requests/clear   forget the recorded requests
  POST /testbed/fault            add a fault, JSON: {"path":"/..."|"*","port":N,"kind":K,
                                 "count":N (-1 for ever),"ms":N,"status":N,"value":"..."}
                                 kinds: delay(ms) drop close_mid wrong_content(value) bad_gzip
                                 truncate status(status,value) big_header(ms = bytes) big_body
                                 chunked no_length connection_close content_version(value)
  POST /testbed/faults/clear     remove every fault
  POST /testbed/server-event     queue a ServerEventResponse (protobuf JSON) for the next poll
  POST /testbed/remote-pings     replace the RemotePings3 (protobuf JSON)
  POST /testbed/decrypt          decrypt a body with the service's private key
  GET  /testbed/blob?size=N&mode=length|chunked|close|none&status=N
                                 a body of N bytes with the given framing

Options)";

std::vector<int> parse_delays(const std::string& text) {
  std::vector<int> delays;
  std::stringstream stream(text);
  std::string item;
  while (std::getline(stream, item, ',')) {
    if (!item.empty()) delays.push_back(std::stoi(item));
  }
  return delays;
}

}  // namespace

int main(int argc, char** argv) {
  po::options_description options(kUsage);
  options.add_options()("help", "show this text")(
      "data", po::value<std::string>(), "data set: account, catalogue, remote pings (JSON)")(
      "ca-out", po::value<std::string>(), "write the CA certificate (PEM) to this file")(
      "https-port", po::value<int>()->default_value(0),
      "first HTTPS port; endpoint i listens on port + i; 0 picks free ports")(
      "endpoints", po::value<int>()->default_value(1), "number of HTTPS endpoints")(
      "delays", po::value<std::string>()->default_value(""),
      "comma-separated answer delay in ms of each endpoint, in port order")(
      "record", po::value<std::string>()->default_value(""),
      "also append every recorded request to this file (JSON lines)");

  po::variables_map vm;
  try {
    po::store(po::parse_command_line(argc, argv, options), vm);
    po::notify(vm);
  } catch (const std::exception& e) {
    std::cerr << "velquor-testbed: " << e.what() << "\n" << options << "\n";
    return 2;
  }
  if (vm.count("help")) {
    std::cout << options << "\n";
    return 0;
  }
  if (!vm.count("data") || !vm.count("ca-out")) {
    std::cerr << "velquor-testbed: --data and --ca-out are required\n" << options << "\n";
    return 2;
  }

  try {
    Dataset dataset = load_dataset(vm["data"].as<std::string>());
    const int endpoints = vm["endpoints"].as<int>();
    const int first_port = vm["https-port"].as<int>();
    if (endpoints < 1 || endpoints > 64) throw std::runtime_error("--endpoints must be 1..64");
    if (first_port < 0 || first_port + endpoints - 1 > 65535) {
      throw std::runtime_error("--https-port out of range");
    }
    const std::vector<int> delays = parse_delays(vm["delays"].as<std::string>());

    const TlsMaterial tls = make_tls_material();
    {
      std::ofstream ca(vm["ca-out"].as<std::string>(), std::ios::binary | std::ios::trunc);
      ca << tls.ca_certificate_pem;
      if (!ca) throw std::runtime_error("cannot write " + vm["ca-out"].as<std::string>());
    }
    const RsaKeyPair key_pair;

    asio::io_context io_context(1);
    asio::ssl::context tls_context(asio::ssl::context::tls_server);
    tls_context.set_options(asio::ssl::context::default_workarounds |
                            asio::ssl::context::no_compression);
    tls_context.use_certificate_chain(
        asio::buffer(tls.server_certificate_pem.data(), tls.server_certificate_pem.size()));
    tls_context.use_private_key(asio::buffer(tls.server_key_pem.data(), tls.server_key_pem.size()),
                                asio::ssl::context::pem);

    WebApi api(std::move(dataset), key_pair, vm["record"].as<std::string>());
    std::vector<std::unique_ptr<HttpsServer>> servers;
    boost::json::array https_ports;
    for (int i = 0; i < endpoints; ++i) {
      const uint16_t port = first_port == 0 ? 0 : static_cast<uint16_t>(first_port + i);
      const auto delay =
          std::chrono::milliseconds(i < static_cast<int>(delays.size()) ? delays[i] : 0);
      servers.push_back(std::make_unique<HttpsServer>(io_context, tls_context, api, port, delay));
      servers.back()->start();
      https_ports.push_back(servers.back()->port());
    }

    asio::signal_set signals(io_context, SIGINT, SIGTERM);
    signals.async_wait([&](const boost::system::error_code&, int) { io_context.stop(); });

    boost::json::object ready;
    ready["https"] = std::move(https_ports);
    // Bridge endpoints join here once the testbed speaks the bridge protocol.
    ready["bridge_tcp"] = boost::json::array();
    ready["bridge_udp"] = boost::json::array();
    std::cout << boost::json::serialize(ready) << std::endl;

    io_context.run();
  } catch (const std::exception& e) {
    std::cerr << "velquor-testbed: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
