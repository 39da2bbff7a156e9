/*
 * Turns a LayoutData into the text of a data file and back. The writer puts out the working data,
 * the search limits, the greenhouse count, one block per counted greenhouse and the penalty
 * parameters, and the reader takes them in that same order. Values are found by position and the
 * labels are passed over without a check, so a change on one side needs the same change on the
 * other. Counts stand ahead of the values they govern, because they decide how many are read.
 */
#include "layout_sizing/layout_data_file.h"

#include "text/mask.h"
#include "text/text_output.h"

namespace greenhouse::layout_sizing {
namespace {

// Five digits before the point hold values up to 99999, the upper bound of kDivisor and kAmount.
constexpr std::string_view kTwoCounts = "#####     #####       ";
constexpr std::string_view kThreeReals = "#####.##  #####.##  #####.##    ";
constexpr std::string_view kFourReals = "#####.##  #####.##  #####.##  #####.##  ";

void WritePair(TextWriter& file, std::string_view label, std::string_view numbers) {
  file.PrintLine(label);
  file.PrintLine(numbers);
}

void WriteWorkingData(TextWriter& file, const Bench& bench, const GreenhouseRecord& house) {
  const Relocations& relocation = house.Relocation;
  WritePair(file, "BENCH  (X x A)       GH  (L x W) ",
            FormatMaskInFull(kFourReals, bench.Length, bench.Width, house.Length, house.Width));
  WritePair(file, "W.MPATH   W.AISLE   DIST.IN.SHED   W.SHED",
            FormatMaskInFull(kThreeReals, house.MainpathWidth, house.AisleWidth, house.ShedDistance,
                             house.ShedWidth));
  WritePair(file, "SPD.IN.SHED, IN.MPATH, IN.AISLE ",
            FormatMaskInFull(kThreeReals, house.ShedSpeed, house.MainpathSpeed, house.AisleSpeed));
  // InUse() is written rather than Count, so the number agrees with the times listed below it: a
  // Count of 2.7 gives 2 and two times.
  WritePair(file, "NO. OF RELOCATIONs,   GH.TYPE   ",
            FormatMaskInFull(kTwoCounts, relocation.InUse(), house.LayoutType));
  WritePair(file, "TIME required for RELOCATIONs ",
            FormatEach("#####.##  ", std::span(relocation.Times).first(relocation.InUse())));
}

// Only the benches per row and the rows come from `run`.
void WriteGreenhouse(TextWriter& file, int number, const GreenhouseRecord& house,
                     const SizingRunRecord& run) {
  WritePair(file, FormatMaskInFull("GH ## :  GHTYPE   ", number),
            FormatMaskInFull("#####       ", house.LayoutType));
  WritePair(file, FormatMaskInFull("GH ## :  length, width,  width of Mpath, aisle ", number),
            FormatMaskInFull("#####.##  #####.##  #####.##  #####.##   ", house.Length, house.Width,
                             house.MainpathWidth, house.AisleWidth));
  WritePair(file, FormatMaskInFull("GH ## :  width of Shed,  transp. distance in SHED", number),
            FormatMaskInFull("#####.##  #####.##    ", house.ShedWidth, house.ShedDistance));
  WritePair(file,
            FormatMaskInFull("GH ## :  How many benches per Row, and How many Rows in GH ", number),
            FormatMaskInFull(kTwoCounts, run.BenchesPerRow, run.Rows));
}

/// Passes a label line, and the empty line before it that a relocation count of 0 leaves.
void SkipLabel(FieldReader& file) {
  while (file.Line().empty()) continue;
}

// The file's bench lands in the working inputs, although the writer took it from SelectedBench,
// which reading leaves as it was.
void ReadWorkingData(FieldReader& file, LayoutInputs& working) {
  GreenhouseRecord& house = working.House;
  SkipLabel(file);
  // Braced initialisers are evaluated from left to right, so the length is taken from the file
  // before the width. The other braced reads rely on this too.
  working.BenchSize = {.Length = file.Number(kDivisor), .Width = file.Number(kDivisor)};
  house.Length = file.Number(kDivisor);
  house.Width = file.Number(kDivisor);
  SkipLabel(file);
  house.MainpathWidth = file.Number(kDivisor);
  house.AisleWidth = file.Number(kAmount);
  house.ShedDistance = file.Number(kAmount);
  house.ShedWidth = file.Number(kAmount);
  SkipLabel(file);
  house.ShedSpeed = file.Number(kDivisor);
  house.MainpathSpeed = file.Number(kDivisor);
  house.AisleSpeed = file.Number(kDivisor);
  SkipLabel(file);
  // Built from the two bounds alone, so a fraction such as 2.7 may stay in Count. Has to be read
  // before the times, as InUse() sets how many of them are taken.
  house.Relocation.Count = file.Number(Between(kRelocationCount.Min, kRelocationCount.Max));
  house.LayoutType = file.Number(kLayoutType);
  SkipLabel(file);
  // Times beyond the count keep the values they had.
  file.Numbers(std::span(house.Relocation.Times).first(house.Relocation.InUse()), kAmount);
}

/// A greenhouse that was counted but never described has zeros for its type and sizes.
float ReadValueOrZero(FieldReader& file, const Limits& limits) {
  // Reads with the wider range first and then holds everything but 0 to `limits`. For a layout
  // type, 0 and 3 pass while 5 ends in Fail.
  const float value = file.Number(kAmount);
  if (const auto objection = Objection(value, limits); objection && value != 0)
    file.Fail(*objection);
  return value;
}

// Sets just BenchesPerRow and Rows of the run. The speeds and relocations of the house stay as
// they are, since its block in the file has no place for them.
void ReadGreenhouse(FieldReader& file, GreenhouseRecord& house, SizingRunRecord& run) {
  SkipLabel(file);
  house.LayoutType = ReadValueOrZero(file, kLayoutType);
  SkipLabel(file);
  house.Length = ReadValueOrZero(file, kDivisor);
  house.Width = ReadValueOrZero(file, kDivisor);
  house.MainpathWidth = ReadValueOrZero(file, kDivisor);
  house.AisleWidth = file.Number(kAmount);
  SkipLabel(file);
  house.ShedWidth = file.Number(kAmount);
  house.ShedDistance = file.Number(kAmount);
  SkipLabel(file);
  run.BenchesPerRow = file.Number(kNotNegative);
  run.Rows = file.Number(kNotNegative);
}

}  // namespace

void WriteLayoutDataFile(Folder& folder, const LayoutData& data) {
  TextWriter file;
  WriteWorkingData(file, data.SelectedBench, data.Working.House);

  const auto& [largest, smallest] = data.SearchLimits;
  WritePair(
      file, "max of BENCH LENGTH, WIDTH, min of BENCH LENGTH, WIDTH ",
      FormatMaskInFull(kFourReals, largest.Length, largest.Width, smallest.Length, smallest.Width));

  WritePair(file, "How many greenhouses ", FormatMaskInFull("#####     ", data.GreenhouseCount));
  // Greenhouse i is paired with run i, here and in the reader. Both arrays have ten entries, so a
  // count up to kMostGreenhouses stays inside them.
  for (int i = 0; i < data.GreenhouseCount; ++i) {
    WriteGreenhouse(file, i + 1, data.Greenhouses[i], data.Runs[i]);
  }

  const auto& [profit, wages, frequency, busy_ratio] = data.Penalties;
  WritePair(
      file, "penalty function: profit of unit area, wages, frequency factor, busy ratio ",
      FormatMaskInFull("#####.##  #####.##  ###  ##.#### ", profit, wages, frequency, busy_ratio));
  folder.WriteText(data.FileName, file.Text());
}

// Works on its own copy of `data`, so the caller's object changes only when the result is
// assigned. RunCounter, SelectedBench and the greenhouses beyond the count come back as they went
// in.
LayoutData ReadLayoutDataFile(const Folder& folder, LayoutData data) {
  FieldReader file = folder.Open(data.FileName);
  ReadWorkingData(file, data.Working);

  SkipLabel(file);
  data.SearchLimits = {
      .Largest = {.Length = file.Number(kAmount), .Width = file.Number(kAmount)},
      .Smallest = {.Length = file.Number(kLowerLimit), .Width = file.Number(kLowerLimit)}};

  SkipLabel(file);
  // The upper bound keeps the loop below inside the arrays.
  data.GreenhouseCount = file.Integer(1, kMostGreenhouses);
  for (int i = 0; i < data.GreenhouseCount; ++i)
    ReadGreenhouse(file, data.Greenhouses[i], data.Runs[i]);

  SkipLabel(file);
  data.Penalties = {.NetProfit = file.Number(kAmount),
                    .Wages = file.Number(kAmount),
                    .Frequency = file.Number(kAmount),
                    .BusyRatio = file.Number(kBusyRatio)};
  return data;
}

}  // namespace greenhouse::layout_sizing
