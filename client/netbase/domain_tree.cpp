/*
 * Checks domain name templates and cuts names into the labels that the tree uses as its path.
 */
#include "client/netbase/domain_tree.h"

#include "client/log/log.h"

bool check_domain_template(std::string_view name) {
  if (name.find('*') == std::string_view::npos) return true;
  // "*." followed by at least one character, and no further asterisk.
  if (name.size() >= 3 && name.starts_with("*.") && name.find('*', 1) == std::string_view::npos) {
    return true;
  }
  log_error("Asterisk (*) in domain name template may be used only for subdomains");
  return false;
}

// The views point into the text behind `name`, which must outlive them. "a.b." gives "a", "b" and
// "", and an empty name gives one empty label.
std::vector<std::string_view> split_domain_labels(std::string_view name) {
  std::vector<std::string_view> labels;
  std::size_t start = 0;
  while (true) {
    const std::size_t dot = name.find('.', start);
    if (dot == std::string_view::npos) {
      labels.push_back(name.substr(start));
      return labels;
    }
    labels.push_back(name.substr(start, dot - start));
    start = dot + 1;
  }
}
