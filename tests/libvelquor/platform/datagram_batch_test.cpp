#include "libvelquor/platform/datagram_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include <sys/socket.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/udp.hpp>

namespace libvelquor {
namespace {

using boost::asio::ip::udp;

class DatagramBatchTest : public ::testing::Test {
 protected:
  DatagramBatchTest() {
    sender.connect(receiver.local_endpoint());
    receiver.connect(sender.local_endpoint());
  }

  std::size_t send(const std::vector<std::string>& texts, boost::system::error_code& error,
                   DatagramSegmentation* segmentation = nullptr) {
    std::vector<OutgoingDatagram> datagrams;
    for (const auto& text : texts) {
      datagrams.push_back({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    return send_datagrams(sender.native_handle(), datagrams, error, segmentation);
  }
  // Receives into `slots` buffers of `capacity` bytes each.
  std::vector<std::string> receive(std::size_t slots, std::size_t capacity,
                                   boost::system::error_code& error) {
    std::vector<std::vector<uint8_t>> buffers(slots, std::vector<uint8_t>(capacity));
    std::vector<IncomingDatagram> datagrams;
    for (auto& buffer : buffers) datagrams.push_back({buffer.data(), buffer.size(), 0});
    const std::size_t count = receive_datagrams(receiver.native_handle(), datagrams, error);
    std::vector<std::string> out;
    for (std::size_t i = 0; i < count; ++i) {
      out.emplace_back(reinterpret_cast<const char*>(datagrams[i].data), datagrams[i].size);
    }
    return out;
  }

  boost::asio::io_context io;
  udp::socket receiver{io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
  udp::socket sender{io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
};

TEST_F(DatagramBatchTest, SendsAndReceivesSeveralDatagramsInOrder) {
  boost::system::error_code error;
  EXPECT_EQ(send({"one", "two", "", "four"}, error), 4u);
  EXPECT_FALSE(error);
  // Two slots: a full batch (more may wait), then what is left, then nothing.
  EXPECT_EQ(receive(2, 64, error), (std::vector<std::string>{"one", "two"}));
  EXPECT_FALSE(error);
  EXPECT_EQ(receive(4, 64, error), (std::vector<std::string>{"", "four"}));
  EXPECT_FALSE(error);
  EXPECT_TRUE(receive(4, 64, error).empty());
  EXPECT_EQ(error, boost::asio::error::would_block);
}

TEST_F(DatagramBatchTest, EdgeCases) {
  boost::system::error_code error;
  EXPECT_EQ(send({}, error), 0u);
  EXPECT_FALSE(error);
  EXPECT_TRUE(receive(0, 64, error).empty());
  EXPECT_FALSE(error);
  // A datagram longer than its slot is cut to the slot.
  EXPECT_EQ(send({"abcdefgh"}, error), 1u);
  EXPECT_EQ(receive(1, 3, error), (std::vector<std::string>{"abc"}));
  // More than one call moves at most: the rest stays for the next call.
  std::vector<std::string> many;
  for (std::size_t i = 0; i < kMaxDatagramBatch + 3; ++i) many.push_back(std::to_string(i));
  EXPECT_EQ(send(many, error), kMaxDatagramBatch);
  EXPECT_EQ(receive(kMaxDatagramBatch + 3, 16, error).size(), kMaxDatagramBatch);
  // A socket that is not one.
  EXPECT_EQ(send_datagrams(-1, std::vector<OutgoingDatagram>{{nullptr, 0}}, error), 0u);
  EXPECT_EQ(error, boost::asio::error::bad_descriptor);
  std::array<uint8_t, 4> buffer{};
  std::vector<IncomingDatagram> slot = {{buffer.data(), buffer.size(), 0}};
  EXPECT_EQ(receive_datagrams(-1, slot, error), 0u);
  EXPECT_EQ(error, boost::asio::error::bad_descriptor);
}

// Runs of equal datagrams leave as one segmented send; the peer still receives every datagram on
// its own, in order, whatever the sizes around the runs.
TEST_F(DatagramBatchTest, SegmentedRunsArriveAsTheirDatagrams) {
  const std::string large(kMaxSegmentedDatagram + 100, 'L');  // never segmented
  const std::vector<std::vector<std::string>> cases = {
      {"aaaa", "bbbb", "cccc"},                 // one run
      {"aaaa", "bbbb", "cc", "dddd", "eeee"},   // a shorter last ends a run; the next starts
      {"aaaa", "bbbbbb", "cccccc", "d"},        // a longer one starts a run of its own
      {"a", "", "bb", "", "cc"},                // empty datagrams stay alone
      {"xy", large, "zw", "zw", large, large},  // oversized ones go alone
      {std::string(kMaxSegmentedDatagram, '1'), std::string(kMaxSegmentedDatagram, '2')},
  };
  for (const auto& texts : cases) {
    SCOPED_TRACE(texts.size());
    DatagramSegmentation segmentation;
    boost::system::error_code error;
    EXPECT_EQ(send(texts, error, &segmentation), texts.size());
    EXPECT_FALSE(error);
    EXPECT_EQ(receive(kMaxDatagramBatch, 2048, error), texts);
    EXPECT_TRUE(segmentation.enabled);
  }
  // A full batch of equal datagrams: one send moves all of it.
  std::vector<std::string> full;
  for (std::size_t i = 0; i < kMaxDatagramBatch; ++i)
    full.push_back(std::string(1200, char('a' + i % 26)));
  DatagramSegmentation segmentation;
  boost::system::error_code error;
  EXPECT_EQ(send(full, error, &segmentation), full.size());
  EXPECT_EQ(receive(kMaxDatagramBatch, 2048, error), full);
}

// On an unconnected socket every datagram names its destination; a run never crosses one.
TEST_F(DatagramBatchTest, SegmentedRunsKeepEachDestination) {
  udp::socket other{io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
  udp::socket open{io, udp::endpoint(boost::asio::ip::address_v4::loopback(), 0)};
  const udp::endpoint first = receiver.local_endpoint();
  const udp::endpoint second = other.local_endpoint();
  receiver.connect(open.local_endpoint());
  const std::vector<std::pair<std::string, const udp::endpoint*>> plan = {
      {"1111", &first},  {"2222", &first}, {"3333", &second},
      {"4444", &second}, {"5555", &first}, {"66", &second},
  };
  std::vector<OutgoingDatagram> datagrams;
  for (const auto& [text, to] : plan) {
    datagrams.push_back(
        {reinterpret_cast<const uint8_t*>(text.data()), text.size(), to->data(), to->size()});
  }
  DatagramSegmentation segmentation;
  boost::system::error_code error;
  EXPECT_EQ(send_datagrams(open.native_handle(), datagrams, error, &segmentation), plan.size());
  EXPECT_FALSE(error);
  EXPECT_EQ(receive(8, 64, error), (std::vector<std::string>{"1111", "2222", "5555"}));
  std::array<char, 64> buffer{};
  std::vector<std::string> at_second;
  while (other.available() > 0) {
    at_second.emplace_back(buffer.data(), other.receive(boost::asio::buffer(buffer)));
  }
  EXPECT_EQ(at_second, (std::vector<std::string>{"3333", "4444", "66"}));
}

// A socket that refuses segmented sends (here: one sending without UDP checksums) gets the same
// datagrams one by one, and no further segmented send is tried on it.
TEST_F(DatagramBatchTest, RefusedSegmentationFallsBackToSingleDatagrams) {
  const int on = 1;
  ASSERT_EQ(::setsockopt(sender.native_handle(), SOL_SOCKET, SO_NO_CHECK, &on, sizeof(on)), 0);
  DatagramSegmentation segmentation;
  boost::system::error_code error;
  const std::vector<std::string> texts = {"ab", "cd", "ef", "g", "hijk", "lmno"};
  EXPECT_EQ(send(texts, error, &segmentation), texts.size());
  EXPECT_FALSE(error);
  EXPECT_FALSE(segmentation.enabled);
  EXPECT_EQ(receive(8, 64, error), texts);
  EXPECT_EQ(send(texts, error, &segmentation), texts.size());
  EXPECT_EQ(receive(8, 64, error), texts);
  // Without a run to segment nothing is refused.
  DatagramSegmentation unused;
  EXPECT_EQ(send({"single"}, error, &unused), 1u);
  EXPECT_TRUE(unused.enabled);
  EXPECT_EQ(receive(8, 64, error), (std::vector<std::string>{"single"}));
}

}  // namespace
}  // namespace libvelquor
