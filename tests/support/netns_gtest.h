#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tests/support/test_netns.h"

// Skips the test where network namespaces cannot be made (not root), with the reason; where
// they are required (CI) the same reason fails the test instead, so that a suite that needs
// root never passes there by skipping. For SetUp and test bodies.
#define VQ_NEED_NETWORK_NAMESPACES()                                                    \
  do {                                                                                  \
    const std::string vq_netns_reason = testns::unavailable_reason();                   \
    if (!vq_netns_reason.empty()) {                                                     \
      if (testns::required()) {                                                         \
        FAIL() << "network namespaces are required here but cannot be made: "           \
               << vq_netns_reason;                                                      \
      }                                                                                 \
      GTEST_SKIP() << "network namespaces cannot be made here: " << vq_netns_reason;    \
    }                                                                                   \
  } while (false)
