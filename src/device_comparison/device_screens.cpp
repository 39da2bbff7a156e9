/*
 * Lets the user edit the speeds of one system in a value menu, whose last item also opens an
 * editor for the relocation table behind the total time. Answers go straight into `DeviceData`
 * through references and pointers, so leaving halfway keeps what was already entered. The
 * functions that ask report whether something was stored, and the callers turn that into
 * `ValueChanged`. When the table editor is left, the sum of its rows becomes the relocation time
 * of the system.
 */
#include "device_comparison/device_screens.h"

#include <array>
#include <optional>
#include <string>

#include "common/menus.h"
#include "common/value_entry.h"
#include "common/value_menu.h"
#include "device_comparison/screens.h"
#include "platform/commands.h"
#include "text/mask.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace greenhouse::device_comparison {
namespace {

constexpr int kPromptRow = 22;
constexpr int kDeviceWidth = 4;
constexpr std::string_view kSumMask = "     SUM.                            #####.## CMIN/POT";

void ViewDeviceTimes(Pc& pc) { RunCommand(pc, "list " + std::string(kDeviceTimesFileName)); }

/// A row number from 1 to 7, or 0 for any key that is no digit.
int AskRowNumber(Console& console, std::string_view prompt) {
  while (true) {
    ClearScreenRows(console, kPromptRow, 1);
    const int row = AskKey(console, kPromptRow, 1, prompt).Digit();
    // 8 and 9 are refused, but 0 passes: callers take it as leaving and return before they index
    // the table with `row - 1`.
    if (row <= kTableRows) return row;
    console.Refuse("The table has rows 1 to 7");
  }
}

// A location can be other text, since the constants file accepts what it finds there; such text is
// shown whole.
std::string LocationLetter(const std::string& location) {
  if (location == "SHED") return "S";
  if (location == "MAINPATH") return "M";
  if (location == "BAY") return "B";
  return location;
}

/// False for Q.
bool AskLocation(Console& console, RelocationRow& row, bool& changed) {
  constexpr std::string_view kPrompt = "LOCATION :  <S>hed/<M>ainpath/<B>ay/<Q>uit  : ";
  ClearScreenRows(console, kPromptRow, 1);
  console.PrintAt(kPromptRow, 1, std::string(kPrompt) + LocationLetter(row.Location));
  while (true) {
    const char letter = AskLetter(console, kPromptRow, 1, kPrompt);
    // Enter keeps the location and goes on to the next question without marking a change.
    if (letter == kEnter) return true;
    if (letter == 'Q') return false;
    for (const std::string_view place : {"SHED", "MAINPATH", "BAY"}) {
      // The first letters of the three places differ, so one letter is enough to choose. Choosing
      // the place that is already set still counts as a change.
      if (letter == place.front()) {
        row.Location = place;
        changed = true;
        return true;
      }
    }
    console.Refuse("S, M, B, Q or Enter");
  }
}

/// Asks for a device or a time on the prompt row: Q quits, V shows the device times first.
std::optional<std::string> AskRowText(Pc& pc, SystemName system, const RelocationTable& table,
                                      std::string_view prompt, const std::string& current) {
  Console& console = pc.Console;
  while (true) {
    ClearScreenRows(console, kPromptRow, 1);
    // The prompt is printed twice: first with the current value behind it, then alone, which
    // leaves the cursor right after the prompt with the old value still in view.
    console.PrintAt(kPromptRow, 1, std::string(prompt) + "  " + current);
    console.PrintAt(kPromptRow, 1, prompt);
    // Trimming and capitals come before the tests, so "q" quits as well. Only a lone Q or V is a
    // command; "VAN" is taken as an answer.
    const std::string answer = ToUpper(Trim(console.ReadLine()));
    if (answer == "Q") return std::nullopt;
    if (answer != "V") return answer;
    ViewDeviceTimes(pc);
    // The table is drawn again after the list of device times, and the loop then repeats the
    // question.
    ShowRelocationTable(console, system, table);
  }
}

/// Takes a device name; false for Q.
bool AskDevice(Pc& pc, SystemName system, const RelocationTable& table, std::string_view prompt,
               std::string& device, bool& changed) {
  const std::optional<std::string> answer = AskRowText(pc, system, table, prompt, device);
  if (!answer) return false;
  // An empty answer keeps the device as it is and still goes on.
  if (!answer->empty()) {
    // The cut can leave a blank at the end, hence the second trim: "CAR TWO" becomes "CAR " and
    // then "CAR".
    device = Trim(Left(*answer, kDeviceWidth));
    changed = true;
  }
  return true;
}

bool AskTime(Pc& pc, SystemName system, const RelocationTable& table, float& time, bool& changed) {
  constexpr std::string_view kPrompt = "<V>iew, <Q>uit or enter RELOCATION TIME :";
  Console& console = pc.Console;
  while (true) {
    ClearScreenRows(console, kPromptRow, 1);
    console.PrintAt(kPromptRow, 1, std::string(kPrompt) + "  " + NumberText(time) + " ");
    console.PrintAt(kPromptRow, 1, kPrompt);
    const Answer answer = AskNumberOrWord(console, kRowTime, {"Q", "V"});
    if (answer.Word == "Q") return false;
    if (answer.Word == "V") {
      ViewDeviceTimes(pc);
      ShowRelocationTable(console, system, table);
      continue;
    }
    // The test is whether a number was given, not its value, so 0 is stored as a time. With
    // neither a number nor a word, the old time stays.
    if (answer.Number) {
      time = *answer.Number;
      changed = true;
    }
    return true;
  }
}

}  // namespace

void ShowRelocationTable(Console& console, SystemName system, const RelocationTable& table) {
  DrawScreenHeader(console,
                   system == SystemName::kBase ? "BASE SYSTEM - about RELOCATION TIME"
                                               : "YOUR SYSTEM - about RELOCATION TIME",
                   HeaderForm::kShort);
  console.PrintAt(9, 10, "#    LOCATION    START DEV END DEV.   RELOCATION TIME ");
  console.PrintAt(10, 10, "-- ------------  --------- -------- ------------------ ");
  // Free rows are drawn too, so the number shown is the one to type. The seven rows fill screen
  // rows 11 to 17, right above the rule at 18 and the sum at 19.
  for (int r = 0; r < kTableRows; ++r) {
    const RelocationRow& row = table[r];
    console.PrintAt(11 + r, 10,
                    FormatMask("##. \\        \\    \\  \\      \\  \\     #####.## CMIN/POT",
                               r + 1, row.Location, row.StartDevice, row.EndDevice, row.Time));
  }
  console.PrintAt(18, 10, "------------------------------------------------------");
  console.PrintAt(19, 10, FormatMask(kSumMask, TableSum(table)));
}

bool EditRelocationRow(Pc& pc, SystemName system, RelocationTable& table) {
  const int number = AskRowNumber(pc.Console, "Enter row number : ");
  if (number == 0) return false;
  // Refers into the table itself, so a table drawn again after V already shows the answers given
  // so far.
  RelocationRow& row = table[number - 1];
  // One flag serves all four questions: a new location followed by Q at the start device still
  // returns true.
  bool changed = false;
  // Each step keeps what the steps before it stored, whatever comes after.
  const bool go_on =
      AskLocation(pc.Console, row, changed) &&
      AskDevice(pc, system, table, "<V>iew, <Q>uit or enter START DEVICE :", row.StartDevice,
                changed) &&
      AskDevice(pc, system, table, "<V>iew, <Q>uit or enter END DEVICE :", row.EndDevice, changed);
  // The result is not needed, as no question follows the time.
  if (go_on) AskTime(pc, system, table, row.Time, changed);
  return changed;
}

bool DeleteRelocationRow(Console& console, RelocationTable& table) {
  const int number = AskRowNumber(console, "Enter row number to delete : ");
  if (number == 0) return false;
  // Must be looked at before the row is cleared; clearing a free row is no change. The rows below
  // do not move up, so deleting row 2 leaves row 3 where it is.
  const bool changed = table[number - 1].HoldsSomething();
  table[number - 1] = {};
  return changed;
}

void EditRelocationTable(Pc& pc, DeviceData& data, SystemName system) {
  Console& console = pc.Console;
  RelocationTable& table = data.Table(system);
  while (true) {
    ShowRelocationTable(console, system, table);
    ClearScreenRows(console, 21, 3);
    const char key = AskLetter(console, kPromptRow, 10,
                               "<E>dit, <D>elete, <V>iew device database, <Enter> to continue ");
    if (key == kEnter) break;
    if (key == 'E' && EditRelocationRow(pc, system, table)) data.ValueChanged = true;
    if (key == 'D' && DeleteRelocationRow(console, table)) data.ValueChanged = true;
    if (key == 'V') ViewDeviceTimes(pc);
  }
  float& relocation_time = data.System(system).RelocationTime;
  // The sum wins over a total typed in the menu: 12 typed against rows of 3 and 4 becomes 7. That
  // counts as a change even if no row was touched, so the comparison must come before the
  // assignment.
  if (relocation_time != TableSum(table)) data.ValueChanged = true;
  relocation_time = TableSum(table);
  console.PrintAt(20, 10, FormatMask(kSumMask, relocation_time));
}

void EditDevice(Pc& pc, DeviceData& data, SystemName system) {
  Speeds& speed = data.System(system).Speed;
  // The items point at the fields of `data`, which the menu can thus set directly. The limits keep
  // speeds at 0.0001 or more, while the relocation time may be 0.
  const std::array items = {
      ValueMenuItem{"1. TRANSP. SPEED in SHED     w/  load, m/cmin   ", &speed.ShedLoaded,
                    kDivisor},
      ValueMenuItem{"2. TRANSP. SPEED in SHED     w/o load, m/cmin   ", &speed.ShedEmpty, kDivisor},
      ValueMenuItem{"3. TRANSP. SPEED in MAINPATH w/  load, m/cmin   ", &speed.MainpathLoaded,
                    kDivisor},
      ValueMenuItem{"4. TRANSP. SPEED in MAINPATH w/o load, m/cmin   ", &speed.MainpathEmpty,
                    kDivisor},
      ValueMenuItem{"5. TRANSP. SPEED in AISLE    w/  load, m/cmin   ", &speed.AisleLoaded,
                    kDivisor},
      ValueMenuItem{"6. TRANSP. SPEED in AISLE    w/o load, m/cmin   ", &speed.AisleEmpty,
                    kDivisor},
      ValueMenuItem{"7. total RELO. TIME per pot per cycle, in cmin (* detail)",
                    &data.System(system).RelocationTime, kNotNegative,
                    [&] { EditRelocationTable(pc, data, system); }},
  };
  const std::string_view title = system == SystemName::kBase ? "BASE SYSTEM - about TRANSP DEVICE"
                                                             : "YOUR SYSTEM - about TRANSP DEVICE";
  // The callbacks capture locals and parameters by reference, so the menu must not be kept beyond
  // this call.
  const ValueMenu menu = {.DrawHeader = [&] { DrawScreenHeader(pc.Console, title); },
                          .Items = items};
  // The flag is only ever set here, not assigned the result, because the table editor may already
  // have set it while the menu ran.
  if (RunValueMenu(pc.Console, menu)) data.ValueChanged = true;
}

}  // namespace greenhouse::device_comparison
