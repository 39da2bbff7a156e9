#pragma once

#include <array>
#include <cstdint>

namespace greenhouse {

/// The PC's colour numbers. A background is one of the first eight.
enum Colour : std::uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kLightGrey,
  kDarkGrey,
  kLightBlue,
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite,
};

/// Added to a foreground colour, makes it blink.
inline constexpr int kBlink = 16;

/// The attribute byte of a screen cell.
constexpr std::uint8_t MakeColourAttribute(int foreground, int background) {
  return static_cast<std::uint8_t>((background & 15) << 4 | (foreground & kBlink) << 3 |
                                   (foreground & 15));
}

/// A colour as two bits each of red, green and blue: 0b00rrggbb.
using Shade = std::uint8_t;
inline constexpr int kShadeCount = 64;

constexpr Shade ShadeOf(int colour) {
  constexpr std::array<Shade, 16> kShades = {
      0b000000, 0b000010, 0b001000, 0b001010, 0b100000, 0b100010, 0b100100, 0b101010,
      0b010101, 0b010111, 0b011101, 0b011111, 0b110101, 0b110111, 0b111101, 0b111111};
  return kShades[colour & 15];
}

/// The red, green and blue of a shade, each from 0 to 3.
constexpr std::array<int, 3> LevelsOf(Shade shade) {
  return {shade >> 4 & 3, shade >> 2 & 3, shade & 3};
}

}  // namespace greenhouse
