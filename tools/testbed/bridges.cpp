#include "tools/testbed/bridges.h"

#include <boost/json.hpp>
#include <charconv>
#include <cmath>
#include <set>
#include <stdexcept>

#include "tools/testbed/bridge/bridge_peer_report.h"

namespace velquor_testbed {

namespace json = boost::json;

namespace {

constexpr int kMaxBridges = 256;
constexpr const char* kCommandPrefix = "bridge/";

// Commands that read records; the others act on the bridge.
const std::set<std::string, std::less<>> kRecordCommands = {"setups", "sessions", "connections",
                                                            "counters"};

// A JSON number as the control parameters expect it: integers in decimal, other numbers in the
// shortest plain form ("12.5").
std::string number_text(double value) {
  if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9.0e15) {
    return std::to_string(static_cast<int64_t>(value));
  }
  char buffer[64];
  const auto [end, error] =
      std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
  if (error != std::errc()) throw std::invalid_argument("number out of range");
  return std::string(buffer, end);
}

// The members of a control body as text parameters; null members count as absent.
BridgeControlParams params_of(const json::object& body) {
  BridgeControlParams params;
  for (const auto& [key, value] : body) {
    const std::string name(key);
    switch (value.kind()) {
      case json::kind::null:
        break;
      case json::kind::string:
        params[name] = std::string(value.get_string());
        break;
      case json::kind::bool_:
        params[name] = value.get_bool() ? "true" : "false";
        break;
      case json::kind::int64:
        params[name] = std::to_string(value.get_int64());
        break;
      case json::kind::uint64:
        params[name] = std::to_string(value.get_uint64());
        break;
      case json::kind::double_:
        params[name] = number_text(value.get_double());
        break;
      default:
        throw std::invalid_argument("bad " + name);
    }
  }
  return params;
}

std::optional<std::size_t> parse_index(const std::string& text) {
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return index;
}

}  // namespace

TestbedBridges::TestbedBridges(boost::asio::io_context& io, const BridgesConfig& config,
                               const wsp::InitialData2& catalogue) {
  const int catalogued = catalogue.sorted_bridges_size();
  const int count = config.count == 0 ? catalogued : config.count;
  if (config.count < 0 || count > kMaxBridges) {
    throw std::runtime_error("the number of bridges must be 0.." + std::to_string(kMaxBridges));
  }
  // Bridge i: TCP port + i, UDP port + i, high UDP port + count + i.
  if (config.tcp_port != 0 && config.tcp_port + count - 1 > 65535) {
    throw std::runtime_error("the bridges' TCP ports run past 65535");
  }
  if (config.udp_port != 0 && config.udp_port + 2 * count - 1 > 65535) {
    throw std::runtime_error("the bridges' UDP ports (and high UDP ports) run past 65535");
  }
  const auto port_of = [](uint16_t first, int offset) -> uint16_t {
    return first == 0 ? 0 : static_cast<uint16_t>(first + offset);
  };
  BridgePeerConfig peer_config;
  if (config.credentials_iv) peer_config.credentials_iv = *config.credentials_iv;
  peer_config.seed = config.seed;
  peer_config.bridges = static_cast<std::size_t>(count);
  peer_config.destination_map = config.destination_map;
  for (int i = 0; i < count; ++i) {
    peer_config.bridge_ports.push_back(BridgePorts{port_of(config.tcp_port, i),
                                                   port_of(config.udp_port, i),
                                                   {port_of(config.udp_port, count + i)}});
    catalogue_ids_.push_back(
        i < catalogued ? std::optional<int32_t>(catalogue.sorted_bridges(i).id()) : std::nullopt);
  }
  peer_ = std::make_unique<BridgePeer>(io, std::move(peer_config));
}

TestbedBridges::~TestbedBridges() { stop(); }

void TestbedBridges::start() { peer_->start(); }

void TestbedBridges::stop() { peer_->stop(); }

std::vector<uint16_t> TestbedBridges::tcp_ports() const {
  std::vector<uint16_t> ports;
  for (std::size_t i = 0; i < peer_->bridge_count(); ++i) ports.push_back(peer_->tcp_port(i));
  return ports;
}

std::vector<uint16_t> TestbedBridges::udp_ports() const {
  std::vector<uint16_t> ports;
  for (std::size_t i = 0; i < peer_->bridge_count(); ++i) ports.push_back(peer_->udp_port(i));
  return ports;
}

void TestbedBridges::rewrite_catalogue(wsp::InitialData2& catalogue) const {
  const int count =
      std::min<int>(catalogue.sorted_bridges_size(), static_cast<int>(peer_->bridge_count()));
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    wsp::BridgeServer* bridge = catalogue.mutable_sorted_bridges(i);
    // The bridges listen on IPv4 loopback only, so no IPv6 address may lead elsewhere.
    bridge->set_ipv4("127.0.0.1");
    bridge->clear_ipv6();
    bridge->set_tcp_port(peer_->tcp_port(index));
    bridge->set_udp_port(peer_->udp_port(index));
    if (const uint16_t high = peer_->high_udp_port(index)) bridge->set_high_udp_port(high);
  }
}

std::optional<Answer> TestbedBridges::control(const Exchange& exchange, const std::string& name) {
  if (name == "bridges" && exchange.method == "GET") return list();
  if (name.rfind(kCommandPrefix, 0) != 0) return std::nullopt;
  const std::string command = name.substr(std::char_traits<char>::length(kCommandPrefix));
  if (exchange.method == "POST" ||
      (exchange.method == "GET" && kRecordCommands.count(command) != 0)) {
    return this->command(command, exchange.body);
  }
  return std::nullopt;
}

Answer TestbedBridges::list() const {
  json::array bridges;
  for (std::size_t i = 0; i < peer_->bridge_count(); ++i) {
    json::object entry;
    entry["index"] = i;
    if (catalogue_ids_[i]) {
      entry["id"] = *catalogue_ids_[i];
    } else {
      entry["id"] = nullptr;
    }
    entry["tcp"] = peer_->tcp_port(i);
    entry["udp"] = peer_->udp_port(i);
    if (const uint16_t high = peer_->high_udp_port(i)) {
      entry["high_udp"] = high;
    } else {
      entry["high_udp"] = nullptr;
    }
    bridges.push_back(std::move(entry));
  }
  return json_answer(200, json::serialize(bridges));
}

Answer TestbedBridges::command(const std::string& command, const std::string& body) {
  BridgeControlParams params;
  try {
    json::error_code error;
    const json::value parsed = body.find_first_not_of(" \t\r\n") == std::string::npos
                                   ? json::object()
                                   : json::parse(body, error);
    if (error || !parsed.is_object()) return text_answer(400, "the body must be a JSON object");
    params = params_of(parsed.as_object());
  } catch (const std::invalid_argument& error) {
    return text_answer(400, error.what());
  }

  std::optional<std::size_t> selected;
  if (const auto found = params.find("bridge"); found != params.end()) {
    selected = parse_index(found->second);
    if (!selected) return text_answer(400, "bad bridge");
    if (*selected >= peer_->bridge_count()) {
      return text_answer(400, "no bridge " + found->second);
    }
    params.erase(found);
  }

  if (selected) {
    const BridgeControlResult result = run_bridge_control(*peer_, *selected, command, params);
    return result.ok ? json_answer(200, result.body) : text_answer(400, result.body);
  }

  // Every bridge: records as one array, one entry per bridge; an action is applied to each
  // bridge and answers the array of their answers, null for a bridge that refused it (e.g. a
  // connection of another bridge). Refused by all of them: 400 with the first bridge's text.
  const std::size_t count = peer_->bridge_count();
  if (count == 0) {
    if (kRecordCommands.count(command) != 0) return json_answer(200, "[]");
    return text_answer(400, "no bridges run");
  }
  std::string out = "[";
  std::optional<std::string> first_error;
  bool any_ok = false;
  for (std::size_t i = 0; i < count; ++i) {
    const BridgeControlResult result = run_bridge_control(*peer_, i, command, params);
    if (i > 0) out += ',';
    if (result.ok) {
      any_ok = true;
      out += result.body;
    } else {
      if (!first_error) first_error = result.body;
      out += "null";
    }
  }
  if (!any_ok) return text_answer(400, *first_error);
  return json_answer(200, out + "]");
}

}  // namespace velquor_testbed
