/*
 * Writes out the lesson chains and hands each to the tutorial by its first step. Build fills a map
 * from key to chain through ChainBuilder, whose calls append steps in the order they are written.
 * GetState finds a chain, takes out its talking steps when the tutor experiment asks for it, links
 * the rest and returns the first. The map and its steps live in function-local statics, so the raw
 * pointers stay good through the run, and a change made to a chain shows in every later lookup.
 */
#include "TutorialStateList.h"

#include <fmt/format.h>

#include "DisposeState.h"
#include "OneTapCellState.h"
#include "RollState.h"
#include "TalkStates.h"
#include "WaitNewCustomer.h"
#include "WaitPrepareState.h"
#include "commerce/abtests/ABTestManager.h"

namespace tutorial {

namespace {

using data::FoodType_Part1;
using data::FoodType_Part2;
using data::FoodTypeData;
using Message = WaitPrepareState::Message;

// The cast does not check variant, so pass only numbers that FoodType_Part2 has.
FoodTypeData Kind(FoodType_Part1 part1, int variant) {
    return FoodTypeData::Create(part1, static_cast<FoodType_Part2>(variant));
}

// The steps of a chain, written as the table reads.
class ChainBuilder {
public:
    // The constructor places the welcome, so it always comes first. The default constructor starts
    // an empty chain instead.
    explicit ChainBuilder(const char* welcomeTerm) { Add<WelcomeState>(welcomeTerm); }
    ChainBuilder() = default;

    ChainBuilder& Tap(FoodTypeData kind) { return Add<OneTapCellState>(kind); }
    // Wait and WaitProduct end on the same condition, the kind being unlocked. They differ in the
    // text: PRODUCT names the item, DEFAULT does not.
    ChainBuilder& Wait(FoodTypeData kind) { return Add<WaitPrepareState>(kind, Message::DEFAULT); }
    ChainBuilder& WaitProduct(FoodTypeData kind) { return Add<WaitPrepareState>(kind, Message::PRODUCT); }
    ChainBuilder& Serve(FoodTypeData kind) { return Add<OneTapToCustomerState>(kind); }
    ChainBuilder& NewCustomer() { return Add<WaitNewCustomer>(); }
    ChainBuilder& Roll(FoodTypeData kind) { return Add<RollState>(kind); }
    // Adds the same step type as Close does, so the silent variant drops these talks too.
    ChainBuilder& Talk(FoodTypeData kind) { return Add<TapContinueState>(kind); }
    ChainBuilder& Dispose(FoodTypeData kind) { return Add<DisposeState>(kind); }
    // The closing words of a level's chain.
    TutorialStateList::Chain Close() {
        Add<TapContinueState>();
        // Moves the steps out, so a builder is spent after Close or Done.
        return std::move(steps);
    }
    // Leaves out the closing talk. The bin's chain ends this way and has no welcome either, so the
    // silent variant leaves it whole.
    TutorialStateList::Chain Done() { return std::move(steps); }

private:
    template <class Step, class... Args>
    ChainBuilder& Add(Args&&... args) {
        // The chain is the only owner of its steps and deletes them through TutorialState, which
        // needs that class's virtual destructor.
        steps.push_back(std::make_unique<Step>(std::forward<Args>(args)...));
        return *this;
    }

    TutorialStateList::Chain steps;
};

constexpr const char* kWelcome = "Tutorial_Welcome";
constexpr const char* kWelcomeNewMap = "Tutorial_WelcomeNewMap";
constexpr const char* kNewItem = "Tutorial_OpenNewItem";

// Steps taken out of their chains stay alive: a running tutorial may still hold one.
std::vector<std::unique_ptr<TutorialState>>& RetiredSteps() {
    // Each step can be moved here only once, so the list never outgrows the table.
    static std::vector<std::unique_ptr<TutorialState>> retired;
    return retired;
}

// typeid compares exact types: a class derived from either one would not count as talk and would
// stay in the chain.
bool IsTalk(const TutorialState& step) {
    return typeid(step) == typeid(WelcomeState) || typeid(step) == typeid(TapContinueState);
}

}  // namespace

std::string TutorialStateList::Key(int mapID, int level) {
    // Pads each number to at least two digits, so map 1 and level 5 give "01_05". The keys typed
    // in Build must have this form, or the lookup misses them.
    return fmt::format("{:02}_{:02}", mapID, level);
}

std::map<std::string, TutorialStateList::Chain>& TutorialStateList::TutorialDic() {
    // Build runs on the first call only. Its chains are not linked yet, so anyone reading the map
    // directly finds null links until GetState has looked the chain up.
    static std::map<std::string, Chain> tutorialDic = Build();
    return tutorialDic;
}

TutorialState* TutorialStateList::GetState(int mapID, int level) {
    return GetState(Key(mapID, level));
}

TutorialState* TutorialStateList::GetState(const std::string& listKey) {
    auto& dic = TutorialDic();
    const auto found = dic.find(listKey);
    // A level without a lesson ends here with null.
    if (found == dic.end()) return nullptr;
    Chain& chain = found->second;
    const auto* manager = commerce::ABTestManager::Instance;
    const auto* test = manager ? manager->GetABTestData(kTutorExperiment) : nullptr;
    // Asked at every lookup, but a chain once stripped stays so even if the test ends later.
    // Without a manager or test data the full chain plays.
    if (test && test->isActive && test->index == kSilentTutorIndex) RemoveTalkingSteps(chain);
    // Must follow the removal, or the links would still lead through steps taken out.
    Link(chain);
    // A chain made up of talking steps alone would be empty by now.
    return chain.empty() ? nullptr : chain.front().get();
}

void TutorialStateList::RemoveTalkingSteps(Chain& chain) {
    // A step taken out keeps its old links, so a tutorial still standing on it can move on. In the
    // silent variant "01_01" shrinks from nine steps to seven and begins with Tap(food0).
    for (auto& step : chain)
        if (step && IsTalk(*step)) RetiredSteps().push_back(std::move(step));
    // The moves left null pointers behind; dropping them keeps the order of the rest.
    std::erase(chain, nullptr);
}

void TutorialStateList::Link(Chain& chain) {
    // Both ends are set to null outright, since after a removal the old links may point at retired
    // steps. For steps A, B, C, step B gets A behind it and C ahead.
    for (size_t i = 0; i < chain.size(); ++i) {
        chain[i]->PreviousState = i > 0 ? chain[i - 1].get() : nullptr;
        chain[i]->NextState = i + 1 < chain.size() ? chain[i + 1].get() : nullptr;
    }
}

// Each key is assigned once; a second assignment would replace the earlier chain and destroy its
// steps.
std::map<std::string, TutorialStateList::Chain> TutorialStateList::Build() {
    // The same kind values serve every map. What an item is called comes from the data of the map
    // in play, through ItemName.
    const FoodTypeData plate0 = Kind(FoodType_Part1::Plate, 0), plate1 = Kind(FoodType_Part1::Plate, 1),
                       plate2 = Kind(FoodType_Part1::Plate, 2);
    const FoodTypeData food0 = Kind(FoodType_Part1::Food, 0), food1 = Kind(FoodType_Part1::Food, 1),
                       food2 = Kind(FoodType_Part1::Food, 2), food3 = Kind(FoodType_Part1::Food, 3);
    const FoodTypeData ingredient0 = Kind(FoodType_Part1::Ingredient, 0),
                       ingredient1 = Kind(FoodType_Part1::Ingredient, 1),
                       ingredient2 = Kind(FoodType_Part1::Ingredient, 2),
                       ingredient3 = Kind(FoodType_Part1::Ingredient, 3),
                       ingredient4 = Kind(FoodType_Part1::Ingredient, 4);
    const FoodTypeData drink0 = Kind(FoodType_Part1::Drink, 0);
    const FoodTypeData side0 = Kind(FoodType_Part1::SideFood, 0), side1 = Kind(FoodType_Part1::SideFood, 1);
    const FoodTypeData readyToServe0 = Kind(FoodType_Part1::ReadyToServe, 0);
    const FoodTypeData noKind = Kind(FoodType_Part1::Garbage, 9);

    std::map<std::string, Chain> dic;
    // The Morning Ferry.
    dic["01_01"] = ChainBuilder(kWelcome)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(plate0)
                       .Tap(food0)
                       .Serve(plate0)
                       .NewCustomer()
                       .Serve(drink0)
                       .Close();
    // A cooked food appears three times: tapped to start it, waited for, then tapped again when
    // ready.
    dic["01_03"] =
        ChainBuilder(kNewItem).Tap(plate0).Tap(food0).Wait(food0).Tap(food0).Tap(ingredient0).Serve(plate0).Close();
    dic["01_05"] = ChainBuilder(kNewItem).Tap(plate1).Tap(food1).Wait(food1).Tap(food1).Serve(plate1).Close();
    // side0 needs no second tap: once ready it goes straight to serving.
    dic["01_08"] = ChainBuilder(kNewItem).Tap(side0).Wait(side0).Serve(side0).Close();
    // NewCustomer comes first, so the kitchen stays locked until a guest is seated.
    dic["01_13"] = ChainBuilder(kNewItem).NewCustomer().Serve(readyToServe0).Close();
    // The Blue Net.
    dic["02_01"] = ChainBuilder(kWelcomeNewMap)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(plate0)
                       .Tap(food0)
                       .Serve(plate0)
                       .NewCustomer()
                       .Serve(drink0)
                       .Close();
    dic["02_03"] =
        ChainBuilder(kNewItem).Tap(food0).Wait(food0).Tap(plate0).Tap(food0).Tap(ingredient0).Serve(plate0).Close();
    dic["02_05"] = ChainBuilder(kNewItem).Tap(food1).Wait(food1).Tap(plate1).Tap(food1).Serve(plate1).Close();
    dic["02_08"] =
        ChainBuilder(kNewItem).Tap(food1).Wait(food1).Tap(plate1).Tap(food1).Tap(ingredient1).Serve(plate1).Close();
    dic["02_10"] = ChainBuilder(kNewItem).Tap(side0).Wait(side0).Serve(side0).Close();
    // Lantern Lane.
    dic["03_01"] = ChainBuilder(kWelcomeNewMap)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(food0)
                       .Tap(food1)
                       .Tap(food2)
                       .Roll(plate0)
                       .Tap(plate2)
                       .Tap(plate0)
                       .Serve(plate2)
                       .Close();
    // The same steps as "03_01", with ingredient0 added just before serving.
    dic["03_04"] = ChainBuilder(kNewItem)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(food0)
                       .Tap(food1)
                       .Tap(food2)
                       .Roll(plate0)
                       .Tap(plate2)
                       .Tap(plate0)
                       .Tap(ingredient0)
                       .Serve(plate2)
                       .Close();
    // No tap is asked for before the wait; the step ends when the drink is reported unlocked.
    dic["03_06"] = ChainBuilder(kNewItem).NewCustomer().WaitProduct(drink0).Serve(drink0).Close();
    dic["03_08"] = ChainBuilder(kNewItem)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(food0)
                       .Tap(food3)
                       .Roll(plate0)
                       .Tap(plate2)
                       .Tap(plate0)
                       .Serve(plate2)
                       .Close();
    // Repeats "03_08" with ingredient1 added before serving.
    dic["03_13"] = ChainBuilder(kNewItem)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(food0)
                       .Tap(food3)
                       .Roll(plate0)
                       .Tap(plate2)
                       .Tap(plate0)
                       .Tap(ingredient1)
                       .Serve(plate2)
                       .Close();
    // Snowgate Inn.
    dic["04_01"] = ChainBuilder(kWelcomeNewMap)
                       .Talk(food0)
                       .Tap(plate1)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(food0)
                       .Tap(ingredient0)
                       .Tap(plate1)
                       .Close();
    // The chains of map 04 have a Talk about a kind after the welcome and end on a Tap instead of
    // a Serve. The silent variant leaves this one with Tap, Wait, Tap.
    dic["04_04"] = ChainBuilder(kNewItem).Talk(plate2).Tap(plate2).Wait(plate2).Tap(plate2).Close();
    dic["04_06"] = ChainBuilder(kNewItem).Talk(plate2).Tap(plate2).Wait(plate2).Tap(ingredient3).Tap(plate2).Close();
    dic["04_10"] = ChainBuilder(kNewItem).Talk(food1).Tap(plate0).Tap(food1).Wait(food1).Tap(food1).Tap(plate0).Close();
    dic["04_18"] = ChainBuilder(kNewItem).Talk(side1).Tap(side1).Wait(side1).Tap(side1).Close();
    // Saffron Terrace.
    dic["05_01"] = ChainBuilder(kWelcomeNewMap)
                       .Tap(food0)
                       .Wait(food0)
                       .Tap(plate0)
                       .Tap(food0)
                       .Tap(ingredient0)
                       .Serve(plate0)
                       .NewCustomer()
                       .Serve(drink0)
                       .Close();
    dic["05_03"] =
        ChainBuilder(kNewItem).Tap(plate0).Tap(food0).Wait(food0).Tap(food0).Tap(ingredient1).Serve(plate0).Close();
    dic["05_05"] = ChainBuilder(kNewItem).Tap(plate1).Tap(food1).Wait(food1).Tap(food1).Serve(plate1).Close();
    dic["05_08"] = ChainBuilder(kNewItem).Tap(side0).Wait(side0).Serve(side0).Close();
    dic["05_10"] =
        ChainBuilder(kNewItem).Tap(plate0).Tap(food0).Wait(food0).Tap(food0).Tap(ingredient2).Serve(plate0).Close();
    dic["05_13"] =
        ChainBuilder(kNewItem).Tap(plate1).Tap(food1).Wait(food1).Tap(food1).Tap(ingredient4).Serve(plate1).Close();
    // The bin, the first time anything burns.
    dic[kGarbageChain] = ChainBuilder().Dispose(noKind).Done();
    return dic;
}

}  // namespace tutorial
