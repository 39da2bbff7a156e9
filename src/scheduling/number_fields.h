// Numbers in the narrow fields of the scheduling files. A value that is too long for its field
// loses digits at its end, never at its start, so its magnitude stays.
#pragma once

#include <string>

namespace greenhouse::scheduling {

enum class Rounding { kNearest, kUp, kDown };

/// The shortest text, without blanks, of the value rounded to as many significant digits (at most
/// seven) as fit in `width` characters. With kUp the text reads back as a value not below this
/// one, with kDown not above it.
std::string FittedNumber(float value, int width, Rounding rounding = Rounding::kNearest);

}  // namespace greenhouse::scheduling
