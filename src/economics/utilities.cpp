/*
 * Runs the utilities menu and, below it, the UPDATE menu that brings files into the evaluation
 * held in memory. Each menu is a loop that redraws the screen, reads one digit and carries out the
 * choice within RunMenuAction, whose lambda reports back through a captured flag. Imports change
 * evaluation.Data directly: a monthly file replaces the amounts of one item, a data file replaces
 * the whole set. A key outside the listed options leaves the menu, and so does an empty file name.
 */
#include "economics/utilities.h"

#include <optional>
#include <string>
#include <vector>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/monthly_series.h"
#include "economics/economic_analysis.h"
#include "economics/screen_parts.h"
#include "platform/commands.h"
#include "text/strings.h"

namespace greenhouse::economics {
namespace {

constexpr std::string_view kPalixDataFile = "palix.DAT";

// Item indexes Revenues when IsRevenue is true and Costs otherwise. Option 3 reaches entry 2 of
// the table below, so heat.dat goes to Costs[1].
struct MonthlyImport {
  std::string_view File;
  bool IsRevenue = false;
  int Item = 0;
};

/// Items 1 to 4 of the UPDATE menu.
constexpr std::array<MonthlyImport, 4> kMonthlyImports = {{
    {"ligcost.dat", false, 0},
    {"yieldwp.dat", true, 0},
    {"heat.dat", false, 1},
    {"venti.dat", false, 3},
}};

/// The first of a line's reasons, if any.
std::optional<std::string> FirstOf(const std::vector<std::string>& objections) {
  if (objections.empty()) return std::nullopt;
  return objections.front();
}

/// A data set is imported only when each value is one that the editors would take, and so one
/// that the analysis takes.
DataSetRules EditorRules() {
  return {.Loan = kLoanLimits,
          .Investment = kInvestmentLimits,
          .LoanLine = [](const LoanTerms& loan) -> std::optional<std::string> {
            // The payments per year are tested first and the rest of the loan only when they pass,
            // so a line with several mistakes still gives a single reason.
            if (auto objection = PaymentsObjection(loan.PaymentsPerYear)) return objection;
            return FirstOf(LoanObjections(loan));
          },
          .InvestmentLine =
              [](int item, const Investment& investment) {
                return FirstOf(InvestmentObjections(item, investment));
              },
          .Amount = kAmount,
          .Inflation = kInflation};
}

/// An empty answer gives nothing.
std::string AskFileName(Console& console, int row, int column, std::string_view prompt) {
  console.PrintAt(row, column, prompt);
  std::string name(Trim(console.ReadLine()));
  console.Clear();
  return name;
}

void DrawUpdateMenu(Console& console, const ColourSet& colours) {
  console.SetColour(colours.NormalText());
  console.Clear();
  console.SetColour(colours.Foreground(3));
  DrawBlockFrame(console, 1, 5, 10, 60);
  console.PrintAt(3, 20, "Import some UPDATE data into MEMORY");
  console.SetColour(colours.NormalText());
  // Fit pads the fifth label to 39 characters, the length of the other four before their bracket,
  // so that the file names line up.
  PrintLineList(console, 8, 15,
                {"1.  OPERATING COST FOR SUP. LIGHT      (LIGCOST.dat) ",
                 "2.  MONTHLY WHOLESALE PRICE OF PRODUCT (YIELDWP.dat)",
                 "3.  OPERATING COST FOR HEATING         (HEAT.dat) ",
                 "4.  OPERATING COST FOR VENTILATION     (VENTI.dat)",
                 Fit("5.  retrieve  from PALIX DATA", 39) + "(" + std::string(kPalixDataFile) + ")",
                 "", "6.  ░▒▓  RETRIEVE  from user file  ░▒▓     "});
  ClearScreenRows(console, 21, 2);
}

/// False when the user leaves the menu.
bool ImportOnce(Pc& pc, Evaluation& evaluation) {
  Console& console = pc.Console;
  EconomicDataSet& data = evaluation.Data;
  const int option = ReadOption(console, evaluation.Colours, 20, 30);
  console.SetColour(kYellow, kBlack);
  if (option >= 1 && option <= 4) {
    const MonthlyImport& import = kMonthlyImports[option - 1];
    // The file is read into a local first, so a read that throws leaves the item as it was. Only
    // Amounts is replaced afterwards; the other fields of the item stay.
    const MonthlySeries series = ReadMonthlySeriesFile(pc.Folder, import.File);
    MonthlyItem& item = import.IsRevenue ? data.Revenues[import.Item] : data.Costs[import.Item];
    item.Amounts = series;
  } else if (option == 5) {
    // This replaces the whole set, monthly amounts included, so what options 1 to 4 brought in
    // earlier is lost unless they are chosen again after it.
    data = ReadDataFile(pc.Folder, kPalixDataFile, EditorRules());
  } else if (option == 6) {
    const std::string name = AskFileName(console, 20, 20, "READ data: enter filename   ");
    if (name.empty()) return false;
    data = ReadDataFile(pc.Folder, name, EditorRules());
  } else {
    return false;
  }
  return true;
}

void ImportUpdateData(Pc& pc, Evaluation& evaluation) {
  bool going_on = true;
  while (going_on) {
    DrawUpdateMenu(pc.Console, evaluation.Colours);
    // The flag changes only when ImportOnce returns. If RunMenuAction absorbs an exception from
    // it, the flag is still true and the menu is drawn again.
    RunMenuAction(pc.Console, [&] { going_on = ImportOnce(pc, evaluation); });
  }
}

int ShowUtilitiesMenu(Console& console, const ColourSet& colours) {
  console.SetColour(colours.NormalText());
  DrawTitleBox(console, colours, "DOS commands, Disk I/O, Utilities and Help");
  PrintSelectLine(console, colours);
  PrintLineList(
      console, 11, 18,
      {"1.  Gateway to DOS, Enter 'EXIT " + std::string(kEnterKeySymbol) + "' to RETURN",
       "2.  Help : ░░░░░░ See user manual ░░░░░░", "3.  see default data file       <RUVI.dft> ",
       "4.  see result  data file       <ODRE.rlt> ", "",
       "5.  ** UPDATE -- import some UPDATE data into MEMORY", "",
       "6.  ░▒▓ SAVE current data into  user file ░▒▓ ", "         to retrieve, see UPDATE option ",
       ""});
  return ReadOption(console, colours, 21, 28);
}

}  // namespace

void RunUtilitiesMenu(Pc& pc, Evaluation& evaluation) {
  Console& console = pc.Console;
  while (true) {
    const int option = ShowUtilitiesMenu(console, evaluation.Colours);
    if (option < 1 || option > 6) return;
    bool leaving = false;
    RunMenuAction(console, [&] {
      if (option == 1) RunCommand(pc, "");
      if (option == 2) RunCommand(pc, "list ODRE.doc");
      if (option == 3) RunCommand(pc, "list ruvi.dft");
      if (option == 4) RunCommand(pc, "list ODRE.rlt");
      if (option == 5) ImportUpdateData(pc, evaluation);
      if (option == 6) {
        const std::string name = AskFileName(console, 21, 20, "SAVE data: enter filename ");
        // An empty name saves nothing and leaves this menu too. A return here would end only the
        // lambda, so the flag carries the decision out to the loop.
        leaving = name.empty();
        if (!leaving) WriteDataFile(pc.Folder, name, evaluation.Data);
      }
    });
    if (leaving) return;
  }
}

}  // namespace greenhouse::economics
