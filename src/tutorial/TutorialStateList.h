#pragma once
// The table of tutorial chains: which levels of which map are taught, and by which steps.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TutorialState.h"

namespace tutorial {

// Built once, at first use, and kept for the whole run: every lookup of a chain hands out the
// same step objects, linked afresh in order. A chain is keyed by map and level, each in two
// digits ("01_05"); the side chain that teaches the bin is "GARBAGE". One variant of the tutor
// experiment plays the chains without their talking steps.
class TutorialStateList {
public:
    using Chain = std::vector<std::unique_ptr<TutorialState>>;

    static constexpr const char* kGarbageChain = "GARBAGE";
    static constexpr const char* kTutorExperiment = "experiment_tutor";
    static constexpr int kSilentTutorIndex = 1;

    // The first step of the chain of a map's level (counted from 1), or none.
    static TutorialState* GetState(int mapID, int level);
    // The first step of a chain, freshly linked, or none.
    static TutorialState* GetState(const std::string& listKey);
    static std::string Key(int mapID, int level);

    // Every chain by its key.
    static std::map<std::string, Chain>& TutorialDic();

private:
    static std::map<std::string, Chain> Build();
    // Takes the welcome and closing talks out of a chain, for good.
    static void RemoveTalkingSteps(Chain& chain);
    static void Link(Chain& chain);
};

}  // namespace tutorial
