#pragma once

#include <string>

struct nft_ctx;

namespace velquor_helper {

// The kernel's nftables through Debian's libnftables: each call is one transaction (the kernel
// applies all of its commands or none). The commands are written in the library's own rule
// language: its JSON input cannot express a control-group match in the version Debian ships, and
// every value put into a command is a number, an address or a name this helper made itself.
class NftRuleset {
 public:
  NftRuleset();
  ~NftRuleset();
  NftRuleset(const NftRuleset&) = delete;
  NftRuleset& operator=(const NftRuleset&) = delete;

  bool available() const { return context_ != nullptr; }
  // Runs the commands; false with the library's message in `error`.
  bool run(const std::string& commands, std::string& error);
  // Runs the commands and keeps what they print (a listing); false on failure.
  bool query(const std::string& commands, std::string& output, std::string& error);

 private:
  nft_ctx* context_ = nullptr;
};

}  // namespace velquor_helper
