#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "client/platform/packet_divert.h"

// One read of up to ten frames from an adapter, into ten frame buffers the batch owns for the
// life of one adapter list.
class FrameReadBatch {
 public:
  static constexpr std::size_t kFrames = 10;

  FrameReadBatch();
  ~FrameReadBatch();
  FrameReadBatch(const FrameReadBatch&) = delete;
  FrameReadBatch& operator=(const FrameReadBatch&) = delete;

  // Reads the frames waiting on the adapter; false when the driver refused.
  bool read(PacketDivert& api, DivertAdapterHandle adapter);
  std::size_t count() const { return count_; }
  // Throws std::logic_error "No such packet (out of range)" at or beyond count().
  DivertFrame& frame(std::size_t index);
  // The adapter of the last successful read.
  DivertAdapterHandle adapter() const { return adapter_; }

 private:
  std::unique_ptr<std::array<DivertFrame, kFrames>> frames_;
  std::array<DivertFrame*, kFrames> slots_{};
  std::size_t count_ = 0;
  DivertAdapterHandle adapter_ = 0;
};

// Frames on their way to one side, sent in one driver call. The queue holds pointers into
// buffers owned elsewhere (the read batch).
class FrameSendQueue {
 public:
  enum class Target { adapter = 0, stack = 1 };

  FrameSendQueue(Target target, std::size_t capacity);

  // Throws std::runtime_error "No free space in the buffer to enqueue packet" when full.
  void enqueue(const DivertFrame* frame);
  // Sends the queued frames (nothing when empty) and empties the queue whatever the result.
  bool flush(PacketDivert& api, DivertAdapterHandle adapter);
  std::size_t size() const { return count_; }
  Target target() const { return target_; }

 private:
  Target target_;
  std::array<const DivertFrame*, FrameReadBatch::kFrames> slots_{};
  std::size_t capacity_;
  std::size_t count_ = 0;
};
