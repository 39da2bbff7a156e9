/*
 * Runs the menu loop on one set of data, read once from the defaults file over the built-in
 * values. Items get that data by reference, so a change made in one is there for the next and for
 * the save at the end. Choosing 0 starts the save, and the loop ends when the saver returns a
 * status.
 */
#include "lighting/main_menu.h"

#include <array>

#include "common/header_box.h"
#include "common/menus.h"
#include "common/value_entry.h"
#include "lighting/daily_par_screen.h"
#include "lighting/defaults_file.h"
#include "lighting/light_screens.h"
#include "lighting/screen_parts.h"
#include "lighting/yield_screens.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::lighting {
namespace {

constexpr int kItemCount = 7;
constexpr int kSchedulingItem = 6;

constexpr std::array<std::string_view, kItemCount> kItems = {
    "1. DAILY SOLAR RADIATION",          "2. SUPPLEMENTAL LIGHT",
    "3. RADIATION TRANSMISSION",         "4. FEE FOR  ELECTRICITY ",
    "5. CALCULATE FOR TOTAL DAILY PAR",  "6. SCHEDULING & PREDICTING YIELDS",
    "7. LIST OF MONTHLY WHOLESAILPRICE "};

void DrawMenu(Console& console) {
  console.SetColour(kYellow, kBlack);
  console.Clear();
  console.Beep();
  console.SetCursor(CursorShape::kHidden);
  DrawBlockFrame(console, 1, 3, 10, 60);
  console.PrintAt(2, 27, " LIGHTING  VS  YIELDING ");
  for (int item = 0; item < kItemCount; ++item) console.PrintAt(5 + item, 20, kItems[item]);
}

/// The answer to "SELECT <1:7> "; 0 or an empty line ends the program.
int AskMenuChoice(Console& console) {
  // The prompt fills columns 60 to 72 and its "? " 73 and 74, so the answer of the last round
  // stands from column 75.
  console.PrintAt(8, 75, Blanks(5));
  console.PrintAt(8, 60, "SELECT <1:7> ");
  // No words are offered and an empty line counts as 0, so there is a number to take.
  return ToInt(*AskNumberOrWord(console, WholeNumber(0, kItemCount), {}, {.EmptyLine = 0}).Number);
}

void RunItem(Pc& pc, LightingData& data, int item) {
  Console& console = pc.Console;
  LightSetting& light = data.Light;
  if (item == 1) EditSolarRadiation(console, light);
  if (item == 2) EditSupplementalLight(console, light);
  if (item == 3) EditRadiationTransmission(console, light);
  if (item == 4) EditElectricityRate(console, light);
  if (item == 5) ComputeDailyParAndLightingCost(console, pc.Folder, light);
  if (item == kSchedulingItem) RunSchedulingAndYieldModel(console, pc.Folder, data);
  if (item == 7) EditWholesalePrices(console, data);
}

}  // namespace

int RunLightingYieldModule(Pc& pc) {
  Console& console = pc.Console;
  LightingData data = ReadLightingDefaults(pc.Folder, BuiltInLightingData());
  QuitSaver saver;
  while (true) {
    DrawMenu(console);
    const int item = AskMenuChoice(console);
    if (item == 0) {
      // Without a status the program stays open and the menu is drawn again.
      if (const auto status =
              saver.SaveAndQuit(console, [&] { WriteLightingDefaults(pc.Folder, data); })) {
        return *status;
      }
      continue;
    }
    // Item 6 puts its title on row 10 and its own rule on row 12, so this rule would stand in the
    // title's row.
    if (item != kSchedulingItem) {
      console.PrintAt(10, 1, Repeat("_", 75));
      console.PrintAt(11, 1, Blanks(78));
    }
    RunMenuAction(console, [&] { RunItem(pc, data, item); });
  }
}

}  // namespace greenhouse::lighting
