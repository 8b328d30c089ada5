/*
 * Spins reels of symbols and brings them to rest on a drawn result. StarSlotMachine draws the
 * symbols first and gives each reel its own three, with the middle one common to all. A reel then
 * runs one routine per panel; each routine alternates between sliding out of the window and coming
 * in from above, with random symbols until the last step. The count of running panels tells the
 * machine whether a new spin may start. Awake collects the children and Start prepares the symbol
 * list and weight total, so both must run before a spin.
 */
#include "SlotMachine.h"

#include <glm/common.hpp>

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace meta {

ENGINE_TYPE(SlotImageHolder);
ENGINE_TYPE(SlotBorderHolder);
ENGINE_TYPE(SlotBar);
ENGINE_TYPE(SlotMachine);

namespace {

constexpr float kPercent = 100;
constexpr int kDrawBound = 100;  // the chance draws run from 1 to 99
constexpr float kAbove = 0.5f;   // canvas units a panel must lie under the middle stop to count as below

template <class T>
std::vector<engine::Ref<T>> AllBelow(engine::Object& object) {
    std::vector<engine::Ref<T>> found;
    // The search can return the object's own component. Counting a panel's own picture, for
    // instance, would shift the index of each symbol picture below it.
    for (T* each : object.FindAllInChildren<T>(true))
        if (&each->GetObject() != &object) found.emplace_back(each);
    return found;
}

}  // namespace

// ---- a panel ----

void SlotImageHolder::Awake() {
    imagesOfTheSlotPart = AllBelow<engine::Image>(GetObject());
}

void SlotImageHolder::ChangeImage(const std::vector<SlotBox>& slotBoxes, const std::vector<int>& finalImagePositions,
                                  bool control) {
    const int drawable = std::min(kMostDrawnSymbols, static_cast<int>(slotBoxes.size()));
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (drawable == 0) return;
    for (size_t j = 0; j < imagesOfTheSlotPart.size(); ++j) {
        // A missing picture is skipped but keeps its index, so the others still match their final
        // positions.
        if (!imagesOfTheSlotPart[j]) continue;
        int symbol = 0;
        if (control)
            symbol = engine::Random::Shared().Range(0, drawable);
        else if (j < finalImagePositions.size())
            symbol = std::clamp(finalImagePositions[j], 0, static_cast<int>(slotBoxes.size()) - 1);
        imagesOfTheSlotPart[j]->SetSprite(slotBoxes[static_cast<size_t>(symbol)].imageSource.value);
    }
}

// ---- the stops ----

void SlotBorderHolder::Awake() {
    borders = AllBelow<engine::Image>(GetObject());
}

// ---- a reel ----

void SlotBar::Awake() {
    partArray = AllBelow<SlotImageHolder>(GetObject());
    borders = GetObject().FindInChildren<SlotBorderHolder>(true);
}

// For time 3 and round 7 the interval is 0.429 and the first slide lasts 1/7 + 0.02 = 0.163 s.
// Each later one adds 0.02, and the sum, with half an interval counted per slide, passes 3 after
// seven slides, the last of 0.283 s. The number of slides need not equal the round: 14 gives
// eleven.
std::vector<float> SlotBar::StepDurations(float time, int round) {
    std::vector<float> steps;
    if (time <= 0 || round <= 0) return steps;
    const float interval = time / static_cast<float>(round);
    float progress = interval / time;
    for (float elapsed = 0; elapsed < time;) {
        progress += kSlowingPerStep;
        steps.push_back(progress);
        elapsed = progress + elapsed + interval * 0.5f;
    }
    return steps;
}

void SlotBar::StartRotatingTheBar(float time, int round, const std::vector<SlotBox>& slotBox,
                                  const std::vector<int>& valueArray) {
    slotBoxes = slotBox;
    // The slides use stops 0 to 2, so a reel with fewer does not start.
    if (!borders || borders->Border().size() < 3) return;
    const float middle = borders->Border()[1]->GetObject().WorldPosition().y;
    for (size_t p = 0; p < partArray.size(); ++p) {
        if (!partArray[p]) continue;
        // A panel resting below starts by coming in from above, while the one in the window starts
        // by sliding out. The margin absorbs small position errors.
        const bool below = partArray[p]->GetObject().WorldPosition().y < middle - kAbove;
        StartRoutine(ChooseCurrent(time, round, static_cast<int>(p), below, valueArray));
    }
}

// The values are taken by copy because the routine outlives the caller's temporary list.
engine::Routine SlotBar::ChooseCurrent(float time, int round, int partNumber, bool borderCurrent,
                                       std::vector<int> valueArray) {
    ++runningPanels;
    const std::vector<float> steps = StepDurations(time, round);
    engine::Ref<SlotImageHolder> panel = partArray[static_cast<size_t>(partNumber)];
    int border = borderCurrent ? 1 : 0;
    for (size_t step = 0; step < steps.size() && panel && borders; ++step) {
        const bool redraw = step + 1 < steps.size();
        // Symbols change only on the way in, as the panel is about to jump to the upper stop. The
        // last step places the drawn ones.
        if (border == 1) panel->ChangeImage(slotBoxes, valueArray, redraw);
        const auto& stops = borders->Border();
        co_await MoveTheObject(&panel->GetObject(), &stops[static_cast<size_t>(border) + 1]->GetObject(),
                               &stops[static_cast<size_t>(border)]->GetObject(), steps[step]);
        // Only the panel that ends in the window posts the sound, so a reel is heard stopping
        // once.
        if (!redraw && border == 1) engine::Audio::Post(kStopSound, &GetObject());
        border = (border + 1) % 2;
        co_await engine::NextFrame();
    }
    // Reached also when the panel or the stops disappear and end the loop early; otherwise the
    // reel would count as spinning from then on.
    --runningPanels;
}

engine::Routine SlotBar::MoveTheObject(engine::Ref<engine::Object> baseObject, engine::Ref<engine::Object> startPoint,
                                       engine::Ref<engine::Object> endPoint, float time) {
    // The first pass has t = 0 and puts the object on the start point, which is how a panel jumps
    // from below to above. The references are checked again each frame because the objects may go
    // away between frames.
    for (float step = 0; step <= time && baseObject && startPoint && endPoint; step += engine::Time::Delta()) {
        const float t = time > 0 ? step / time : 1;
        baseObject->SetWorldPosition(glm::mix(startPoint->WorldPosition(), endPoint->WorldPosition(), t));
        co_await engine::NextFrame();
    }
    // The last frame may fall just short of the stop; a reel that settled off its line would show
    // its symbols askew and mistake which panel lies below at the next spin.
    if (baseObject && endPoint) baseObject->SetWorldPosition(endPoint->WorldPosition());
}

// ---- the machine ----

void SlotMachine::Describe(engine::Fields<SlotMachine>& fields) {
    fields("slotBoxes", &SlotMachine::slotBoxes);
    fields.Call("StartTheSlotMachine", static_cast<void (SlotMachine::*)()>(&SlotMachine::StartTheSlotMachine));
}

void SlotMachine::Awake() {
    slotArray = AllBelow<SlotBar>(GetObject());
}

void SlotMachine::Start() {
    totalPrize = 0;
    for (const SlotBox& box : slotBoxes) totalPrize += static_cast<float>(box.percentage);
    valueList.clear();
    for (int i = 0; i < static_cast<int>(slotBoxes.size()); ++i) valueList.push_back(i);
}

bool SlotMachine::Spinning() const {
    return std::ranges::any_of(slotArray, [](const engine::Ref<SlotBar>& bar) { return bar && bar->Spinning(); });
}

void SlotMachine::StarSlotMachine(float time, int round) {
    // Reels still rolling would be driven by two spins at once.
    if (Spinning()) return;
    std::vector<int> draw;
    CreateRandomList(kSymbolsPerReel, draw);
    // Drawn once, before the loop, so that the middle row matches on all reels.
    const int middle = draw[1];
    engine::Audio::Post(kSpinSound, &GetObject());
    for (size_t i = 0; i < slotArray.size(); ++i) {
        CreateRandomList(kSymbolsPerReel, draw);
        if (i == 1) RemoveList(draw);
        // Higher rounds mean more but shorter slides. With the default time and round, the slides
        // of the three reels add up to about 1.56, 2.11 and 2.44 s, so they stop one after
        // another.
        if (slotArray[i])
            slotArray[i]->StartRotatingTheBar(time, round * static_cast<int>(i + 1), slotBoxes,
                                              {draw[0], middle, draw[1]});
    }
}

std::vector<int>& SlotMachine::CreateRandomList(int size, std::vector<int>& randomList) const {
    randomList.clear();
    const int count = static_cast<int>(valueList.size());
    // An empty list yields zeros, so the caller can index the result without checking.
    for (int i = 0; i < size; ++i) randomList.push_back(count > 0 ? engine::Random::Shared().Range(0, count) : 0);
    return randomList;
}

void SlotMachine::RemoveList(const std::vector<int>& removedList) {
    std::vector<int> kept;
    for (int value : valueList)
        if (std::ranges::find(removedList, value) == removedList.end() && std::ranges::find(kept, value) == kept.end())
            kept.push_back(value);
    valueList = std::move(kept);
}

// Two independent draws must both succeed. With percentage 50 and a symbol weighing 10 of 40, the
// first passes for 1 to 50 and the second for 1 to 25, about 12.8% together.
bool SlotMachine::ReturnPercentage(float percentage, int prizeId) const {
    if (prizeId < 0 || static_cast<size_t>(prizeId) >= slotBoxes.size() || totalPrize <= 0) return false;
    const int a = engine::Random::Shared().Range(1, kDrawBound);
    const int b = engine::Random::Shared().Range(1, kDrawBound);
    return percentage >= static_cast<float>(a) &&
           static_cast<float>(b) <=
               static_cast<float>(slotBoxes[static_cast<size_t>(prizeId)].percentage) * kPercent / totalPrize;
}

}  // namespace meta
