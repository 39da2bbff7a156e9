/*
 * Joins the weekly labour lines of the crop database with the task texts and prints one block for
 * each stage line that needs labour. The lines are read in order and the labour figure is carried
 * from one to the next, so a stage line uses the figure last seen at or above it. The output is
 * collected in memory and written at the end, so a bad task code leaves the file as it was.
 */
#include "scheduling/work_description.h"

#include <array>
#include <string>
#include <vector>

#include "scheduling/crop_file.h"
#include "text/errors.h"
#include "text/numbers.h"
#include "text/strings.h"
#include "text/text_output.h"

namespace greenhouse::scheduling {
namespace {

constexpr std::string_view kTaskFile = "CODE.TXT";
constexpr std::string_view kDatabaseFile = "DEFAULT.SCH";
constexpr std::string_view kDescriptionFile = "CULTURAL.SCH";
constexpr int kMostCodes = 6;

/// Slot 0 stays empty: a code of 0, or one that is no number, has no text.
using TaskTexts = std::array<std::string, kMostTasks + 1>;

TaskTexts ReadTaskTexts(const Folder& folder) {
  FieldReader file = folder.Open(kTaskFile);
  // A count of 0 is read past until one above 0 comes; the texts beyond the count stay empty.
  int count = 0;
  while (count == 0) count = file.Integer(0, kMostTasks);
  TaskTexts texts;
  for (int code = 1; code <= count; ++code) texts[code] = TrimRight(file.Line());
  return texts;
}

/// The text after the first `mark`, so many characters of it.
std::string_view After(std::string_view line, char mark, int offset, int width) {
  // The mark must be in `line`, as the callers check first; an offset of 1 starts right after it.
  const std::size_t at = line.find(mark);
  return Left(Skip(line, Width(line.substr(0, at)) + offset), width);
}

}  // namespace

void MakeWorkDescriptionFile(Folder& folder) {
  const TaskTexts tasks = ReadTaskTexts(folder);
  const std::vector<std::string> lines = Split(folder.ReadText(kDatabaseFile), '\n');
  TextWriter file;
  file.PrintLine("             Labor Requirement and List of Tasks for selected CROPs");
  file.PrintLine();
  std::string labour;
  float hours = 0;
  for (std::size_t number = 1; number <= lines.size(); ++number) {
    const std::string_view line = lines[number - 1];
    const auto fail = [&](std::string_view reason) {
      throw FileError(reason, std::string(kDatabaseFile) + ", line " + std::to_string(number));
    };
    if (IsCropHeader(line)) file.PrintLine("Name of Crop : " + std::string(line));
    if (line.find('\\') != std::string_view::npos) {
      labour = Trim(After(line, '\\', 1, 9));
      hours = LeadingNumber(labour);
    }
    const std::size_t stage_at = line.find(')');
    if (stage_at == std::string_view::npos || line.find('|') == std::string_view::npos ||
        hours <= 0)
      continue;
    file.PrintLine("Week " + std::string(Trim(line.substr(0, stage_at))) + ", Period of '" +
                   std::string(Trim(After(line, ')', 1, 20))) + "', required " + labour +
                   " hrs/1000 POTs to do");
    const std::string codes(TrimRight(After(line, '|', 2, 18)));
    // Codes are two characters wide and start three apart: for k = 2 the code starts after 3
    // characters, and a width of 4 is enough, as a code of one digit may end the line.
    for (int k = 1; k <= kMostCodes && Width(codes) >= 3 * k - 2; ++k) {
      const std::string code(Left(Skip(codes, 3 * k - 3), 2));
      const float task = LeadingNumber(code);
      if (task < 0 || task > kMostTasks) fail("A task code must be from 1 to 40");
      file.PrintLine(Blanks(10) + code + Blanks(5) + tasks[ToInt(task)]);
    }
    file.PrintLine();
  }
  folder.WriteText(kDescriptionFile, file.Text());
}

}  // namespace greenhouse::scheduling
