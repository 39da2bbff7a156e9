// The crop scheduling file, "default.sch" and the user's ".SCH" files: for each crop its money and
// growing figures and, week by week, the bench area and the labour of 1000 pots.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/folder.h"
#include "scheduling/schedule_data.h"

namespace greenhouse::scheduling {

/// Refuses, with the line, an eleventh crop, a week outside 0 to 52 and a negative area or
/// labour.
std::vector<Crop> ReadCropFile(const Folder& folder, std::string_view name);

/// Writes no week that has neither area nor labour.
void WriteCropFile(Folder& folder, std::string_view name, const std::vector<Crop>& crops);

/// The answer cut at its first "." and given the extension ".SCH".
std::string CropFileName(std::string_view answer);

/// A line that holds "<" and ">" opens a crop; one that holds ")", "/" and "\" is a week.
bool IsCropHeader(std::string_view line);
bool IsWeekLine(std::string_view line);

}  // namespace greenhouse::scheduling
