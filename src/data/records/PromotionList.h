#pragma once
// Other games of ours offered in the game, and the list of those already rewarded.

#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace data {

// One promoted game; its package id is its identity.
struct PromotedGame {
    std::string name;
    std::string package;
    std::string image;
    std::string message;
    std::string playStore;
    std::string iosStore;

    friend bool operator==(const PromotedGame& a, const PromotedGame& b) { return a.package == b.package; }

    static void Describe(engine::Fields<PromotedGame>& fields) {
        fields("name", &PromotedGame::name)("package", &PromotedGame::package)("image", &PromotedGame::image)(
            "message", &PromotedGame::message)("playStore", &PromotedGame::playStore)("iosStore",
                                                                                      &PromotedGame::iosStore);
    }
};

struct PromotionList {
    std::vector<PromotedGame> games;

    static void Describe(engine::Fields<PromotionList>& fields) { fields("games", &PromotionList::games); }
};

}  // namespace data
