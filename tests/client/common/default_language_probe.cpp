// Prints the locale code of the language a fresh install takes on this process's system locale
// (LC_ALL, LC_MESSAGES or LANG), for the language cases to start it under each locale.
#include <cstdio>

#include "client/common/language_codes.h"

int main() {
  std::printf("%s\n", default_language_entry().code.toUtf8().constData());
  return 0;
}
