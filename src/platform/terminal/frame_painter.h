#pragma once

#include <string>

#include "platform/terminal/frame.h"

namespace greenhouse {

enum class ColourDepth { kNone, kSixteen, kIndexed, kTrue };

/// Remembers what the terminal shows, and gives the bytes that turn that into the next frame.
class FramePainter {
 public:
  explicit FramePainter(ColourDepth depth) : depth_(depth) {}

  /// Empty when nothing has changed.
  std::string Paint(const Frame& frame);

  /// The next frame is sent whole.
  void Forget() { shown_ = {}; }

 private:
  ColourDepth depth_;
  Frame shown_;
};

/// The sequence that puts the cursor on a cell, counted from 0.
std::string MoveCursor(int x, int y);

}  // namespace greenhouse
