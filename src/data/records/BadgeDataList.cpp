/*
 * Records completed badge progress under the map's id text and then the progress name; a map or
 * name not yet recorded reads as not completed.
 */
#include "BadgeDataList.h"

#include "data/save/MapId.h"

namespace data {

void BadgeDataList::AddProgressCompleted(int mapIDint, const std::string& progressName) {
    claimedMapBadges[MapId::Text(mapIDint)][progressName] = true;
}

bool BadgeDataList::IsProgressCompleted(int mapIDint, const std::string& progressName) const {
    const auto* badges = claimedMapBadges.Find(MapId::Text(mapIDint));
    if (!badges) return false;
    const bool* completed = badges->Find(progressName);
    return completed && *completed;
}

}  // namespace data
