#include "text/code_page.h"

#include <algorithm>
#include <array>

#include "text/strings.h"

namespace greenhouse {
namespace {

constexpr std::u32string_view kGlyphs =
    U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼"
    U" !\"#$%&'()*+,-./0123456789:;<=>?"
    U"@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_"
    U"`abcdefghijklmnopqrstuvwxyz{|}~⌂"
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(kGlyphs.size() == 256);

/// The code of a glyph above ASCII, or none. A sorted copy of the table, so that a screen full of
/// box lines is converted quickly.
std::size_t CodeOf(char32_t glyph) {
  struct Entry {
    char32_t Glyph;
    std::uint8_t Code;
  };
  static const std::array<Entry, 128> by_glyph = [] {
    std::array<Entry, 128> entries{};
    for (std::size_t i = 0; i < entries.size(); ++i) {
      entries[i] = {kGlyphs[i + 128], static_cast<std::uint8_t>(i + 128)};
    }
    std::ranges::sort(entries, {}, &Entry::Glyph);
    return entries;
  }();
  const auto found = std::ranges::lower_bound(by_glyph, glyph, {}, &Entry::Glyph);
  if (found != by_glyph.end() && found->Glyph == glyph) return found->Code;
  return kGlyphs.find(glyph);  // The control-code pictures, or none.
}

}  // namespace

char32_t GlyphOf(std::uint8_t code) { return kGlyphs[code]; }

void AppendUtf8(std::string& text, char32_t glyph) {
  if (glyph < 0x80) {
    text += static_cast<char>(glyph);
    return;
  }
  if (glyph < 0x800) {
    text += static_cast<char>(0xC0 | glyph >> 6);
  } else {
    text += static_cast<char>(0xE0 | glyph >> 12);
    text += static_cast<char>(0x80 | (glyph >> 6 & 0x3F));
  }
  text += static_cast<char>(0x80 | (glyph & 0x3F));
}

std::uint8_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  char32_t glyph = lead & (lead < 0xE0 ? 0x1F : 0x0F);
  while (!text.empty() && ContinuesCharacter(text.front())) {
    glyph = glyph << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const std::size_t code = glyph < 0x80 ? std::u32string_view::npos : CodeOf(glyph);
  return code == std::u32string_view::npos ? '?' : static_cast<std::uint8_t>(code);
}

std::string ToCodePage(std::string_view text) {
  std::string bytes;
  while (!text.empty()) bytes += static_cast<char>(TakeCode(text));
  return bytes;
}

std::string FromCodePage(std::string_view bytes) {
  std::string text;
  for (const char byte : bytes) {
    if (byte == '\t' || byte == '\r' || byte == '\n') {
      text += byte;
    } else {
      AppendUtf8(text, GlyphOf(static_cast<std::uint8_t>(byte)));
    }
  }
  return text;
}

}  // namespace greenhouse
