#include "client/platform/linux/linux_library_info.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

std::string LinuxLibraryInfo::version_from_file_name(const std::string& file_name) {
  const auto pos = file_name.find(".so.");
  if (pos == std::string::npos) return std::string();
  std::string text = file_name.substr(pos + 4);
  // The build names the file with its three numbers; a fourth, a revision, goes when it is 0.
  if (std::count(text.begin(), text.end(), '.') == 3 && text.ends_with(".0")) {
    text.resize(text.size() - 2);
  }
  return text;
}

std::string LinuxLibraryInfo::file_version(const void* symbol) {
  Dl_info info{};
  if (!symbol || !::dladdr(symbol, &info) || !info.dli_fname) return std::string();
  std::error_code ec;
  const std::string file = std::filesystem::canonical(info.dli_fname, ec).filename().string();
  if (ec) return std::string();
  return version_from_file_name(file);
}
