#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/pc.h"

namespace greenhouse {

struct BadInputPlan {
  /// The files that the program reads; now and then one of them is cut short or garbled.
  std::vector<std::string> Files;

  /// Key scripts that lead deep into the program, typed among the random keys.
  std::vector<std::string> Phrases;

  /// Stands in for the programs that this one starts.
  std::function<void(Folder& folder, const std::string& line)> OnStart;
};

/// Types random keys and hostile values at a program, start after start, with writes that sometimes
/// fail. It must never end by an error once it has started, never show or store "inf" or "nan", and
/// always start again from what it saved.
///
/// GREENHOUSE_BAD_INPUT_KEYS and GREENHOUSE_BAD_INPUT_SEED change the number of keys and the seed.
void ExpectSurvivesBadInput(const Program& program, const BadInputPlan& plan);

}  // namespace greenhouse
