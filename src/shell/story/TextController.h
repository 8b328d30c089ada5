#pragma once
// Types a story text letter by letter.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Fields.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace shell {

// Types its term's translation one character at a time, with up to two pauses whose places are
// tuned per language by the scene's calls of TextDelayPartOne and TextDelayPartTwo. Right-to-left
// texts are shown whole, aligned to the upper right.
class TextController : public engine::Component {
public:
    engine::Ref<engine::Text> storyText;
    engine::TermName localizedString;
    float letterWaitingTime = 0.05f;
    float letterSpeedMultiplier = 1.3f;
    bool CanStop = false;
    bool CanStopAnother = false;
    int firstStopAt = 0;
    int secondStopAt = 0;
    float additionalWaitTime = 2.3f;

    static void Describe(engine::Fields<TextController>& fields);

    void TextDelayPartOne();
    void TextDelayPartTwo();
    const std::string& StoryString() const { return storyString; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Type();

    std::string storyString;
};

}  // namespace shell
