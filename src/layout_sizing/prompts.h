// The questions that several screens of this program ask.
#pragma once

#include <string_view>

#include "layout_sizing/layout_model.h"
#include "platform/console.h"

namespace greenhouse::layout_sizing {

void Pause(Console& console);

/// A digit above `highest` beeps and is asked again. Any key but a digit gives 0.
int AskMenuDigit(Console& console, int row, int column, std::string_view prompt, int highest);

/// Takes two rows: a heading and the times in use.
void ShowRelocationTimes(Console& console, int heading_row, const Relocations& relocation);
void EditRelocationTimes(Console& console, int heading_row, Relocations& relocation);

}  // namespace greenhouse::layout_sizing
