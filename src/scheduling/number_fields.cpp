#include "scheduling/number_fields.h"

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::string FittedNumber(const Decimal& value, int width, Rounding rounding) {
  if (value.IsZero()) return "0";
  std::string text;
  for (int digits = kSignificantDigits; digits >= 1; --digits) {
    // Seven digits or fewer come back from a double as they are.
    text = NumberText(value.WithDigits(digits, rounding).ToDouble());
    if (Width(text) <= width) break;
  }
  return text;
}

std::string FittedNumber(float value, int width, Rounding rounding) {
  return FittedNumber(Decimal::OfFigure(value), width, rounding);
}

}  // namespace greenhouse::scheduling
