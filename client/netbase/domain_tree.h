#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Whether `name` may be registered: a name without asterisk, or a template of an asterisk, a dot
// and a suffix without asterisk. Logs the refusal at Error.
bool check_domain_template(std::string_view name);

// Splits a name at every dot; empty labels stay (a trailing dot gives an empty last label).
std::vector<std::string_view> split_domain_labels(std::string_view name);

// Domain names and "*.suffix" templates, each with one shared record, answering which records a
// concrete name matches. The path from the root spells a name from its last label to its first;
// a template is stored under the label "*". Nothing is removed. No lock of its own.
template <typename Record>
class DomainTree {
 public:
  // The name's record, created on first registration and shared afterwards; empty when the name
  // is refused (an asterisk anywhere but as the whole first label).
  std::shared_ptr<Record> register_domain_name(std::string_view name) {
    if (!check_domain_template(name)) return {};
    const std::vector<std::string_view> labels = split_domain_labels(name);
    return insert(labels);
  }

  // The record of the node that `labels` (consumed from the back) lead to, created when missing.
  std::shared_ptr<Record> insert(std::span<const std::string_view> labels) {
    DomainTree* node = this;
    for (std::size_t i = labels.size(); i-- > 0;) {
      auto it = node->children_.find(labels[i]);
      if (it == node->children_.end()) {
        it = node->children_.emplace(std::string(labels[i]), std::make_unique<DomainTree>()).first;
      }
      node = it->second.get();
    }
    if (!node->record_) node->record_ = std::make_shared<Record>();
    return node->record_;
  }

  // Every record the concrete name given by `labels` matches: its exact entry first, then the
  // templates from the longest suffix to the shortest.
  std::vector<std::shared_ptr<Record>> find(std::span<const std::string_view> labels) const {
    std::vector<std::shared_ptr<Record>> result;
    find_into(labels, result);
    return result;
  }

  void find_into(std::span<const std::string_view> labels,
                 std::vector<std::shared_ptr<Record>>& result) const {
    if (labels.empty()) {
      if (record_) result.push_back(record_);
      return;
    }
    const std::string_view last = labels.back();
    if (const auto it = children_.find(last); it != children_.end()) {
      it->second->find_into(labels.first(labels.size() - 1), result);
    }
    if (const auto it = children_.find(std::string_view("*")); it != children_.end()) {
      if (it->second->record_) result.push_back(it->second->record_);
    }
  }

 private:
  struct LabelHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view label) const noexcept {
      return std::hash<std::string_view>()(label);
    }
  };

  std::unordered_map<std::string, std::unique_ptr<DomainTree>, LabelHash, std::equal_to<>>
      children_;
  std::shared_ptr<Record> record_;
};
