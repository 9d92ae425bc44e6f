#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/log/log.h"

// What a log written on this system's layer never says: the names of Windows' drivers,
// libraries, tools and settings, which mean nothing here.
inline const std::vector<std::string>& windows_words() {
  static const std::vector<std::string> words{"WinpkFilter",
                                              "Winpkfilter",
                                              "winpkf_thread",
                                              "MSTCP",
                                              "NDIS",
                                              "WFP",
                                              "Nfsdk",
                                              "NFSDK",
                                              "Toolhelp",
                                              "powercfg",
                                              "netsh",
                                              "uiAccess",
                                              "runasadmin",
                                              "registry of installed",
                                              "WSAIoctl",
                                              "GLE=",
                                              "Windows Performance",
                                              "Windows Firewall"};
  return words;
}

// The lines of `lines` that hold one of those words, each with the word.
inline std::vector<std::string> lines_speaking_of_windows(
    const std::vector<std::pair<LogLevel, std::string>>& lines) {
  std::vector<std::string> found;
  for (const auto& [level, text] : lines) {
    for (const std::string& word : windows_words()) {
      if (text.find(word) != std::string::npos) {
        found.push_back(word + ": " + text);
        break;
      }
    }
  }
  return found;
}
