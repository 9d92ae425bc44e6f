/*
 * Builds a BPF program one instruction at a time, loads it and links it to a control group, where
 * it runs as sockets are created. attach() fixes the user, namespace cookie and mark in the
 * instructions, so these cannot change later. The names live in a hash map that the loaded program
 * looks up and set_names() edits, so a new list needs no reload. Both sides must form keys alike:
 * 16 bytes, A to Z lowered, zeros after the name. The map must exist before the program, and the
 * program before the link.
 */
#include "tools/helper/birth_marks.h"

#include <fcntl.h>
#include <linux/bpf.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstring>

#ifndef SO_NETNS_COOKIE
#define SO_NETNS_COOKIE 71
#endif

namespace velquor_helper {

namespace {

constexpr std::size_t kKeySize = 16;  // the kernel's thread names, with their terminating zero

// Gives a new descriptor or 0 on success, and -1 with errno set on failure.
long bpf(int command, bpf_attr& attr) { return ::syscall(SYS_bpf, command, &attr, sizeof(attr)); }

// The few instruction forms the program needs.
bpf_insn insn(std::uint8_t code, std::uint8_t dst, std::uint8_t src, std::int16_t off,
              std::int32_t imm) {
  bpf_insn i{};
  i.code = code;
  i.dst_reg = dst & 0xf;
  i.src_reg = src & 0xf;
  i.off = off;
  i.imm = imm;
  return i;
}

// Collects instructions in order. Jumps to the end are written with offset 0 and their indices
// kept, since the end is not known yet; finish() fills them in and appends the ending, so it comes
// last and once.
class Assembler {
 public:
  void mov_reg(int dst, int src) { add(insn(BPF_ALU64 | BPF_MOV | BPF_X, dst, src, 0, 0)); }
  void mov_imm(int dst, std::int32_t imm) {
    add(insn(BPF_ALU64 | BPF_MOV | BPF_K, dst, 0, 0, imm));
  }
  void alu_imm(std::uint8_t op, int dst, std::int32_t imm) {
    add(insn(BPF_ALU64 | op | BPF_K, dst, 0, 0, imm));
  }
  // A 64-bit constant takes two instruction slots, low half first: 0x0000000500000007 becomes 7,
  // then 5. Both slots count in jump offsets, which code_.size() already reflects.
  void load_imm64(int dst, std::uint64_t value, std::uint8_t src = 0) {
    add(insn(BPF_LD | BPF_DW | BPF_IMM, dst, src, 0, static_cast<std::int32_t>(value)));
    add(insn(0, 0, 0, 0, static_cast<std::int32_t>(value >> 32)));
  }
  void load(std::uint8_t size, int dst, int src, std::int16_t off) {
    add(insn(BPF_LDX | size | BPF_MEM, dst, src, off, 0));
  }
  void store(std::uint8_t size, int dst, int src, std::int16_t off) {
    add(insn(BPF_STX | size | BPF_MEM, dst, src, off, 0));
  }
  void call(std::int32_t function) { add(insn(BPF_JMP | BPF_CALL, 0, 0, 0, function)); }
  void jump_imm(std::uint8_t op, int dst, std::int32_t imm, std::int16_t off) {
    add(insn(BPF_JMP | op | BPF_K, dst, 0, off, imm));
  }
  // A jump to the common end, placed by finish().
  void out_if_imm(std::uint8_t op, int dst, std::int32_t imm) {
    outs_.push_back(code_.size());
    jump_imm(op, dst, imm, 0);
  }
  // The same on the low 32 bits of `dst` against all 32 bits of `imm`: the 64-bit form widens
  // the immediate with its sign, so a value of 2^31 or more would never be equal.
  void out_if_imm32(std::uint8_t op, int dst, std::int32_t imm) {
    outs_.push_back(code_.size());
    add(insn(BPF_JMP32 | op | BPF_K, dst, 0, 0, imm));
  }
  void out_if_reg(std::uint8_t op, int dst, int src) {
    outs_.push_back(code_.size());
    add(insn(BPF_JMP | op | BPF_X, dst, src, 0, 0));
  }
  // The end: the socket is made, marked or not.
  std::vector<bpf_insn> finish() {
    for (std::size_t at : outs_) {
      // Offsets count from the instruction after the jump. With a jump at index 2 and 10
      // instructions so far, the offset is 7, and 2 + 1 + 7 lands on index 10, the first one added
      // below.
      code_[at].off = static_cast<std::int16_t>(code_.size() - at - 1);
    }
    // The result 1 lets the socket creation go on; 0 would make it fail for the process.
    mov_imm(BPF_REG_0, 1);
    add(insn(BPF_JMP | BPF_EXIT, 0, 0, 0, 0));
    return code_;
  }

 private:
  void add(const bpf_insn& i) { code_.push_back(i); }
  std::vector<bpf_insn> code_;
  std::vector<std::size_t> outs_;
};

std::vector<bpf_insn> program(int map, uid_t uid, std::uint64_t netns_cookie, std::uint32_t mark) {
  Assembler a;
  // Helper calls overwrite registers 1 to 5, while 6 to 9 survive them, so the context is kept
  // here for the cookie call and the final store.
  a.mov_reg(BPF_REG_6, BPF_REG_1);  // the socket
  // The served user's: the low half of the answer is the real user id. A set-user-id program
  // that the user started has it too; the steering's owner match keeps its sockets out.
  a.call(BPF_FUNC_get_current_uid_gid);
  a.out_if_imm32(BPF_JNE, BPF_REG_0, static_cast<std::int32_t>(uid));
  // In the helper's network namespace.
  a.mov_reg(BPF_REG_1, BPF_REG_6);
  a.call(BPF_FUNC_get_netns_cookie);
  a.load_imm64(BPF_REG_1, netns_cookie);
  a.out_if_reg(BPF_JNE, BPF_REG_0, BPF_REG_1);
  // The thread's name, in lower case, on the stack.
  constexpr std::int16_t kName = -static_cast<std::int16_t>(kKeySize);
  a.mov_reg(BPF_REG_1, BPF_REG_10);
  a.alu_imm(BPF_ADD, BPF_REG_1, kName);
  a.mov_imm(BPF_REG_2, kKeySize);
  a.call(BPF_FUNC_get_current_comm);
  // Unrolled as the program is built: 16 copies of the body, with no loop in the program itself.
  for (std::int16_t i = 0; i < static_cast<std::int16_t>(kKeySize); ++i) {
    a.load(BPF_B, BPF_REG_1, BPF_REG_10, kName + i);
    a.mov_reg(BPF_REG_2, BPF_REG_1);
    a.alu_imm(BPF_SUB, BPF_REG_2, 'A');
    // The comparison is unsigned, so one test covers both ends of the range. 'Q' gives 81 - 65 =
    // 16, not above 25, and becomes 'q'; '7' gives 55 - 65, which wraps to a huge value and skips
    // the next two instructions. Changing the number of instructions skipped means changing the 2.
    a.jump_imm(BPF_JGT, BPF_REG_2, 'Z' - 'A', 2);
    a.alu_imm(BPF_ADD, BPF_REG_1, 'a' - 'A');
    a.store(BPF_B, BPF_REG_10, BPF_REG_1, kName + i);
  }
  // One of the routed games'.
  a.load_imm64(BPF_REG_1, static_cast<std::uint32_t>(map), BPF_PSEUDO_MAP_FD);
  a.mov_reg(BPF_REG_2, BPF_REG_10);
  a.alu_imm(BPF_ADD, BPF_REG_2, kName);
  a.call(BPF_FUNC_map_lookup_elem);
  a.out_if_imm(BPF_JEQ, BPF_REG_0, 0);
  // A mark of 2^31 or more is widened with its sign in the register, but the 4-byte store writes
  // just the low half, so the mark arrives unchanged.
  a.mov_imm(BPF_REG_1, static_cast<std::int32_t>(mark));
  a.store(BPF_W, BPF_REG_6, BPF_REG_1, offsetof(bpf_sock, mark));
  return a.finish();
}

std::string system_error(const std::string& what) { return what + ": " + std::strerror(errno); }

// The cookie of the network namespace the helper runs in.
bool own_netns_cookie(std::uint64_t& cookie, std::string& error) {
  const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = system_error("socket");
    return false;
  }
  socklen_t length = sizeof(cookie);
  const bool ok = ::getsockopt(fd, SOL_SOCKET, SO_NETNS_COOKIE, &cookie, &length) == 0;
  // The message is made before the close, which could change errno.
  if (!ok) error = system_error("the network namespace's cookie");
  ::close(fd);
  return ok;
}

}  // namespace

std::string BirthMarks::key_of(const std::string& name) {
  // "GameLauncher-x64.exe" becomes "gamelauncher-x6", so names alike in their first 15 bytes share
  // one key. Just A to Z are changed, whatever the locale, to match the program's own loop.
  std::string key = name.substr(0, kKeySize - 1);
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) {
    return static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  });
  return key;
}

std::unique_ptr<BirthMarks> BirthMarks::attach(const std::string& cgroup_folder, uid_t uid,
                                               std::uint32_t mark, std::string& error) {
  // Owns each descriptor as soon as it is stored, so an early return closes those already opened.
  std::unique_ptr<BirthMarks> marks(new BirthMarks());
  std::uint64_t cookie = 0;
  if (!own_netns_cookie(cookie, error)) return nullptr;

  bpf_attr attr{};
  attr.map_type = BPF_MAP_TYPE_HASH;
  attr.key_size = kKeySize;
  // The program tests for the key's presence and does not read the value.
  attr.value_size = 1;
  attr.max_entries = kMaxNames;
  attr.map_flags = BPF_F_NO_PREALLOC;
  marks->map_ = static_cast<int>(bpf(BPF_MAP_CREATE, attr));
  if (marks->map_ < 0) {
    error = system_error("the names' map");
    return nullptr;
  }

  const std::vector<bpf_insn> code = program(marks->map_, uid, cookie, mark);
  static char log[16384];
  // The first load asks for no log. If it fails, a second one collects the verifier's text for the
  // error; should that one succeed, it is used.
  for (bool with_log : {false, true}) {
    // The union still holds the fields of the previous command, which would be read as fields of
    // this one.
    std::memset(&attr, 0, sizeof(attr));
    attr.prog_type = BPF_PROG_TYPE_CGROUP_SOCK;
    attr.expected_attach_type = BPF_CGROUP_INET_SOCK_CREATE;
    attr.insns = reinterpret_cast<std::uint64_t>(code.data());
    attr.insn_cnt = static_cast<std::uint32_t>(code.size());
    attr.license = reinterpret_cast<std::uint64_t>("GPL");
    std::memcpy(attr.prog_name, "velquor_marks", sizeof("velquor_marks"));
    if (with_log) {
      log[0] = '\0';
      attr.log_buf = reinterpret_cast<std::uint64_t>(log);
      attr.log_size = sizeof(log);
      attr.log_level = 1;
    }
    marks->program_ = static_cast<int>(bpf(BPF_PROG_LOAD, attr));
    if (marks->program_ >= 0) break;
    if (with_log) {
      error = system_error("the kernel refused the socket program");
      if (log[0]) error += std::string(" (") + log + ")";
      while (!error.empty() && error.back() == '\n') error.pop_back();
      return nullptr;
    }
  }

  const int folder = ::open(cgroup_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) {
    error = system_error(cgroup_folder);
    return nullptr;
  }
  std::memset(&attr, 0, sizeof(attr));
  attr.link_create.prog_fd = static_cast<std::uint32_t>(marks->program_);
  attr.link_create.target_fd = static_cast<std::uint32_t>(folder);
  attr.link_create.attach_type = BPF_CGROUP_INET_SOCK_CREATE;
  marks->link_ = static_cast<int>(bpf(BPF_LINK_CREATE, attr));
  ::close(folder);
  if (marks->link_ < 0) {
    error = system_error("the socket program's link");
    return nullptr;
  }
  return marks;
}

BirthMarks::~BirthMarks() {
  // A descriptor still at -1 belongs to a step that attach() did not complete.
  for (int fd : {link_, program_, map_}) {
    if (fd >= 0) ::close(fd);
  }
}

bool BirthMarks::set_names(const std::vector<std::string>& names, std::string& error) {
  std::vector<std::string> keys;
  for (const std::string& name : names) {
    if (!name.empty()) keys.push_back(key_of(name));
  }
  // Sorted order serves unique() here and the binary searches below, including those on keys_ in
  // the next call.
  std::sort(keys.begin(), keys.end());
  keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
  // Counted after duplicates go: 300 names that give 200 keys are accepted.
  if (keys.size() > kMaxNames) {
    error = "too many names";
    return false;
  }
  auto element = [&](int command, const std::string& key) {
    char bytes[kKeySize] = {};
    // A key has at most 15 bytes, so at least one zero remains after it.
    std::memcpy(bytes, key.data(), key.size());
    const std::uint8_t value = 1;
    bpf_attr attr{};
    attr.map_fd = static_cast<std::uint32_t>(map_);
    attr.key = reinterpret_cast<std::uint64_t>(bytes);
    if (command == BPF_MAP_UPDATE_ELEM) {
      attr.value = reinterpret_cast<std::uint64_t>(&value);
      attr.flags = BPF_ANY;
    }
    return bpf(command, attr) == 0 || (command == BPF_MAP_DELETE_ELEM && errno == ENOENT);
  };
  // Removals come first to make room: replacing 256 keys with 256 others would otherwise overfill
  // the map.
  for (const std::string& key : keys_) {
    if (!std::binary_search(keys.begin(), keys.end(), key) && !element(BPF_MAP_DELETE_ELEM, key)) {
      error = system_error("the names' map");
      return false;
    }
  }
  for (const std::string& key : keys) {
    if (!std::binary_search(keys_.begin(), keys_.end(), key) &&
        !element(BPF_MAP_UPDATE_ELEM, key)) {
      error = system_error("the names' map");
      return false;
    }
  }
  // Replaced after both passes succeed. After a failure, repeating the call with the same names
  // goes over the same differences again; keys already deleted or added do not make it fail.
  keys_ = std::move(keys);
  return true;
}

}  // namespace velquor_helper
