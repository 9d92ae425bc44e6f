#include "libvelquor/platform/datagram_batch.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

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

  std::size_t send(const std::vector<std::string>& texts, boost::system::error_code& error) {
    std::vector<OutgoingDatagram> datagrams;
    for (const auto& text : texts) {
      datagrams.push_back({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    }
    return send_datagrams(sender.native_handle(), datagrams, error);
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

}  // namespace
}  // namespace libvelquor
