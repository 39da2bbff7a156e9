// The parameter screen of the transport programs: centred item lines with their values at
// column 70. A key selects an item, and its new value is typed on its row.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "text/limits.h"

namespace greenhouse {

struct ValueMenuItem {
  std::string_view Label;
  float* Value = nullptr;
  Limits Range = kAnyValue;

  /// Opened by the answer "*", or at once by an item that has no value. Without one, "*" is
  /// refused like any other text that is no number.
  std::function<void()> Detail{};

  /// Runs after a number was typed and stored.
  std::function<void()> OnChange{};

  /// Runs after the item was asked, whatever the answer.
  std::function<void()> AfterAnswer{};

  /// A further reason to refuse a number that lies within `Range`.
  std::function<std::optional<std::string>(float number)> Check{};
};

struct ValueMenu {
  std::function<void()> DrawHeader;  ///< Clears the screen and draws all but the items.
  int FirstRow = 12;
  std::span<const ValueMenuItem> Items;
};

/// Runs until a key that selects nothing. True when any number was typed on this screen.
bool RunValueMenu(Console& console, const ValueMenu& menu);

}  // namespace greenhouse
