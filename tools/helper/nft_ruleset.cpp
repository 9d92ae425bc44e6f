/*
 * Runs nftables command text through one libnftables context, made at construction and freed at
 * destruction; run is query with the printed text discarded.
 */
#include "tools/helper/nft_ruleset.h"

#include <nftables/libnftables.h>

namespace velquor_helper {

NftRuleset::NftRuleset() {
  context_ = nft_ctx_new(NFT_CTX_DEFAULT);
  if (!context_) return;
  // Output and errors are collected in the context, where query reads them, instead of going to
  // the process's own streams.
  nft_ctx_buffer_output(context_);
  nft_ctx_buffer_error(context_);
}

NftRuleset::~NftRuleset() {
  if (context_) nft_ctx_free(context_);
}

bool NftRuleset::run(const std::string& commands, std::string& error) {
  std::string output;
  return query(commands, output, error);
}

bool NftRuleset::query(const std::string& commands, std::string& output, std::string& error) {
  if (!context_) {
    error = "libnftables could not make a context";
    return false;
  }
  const int result = nft_run_cmd_from_buffer(context_, commands.c_str());
  // Copied before the result is checked, so a failed run also hands back what it printed.
  if (const char* printed = nft_ctx_get_output_buffer(context_)) output = printed;
  if (result != 0) {
    const char* text = nft_ctx_get_error_buffer(context_);
    error = text && *text ? text : "nftables refused the commands";
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return false;
  }
  return true;
}

}  // namespace velquor_helper
