// The credit lines of the title screens.
#pragma once

#include <string_view>

namespace greenhouse {

inline constexpr std::string_view kCreditAuthors = "The greenhouse suite contributors";
inline constexpr std::string_view kCreditProject = "The greenhouse suite";
inline constexpr std::string_view kCreditPurpose = "for greenhouse engineers and managers";
inline constexpr std::string_view kCreditRights = "Copyright remains with the contributors";
// GREENHOUSE_VERSION must be a macro that expands to a string literal, because the compiler joins
// it to the text before it; a variable or a bare number would not compile here.
inline constexpr std::string_view kCreditVersion = "Suite version " GREENHOUSE_VERSION;

}  // namespace greenhouse
