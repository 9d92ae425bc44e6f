#include "client/apps/verify_proxy_rule_file.h"

#include <fstream>
#include <sstream>

std::string verify_proxy_rule_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return "Cannot read file: " + path;
  std::ostringstream text;
  text << file.rdbuf();
  if (file.bad()) return "Cannot read file: " + path;
  // The rule parser arrives with the applications registry; until then say so rather than
  // report rules as valid that nobody checked.
  return "Proxy rules not verified: the rule parser is not part of this build";
}
