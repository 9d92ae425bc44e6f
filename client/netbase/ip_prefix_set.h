#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "client/netbase/address_family.h"

// One address prefix: the address bytes in network order (IPv4 in the first four) and the number
// of leading bits that count. Bits beyond the length are kept but never compared.
struct TriePrefix {
  AddressFamily family = AddressFamily::ipv4;
  uint16_t bit_length = 0;
  std::array<uint8_t, 16> address{};

  static constexpr uint16_t max_bits(AddressFamily family) {
    return family == AddressFamily::ipv4 ? 32 : 128;
  }
};

// Reads "address[/length]": IPv6 when the text holds a ':', else dotted-decimal IPv4 (missing
// trailing parts are 0, so "10" is 10.0.0.0). The length must be decimal digits only and at most
// the family's width. Empty for anything else.
std::optional<TriePrefix> parse_prefix_text(std::string_view text);

// Binary patricia trie of prefixes of one family, each with a 64-bit value: longest-prefix lookup
// visits at most one node per bit and allocates nothing.
class PatriciaTrie {
 public:
  struct Node {
    uint32_t bit = 0;  // the address bit this node tests; the prefix length for a prefix node
    bool has_prefix = false;
    TriePrefix prefix;
    Node* left = nullptr;
    Node* right = nullptr;
    Node* parent = nullptr;
    uint64_t value = 0;
  };

  explicit PatriciaTrie(uint32_t max_bits) : max_bits_(max_bits) {}
  PatriciaTrie(const PatriciaTrie&) = delete;
  PatriciaTrie& operator=(const PatriciaTrie&) = delete;
  ~PatriciaTrie() { clear(); }

  // The node holding `prefix`, made when missing; null when no node could be allocated (the trie
  // is then unchanged).
  Node* insert(const TriePrefix& prefix);
  const Node* find_exact(const TriePrefix& prefix) const;
  Node* find_exact(const TriePrefix& prefix);
  // The stored prefix of greatest length that covers `prefix` (with `inclusive`, also one of
  // exactly its length).
  const Node* find_best(const TriePrefix& prefix, bool inclusive) const;
  // Every node that holds a prefix: a node, then its left subtree, then its right subtree.
  void walk(const std::function<void(const TriePrefix&, uint64_t)>& visitor) const;
  void clear();

  const Node* root() const { return root_; }
  uint32_t max_bits() const { return max_bits_; }
  int node_count() const { return node_count_; }

 private:
  Node* new_node(uint32_t bit, const TriePrefix* prefix);
  void replace_in_parent(Node* old_node, Node* new_node);

  Node* root_ = nullptr;
  uint32_t max_bits_;
  int node_count_ = 0;
};

// A set of IPv4 and IPv6 prefixes with longest-prefix lookup, one trie per family made on its
// first insertion. No lock: lookups may run on many threads at once; changes need exclusive use.
class IpPrefixSet {
 public:
  enum AddResult : int { added = 0, already_present = 1, unparsable = 2, insert_failed = 3 };

  IpPrefixSet() = default;
  IpPrefixSet(const IpPrefixSet& other);
  IpPrefixSet(IpPrefixSet&& other) noexcept = default;
  IpPrefixSet& operator=(const IpPrefixSet& other);
  IpPrefixSet& operator=(IpPrefixSet&& other) noexcept = default;
  ~IpPrefixSet() = default;

  // Inserts the prefix written in `text` (see parse_prefix_text). An existing prefix keeps its
  // value unless `overwrite`.
  int add(std::string_view text, uint64_t value = 0, bool overwrite = false);
  // Inserts the host prefix (/32 or /128) of `address`.
  int add_address(const boost::asio::ip::address& address, uint64_t value = 0,
                  bool overwrite = false);
  // Inserts the special-purpose ranges whose traffic is never redirected; 192.168.0.0/16 only when
  // asked. Returns the result of the last insertion.
  int add_reserved_ranges(bool include_192_168);

  // Longest-prefix match of `address` in the trie of its family (the scope id plays no part).
  bool find(const boost::asio::ip::address& address, uint64_t* value_out = nullptr) const;
  // The same for text; a text with a length looks for a stored prefix covering the whole prefix.
  bool find_text(std::string_view text, uint64_t* value_out = nullptr) const;
  bool empty() const { return !ipv4_ && !ipv6_; }

  // Inserts every prefix of `other` with its value, overwriting. False when `other` is this set
  // (nothing happens) or when an insertion failed; the others are still inserted.
  bool merge(const IpPrefixSet& other);
  void clear();

  // Every stored prefix, IPv4 first, each trie in node order.
  void walk(const std::function<void(const TriePrefix&, uint64_t)>& visitor) const;

 private:
  PatriciaTrie& tree_for_family(AddressFamily family);
  const PatriciaTrie* tree_for_family(AddressFamily family) const;
  int insert_prefix(const TriePrefix& prefix, uint64_t value, bool overwrite);
  bool find_prefix(const TriePrefix& prefix, uint64_t* value_out) const;

  std::unique_ptr<PatriciaTrie> ipv4_;
  std::unique_ptr<PatriciaTrie> ipv6_;
};
