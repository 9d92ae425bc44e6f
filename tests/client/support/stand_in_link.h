#pragma once

#include <memory>
#include <string>

#include "client/platform/linux/helper_link.h"
#include "tests/support/helper_stand_in.h"

// A stand-in of velquor-helper and the program's link to it, connected. Where no stand-in can
// serve (the test does not run as root), `helper` stays null and `error` says why.
struct StandInLink {
  StandInLink() {
    helper = velquor_test::HelperStandIn::start(error);
    if (!helper) return;
    HelperLink::Options options;
    options.socket_path = helper->socket_path();
    link = std::make_shared<HelperLink>(options);
    error = link->connect_to_running();
    if (!error.empty()) helper.reset();
  }

  std::string error;
  std::unique_ptr<velquor_test::HelperStandIn> helper;
  std::shared_ptr<HelperLink> link;
};
