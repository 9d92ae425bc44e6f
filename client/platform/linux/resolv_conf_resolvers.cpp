/*
 * Reads the name servers from the resolver configuration and looks behind the local stub where
 * only that is listed. An unreadable main file gives an empty list; an unreadable or empty second
 * file leaves the stub addresses as the answer.
 */
#include "client/platform/linux/resolv_conf_resolvers.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <utility>

namespace {

bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path);
  if (!in) return false;
  std::ostringstream out;
  out << in.rdbuf();
  text = out.str();
  return true;
}

bool is_resolved_stub(const std::string& server) {
  return server == "127.0.0.53" || server == "127.0.0.54";
}

}  // namespace

ResolvConfResolvers::ResolvConfResolvers(std::string path, std::string resolvedPath)
    : path_(std::move(path)), resolvedPath_(std::move(resolvedPath)) {}

std::vector<std::string> ResolvConfResolvers::parse(const std::string& text) {
  std::vector<std::string> servers;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const auto comment = line.find_first_of("#;");
    if (comment != std::string::npos) line.erase(comment);
    std::istringstream words(line);
    std::string keyword;
    std::string address;
    if (words >> keyword >> address && keyword == "nameserver") servers.push_back(address);
  }
  return servers;
}

std::vector<std::string> ResolvConfResolvers::servers() {
  std::string text;
  if (!read_file(path_, text)) return {};
  std::vector<std::string> listed = parse(text);
  // The test for an empty list is needed because all_of is true for one. A single server besides
  // the stub keeps the list as it is.
  if (!listed.empty() && std::all_of(listed.begin(), listed.end(), is_resolved_stub) &&
      !resolvedPath_.empty() && read_file(resolvedPath_, text)) {
    std::vector<std::string> upstream = parse(text);
    if (!upstream.empty()) return upstream;
  }
  return listed;
}
