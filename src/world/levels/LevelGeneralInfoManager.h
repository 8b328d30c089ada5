#pragma once
// The heading of the level details: the level's name, its stars and its difficulty label.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Fields.h"

namespace engine {
class Text;
}  // namespace engine

namespace world {

class StarManager;

// Shows the name ("12-2": the level's number and the sub-level played next) and the stars of the
// selected level, and its difficulty on a coloured label.
class LevelGeneralInfoManager : public engine::Component {
public:
    static void Describe(engine::Fields<LevelGeneralInfoManager>& fields);

    void SetNameAndStar(const std::string& levelName, int starCount);
    // An empty text hides the label.
    void SetDifficultyDetails(const std::string& text, engine::Color color);

private:
    engine::Ref<engine::Text> levelNameText;
    engine::Ref<StarManager> starManager;
    engine::Ref<engine::Object> starDifficultyContainer;
    engine::Ref<engine::Text> starDifficultyText;
};

}  // namespace world
