/*
 * Puts a LayoutData into its starting state and adds sizing results to its fixed array of runs.
 * SetLayoutDefaults replaces the working inputs and the first two greenhouses through one shared
 * helper.
 */
#include "layout_sizing/layout_data.h"

#include <algorithm>

namespace greenhouse::layout_sizing {
namespace {

void SetHouseDefaults(GreenhouseRecord& house) {
  const auto& times = house.Relocation.Times;
  // The new record is complete before it is assigned, so times[2] and times[3] still read the old
  // values, which are thereby kept.
  house = {.LayoutType = 1,
           .Length = 64,
           .Width = 67.2F,
           .MainpathWidth = 3.2F,
           .AisleWidth = 0.4F,
           .ShedWidth = 20,
           .ShedDistance = 20,
           .ShedSpeed = 0.53F,
           .MainpathSpeed = 0.53F,
           .AisleSpeed = 0.53F,
           .Relocation = {.Count = 2, .Times = {69, 69, times[2], times[3]}}};
}

}  // namespace

void SetLayoutDefaults(LayoutData& data) {
  data.FileName = kDefaultFileName;
  data.Working.BenchSize = {.Length = 3, .Width = 1.6F};
  SetHouseDefaults(data.Working.House);
  // Needs Working.House set first: the largest bench width is its mainpath width, 3.2.
  data.SearchLimits = {.Largest = {.Length = 8, .Width = data.Working.House.MainpathWidth},
                       .Smallest = {.Length = 1, .Width = 1}};
  data.Penalties = {.NetProfit = 7, .Wages = 5.5F, .Frequency = 2, .BusyRatio = 0.7656F};
  data.GreenhouseCount = 2;
  SetHouseDefaults(data.Greenhouses[0]);
  SetHouseDefaults(data.Greenhouses[1]);
}

void RecordRun(LayoutData& data, const SizingRunRecord& run) {
  data.RunCounter = std::min(data.RunCounter + 1, kMostRuns);
  data.Runs[data.RunCounter - 1] = run;
}

}  // namespace greenhouse::layout_sizing
