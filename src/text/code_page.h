// Code page 437, the character set of the screen and of the data files. Everywhere else a text is
// UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace greenhouse {

/// The picture of a character code. The control codes have pictures too; 0 is a blank.
char32_t GlyphOf(std::uint8_t code);

void AppendUtf8(std::string& text, char32_t glyph);

/// Takes the first character off a non-empty text and gives its code, '?' if the page lacks it.
std::uint8_t TakeCode(std::string_view& text);

std::string ToCodePage(std::string_view text);

/// Tab, CR and LF stay what they are; the other control codes become their pictures.
std::string FromCodePage(std::string_view bytes);

}  // namespace greenhouse
