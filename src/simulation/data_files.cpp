/*
 * Reads and writes the three data files as text in which a label line goes before each line of
 * values. The readers pass over the labels without comparing them, so a value is known by its
 * place alone, and a reader and its writer must keep the same order. Each reader starts from a
 * copy of its part of the data and puts the copy back at the end, so an exception midway leaves
 * the data as it was. Row and step entries past the counts in the file keep their earlier values.
 */
#include "simulation/data_files.h"

#include "text/mask.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse::simulation {
namespace {

constexpr std::string_view kPairMask = "#######.###    #######.###   ";
constexpr std::string_view kSpeedMask = "#####.#### ";
constexpr std::string_view kRelocationMask = "#######.##      #######.## ";
constexpr std::string_view kCountMask = "#######";

// In the order of the leg indices into `Speed`; the reader fills the speeds by that order, so a
// label moved here would name the wrong figure.
constexpr std::array<std::string_view, kLegs> kSpeedLabels = {
    "transp speed in shed w/   loaded cart",     "transp speed in shed w/ unloaded cart",
    "transp speed in mainpath w/   loaded cart", "transp speed in mainpath w/ unloaded cart",
    "transp speed in aisle w/   bench",          "transp speed in aisle w/o  bench",
};

void WritePair(TextWriter& file, std::string_view label, std::string_view numbers) {
  file.PrintLine(label);
  file.PrintLine(numbers);
}

/// Passes a label line, and the rest of the value line before it.
void SkipLabel(FieldReader& file) {
  while (file.Line().empty()) continue;
}

/// A count in a file is rounded to the nearest whole one.
int ReadCount(FieldReader& file, Limits limits) {
  // `limits` is a copy, so the caller's constant keeps its own setting. With the whole-number rule
  // off, a count written as 12.000 can be read, and 2.6 becomes 3.
  limits.Whole = false;
  return ToInt(file.Number(limits));
}

}  // namespace

void ReadLayoutFile(const Folder& folder, SimulationData& data) {
  FieldReader file = folder.Open(kLayoutFileName);
  SectionLayout layout = data.Layout;
  SkipLabel(file);
  layout.ShedDistance = file.Number(kNotNegative);
  SkipLabel(file);
  layout.BenchLength = ReadCount(file, kBenchLength);
  layout.BenchWidth = file.Number(kNotNegative);
  layout.AisleWidth = file.Number(kNotNegative);
  SkipLabel(file);
  layout.BenchesPerRow = ReadCount(file, kBenchCount);
  // Read before the rows, as it says how many label and value pairs follow; its range also bounds
  // the index into the row arrays.
  layout.RowCount = ReadCount(file, kRowCount);
  for (int row = 0; row < layout.RowCount; ++row) {
    SkipLabel(file);
    layout.RowDistance[row] = file.Number(kNotNegative);
    layout.RowBenches[row] = ReadCount(file, kRowBenchCount);
  }
  data.Layout = layout;
}

void WriteLayoutFile(Folder& folder, const SimulationData& data) {
  const SectionLayout& layout = data.Layout;
  TextWriter file;
  WritePair(file, "---transp distance in shed-----",
            FormatMaskInFull("#######.###", layout.ShedDistance));
  WritePair(file, "---length of bench, width of bench, width of aisle-----",
            FormatMaskInFull("#######.###    #######.###    #######.###", layout.BenchLength,
                             layout.BenchWidth, layout.AisleWidth));
  // The counts go out through the same mask as the lengths, with decimals, and `ReadCount` takes
  // them back.
  WritePair(file, "---num of bench per row, total numb. of row in greenhouse-----",
            FormatMaskInFull(kPairMask, layout.BenchesPerRow, layout.RowCount));
  for (int row = 0; row < layout.RowCount; ++row) {
    WritePair(file,
              FormatMaskInFull(
                  "distance from row #### to entrance in mainpath, num of bench in row", row + 1),
              FormatMaskInFull(kPairMask, layout.RowDistance[row], layout.RowBenches[row]));
  }
  folder.WriteText(kLayoutFileName, file.Text());
}

void ReadTimeDataFile(const Folder& folder, SimulationData& data) {
  FieldReader file = folder.Open(kTimeDataFileName);
  OperationTimes times = data.Operation;
  for (float& speed : times.Speed) {
    SkipLabel(file);
    speed = file.Number(kSpeed);
  }
  SkipLabel(file);
  // Both relocation figures stand on one line, so one label is passed for the pair, unlike the
  // speeds above.
  file.Numbers(times.RelocationMean, kNotNegative);
  SkipLabel(file);
  file.Numbers(times.RelocationStdDev, kNotNegative);
  data.Operation = times;
}

void WriteTimeDataFile(Folder& folder, const SimulationData& data) {
  const OperationTimes& times = data.Operation;
  TextWriter file;
  for (int leg = 0; leg < kLegs; ++leg)
    WritePair(file, kSpeedLabels[leg], FormatMaskInFull(kSpeedMask, times.Speed[leg]));
  WritePair(file, "mean relocation time 1st, 2nd",
            FormatMaskInFull(kRelocationMask, times.RelocationMean[0], times.RelocationMean[1]));
  WritePair(
      file, "STD DEV location time 1st, 2nd",
      FormatMaskInFull(kRelocationMask, times.RelocationStdDev[0], times.RelocationStdDev[1]));
  folder.WriteText(kTimeDataFileName, file.Text());
}

void ReadSequenceFile(const Folder& folder, SimulationData& data) {
  FieldReader file = folder.Open(kSequenceFileName);
  WorkPlan work = data.Work;
  SkipLabel(file);
  work.Workers = ReadCount(file, kWorkerCount);
  SkipLabel(file);
  work.RowsToHandle = ReadCount(file, kRowCount);
  for (int step = 0; step < work.RowsToHandle; ++step) {
    SkipLabel(file);
    work.Sequence[step] = ReadCount(file, kRowNumber);
  }
  data.Work = work;
}

void WriteSequenceFile(Folder& folder, const SimulationData& data) {
  const WorkPlan& work = data.Work;
  TextWriter file;
  WritePair(file, "----number of workers----", FormatMaskInFull(kCountMask, work.Workers));
  WritePair(file, "----number of rows to work on----",
            FormatMaskInFull(kCountMask, work.RowsToHandle));
  // Writes just the steps in use, which is the number the reader takes from the count above; the
  // labels count from 1, the array from 0.
  for (int step = 0; step < work.RowsToHandle; ++step) {
    WritePair(file, FormatMaskInFull("----work sequence ##### ----", step + 1),
              FormatMaskInFull(kCountMask, work.Sequence[step]));
  }
  folder.WriteText(kSequenceFileName, file.Text());
}

}  // namespace greenhouse::simulation
