/*
 * Stores IPv4 and IPv6 prefixes, each with a 64-bit value, and finds the longest stored prefix
 * that covers an address. Text and addresses both become a TriePrefix, whose family picks one of
 * two binary tries, created on the first insert. A node's `bit` is the index of the bit that
 * selects its child, and it grows on the way down. Bits where no stored prefixes part have no
 * node, so lookups descend first and compare the whole prefix afterwards.
 */
#include "client/netbase/ip_prefix_set.h"

#include <boost/asio/ip/address_v6.hpp>

#include <algorithm>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kMaxAddressText = 1023;

// Bit 0 is the most significant bit of byte 0, so bit 10 is mask 0x20 of byte 1. `bit` must be
// below 128.
bool bit_set(const std::array<uint8_t, 16>& address, uint32_t bit) {
  return (address[bit >> 3] & (0x80u >> (bit & 7))) != 0;
}

// Whether the first `bits` bits of the two addresses are equal: whole bytes, then the rest.
bool bits_equal(const std::array<uint8_t, 16>& a, const std::array<uint8_t, 16>& b, uint32_t bits) {
  const uint32_t bytes = bits / 8;
  if (std::memcmp(a.data(), b.data(), bytes) != 0) return false;
  // For 12 bits, one whole byte was compared and the mask below is 0xF0. At 128 bits the rest is
  // 0, and returning then keeps a[16] from being read.
  const uint32_t rest = bits % 8;
  if (rest == 0) return true;
  const uint8_t mask = static_cast<uint8_t>(0xFF << (8 - rest));
  return (a[bytes] & mask) == (b[bytes] & mask);
}

// Dotted decimal with one to four parts, missing trailing parts 0; stricter than the system's
// parser (no octal, no hexadecimal, no trailing characters).
bool parse_ipv4(std::string_view text, std::array<uint8_t, 16>& out) {
  std::size_t i = 0;
  for (int part = 0; part < 4; ++part) {
    if (i >= text.size() || text[i] < '0' || text[i] > '9') return false;
    unsigned value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      value = value * 10 + static_cast<unsigned>(text[i] - '0');
      // Tested after each digit, so a long run of digits cannot overflow `value`.
      if (value > 255) return false;
      ++i;
    }
    out[part] = static_cast<uint8_t>(value);
    // "10.1" ends here and leaves the last two parts as the caller had them; "10." fails on the
    // next pass, where a digit is required.
    if (i == text.size()) return true;
    if (text[i] != '.' || part == 3) return false;
    ++i;
  }
  return false;
}

bool parse_ipv6(std::string_view text, std::array<uint8_t, 16>& out) {
  // A scope suffix is no part of a prefix.
  if (text.find('%') != std::string_view::npos) return false;
  boost::system::error_code error;
  const auto address = boost::asio::ip::make_address_v6(std::string(text), error);
  if (error) return false;
  out = address.to_bytes();
  return true;
}

// IPv4 bytes go to the front of the array, so bit numbers start at the first address bit in both
// families. An IPv4-mapped IPv6 address counts as IPv6.
TriePrefix address_to_prefix(const boost::asio::ip::address& address) {
  TriePrefix prefix;
  if (address.is_v4()) {
    prefix.family = AddressFamily::ipv4;
    prefix.bit_length = 32;
    const auto bytes = address.to_v4().to_bytes();
    std::copy(bytes.begin(), bytes.end(), prefix.address.begin());
  } else {
    prefix.family = AddressFamily::ipv6;
    prefix.bit_length = 128;
    prefix.address = address.to_v6().to_bytes();
  }
  return prefix;
}

constexpr const char* kReservedRanges[] = {"0.0.0.0/8",
                                           "10.0.0.0/8",
                                           "100.64.0.0/10",
                                           "127.0.0.0/8",
                                           "169.254.0.0/16",
                                           "172.16.0.0/12",
                                           "192.0.0.0/24",
                                           "192.0.2.0/24",
                                           "192.88.99.0/24",
                                           "192.168.0.0/16",
                                           "198.18.0.0/15",
                                           "198.51.100.0/24",
                                           "203.0.113.0/24",
                                           "224.0.0.0/4",
                                           "233.252.0.0/24",
                                           "240.0.0.0/4",
                                           "255.255.255.255/32",
                                           "::/128",
                                           "::1/128",
                                           "::ffff:127.0.0.1/128",
                                           "64:ff9b:1::/48",
                                           "100::/64",
                                           "2001:0000::/32",
                                           "2001:20::/28",
                                           "2001:db8::/32",
                                           "2002::/16",
                                           "fc00::/7",
                                           "fe80::/10",
                                           "ff00::/8"};

}  // namespace

std::optional<TriePrefix> parse_prefix_text(std::string_view text) {
  TriePrefix prefix;
  prefix.family =
      text.find(':') != std::string_view::npos ? AddressFamily::ipv6 : AddressFamily::ipv4;
  const uint16_t max_bits = TriePrefix::max_bits(prefix.family);
  std::string_view address = text;
  prefix.bit_length = max_bits;
  const std::size_t slash = text.find('/');
  if (slash != std::string_view::npos) {
    const std::string_view length = text.substr(slash + 1);
    // Digits only: a length that is not a number never becomes a prefix covering everything.
    if (length.empty() || length.size() > 3) return std::nullopt;
    unsigned bits = 0;
    for (char c : length) {
      if (c < '0' || c > '9') return std::nullopt;
      bits = bits * 10 + static_cast<unsigned>(c - '0');
    }
    if (bits > max_bits) return std::nullopt;
    prefix.bit_length = static_cast<uint16_t>(bits);
    address = text.substr(0, slash);
  }
  if (address.size() > kMaxAddressText) return std::nullopt;
  const bool parsed = prefix.family == AddressFamily::ipv4 ? parse_ipv4(address, prefix.address)
                                                           : parse_ipv6(address, prefix.address);
  if (!parsed) return std::nullopt;
  return prefix;
}

// A null `prefix` makes a branch node, which only separates two subtrees. Returns null when memory
// runs out.
PatriciaTrie::Node* PatriciaTrie::new_node(uint32_t bit, const TriePrefix* prefix) {
  Node* node = new (std::nothrow) Node;
  if (node == nullptr) return nullptr;
  node->bit = bit;
  if (prefix != nullptr) {
    node->has_prefix = true;
    node->prefix = *prefix;
  }
  ++node_count_;
  return node;
}

// Puts `new_node` where `old_node` hung and makes it the parent of `old_node`. The caller sets the
// child link from `new_node` to `old_node` itself.
void PatriciaTrie::replace_in_parent(Node* old_node, Node* new_node) {
  new_node->parent = old_node->parent;
  if (old_node->parent == nullptr) {
    root_ = new_node;
  } else if (old_node->parent->right == old_node) {
    old_node->parent->right = new_node;
  } else {
    old_node->parent->left = new_node;
  }
  old_node->parent = new_node;
}

// Finds a stored prefix near the new one, takes the first bit where they differ, climbs to that
// depth and links the new node there. Returns the existing node if the prefix is already stored,
// and null, with the tree unchanged, when memory runs out.
PatriciaTrie::Node* PatriciaTrie::insert(const TriePrefix& prefix) {
  const uint32_t length = prefix.bit_length;
  const auto& a = prefix.address;
  if (root_ == nullptr) {
    root_ = new_node(length, &prefix);
    return root_;
  }

  Node* node = root_;
  // The walk must end at a node with a prefix, since its address is compared next. It does,
  // because a branch node has two children. Below `length` any child will do: all prefixes there
  // share the bits above.
  while (node->bit < length || !node->has_prefix) {
    Node* child = (node->bit < max_bits_ && bit_set(a, node->bit)) ? node->right : node->left;
    if (child == nullptr) break;
    node = child;
  }

  // `s` stays bound to the prefix found here even after `node` climbs; it still holds the bits
  // common to everything under the later node.
  const auto& s = node->prefix.address;
  const uint32_t check = std::min(node->bit, length);
  uint32_t differ = 0;
  for (uint32_t byte = 0; byte * 8 < check; ++byte) {
    const uint8_t diff = a[byte] ^ s[byte];
    if (diff == 0) {
      differ = (byte + 1) * 8;
      continue;
    }
    uint32_t bit = 0;
    while ((diff & (0x80u >> bit)) == 0) ++bit;
    differ = byte * 8 + bit;
    break;
  }
  // Whole bytes can overshoot: two equal /10 prefixes give 16, cut here to 10. The climb then
  // stops at the highest node whose `bit` is not below `differ`.
  differ = std::min(differ, check);

  while (node->parent != nullptr && node->parent->bit >= differ) node = node->parent;

  // The position is already taken. A branch node there takes the prefix and keeps its children.
  if (differ == length && node->bit == length) {
    if (!node->has_prefix) {
      node->has_prefix = true;
      node->prefix = prefix;
    }
    return node;
  }

  Node* added = new_node(length, &prefix);
  if (added == nullptr) return nullptr;

  if (node->bit == differ) {
    added->parent = node;
    if (node->bit < max_bits_ && bit_set(a, node->bit)) {
      node->right = added;
    } else {
      node->left = added;
    }
    return added;
  }

  if (length == differ) {
    if (length < max_bits_ && bit_set(s, length)) {
      added->right = node;
    } else {
      added->left = node;
    }
    replace_in_parent(node, added);
    return added;
  }

  Node* branch = new_node(differ, nullptr);
  // Nothing has been linked yet, so deleting `added` leaves the tree as it was.
  if (branch == nullptr) {
    delete added;
    --node_count_;
    return nullptr;
  }
  if (differ < max_bits_ && bit_set(a, differ)) {
    branch->right = added;
    branch->left = node;
  } else {
    branch->right = node;
    branch->left = added;
  }
  added->parent = branch;
  replace_in_parent(node, branch);
  return added;
}

const PatriciaTrie::Node* PatriciaTrie::find_exact(const TriePrefix& prefix) const {
  const Node* node = root_;
  const uint32_t length = prefix.bit_length;
  while (node != nullptr && node->bit < length) {
    node = bit_set(prefix.address, node->bit) ? node->right : node->left;
  }
  // The descent tested only the bits at nodes, so reaching a node of the right length does not yet
  // prove a match; the comparison of all bits does.
  if (node == nullptr || node->bit > length || !node->has_prefix) return nullptr;
  return bits_equal(node->prefix.address, prefix.address, length) ? node : nullptr;
}

PatriciaTrie::Node* PatriciaTrie::find_exact(const TriePrefix& prefix) {
  return const_cast<Node*>(std::as_const(*this).find_exact(prefix));
}

const PatriciaTrie::Node* PatriciaTrie::find_best(const TriePrefix& prefix, bool inclusive) const {
  // `bit` grows along a path and lies between 0 and 128, so a path has at most 129 nodes.
  const Node* candidates[129];
  int count = 0;
  const Node* node = root_;
  const uint32_t length = prefix.bit_length;
  while (node != nullptr && node->bit < length) {
    if (node->has_prefix) candidates[count++] = node;
    node = bit_set(prefix.address, node->bit) ? node->right : node->left;
  }
  if (inclusive && node != nullptr && node->has_prefix) candidates[count++] = node;
  while (--count >= 0) {
    const Node* candidate = candidates[count];
    if (candidate->prefix.bit_length <= length &&
        bits_equal(candidate->prefix.address, prefix.address, candidate->prefix.bit_length)) {
      return candidate;
    }
  }
  return nullptr;
}

// A prefix is visited before the longer ones it covers, and left before right, because the right
// child is pushed first. The visitor must not clear the trie, as the stack holds pointers to its
// nodes.
void PatriciaTrie::walk(const std::function<void(const TriePrefix&, uint64_t)>& visitor) const {
  std::vector<const Node*> stack;
  if (root_ != nullptr) stack.push_back(root_);
  while (!stack.empty()) {
    const Node* node = stack.back();
    stack.pop_back();
    if (node->has_prefix) visitor(node->prefix, node->value);
    if (node->right != nullptr) stack.push_back(node->right);
    if (node->left != nullptr) stack.push_back(node->left);
  }
}

void PatriciaTrie::clear() {
  std::vector<Node*> stack;
  if (root_ != nullptr) stack.push_back(root_);
  while (!stack.empty()) {
    Node* node = stack.back();
    stack.pop_back();
    // The children are saved before their parent is deleted.
    if (node->left != nullptr) stack.push_back(node->left);
    if (node->right != nullptr) stack.push_back(node->right);
    delete node;
    --node_count_;
  }
  root_ = nullptr;
}

IpPrefixSet::IpPrefixSet(const IpPrefixSet& other) { merge(other); }

IpPrefixSet& IpPrefixSet::operator=(const IpPrefixSet& other) {
  // Without this test, self-assignment would clear the set before copying it.
  if (this == &other) return *this;
  clear();
  merge(other);
  return *this;
}

PatriciaTrie& IpPrefixSet::tree_for_family(AddressFamily family) {
  auto& tree = family == AddressFamily::ipv4 ? ipv4_ : ipv6_;
  if (!tree) tree = std::make_unique<PatriciaTrie>(TriePrefix::max_bits(family));
  return *tree;
}

// Null until the family has had its first insert; unlike the overload above, this one creates
// nothing.
const PatriciaTrie* IpPrefixSet::tree_for_family(AddressFamily family) const {
  return family == AddressFamily::ipv4 ? ipv4_.get() : ipv6_.get();
}

int IpPrefixSet::insert_prefix(const TriePrefix& prefix, uint64_t value, bool overwrite) {
  PatriciaTrie& tree = tree_for_family(prefix.family);
  // Looking first tells a stored prefix from a new one, as insert() returns a node for both.
  // Without `overwrite` the old value stays.
  if (PatriciaTrie::Node* existing = tree.find_exact(prefix)) {
    if (overwrite) existing->value = value;
    return already_present;
  }
  PatriciaTrie::Node* node = tree.insert(prefix);
  if (node == nullptr) return insert_failed;
  node->value = value;
  return added;
}

int IpPrefixSet::add(std::string_view text, uint64_t value, bool overwrite) {
  const std::optional<TriePrefix> prefix = parse_prefix_text(text);
  if (!prefix) return unparsable;
  return insert_prefix(*prefix, value, overwrite);
}

int IpPrefixSet::add_address(const boost::asio::ip::address& address, uint64_t value,
                             bool overwrite) {
  return insert_prefix(address_to_prefix(address), value, overwrite);
}

int IpPrefixSet::add_reserved_ranges(bool include_192_168) {
  int result = added;
  for (const char* range : kReservedRanges) {
    // The range is recognised by its exact text, so the table entry must keep this spelling.
    if (!include_192_168 && std::string_view(range) == "192.168.0.0/16") continue;
    result = add(range);
  }
  return result;
}

bool IpPrefixSet::find_prefix(const TriePrefix& prefix, uint64_t* value_out) const {
  const PatriciaTrie* tree = tree_for_family(prefix.family);
  if (tree == nullptr) return false;
  // A stored prefix equal to the one asked for counts as a match. `value_out` is written only on
  // success.
  const PatriciaTrie::Node* node = tree->find_best(prefix, true);
  if (node == nullptr) return false;
  if (value_out != nullptr) *value_out = node->value;
  return true;
}

bool IpPrefixSet::find(const boost::asio::ip::address& address, uint64_t* value_out) const {
  return find_prefix(address_to_prefix(address), value_out);
}

bool IpPrefixSet::find_text(std::string_view text, uint64_t* value_out) const {
  const std::optional<TriePrefix> prefix = parse_prefix_text(text);
  return prefix && find_prefix(*prefix, value_out);
}

// Where both sets hold a prefix, the value from `other` wins. Result codes above `already_present`
// count as failures, but the walk goes on with the remaining prefixes.
bool IpPrefixSet::merge(const IpPrefixSet& other) {
  if (this == &other) return false;
  bool ok = true;
  other.walk([&](const TriePrefix& prefix, uint64_t value) {
    if (insert_prefix(prefix, value, true) > already_present) ok = false;
  });
  return ok;
}

void IpPrefixSet::clear() {
  ipv4_.reset();
  ipv6_.reset();
}

void IpPrefixSet::walk(const std::function<void(const TriePrefix&, uint64_t)>& visitor) const {
  if (ipv4_) ipv4_->walk(visitor);
  if (ipv6_) ipv6_->walk(visitor);
}
