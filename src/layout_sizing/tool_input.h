// The input screen of the two sizing tools.
#pragma once

#include <span>
#include <string>

#include "common/value_entry.h"
#include "layout_sizing/layout_data.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

struct ToolInput {
  std::string Title;
  std::span<const Field> Items;
  float* BenchWidth = nullptr;  ///< The item that must not exceed the width of the mainpath.
};

/// Edits the numbered items, then the relocations and the shed distance of the working data. False
/// when the user quits the tool.
bool EditToolInput(Console& console, const ToolInput& input, LayoutData& data);

}  // namespace greenhouse::layout_sizing
