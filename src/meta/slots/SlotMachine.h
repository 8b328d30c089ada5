#pragma once
// The slot machine: three reels of symbols that roll down, slow step by step and settle with one
// symbol shared across the middle row. It takes nothing and pays nothing.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

namespace meta {

// One symbol of the machine, set in the scene.
struct SlotBox {
    engine::SpriteName imageSource;
    int imageId = 0;
    std::string imageName;
    int percentage = 0;

    const engine::SpriteName& ImageSource() const { return imageSource; }
    int ImageId() const { return imageId; }
    const std::string& ImageName() const { return imageName; }
    int Percentage() const { return percentage; }

    static void Describe(engine::Fields<SlotBox>& fields) {
        fields("imageSource", &SlotBox::imageSource)("imageId", &SlotBox::imageId)("imageName", &SlotBox::imageName)(
            "percentage", &SlotBox::percentage);
    }
};

// A panel of a reel: the three symbol pictures that slide together.
class SlotImageHolder : public engine::Component {
public:
    // Symbols are drawn only among the first twenty, the most a reel strip shows.
    static constexpr int kMostDrawnSymbols = 20;

    std::vector<engine::Ref<engine::Image>> imagesOfTheSlotPart;

    static void Describe(engine::Fields<SlotImageHolder>&) {}

    // Random symbols while `control` holds, else picture j shows the symbol finalImagePositions[j].
    void ChangeImage(const std::vector<SlotBox>& slotBoxes, const std::vector<int>& finalImagePositions, bool control);

protected:
    void Awake() override;
};

// The stops of a reel: [2] above the window, [1] in it, [0] below it.
class SlotBorderHolder : public engine::Component {
public:
    std::vector<engine::Ref<engine::Image>> borders;

    static void Describe(engine::Fields<SlotBorderHolder>&) {}

    const std::vector<engine::Ref<engine::Image>>& Border() const { return borders; }

protected:
    void Awake() override;
};

// A reel: two panels that take turns sliding through the window while their symbols change.
class SlotBar : public engine::Component {
public:
    static constexpr float kSlowingPerStep = 0.02f;
    static constexpr const char* kStopSound = "SlotReelStop";

    std::vector<engine::Ref<SlotImageHolder>> partArray;
    engine::Ref<SlotBorderHolder> borders;
    std::vector<SlotBox> slotBoxes;

    static void Describe(engine::Fields<SlotBar>&) {}

    // The length of each slide of a spin of `round` steps over `time`: the last one lands the
    // chosen symbols, and each is a little slower than the one before.
    static std::vector<float> StepDurations(float time, int round);

    void StartRotatingTheBar(float time, int round, const std::vector<SlotBox>& slotBox,
                             const std::vector<int>& valueArray);
    engine::Routine ChooseCurrent(float time, int round, int partNumber, bool borderCurrent,
                                  std::vector<int> valueArray);
    static engine::Routine MoveTheObject(engine::Ref<engine::Object> baseObject, engine::Ref<engine::Object> startPoint,
                                         engine::Ref<engine::Object> endPoint, float time);
    bool Spinning() const { return runningPanels > 0; }

protected:
    void Awake() override;

private:
    int runningPanels = 0;
};

// The machine: its symbols and reels. `valueList` holds the symbols that may still be drawn; each
// spin removes the second reel's for good.
class SlotMachine : public engine::Component {
public:
    static constexpr float kDefaultTime = 3;
    static constexpr int kDefaultRound = 7;
    static constexpr int kSymbolsPerReel = 3;
    static constexpr const char* kSpinSound = "SlotMachineSpin";

    std::vector<SlotBox> slotBoxes;
    std::vector<engine::Ref<SlotBar>> slotArray;
    float totalPrize = 0;
    std::vector<int> valueList;

    static void Describe(engine::Fields<SlotMachine>& fields);

    void StartTheSlotMachine() { StarSlotMachine(kDefaultTime, kDefaultRound); }
    void StartTheSlotMachine(float /*time*/, int /*round*/) {}
    void StarSlotMachine(float time, int round);
    std::vector<int>& CreateRandomList(int size, std::vector<int>& randomList) const;
    void RemoveList(const std::vector<int>& removedList);
    bool ReturnPercentage(float percentage, int prizeId) const;
    bool Spinning() const;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace meta
