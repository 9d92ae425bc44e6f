#include "libvelquor/base/masked_email.h"

#include <algorithm>

namespace libvelquor {

namespace {

// Bytes of the UTF-8 sequence that `lead` starts; 1 for a byte that starts none, so that bad
// input never swallows the "@".
std::size_t sequence_length(unsigned char lead) {
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  if (lead >= 0xE0) return lead <= 0xEF ? 3 : 1;
  if (lead >= 0xC2) return 2;
  return 1;
}

}  // namespace

std::string masked_email(std::string_view email) {
  if (email.empty()) return "(none)";
  const std::size_t at = email.find('@');
  if (at == std::string_view::npos || at == 0) return "***";
  const std::size_t first = std::min(sequence_length(static_cast<unsigned char>(email[0])), at);
  std::string masked(email.substr(0, first));
  masked += "***";
  masked += email.substr(at);
  return masked;
}

}  // namespace libvelquor
