#pragma once

#include <span>
#include <string>
#include <string_view>

#include "text/decimal.h"
#include "text/limits.h"

namespace greenhouse {

/// Takes the fields of a data file one after another. Every failure is a FileError that names the
/// file: "Input past end of file", or what is wrong and on which line.
class FieldReader {
 public:
  /// The lines of `text` end in '\n'.
  FieldReader(std::string file_name, std::string text);

  /// The next number, across blanks, commas and line ends. The "%" of a number that was too wide
  /// for its mask is skipped. After the last field of a line, reading goes on at the next line.
  float Number(const Limits& limits = kAnyValue);
  double DoubleNumber(const Limits& limits = kAnyValue);
  /// The next number as DoubleNumber takes it, as the exact decimal that its text writes.
  Decimal DecimalNumber(const Limits& limits = kAnyValue);
  int Integer(int min, int max);
  void Numbers(std::span<float> values, const Limits& limits = kAnyValue);

  /// The next text: between double quotes, or else up to a comma or the end of the line.
  std::string Text();

  /// The rest of the line, as it stands.
  std::string Line();

  /// Whether nothing but blanks and line ends is left.
  bool AtEnd() const;

  /// Refuses the field or line that was read last.
  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  void SkipAny(std::string_view characters);
  void BeginField();
  std::string_view TakeUntil(std::string_view stops);
  bool Take(char character);
  void EndField();
  std::string_view NumberField(const Limits& limits);

  std::string file_name_;
  std::string text_;
  std::size_t position_ = 0;
  std::size_t field_start_ = 0;
};

}  // namespace greenhouse
