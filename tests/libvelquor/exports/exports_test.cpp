#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <sstream>
#include <string>
#include <vector>

// Checks the dynamic symbol table of the built shared library: the C interface is there,
// unmangled, and nothing of the library's internals (generated protobuf classes, fmt, the
// protobuf runtime) leaks out.

namespace {

struct Symbol {
  char type;
  std::string name;
};

bool starts_with(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// Sanitizer builds add an ODR indicator beside each exported variable; judge the variable.
std::string without_sanitizer_prefix(const std::string& name) {
  constexpr const char kOdrPrefix[] = "__odr_asan.";
  return starts_with(name, kOdrPrefix) ? name.substr(sizeof(kOdrPrefix) - 1) : name;
}

std::vector<Symbol> defined_dynamic_symbols() {
  const std::string command = std::string("nm -D --defined-only '") + VELQUOR_SHARED_LIBRARY + "'";
  std::vector<Symbol> symbols;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return symbols;
  char line[8192];
  while (std::fgets(line, sizeof(line), pipe) != nullptr) {
    std::istringstream fields(line);
    std::string address, type, name;
    if (!(fields >> address >> type >> name)) continue;
    symbols.push_back({type[0], without_sanitizer_prefix(name)});
  }
  pclose(pipe);
  return symbols;
}

// Mangled names of entities in namespace libvelquor: functions and data (_ZN/_ZNK), and the
// type information and virtual tables of its classes.
bool in_library_namespace(const std::string& name) {
  for (const char* prefix : {"_ZN10libvelquor", "_ZNK10libvelquor", "_ZTVN10libvelquor",
                             "_ZTIN10libvelquor", "_ZTSN10libvelquor", "_ZTI10libvelquor",
                             "_ZTS10libvelquor", "_ZTV10libvelquor", "_ZThn", "_ZTv"}) {
    if (starts_with(name, prefix) && name.find("10libvelquor") != std::string::npos) return true;
  }
  return false;
}

// Namespaces whose code the library compiles in but must never export.
bool is_forbidden(const std::string& name) {
  for (const char* needle : {"30Velquor_WebService_Protocol_L2", "6google8protobuf", "3fmt2v9"}) {
    // Allowed only as parameter types of our own functions.
    if (name.find(needle) != std::string::npos && !in_library_namespace(name)) return true;
  }
  return false;
}

// Weak or unique instantiations that third-party headers force to default visibility (typeinfo,
// vtables, guard variables and template statics of std:: and boost:: types). They are ABI noise,
// not part of the interface.
bool is_template_noise(const Symbol& symbol) {
  if (symbol.type != 'W' && symbol.type != 'V' && symbol.type != 'u') return false;
  const std::string& name = symbol.name;
  for (const char* prefix : {"_ZTI", "_ZTS", "_ZTV", "_ZGV"}) {
    if (starts_with(name, prefix)) return true;
  }
  // Functions, data and function-local statics (_ZZ...) of std:: and boost:: entities.
  std::size_t at = 2;
  while (at < name.size() && name[at] == 'Z') ++at;
  if (at < name.size() && name[at] == 'N') ++at;
  if (at < name.size() && name[at] == 'K') ++at;
  const std::string rest = name.substr(at);
  for (const char* prefix : {"St", "5boost", "9__gnu_cxx"}) {
    if (starts_with(rest, prefix)) return true;
  }
  // Boost.Asio's customisation-point namespaces (boost_asio_query_fn and the like).
  std::size_t digits = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') ++digits;
  return digits > 0 && rest.compare(digits, 11, "boost_asio_") == 0;
}

const std::set<std::string> kLinkerSymbols = {"_init", "_fini", "__bss_start", "_edata", "_end"};

bool is_allowed(const Symbol& symbol) {
  if (is_forbidden(symbol.name)) return false;
  return kLinkerSymbols.count(symbol.name) > 0 || starts_with(symbol.name, "velquor_") ||
         in_library_namespace(symbol.name) || is_template_noise(symbol);
}

TEST(Exports, RuleTellsLeaksFromInterface) {
  struct Case {
    Symbol symbol;
    bool allowed;
  };
  const Case cases[] = {
      {{'T', "velquor_error_to_string"}, true},
      {{'T', "_ZN10libvelquor13BridgePoolLog9log_errorEPKci"}, true},
      {{'T', "_ZN10libvelquor11RemotePingsC1ERKN30Velquor_WebService_Protocol_L212RemotePings3E"},
       true},
      {{'V', "_ZTISt9exception"}, true},
      {{'u', "_ZZN5boost4asio5error17get_misc_categoryEvE8instance"}, true},
      {{'T', "_ZN30Velquor_WebService_Protocol_L214UpdateResponse5ClearEv"}, false},
      {{'V', "_ZTVN30Velquor_WebService_Protocol_L214UpdateResponseE"}, false},
      {{'W', "_ZN3fmt2v96detail10vformat_toIcEEvRNS1_6bufferIT_EE"}, false},
      {{'T', "_ZN6google8protobuf8internal14WireFormatLite10SkipFieldEv"}, false},
      {{'T', "log_error_line"}, false},
      {{'T', "_ZN5boost6system12system_errorD1Ev"}, false},  // strong, not ours
  };
  for (const Case& c : cases) {
    EXPECT_EQ(is_allowed(c.symbol), c.allowed) << c.symbol.type << " " << c.symbol.name;
  }
}

TEST(Exports, CInterfaceIsExportedUnmangled) {
  const std::vector<Symbol> symbols = defined_dynamic_symbols();
  ASSERT_FALSE(symbols.empty()) << "nm found no symbols in " << VELQUOR_SHARED_LIBRARY;
  std::set<std::string> functions;
  for (const Symbol& symbol : symbols) {
    if (symbol.type == 'T') functions.insert(symbol.name);
  }
  for (const char* name :
       {"velquor_error_to_string", "velquor_get_error_string", "velquor_steady_clock_now",
        "velquor_steady_clock_elapsed_ms", "velquor_log_set_debug_handler",
        "velquor_log_set_warning_handler", "velquor_log_set_error_handler",
        "velquor_parse_update_response", "velquor_shutdown_protobuf_library"}) {
    EXPECT_TRUE(functions.count(name)) << name << " is not exported";
  }
}

// Members that the program reaches by their documented names, in the dynamic symbol table under
// those names (the thread-safe ones with the legal "_threadsafe" ending).
TEST(Exports, MembersKeepTheirDocumentedNames) {
  std::set<std::string> names;
  for (const Symbol& symbol : defined_dynamic_symbols()) names.insert(symbol.name);
  for (const char* name : {
           "_ZN10libvelquor18LowerPingProtocols16m_user_protocolsE",
           "_ZN10libvelquor18LowerPingProtocols18m_remote_protocolsE",
           "_ZN10libvelquor18UpperPingProtocols16m_user_protocolsE",
           "_ZN10libvelquor18UpperPingProtocols18m_remote_protocolsE",
           "_ZN10libvelquor10WebService24set_endpoints_threadsafeEPPKcPKtm",
           "_ZNK10libvelquor10WebService24get_endpoints_threadsafeEv",
           "_ZN10libvelquor10WebService44ping_webservices_and_sort_by_ping_threadsafeEv",
       }) {
    EXPECT_TRUE(names.count(name)) << name << " is not exported";
  }
}

TEST(Exports, NoInternalSymbolLeaks) {
  const std::vector<Symbol> symbols = defined_dynamic_symbols();
  ASSERT_FALSE(symbols.empty());
  std::vector<std::string> stray;
  for (const Symbol& symbol : symbols) {
    if (!is_allowed(symbol)) stray.push_back(std::string(1, symbol.type) + " " + symbol.name);
  }
  std::string listing;
  for (const std::string& name : stray) listing += "\n  " + name;
  EXPECT_TRUE(stray.empty()) << stray.size() << " unexpected exported symbols:" << listing;
}

TEST(Exports, OnlyTheLibrarysOwnNamesAreStrongDefinitions) {
  // Strong definitions (functions and data) come only from our own code.
  for (const Symbol& symbol : defined_dynamic_symbols()) {
    if (symbol.type != 'T' && symbol.type != 'D' && symbol.type != 'B' && symbol.type != 'R') {
      continue;
    }
    if (kLinkerSymbols.count(symbol.name)) continue;
    EXPECT_TRUE(starts_with(symbol.name, "velquor_") || in_library_namespace(symbol.name))
        << symbol.type << " " << symbol.name;
  }
}


// Demangled names of the defined dynamic symbols (nm -DC).
std::vector<std::string> demangled_names() {
  const std::string command =
      std::string("nm -DC --defined-only '") + VELQUOR_SHARED_LIBRARY + "'";
  std::vector<std::string> names;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return names;
  char line[16384];
  while (std::fgets(line, sizeof(line), pipe) != nullptr) {
    std::string text(line);
    // "<address> <type> <name...>"
    const auto first = text.find(' ');
    const auto second = first == std::string::npos ? first : text.find(' ', first + 1);
    if (second == std::string::npos) continue;
    std::string name = text.substr(second + 1);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    names.push_back(std::move(name));
  }
  pclose(pipe);
  return names;
}

TEST(Exports, WholeInterfaceIsListed) {
  const std::vector<std::string> names = demangled_names();
  ASSERT_FALSE(names.empty());
  const auto listed = [&](const std::string& prefix) {
    for (const std::string& name : names) {
      if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
  };
  // The classes of the interface, with the members a program calls first.
  for (const char* prefix :
       {"libvelquor::API::create(", "libvelquor::API::start(", "libvelquor::API::login_again(",
        "libvelquor::API::stop(", "libvelquor::API::create_bridge_pool(",
        "libvelquor::BridgePool::start(", "libvelquor::BridgePool::send_payload(",
        "libvelquor::BridgePool::close(", "libvelquor::BridgePoolSocket::close(",
        "libvelquor::NetworkMap::ping_routes(", "libvelquor::NetworkMap::find_bs(",
        "libvelquor::WebService::", "libvelquor::App::", "libvelquor::IpGroup::",
        "libvelquor::RsaPublicKey::", "libvelquor::RemotePings::", "libvelquor::StartProgress::"}) {
    EXPECT_TRUE(listed(prefix)) << prefix << "... is not exported";
  }
  // The plain functions and the program's callback variables.
  for (const char* name :
       {"velquor_error_to_string", "velquor_get_error_string", "velquor_steady_clock_now",
        "velquor_steady_clock_elapsed_ms", "velquor_log_set_debug_handler",
        "velquor_log_set_warning_handler", "velquor_log_set_error_handler",
        "velquor_parse_update_response", "velquor_shutdown_protobuf_library",
        "velquor_webservice_mark_alert_as_read", "velquor_callback_connection_rejected",
        "velquor_callback_connection_socket_created", "velquor_callback_connection_socket_closed",
        "velquor_callback_connection_socket_deleted",
        "velquor_callback_connection_upstream_buffer_state_changed",
        "velquor_callback_connection_payload_received",
        "velquor_callback_connection_tcp_fin_received",
        "velquor_callback_connection_tcp_rst_received",
        "velquor_callback_connection_socket_rtt_measured",
        "velquor_callback_connection_ping_measured",
        "velquor_callback_connection_close_initiated", "velquor_callback_connection_closed",
        "velquor_webservice_on_alert_received", "velquor_webservice_on_authentication_expired",
        "velquor_webservice_on_authentication_token_expired",
        "velquor_webservice_on_authentication_token_outdated",
        "velquor_webservice_on_password_expired"}) {
    EXPECT_TRUE(listed(name)) << name << " is not exported";
  }
}

}  // namespace
