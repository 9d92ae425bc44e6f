#pragma once

#include <cstddef>
#include <algorithm>
#include <cstring>
#include <memory>

#include "client/platform/packet_divert.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VQ_FRAME_POISONING 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VQ_FRAME_POISONING 1
#endif
#if defined(VQ_FRAME_POISONING)
#include <sanitizer/asan_interface.h>
#endif

// Copies a frame record with only the bytes of its frame that are in use. In sanitizer builds
// the rest of the receiving buffer is poisoned, so that reading past a frame is reported.
inline void copy_frame(DivertFrame& to, const DivertFrame& from) {
  const std::size_t length = std::min<std::size_t>(from.length, kDivertMaxFrameLength);
#if defined(VQ_FRAME_POISONING)
  ASAN_UNPOISON_MEMORY_REGION(to.data, kDivertMaxFrameLength);
#endif
  // The header fields before the frame bytes, as raw bytes (the record is plain data).
  std::memcpy(static_cast<void*>(&to), &from, offsetof(DivertFrame, data));
  std::memcpy(to.data, from.data, length);
#if defined(VQ_FRAME_POISONING)
  ASAN_POISON_MEMORY_REGION(to.data + length, kDivertMaxFrameLength - length);
#endif
}

// A frame record of its own with a copy of the frame's bytes in use.
inline std::unique_ptr<DivertFrame> clone_frame(const DivertFrame& from) {
  auto copy = std::make_unique<DivertFrame>();
  copy_frame(*copy, from);
  return copy;
}

// Makes the whole buffer of a frame usable again (before it is written to at will).
inline void unpoison_frame(DivertFrame& frame) {
#if defined(VQ_FRAME_POISONING)
  ASAN_UNPOISON_MEMORY_REGION(frame.data, kDivertMaxFrameLength);
#else
  (void)frame;
#endif
}

// The frames an adapter holds for the program, oldest first: a fixed ring that allocates once,
// on its first frame. A full ring takes no more frames, as a full driver queue drops them.
class FrameRing {
 public:
  static constexpr std::size_t kCapacity = 1024;

  bool empty() const { return count_ == 0; }
  std::size_t size() const { return count_; }
  // Room for one more frame at the back; null when full.
  DivertFrame* push() {
    if (count_ == kCapacity) return nullptr;
    if (!frames_) frames_ = std::make_unique<DivertFrame[]>(kCapacity);
    DivertFrame* frame = &frames_[(first_ + count_) % kCapacity];
    ++count_;
    return frame;
  }
  const DivertFrame& front() const { return frames_[first_]; }
  void pop() {
    first_ = (first_ + 1) % kCapacity;
    --count_;
  }
  void clear() {
    first_ = 0;
    count_ = 0;
  }

 private:
  std::unique_ptr<DivertFrame[]> frames_;
  std::size_t first_ = 0;
  std::size_t count_ = 0;
};
