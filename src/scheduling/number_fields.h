// Numbers in the narrow fields of the scheduling files. A value that is too long for its field
// loses digits at its end, never at its start, so its magnitude stays.
#pragma once

#include <string>

#include "text/decimal.h"

namespace greenhouse::scheduling {

using Rounding = Cut;

/// The shortest text, without blanks, of the value cut to as many significant digits (at most
/// seven) as fit in `width` characters. With kUp the text reads back as a value not below this
/// one, with kDown not above it; a value that fits stays exact.
std::string FittedNumber(const Decimal& value, int width, Rounding rounding = Rounding::kNearest);

/// The same for a figure, taken as the decimal that its free form shows.
std::string FittedNumber(float value, int width, Rounding rounding = Rounding::kNearest);

}  // namespace greenhouse::scheduling
