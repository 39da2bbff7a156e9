/*
 * Turns the text of a crop file into Crop records and back, line by line. Reading goes through a
 * cursor over the split text: ReadCropFile looks for a header, ReadCrop takes the fixed run of
 * lines below it, and week rows follow until a line of another kind is put back for the outer
 * loop. The cursor also supplies the line number for refused values. WriteCropFile produces the
 * same layout, so the reader's line counts and the writer's output must change together.
 */
#include "scheduling/crop_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "scheduling/number_fields.h"
#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::scheduling {
namespace {

constexpr int kFieldWidth = 8;

// ReadCrop skips these lines without comparing them, so only their count matters to it.
// WriteCropFile pairs them with its values by index, so both lists need the same order.
constexpr std::array<std::string_view, 5> kLabels = {
    "OPERATING COST per 1000 delivered POTS",
    "RETURN of GROWING 1000 pots (labor cost EXcluded)",
    "gross margin = RETURN/WEEK-M2",
    "number of PLANTS required to grow 1000 POTS",
    "TURN-OVER PERIOD : total growing periods",
};

bool Holds(std::string_view line, std::string_view part) {
  return line.find(part) != std::string_view::npos;
}

/// The leading number of the field that follows the first `mark`.
float FieldAfter(std::string_view line, char mark) {
  return LeadingNumber(Left(line.substr(line.find(mark) + 1), kFieldWidth));
}

/// The last eight characters of five blanks and the number: an eight-digit text loses its sign
/// place, never a digit.
std::string WeekField(float value) {
  const std::string text =
      value < 0 ? FittedNumber(value, kFieldWidth) : " " + FittedNumber(value, kFieldWidth);
  // A number that comes out as "12.5" becomes " 12.5", then ten characters with the padding;
  // skipping two leaves the last eight.
  const std::string padded = Blanks(5) + text;
  return std::string(Skip(padded, Width(padded) - kFieldWidth));
}

/// "001" to "052".
std::string WeekNumber(int week) {
  const std::string digits = std::to_string(week);
  // The subtraction is unsigned, so a number of more than three digits would ask for an enormous
  // string. The caller passes 1 to 52; week 7 gives "007".
  return std::string(3 - digits.size(), '0') + digits;
}

class CropLines {
 public:
  CropLines(std::string_view name, const std::string& text)
      : name_(name), lines_(Split(text, '\n')) {}

  bool AtEnd() const { return next_ == lines_.size(); }

  // The reference points into lines_, which does not change after construction, so a header stays
  // valid while the lines below it are taken.
  const std::string& Take() {
    if (AtEnd()) throw FileError("Input past end of file", name_);
    return lines_[next_++];
  }

  /// Gives the line that was taken last back, to be examined again.
  void PutBack() { --next_; }

  [[noreturn]] void FailLast(std::string_view reason) const {
    // The index counts from 0 but has already moved past the taken line, so it equals that line's
    // number counted from 1.
    throw FileError(reason, name_ + ", line " + std::to_string(next_));
  }

  float Value(const std::string& line, const Limits& limits) const {
    const float value = LeadingNumber(line);
    if (const auto objection = Objection(value, limits)) FailLast(*objection);
    return value;
  }

 private:
  std::string name_;
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

void ReadWeek(CropLines& file, const std::string& line, Crop& crop) {
  const float week = LeadingNumber(line.substr(0, line.find(')')));
  // The limits lie half a week beyond the range, so 52.4 passes and 52.5 does not. The check must
  // come first, because the converted number indexes the arrays.
  if (week < -0.5F || week >= kWeeks + 0.5F) file.FailLast("A week must be from 0 to 52");
  const int index = ToInt(week);
  crop.Area[index] = FieldAfter(line, '/');
  crop.Labour[index] = FieldAfter(line, '\\');
  for (const float value : {crop.Area[index], crop.Labour[index]}) {
    if (const auto objection = Objection(value, kAmount)) file.FailLast(*objection);
  }
}

Crop ReadCrop(CropLines& file, const std::string& header) {
  Crop crop;
  const std::size_t start = header.find('<') + 1;
  // Up to the line's last character, whatever that is.
  const std::string_view after = std::string_view(header).substr(start);
  // " <Rose>" leaves "Rose>" after the bracket and so the name "Rose". The lower bound of 0 covers
  // a line such as "><", where nothing follows the bracket.
  crop.Name = std::string(Left(after, std::max(Width(after) - 1, 0)));
  const std::array<std::pair<float*, Limits>, kLabels.size()> values = {{
      {&crop.OperatingCost, kAmount},
      {&crop.Return, kMoney},
      {&crop.GrossMargin, kMoney},
      {&crop.Plants, kAmount},
      {&crop.TurnOver, kMoney},
  }};
  for (const auto& [value, limits] : values) {
    // Drops the label; the number stands on the line after it.
    file.Take();
    *value = file.Value(file.Take(), limits);
  }
  file.Take();
  file.Take();
  while (true) {
    const std::string& line = file.Take();
    // The next header or the end line stops the loop. A file whose last line is a week row fails
    // in Take instead.
    if (!IsWeekLine(line)) break;
    ReadWeek(file, line, crop);
  }
  file.PutBack();
  return crop;
}

}  // namespace

bool IsCropHeader(std::string_view line) { return Holds(line, "<") && Holds(line, ">"); }

bool IsWeekLine(std::string_view line) {
  return Holds(line, ")") && Holds(line, "/") && Holds(line, "\\");
}

std::vector<Crop> ReadCropFile(const Folder& folder, std::string_view name) {
  CropLines file(name, folder.ReadText(name));
  std::vector<Crop> crops;
  while (!file.AtEnd()) {
    const std::string& line = file.Take();
    // A crop's name may hold the letters of the end line.
    if (!IsCropHeader(line)) {
      if (Holds(line, "EOF")) break;
      continue;
    }
    // Checked before the crop is read, so the error names the surplus header's line.
    if (std::ssize(crops) == kMostCrops) file.FailLast("A file holds at most 10 crops");
    crops.push_back(ReadCrop(file, line));
  }
  return crops;
}

void WriteCropFile(Folder& folder, std::string_view name, const std::vector<Crop>& crops) {
  TextWriter file;
  for (const Crop& crop : crops) {
    file.PrintLine(" <" + crop.Name + ">");
    const std::array values = {crop.OperatingCost, crop.Return, crop.GrossMargin, crop.Plants,
                               crop.TurnOver};
    for (std::size_t i = 0; i < values.size(); ++i) {
      file.PrintLine(kLabels[i]);
      file.PrintLine(FreeForm(values[i]));
    }
    file.PrintLine("calendar......CROP STAGE.......AREA...LABOR..");
    file.PrintLine(".week...--------------------- ----- ---------");
    for (int week = 1; week <= kWeeks; ++week) {
      if (crop.Area[week] <= 0 && crop.Labour[week] <= 0) continue;
      // The ")", "/" and "\" are what IsWeekLine looks for and where ReadWeek cuts the fields.
      file.PrintLine(WeekNumber(week) + " )" + Blanks(22) + "/" + WeekField(crop.Area[week]) +
                     "\\" + WeekField(crop.Labour[week]));
    }
  }
  file.PrintLine("EOF");
  folder.WriteText(name, file.Text());
}

std::string CropFileName(std::string_view answer) {
  // Without a "." the search gives npos and the whole answer is kept; "spring.old.txt" and
  // "spring" both become "spring.SCH".
  return std::string(answer.substr(0, answer.find('.'))) + ".SCH";
}

}  // namespace greenhouse::scheduling
