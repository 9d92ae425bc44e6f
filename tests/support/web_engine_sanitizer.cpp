// The sanitizer build's exceptions for the test programs that host Qt WebEngine's web view,
// linked into those programs alone (tests/support/CMakeLists.txt). Two faults of Chromium's, inside
// libQt6WebEngineCore, would end or fail them, and each is let through only where the web
// engine's own code is the one that makes it; every other check, the leak check among them,
// stays as in every other program of the build.
//
// - Chromium deletes some of its objects through a base of another size (AddressSanitizer's
//   new-delete-type-mismatch). A sized delete whose size is not the allocation's goes on to the
//   sanitizer's unsized delete when its caller lies in libQt6WebEngineCore: that block is freed
//   without the size check, and every other sized delete, the program's own among them, keeps it.
// - Chromium leaves some of its strings at exit. libstdc++'s string code, which makes their
//   buffers, has no frame pointers, so that the leak check's allocation stacks stop inside it and
//   no suppression can name the web engine in them. A block that libstdc++ allocates on behalf of
//   code in libQt6WebEngineCore (the first caller outside libstdc++, found with the unwinder) is
//   left out of the leak check; what libstdc++ allocates for anyone else is checked as before.
//
// These replace the global operator new and the sized operator delete for the whole program: the
// libraries' calls reach them, as they reach the sanitizer's own, through the dynamic linker.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/lsan_interface.h>
#include <unwind.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>

// The sanitizer allocator's questions about a block (GCC ships no header for them).
extern "C" int __sanitizer_get_ownership(const volatile void* block);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);

namespace {

constexpr char kWebEngineLibrary[] = "libQt6WebEngineCore.so";

// Whether the call that returns to `return_address` lies in the web engine's library.
bool in_web_engine(const void* return_address) {
  Dl_info info;
  if (dladdr(static_cast<const char*>(return_address) - 1, &info) == 0 || info.dli_fname == nullptr)
    return false;
  const char* name = std::strrchr(info.dli_fname, '/');
  name = name != nullptr ? name + 1 : info.dli_fname;
  return std::strncmp(name, kWebEngineLibrary, sizeof(kWebEngineLibrary) - 1) == 0;
}

// The code of libstdc++ (loaded before any code of the program runs), found once.
struct CodeRange {
  std::uintptr_t begin = 0;
  std::uintptr_t end = 0;
};
std::atomic<bool> libstdcxx_found{false};
std::atomic<std::uintptr_t> libstdcxx_begin{0};
std::atomic<std::uintptr_t> libstdcxx_end{0};

int find_libstdcxx(dl_phdr_info* info, size_t, void* data) {
  if (info->dlpi_name == nullptr || std::strstr(info->dlpi_name, "/libstdc++.so") == nullptr) {
    return 0;
  }
  auto* range = static_cast<CodeRange*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    range->begin = info->dlpi_addr + segment.p_vaddr;
    range->end = range->begin + segment.p_memsz;
    return 1;
  }
  return 0;
}

bool in_libstdcxx(const void* pc) {
  if (!libstdcxx_found.load(std::memory_order_acquire)) {
    CodeRange range;
    dl_iterate_phdr(find_libstdcxx, &range);
    libstdcxx_begin.store(range.begin, std::memory_order_relaxed);
    libstdcxx_end.store(range.end, std::memory_order_relaxed);
    libstdcxx_found.store(true, std::memory_order_release);
  }
  const auto at = reinterpret_cast<std::uintptr_t>(pc);
  return at >= libstdcxx_begin.load(std::memory_order_relaxed) &&
         at < libstdcxx_end.load(std::memory_order_relaxed);
}

// The unwinder's walk from operator new: the frames up to and past libstdc++'s.
struct CallerSearch {
  const void* return_address;  // operator new's own caller, inside libstdc++
  bool passed_return_address = false;
  const void* caller = nullptr;  // the first frame outside libstdc++ above it
  int frames = 0;
};

_Unwind_Reason_Code search_caller(_Unwind_Context* context, void* data) {
  auto* search = static_cast<CallerSearch*>(data);
  const auto pc = reinterpret_cast<const void*>(_Unwind_GetIP(context));
  if (++search->frames > 32) return _URC_END_OF_STACK;
  if (!search->passed_return_address) {
    search->passed_return_address = pc == search->return_address;
    return _URC_NO_REASON;
  }
  if (in_libstdcxx(pc)) return _URC_NO_REASON;
  search->caller = pc;
  return _URC_END_OF_STACK;
}

using SizedDelete = void (*)(void*, std::size_t) noexcept;
using New = void* (*)(std::size_t);

// The sanitizer's own functions, next after the program in the dynamic linker's order.
template <typename Function>
Function next_definition(const char* name) {
  static_assert(sizeof(Function) == sizeof(void*));
  void* const symbol = dlsym(RTLD_NEXT, name);
  Function function;
  std::memcpy(&function, &symbol, sizeof(function));
  return function;
}

std::atomic<New> sanitizer_new{nullptr};
std::atomic<SizedDelete> sanitizer_sized_delete{nullptr};
std::atomic<SizedDelete> sanitizer_sized_array_delete{nullptr};

template <typename Function>
Function resolved(std::atomic<Function>& slot, const char* name) {
  Function function = slot.load(std::memory_order_acquire);
  if (function == nullptr) {
    function = next_definition<Function>(name);
    slot.store(function, std::memory_order_release);
  }
  return function;
}

// A sized delete made by the web engine whose size is not the block's.
bool web_engine_size_mismatch(void* block, std::size_t size, const void* caller) {
  return block != nullptr && __sanitizer_get_ownership(block) &&
         __sanitizer_get_allocated_size(block) != size && in_web_engine(caller);
}

}  // namespace

void* operator new(std::size_t size) {
  void* const block = resolved(sanitizer_new, "_Znwm")(size);
  const void* const caller = __builtin_return_address(0);
  if (in_libstdcxx(caller)) {
    CallerSearch search{caller};
    _Unwind_Backtrace(search_caller, &search);
    if (search.caller != nullptr && in_web_engine(search.caller)) __lsan_ignore_object(block);
  }
  return block;
}

// The unsized deletes stay the sanitizer's own: both forms free through it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wsized-deallocation"
void operator delete(void* block, std::size_t size) noexcept {
  if (web_engine_size_mismatch(block, size, __builtin_return_address(0))) {
    ::operator delete(block);
    return;
  }
  resolved(sanitizer_sized_delete, "_ZdlPvm")(block, size);
}

void operator delete[](void* block, std::size_t size) noexcept {
  if (web_engine_size_mismatch(block, size, __builtin_return_address(0))) {
    ::operator delete[](block);
    return;
  }
  resolved(sanitizer_sized_array_delete, "_ZdaPvm")(block, size);
}
#pragma GCC diagnostic pop
#endif
