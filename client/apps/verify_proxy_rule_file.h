#pragma once

#include <string>

// Reads a proxy-rule file and reports on it: "Success" when its rules parse cleanly, otherwise
// "Error:" and one line per problem (each ended by CR LF), or "Exception opening/reading file"
// when the file cannot be read. Shows nothing itself and never throws.
std::string verify_proxy_rule_file(const std::string& path);
