// How much bench area the crops of the year take up, stage by stage and day by day, and what the
// harvests earn month by month.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "lighting/crop_model.h"

namespace greenhouse::lighting {

inline constexpr int kStageCount = 4;

/// The bench area of one plant in each growth stage, ft²: from sowing, from the first
/// transplanting, from spacing, and from the second transplanting to the harvest.
inline constexpr std::array<float, kStageCount> kAreaPerPlant = {0.007F, 0.111F, 0.444F, 0.879F};

/// Shares of the busiest day's area.
struct DayArea {
  std::array<float, kStageCount> Stage{};
  float Total = 0;
};

struct BenchAreaUse {
  std::array<DayArea, kYearDays> Days{};  ///< day 1 first

  /// The days whose total differs from that of the day listed before them, the first with a total
  /// above 0 first.
  std::vector<int> ChangeDays;

  float AreaUsed = 0;  ///< the mean share over the year

  /// The first fall of the last stage's share from one day to the next.
  float ProductionBlock = 0;
};

/// Throws a ValueError when no crop takes up any area.
BenchAreaUse ComputeBenchAreaUse(std::span<const Crop> crops);

struct MonthlyRevenue {
  MonthValues Yield{};  ///< lb harvested
  MonthValues Harvests{};
  MonthValues Wholesale{};  ///< $
  MonthValues Retail{};     ///< $
  float TotalYield = 0;
  float TotalWholesale = 0;
  float TotalRetail = 0;
};

/// `area` in ft²; the prices in $ per lb.
MonthlyRevenue ComputeRevenue(std::span<const Crop> crops, float area, float production_block,
                              const MonthValues& wholesale_price, const MonthValues& retail_price);

}  // namespace greenhouse::lighting
