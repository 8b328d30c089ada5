/*
 * Sizes both per-map lists with zeros, taking a negative count as 0, and stamps the start date.
 */
#include "ProgressInfo.h"

#include <algorithm>

#include "engine/core/Clock.h"

namespace data {

ProgressInfo::ProgressInfo(int mapCount)
    : CompletedLevelCounts(std::max(mapCount, 0)),
      TotalStarCounts(std::max(mapCount, 0)),
      appStartDate(engine::Clock::Now()) {}

}  // namespace data
