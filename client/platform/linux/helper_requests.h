#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/platform/system_wait.h"
#include "tools/helper/protocol/helper_protocol.h"

class HelperLink;

// One change the kernel refused the user, for velquor-helper to make.
struct HelperAsk {
  velquor_helper::Command command = velquor_helper::Command::hello;
  // The hello feature that says the helper understands the command.
  std::uint32_t feature = 0;
  std::vector<std::uint8_t> body;
  // What the change takes, in words for the user ("Switching ... needs administrator rights").
  QString needed;
  // The change that was not made, in words for the user ("... was not switched"), which leads
  // the helper's reason where it gave one; empty: that Velquor's helper did not make the change.
  QString refused;
  SystemWait wait;
};

// Sends a HelperAsk; empty on success, else why not in words for the user. Tests give their own.
using HelperRequest = std::function<std::string(const HelperAsk&)>;

// Asks `helper`: connects (starting the helper through polkit where the wait may ask the user,
// and only to one that runs otherwise), checks the feature and calls. Empty on success, else the
// need and why the helper did not make the change; where the helper said why, the change refused
// and the helper's reason.
std::string ask_helper(HelperLink* helper, const HelperAsk& ask);

// The requests of `helper` (null: none to ask, every request fails saying so).
HelperRequest helper_requests(std::shared_ptr<HelperLink> helper);
