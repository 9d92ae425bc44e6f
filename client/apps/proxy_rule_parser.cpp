#include "client/apps/proxy_rule_parser.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory_resource>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "client/apps/rule_tokenizer.h"
#include "client/log/log.h"
#include "libvelquor/network_map/ip_group.h"

namespace {

// How a node answers a token: taken, refused (a syntax error), or not its business (its parent
// looks at the token next).
enum class ParseOutcome { Accepted, Rejected, NotMine };

using Text = std::pmr::u16string;
using TextView = std::u16string_view;

struct TextHash {
  using is_transparent = void;
  std::size_t operator()(TextView text) const noexcept { return std::hash<TextView>()(text); }
};

std::string utf8(TextView text) { return utf16_to_utf8(text); }

[[noreturn]] void fail_invalid(const std::string& message) { throw std::invalid_argument(message); }

// A decimal number of at most `max`; empty for anything else (also on overflow).
std::optional<uint64_t> read_decimal(TextView text, uint64_t max) {
  if (text.empty()) return std::nullopt;
  uint64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    const uint64_t digit = static_cast<uint64_t>(c - u'0');
    if (value > (max - digit) / 10) return std::nullopt;
    value = value * 10 + digit;
  }
  return value;
}

uint16_t read_port(TextView text) {
  const auto value = read_decimal(text, 65535);
  if (!value) fail_invalid("Cannot convert port to 16-bit unsigned");
  return static_cast<uint16_t>(*value);
}

uint8_t read_count(TextView text) {
  const auto value = read_decimal(text, 255);
  if (!value) fail_invalid("Cannot convert to 8-bit unsigned");
  return static_cast<uint8_t>(*value);
}

class Expression;

// What every node of one parse shares: the memory of the parse, the variables defined so far and
// the caller's tables. Nodes and their texts live in one arena that goes with the parse.
struct ParseContext {
  ParseContext() = default;
  ParseContext(const ParseContext&) = delete;
  ParseContext& operator=(const ParseContext&) = delete;
  ~ParseContext();

  // A node in the arena, destroyed with the context.
  template <typename Node, typename... Args>
  Node* make(Args&&... args) {
    void* place = arena.allocate(sizeof(Node), alignof(Node));
    Node* node = new (place) Node(this, std::forward<Args>(args)...);
    nodes.push_back(node);
    return node;
  }

  std::array<std::byte, 16384> first_block;
  std::pmr::monotonic_buffer_resource arena{first_block.data(), first_block.size()};
  std::pmr::memory_resource* memory = &arena;
  std::pmr::vector<Expression*> nodes{memory};
  std::pmr::unordered_map<Text, std::pmr::vector<Text>, TextHash, std::equal_to<>> variables{
      memory};
  std::shared_ptr<const DatacenterTable> datacenters;
  std::shared_ptr<const IpGroupTable> ip_groups;
  std::size_t expansion_left = kMaxVariableExpansion;

  // The list of a variable (its name with the dollar sign). Throws the undefined-variable error.
  // The expansion is charged against the text's budget, so that definitions that double each
  // other cannot make the parse grow without bound.
  const std::pmr::vector<Text>& expand(TextView name) {
    const auto it = variables.find(name);
    if (it == variables.end()) {
      throw std::runtime_error("Variable `" + utf8(name) + "` is undefined");
    }
    std::size_t cost = it->second.size();
    for (const Text& value : it->second) cost += value.size();
    if (cost > expansion_left) {
      fail_invalid("Variable `" + utf8(name) + "` expands to more than " +
                   std::to_string(kMaxVariableExpansion) + " values and characters");
    }
    expansion_left -= cost;
    return it->second;
  }
};

bool is(const Token& token, TokenId id) { return token.id == id; }
bool is_word(const Token& token, std::u16string_view word) {
  return token.id == TokenId::Identifier && token.text == word;
}

class Expression {
 public:
  explicit Expression(ParseContext* context) : context_(context) {}
  virtual ~Expression() = default;
  Expression(const Expression&) = delete;
  Expression& operator=(const Expression&) = delete;

  virtual ParseOutcome parse(const Token& token) = 0;
  virtual void export_rule(ProxyRule& rule) const {
    for (const auto& child : children_) child->export_rule(rule);
  }
  // Whether this node's export should be skipped for a top-level record of its own.
  virtual bool is_attribute() const { return false; }

  bool closed() const { return closed_; }
  bool wants_whitespace() const { return wants_whitespace_; }

 protected:
  // Offers the token to the open last child first; a handled outcome of the child is final.
  std::optional<ParseOutcome> delegate(const Token& token) {
    if (children_.empty() || children_.back()->closed()) return std::nullopt;
    Expression& child = *children_.back();
    if (is(token, TokenId::Space) && !child.wants_whitespace()) return ParseOutcome::Accepted;
    const ParseOutcome outcome = child.parse(token);
    if (outcome != ParseOutcome::NotMine) return outcome;
    return std::nullopt;
  }

  template <typename Node, typename... Args>
  Node& add_child(Args&&... args) {
    Node* node = context_->make<Node>(std::forward<Args>(args)...);
    children_.push_back(node);
    return *node;
  }

  ParseOutcome close(ParseOutcome outcome) {
    closed_ = true;
    return outcome;
  }

  ParseContext* context_;
  std::pmr::vector<Expression*> children_{context_->memory};
  bool closed_ = false;
  bool wants_whitespace_ = false;

  friend class Root;
};

ParseContext::~ParseContext() {
  for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) (*it)->~Expression();
}

// --- attributes --------------------------------------------------------------------------------

void set_attribute_once(bool& bit, const char* word) {
  if (bit) throw std::logic_error(std::string("The rule already has attribute `") + word + "`");
  bit = true;
}

class SimpleAttribute : public Expression {
 public:
  enum Kind { Off, Cdn, Dns };
  SimpleAttribute(ParseContext* context, Kind kind) : Expression(context), kind_(kind) {}

  ParseOutcome parse(const Token& token) override {
    if (is(token, TokenId::CloseBracket)) return close(ParseOutcome::NotMine);
    return ParseOutcome::Rejected;
  }
  void export_rule(ProxyRule& rule) const override {
    switch (kind_) {
      case Off:
        rule.attr_off = true;
        break;
      case Cdn:
        set_attribute_once(rule.attr_cdn, "cdn");
        break;
      case Dns:
        set_attribute_once(rule.attr_dns, "dns");
        break;
    }
  }

 private:
  Kind kind_;
};

class LauncherAttribute : public Expression {
 public:
  using Expression::Expression;

  ParseOutcome parse(const Token& token) override {
    if (is_word(token, u"enabled")) {
      enabled_ = true;
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::CloseBracket)) return close(ParseOutcome::NotMine);
    return ParseOutcome::Rejected;
  }
  void export_rule(ProxyRule& rule) const override {
    set_attribute_once(rule.attr_launcher, "launcher");
    rule.launcher_enabled = enabled_;
  }

 private:
  bool enabled_ = false;
};

class Attribute : public Expression {
 public:
  using Expression::Expression;

  bool is_attribute() const override { return true; }

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (token.id == TokenId::Identifier) {
      if (token.text == u"off") {
        add_child<SimpleAttribute>(SimpleAttribute::Off);
      } else if (token.text == u"cdn") {
        add_child<SimpleAttribute>(SimpleAttribute::Cdn);
      } else if (token.text == u"dns") {
        add_child<SimpleAttribute>(SimpleAttribute::Dns);
      } else if (token.text == u"launcher") {
        add_child<LauncherAttribute>();
      } else {
        return ParseOutcome::Rejected;
      }
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::CloseBracket)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Rejected;
  }
};

// --- values ------------------------------------------------------------------------------------

enum class SystemKey : uint8_t {
  File = 0,
  DomainName = 1,
  RemoteDc = 2,
  RemoteIp = 3,
  RemotePort = 4,
  LocalPort = 5,
  TcpBridges = 6,
  UdpBridges = 7,
  IcmpBridges = 8,
  TcpConnectionRoutes = 9,
  UdpConnectionRoutes = 10,
  SemiAutoFs = 11,
  Duration = 12,
  Name = 13,
  Alias = 14,
  IpGroup = 15,
  Unknown = 16,
};

SystemKey system_key(TextView text) {
  static const std::unordered_map<TextView, SystemKey> keys = {
      {u"file", SystemKey::File},
      {u"domain_name", SystemKey::DomainName},
      {u"remote_dc", SystemKey::RemoteDc},
      {u"remote_ip", SystemKey::RemoteIp},
      {u"remote_port", SystemKey::RemotePort},
      {u"local_port", SystemKey::LocalPort},
      {u"tcp_bridges", SystemKey::TcpBridges},
      {u"udp_bridges", SystemKey::UdpBridges},
      {u"icmp_bridges", SystemKey::IcmpBridges},
      {u"tcp_connection_routes", SystemKey::TcpConnectionRoutes},
      {u"udp_connection_routes", SystemKey::UdpConnectionRoutes},
      {u"semi_auto_fs", SystemKey::SemiAutoFs},
      {u"duration", SystemKey::Duration},
      {u"name", SystemKey::Name},
      {u"alias", SystemKey::Alias},
      {u"ip_group", SystemKey::IpGroup},
      {u"ip_groups", SystemKey::IpGroup},
  };
  const auto it = keys.find(text);
  return it == keys.end() ? SystemKey::Unknown : it->second;
}

// Comma-separated texts; the token texts of one element are glued together.
class StringList : public Expression {
 public:
  enum Kind { Files, DomainNames, DsName, DsAlias };
  StringList(ParseContext* context, Kind kind) : Expression(context), kind_(kind) {
    values_.emplace_back();
  }

  ParseOutcome parse(const Token& token) override {
    switch (token.id) {
      case TokenId::Comma:
        values_.emplace_back();
        return ParseOutcome::Accepted;
      case TokenId::Semicolon:
        return close(ParseOutcome::Accepted);
      case TokenId::EscapedSpace:
        last().push_back(u' ');
        return ParseOutcome::Accepted;
      case TokenId::Variable: {
        // The element being written is replaced by the variable's values.
        values_.pop_back();
        for (const Text& value : context_->expand(token.text)) values_.push_back(value);
        return ParseOutcome::Accepted;
      }
      default:
        last().append(token.text);
        return ParseOutcome::Accepted;
    }
  }

  void export_rule(ProxyRule& rule) const override {
    switch (kind_) {
      case Files:
        rule.files.clear();
        for (const Text& value : values_) rule.files.emplace_back(utf8(value));
        break;
      case DomainNames:
        if (!rule.domain_names) rule.domain_names.emplace();
        for (const Text& value : values_) rule.domain_names->push_back(utf8(value));
        break;
      case DsName:
        rule.name = values_.empty() ? std::string() : utf8(values_.front());
        break;
      case DsAlias:
        rule.alias = values_.empty() ? std::string() : utf8(values_.front());
        break;
    }
  }

 private:
  // A variable with an empty list leaves no element to write into; text after it starts one.
  Text& last() {
    if (values_.empty()) values_.emplace_back();
    return values_.back();
  }

  Kind kind_;
  std::pmr::vector<Text> values_{context_->memory};
};

// Datacenter or IP-group ids, or "all".
class IdList : public Expression {
 public:
  enum Kind { Datacenters, IpGroups };
  IdList(ParseContext* context, Kind kind) : Expression(context), kind_(kind) {}

  ParseOutcome parse(const Token& token) override {
    switch (token.id) {
      case TokenId::Semicolon:
        return close(ParseOutcome::Accepted);
      case TokenId::Comma:
        return ParseOutcome::Accepted;
      case TokenId::Identifier:
      case TokenId::Number:
        add(token.text);
        return ParseOutcome::Accepted;
      case TokenId::Variable:
        for (const Text& value : context_->expand(token.text)) add(value);
        return ParseOutcome::Accepted;
      default:
        return ParseOutcome::Rejected;
    }
  }

  void export_rule(ProxyRule& rule) const override {
    if (kind_ == Datacenters) {
      rule.all_datacenters = all_;
      rule.datacenters = datacenters_;
    } else {
      rule.all_ip_groups = all_;
      if (!all_) rule.ip_groups = ip_groups_;
    }
  }

 private:
  void add(TextView text) {
    // Texts are lower case already, so "all" matches any letter case of the source.
    if (text == u"all") {
      all_ = true;
      return;
    }
    const auto id = read_decimal(text, std::numeric_limits<uint32_t>::max());
    if (kind_ == Datacenters) {
      if (!id) fail_invalid("Bad datacenter ID: " + utf8(text));
      if (!context_->datacenters) throw std::logic_error("Datacenterts is undefined");
      const auto it =
          context_->datacenters->find(libvelquor::DatacenterID(static_cast<uint32_t>(*id)));
      if (it == context_->datacenters->end()) {
        log_error_format(make_log_format("Datacenter #%1% not found") % *id);
        return;
      }
      datacenters_.push_back(it->second);
    } else {
      if (!id) fail_invalid("Bad ip_group ID: " + utf8(text));
      // No table reads as an empty one.
      std::shared_ptr<libvelquor::IpGroup> group;
      if (const IpGroupTable* table = context_->ip_groups.get()) {
        const auto it = table->find(libvelquor::IpGroupID(static_cast<uint32_t>(*id)));
        if (it != table->end()) group = it->second;
      }
      if (!group) {
        log_error_format(make_log_format("IpGroup #%1% not found") % *id);
        return;
      }
      ip_groups_.push_back(std::move(group));
    }
  }

  Kind kind_;
  bool all_ = false;
  std::vector<std::shared_ptr<Datacenter>> datacenters_;
  std::vector<std::shared_ptr<libvelquor::IpGroup>> ip_groups_;
};

class RemoteIpRanges : public Expression {
 public:
  explicit RemoteIpRanges(ParseContext* context) : Expression(context), current_(context->memory) {
    current_.reserve(20);
  }

  ParseOutcome parse(const Token& token) override {
    switch (token.id) {
      case TokenId::Colon:
      case TokenId::Dot:
      case TokenId::Slash:
      case TokenId::Identifier:
      case TokenId::Number:
        current_.append(token.text);
        return ParseOutcome::Accepted;
      case TokenId::Comma:
        flush();
        return ParseOutcome::Accepted;
      case TokenId::Semicolon:
        flush();
        return close(ParseOutcome::Accepted);
      case TokenId::Variable:
        for (const Text& value : context_->expand(token.text)) insert(value);
        return ParseOutcome::Accepted;
      default:
        return ParseOutcome::Rejected;
    }
  }

  // The node goes with the parse: its set moves into the record.
  void export_rule(ProxyRule& rule) const override { rule.remote_ip_ranges = std::move(ranges_); }

 private:
  void insert(TextView text) {
    const std::string range = utf8(text);
    if (ranges_.add(range) == IpPrefixSet::unparsable) fail_invalid("Bad IP-range: " + range);
  }
  void flush() {
    if (current_.empty()) return;
    insert(current_);
    current_.clear();
  }

  mutable IpPrefixSet ranges_;
  Text current_;
};

class PortRange : public Expression {
 public:
  PortRange(ParseContext* context, SystemKey key) : Expression(context), key_(key) {}

  ParseOutcome parse(const Token& token) override {
    const bool number = is(token, TokenId::Number);
    const bool end = is(token, TokenId::Comma) || is(token, TokenId::Semicolon);
    switch (state_) {
      case 0:
        if (number) {
          first_ = read_port(token.text);
          state_ = 1;
        } else if (is_word(token, u"from")) {
          state_ = 4;
        } else if (is_word(token, u"to")) {
          state_ = 5;
        } else {
          return ParseOutcome::Rejected;
        }
        return ParseOutcome::Accepted;
      case 1:
        if (is(token, TokenId::Minus)) {
          state_ = 2;
          return ParseOutcome::Accepted;
        }
        if (end) {
          last_ = first_;
          return close(ParseOutcome::NotMine);
        }
        return ParseOutcome::Rejected;
      case 2:
        if (!number) return ParseOutcome::Rejected;
        // Kept as written even when it runs high to low: such a range covers no port, and the
        // rest of the rule still holds.
        last_ = read_port(token.text);
        state_ = 3;
        return ParseOutcome::Accepted;
      case 3:
        if (is_word(token, u"except")) {
          state_ = 6;
          return ParseOutcome::Accepted;
        }
        if (end) return close(ParseOutcome::NotMine);
        return ParseOutcome::Rejected;
      case 4:
      case 5:
        if (!number) return ParseOutcome::Rejected;
        if (state_ == 4) {
          first_ = read_port(token.text);
          last_ = 65535;
        } else {
          first_ = 0;
          last_ = read_port(token.text);
        }
        state_ = 3;
        return ParseOutcome::Accepted;
      case 6:
        if (number) {
          excepted_.push_back(read_port(token.text));
          state_ = 9;
          return ParseOutcome::Accepted;
        }
        if (is(token, TokenId::OpenParen)) {
          state_ = 7;
          return ParseOutcome::Accepted;
        }
        return ParseOutcome::Rejected;
      case 7:
        if (!number) return ParseOutcome::Rejected;
        excepted_.push_back(read_port(token.text));
        state_ = 8;
        return ParseOutcome::Accepted;
      case 8:
        if (is(token, TokenId::Comma)) {
          state_ = 7;
          return ParseOutcome::Accepted;
        }
        if (is(token, TokenId::CloseParen)) {
          state_ = 9;
          return ParseOutcome::Accepted;
        }
        return ParseOutcome::Rejected;
      case 9:
        if (end) return close(ParseOutcome::NotMine);
        return ParseOutcome::Rejected;
      default:
        return ParseOutcome::Rejected;
    }
  }

  void export_rule(ProxyRule& rule) const override {
    PortRangeEntry entry{first_, last_, excepted_};
    if (key_ == SystemKey::RemotePort) {
      rule.remote_ports.push_back(std::move(entry));
    } else {
      if (!rule.local_ports) rule.local_ports.emplace();
      rule.local_ports->push_back(std::move(entry));
    }
  }

 private:
  SystemKey key_;
  uint16_t first_ = 0;
  uint16_t last_ = 65535;
  std::vector<uint16_t> excepted_;
  int state_ = 0;
};

class Ports : public Expression {
 public:
  Ports(ParseContext* context, SystemKey key) : Expression(context), key_(key) {
    add_child<PortRange>(key_);
  }

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (is(token, TokenId::Comma)) {
      add_child<PortRange>(key_);
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::Semicolon)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Rejected;
  }

 private:
  SystemKey key_;
};

class BridgesNumber : public Expression {
 public:
  BridgesNumber(ParseContext* context, SystemKey key) : Expression(context), key_(key) {}

  ParseOutcome parse(const Token& token) override {
    if (is(token, TokenId::Number)) {
      if (value_) fail_invalid("Number of bridge has been already defined");
      value_ = read_count(token.text);
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::Semicolon)) {
      // A count key without its number is refused rather than exporting a count never given.
      if (!value_) fail_invalid("Number of bridges has not been defined");
      return close(ParseOutcome::Accepted);
    }
    return ParseOutcome::Rejected;
  }

  void export_rule(ProxyRule& rule) const override {
    if (!rule.defaults) rule.defaults = std::make_unique<DefaultRuleSettings>();
    DefaultRuleSettings& d = *rule.defaults;
    const uint8_t value = value_.value_or(0);
    switch (key_) {
      case SystemKey::TcpBridges:
        if (d.has_tcp_bridges) {
          throw std::logic_error("Allow only one default value for number of TCP bridges");
        }
        d.has_tcp_bridges = true;
        d.tcp_bridges = value;
        break;
      case SystemKey::UdpBridges:
        if (d.has_udp_bridges) {
          throw std::logic_error("Allow only one default value for number of UDP bridges");
        }
        d.has_udp_bridges = true;
        d.udp_bridges = value;
        break;
      default:
        d.icmp_bridges = value;
        break;
    }
  }

 private:
  SystemKey key_;
  std::optional<uint8_t> value_;
};

class ConnectionRoutesNumber : public Expression {
 public:
  ConnectionRoutesNumber(ParseContext* context, SystemKey key) : Expression(context), key_(key) {}

  ParseOutcome parse(const Token& token) override {
    switch (token.id) {
      case TokenId::Number:
        if (pending_) fail_invalid("Number of bridges has been already defined");
        pending_ = read_count(token.text);
        return ParseOutcome::Accepted;
      case TokenId::Identifier:
        if (!pending_) fail_invalid("Number of bridges has not been defined");
        if (token.text == u"tcp") {
          std::swap(tcp_, pending_);
        } else if (token.text == u"udp") {
          std::swap(udp_, pending_);
        } else {
          fail_invalid("Unknown protocol");
        }
        return ParseOutcome::Accepted;
      case TokenId::Comma:
        return ParseOutcome::Accepted;
      case TokenId::Semicolon:
        return close(ParseOutcome::Accepted);
      default:
        return ParseOutcome::Rejected;
    }
  }

  void export_rule(ProxyRule& rule) const override {
    if (!rule.defaults) rule.defaults = std::make_unique<DefaultRuleSettings>();
    DefaultRuleSettings& d = *rule.defaults;
    if (!tcp_ && !udp_) throw std::logic_error("No connection routes defined");
    if (key_ == SystemKey::TcpConnectionRoutes) {
      if (d.has_tcp_routes)
        throw std::logic_error("TCP connection routes has been already defined");
      d.tcp_routes_tcp = tcp_.value_or(0);
      d.tcp_routes_udp = udp_.value_or(0);
      d.has_tcp_routes = true;
    } else {
      if (d.has_udp_routes)
        throw std::logic_error("UDP connection routes has been already defined");
      d.udp_routes_tcp = tcp_.value_or(0);
      d.udp_routes_udp = udp_.value_or(0);
      d.has_udp_routes = true;
    }
  }

 private:
  SystemKey key_;
  std::optional<uint8_t> tcp_;
  std::optional<uint8_t> udp_;
  std::optional<uint8_t> pending_;
};

class Boolean : public Expression {
 public:
  using Expression::Expression;

  ParseOutcome parse(const Token& token) override {
    if (token.id == TokenId::Identifier) {
      if (token.text == u"true") {
        value_ = true;
      } else if (token.text == u"false") {
        value_ = false;
      } else {
        fail_invalid("Invalid boolean value: " + utf8(token.text));
      }
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::Semicolon)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Rejected;
  }

  void export_rule(ProxyRule& rule) const override {
    if (!rule.defaults) rule.defaults = std::make_unique<DefaultRuleSettings>();
    rule.defaults->semi_auto_fs = value_;
  }

 private:
  bool value_ = false;
};

class Duration : public Expression {
 public:
  using Expression::Expression;

  ParseOutcome parse(const Token& token) override {
    if (is(token, TokenId::DurationLiteral)) {
      const TextView digits = token.text.substr(0, token.text.size() - 1);
      const auto number = read_decimal(digits, std::numeric_limits<uint32_t>::max());
      if (!number) fail_invalid("Cannot convert to 32-bit unsigned");
      const char16_t unit = token.text.back();
      const uint64_t factor = unit == u'h' ? 3600 : (unit == u'm' ? 60 : 1);
      seconds_ = *number * factor;
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::Semicolon)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Rejected;
  }

  void export_rule(ProxyRule& rule) const override {
    if (!seconds_) throw std::logic_error("No duration to export");
    rule.duration = seconds_;
  }

 private:
  std::optional<uint64_t> seconds_;
};

// A key this program does not know: its value is skipped up to the semicolon.
class UnknownValue : public Expression {
 public:
  UnknownValue(ParseContext* context, TextView key) : Expression(context), key_(key) {}

  ParseOutcome parse(const Token& token) override {
    if (is(token, TokenId::Semicolon)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Accepted;
  }

  void export_rule(ProxyRule& rule) const override {
    if (!rule.errors) rule.errors.emplace();
    rule.errors->push_back("Unknown key: " + utf8(key_));
  }

 private:
  TextView key_;  // into the parsed text, which outlives the nodes
};

// --- blocks ------------------------------------------------------------------------------------

// "key: value;" of a rule block.
class SystemItem : public Expression {
 public:
  SystemItem(ParseContext* context, TextView key_text)
      : Expression(context), key_(system_key(key_text)), key_text_(key_text) {}

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (children_.empty()) {
      if (!is(token, TokenId::Colon)) return ParseOutcome::Rejected;
      create_value();
      return ParseOutcome::Accepted;
    }
    // The value is complete: the list sees the next key or the closing brace.
    return close(ParseOutcome::NotMine);
  }

 private:
  void create_value() {
    switch (key_) {
      case SystemKey::File:
        add_child<StringList>(StringList::Files);
        break;
      case SystemKey::DomainName:
        add_child<StringList>(StringList::DomainNames);
        break;
      case SystemKey::Name:
        add_child<StringList>(StringList::DsName);
        break;
      case SystemKey::Alias:
        add_child<StringList>(StringList::DsAlias);
        break;
      case SystemKey::RemoteDc:
        add_child<IdList>(IdList::Datacenters);
        break;
      case SystemKey::IpGroup:
        add_child<IdList>(IdList::IpGroups);
        break;
      case SystemKey::RemoteIp:
        add_child<RemoteIpRanges>();
        break;
      case SystemKey::RemotePort:
      case SystemKey::LocalPort:
        add_child<Ports>(key_);
        break;
      case SystemKey::TcpBridges:
      case SystemKey::UdpBridges:
      case SystemKey::IcmpBridges:
        add_child<BridgesNumber>(key_);
        break;
      case SystemKey::TcpConnectionRoutes:
      case SystemKey::UdpConnectionRoutes:
        add_child<ConnectionRoutesNumber>(key_);
        break;
      case SystemKey::SemiAutoFs:
        add_child<Boolean>();
        break;
      case SystemKey::Duration:
        add_child<Duration>();
        break;
      case SystemKey::Unknown:
        add_child<UnknownValue>(key_text_);
        break;
    }
  }

  SystemKey key_;
  TextView key_text_;
};

// "name: value, value;" of a define block: each value is appended to the variable $name.
class UserItem : public Expression {
 public:
  UserItem(ParseContext* context, TextView name)
      : Expression(context), variable_(context->memory), value_(context->memory) {
    variable_.push_back(u'$');
    variable_.append(name);
  }

  ParseOutcome parse(const Token& token) override {
    switch (token.id) {
      case TokenId::Colon:
        if (!expect_colon_) return ParseOutcome::Rejected;
        expect_colon_ = false;
        return ParseOutcome::Accepted;
      case TokenId::Comma:
        commit();
        return ParseOutcome::Accepted;
      case TokenId::Semicolon:
        commit();
        return close(ParseOutcome::Accepted);
      case TokenId::EscapedSpace:
        value_.push_back(u' ');
        return ParseOutcome::Accepted;
      case TokenId::Variable: {
        // A copy: a definition that names its own variable expands the list as it stood when the
        // variable was met, never the list it is appending to.
        const std::pmr::vector<Text> values = context_->expand(token.text);
        for (const Text& value : values) {
          value_ = value;
          commit();
        }
        return ParseOutcome::Accepted;
      }
      default:
        value_.append(token.text);
        return ParseOutcome::Accepted;
    }
  }

  void export_rule(ProxyRule&) const override {}

 private:
  void commit() {
    if (value_.empty()) return;
    context_->variables[variable_].push_back(std::move(value_));
    value_.clear();
  }

  Text variable_;
  Text value_;
  bool expect_colon_ = true;
};

template <typename Item>
class ItemList : public Expression {
 public:
  using Expression::Expression;

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (token.id == TokenId::Identifier) {
      add_child<Item>(token.text);
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::CloseBrace)) return close(ParseOutcome::NotMine);
    return ParseOutcome::Rejected;
  }
};

// --- rules -------------------------------------------------------------------------------------

// "tcp"/"udp" and "ipv4"/"ipv6" of a rule header.
struct ConnectionHeader {
  std::optional<uint8_t> transport;
  std::optional<uint8_t> ip_version;

  // True when the word was one of the four.
  bool take(const Token& token) {
    if (token.text == u"tcp" || token.text == u"udp") {
      if (transport) fail_invalid("Protocol has been already defined");
      transport = token.text == u"tcp" ? 6 : 17;
      return true;
    }
    if (token.text == u"ipv4" || token.text == u"ipv6") {
      if (ip_version) fail_invalid("IP version has been already defined");
      ip_version = token.text == u"ipv4" ? 4 : 6;
      return true;
    }
    return false;
  }

  void export_header(ProxyRule& rule) const {
    if (transport) {
      rule.has_protocol = true;
      rule.protocol = *transport;
    }
    if (ip_version) {
      rule.ipv4 = *ip_version == 4;
      rule.ipv6 = *ip_version == 6;
    }
  }
};

class Proxify : public Expression {
 public:
  using Expression::Expression;

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (is(token, TokenId::OpenBrace)) {
      add_child<ItemList<SystemItem>>();
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::CloseBrace)) return close(ParseOutcome::Accepted);
    if (token.id == TokenId::Identifier && clause_state_ == 0) {
      if (header_.take(token)) return ParseOutcome::Accepted;
      if (token.text == u"via") {
        clause_state_ = 1;
        return ParseOutcome::Accepted;
      }
      if (token.text == u"and") {
        clause_state_ = 1;
        pending_bridges_.reset();
        return ParseOutcome::Accepted;
      }
      return ParseOutcome::Rejected;
    }
    if (token.id == TokenId::Number && clause_state_ == 1) {
      if (pending_bridges_) fail_invalid("Number of bridges has been already defined");
      pending_bridges_ = read_count(token.text);
      clause_state_ = 2;
      return ParseOutcome::Accepted;
    }
    if (token.id == TokenId::Identifier && clause_state_ == 2) {
      const uint8_t count = *pending_bridges_;
      if (token.text == u"tcp") {
        bridges_.has_tcp = true;
        bridges_.tcp = count;
      } else if (token.text == u"udp") {
        bridges_.has_udp = true;
        bridges_.udp = count;
      } else if (token.text == u"icmp") {
        bridges_.has_icmp = true;
        bridges_.icmp = count;
      } else {
        fail_invalid("Unknown bridge protocol: " + utf8(token.text));
      }
      clause_state_ = 0;
      return ParseOutcome::Accepted;
    }
    return ParseOutcome::Rejected;
  }

  void export_rule(ProxyRule& rule) const override {
    rule.type = ProxyRule::Proxify;
    header_.export_header(rule);
    rule.bridges = bridges_;
    Expression::export_rule(rule);
  }

 private:
  ConnectionHeader header_;
  ProxyBridges bridges_;
  std::optional<uint8_t> pending_bridges_;
  int clause_state_ = 0;
};

// pass, drop, logconnection, logerror and forceregion: a header of transport and IP version.
class HeaderRule : public Expression {
 public:
  HeaderRule(ParseContext* context, ProxyRule::Type type) : Expression(context), type_(type) {}

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (is(token, TokenId::OpenBrace)) {
      add_child<ItemList<SystemItem>>();
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::CloseBrace)) return close(ParseOutcome::Accepted);
    if (token.id == TokenId::Identifier && header_.take(token)) return ParseOutcome::Accepted;
    return ParseOutcome::Rejected;
  }

  void export_rule(ProxyRule& rule) const override {
    rule.type = type_;
    header_.export_header(rule);
    Expression::export_rule(rule);
    if (type_ == ProxyRule::LogConn && !rule.duration) {
      fail_invalid("Rule logconnection must have duration");
    }
  }

 private:
  ProxyRule::Type type_;
  ConnectionHeader header_;
};

// default and define: a keyword and a block.
template <typename Item>
class BlockRule : public Expression {
 public:
  BlockRule(ParseContext* context, ProxyRule::Type type) : Expression(context), type_(type) {}

  ParseOutcome parse(const Token& token) override {
    if (auto outcome = delegate(token)) return *outcome;
    if (is(token, TokenId::OpenBrace)) {
      this->template add_child<ItemList<Item>>();
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::CloseBrace)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Rejected;
  }

  void export_rule(ProxyRule& rule) const override {
    rule.type = type_;
    Expression::export_rule(rule);
  }

 private:
  ProxyRule::Type type_;
};

class Redirect : public Expression {
 public:
  explicit Redirect(ParseContext* context) : Expression(context) { wants_whitespace_ = true; }

  ParseOutcome parse(const Token& token) override {
    const bool after_space = after_space_;
    after_space_ = false;
    switch (token.id) {
      case TokenId::Semicolon:
        if (source_.empty()) fail_invalid("Source domain name is not defined");
        if (destination_.empty()) fail_invalid("Destination domain name is not defined");
        return close(ParseOutcome::Accepted);
      case TokenId::Space:
        after_space_ = true;
        return ParseOutcome::Accepted;
      default:
        if (after_space && is_word(token, u"to")) {
          target_part_ = 1;
          return ParseOutcome::Accepted;
        }
        append_utf8(target_part_ == 0 ? source_ : destination_, token.text);
        return ParseOutcome::Accepted;
    }
  }

  void export_rule(ProxyRule& rule) const override {
    rule.type = ProxyRule::Redirect;
    rule.redirect = RedirectDomains{source_, destination_};
    Expression::export_rule(rule);
  }

 private:
  std::string source_;
  std::string destination_;
  int target_part_ = 0;
  bool after_space_ = false;
};

// A rule keyword this program does not know: skipped up to and including the next "}".
class UnknownExpr : public Expression {
 public:
  UnknownExpr(ParseContext* context, TextView name) : Expression(context), name_(name) {}

  ParseOutcome parse(const Token& token) override {
    if (is(token, TokenId::CloseBrace)) return close(ParseOutcome::Accepted);
    return ParseOutcome::Accepted;
  }

  void export_rule(ProxyRule& rule) const override {
    rule.type = ProxyRule::Unknown;
    if (!rule.errors) rule.errors.emplace();
    rule.errors->push_back("Unknown rule: " + utf8(name_));
  }

 private:
  TextView name_;
};

Expression* make_rule(ParseContext* context, TextView keyword) {
  if (keyword == u"proxify") return context->make<Proxify>();
  if (keyword == u"pass") return context->make<HeaderRule>(ProxyRule::Pass);
  if (keyword == u"drop") return context->make<HeaderRule>(ProxyRule::Drop);
  if (keyword == u"define") {
    return context->make<BlockRule<UserItem>>(ProxyRule::Define);
  }
  if (keyword == u"default") {
    return context->make<BlockRule<SystemItem>>(ProxyRule::Default);
  }
  if (keyword == u"redirect") return context->make<Redirect>();
  if (keyword == u"logconnection") {
    return context->make<HeaderRule>(ProxyRule::LogConn);
  }
  if (keyword == u"logerror") return context->make<HeaderRule>(ProxyRule::LogErr);
  if (keyword == u"forceregion") {
    return context->make<HeaderRule>(ProxyRule::ForceRegion);
  }
  return context->make<UnknownExpr>(keyword);
}

// The top of the tree: comments and line breaks are handled here for the whole text.
class Root : public Expression {
 public:
  using Expression::Expression;

  struct TopLevel {
    std::size_t offset = 0;  // of the keyword or "[" that began the node
    TextView keyword;
  };

  ParseOutcome parse(const Token& token) override {
    if (in_comment_) {
      if (is(token, TokenId::Newline)) in_comment_ = false;
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::Comment)) {
      in_comment_ = true;
      return ParseOutcome::Accepted;
    }
    if (is(token, TokenId::Newline)) return ParseOutcome::Accepted;
    if (!children_.empty() && !children_.back()->closed()) {
      Expression& last = *children_.back();
      if (is(token, TokenId::Space) && !last.wants_whitespace()) return ParseOutcome::Accepted;
      const ParseOutcome outcome = last.parse(token);
      if (outcome != ParseOutcome::NotMine) return outcome;
    }
    switch (token.id) {
      case TokenId::OpenBracket:
        add_child<Attribute>();
        top_level_.push_back({token.offset, u"["});
        return ParseOutcome::Accepted;
      case TokenId::Space:
        return ParseOutcome::Accepted;
      case TokenId::Identifier: {
        Expression* rule = make_rule(context_, token.text);
        // Attributes written right before a rule keyword belong to that rule.
        while (!children_.empty() && children_.back()->is_attribute()) {
          rule->children_.push_back(children_.back());
          children_.pop_back();
          top_level_.pop_back();
        }
        children_.push_back(rule);
        top_level_.push_back({token.offset, token.text});
        return ParseOutcome::Accepted;
      }
      default:
        return ParseOutcome::Rejected;
    }
  }

  // Drops a node still open at the end of the text and says which and where it was.
  std::optional<TopLevel> drop_open_node() {
    if (children_.empty() || children_.back()->closed()) return std::nullopt;
    children_.pop_back();
    TopLevel dropped = top_level_.back();
    top_level_.pop_back();
    return dropped;
  }

  // One record per top-level node; `exporting` says which node an export error came from.
  ProxyRuleList export_rules(std::size_t& exporting) const {
    auto rules = std::make_shared<ProxyRules>();
    rules->reserve(children_.size());
    for (std::size_t i = 0; i < children_.size(); ++i) {
      exporting = i;
      auto rule = std::make_shared<ProxyRule>();
      rules->push_back(rule);
      children_[i]->export_rule(*rule);
      if (children_[i]->is_attribute()) {
        // Attributes with no rule after them: a record of an unknown kind that matches nothing.
        rule->type = ProxyRule::Unknown;
        if (!rule->errors) rule->errors.emplace();
        rule->errors->push_back("Attribute without a rule");
      }
    }
    return rules;
  }

  std::size_t offset_of(std::size_t index) const { return top_level_[index].offset; }

 private:
  bool in_comment_ = false;
  std::pmr::vector<TopLevel> top_level_{context_->memory};
};

}  // namespace

ProxyRuleList parse_proxy_rules(const QString& text,
                                std::shared_ptr<const DatacenterTable> datacenters,
                                std::shared_ptr<const IpGroupTable> ip_groups,
                                ParseDiagnostics* diagnostics) {
  ParseContext context;
  context.datacenters = std::move(datacenters);
  context.ip_groups = std::move(ip_groups);
  Root root(&context);

  const std::u16string lowered = lower_rule_text(text);
  RuleTokenizer tokenizer(lowered);
  Token token;
  std::size_t failure_offset = 0;
  auto note_failure = [&](std::size_t offset) {
    if (diagnostics == nullptr) return;
    const TextPosition position = text_position(lowered, offset);
    diagnostics->failure_line = position.line;
    diagnostics->failure_column = position.column;
  };

  try {
    while (tokenizer.next(token)) {
      failure_offset = token.offset;
      if (root.parse(token) != ParseOutcome::Accepted) {
        fail_invalid("Cannot parse token: " + utf8(token.text));
      }
    }
  } catch (...) {
    note_failure(failure_offset);
    throw;
  }

  if (const auto dropped = root.drop_open_node()) {
    if (diagnostics != nullptr) {
      const TextPosition position = text_position(lowered, dropped->offset);
      diagnostics->warnings.push_back("Rule `" + utf8(dropped->keyword) + "` at line " +
                                      std::to_string(position.line) + ", column " +
                                      std::to_string(position.column) +
                                      " is not closed at the end of the text and was left out");
    }
  }

  std::size_t exporting = 0;
  try {
    return root.export_rules(exporting);
  } catch (...) {
    note_failure(root.offset_of(exporting));
    throw;
  }
}
