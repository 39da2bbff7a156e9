#include <gmock/gmock.h>

#include "lighting/lighting_data.h"
#include "text/numbers.h"

namespace greenhouse::lighting {
namespace {

/// January of the built-in radiation under 80 µmol/m²/s from 18 to 6 o'clock, 400 lamps of 400 W
/// at 5 cents per kWh.
LightSetting JanuaryExample() {
  LightSetting light = BuiltInLightingData().Light;
  SetDuration(light, 0, "18-06");
  light.LampIntensity[0] = 80;
  light.OffPeakRate = 0.05F;
  return light;
}

TEST(DailyPar, AgreesWithTheJanuaryWorkedByHand) {
  const LightSetting light = JanuaryExample();
  const DailyPar par = ComputeDailyPar(light, 0);
  // 173.1 ly x 4.1868 / 100 = 7.24735 MJ/m²; x 2.0804 = 15.0774 mol/m²; 80 x 12 x 3.6 / 1000
  // = 3.456 mol/m²; 15.0774 x .45 + 3.456 = 10.240825, in single precision 10.240826.
  EXPECT_EQ(RoundTo4Decimals(par.SolarEnergy), 7.2474F);
  EXPECT_EQ(RoundTo4Decimals(par.SolarPar), 15.0774F);
  EXPECT_EQ(RoundTo4Decimals(par.SupplementalPar), 3.456F);
  EXPECT_EQ(LampSharePercent(par), 33.75F);
  EXPECT_EQ(RoundTo4Decimals(par.TotalPar), 10.2408F);
  EXPECT_EQ(FreeForm(par.TotalPar), " 10.240826 ");
  // 12 h x 31 days x 80 x 400 lamps x .05 $/kWh x 400 W / 80000.
  EXPECT_EQ(MonthlyLightingCost(light, 0), 2976);
}

TEST(DailyPar, FebruaryHasTwentyEightDaysAndDarkLampsCostNothing) {
  LightSetting light = JanuaryExample();
  light.LampIntensity[1] = 80;
  SetDuration(light, 1, "18-06");
  EXPECT_EQ(MonthlyLightingCost(light, 1), 2688);  // 12 x 28 x 80 x .1

  SetDuration(light, 2, "06-18");
  light.LampIntensity[2] = 0;
  const DailyPar par = ComputeDailyPar(light, 2);
  EXPECT_EQ(par.SupplementalPar, 0);
  EXPECT_EQ(LampSharePercent(par), 0);
  EXPECT_EQ(MonthlyLightingCost(light, 2), 0);
}

TEST(DailyPar, HasNoLampShareWithoutAnyLight) {
  LightSetting light = JanuaryExample();
  light.SolarRadiation[0] = 0;
  light.LampIntensity[0] = 0;
  EXPECT_EQ(LampSharePercent(ComputeDailyPar(light, 0)), std::nullopt);
  light.Transmission = 0;
  light.SolarRadiation[0] = 173.1F;
  EXPECT_EQ(LampSharePercent(ComputeDailyPar(light, 0)), std::nullopt);
}

TEST(LampHours, ComeFromTheFirstAndTheLastTwoCharacters) {
  const std::pair<std::string_view, float> cases[] = {
      {"18-06", 12}, {"0618", 12},  {"06-18", 12}, {"06-06", 24}, {"6-18", 12},
      {"22-02", 4},  {"ab-cd", 24}, {"00-01", 1},  {"", 24},      {"12:30", 18},
  };
  for (const auto& [duration, hours] : cases) {
    EXPECT_EQ(LampHoursOf(duration), hours) << duration;
  }
}

TEST(RoundTo4Decimals, RoundsHalvesUp) {
  EXPECT_EQ(RoundTo4Decimals(1.0F / 32), 0.0313F);  // .03125, exactly a half
  EXPECT_EQ(RoundTo4Decimals(-1.0F / 32), -0.0312F);
  EXPECT_EQ(RoundTo4Decimals(-0.00004F), 0);
  EXPECT_EQ(RoundTo4Decimals(2976), 2976);
}

TEST(SolarDefaults, ShowTheBuiltInRadiationInEightCharacters) {
  EXPECT_EQ(SolarDefaultText(0), "   173.1");
  EXPECT_EQ(SolarDefaultText(5), "   540.6");
}

TEST(Durations, MustFitBetweenTheQuotesOfTheDefaultsFile) {
  EXPECT_EQ(DurationObjection("18-06"), std::nullopt);
  EXPECT_EQ(DurationObjection("18 - 06"), std::nullopt);
  EXPECT_NE(DurationObjection("18 -  06"), std::nullopt);
  EXPECT_NE(DurationObjection("18\"06"), std::nullopt);
}

TEST(Durations, TypedOnesBeginAndEndInAWholeHour) {
  for (const std::string_view taken :
       {"18-06", " 6-18", "6-18", "0618", "00-24", "22 - 2", "", "   "}) {
    EXPECT_EQ(TypedDurationObjection(taken), std::nullopt) << taken;
  }
  // Read by their first and last two characters, these would give other hours ("ab" 24 hours,
  // "18-6" 18 to -6, "1.5-20" 1 to 20), or none that a day has.
  for (const std::string_view refused :
       {"ab", "18", "6pm-6am", "18-6", "18-25", "1.5-20", "-5-18", "18-", "18-06x"}) {
    EXPECT_EQ(TypedDurationObjection(refused), "Type the hours on and off as HH-HH, such as 18-06")
        << refused;
  }
  EXPECT_EQ(TypedDurationObjection("18 -  06"), "At most 7 characters");
}

}  // namespace
}  // namespace greenhouse::lighting
