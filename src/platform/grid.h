/*
 * Stores a rectangle of values row after row in one vector, so that (x, y) lies at y * width + x.
 * `At` and `Row` go by that offset alone, while `Set` checks its place first.
 */
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace greenhouse {

/// A rectangle of pixels or cells, counted from (0, 0) at the top left.
template <typename T>
class Grid {
 public:
  Grid() = default;
  Grid(int width, int height, T value = {})
      : width_(width), height_(height), values_(static_cast<std::size_t>(width) * height, value) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  // Unchecked: an x equal to the width lands on the first value of the next row, so a place that
  // may lie outside needs `Contains` first.
  T& At(int x, int y) { return values_[Offset(y) + x]; }
  const T& At(int x, int y) const { return values_[Offset(y) + x]; }

  std::span<T> Row(int y) { return std::span(values_).subspan(Offset(y), width_); }
  std::span<const T> Row(int y) const { return std::span(values_).subspan(Offset(y), width_); }

  /// Does nothing outside the grid.
  void Set(int x, int y, const T& value) {
    if (Contains(x, y)) At(x, y) = value;
  }

  void Fill(const T& value) { std::ranges::fill(values_, value); }

  bool operator==(const Grid&) const = default;

 private:
  std::size_t Offset(int y) const { return static_cast<std::size_t>(y) * width_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<T> values_;
};

}  // namespace greenhouse
