// The sanitizer build's exception for libdbus's own blocks, in the programs that open the
// desktop's bus connections (the program, and the test programs that show windows or the web
// view: Qt's platform theme and accessibility open them): libdbus keeps data of those
// connections to the end of the process (a string buffer of its own) and has no call that
// releases it. The stacks of its allocations end in its own frames (it has neither frame
// pointers nor names for its inner functions), so that no leak suppression can name them but
// libdbus as a whole, and that would let through Qt's blocks of every message a connection
// receives, which Qt's code allocates while libdbus dispatches it, with a message that the
// program keeps and never frees among them (tests/support/dbus_leak_probe.cpp). A block whose
// allocation's first caller is libdbus's code is left out of the leak check instead, decided as
// it is allocated, and so is what only it reaches.
#if defined(__SANITIZE_ADDRESS__)
#include <link.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

// The sanitizer's allocation hook (GCC ships no header for it).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

// libdbus's code segments. Every program of the sanitizer build links libdbus (CMakeLists.txt),
// so that it is loaded before the hook goes in and stays to the end.
struct Range {
  std::uintptr_t begin;
  std::uintptr_t end;
};
constexpr int kMaxRanges = 4;
Range libdbus_code[kMaxRanges];
int libdbus_ranges = 0;

int find_libdbus(dl_phdr_info* info, std::size_t, void*) {
  const char* path = info->dlpi_name != nullptr ? info->dlpi_name : "";
  const char* slash = std::strrchr(path, '/');
  const char* name = slash != nullptr ? slash + 1 : path;
  if (std::strncmp(name, "libdbus-1.so", 12) != 0) return 0;
  for (int i = 0; i < info->dlpi_phnum && libdbus_ranges < kMaxRanges; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    libdbus_code[libdbus_ranges++] = {begin, begin + segment.p_memsz};
  }
  return 1;
}

bool in_libdbus(const void* pc) {
  const auto at = reinterpret_cast<std::uintptr_t>(pc);
  for (int i = 0; i < libdbus_ranges; ++i) {
    if (at >= libdbus_code[i].begin && at < libdbus_code[i].end) return true;
  }
  return false;
}

// The allocation stack that the sanitizer took for the block: its first frame is the allocation
// function, the second the caller.
void on_allocation(const volatile void* block, std::size_t) {
  void* frames[2];
  int thread = 0;
  void* const address = const_cast<void*>(block);
  if (__asan_get_alloc_stack(address, frames, 2, &thread) == 2 && in_libdbus(frames[1])) {
    __lsan_ignore_object(address);
  }
}

// The sanitizer installs an allocation hook only together with a hook for frees.
void on_free(const volatile void*) {}

[[gnu::constructor]] void install_libdbus_exception() {
  dl_iterate_phdr(find_libdbus, nullptr);
  if (libdbus_ranges > 0) __sanitizer_install_malloc_and_free_hooks(on_allocation, on_free);
}

}  // namespace
#endif
