/*
 * Checks that an answer counts as yes or no only when the whole text, apart from blanks around it
 * and capitals, is the letter or the word; anything else gives no value.
 */
#include "text/strings.h"

#include <gmock/gmock.h>

namespace greenhouse {
namespace {

TEST(YesOrNo, TakesTheLettersAndTheWordsInAnyCapitals) {
  const struct {
    const char* Typed;
    std::optional<bool> Meaning;
  } cases[] = {
      {"Y", true},
      {"y", true},
      {"yes", true},
      {"Yes", true},
      {"YES", true},
      {" Y ", true},
      {"\tyes", true},
      {"N", false},
      {"n", false},
      {"no", false},
      {" NO ", false},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"ye", std::nullopt},
      {"yess", std::nullopt},
      {"y e s", std::nullopt},
      {"1", std::nullopt},
      {"none", std::nullopt},
  };
  // The quotes make typed blanks visible in a failure message.
  for (const auto& c : cases) EXPECT_EQ(YesOrNo(c.Typed), c.Meaning) << '"' << c.Typed << '"';
}

}  // namespace
}  // namespace greenhouse
