#include "TutorialStateList.h"

namespace tutorial {

std::map<std::pair<int, int>, TutorialStateList::Chain>& TutorialStateList::LevelChains() {
    static std::map<std::pair<int, int>, Chain> chains;
    return chains;
}

std::map<std::string, TutorialStateList::Chain>& TutorialStateList::NamedChains() {
    static std::map<std::string, Chain> chains;
    return chains;
}

std::shared_ptr<TutorialState> TutorialStateList::GetState(int mapID, int levelNumber) {
    const auto found = LevelChains().find({mapID, levelNumber});
    return found == LevelChains().end() ? nullptr : Link(found->second);
}

std::shared_ptr<TutorialState> TutorialStateList::GetState(const std::string& chainName) {
    const auto found = NamedChains().find(chainName);
    return found == NamedChains().end() ? nullptr : Link(found->second);
}

void TutorialStateList::Register(int mapID, int levelNumber, Chain chain) {
    LevelChains()[{mapID, levelNumber}] = std::move(chain);
}

void TutorialStateList::Register(const std::string& chainName, Chain chain) {
    NamedChains()[chainName] = std::move(chain);
}

void TutorialStateList::Clear() {
    LevelChains().clear();
    NamedChains().clear();
}

std::shared_ptr<TutorialState> TutorialStateList::Link(const Chain& chain) {
    auto steps = chain();
    std::erase(steps, nullptr);
    if (steps.empty()) return nullptr;
    for (size_t i = 0; i < steps.size(); ++i) {
        steps[i]->PreviousState = i > 0 ? steps[i - 1].get() : nullptr;
        steps[i]->NextState = i + 1 < steps.size() ? steps[i + 1] : nullptr;
    }
    return steps.front();
}

}  // namespace tutorial
