// The small editors of the Edit menu, the ventilation factors and the user's pad, and the
// routines of the option box and value entry that every editor of the program uses.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/value_entry.h"
#include "heat_vent/bar_menu.h"
#include "heat_vent/heat_vent_data.h"

namespace greenhouse::heat_vent {

/// A line of the box under an editor: its options, or a note on the item being edited.
void ShowOptionsBox(Console& console, const Palette& palette, std::string_view text);

/// " Options:  Enter number to EDIT or press ◄─┘ to exit", with "?" below it where the key is
/// typed.
void ShowEditOptions(Console& console, const Palette& palette);

/// Reads a value at a place in the highlight colours. An empty line keeps it; true when a number
/// was typed.
bool EditValueAt(Console& console, const Palette& palette, int row, int column, float& value,
                 const Limits& limits);

/// An item of the small editors: its label and its value.
struct EditorItem {
  std::string_view Label;
  float* Value = nullptr;
  Limits Range = kAnyValue;
  std::string_view Explanation{};  ///< Shown in the option box while the item is edited.
};

/// Lists the items on rows 9 on and lets the user pick one by its digit, until Enter.
void RunItemEditor(Console& console, const Palette& palette, std::string_view title,
                   std::span<const EditorItem> items);

void EditVentilationFactors(Console& console, const Palette& palette, HeatVentData& data);
void EditPadDesignValues(Console& console, const Palette& palette, HeatVentData& data);

}  // namespace greenhouse::heat_vent
