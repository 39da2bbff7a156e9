/*
 * Saves chart positions far beyond the screen and loads them back, expecting each held to a limit
 * of 1e9 either way.
 */
#include "layout_study/constants_file.h"

#include <gmock/gmock.h>

#include "support/memory_folder.h"

namespace greenhouse::layout_study {
namespace {

TEST(ConstantsFile, APenFarOffTheScreenIsSavedSoThatItReadsBack) {
  StudyData data;
  SetSystemDefaults(data);
  // One value below -1e9 and one above 1e9, so both limits are exercised.
  data.Chart.X.LastPixel = -5e9F;
  data.Chart.Y.PixelBefore = 3e12F;
  MemoryFolder folder;
  SaveDefaultsFile(folder, data);

  const StudyData read = LoadDefaultsFile(folder, data);
  EXPECT_FLOAT_EQ(read.Chart.X.LastPixel, -1e9F);
  EXPECT_FLOAT_EQ(read.Chart.Y.PixelBefore, 1e9F);
  // A default left untouched must come back unchanged.
  EXPECT_FLOAT_EQ(read.Chart.X.MaxEdge, data.Chart.X.MaxEdge);
}

}  // namespace
}  // namespace greenhouse::layout_study
