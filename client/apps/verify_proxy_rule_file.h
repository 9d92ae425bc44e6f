#pragma once

#include <string>

// Reads a proxy-rule file and reports on it: "Success" when it is UTF-8 text whose rules parse
// cleanly, otherwise "Error:" and one line per problem (each ended by CR LF), or "Exception
// opening/reading file" when the file cannot be read. Shows nothing itself and never throws.
std::string verify_proxy_rule_file(const std::string& path);

// Whether a report of verify_proxy_rule_file says that the file is sound.
inline bool proxy_rule_report_is_success(const std::string& report) { return report == "Success"; }
