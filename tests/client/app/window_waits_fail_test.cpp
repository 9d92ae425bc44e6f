// The test builds' guard against waiting on the window's thread, as the program's cases meet it:
// the application object arms it, and a wait of the program's on the window's thread fails the
// case that made it, at the wait's call site, whether or not the job it waits for has ended.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QFuture>
#include <QtConcurrent/QtConcurrentRun>

#include <string>
#include <thread>

#include "client/common/job_waits.h"
#include "client/common/window_waits.h"

namespace {

TEST(WindowWaitsInTheTestBuilds, AWaitOnTheWindowsThreadFailsTheCaseThatMadeIt) {
  ASSERT_TRUE(window_waits::on_window_thread()) << "the application object arms the guard";
  // A call site of the program's, as the compiler names it.
  static const std::string file =
      std::string(window_waits::source_root()) + "client/app/client_core.cpp";
  const WaitSite site{file.c_str(), 77, "startProxy"};
  QFuture<int> ended = QtConcurrent::run([] { return 1; });
  ended.waitForFinished();
  EXPECT_NONFATAL_FAILURE(wait_for_job(ended, site),
                          "QFuture::waitForFinished from client/app/client_core.cpp:77 "
                          "(startProxy) waits on the window's thread");
  // The same wait on another thread fails nothing.
  std::thread([&] { wait_for_job(ended, site); }).join();
}

}  // namespace
