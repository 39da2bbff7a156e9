// The line graph of a basis: revenue, expense, return and present worth over the years.
#pragma once

#include "economics/economic_analysis.h"
#include "economics/evaluation.h"
#include "platform/console.h"

namespace greenhouse::economics {

/// How lettering runs.
enum class TextDirection { kAcross = 1, kDown = 2 };

/// Lettering in the 8 x 8 font from a point in world coordinates. Across, each character stands 8
/// units right of the point before it, and "|" and "~" set the next one 3 lower or 5 higher. Down,
/// each stands `line_step` units below the one before, and "|", "~" and "_" set the next one 8 to
/// the right and 5, 13 or 8 higher.
void DrawFontText(Graphics& graphics, Point at, std::string_view text, int colour,
                  TextDirection direction, float line_step = 8);

/// Draws the graph of a basis at the search's current trial, waits for a key and goes back to the
/// text screen.
void DrawResultGraph(Console& console, const ColourSet& colours, Basis basis,
                     const RateOfReturnSearch& search, int horizon);

}  // namespace greenhouse::economics
