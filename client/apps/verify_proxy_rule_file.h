#pragma once

#include <string>

// Reads a proxy-rule file and reports on it: "Success" when its rules parse, otherwise the
// problems found. Shows nothing itself.
std::string verify_proxy_rule_file(const std::string& path);
