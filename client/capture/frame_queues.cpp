#include "client/capture/frame_queues.h"

#include <algorithm>
#include <stdexcept>

#include "client/platform/frame_ring.h"

FrameReadBatch::FrameReadBatch() : frames_(std::make_unique<std::array<DivertFrame, kFrames>>()) {
  for (std::size_t i = 0; i < kFrames; ++i) slots_[i] = &(*frames_)[i];
}

FrameReadBatch::~FrameReadBatch() {
  for (DivertFrame& frame : *frames_) unpoison_frame(frame);
}

bool FrameReadBatch::read(PacketDivert& api, DivertAdapterHandle adapter) {
  count_ = 0;
  std::size_t returned = 0;
  if (!api.read_frames(adapter, slots_, returned)) return false;
  count_ = std::min(returned, kFrames);
  adapter_ = adapter;
  return true;
}

DivertFrame& FrameReadBatch::frame(std::size_t index) {
  if (index >= count_) throw std::logic_error("No such packet (out of range)");
  return *slots_[index];
}

FrameSendQueue::FrameSendQueue(Target target, std::size_t capacity)
    : target_(target), capacity_(std::min(capacity, FrameReadBatch::kFrames)) {}

void FrameSendQueue::enqueue(const DivertFrame* frame) {
  if (count_ >= capacity_) {
    throw std::runtime_error("No free space in the buffer to enqueue packet");
  }
  slots_[count_++] = frame;
}

bool FrameSendQueue::flush(PacketDivert& api, DivertAdapterHandle adapter) {
  if (count_ == 0) return true;
  const std::span<const DivertFrame* const> frames(slots_.data(), count_);
  const bool sent = target_ == Target::stack ? api.send_to_stack(adapter, frames)
                                             : api.send_to_adapter(adapter, frames);
  count_ = 0;
  return sent;
}
