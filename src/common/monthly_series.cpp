/*
 * Reads and writes twelve monthly amounts as text, one to a line when written.
 */
#include "common/monthly_series.h"

#include "text/errors.h"
#include "text/numbers.h"
#include "text/text_output.h"

namespace greenhouse {

MonthlySeries ReadMonthlySeriesFile(const Folder& folder, std::string_view name) {
  MonthlySeries series{};
  folder.Open(name).Numbers(series);
  return series;
}

void WriteMonthlySeriesFile(Folder& folder, std::string_view name, const MonthlySeries& series) {
  TextWriter file;
  for (const float amount : series) {
    // Each amount is checked before the folder is touched, so a refused one leaves no half-written
    // file.
    if (Objection(amount, kAnyValue)) {
      throw ValueError("A monthly amount is too large for " + std::string(name));
    }
    file.PrintLine(FreeForm(amount));
  }
  folder.WriteText(name, file.Text());
}

}  // namespace greenhouse
