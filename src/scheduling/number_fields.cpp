#include "scheduling/number_fields.h"

#include <cmath>

#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::scheduling {
namespace {

constexpr int kSignificantDigits = 7;

/// The value with `digits` significant digits, on the side that the rounding asks for.
double Rounded(float value, int digits, Rounding rounding) {
  const double exact = value;
  const double step = std::pow(10.0, std::floor(std::log10(std::abs(exact))) - digits + 1);
  double result = std::nearbyint(exact / step) * step;
  // The decimal text goes through single precision on its way back in.
  const auto read_back = [&] { return ToSingle(LeadingNumber(NumberText(result))); };
  if (rounding == Rounding::kUp && read_back() < value) result += step;
  if (rounding == Rounding::kDown && read_back() > value) result -= step;
  return result;
}

}  // namespace

std::string FittedNumber(float value, int width, Rounding rounding) {
  if (value == 0) return "0";
  std::string text;
  for (int digits = kSignificantDigits; digits >= 1; --digits) {
    text = NumberText(Rounded(value, digits, rounding));
    if (Width(text) <= width) break;
  }
  return text;
}

}  // namespace greenhouse::scheduling
