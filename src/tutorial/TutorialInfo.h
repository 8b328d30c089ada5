#pragma once
// The first form of the lesson data, from before the lesson chains were written as steps: for a
// level, the dishes its lesson taught and the orders after which it ended. The game plays the
// step chains instead; the table type stays so that old design files still load.

#include <vector>

#include "data/tables/FoodTypeData.h"
#include "engine/core/Fields.h"

namespace tutorial {

// One level's lesson in the first form.
struct TutorialElement {
    int LevelID = 0;
    std::vector<data::FoodTypeData> TutorialItems;
    std::vector<int> CustomerOrderFinishIndexes;

    static void Describe(engine::Fields<TutorialElement>& fields) {
        fields("LevelID", &TutorialElement::LevelID)("TutorialItems", &TutorialElement::TutorialItems)(
            "CustomerOrderFinishIndexes", &TutorialElement::CustomerOrderFinishIndexes);
    }
};

// The table of lessons in the first form.
struct TutorialInfo {
    std::vector<TutorialElement> TutorialList;

    static void Describe(engine::Fields<TutorialInfo>& fields) { fields("TutorialList", &TutorialInfo::TutorialList); }
};

}  // namespace tutorial
