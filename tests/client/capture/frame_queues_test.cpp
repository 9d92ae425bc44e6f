#include <gtest/gtest.h>

#include <stdexcept>

#include "client/capture/frame_queues.h"
#include "client/platform/sim/sim_packet_divert.h"
#include "tests/support/test_frames.h"

namespace {

class FrameQueuesTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(divert->set_adapter_mode(adapter, kDivertModeTunnel)); }

  std::shared_ptr<SimPacketDivertDevice> device = SimPacketDivertDevice::create(1);
  std::shared_ptr<PacketDivert> divert = device->open();
  DivertAdapterHandle adapter = device->adapters()[0];
  testframes::Frame frame = testframes::build({});
};

TEST_F(FrameQueuesTest, ABatchReadsAtMostTenFrames) {
  for (int i = 0; i < 13; ++i) device->inject_outbound(adapter, frame);
  FrameReadBatch batch;
  ASSERT_TRUE(batch.read(*divert, adapter));
  EXPECT_EQ(batch.count(), 10u);
  EXPECT_EQ(batch.adapter(), adapter);
  // A copy: the frame record is packed, its fields may be misaligned for a reference.
  EXPECT_EQ(std::uint32_t{batch.frame(9).length}, frame.size());
  EXPECT_THROW(batch.frame(10), std::logic_error);
  ASSERT_TRUE(batch.read(*divert, adapter));
  EXPECT_EQ(batch.count(), 3u);
  EXPECT_THROW(batch.frame(3), std::logic_error);
  EXPECT_FALSE(batch.read(*divert, 999));
  EXPECT_EQ(batch.count(), 0u);
}

TEST_F(FrameQueuesTest, QueuesSendInOneCallAndEmptyEvenWhenTheSendFails) {
  for (int i = 0; i < 2; ++i) device->inject_outbound(adapter, frame);
  FrameReadBatch batch;
  ASSERT_TRUE(batch.read(*divert, adapter));
  FrameSendQueue stack(FrameSendQueue::Target::stack, 2);
  stack.enqueue(&batch.frame(0));
  stack.enqueue(&batch.frame(1));
  EXPECT_THROW(stack.enqueue(&batch.frame(1)), std::runtime_error);
  EXPECT_TRUE(stack.flush(*divert, adapter));
  EXPECT_EQ(device->take_sent_to_stack(adapter).size(), 2u);
  EXPECT_EQ(device->send_calls_to_stack(), 1u);
  // An empty queue makes no call.
  EXPECT_TRUE(stack.flush(*divert, adapter));
  EXPECT_EQ(device->send_calls_to_stack(), 1u);
  FrameSendQueue out(FrameSendQueue::Target::adapter, 10);
  out.enqueue(&batch.frame(0));
  device->fail_sends(true);
  EXPECT_FALSE(out.flush(*divert, adapter));
  EXPECT_EQ(out.size(), 0u);
}

}  // namespace
