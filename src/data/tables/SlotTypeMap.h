#pragma once
// A map's table from kitchen slot kinds to the base names of their templates, images and terms.

#include <string>
#include <vector>

#include "kitchen/SlotType.h"

namespace data {

using kitchen::SlotType;

struct SlotTypeEntry {
    SlotType slotType = SlotType::None;
    std::string slotName;

    static void Describe(engine::Fields<SlotTypeEntry>& fields) {
        fields("slotType", &SlotTypeEntry::slotType)("slotName", &SlotTypeEntry::slotName);
    }
};

// The design table "SlotTypeMap" of a map.
struct SlotTypeMap {
    std::vector<SlotTypeEntry> slotTypeEntries;

    void Clone(const SlotTypeMap& cloneFrom) { slotTypeEntries = cloneFrom.slotTypeEntries; }

    static void Describe(engine::Fields<SlotTypeMap>& fields) {
        fields("slotTypeEntries", &SlotTypeMap::slotTypeEntries);
    }
};

}  // namespace data
