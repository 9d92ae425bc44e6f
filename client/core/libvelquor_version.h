#pragma once

#include <string>

// The file version of the loaded routing library (the part after ".so." of its real file name)
// with one trailing ".0" removed; empty when it cannot be told. Read once, then cached.
std::string libvelquor_file_version();
