#pragma once
// Brings saves made before interior upgrades existed up to date.

namespace data {

// Gives every map that already has a saved upgrade record the interior objects it lacks, at a
// level that matches how far the player has come on that map, so that an old save does not start
// its interiors from scratch.
class InteriorInitForUpdaters {
public:
    // Levels completed per interior level earned.
    static constexpr double kLevelsPerInteriorLevel = 15.0;

    // Walks the maps of the saved progress record and saves each record it changed.
    static void Update();
    // The interior level for that many completed levels of a map, within the upgrade range.
    static int StartLevel(int completedLevels);
};

}  // namespace data
