// The one way that this program lays out its menus and value screens, and the editor of their
// values. A typed value below an item's minimum is raised to it and marked " *"; one above its
// maximum is cut to it and marked "**".
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"

namespace greenhouse::layout_study {

/// A row and a column of the text screen.
struct ScreenPlace {
  int Row = 1;
  int Column = 1;
};

/// Writes the labels from three rows below `top`, with a line above them and a prompt below. With
/// a value column, each label is followed there by its value text. Gives the place after the
/// prompt, where the caller reads its key.
ScreenPlace DrawMenu(Console& console, ScreenPlace top, std::span<const std::string_view> labels,
                     int value_column = 0, std::span<const std::string> values = {});

/// Reads keys at the end of a plain menu's prompt until one of `keys`, in any capitals, or Enter
/// when `enter_leaves` is set; Enter gives 0.
char ReadMenuKey(Console& console, ScreenPlace prompt, std::string_view keys,
                 bool enter_leaves = false);

struct BoundedItem {
  std::string_view Label;
  float* Value = nullptr;
  float Minimum = 0;
  float Maximum = 0;  ///< 0 or less: no maximum.
};

/// The text that stands for a value on a value screen: ten characters at most.
std::string ValueText(float value);

/// Shows the items and edits their values until Enter. The key of an item is the first character
/// of its label, in any capitals.
void EditBoundedValueList(Console& console, ScreenPlace top, int value_column,
                          std::span<const BoundedItem> items);

}  // namespace greenhouse::layout_study
