/*
 * Finds the shared object that holds a known library function and reads the version from its file
 * name; a failed step yields an empty string.
 */
#include "client/core/libvelquor_version.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "libvelquor/api/error_codes.h"

std::string libvelquor_file_version() {
  static const std::string version = [] {
    Dl_info info{};
    if (!::dladdr(reinterpret_cast<void*>(&velquor_error_to_string), &info) || !info.dli_fname) {
      return std::string();
    }
    std::error_code ec;
    // Resolves symbolic links first, since a link may carry a shorter version.
    const std::string file = std::filesystem::canonical(info.dli_fname, ec).filename().string();
    const auto pos = file.find(".so.");
    if (ec || pos == std::string::npos) return std::string();
    // "x.so.1.4.0" gives "1.4.0", then "1.4".
    std::string text = file.substr(pos + 4);
    if (text.size() > 2 && text.ends_with(".0")) text.resize(text.size() - 2);
    return text;
  }();
  return version;
}
