// The three value screens: the model's parameters, the function switches and the axis ranges.
#pragma once

#include <array>
#include <string_view>

#include "layout_study/study_data.h"
#include "platform/console.h"

namespace greenhouse::layout_study {

/// A parameter of the model, as its screen shows it and as far as its editor lets it go.
struct ParameterItem {
  std::string_view Label;
  float RelatedParameters::*Member = nullptr;
  float Minimum = 0;
  float Maximum = 0;
};

/// In the order of the screen and of the constants file.
extern const std::array<ParameterItem, 17> kParameterItems;

void EditRelatedParameters(Console& console, StudyData& data);

/// Opens the axis ranges too when the user asks for them.
void EditFunctionSwitches(Console& console, StudyData& data);

void EditAxisRanges(Console& console, StudyData& data);

}  // namespace greenhouse::layout_study
