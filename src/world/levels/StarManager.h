#pragma once
// A row of stars: the earned ones full, over empty sockets.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace world {

// Marks the picture of one earned star in a star row.
class StarFull : public engine::Component {
public:
    static void Describe(engine::Fields<StarFull>&) {}
};

// Marks the picture of one empty socket in a star row.
class StarEmpty : public engine::Component {
public:
    static void Describe(engine::Fields<StarEmpty>&) {}
};

// Sits above the stars of a level button, the level details or a level-end screen. It finds its
// full and empty stars (in child order) once, then shows as many full ones as stars were earned.
// The animated forms fill the row one star at a time with a sound for each.
class StarManager : public engine::Component {
public:
    static constexpr float kKickScale = 1.1f;
    static constexpr float kKickSeconds = 1.0f;
    static constexpr float kStarGapSeconds = 0.5f;
    // The star sounds by count; the stars post their own events, so nothing reads these.
    std::array<std::string, 3> starNumberSoundStringArray{"One", "Two", "Three"};

    static void Describe(engine::Fields<StarManager>& fields);

    // Collects the stars; later calls do nothing.
    void Init();
    // Full star i shows exactly when i < starCount.
    void SetStars(int starCount);
    int GetActiveStarNumber() const;
    void ResetStars();
    void SetEmptyStars(bool condition);
    // Shows the full stars up to starIndex one by one, each with its sound and a kick, then calls back.
    void StarAnimationInGame(int starIndex, std::function<void()> callback);
    // Hides the full stars from the last down to starIndex, half a second apart.
    void StarAnimationDecrease(int starIndex);
    // Spreads the three stars over the row's width by the two multipliers.
    void SetStarPosition(float secondStarMultiplier, float thirdStarMultiplier);
    void KickItem(engine::Object& item, float amount, float time, float delayTime);

    const std::vector<engine::Ref<StarFull>>& FullStars() const { return fullStarArray; }

private:
    engine::Routine StarAnimationInGameEnum(int starIndex, std::function<void()> callback);
    engine::Routine StarAnimationDecreaseEnum(int starIndex);

    bool initialized = false;
    std::vector<engine::Ref<StarFull>> fullStarArray;
    std::vector<engine::Ref<StarEmpty>> emptyStarArray;
};

}  // namespace world
