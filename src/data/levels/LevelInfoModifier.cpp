/*
 * Returns a pointer into the list itself, valid only while the list is unchanged.
 */
#include "LevelInfoModifier.h"

namespace data {

const LevelInfoModifier* LevelInfoListModifier::Find(int levelID) const {
    for (const auto& modifier : levelInfoModifiers)
        if (modifier.levelID == levelID) return &modifier;
    return nullptr;
}

}  // namespace data
