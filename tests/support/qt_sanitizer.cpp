// The sanitizer build's exceptions for the test programs that host Qt Quick's windows or Qt
// WebEngine's web view (tests/support/CMakeLists.txt). Qt and Chromium leave some blocks of their
// own at exit, and Chromium makes two faults of its own; each is let through only where Qt's or
// Chromium's own code is the one that makes it, decided where the block is allocated, by the code
// that allocates it. The stacks of the leak check cannot tell: a suppression matches any frame of
// a stack, and code of ours runs under these libraries' frames (QML's signal handlers, the web
// view's request check and signals), so that one naming them would hide our own leaks there too.
// Every other check, the leak check among them, stays as in every other program of the build.
//
// - Chromium (libQt6WebEngineCore) keeps objects of its own to the end of the process. A block
//   that its code allocates (the allocation's first caller outside the allocator), or that
//   libstdc++'s string code, harfbuzz's font shaping or udev's device monitor allocates on its
//   behalf (the first caller outside those), is left out of the leak check, and so is what only
//   such blocks reach (a font of Qt's text layout that Chromium's fonts hold).
// - Chromium deletes some of its objects through a base of another size (AddressSanitizer's
//   new-delete-type-mismatch). A sized delete whose size is not the allocation's goes on to the
//   sanitizer's unsized delete when its caller lies in libQt6WebEngineCore: that block is freed
//   without the size check, and every other sized delete, the program's own among them, keeps it.
// - Qt QML hands a signal that another thread emits on an object of the engine's thread (the
//   threaded render loop emits a window's frame signals from its render thread) to that thread
//   through a proxy object, which it posts there and which deletes itself once it has passed the
//   signal on. Qt 6.4's proxy skips that when the object has gone before the queued call arrives
//   (QQmlThreadNotifierProxyObject::qt_metacall returns at once): a window destroyed with frame
//   signals still queued leaves one proxy a signal, with its QObject data, its connection data and
//   its guard on the window. The proxy that QQmlData::signalEmitted allocates is left out of the
//   leak check, and what it reaches with it.
// - Qt Charts' QML chart makes an event of its own with `new` for a hover move over it
//   (DeclarativeChart::hoverMoveEvent) and does not always delete it: 80 bytes, holding its copied
//   event point (QMutableEventPoint::detach, 224 bytes) and that point's data (34 bytes). The
//   event that the function allocates itself is left out of the leak check.
//
// The operators replace the global operator new and the sized operator delete for the whole
// program: the libraries' calls reach them, as they reach the sanitizer's own, through the
// dynamic linker. The allocations of the C library's functions are seen through the sanitizer's
// allocation hook.
#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#include <sanitizer/asan_interface.h>
#include <sanitizer/lsan_interface.h>
#include <unwind.h>

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <new>

// The sanitizer allocator's questions about a block and its allocation hook (GCC ships no header
// for them).
extern "C" int __sanitizer_get_ownership(const volatile void* block);
extern "C" std::size_t __sanitizer_get_allocated_size(const volatile void* block);
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));

namespace {

// What the code at an address belongs to.
enum class Code : unsigned char {
  kOther,
  kWebEngine,     // Chromium, inside libQt6WebEngineCore
  kForWebEngine,  // harfbuzz and udev, which Chromium calls: their caller tells
  kLibstdcxx,     // libstdc++, whose string code allocates for its caller
};

struct Library {
  const char* name;  // the start of the file name
  Code code;
};
constexpr Library kLibraries[] = {
    {"libQt6WebEngineCore.so", Code::kWebEngine},
    {"libharfbuzz.so", Code::kForWebEngine},
    {"libudev.so", Code::kForWebEngine},
    {"libstdc++.so", Code::kLibstdcxx},
};

// The functions of Qt whose own allocations are Qt's: mangled name, and the library to look in.
struct QtFunction {
  const char* library;
  const char* symbol;
};
constexpr QtFunction kQtFunctions[] = {
    {"libQt6Qml.so", "_ZN8QQmlData13signalEmittedEP24QAbstractDeclarativeDataP7QObjectiPPv"},
    {"libQt6ChartsQml.so", "_ZN16DeclarativeChart14hoverMoveEventEP11QHoverEvent"},
};
constexpr int kQtFunctionCount = sizeof(kQtFunctions) / sizeof(kQtFunctions[0]);

// Plain data without initializers, as every global below: zero from the start, with nothing to
// run before the operators may use it.
struct Range {
  std::uintptr_t begin;
  std::uintptr_t end;
  bool contains(std::uintptr_t at) const { return at >= begin && at < end; }
};

// The code segments of the loaded objects, learnt as code of a newly loaded one shows up: no
// object the process loads is left out, the ones loaded after start (the web engine comes with
// the first web view, the charts with their QML import) among them. Added to, never changed:
// readers take the entries below `segment_count` without a lock.
struct Segment {
  Range range;
  Code code;
};
constexpr int kMaxSegments = 1024;
Segment segments[kMaxSegments];
std::atomic<int> segment_count{0};
// The objects seen by the last scan (the dynamic linker's count of loads).
unsigned long long scanned_loads = ~0ull;
std::mutex scan_mutex;
// Where each of kQtFunctions starts and ends once its library has been seen; an end of 0 until
// then.
std::atomic<std::uintptr_t> qt_functions[kQtFunctionCount][2];

const char* file_name(const char* path) {
  const char* name = std::strrchr(path, '/');
  return name != nullptr ? name + 1 : path;
}

Code code_of_library(const char* path) {
  const char* name = file_name(path);
  for (const Library& library : kLibraries) {
    if (std::strncmp(name, library.name, std::strlen(library.name)) == 0) return library.code;
  }
  return Code::kOther;
}

bool known(std::uintptr_t begin) {
  const int count = segment_count.load(std::memory_order_acquire);
  for (int i = 0; i < count; ++i) {
    if (segments[i].range.begin == begin) return true;
  }
  return false;
}

// Where the dynamic symbol `name` of a loaded object starts and ends, read from the object's own
// symbol table: no call of the dynamic linker, which takes none while it loads a library (the
// look runs from allocations, some made while a library loads).
Range find_symbol(const dl_phdr_info& info, const char* name) {
  const ElfW(Dyn)* dynamic = nullptr;
  for (int i = 0; i < info.dlpi_phnum; ++i) {
    if (info.dlpi_phdr[i].p_type == PT_DYNAMIC) {
      dynamic = reinterpret_cast<const ElfW(Dyn)*>(info.dlpi_addr + info.dlpi_phdr[i].p_vaddr);
    }
  }
  if (dynamic == nullptr) return {};
  // The dynamic linker has made these addresses absolute in a loaded object's table.
  const auto address = [&info](ElfW(Addr) value) {
    return value < info.dlpi_addr ? value + info.dlpi_addr : value;
  };
  const ElfW(Sym)* symbols = nullptr;
  const char* strings = nullptr;
  const std::uint32_t* gnu_hash = nullptr;
  for (const ElfW(Dyn)* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
    if (entry->d_tag == DT_SYMTAB) {
      symbols = reinterpret_cast<const ElfW(Sym)*>(address(entry->d_un.d_ptr));
    } else if (entry->d_tag == DT_STRTAB) {
      strings = reinterpret_cast<const char*>(address(entry->d_un.d_ptr));
    } else if (entry->d_tag == DT_GNU_HASH) {
      gnu_hash = reinterpret_cast<const std::uint32_t*>(address(entry->d_un.d_ptr));
    }
  }
  if (symbols == nullptr || strings == nullptr || gnu_hash == nullptr) return {};
  // The GNU hash table: its buckets and chains give the number of symbols.
  const std::uint32_t bucket_count = gnu_hash[0];
  const std::uint32_t first_hashed = gnu_hash[1];
  const std::uint32_t bloom_words = gnu_hash[2];
  const auto* buckets = reinterpret_cast<const std::uint32_t*>(
      reinterpret_cast<const ElfW(Addr)*>(gnu_hash + 4) + bloom_words);
  const std::uint32_t* chains = buckets + bucket_count;
  std::uint32_t count = first_hashed;
  for (std::uint32_t b = 0; b < bucket_count; ++b) count = std::max(count, buckets[b] + 1);
  if (count > first_hashed) {
    while ((chains[count - 1 - first_hashed] & 1) == 0) ++count;
  }
  for (std::uint32_t index = 0; index < count; ++index) {
    const ElfW(Sym)& symbol = symbols[index];
    if (symbol.st_value == 0 || ELF64_ST_TYPE(symbol.st_info) != STT_FUNC) continue;
    if (std::strcmp(strings + symbol.st_name, name) != 0) continue;
    const std::uintptr_t begin = info.dlpi_addr + symbol.st_value;
    return {begin, begin + symbol.st_size};
  }
  return {};
}

struct Scan {
  bool unchanged = false;
  bool first = true;
};

int scan_object(dl_phdr_info* info, size_t, void* data) {
  auto* scan = static_cast<Scan*>(data);
  if (scan->first) {
    scan->first = false;
    if (info->dlpi_adds == scanned_loads) {
      scan->unchanged = true;
      return 1;
    }
    scanned_loads = info->dlpi_adds;
  }
  const char* path = info->dlpi_name != nullptr ? info->dlpi_name : "";
  bool added = false;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || (segment.p_flags & PF_X) == 0) continue;
    const std::uintptr_t begin = info->dlpi_addr + segment.p_vaddr;
    if (known(begin)) continue;
    const int count = segment_count.load(std::memory_order_relaxed);
    if (count == kMaxSegments) return 1;
    segments[count] = Segment{{begin, begin + segment.p_memsz}, code_of_library(path)};
    segment_count.store(count + 1, std::memory_order_release);
    added = true;
  }
  if (!added) return 0;
  for (int f = 0; f < kQtFunctionCount; ++f) {
    const char* library = kQtFunctions[f].library;
    if (std::strncmp(file_name(path), library, std::strlen(library)) != 0) continue;
    const Range range = find_symbol(*info, kQtFunctions[f].symbol);
    if (range.end == 0) continue;
    qt_functions[f][0].store(range.begin, std::memory_order_relaxed);
    qt_functions[f][1].store(range.end, std::memory_order_release);
  }
  return 0;
}

// Looks through the loaded objects again when some were loaded since the last look. The dynamic
// linker's calls allocate, and a thread that loads a library allocates under the dynamic linker's
// lock, which the look takes too: an allocation during a look on the same thread, or while
// another thread looks, goes without it (its code counts as the program's).
thread_local bool scanning = false;

void scan_objects() {
  if (scanning) return;
  std::unique_lock lock(scan_mutex, std::try_to_lock);
  if (!lock.owns_lock()) return;
  scanning = true;
  Scan scan;
  dl_iterate_phdr(scan_object, &scan);
  scanning = false;
}

const Segment* find_segment(std::uintptr_t at) {
  thread_local int last = -1;
  const int count = segment_count.load(std::memory_order_acquire);
  if (last >= 0 && last < count && segments[last].range.contains(at)) return &segments[last];
  for (int i = 0; i < count; ++i) {
    if (segments[i].range.contains(at)) {
      last = i;
      return &segments[i];
    }
  }
  return nullptr;
}

Code code_at(const void* pc) {
  const auto at = reinterpret_cast<std::uintptr_t>(pc);
  const Segment* segment = find_segment(at);
  if (segment == nullptr) {
    scan_objects();
    segment = find_segment(at);
  }
  // Code of no loaded object (QML's compiled JavaScript) is the program's as far as this goes.
  return segment != nullptr ? segment->code : Code::kOther;
}

// Whether `pc` lies in one of the Qt functions (a return address: the call lies just before it).
bool in_qt_function(const void* pc) {
  const auto at = reinterpret_cast<std::uintptr_t>(pc) - 1;
  for (auto& function : qt_functions) {
    const std::uintptr_t end = function[1].load(std::memory_order_acquire);
    if (end != 0 && at >= function[0].load(std::memory_order_relaxed) && at < end) return true;
  }
  return false;
}

bool web_engine_seen() {
  const int count = segment_count.load(std::memory_order_acquire);
  for (int i = 0; i < count; ++i) {
    if (segments[i].code == Code::kWebEngine) return true;
  }
  return false;
}

// The unwinder's walk from an allocation: the frames up to its caller `return_address`, then past
// the libraries that allocate for their callers (libstdc++, and harfbuzz and udev when
// `for_web_engine`), to the first frame outside them.
struct CallerSearch {
  const void* return_address;
  bool for_web_engine = false;
  bool passed_return_address = false;
  const void* caller = nullptr;
  int frames = 0;
};

_Unwind_Reason_Code search_caller(_Unwind_Context* context, void* data) {
  auto* search = static_cast<CallerSearch*>(data);
  const auto pc = reinterpret_cast<const void*>(_Unwind_GetIP(context));
  if (++search->frames > 48) return _URC_END_OF_STACK;
  if (!search->passed_return_address) {
    search->passed_return_address = pc == search->return_address;
    return _URC_NO_REASON;
  }
  const Code code = code_at(pc);
  if (code == Code::kLibstdcxx || (search->for_web_engine && code == Code::kForWebEngine)) {
    return _URC_NO_REASON;
  }
  search->caller = pc;
  return _URC_END_OF_STACK;
}

// Whether the first caller above `return_address` outside those libraries is the web engine.
// Their stacks have no frame pointers, so that the unwinder finds it.
bool called_by_web_engine(const void* return_address, bool for_web_engine) {
  CallerSearch search{return_address, for_web_engine};
  _Unwind_Backtrace(search_caller, &search);
  return search.caller != nullptr && code_at(search.caller) == Code::kWebEngine;
}

// Whether a block that operator new makes for `caller` is Qt's or Chromium's own. libstdc++'s
// stacks have no frame pointers, so that the unwinder finds its caller.
bool made_for_qt_or_chromium(const void* caller) {
  if (in_qt_function(caller)) return true;
  switch (code_at(caller)) {
    case Code::kWebEngine:
      return true;
    case Code::kLibstdcxx:
      return web_engine_seen() && called_by_web_engine(caller, false);
    default:
      return false;
  }
}

// The C library's allocations (malloc, calloc, realloc, strdup, ...) and the sanitizer's own
// operator new: the allocation stack that the sanitizer took for the block names its callers
// (the first frame is the allocation function itself).
void on_allocation(const volatile void* block, std::size_t) {
  constexpr std::size_t kFrames = 16;
  void* frames[kFrames];
  int thread = 0;
  void* const address = const_cast<void*>(block);
  std::size_t count = __asan_get_alloc_stack(address, frames, 2, &thread);
  if (count < 2) return;
  const Code first = code_at(frames[1]);
  if (first == Code::kWebEngine || in_qt_function(frames[1])) {
    __lsan_ignore_object(address);
    return;
  }
  if (first != Code::kForWebEngine || !web_engine_seen()) return;
  // Harfbuzz and udev have no frame pointers either: where the stack that the sanitizer took
  // ends inside them, the unwinder goes on.
  count = __asan_get_alloc_stack(address, frames, kFrames, &thread);
  for (std::size_t i = 2; i < count; ++i) {
    const Code code = code_at(frames[i]);
    if (code == Code::kForWebEngine || code == Code::kLibstdcxx) continue;
    if (code == Code::kWebEngine) __lsan_ignore_object(address);
    return;
  }
  // The sanitizer keeps a caller's frame as the address of its call, one before the return.
  if (called_by_web_engine(static_cast<const char*>(frames[1]) + 1, true)) {
    __lsan_ignore_object(address);
  }
}

// The sanitizer installs an allocation hook only together with a hook for frees.
void on_free(const volatile void*) {}

// Set up before the program's own code runs, with the objects it starts with. A constructor
// function, not a global's initializer: the operators run from other globals' initializers
// before it (the sanitizer's initialization-order check watches the globals of a file that has
// initializers until they have run).
[[gnu::constructor]] void install_allocation_hook() {
  scan_objects();
  __sanitizer_install_malloc_and_free_hooks(on_allocation, on_free);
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
         __sanitizer_get_allocated_size(block) != size && code_at(caller) == Code::kWebEngine;
}

}  // namespace

void* operator new(std::size_t size) {
  void* const block = resolved(sanitizer_new, "_Znwm")(size);
  if (made_for_qt_or_chromium(__builtin_return_address(0))) __lsan_ignore_object(block);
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
