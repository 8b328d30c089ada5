#pragma once
// The map badges the player has earned: per map id text, the progress names completed.

#include <string>
#include <string_view>

#include "SerializableDictionary.h"

namespace data {

struct BadgeDataList {
    SerializableDictionary<std::string, SerializableDictionary<std::string, bool>> claimedMapBadges;

    void AddProgressCompleted(int mapIDint, const std::string& progressName);
    bool IsProgressCompleted(int mapIDint, const std::string& progressName) const;

    static void Describe(engine::Fields<BadgeDataList>& fields) {
        fields("claimedMapBadges", &BadgeDataList::claimedMapBadges);
    }
};

}  // namespace data
