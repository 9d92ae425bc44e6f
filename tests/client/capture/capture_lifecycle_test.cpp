// The capture object's start, stop and driver faults on the simulated packet-filter driver.
#include <gtest/gtest.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QPointer>

#include <cerrno>
#include <cstddef>

#include "client/netenv/firewall_detector.h"
#include "client/platform/linux/qt_hardware_addresses.h"
#include "tests/client/capture/capture_harness.h"
#include "tests/client/support/event_loop.h"
#include "tests/client/support/log_capture.h"
#include "tests/support/netns_gtest.h"
#include "tests/support/test_netns.h"

namespace {

using H = CaptureHarness;

// A hang guard for signals that come from other threads, not a timing expectation.
template <typename Pred>
bool eventually(Pred done) {
  return wait_for(done);
}

std::vector<QString> generic_errors(H& harness) {
  std::lock_guard lock(harness.events.mutex);
  return harness.events.generic_errors;
}

std::vector<ProxyErrorCode> specific_errors(H& harness) {
  std::lock_guard lock(harness.events.mutex);
  return harness.events.specific_errors;
}

TEST(CaptureLifecycle, StartNeedsItsPortsAndTheShaper) {
  struct Case {
    const char* name;
    std::uint16_t tcp4;
    std::uint16_t tcp6;
    std::uint16_t udp;
    bool shaper;
    const char* error;  // null: starts
  };
  const Case cases[] = {
      {"no IPv4 TCP port", 0, 40001, 40002, true, "Port of local TCP server is not defined"},
      {"no UDP port", 40000, 40001, 0, true, "Port of local UDP server is not defined"},
      {"no shaper", 40000, 40001, 40002, false, "Traffic shaper is not set"},
      {"no IPv6 TCP port is fine", 40000, 0, 40002, true, nullptr},
  };
  for (const Case& c : cases) {
    H harness;
    if (!c.shaper) harness.shaper.reset();
    harness.create();
    harness.capture->set_local_tcp_server_port(c.tcp4, c.tcp6);
    harness.capture->add_local_udp_server_port(c.udp);
    const bool started = harness.capture->start();
    EXPECT_EQ(started, c.error == nullptr) << c.name;
    if (c.error) {
      EXPECT_EQ(generic_errors(harness), std::vector<QString>{QString::fromLatin1(c.error)})
          << c.name;
      // A capture that never started has nothing to stop.
      harness.capture->stop(true);
      EXPECT_EQ(harness.events.stopped, 0) << c.name;
    }
  }
}

TEST(CaptureLifecycle, StartAndStopOnceEach) {
  ScopedCapturedLog log;
  H harness;
  ASSERT_TRUE(harness.start());
  EXPECT_TRUE(harness.capture->start());
  EXPECT_TRUE(log.writer->contains(LogLevel::Warning, "[Proxy] Already started"));
  // Ports cannot change under a running capture.
  harness.capture->set_local_tcp_server_port(1, 2);
  harness.capture->add_local_udp_server_port(3);
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[Proxy] Port of local TCP server must be set before thread start"));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Error, "[Proxy] Port of local UDP server must be added before thread start"));
  // A synchronous stop has finished, stopped() included, when it returns.
  harness.capture->stop(true);
  EXPECT_EQ(harness.events.stopped, 1);
  harness.capture->stop(true);
  harness.capture->stop(false);
  EXPECT_EQ(harness.events.stopped, 1);
  EXPECT_EQ(log.writer->count(LogLevel::Debug, "[Proxy] Stopping thread..."), 1u);
  // The adapter is back to normal operation.
  EXPECT_EQ(harness.device->adapter_mode(harness.adapter), 0u);
}

TEST(CaptureLifecycle, AnAsynchronousStopReleasesTheObject) {
  H harness;
  ASSERT_TRUE(harness.start());
  std::weak_ptr<WinpkFilterThread> weak = harness.capture;
  harness.capture->stop(false);
  harness.capture.reset();
  EXPECT_TRUE(eventually([&] { return weak.expired(); }));
  EXPECT_EQ(harness.events.stopped, 1);
}

TEST(CaptureLifecycle, TheFilterTableIsInstalledAndKeepsOtherTrafficAway) {
  H harness;
  harness.add_app(7, "proxify { file: game.exe; }");
  ASSERT_TRUE(harness.start());
  const auto table = harness.device->filter_table();
  ASSERT_TRUE(table);
  EXPECT_EQ(table->size(), 36u);
  const std::size_t handed = harness.device->handed_to_program();
  // ICMP, the local network and a reserved destination never reach the capture thread.
  testframes::FrameSpec ping = H::outbound(1, "81.2.3.4", 0, "93.1.2.3", 0);
  ping.payload = {8, 0, 0, 0};
  harness.send(testframes::build(ping));
  harness.send(testframes::build(H::outbound(17, "192.168.1.5", 27005, "192.168.1.1", 27015)));
  harness.send(testframes::build(H::outbound(6, "81.2.3.4", 5000, "10.1.2.3", 443)));
  EXPECT_EQ(harness.device->handed_to_program(), handed);
  EXPECT_EQ(harness.to_network().size(), 3u);
}

TEST(CaptureLifecycle, ReservedDestinationsPassEvenWhenTheDriverHandsThemOver) {
  H harness;
  harness.add_app(7, "proxify { file: game.exe; }");
  harness.add_socket(6, "81.2.3.4", 50000, "192.0.2.7", 443);
  ASSERT_TRUE(harness.start());
  // Inbound frames from special-purpose addresses do reach the capture thread.
  const auto answer = testframes::build(H::inbound(6, "192.0.2.7", 443, "81.2.3.4", 50000));
  harness.receive(answer);
  EXPECT_EQ(harness.to_stack(), std::vector<testframes::Frame>{answer});
  App* app = nullptr;
  std::shared_ptr<ProxyRule> rule;
  bool reserved = false;
  ProxyConnOwner owner;
  owner.name = "game.exe";
  const ConnectionInfo flow(6, 50000, 443, boost::asio::ip::make_address("81.2.3.4"),
                            boost::asio::ip::make_address("192.0.2.7"));
  EXPECT_EQ(harness.capture->decide_connection_verdict(flow, owner, app, rule, reserved),
            WinpkFilterThread::Pass);
  EXPECT_TRUE(reserved);
  EXPECT_EQ(app, nullptr);
}

TEST(CaptureLifecycle, DriverFaultsAreReportedAndALaterStopReturns) {
  struct Case {
    const char* name;
    std::function<void(SimPacketDivertDevice&)> fault;
    const char* generic_error;  // or the driver is not loaded
  };
  const Case cases[] = {
      {"driver not loaded", [](SimPacketDivertDevice& d) { d.set_driver_loaded(false); }, nullptr},
      {"list event refused", [](SimPacketDivertDevice& d) { d.refuse_adapter_list_event(true); },
       "Cannot subscribe to network adapter list changed event"},
      {"table refused", [](SimPacketDivertDevice& d) { d.refuse_filter_table(true); },
       "Cannot update filter rules"},
  };
  for (const Case& c : cases) {
    H harness;
    c.fault(*harness.device);
    harness.create();
    ASSERT_TRUE(harness.capture->start()) << c.name;
    EXPECT_TRUE(eventually([&] {
      return !generic_errors(harness).empty() || !specific_errors(harness).empty();
    })) << c.name;
    if (c.generic_error) {
      EXPECT_EQ(generic_errors(harness), std::vector<QString>{QString::fromLatin1(c.generic_error)})
          << c.name;
    } else {
      EXPECT_EQ(specific_errors(harness),
                std::vector<ProxyErrorCode>{ProxyErrorCode::DriverNotLoaded})
          << c.name;
    }
    harness.capture->stop(true);
    EXPECT_EQ(harness.events.stopped, 1) << c.name;
  }
}

TEST(CaptureLifecycle, AFailedWaitIsShownAndStopsTheCapture) {
  ScopedCapturedLog log;
  H harness;
  ASSERT_TRUE(harness.start());
  harness.device->fail_next_wait(6);
  EXPECT_TRUE(eventually([&] { return harness.events.stopped == 1; }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "Cannot wait for adapter events: error 6"));
  std::lock_guard lock(harness.events.mutex);
  EXPECT_EQ(
      harness.dialogs,
      std::vector<QString>{"Error | [Packet capture] Cannot wait for adapter events: error 6"});
}

// The calling thread, and the threads it would make, may make no thread from now on: a process at
// its limit of threads. Other threads are not touched.
bool forbid_threads_on_this_thread() {
  sock_filter filter[] = {
      BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone, 2, 0),
      BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_clone3, 1, 0),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
      BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (EAGAIN & SECCOMP_RET_DATA)),
  };
  const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
  return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
         ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, 0, &program) == 0;
}

TEST(CaptureLifecycle, AFatalErrorStopsTheCaptureWhenNoStopThreadCanBeMade) {
  ScopedCapturedLog log;
  H harness;
  // The error's dialog is asked for on the capture thread, right before it stops the capture.
  std::atomic<bool> forbidden{false};
  CaptureServices services = harness.services();
  services.show_error_dialog = [&forbidden](const QString&, const QString&, const QString&) {
    forbidden = forbid_threads_on_this_thread();
  };
  harness.create(std::move(services));
  ASSERT_TRUE(harness.start());
  harness.device->fail_next_wait(6);
  EXPECT_TRUE(eventually([&] { return harness.events.stopped == 1; }))
      << "the capture thread waits for itself";
  EXPECT_TRUE(forbidden);
  EXPECT_TRUE(log.writer->countContaining(LogLevel::Error, "[Proxy] Cannot start the stop thread") >
              0);
  // Once is all: the owner's stop finds nothing more to do.
  harness.capture->stop(true);
  EXPECT_EQ(harness.events.stopped, 1);
}

TEST(CaptureLifecycle, WithoutAdaptersTheCaptureStops) {
  ScopedCapturedLog log;
  H harness;
  harness.device->refuse_adapter_list(true);
  harness.create();
  ASSERT_TRUE(harness.capture->start());
  EXPECT_TRUE(eventually([&] { return harness.events.stopped == 1; }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error,
                                   "[Proxy] No adapters found: Cannot enumerate network adapters"));
}

TEST(CaptureLifecycle, AdapterListChangesAreFollowedUntilNoneIsLeft) {
  ScopedCapturedLog log;
  H harness;
  harness.add_app(7, "proxify { file: game.exe; }");
  harness.add_socket(17, "0.0.0.0", 27005, "0.0.0.0", 0);
  ASSERT_TRUE(harness.start());
  const auto second = harness.device->add_adapter("sim1", {2, 0, 0, 0, 0, 2});
  EXPECT_TRUE(
      eventually([&] { return harness.device->adapter_mode(second) == kDivertModeTunnel; }));
  EXPECT_TRUE(log.writer->contains(
      LogLevel::Debug, "[Proxy] Received notification about network adapters list changing"));
  harness.device->inject_outbound(
      second, testframes::build(H::outbound(17, "81.2.3.4", 27005, "93.1.2.3", 27015)));
  ASSERT_TRUE(harness.device->wait_until_idle());
  EXPECT_EQ(harness.device->take_sent_to_stack(second).size(), 1u);
  // Every adapter gone: the capture reports that it stopped.
  harness.device->remove_all_adapters();
  EXPECT_TRUE(eventually([&] { return harness.events.stopped == 1; }));
  EXPECT_TRUE(log.writer->contains(LogLevel::Error, "[Proxy] No adapters found: "));
}

TEST(CaptureLifecycle, AnAbandonedStopEventEndsTheThread) {
  H harness;
  ASSERT_TRUE(harness.start());
  harness.device->abandon_next_wait(1);
  harness.capture->stop(true);
  EXPECT_EQ(harness.events.stopped, 1);
}

TEST(CaptureLifecycle, TheFirewallDetectorIsMadeOnTheGuiThreadAndGoesWithTheCapture) {
  H harness;
  ASSERT_TRUE(harness.start());
  EXPECT_TRUE(eventually([&] { return harness.capture->firewall_detector() != nullptr; }));
  QPointer<FirewallDetector> detector = harness.capture->firewall_detector();
  ASSERT_TRUE(detector);
  EXPECT_EQ(detector->thread(), QCoreApplication::instance()->thread());
  EXPECT_TRUE(detector->started());
  EXPECT_EQ(detector->local_server_port(), H::kLocalTcp4);
  ASSERT_EQ(detector->adapters().size(), 1u);
  EXPECT_EQ(detector->adapters()[0].mac, H::kHostMac);
  // A frame of the local server tells the detector that the local server answers.
  EXPECT_FALSE(detector->local_server_answered());
  harness.send(testframes::build(H::outbound(6, "81.2.3.4", H::kLocalTcp4, "93.1.2.3", 50000)));
  EXPECT_TRUE(detector->local_server_answered());
  // A detected firewall is reported with its code.
  emit detector->firewall_detected();
  EXPECT_EQ(specific_errors(harness), std::vector<ProxyErrorCode>{ProxyErrorCode::FirewallBlocked});
  harness.stop();
  harness.capture.reset();
  EXPECT_TRUE(eventually([&] { return detector.isNull(); }));
}

// The firewall test's frame goes to the adapter of the interface that holds the test socket's
// address, as the host's map of its local addresses has it: an interface without a hardware
// address (the loopback's is all zeros here) holds none, and of two interfaces that hold the
// address the later one counts. The same whether the capture reads the host's interfaces itself
// or asks the system platform's hardware addresses, as the program does.
TEST(CaptureLifecycle, TheFirewallTestFrameGoesToTheAdapterOfTheTestSocketsAddress) {
  VQ_NEED_NETWORK_NAMESPACES();
  struct Case {
    const char* name;
    const char* second_holder;
    bool via_a;
    bool platform;
  };
  for (const Case& c : {Case{"beside the loopback", "lo", true, false},
                        Case{"on two interfaces", "ethB", false, false},
                        Case{"beside the loopback, by the platform", "lo", true, true},
                        Case{"on two interfaces, by the platform", "ethB", false, true}}) {
    SCOPED_TRACE(c.name);
    std::string error;
    const auto host = testns::Namespace::create(error);
    const auto peer_a = testns::Namespace::create(error);
    const auto peer_b = testns::Namespace::create(error);
    ASSERT_TRUE(host && peer_a && peer_b) << error;
    ASSERT_TRUE(testns::add_veth_pair(*host, "ethA", *peer_a, "peer", error) &&
                testns::add_veth_pair(*host, "ethB", *peer_b, "peer", error) &&
                host->add_address("ethA", "45.1.2.3/24", error) &&
                host->add_address(c.second_holder, "45.1.2.3/32", error))
        << error;
    unsigned char raw_a[6], raw_b[6];
    ASSERT_TRUE(host->hardware_address("ethA", raw_a, error) &&
                host->hardware_address("ethB", raw_b, error))
        << error;
    testframes::Mac mac_a, mac_b;
    std::copy(raw_a, raw_a + 6, mac_a.begin());
    std::copy(raw_b, raw_b + 6, mac_b.begin());
    host->run([&] {
      QEventLoop dispatcher_of_this_thread;
      H harness;
      // The test socket's way to the probe host is ethA's, from 45.1.2.3.
      PublicTargets targets = public_targets();
      targets.firewallProbeHost = QStringLiteral("45.1.2.1");
      set_public_targets(targets);
      const DivertAdapterHandle a = harness.device->add_adapter("ethA", mac_a);
      const DivertAdapterHandle b = harness.device->add_adapter("ethB", mac_b);
      if (c.platform) {
        CaptureServices services = harness.services();
        services.hardware_addresses = std::make_shared<QtHardwareAddresses>();
        harness.create(std::move(services));
      }
      ASSERT_TRUE(harness.start());
      ASSERT_TRUE(eventually([&] { return harness.capture->firewall_detector() != nullptr; }));
      FirewallDetector* detector = harness.capture->firewall_detector();
      ASSERT_TRUE(eventually([&] {
        return harness.device->sent_to_stack_count() > 0 ||
               detector->outcome() != FirewallDetector::Outcome::Pending;
      }));
      EXPECT_EQ(harness.device->take_sent_to_stack(a).size(), c.via_a ? 1u : 0u);
      EXPECT_EQ(harness.device->take_sent_to_stack(b).size(), c.via_a ? 0u : 1u);
      harness.stop();
      // The detector goes on this thread's loop, which ends with the case.
      QPointer<FirewallDetector> gone = detector;
      harness.capture.reset();
      EXPECT_TRUE(eventually([&] { return gone.isNull(); }));
    });
  }
}

// The detector is made by a call queued for the GUI thread. A capture that stops before that
// thread runs it gets no detector, and a capture let go is gone at once, whether or not the
// queue is ever run.
TEST(CaptureLifecycle, TheQueuedFirewallDetectorCallNeitherKeepsNorRevivesAStoppedCapture) {
  {
    H harness;
    ASSERT_TRUE(harness.start());
    harness.stop();
    drain_events();
    EXPECT_EQ(harness.capture->firewall_detector(), nullptr);
  }
  H harness;
  ASSERT_TRUE(harness.start());
  harness.stop();
  const std::weak_ptr<WinpkFilterThread> released = harness.capture;
  harness.capture.reset();
  EXPECT_TRUE(released.expired());
  drain_events();
}

TEST(CaptureLifecycle, PacketNotificationsReportFlowsOfOtherProcesses) {
  H harness;
  harness.add_socket(17, "0.0.0.0", 27009, "0.0.0.0", 0, H::kOtherPid);
  harness.add_socket(6, "81.2.3.4", 50000, "93.1.2.3", 443, H::kOtherPid);
  ASSERT_TRUE(harness.start());
  harness.send(testframes::build(H::outbound(17, "81.2.3.4", 27009, "93.1.2.3", 27015)));
  {
    std::lock_guard lock(harness.events.mutex);
    EXPECT_TRUE(harness.events.outbound.empty());
  }
  harness.capture->set_intercepted_packet_notifications(true);
  harness.send(testframes::build(H::outbound(17, "81.2.3.4", 27009, "93.1.2.3", 27015)));
  harness.receive(testframes::build(H::inbound(6, "93.1.2.3", 443, "81.2.3.4", 50000)));
  std::lock_guard lock(harness.events.mutex);
  ASSERT_EQ(harness.events.outbound.size(), 1u);
  EXPECT_EQ(harness.events.outbound[0].src_port, 27009);
  ASSERT_EQ(harness.events.inbound.size(), 1u);
  EXPECT_EQ(harness.events.inbound[0].src_port, 50000);
  EXPECT_EQ(harness.events.inbound[0].dst_port, 443);
}

}  // namespace
