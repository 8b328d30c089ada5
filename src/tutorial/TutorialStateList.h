#pragma once
// The table of tutorial chains: which levels of which map are taught, and by which steps.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "TutorialState.h"

namespace tutorial {

// Chains are built afresh at every lookup and linked both ways, so a chain can be replayed and a
// side chain linked into a running one without changing the table.
class TutorialStateList {
public:
    using Chain = std::function<std::vector<std::shared_ptr<TutorialState>>()>;

    // The name of the side chain that teaches throwing a burnt item away.
    static constexpr const char* kGarbageChain = "GARBAGE";

    // The first step of the chain of a map's level (counted from 1), or none.
    static std::shared_ptr<TutorialState> GetState(int mapID, int levelNumber);
    // The first step of a named chain, or none.
    static std::shared_ptr<TutorialState> GetState(const std::string& chainName);

    static void Register(int mapID, int levelNumber, Chain chain);
    static void Register(const std::string& chainName, Chain chain);
    static void Clear();

private:
    static std::shared_ptr<TutorialState> Link(const Chain& chain);
    static std::map<std::pair<int, int>, Chain>& LevelChains();
    static std::map<std::string, Chain>& NamedChains();
};

}  // namespace tutorial
