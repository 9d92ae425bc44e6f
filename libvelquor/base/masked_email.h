#pragma once

#include <string>
#include <string_view>

#include "libvelquor/export.h"

namespace libvelquor {

// "d***@example.com": enough to tell accounts apart in a log without writing the address. The
// first character (a whole UTF-8 sequence) and the part from the "@" stay; "(none)" for an empty
// text and "***" for one with nothing before an "@" or no "@" at all.
VELQUOR_API std::string masked_email(std::string_view email);

}  // namespace libvelquor
