/*
 * Shows the ten capital items with their sum and edits the parameters behind each one.
 * RunCapitalInvestmentMenu turns a key into an item number, and EditCapitalItem looks up that
 * item's layout and lets AskParameters go through it. The layouts are tables of text pieces that
 * point at members of CostParameters, so the same code draws and asks every item. Results are
 * taken from data.Capital() again after each edit, so the screens follow the new values.
 */
#include "cost_data/capital_screens.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "common/menus.h"
#include "common/value_entry.h"
#include "cost_data/banners.h"
#include "cost_data/economic_export.h"
#include "text/numbers.h"

namespace greenhouse::cost_data {
namespace {

using Parameter = float CostParameters::*;

/// Such as " 1. Buildings ", and " A. Miscellaneous " for the tenth.
std::string ItemLine(int item) {
  // Adding to '0' yields a digit only up to 9, so the tenth item takes the letter A.
  const char key = item < kCapitalItems ? static_cast<char>('0' + item) : 'A';
  return std::string(" ") + key + ". " + std::string(kCapitalItemNames[item - 1]) + " ";
}

/// A text and, after it, the value that is typed at `InputColumn`.
struct Piece {
  std::string_view Text;
  int Column = 0;  ///< Of the text; 0 follows what stands before it.
  // Null marks a piece that is text alone and is skipped when values are asked.
  Parameter Value = nullptr;
  int InputColumn = 0;
};

// One screen row of an editor. Its first piece needs a real Column, because ShowRow starts there.
struct EditorRow {
  int Row = 0;
  std::vector<Piece> Pieces;
  std::vector<Piece> Answered{};  ///< How the row reads once its values are typed, when it differs.
};

using ItemEditor = std::vector<EditorRow>;

// The table is built on the first call and shared by later ones. The index is not checked, so
// `item` must be 1 to 10; its order has to match the items of CapitalInvestment.
const ItemEditor& EditorOfItem(int item) {
  using P = CostParameters;
  static const std::array<ItemEditor, kCapitalItems> editors = {{
      {{21,
        {{"GH Structure Cost:  ", 10, &P::StructureCost, 29},
         {" $/ft² ", 36},
         {" area :  ", 47, &P::Acres, 56},
         {" ACRE"}}},
       {22, {{"Erection Labor Cost:  ", 10, &P::ErectionCost, 30}, {" $/ft² ", 36}}},
       {23,
        {{"Headhouse    Cost:  ", 10, &P::HeadhouseCost, 29},
         {" $/ft² ", 36},
         {" area :  ", 47, &P::HeadhouseArea, 56},
         {" ft²"}}}},
      {{22, {{"Overhead piping for Heating :  ", 10, &P::PipingCost, 40}, {" $/ft² ", 50}}},
       {23, {{"Boiler system cost :  ", 10, &P::BoilerCost, 31}, {" $", 40}}}},
      {{21, {{"How many lamps  for lighting : ", 10, &P::Lamps, 40}}},
       {22, {{"Cost/lamp  :  ", 10, &P::LampCost, 23}}},
       {23, {{"Install, wiring cost/lamp : ", 10, &P::LampInstallCost, 37}}}},
      {{21, {{"Fans and Windows   Cost:  ", 10, &P::FansAndWindowsCost, 35}, {" $/ft² ", 44}}},
       {22, {{"Fan system & misc wiring: ", 10, &P::FanSystemCost, 35}, {" $ ", 44}}},
       {23, {{"Fog cooling system Cost:  ", 10, &P::FogSystemCost, 35}, {" $ ", 44}}}},
      {{22, {{"Insulation Cost:  ", 10, &P::InsulationCost, 27}, {" $/ft² ", 40}}}},
      {{22, {{"Irri. & Fert. control system Cost:  ", 10, &P::IrrigationCost, 45}, {" $ "}}}},
      {{20,
        {{"Benches Cost :($/ft²)   ", 10, &P::BenchesCost, 33},
         {"Tracks Cost  :($/ft²)   ", 43, &P::TracksCost, 65}}},
       {21,
        {{"Installation Price is about  ", 10, &P::InstallPercent, 38},
         {" %  of the above price"}}},
       {22,
        {{"# of Tsp devices (carts) :", 10, &P::Carts, 35},
         {"Cost/unit  $ :   ", 43, &P::CartCost, 59}}},
       {23,
        {{"# of Tractors            :", 10, &P::Tractors, 35},
         {"Cost/unit  $ :   ", 43, &P::TractorCost, 59}}}},
      {{21,
        {{"Handling & Storage Cost :  ", 10, &P::HandlingCost, 36},
         {" $/ft² of HEADHOUSE area ", 43}}},
       {22,
        {{"", 10, &P::LiftTrucks, 9},
         {"  Lift Truck(s)"},
         {" ,  $  ", 0, &P::LiftTruckCost, 36},
         {" per one "}},
        {{"", 10, &P::LiftTrucks, 9},
         {"  Lift Truck  "},
         {" and  $", 0, &P::LiftTruckCost, 36},
         {" per one "}}},
       {23, {{"Others : ", 54, &P::OtherHandlingCost, 62}}}},
      {{22, {{"Fixed cost in Shipping: $ ", 10, &P::ShippingCost, 35}}}},
      {{21,
        {{"Misc. Cost : ", 10, &P::MiscOfFixed, 22},
         {" % of FIXed COST plus ", 0, &P::MiscOfOperating, 48},
         {" % of OP. COST"}}},
       {22,
        {{"Land Cost  : $  ", 10, &P::LandCost, 25}, {" &  Other Cost : ", 0, &P::OtherCost, 49}}}},
  }};
  return editors[item - 1];
}

void ShowRow(Console& console, const std::vector<Piece>& pieces, int row,
             const CostParameters& cost) {
  ClearScreenRows(console, row, 1);
  console.Locate(row, pieces.front().Column);
  for (const Piece& piece : pieces) {
    // Moves only to the right, so a long value pushes the following text along instead of being
    // overwritten by it.
    if (piece.Column > console.Column()) console.Locate(row, piece.Column);
    console.Print(piece.Text);
    if (piece.Value == nullptr) continue;
    // A value never covers its own text. "Headhouse    Cost:  " is 20 wide from column 10, so its
    // value is printed at column 30 although it is typed at 29.
    console.Locate(row, std::max(console.Column(), piece.InputColumn));
    console.Print(FreeForm(cost.*piece.Value));
  }
}

/// Refuses a value with which the costs cannot be added up or exported.
EntryOptions CostEntry(const CostData& data, Parameter parameter) {
  // The empty prompt lets typing start exactly at InputColumn. The check holds `data` by
  // reference, so these options must not outlive it.
  return {.Prompt = "", .Check = [&data, parameter](float number) {
            // Tries the number in a copy, so the real data stays as it was if the number is
            // refused.
            CostData changed = data;
            changed.Cost.*parameter = number;
            return ExportObjection(changed);
          }};
}

void AskParameters(Console& console, CostData& data, const ItemEditor& editor) {
  // All rows are drawn before the first question, so the user sees the whole item while answering.
  for (const EditorRow& row : editor) ShowRow(console, row.Pieces, row.Row, data.Cost);
  for (const EditorRow& row : editor) {
    for (const Piece& piece : row.Pieces) {
      if (piece.Value == nullptr) continue;
      console.Locate(row.Row, piece.InputColumn);
      // Changed is only ever raised here: an empty line keeps both the value and an earlier true.
      data.Changed |=
          EditNumber(console, data.Cost.*piece.Value, kAnyValue, CostEntry(data, piece.Value));
      // Replaces the typed text with the stored value, or brings the old one back after an empty
      // line. The Answered form appears from the row's first answer on, even while its second
      // value is still to be asked.
      ShowRow(console, row.Answered.empty() ? row.Pieces : row.Answered, row.Row, data.Cost);
    }
  }
}

std::string ItemResult(const CapitalInvestment& capital, int item) {
  std::string text = FreeForm(capital.Items[item - 1]) + " $";
  // Only the seventh item has a cost for each square foot, and that is empty when there is no
  // growing area.
  if (item == 7 && capital.TransportCostPerSquareFoot) {
    text += " = " + FreeForm(*capital.TransportCostPerSquareFoot) + "$/ft²";
  }
  return text;
}

void ShowCapitalMenu(Console& console, const CapitalInvestment& capital) {
  console.Clear();
  DrawTitleBox(console);
  console.PrintAt(8, 15, "*****   CAPITAL INVESTMENT (in  dollar)   *****");
  console.PrintAt(9, 15, " ");
  for (int i = 0; i < kCapitalItems; ++i) {
    // The items fill rows 10 to 19, which leaves row 20 blank above the sum.
    console.PrintAt(10 + i, 15, ItemLine(i + 1));
    console.PrintAt(10 + i, 65, FreeForm(capital.Items[i]));
  }
  console.PrintAt(21, 60, "Sum: " + FreeForm(ShownSum(capital.Items)));
}

}  // namespace

void EditCapitalItem(Console& console, CostData& data, int item) {
  if (data.Colours.InColour) console.SetColour(data.Colours.Entry(3));
  // Clears rows 21 to 24. The editor of item 7 starts on row 20, which ShowRow clears itself.
  ClearScreenRows(console, 21, 4);
  // Keys that select no item arrive here as other numbers. They ask nothing, show a result of 0
  // and must not reach the table lookup.
  const bool known = item >= 1 && item <= kCapitalItems;
  if (known) AskParameters(console, data, EditorOfItem(item));

  if (data.Colours.InColour) console.SetColour(data.Colours.Entry(6));
  // Computed after the questions, so the result includes the values just typed.
  console.PrintAt(24, 9, known ? ItemResult(data.Capital(), item) : FreeForm(0) + " $");
  WaitForKeyToContinue(console);
}

void RunCapitalInvestmentMenu(Console& console, CostData& data) {
  while (true) {
    ShowCapitalMenu(console, data.Capital());
    console.PrintAt(23, 15, "Select <1:A> or Press " + std::string(kEnterKeySymbol) + " ");
    const Key key = console.ReadKey();
    if (IsEnter(key)) return;
    // A in either case stands for item 10; other keys go on as their digit, and EditCapitalItem
    // checks the range.
    EditCapitalItem(console, data, key.Upper() == 'A' ? kCapitalItems : key.Digit());
  }
}

}  // namespace greenhouse::cost_data
