/*
 * Writes an image as a PNG with a palette, one byte a pixel. `FilteredRows` turns rows that repeat
 * into runs of zeros, `Compress` packs such runs into one `DeflateBlock`, and `Chunk` frames each
 * part with its length and checksum. Inside the block, bits fill a byte from the lowest up, while
 * the numbers around it go highest byte first, through `BigEndian`.
 */
#include "platform/png.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string_view>

namespace greenhouse {
namespace {

constexpr std::size_t kShortestMatch = 3;
constexpr std::size_t kLongestMatch = 258;

/// One deflate block in the fixed Huffman code (RFC 1951).
class DeflateBlock {
 public:
  // The lowest bit marks the last block and the two above it choose the fixed code, so a stream
  // holds exactly one block.
  DeflateBlock() { PutBits(0b011, 3); }

  void PutSymbol(unsigned symbol) {
    if (symbol < 144) {
      PutCode(0x30 + symbol, 8);
    } else if (symbol < 256) {
      PutCode(0x190 + symbol - 144, 9);
    } else if (symbol < 280) {
      PutCode(symbol - 256, 7);
    } else {
      PutCode(0xC0 + symbol - 280, 8);
    }
  }

  /// Repeats the last byte so many times.
  void PutRun(unsigned length) {
    if (length == kLongestMatch) {
      PutSymbol(285);
    } else {
      // A run of 20 has an excess of 17, which is 5 bits wide and so takes 2 extra bits: symbol
      // 257 + 8 + 4 = 269, then 17 & 3 = 1. The length must be from 3 to 258.
      const unsigned excess = length - kShortestMatch;
      const int extra_bits = std::max(static_cast<int>(std::bit_width(excess)) - 3, 0);
      PutSymbol(257 + 4 * extra_bits + (excess >> extra_bits));
      PutBits(excess & ((1U << extra_bits) - 1), extra_bits);
    }
    PutCode(0, 5);  // Distance 1.
  }

  std::string Finish() {
    PutSymbol(256);
    PutBits(0, (8 - pending_count_) % 8);
    return bytes_;
  }

 private:
  void PutBits(unsigned bits, int count) {
    // Between calls fewer than 8 bits wait here, below the new ones.
    pending_ |= bits << pending_count_;
    for (pending_count_ += count; pending_count_ >= 8; pending_count_ -= 8) {
      bytes_ += static_cast<char>(pending_);
      pending_ >>= 8;
    }
  }

  /// Huffman codes go highest bit first.
  void PutCode(unsigned code, int count) {
    while (count-- > 0) PutBits(code >> count & 1, 1);
  }

  std::string bytes_;
  unsigned pending_ = 0;
  int pending_count_ = 0;
};

std::string BigEndian(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
          static_cast<char>(value >> 8), static_cast<char>(value)};
}

std::uint32_t Adler32(std::string_view bytes) {
  constexpr std::uint64_t kModulus = 65521;
  std::uint64_t low = 1;  // 64 bits hold the sums of any picture without reducing on the way.
  std::uint64_t high = 0;
  for (const char byte : bytes) {
    low += static_cast<std::uint8_t>(byte);
    high += low;
  }
  return static_cast<std::uint32_t>(high % kModulus << 16 | low % kModulus);
}

std::uint32_t Crc32(std::string_view bytes) {
  std::uint32_t crc = 0xFFFFFFFF;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    // The polynomial goes in only when the bit shifted out is 1.
    for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1) * 0xEDB88320;
  }
  return ~crc;
}

/// A zlib stream that packs only runs of one byte, which is most of a line drawing.
std::string Compress(std::string_view bytes) {
  DeflateBlock block;
  for (std::size_t i = 0; i < bytes.size();) {
    // The first byte has none before it to repeat, so it goes out as a literal: five equal bytes
    // become a literal and a run of 4.
    const std::size_t most = i == 0 ? 0 : std::min(kLongestMatch, bytes.size() - i);
    std::size_t run = 0;
    while (run < most && bytes[i + run] == bytes[i - 1]) ++run;
    if (run >= kShortestMatch) {
      block.PutRun(run);
      i += run;
    } else {
      block.PutSymbol(static_cast<std::uint8_t>(bytes[i++]));
    }
  }
  return "\x78\x01" + block.Finish() + BigEndian(Adler32(bytes));
}

/// Each row as its difference from the row above.
std::string FilteredRows(const Image& image) {
  constexpr char kFilterUp = 2;
  std::string rows(static_cast<std::size_t>(image.Width() + 1) * image.Height(), kFilterUp);
  const std::vector<Shade> nothing(image.Width());
  auto next = rows.begin();
  for (int y = 0; y < image.Height(); ++y) {
    const std::span<const Shade> row = image.Row(y);
    const std::span<const Shade> above = y == 0 ? nothing : image.Row(y - 1);
    // `next + 1` steps over the filter number that the string was filled with. Differences wrap
    // within a byte, and a PNG reader adds them back the same way.
    next = std::transform(row.begin(), row.end(), above.begin(), next + 1, std::minus<>());
  }
  return rows;
}

std::string Palette() {
  std::string palette;
  for (Shade shade = 0; shade < kShadeCount; ++shade) {
    for (const int level : LevelsOf(shade)) palette += static_cast<char>(level * 85);
  }
  return palette;
}

// The length counts the data alone, but the checksum covers the type as well.
std::string Chunk(const std::string& type, const std::string& data) {
  return BigEndian(data.size()) + type + data + BigEndian(Crc32(type + data));
}

}  // namespace

std::string EncodePng(const Image& image) {
  const std::string eight_bit_palette = {8, 3, 0, 0, 0};
  return "\x89PNG\r\n\x1a\n" +
         Chunk("IHDR", BigEndian(image.Width()) + BigEndian(image.Height()) + eight_bit_palette) +
         Chunk("PLTE", Palette()) + Chunk("IDAT", Compress(FilteredRows(image))) +
         Chunk("IEND", "");
}

}  // namespace greenhouse
