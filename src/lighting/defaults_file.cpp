/*
 * Saves and restores the lighting defaults as text. The writer and the reader must keep the same
 * field order, since the reader takes the values one after another. Lamp hours and retail prices
 * are not stored but derived again on reading.
 */
#include "lighting/defaults_file.h"

#include "text/mask.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse::lighting {
namespace {

constexpr int kHalfYear = 6;

}  // namespace

void WriteLightingDefaults(Folder& folder, const LightingData& data) {
  TextWriter file;
  for (int half = 0; half < 2; ++half) {
    for (int month = half * kHalfYear; month < (half + 1) * kHalfYear; ++month) {
      file.Print(FormatMaskInFull("\\       \\ ", '"' + data.Light.LampDuration[month] + '"'));
    }
    file.PrintLine();
  }
  file.PrintLine(FormatEach("####  ", data.Light.LampIntensity));
  file.PrintLine(FormatEach("###.##  ", data.WholesalePrice));
  file.PrintLine(FreeForm(data.Light.OffPeakRate));
  folder.WriteText(kDefaultsFileName, file.Text());
}

// `data` is a copy: fields that the file does not hold pass through unchanged, and the caller's
// own values stay as they were if reading fails halfway.
LightingData ReadLightingDefaults(const Folder& folder, LightingData data) {
  FieldReader file = folder.Open(kDefaultsFileName);
  for (int month = 0; month < kMonthCount; ++month) {
    std::string duration = file.Text();
    if (const auto objection = DurationObjection(duration)) file.Fail(*objection);
    SetDuration(data.Light, month, std::move(duration));
  }
  file.Numbers(data.Light.LampIntensity, kIntensityRange);
  file.Numbers(data.WholesalePrice, kPriceRange);
  data.Light.OffPeakRate = file.Number();
  SetRetailPrices(data);
  return data;
}

}  // namespace greenhouse::lighting
