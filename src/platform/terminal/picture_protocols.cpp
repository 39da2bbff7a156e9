/*
 * Encodes an image as a string of terminal escape sequences, either as sixels or as a PNG for the
 * Kitty protocol. The sixel path first picks up to 16 shades, maps all others to the nearest of
 * them, and then writes bands six pixels high, one pass per shade. The Kitty path wraps the PNG in
 * Base64 and cuts it into chunks. Neither path positions the cursor, so the caller must do that
 * first.
 */
#include "platform/terminal/picture_protocols.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <vector>

#include "platform/png.h"

namespace greenhouse {
namespace {

constexpr int kBandHeight = 6;
constexpr std::size_t kSixelRegisters = 16;  // All that every sixel terminal has.

/// The most used shades of an image.
std::vector<Shade> ChooseRegisters(const Image& image) {
  std::array<int, kShadeCount> uses{};
  for (int y = 0; y < image.Height(); ++y) {
    for (const Shade shade : image.Row(y)) ++uses[shade];
  }
  std::vector<Shade> shades(kShadeCount);
  std::iota(shades.begin(), shades.end(), 0);
  std::erase_if(shades, [&](Shade shade) { return uses[shade] == 0; });
  // The sort is stable, so equally used shades stay in ascending order and the same image always
  // gets the same registers.
  std::ranges::stable_sort(shades, std::greater(), [&](Shade shade) { return uses[shade]; });
  shades.resize(std::min(shades.size(), kSixelRegisters));
  return shades;
}

// Takes the smallest sum of squared differences between the red, green and blue levels. On a tie
// the earlier register wins, which is the more used one.
int NearestRegister(const std::vector<Shade>& registers, Shade shade) {
  const auto distance = [wanted = LevelsOf(shade)](Shade other) {
    const std::array levels = LevelsOf(other);
    return std::inner_product(levels.begin(), levels.end(), wanted.begin(), 0, std::plus(),
                              [](int a, int b) { return (a - b) * (a - b); });
  };
  return static_cast<int>(std::ranges::min_element(registers, {}, distance) - registers.begin());
}

void AppendRuns(std::string& bytes, std::span<const char> sixels) {
  for (auto run = sixels.begin(); run != sixels.end();) {
    const auto end = std::find_if(run, sixels.end(), [&](char sixel) { return sixel != *run; });
    const auto character = static_cast<char>('?' + *run);
    // A repeat count takes at least three bytes, so it saves nothing before the fourth sixel. Five
    // full columns, 63 each, become "!5~".
    if (end - run > 3) {
      bytes += '!' + std::to_string(end - run) + character;
    } else {
      bytes.append(end - run, character);
    }
    run = end;
  }
}

std::string Base64(std::string_view bytes) {
  constexpr std::string_view kDigits =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text;
  for (std::size_t start = 0; start < bytes.size(); start += 3) {
    const std::string_view group = bytes.substr(start, 3);
    unsigned bits = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
      // The cast keeps a byte above 127 from being extended with sign bits that would spoil the
      // rest of the group.
      bits |= static_cast<std::uint8_t>(group[i]) << (16 - 8 * i);
    }
    for (std::size_t i = 0; i < 4; ++i) {
      // A group of n bytes gives n + 1 digits, and '=' fills up to four: the single byte "M"
      // becomes "TQ==".
      text += i <= group.size() ? kDigits[bits >> (18 - 6 * i) & 63] : '=';
    }
  }
  return text;
}

}  // namespace

std::string EncodeSixel(const Image& image) {
  const std::vector<Shade> registers = ChooseRegisters(image);
  std::array<int, kShadeCount> register_of{};
  for (Shade shade = 0; shade < kShadeCount; ++shade) {
    register_of[shade] = NearestRegister(registers, shade);
  }

  std::string bytes =
      "\x1bP0;1q\"1;1;" + std::to_string(image.Width()) + ';' + std::to_string(image.Height());
  // One row for each register; each cell holds six bits, the lowest for the top pixel.
  Grid<char> band(image.Width(), static_cast<int>(registers.size()));
  for (int number = 0; number < band.Height(); ++number) {
    bytes += '#' + std::to_string(number) + ";2";
    for (const int level : LevelsOf(registers[number])) {
      // Sixel colours are percentages, and this rounds levels 0 to 3 to 0, 33, 67 and 100.
      bytes += ';' + std::to_string((level * 100 + 1) / 3);
    }
  }

  for (int top = 0; top < image.Height(); top += kBandHeight) {
    if (top > 0) bytes += '-';
    band.Fill(0);
    // The last band may be lower: a height of 13 gives bands at 0, 6 and 12, the last with one
    // row.
    for (int y = top; y < std::min(top + kBandHeight, image.Height()); ++y) {
      for (int x = 0; x < image.Width(); ++x) {
        char& sixel = band.At(x, register_of[image.At(x, y)]);
        sixel = static_cast<char>(sixel | 1 << (y - top));
      }
    }
    for (int number = 0; number < band.Height(); ++number) {
      if (std::ranges::count(band.Row(number), 0) == image.Width()) continue;
      bytes += '#' + std::to_string(number);
      AppendRuns(bytes, band.Row(number));
      // Returns to the left edge of the same band, so that the next shade is laid over this one;
      // '-' goes down to the next band.
      bytes += '$';
    }
  }
  return bytes + "\x1b\\";
}

std::string EncodeKitty(const Image& image) {
  constexpr std::size_t kChunkSize = 4096;
  const std::string data = Base64(EncodePng(image));
  std::string bytes;
  for (std::size_t start = 0; start < data.size(); start += kChunkSize) {
    // Only the first chunk carries the settings. The image number must stay the same as in
    // kDeleteKittyPicture, and q=2 keeps the terminal's answers out of the input.
    bytes += start == 0 ? "\x1b_Ga=T,f=100,i=1,p=1,q=2,C=1," : "\x1b_G";
    // Each chunk tells whether more follow: 10000 digits go out as 4096, 4096 and 1808, marked 1,
    // 1 and 0.
    bytes += start + kChunkSize < data.size() ? "m=1;" : "m=0;";
    bytes += data.substr(start, kChunkSize) + "\x1b\\";
  }
  return bytes;
}

}  // namespace greenhouse
