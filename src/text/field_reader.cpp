#include "text/field_reader.h"

#include <algorithm>
#include <utility>

#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse {

FieldReader::FieldReader(std::string file_name, std::string text)
    : file_name_(std::move(file_name)), text_(std::move(text)) {}

/// The text of the next number, once its value is within the limits.
std::string_view FieldReader::NumberField(const Limits& limits) {
  SkipAny(" \t\n,");
  BeginField();
  Take('%');
  const std::string_view text = TakeUntil(" \t\n,%");
  const std::optional<double> value = ParseNumber(text);
  if (!value) Fail("Not a number");
  if (const auto objection = Objection(ToSingle(*value), limits)) Fail(*objection);
  EndField();
  return text;
}

double FieldReader::DoubleNumber(const Limits& limits) { return *ParseNumber(NumberField(limits)); }

Decimal FieldReader::DecimalNumber(const Limits& limits) {
  const std::string_view text = NumberField(limits);
  std::optional<Decimal> exact;
  try {
    exact = Decimal::Parse(text);
  } catch (const ValueError&) {
    Fail("A number of more than 38 digits");
  }
  if (!exact) Fail("Not a number");
  return *exact;
}

float FieldReader::Number(const Limits& limits) { return ToSingle(DoubleNumber(limits)); }

int FieldReader::Integer(int min, int max) { return ToInt(Number(WholeNumber(min, max))); }

void FieldReader::Numbers(std::span<float> values, const Limits& limits) {
  for (float& value : values) value = Number(limits);
}

std::string FieldReader::Text() {
  SkipAny(" \t");
  BeginField();
  const bool quoted = Take('"');
  std::string text(quoted ? TakeUntil("\"\n") : TrimRight(TakeUntil(",\n")));
  if (quoted) Take('"');
  EndField();
  return text;
}

std::string FieldReader::Line() {
  BeginField();
  std::string line(TakeUntil("\n"));
  Take('\n');
  return line;
}

bool FieldReader::AtEnd() const {
  return text_.find_first_not_of(" \t\n", position_) == std::string::npos;
}

void FieldReader::Fail(std::string_view reason) const {
  const auto line = std::ranges::count(std::string_view(text_).substr(0, field_start_), '\n') + 1;
  throw FileError(reason, file_name_ + ", line " + std::to_string(line));
}

void FieldReader::SkipAny(std::string_view characters) {
  position_ = std::min(text_.find_first_not_of(characters, position_), text_.size());
}

void FieldReader::BeginField() {
  if (position_ == text_.size()) throw FileError("Input past end of file", file_name_);
  field_start_ = position_;
}

std::string_view FieldReader::TakeUntil(std::string_view stops) {
  const std::size_t start = position_;
  position_ = std::min(text_.find_first_of(stops, start), text_.size());
  return std::string_view(text_).substr(start, position_ - start);
}

bool FieldReader::Take(char character) {
  if (position_ == text_.size() || text_[position_] != character) return false;
  ++position_;
  return true;
}

void FieldReader::EndField() {
  SkipAny(" \t");
  if (!Take(',')) Take('\n');
}

}  // namespace greenhouse
