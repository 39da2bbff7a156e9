#include "layout_study/constants_file.h"

#include <algorithm>

#include "layout_study/parameter_screens.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse::layout_study {
namespace {

constexpr int kChartPairs = 10;
constexpr Limits kSwitch = WholeNumber(1, 2);
// Pixels and cells that keep the axes on the largest screen.
constexpr Limits kPixelColumn = Between(0, 719);
constexpr Limits kPixelRow = Between(0, 347);
constexpr Limits kCell = Between(1, 32);
constexpr Limits kIntervalCount = Between(1, 99);

/// The limits of an element of the chart geometry, from 1 to 10.
Limits ChartLimits(int element, bool horizontal) {
  if (element == 4 || element == 5) return horizontal ? kPixelColumn : kPixelRow;
  if (element == 6) return kCell;
  if (element == 8) return kIntervalCount;
  return kAnyValue;
}

std::string Quoted(std::string_view text) {
  std::string quoted(text);
  std::ranges::replace(quoted, '"', '\'');  // A quote inside would end the text when read.
  return '"' + quoted + '"';
}

void WriteSwitches(TextWriter& file, const StudyData& data) {
  const FunctionSwitches& s = data.Switches;
  for (const int value : {s.HorizontalVariable, s.OutputForm, s.Printer, s.Monitor,
                          s.ChangeAxisRanges, s.Scaling, s.Fixed}) {
    file.PrintLine(NumberText(value));
  }
  file.PrintLine(NumberText(s.Spare8));
  file.PrintLine(NumberText(s.ScreenMode));
  file.PrintLine(NumberText(s.LastQuantity));
  for (const float value : s.Spare11To14) file.PrintLine(NumberText(value));
  file.PrintLine(NumberText(data.Chart.PointDrawn ? 1 : 0));
}

void WritePair(TextWriter& file, float x, float y) {
  file.PrintLine(NumberText(x) + ',' + NumberText(y));
}

void ReadSwitches(FieldReader& file, StudyData& data) {
  FunctionSwitches& s = data.Switches;
  for (int* value : {&s.HorizontalVariable, &s.OutputForm, &s.Printer, &s.Monitor,
                     &s.ChangeAxisRanges, &s.Scaling, &s.Fixed}) {
    *value = ToInt(file.Number(kSwitch));
  }
  s.Spare8 = file.Number();
  s.ScreenMode = ToInt(file.Number(WholeNumber(2, 9)));
  if (s.ScreenMode != 2 && s.ScreenMode != 3 && s.ScreenMode != 9) {
    file.Fail("Not a screen mode: must be 2, 3 or 9");
  }
  s.LastQuantity = file.Integer(0, kQuantities);
  for (float& value : s.Spare11To14) value = file.Number();
  data.Chart.PointDrawn = file.Integer(0, 1) == 1;
}

}  // namespace

StudyData LoadDefaultsFile(const Folder& folder, StudyData data) {
  FieldReader file = folder.Open(kConstantsFileName);
  file.Text();  // The layout tag follows the layout that is chosen.
  for (std::string& text : data.SpareTexts) text = file.Text();
  ReadSwitches(file, data);
  for (int k = 1; k <= kChartPairs; ++k) {
    data.Chart.X.Element(k) = file.Number(ChartLimits(k, true));
    data.Chart.Y.Element(k) = file.Number(ChartLimits(k, false));
  }
  for (GivenRange& range : data.AxisRanges) {
    range.Start = file.Number(kNotNegative);
    range.Interval = file.Number(kNotNegative);
  }
  std::array<float, 4> sweep_ranges{};  // Copies of four parameters, which follow.
  file.Numbers(sweep_ranges);
  for (const ParameterItem& item : kParameterItems) {
    data.Parameters.*item.Member = file.Number({.Min = item.Minimum, .Max = kLargestValue});
  }
  return data;
}

void SaveDefaultsFile(Folder& folder, const StudyData& data) {
  TextWriter file;
  file.PrintLine(Quoted(data.LayoutTag()));
  for (const std::string& text : data.SpareTexts) file.PrintLine(Quoted(text));
  WriteSwitches(file, data);
  // The scale and the pen's last pixels are worked out, and may lie far beyond the screen; any
  // value past the largest that a file holds is as good as that one.
  const auto kept = [](float value) { return std::clamp(value, -kLargestValue, kLargestValue); };
  for (int k = 1; k <= kChartPairs; ++k) {
    WritePair(file, kept(data.Chart.X.Element(k)), kept(data.Chart.Y.Element(k)));
  }
  for (const GivenRange& range : data.AxisRanges) WritePair(file, range.Start, range.Interval);
  const RelatedParameters& p = data.Parameters;
  WritePair(file, p.K1Initial, p.K1Interval);
  WritePair(file, p.K2Initial, p.K2Interval);
  for (const ParameterItem& item : kParameterItems) file.PrintLine(NumberText(p.*item.Member));
  folder.WriteText(kConstantsFileName, file.Text());
}

}  // namespace greenhouse::layout_study
