#include "text/decimal.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numeric>

#include "text/errors.h"
#include "text/numbers.h"

namespace greenhouse {
namespace {

constexpr int kMostDigits = 38;

[[noreturn]] void TooManyDigits() {
  throw ValueError("A figure needs more than 38 digits for exact arithmetic");
}

WideInteger Magnitude(WideInteger value) { return value < 0 ? -value : value; }

/// The units and exponent of the digits of a number text; false when it is none.
bool ReadDigits(std::string_view text, WideInteger& units, int& exponent) {
  std::size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  bool any_digit = false;
  bool after_point = false;
  int dropped = 0;  // Digits that carry nothing: zeros at the end beyond what units hold.
  units = 0;
  exponent = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !after_point) {
      after_point = true;
      continue;
    }
    if (c < '0' || c > '9') break;
    any_digit = true;
    if (units > PowerOfTen(kMostDigits - 1)) {
      if (c != '0') TooManyDigits();
      if (!after_point) ++dropped;
      continue;
    }
    units = units * 10 + (c - '0');
    if (after_point) --exponent;
  }
  if (!any_digit) return false;
  exponent += dropped;
  if (at < text.size() &&
      (text[at] == 'E' || text[at] == 'e' || text[at] == 'D' || text[at] == 'd')) {
    ++at;
    int power = 0;
    const char* first = text.data() + at;
    if (at < text.size() && text[at] == '+') ++first;
    const auto [end, error] = std::from_chars(first, text.data() + text.size(), power);
    if (error != std::errc() || end == first) return false;
    at = static_cast<std::size_t>(end - text.data());
    exponent += power;
  }
  if (text.find_first_not_of(' ', at) != std::string_view::npos) return false;
  if (negative) units = -units;
  return true;
}

/// The shortest decimal that reads back as `value`. Whole values below `whole_below` are their
/// own shortest decimal, the most common figure, and need no text.
template <typename Real>
Decimal ShortestDecimal(Real value, Real whole_below) {
  RequireFinite(value);
  if (std::abs(value) < whole_below && value == std::trunc(value))
    return Decimal::Of(static_cast<std::int64_t>(value));
  // Scientific: the plain form of a large value would give its binary digits (680931968, not
  // 6.80932e+08), because it is no longer than the shortest digits with an exponent.
  std::array<char, 40> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.begin(), buffer.end(), value, std::chars_format::scientific);
  // "-d.ddde+XX": at most 17 digits, which 64 bits hold.
  const char* at = buffer.data();
  const bool negative = *at == '-';
  if (negative) ++at;
  std::int64_t units = 0;
  int exponent = 0;
  for (; *at != 'e'; ++at) {
    if (*at == '.') continue;
    units = units * 10 + (*at - '0');
    --exponent;
  }
  const bool below_one = at[1] == '-';
  int power = 0;
  for (at += 2; at != end; ++at) power = power * 10 + (*at - '0');
  return Decimal::Of(negative ? -units : units, exponent + 1 + (below_one ? -power : power));
}

}  // namespace

WideInteger PowerOfTen(int exponent) {
  static constexpr std::array<WideInteger, kMostDigits + 1> kPowers = [] {
    std::array<WideInteger, kMostDigits + 1> table{};
    table[0] = 1;
    for (int k = 1; k <= kMostDigits; ++k) table[k] = table[k - 1] * 10;
    return table;
  }();
  if (exponent < 0 || exponent > kMostDigits) TooManyDigits();
  return kPowers[exponent];
}

WideInteger CheckedProduct(WideInteger a, WideInteger b) {
  WideInteger product = 0;
  if (__builtin_mul_overflow(a, b, &product) || Magnitude(product) >= PowerOfTen(kMostDigits))
    TooManyDigits();
  return product;
}

WideInteger CheckedSum(WideInteger a, WideInteger b) {
  WideInteger sum = 0;
  if (__builtin_add_overflow(a, b, &sum) || Magnitude(sum) >= PowerOfTen(kMostDigits))
    TooManyDigits();
  return sum;
}

WideInteger CommonDivisor(WideInteger a, WideInteger b) {
  a = Magnitude(a);
  b = Magnitude(b);
  constexpr WideInteger kNarrow = std::numeric_limits<std::uint64_t>::max();
  if (a <= kNarrow && b <= kNarrow)  // Far faster in 64 bits.
    return std::gcd(static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(b));
  while (b != 0) {
    const WideInteger rest = a % b;
    a = b;
    b = rest;
  }
  return a;
}

double ToDouble(WideInteger value) {
  // Through the digits, so that the double is the nearest one.
  return Decimal::Of(value).ToDouble();
}

Decimal Decimal::Of(WideInteger units, int exponent) {
  if (Magnitude(units) >= PowerOfTen(kMostDigits)) TooManyDigits();
  Decimal result;
  if (units == 0) return result;
  if (Magnitude(units) <= std::numeric_limits<std::int64_t>::max()) {
    auto small = static_cast<std::int64_t>(units);  // Faster to divide
    while (small % 10 == 0) {
      small /= 10;
      ++exponent;
    }
    units = small;
  }
  while (units % 10 == 0) {
    units /= 10;
    ++exponent;
  }
  result.units_ = units;
  result.exponent_ = exponent;
  return result;
}

Decimal Decimal::OfDouble(double value) { return ShortestDecimal(value, 1e15); }

Decimal Decimal::OfFigure(float value) { return ShortestDecimal(value, 1e7F); }

std::optional<Decimal> Decimal::Parse(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return std::nullopt;
  WideInteger units = 0;
  int exponent = 0;
  if (!ReadDigits(text.substr(first), units, exponent)) return std::nullopt;
  return Of(units, exponent);
}

WideInteger Decimal::UnitsAt(int exponent) const {
  if (exponent > exponent_) {
    const WideInteger step = PowerOfTen(exponent - exponent_);
    if (units_ % step != 0) TooManyDigits();
    return units_ / step;
  }
  return CheckedProduct(units_, PowerOfTen(exponent_ - exponent));
}

Decimal Decimal::CutTo(int exponent, Cut cut) const {
  if (exponent_ >= exponent) return *this;
  if (exponent - exponent_ > kMostDigits) {  // Far below a unit of that place.
    const int sign = Sign();
    if (cut == Cut::kUp && sign > 0) return Of(1, exponent);
    if (cut == Cut::kDown && sign < 0) return Of(-1, exponent);
    return {};
  }
  const WideInteger step = PowerOfTen(exponent - exponent_);
  WideInteger whole = 0;  // Towards zero.
  WideInteger rest = 0;
  constexpr WideInteger kSmall = std::numeric_limits<std::int64_t>::max();
  if (units_ <= kSmall && units_ >= -kSmall && step <= kSmall) {  // Far faster in 64 bits.
    const auto small_units = static_cast<std::int64_t>(units_);
    const auto small_step = static_cast<std::int64_t>(step);
    whole = small_units / small_step;
    rest = small_units % small_step;
  } else {
    whole = units_ / step;
    rest = units_ % step;
  }
  if (rest != 0) {
    switch (cut) {
      case Cut::kDown:
        if (rest < 0) --whole;
        break;
      case Cut::kUp:
        if (rest > 0) ++whole;
        break;
      case Cut::kNearest:
        if (2 * Magnitude(rest) >= step) whole += rest > 0 ? 1 : -1;
        break;
    }
  }
  return Of(whole, exponent);
}

int Decimal::LeadingPlace() const {
  if (units_ == 0) return 0;
  int place = exponent_ - 1;
  WideInteger magnitude = Magnitude(units_);
  for (; magnitude > std::numeric_limits<std::uint64_t>::max(); magnitude /= 10) ++place;
  for (auto small = static_cast<std::uint64_t>(magnitude); small != 0; small /= 10) ++place;
  return place;
}

Decimal Decimal::WithDigits(int digits, Cut cut) const {
  return CutTo(LeadingPlace() - digits + 1, cut);
}

double Decimal::ToDouble() const {
  // Both parts exact in double precision: one correctly rounded step, as from the digits.
  constexpr WideInteger kExactWhole = WideInteger{1} << 53;
  constexpr int kExactPowers = 22;
  if (Magnitude(units_) < kExactWhole && std::abs(exponent_) <= kExactPowers) {
    const auto units = static_cast<double>(units_);
    const auto power = static_cast<double>(PowerOfTen(std::abs(exponent_)));
    return exponent_ < 0 ? units / power : units * power;
  }
  const std::string text = Text();
  return std::strtod(text.c_str(), nullptr);
}

std::string Decimal::Text() const {
  std::array<char, kMostDigits + 1> buffer;
  char* first = buffer.end();
  WideInteger magnitude = Magnitude(units_);
  constexpr WideInteger kSmall = std::numeric_limits<std::uint64_t>::max();
  if (magnitude > kSmall) {
    for (; magnitude > kSmall; magnitude /= 10) {
      *--first = static_cast<char>('0' + static_cast<int>(magnitude % 10));
    }
  }
  auto small = static_cast<std::uint64_t>(magnitude);  // Far faster to divide
  do {
    *--first = static_cast<char>('0' + small % 10);
    small /= 10;
  } while (small != 0);
  std::string digits;
  digits.reserve(static_cast<std::size_t>(buffer.end() - first) + 2 +
                 static_cast<std::size_t>(std::abs(exponent_)));
  if (units_ < 0) digits += '-';
  const std::size_t sign = digits.size();
  digits.append(first, buffer.end());
  if (exponent_ >= 0) {
    if (units_ != 0) digits.append(static_cast<std::size_t>(exponent_), '0');
  } else {
    const auto decimals = static_cast<std::size_t>(-exponent_);
    const std::size_t count = digits.size() - sign;
    if (count <= decimals) digits.insert(sign, decimals + 1 - count, '0');
    digits.insert(digits.size() - decimals, 1, '.');
  }
  return digits;
}

Decimal operator+(const Decimal& a, const Decimal& b) {
  if (a.units_ == 0) return b;
  if (b.units_ == 0) return a;
  const int exponent = std::min(a.exponent_, b.exponent_);
  return Decimal::Of(CheckedSum(a.UnitsAt(exponent), b.UnitsAt(exponent)), exponent);
}

Decimal operator-(const Decimal& a, const Decimal& b) { return a + -b; }

Decimal operator*(const Decimal& a, const Decimal& b) {
  if (a.units_ == 0 || b.units_ == 0) return {};
  return Decimal::Of(CheckedProduct(a.units_, b.units_), a.exponent_ + b.exponent_);
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) {
  if (a.Sign() != b.Sign()) return a.Sign() <=> b.Sign();
  if (a.units_ == 0) return std::strong_ordering::equal;
  // Same sign: the one whose digits reach higher is larger in magnitude.
  const int top_a = a.LeadingPlace();
  const int top_b = b.LeadingPlace();
  if (top_a != top_b) return a.Sign() > 0 ? top_a <=> top_b : top_b <=> top_a;
  const int exponent = std::min(a.exponent_, b.exponent_);
  return a.UnitsAt(exponent) <=> b.UnitsAt(exponent);
}

}  // namespace greenhouse
