/*
 * Shows a star count by switching full star objects on and off, at once or one after another with
 * a pause. Init collects the full and empty stars among the children, and the position in
 * fullStarArray is the star's index. The methods that change stars call Init first, so callers
 * need not do so.
 */
#include "StarManager.h"

#include "engine/animation/PropertyTweens.h"
#include "engine/core/Object.h"
#include "shell/sound/SoundManagerWwise.h"

namespace world {

ENGINE_TYPE(StarFull);
ENGINE_TYPE(StarEmpty);
ENGINE_TYPE(StarManager);

void StarManager::Describe(engine::Fields<StarManager>& fields) {
    fields.Call("Init", &StarManager::Init);
    fields.Call("SetStars", &StarManager::SetStars);
    fields.Call("ResetStars", &StarManager::ResetStars);
    fields.Call("SetEmptyStars", &StarManager::SetEmptyStars);
}

void StarManager::Init() {
    // The children are gathered once; stars added to the tree later are not picked up.
    if (initialized) return;
    initialized = true;
    for (StarFull* star : GetObject().FindAllInChildren<StarFull>(true)) fullStarArray.emplace_back(star);
    for (StarEmpty* star : GetObject().FindAllInChildren<StarEmpty>(true)) emptyStarArray.emplace_back(star);
}

void StarManager::SetStars(int starCount) {
    Init();
    // A count of 2 shows indices 0 and 1; zero or less hides the full stars altogether.
    for (size_t i = 0; i < fullStarArray.size(); ++i)
        if (fullStarArray[i]) fullStarArray[i]->GetObject().SetActive(static_cast<int>(i) < starCount);
}

// Does not gather the stars itself, so it gives 0 until Init has run. It looks at each star's own
// active flag, not at its parents.
int StarManager::GetActiveStarNumber() const {
    int shown = 0;
    for (const auto& star : fullStarArray)
        if (star && star->GetObject().ActiveSelf()) ++shown;
    return shown;
}

void StarManager::ResetStars() {
    Init();
    for (const auto& star : fullStarArray)
        if (star) star->GetObject().SetActive(false);
    SetEmptyStars(false);
}

void StarManager::SetEmptyStars(bool condition) {
    Init();
    for (const auto& star : emptyStarArray)
        if (star) star->GetObject().SetActive(condition);
}

void StarManager::StarAnimationInGame(int starIndex, std::function<void()> callback) {
    Init();
    StartRoutine(StarAnimationInGameEnum(starIndex, std::move(callback)));
}

engine::Routine StarManager::StarAnimationInGameEnum(int starIndex, std::function<void()> callback) {
    // The index is inclusive: 1 shows stars 0 and 1.
    for (int i = 0; i <= starIndex && i < static_cast<int>(fullStarArray.size()); ++i) {
        engine::Ref<StarFull> star = fullStarArray[static_cast<size_t>(i)];
        // A star already shown gets no sound or kick, though the pause after it still passes.
        if (star && !star->GetObject().ActiveSelf()) {
            if (auto* sounds = shell::SoundManagerWwise::Instance.Get()) sounds->SwitchStarCount(i);
            star->GetObject().SetActive(true);
            KickItem(star->GetObject(), kKickScale, kKickSeconds, 0);
        }
        co_await engine::Seconds(kStarGapSeconds);
    }
    // Runs after the pause that follows the last star.
    if (callback) callback();
}

void StarManager::StarAnimationDecrease(int starIndex) {
    Init();
    StartRoutine(StarAnimationDecreaseEnum(starIndex));
}

engine::Routine StarManager::StarAnimationDecreaseEnum(int starIndex) {
    // Hides from the last star down to and including starIndex: with three stars and index 1,
    // stars 2 and 1 go and star 0 stays.
    for (int i = static_cast<int>(fullStarArray.size()) - 1; i >= starIndex && i >= 0; --i) {
        if (auto& star = fullStarArray[static_cast<size_t>(i)]) star->GetObject().SetActive(false);
        co_await engine::Seconds(kStarGapSeconds);
    }
}

void StarManager::SetStarPosition(float secondStarMultiplier, float thirdStarMultiplier) {
    Init();
    if (fullStarArray.size() < 3 || thirdStarMultiplier == 0) return;
    const float width = GetObject().LocalRect().Size().x;
    // With a width of 300 and multipliers 2 and 3 the stars land at 100, 200 and 300.
    const float xs[] = {width / thirdStarMultiplier, width / thirdStarMultiplier * secondStarMultiplier, width};
    for (size_t i = 0; i < 3; ++i) {
        engine::Object* parent = fullStarArray[i] ? fullStarArray[i]->GetObject().Parent() : nullptr;
        if (!parent) continue;
        // The star's parent is moved, and its height is kept.
        parent->SetPosition({xs[i], parent->GetTransform().position.y});
    }
}

void StarManager::KickItem(engine::Object& item, float amount, float time, float delayTime) {
    // The amount is a factor on the item's current scale, not a final size.
    engine::TweenScale(item, item.GetTransform().scale * amount, time, engine::Ease::Kick).SetDelay(delayTime);
}

}  // namespace world
